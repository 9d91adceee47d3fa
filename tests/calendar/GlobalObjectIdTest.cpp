// The meeting id that keeps an event's UID: Outlook's own ids as they are, any other UID
// in the documented third-party form, and back.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "calendar/GlobalObjectId.h"
#include "testkit/Locale.h"

namespace {

constexpr const char* kOutlookId =
    "040000008200E00074C5B7101A82E00800000000C0DE5A1F2C4BD801000000000000000010000000"
    "D2A3A4B4C6B1E64A9E24D2A1A7C3B0F1";
// The header of the third-party form up to its size field.
constexpr const char* kHead =
    "040000008200E00074C5B7101A82E008000000000000000000000000000000000000000000";

TEST(GlobalObjectIdTest, AnyUidComesBackFromItsIdUnchanged) {
  testkit::SetAcp(65001);
  for (const std::string uid :
       {"abc123@web.example", "{5C4B6A3F-1D2E-4F10-9A8B-7C6D5E4F3A2B}", "1234abcd", "x",
        "Müller-Lüdenscheidt@example.de", "040000008200E008"}) {
    const std::string id = GlobalObjectId::Encode(uid);
    EXPECT_EQ(id.substr(0, 72), std::string(kHead).substr(0, 72)) << uid;
    EXPECT_EQ(GlobalObjectId::Decode(id), uid);
  }
  EXPECT_EQ(GlobalObjectId::Encode(""), "");
}

TEST(GlobalObjectIdTest, TheThirdPartyFormIsTheDocumentedOne) {
  testkit::SetAcp(65001);
  // 16 bytes of data: "vCal-Uid", version 1, "a@b" and a NUL.
  EXPECT_EQ(GlobalObjectId::Encode("a@b"), std::string(kHead).substr(0, 72) + "10000000" +
                                               "7643616C2D55696401000000" + "614062" + "00");
}

TEST(GlobalObjectIdTest, OutlookIdsStayAsTheyAreInUpperCase) {
  EXPECT_TRUE(GlobalObjectId::IsOutlookId(kOutlookId));
  EXPECT_EQ(GlobalObjectId::Encode(kOutlookId), kOutlookId);
  std::string lower = kOutlookId;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(GlobalObjectId::Encode(lower), kOutlookId);
  EXPECT_EQ(GlobalObjectId::Decode(kOutlookId), kOutlookId);
}

TEST(GlobalObjectIdTest, AnIdWhoseDataDoesNotFitItsSizeIsKeptAsItStands) {
  const std::string good = GlobalObjectId::Encode("a@b");
  // A size that claims more data than there is, a data block without its NUL, a marker
  // of another kind.
  std::string longer = good;
  longer.replace(72, 8, "20000000");
  std::string unterminated = good.substr(0, good.size() - 2) + "41";
  std::string marker = good;
  marker.replace(80, 2, "56");
  for (const std::string& id : {longer, unterminated, marker})
    EXPECT_EQ(GlobalObjectId::Decode(id), id);
  EXPECT_EQ(GlobalObjectId::Decode("not hex"), "not hex");
}

}  // namespace
