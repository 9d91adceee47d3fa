// The charsets of one file that the encodings list does not know: each is logged once
// a file as a warning, since its text is then read in the ANSI code page and may come
// out as replacement characters. The contact and the calendar reader share it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class UnknownCharsetLog {
 public:
  // A new file begins: every charset may be told again.
  void Forget() { m_told.clear(); }
  // Logs the charset under function, naming the file, unless this file told it already
  // (names compared without regard to case).
  void Tell(std::string_view charset, const char* function, const std::string& fileName);

 private:
  std::vector<std::string> m_told;
};
