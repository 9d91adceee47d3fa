// What deleted and changed occurrences leave in the calendar: EXDATE in the series,
// and a changed occurrence's own event (an override of the series in iCalendar 2.0, an
// event of its own in vCalendar 1.0).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CalWriterFixture.h"
#include "testkit/TimeZone.h"

namespace calwriter {
namespace {

// A weekly Monday series at 10:00 of its zone with these exceptions (JSON objects joined
// by ","; their dates in the series' zone). zone is a hex zone record, or "" for the
// system zone; localStart the first occurrence in the system zone's time.
std::string Series(const std::string& exceptions, const std::string& zone = "",
                   int localStart = 10) {
  std::string json = R"({"Subject": "Series", "Start": "2026-06-01T)" + std::to_string(localStart) +
                     R"(:00:00", "End": "2026-06-01T)" + std::to_string(localStart + 1) +
                     R"(:00:00",
      "RecurrencePattern": {"RecurrenceType": 1, "Interval": 1, "DayOfWeekMask": 2,
        "PatternStartDate": "2026-06-01", "NoEndDate": false, "Occurrences": 6,
        "StartTime": "10:00:00", "Duration": 60},
      "Exceptions": [)" +
                     exceptions + "]";
  if (!zone.empty()) {
    json +=
        R"(, "NamedProperties": [{"set": "{00062002-0000-0000-C000-000000000046}", "id": "0x8233",
        "type": "0x0102", "value": ")" +
        zone + R"("}])";
  }
  return json + "}";
}

constexpr const char* kUsZoneBlob =
    "2C01000000000000C4FFFFFF000000000B000000010002000000000000000000000003000000020002000000000000"
    "00";

class CalWriterExceptionTest : public CalWriterTest {
 protected:
  // The events of a calendar, each as its lines.
  static std::vector<std::vector<std::string>> Events(const std::string& text) {
    std::vector<std::vector<std::string>> events;
    bool inEvent = false;
    for (const std::string& line : Lines(text)) {
      if (line == "BEGIN:VEVENT") {
        events.emplace_back();
        inEvent = true;
      }
      if (inEvent && line != "BEGIN:VEVENT" && line != "END:VEVENT") events.back().push_back(line);
      if (line == "END:VEVENT") inEvent = false;
    }
    return events;
  }
};

constexpr const char* kMovedAndEdited =
    R"({"OriginalDate": "2026-06-08T10:00:00", "Start": "2026-06-09T15:00:00",
        "End": "2026-06-09T17:30:00", "Subject": "Review", "Location": "Room 9",
        "Body": "Bring the figures"})";

