#include "contacts/UnknownCharsetLog.h"

#include <algorithm>

#include "addin/AsciiText.h"
#include "addin/CLogTimer.h"

void UnknownCharsetLog::Tell(std::string_view charset, const char* function,
                             const std::string& fileName) {
  const auto same = [charset](const std::string& told) {
    return AsciiText::IEquals(told, charset);
  };
  if (std::any_of(m_told.begin(), m_told.end(), same)) return;
  m_told.emplace_back(charset);
  g_LogTimer.War(function, 0,
                 "CHARSET=%s in file(%s) is not in the encodings list: its text is read in the "
                 "ANSI code page",
                 m_told.back().c_str(), fileName.c_str());
}
