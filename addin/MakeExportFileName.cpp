#include "addin/MakeExportFileName.h"

#include <cstring>

#include "win32/crt.h"
#include "win32/nls.h"

namespace {

constexpr const char* kForbidden = "\t\r\n\\/:*?\"<>|";
constexpr const char* kWhiteSpace = " \t\r\n\v\f";
// What a name that holds nothing else is called: a file name never starts with its dot.
constexpr const char* kNeutralStem = "_";

// Where the last character of a device name at the start of the text stands, and how
// many bytes it takes.
struct DeviceEnd {
  size_t at = 0;
  size_t size = 0;
};

// Bytes of the superscript one, two or three (Windows takes COM¹ as a port) at the
// position in the ANSI code page; 0 when none stands there.
size_t SuperscriptDigitSize(const std::string& text, size_t at) {
  for (size_t size = 1; size <= 2 && at + size <= text.size(); ++size) {
    WCHAR wide = 0;
    if (MultiByteToWideChar(CP_ACP, 0, text.data() + at, static_cast<int>(size), &wide, 1) != 1)
      continue;
    if (wide == 0xB9 || wide == 0xB2 || wide == 0xB3) return size;
  }
  return 0;
}

DeviceEnd DeviceName(const std::string& text) {
  static const char* const kThreeLetter[] = {"con", "nul", "prn", "aux"};
  for (const char* name : kThreeLetter)
    if (_strnicmp(text.c_str(), name, 3) == 0) return {2, 1};
  if (_strnicmp(text.c_str(), "com", 3) != 0 && _strnicmp(text.c_str(), "lpt", 3) != 0) return {};
  if (text.size() > 3 && text[3] >= '1' && text[3] <= '9') return {3, 1};
  const size_t superscript = SuperscriptDigitSize(text, 3);
  return superscript ? DeviceEnd{3, superscript} : DeviceEnd{};
}

// Windows drops the blanks between a device name and its extension: "CON .x" is CON.
bool EndsDeviceName(const std::string& text, size_t at) {
  while (at < text.size() && text[at] == ' ') ++at;
  return at == text.size() || text[at] == '.';
}

}  // namespace

std::string MakeExportFileName(const char* text) {
  std::string name = text ? text : "";
  for (char& c : name)
    if (c != '\0' && std::strchr(kForbidden, c)) c = '_';
  size_t end = name.find_last_not_of(kWhiteSpace);
  name.erase(end == std::string::npos ? 0 : end + 1);
  // Windows refuses every control character in a name.
  for (char& c : name)
    if (c > '\0' && c < ' ') c = '_';
  if (name.empty()) return kNeutralStem;
  const DeviceEnd device = DeviceName(name);
  if (device.size && EndsDeviceName(name, device.at + device.size))
    name.replace(device.at, device.size, 1, '_');
  return name;
}