TEST_F(CalWriterExceptionTest, AChangedOccurrenceIsAnOverrideOfTheSeriesInICalendar) {
  LoadCalendar(Series(std::string(kMovedAndEdited) + R"(,
      {"OriginalDate": "2026-06-15T10:00:00", "Deleted": true})"));
  const std::string text = ItemFile("Series", k20);
  const std::vector<std::vector<std::string>> events = Events(text);
  ASSERT_EQ(events.size(), 2u);
  // The series lists only the deleted occurrence.
  const std::vector<std::string>& series = events[0];
  EXPECT_NE(std::find(series.begin(), series.end(), "EXDATE;TZID=\"(GMT+01:00)\":20260615T100000"),
            series.end());
  EXPECT_EQ(std::count_if(series.begin(), series.end(),
                          [](const std::string& line) { return line.rfind("RDATE", 0) == 0; }),
            0);
  const std::string uid = EventLine(text, "UID");
  ASSERT_EQ(uid.size(), 116u);
  EXPECT_EQ(events[1], (std::vector<std::string>{
                           "DESCRIPTION:Bring the figures",
                           "DTEND;TZID=\"(GMT+01:00)\":20260609T173000",
                           "DTSTAMP:20260305T133015Z",
                           "DTSTART;TZID=\"(GMT+01:00)\":20260609T150000",
                           "LOCATION:Room 9",
                           "RECURRENCE-ID;TZID=\"(GMT+01:00)\":20260608T100000",
                           "SUMMARY:Review",
                           uid,
                       }));
}

TEST_F(CalWriterExceptionTest, AChangedOccurrenceIsExcludedAndAnEventOfItsOwnInVCalendar) {
  LoadCalendar(Series(std::string(kMovedAndEdited) + R"(,
      {"OriginalDate": "2026-06-15T10:00:00", "Deleted": true})"));
  const std::string text = ItemFile("Series", k10);
  EXPECT_EQ(EventLine(text, "EXDATE"), "EXDATE:20260608T100000;20260615T100000");
  EXPECT_EQ(EventLine(text, "RDATE"), "<none>");
  const std::vector<std::vector<std::string>> events = Events(text);
  ASSERT_EQ(events.size(), 2u);
  // No UID: the series' one would make the event a second version of the series.
  EXPECT_EQ(events[1], (std::vector<std::string>{
                           "DESCRIPTION;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Bring the figures",
                           "DTEND:20260609T153000Z",
                           "DTSTART:20260609T130000Z",
                           "LOCATION;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Room 9",
                           "SUMMARY;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Review",
                       }));
}

TEST_F(CalWriterExceptionTest, EachOwnValueMakesAnOccurrenceChanged) {
  // Its subject, location, body or length alone; a changed reminder is nothing the
  // event carries, and the occurrence stays one of the rule.
  LoadCalendar(Series(R"({"OriginalDate": "2026-06-08T10:00:00", "Subject": "Renamed"},
      {"OriginalDate": "2026-06-15T10:00:00", "Location": "Elsewhere"},
      {"OriginalDate": "2026-06-22T10:00:00", "Body": "Notes"},
      {"OriginalDate": "2026-06-29T10:00:00", "End": "2026-06-29T10:30:00"},
      {"OriginalDate": "2026-07-06T10:00:00", "ReminderSet": true})"));
  const std::string text = ItemFile("Series", k20);
  EXPECT_EQ(EventLines(text, "RECURRENCE-ID"),
            (std::vector<std::string>{"RECURRENCE-ID;TZID=\"(GMT+01:00)\":20260608T100000",
                                      "RECURRENCE-ID;TZID=\"(GMT+01:00)\":20260615T100000",
                                      "RECURRENCE-ID;TZID=\"(GMT+01:00)\":20260622T100000",
                                      "RECURRENCE-ID;TZID=\"(GMT+01:00)\":20260629T100000"}));
  EXPECT_EQ(EventLines(text, "DTEND").back(), "DTEND;TZID=\"(GMT+01:00)\":20260629T103000");
  EXPECT_EQ(EventLine(text, "EXDATE"), "<none>");
  EXPECT_EQ(EventLine(ItemFile("Series", k10), "EXDATE"),
            "EXDATE:20260608T100000;20260615T100000;20260622T100000;20260629T100000");
}

TEST_F(CalWriterExceptionTest, ASeriesWithoutZoneWritesItsDatesInUtc) {
  testkit::SetSystemTimeZoneInvalid();
  LoadCalendar(Series(R"({"OriginalDate": "2026-06-08T10:00:00", "Start": "2026-06-08T12:00:00",
                          "End": "2026-06-08T13:00:00"},
                         {"OriginalDate": "2026-06-15T10:00:00", "Deleted": true})"));
  const std::string text = ItemFile("Series", k20);
  EXPECT_EQ(EventLine(text, "EXDATE"), "EXDATE:20260615T100000Z");
  EXPECT_EQ(EventLine(text, "RECURRENCE-ID"), "RECURRENCE-ID:20260608T100000Z");
  EXPECT_EQ(EventLines(text, "DTSTART").back(), "DTSTART:20260608T120000Z");
}

TEST_F(CalWriterExceptionTest, DeletedAndChangedOccurrencesOfAZonedSeriesAgree) {
  // 16:00 in Central Europe is 10:00 in New York: both name 10:00 of the series' zone.
  LoadCalendar(Series(R"({"OriginalDate": "2026-06-08T10:00:00", "Deleted": true},
                         {"OriginalDate": "2026-06-15T10:00:00", "Start": "2026-06-15T12:00:00",
                          "End": "2026-06-15T13:00:00"})",
                      kUsZoneBlob, 16));
  const std::string text = ItemFile("Series", k20);
  EXPECT_EQ(EventLine(text, "DTSTART"), "DTSTART;TZID=\"(GMT-05:00)\":20260601T100000");
  EXPECT_EQ(EventLine(text, "EXDATE"), "EXDATE;TZID=\"(GMT-05:00)\":20260608T100000");
  EXPECT_EQ(EventLine(text, "RECURRENCE-ID"), "RECURRENCE-ID;TZID=\"(GMT-05:00)\":20260615T100000");
  EXPECT_EQ(EventLines(text, "DTSTART").back(), "DTSTART;TZID=\"(GMT-05:00)\":20260615T120000");
}

TEST_F(CalWriterExceptionTest, ExceptionDatesOfAZonedSeriesKeepItsClockWhereTheZonesDiffer) {
  // New York is on summer time from 8 March, Central Europe from 29 March: in the weeks
  // between, 10:00 in New York is 15:00 here instead of 16:00.
  LoadCalendar(
      R"({"Subject": "Series", "Start": "2026-03-02T16:00:00", "End": "2026-03-02T17:00:00",
      "RecurrencePattern": {"RecurrenceType": 1, "Interval": 1, "DayOfWeekMask": 2,
        "PatternStartDate": "2026-03-02", "NoEndDate": false, "Occurrences": 6,
        "StartTime": "10:00:00", "Duration": 60},
      "Exceptions": [{"OriginalDate": "2026-03-09T10:00:00", "Deleted": true},
        {"OriginalDate": "2026-03-23T10:00:00", "Subject": "Renamed"},
        {"OriginalDate": "2026-03-30T10:00:00", "Deleted": true}],
      "NamedProperties": [{"set": "{00062002-0000-0000-C000-000000000046}", "id": "0x8233",
        "type": "0x0102", "value": ")" +
      std::string(kUsZoneBlob) + R"("}]})");
  for (const int format : {k20, k10}) {
    SCOPED_TRACE(format);
    const std::string text = ItemFile("Series", format);
    if (format == k20) {
      EXPECT_EQ(EventLine(text, "EXDATE"),
                "EXDATE;TZID=\"(GMT-05:00)\":20260309T100000,20260330T100000");
      EXPECT_EQ(EventLine(text, "RECURRENCE-ID"),
                "RECURRENCE-ID;TZID=\"(GMT-05:00)\":20260323T100000");
    } else {
      EXPECT_EQ(EventLine(text, "EXDATE"),
                "EXDATE:20260309T100000;20260323T100000;20260330T100000");
    }
  }
}

TEST_F(CalWriterExceptionTest, AZonedSeriesKeepsItsDayWhereTheLocalDayIsAnother) {
  // Thursdays 18:30 in New York: Fridays 00:30 here in winter, Thursdays 23:30 while
  // only New York has summer time.
  LoadCalendar(
      R"({"Subject": "Series", "Start": "2026-03-06T00:30:00", "End": "2026-03-06T02:00:00",
      "RecurrencePattern": {"RecurrenceType": 1, "Interval": 1, "DayOfWeekMask": 16,
        "PatternStartDate": "2026-03-05", "NoEndDate": false, "Occurrences": 4,
        "StartTime": "18:30:00", "Duration": 90},
      "Exceptions": [{"OriginalDate": "2026-03-19T18:30:00", "Deleted": true},
        {"OriginalDate": "2026-03-26T18:30:00", "Location": "Studio B"}],
      "NamedProperties": [{"set": "{00062002-0000-0000-C000-000000000046}", "id": "0x8233",
        "type": "0x0102", "value": ")" +
      std::string(kUsZoneBlob) + R"("}]})");
  const std::string text = ItemFile("Series", k20);
  EXPECT_EQ(EventLine(text, "EXDATE"), "EXDATE;TZID=\"(GMT-05:00)\":20260319T183000");
  EXPECT_EQ(EventLine(text, "RECURRENCE-ID"), "RECURRENCE-ID;TZID=\"(GMT-05:00)\":20260326T183000");
}

TEST_F(CalWriterExceptionTest, AnAllDaySeriesNamesItsOccurrencesByDatesWithoutZone) {
  LoadCalendar(AllDaySeriesJson());
  const std::string text = ItemFile("Holiday", k20);
  EXPECT_EQ(EventLine(text, "DTSTART"), "DTSTART;VALUE=DATE:20260706");
  EXPECT_EQ(EventLine(text, "DTEND"), "DTEND;VALUE=DATE:20260707");
  EXPECT_EQ(EventLine(text, "EXDATE"), "EXDATE;VALUE=DATE:20260713");
  EXPECT_EQ(EventLine(text, "RECURRENCE-ID"), "RECURRENCE-ID;VALUE=DATE:20260720");
  EXPECT_EQ(EventLines(text, "DTSTART").back(), "DTSTART;VALUE=DATE:20260722");
  EXPECT_EQ(EventLines(text, "DTEND").back(), "DTEND;VALUE=DATE:20260723");
}

}  // namespace
}  // namespace calwriter
