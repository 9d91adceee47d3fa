#include "addin/AnsiToWide.h"

#include "win32/nls.h"

std::basic_string<WCHAR> AnsiToWide(std::string_view text) {
  // No code page makes more UTF-16 units of a text than it has bytes.
  const int length = static_cast<int>(text.size());
  std::basic_string<WCHAR> wide(text.size(), u'\0');
  if (length == 0) return wide;
  const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), length);
  wide.resize(static_cast<size_t>(units > 0 ? units : 0));
  return wide;
}
