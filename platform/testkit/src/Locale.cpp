#include "testkit/Locale.h"

#include <utility>

#include "nls/LocaleSettings.h"
#include "win32/nls.h"

namespace testkit {

using kelvra::platform::LocaleSettings;

void SetAcp(UINT codePage) { LocaleSettings::Instance().OverrideAnsiCodePage(codePage); }

std::string AcpToUtf8(std::string_view text) {
  if (text.empty()) return {};
  const int bytes = static_cast<int>(text.size());
  std::u16string wide(static_cast<std::size_t>(bytes), u'\0');
  const int chars = MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, wide.data(), bytes);
  if (chars <= 0) return std::string(text);
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), chars, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), chars, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

void SetListSeparator(std::string separator) {
  LocaleSettings::Instance().SetListSeparator(std::move(separator));
}

void SetDateTimeFormats(const std::string& shortDate, const std::string& time) {
  LocaleSettings::Instance().SetDateTimePictures(shortDate, time);
}

void FailLocaleInfo(bool fail) { LocaleSettings::Instance().FailLocaleInfo(fail); }

}  // namespace testkit
