// The meeting's global object id as hexadecimal text, the form the MAPI helpers read and
// write, and the event UID it stands for. Outlook's own UIDs are such ids already; any
// other UID ("abc@host", as nearly every other program writes them) is kept inside one
// in the documented third-party form: the fixed 16-byte id, a zero instance date,
// creation time and padding, the size of the data, then the data: "vCal-Uid", a version
// of 1 and the UID in UTF-8 with a closing NUL.
#pragma once

#include <string>
#include <string_view>

class GlobalObjectId {
 public:
  // The named property that holds the id (PidLidGlobalObjectId), and the one that holds it
  // without the instance date (PidLidCleanGlobalObjectId), in the meeting property set.
  static constexpr const char* kPropertySet = "{6ED8DA90-450B-101B-98DA-00AA003F1305}";
  static constexpr long kPropertyId = 3;
  static constexpr long kCleanPropertyId = 35;

  // The id for the UID (ANSI text), in upper-case hexadecimal; empty for an empty UID.
  static std::string Encode(std::string_view uid);
  // The UID the id holds (ANSI text): the UID of the third-party form, else the id
  // itself.
  static std::string Decode(std::string_view hex);
  // The UID is an id of Outlook's own: hexadecimal text that begins with the fixed id.
  static bool IsOutlookId(std::string_view uid);
};
