// What lands in the store for the times and rules of an event: series in UTC across the
// daylight saving changes, ends that are instants, malformed rules, events without an
// end, extra dates without a rule, and cancelled events. The system zone is Central
// Europe (changes on 29 March and 25 October 2026).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CalImportFixture.h"
#include "testkit/Operator.h"
#include "testkit/Redemption.h"
#include "testkit/Store.h"

namespace calimport {
namespace {

const COleDateTime kFrom(2026, 1, 1, 0, 0, 0);
const COleDateTime kTo(2027, 3, 1, 0, 0, 0);

std::string Calendar(const std::string& events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n" + events + "END:VCALENDAR\r\n";
}

std::string Vevent(const std::string& summary, const std::string& lines) {
  return "BEGIN:VEVENT\r\nSUMMARY:" + summary + "\r\n" + lines + "END:VEVENT\r\n";
}

// "<instant>|<subject>|" for each instant.
std::vector<std::string> At(const std::vector<std::string>& instants, const std::string& subject) {
  std::vector<std::string> occurrences;
  for (const std::string& instant : instants)
    occurrences.push_back(OccurrenceText(instant, subject, ""));
  return occurrences;
}

class CalImportTimesTest : public CalImportTest {
 protected:
  std::string ImportText(const std::string& text, const std::string& name = "times.ics") {
    Temp().write("in/" + name, text);
    return Import(Temp().windowsPath("in\\" + name));
  }
  static Outlook::_AppointmentItemPtr Item(const std::string& subject) {
    return Appointment(subject);
  }
  static void UseMapiHelpers(bool mapi) {
    testkit::ClearCreateFailures();
    if (!mapi) testkit::FailCreate("Redemption.MapiUtils", REGDB_E_CLASSNOTREG);
  }
  void TearDown() override {
    testkit::ClearCreateFailures();
    CalImportTest::TearDown();
  }
  std::size_t Count(const std::string& text) const {
    const std::string log = Log().Text();
    std::size_t count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
      ++count;
    return count;
  }
};

// Weekly at 09:00Z from 2 March to 2 November 2026: both changes lie inside.
TEST_F(CalImportTimesTest, ASeriesInUtcKeepsItsInstantsAcrossBothChanges) {
  std::vector<std::string> weeks;
  for (COleDateTime day(2026, 3, 2, 9, 0, 0); day <= COleDateTime(2026, 11, 2, 9, 0, 0);
       day += COleDateTimeSpan(7, 0, 0, 0))
    weeks.push_back(UtcText(day));
  const std::string file = Calendar(Vevent("Sync",
                                           "DTSTART:20260302T090000Z\r\nDTEND:20260302T093000Z\r\n"
                                           "RRULE:FREQ=WEEKLY;UNTIL=20261102T090000Z\r\n"));
  UseMapiHelpers(true);
  ASSERT_EQ(ImportText(file), "1");
  EXPECT_EQ(Stored(kFrom, kTo).at("Sync").occurrences, At(weeks, "Sync")) << Log().Text();
  EXPECT_EQ(Log().Text().find("not imported as the file has it"), std::string::npos)
      << Log().Text();
  // Without the helpers the series follows the system zone, and the log says so once.
  EmptyCalendar();
  UseMapiHelpers(false);
  ASSERT_EQ(ImportText(file), "1");
  const std::vector<std::string> local = Stored(kFrom, kTo).at("Sync").occurrences;
  ASSERT_EQ(local.size(), weeks.size());
  EXPECT_EQ(local.front(), OccurrenceText("2026-03-02T09:00:00Z", "Sync", ""));
  EXPECT_EQ(local[5], OccurrenceText("2026-04-06T08:00:00Z", "Sync", ""));
  EXPECT_EQ(Count("Event(summary='Sync', line~4"), 1u) << Log().Text();
  EXPECT_NE(Log().Text().find("without the MAPI helpers it follows the system zone"),
            std::string::npos);
}

// The last occurrence starts at or before UNTIL; a date alone keeps that day's.
TEST_F(CalImportTimesTest, UntilWithATimeIsAnInstant) {
  const std::string file =
      Calendar(Vevent("Berlin",
                      "DTSTART;TZID=Europe/Berlin:20260426T140000\r\nDURATION:PT1H\r\n"
                      "RRULE:FREQ=DAILY;UNTIL=20260429T000000Z\r\n") +
               Vevent("New York",
                      "DTSTART;TZID=America/New_York:20260426T090000\r\nDURATION:PT1H\r\n"
                      "RRULE:FREQ=DAILY;UNTIL=20260429T130000Z\r\n") +
               Vevent("By day",
                      "DTSTART;TZID=Europe/Berlin:20260426T140000\r\nDURATION:PT1H\r\n"
                      "RRULE:FREQ=DAILY;UNTIL=20260429\r\n"));
  for (const bool mapi : {true, false}) {
    SCOPED_TRACE(mapi ? "with the MAPI helpers" : "without them");
    EmptyCalendar();
    UseMapiHelpers(mapi);
    ASSERT_EQ(ImportText(file), "3");
    const EventReadings stored = Stored(kFrom, kTo);
    EXPECT_EQ(
        stored.at("Berlin").occurrences,
        At({"2026-04-26T12:00:00Z", "2026-04-27T12:00:00Z", "2026-04-28T12:00:00Z"}, "Berlin"));
    // 13:00Z is exactly the occurrence of the 29th: it is kept.
    EXPECT_EQ(stored.at("New York").occurrences,
              At({"2026-04-26T13:00:00Z", "2026-04-27T13:00:00Z", "2026-04-28T13:00:00Z",
                  "2026-04-29T13:00:00Z"},
                 "New York"));
    EXPECT_EQ(stored.at("By day").occurrences, At({"2026-04-26T12:00:00Z", "2026-04-27T12:00:00Z",
                                                   "2026-04-28T12:00:00Z", "2026-04-29T12:00:00Z"},
                                                  "By day"));
  }
}

// COUNT=0 once became an endless daily series; now it, and every other rule no series
// can mean, leaves the event once with a warning that names it and the rule.
TEST_F(CalImportTimesTest, AMalformedRuleLeavesASingleEventAndAWarning) {
  const std::string start = "DTSTART:20260310T090000Z\r\nDTEND:20260310T100000Z\r\n";
  ASSERT_EQ(ImportText(Calendar(Vevent("Zero", start + "RRULE:FREQ=DAILY;COUNT=0\r\n") +
                                Vevent("Negative", start + "RRULE:FREQ=WEEKLY;COUNT=-2\r\n") +
                                Vevent("Still", start + "RRULE:FREQ=DAILY;INTERVAL=0\r\n") +
                                Vevent("Huge", start + "RRULE:FREQ=WEEKLY;INTERVAL="
                                                       "99999999999999999999\r\n") +
                                Vevent("No freq", start + "RRULE:COUNT=3\r\n"))),
            "5");
  const EventReadings stored = Stored(kFrom, kTo);
  for (const char* subject : {"Zero", "Negative", "Still", "Huge", "No freq"}) {
    SCOPED_TRACE(subject);
    EXPECT_EQ(Item(subject)->GetIsRecurring(), VARIANT_FALSE);
    EXPECT_EQ(stored.at(subject).occurrences, At({"2026-03-10T09:00:00Z"}, subject));
    EXPECT_EQ(Count(std::string("Event(summary='") + subject + "'"), 1u) << Log().Text();
  }
  EXPECT_NE(Log().Text().find("is not imported as the file has it: the rule "
                              "RRULE:FREQ=DAILY;COUNT=0 is malformed: the event is imported once"),
            std::string::npos)
      << Log().Text();
}

TEST_F(CalImportTimesTest, AStartWithoutAnEndIsAPointInTimeAndADateAWholeDay) {
  ASSERT_EQ(ImportText(Calendar(Vevent("Deadline", "DTSTART:20260310T090000Z\r\n") +
                                Vevent("Holiday", "DTSTART;VALUE=DATE:20260311\r\n"))),
            "2");
  EXPECT_EQ(COleDateTime(Item("Deadline")->GetStart()), COleDateTime(2026, 3, 10, 10, 0, 0));
  EXPECT_EQ(Item("Deadline")->GetDuration(), 0);
  EXPECT_EQ(Item("Deadline")->GetAllDayEvent(), VARIANT_FALSE);
  EXPECT_NE(Item("Holiday")->GetAllDayEvent(), VARIANT_FALSE);
  EXPECT_EQ(Item("Holiday")->GetDuration(), 24 * 60);
}

// An event without a rule keeps its start and every RDATE, each instant once and with the
// event's own length (a period with its own).
TEST_F(CalImportTimesTest, ExtraDatesWithoutARuleKeepTheStartAndTheEventsLength) {
  ASSERT_EQ(
      ImportText(Calendar(Vevent("Course",
                                 "DTSTART;TZID=Europe/Berlin:20260310T090000\r\n"
                                 "DTEND;TZID=Europe/Berlin:20260310T103000\r\nLOCATION:Room 4\r\n"
                                 "RDATE:20260310T080000Z,20260317T080000Z\r\n"
                                 "RDATE;TZID=Europe/Berlin:20260407T090000\r\n"
                                 "RDATE;VALUE=PERIOD:20260414T070000Z/PT2H\r\n") +
                          Vevent("Days",
                                 "DTSTART;VALUE=DATE:20260501\r\nDTEND;VALUE=DATE:20260503\r\n"
                                 "RDATE;VALUE=DATE:20260601\r\n"))),
      "6");
  std::vector<std::string> course;
  std::vector<std::string> days;
  const Outlook::_ItemsPtr items = CalendarFolder()->GetItems();
  for (long i = 1; i <= items->GetCount(); ++i) {
    const Outlook::_AppointmentItemPtr item(items->Item(_variant_t(i)));
    const std::string subject = static_cast<const char*>(item->GetSubject());
    const std::string text = COleDateTime(item->GetStart()).Format("%Y-%m-%d %H:%M") + " " +
                             std::to_string(item->GetDuration()) +
                             (item->GetAllDayEvent() != VARIANT_FALSE ? " all day" : "");
    if (subject == "Course") {
      EXPECT_EQ(std::string(static_cast<const char*>(item->GetLocation())), "Room 4");
      course.push_back(text);
    } else {
      days.push_back(text);
    }
  }
  std::sort(course.begin(), course.end());
  std::sort(days.begin(), days.end());
  EXPECT_EQ(course, (std::vector<std::string>{"2026-03-10 09:00 90", "2026-03-17 09:00 90",
                                              "2026-04-07 09:00 90", "2026-04-14 09:00 120"}));
  EXPECT_EQ(days, (std::vector<std::string>{"2026-05-01 00:00 2880 all day",
                                            "2026-06-01 00:00 2880 all day"}));
}

// A list of dates is bounded like a series' listed dates: past the bound the event fails
// with a line that says why, and nothing of it is made.
TEST_F(CalImportTimesTest, AnEventOfMoreThanAThousandDatesFails) {
  const auto event = [](const char* summary, int dates) {
    std::string list;
    for (int i = 0; i < dates; ++i) {
      const COleDateTime day = COleDateTime(2030, 1, 1, 9, 0, 0) + COleDateTimeSpan(i, 0, 0, 0);
      list += (i ? "," : "") + std::string(day.Format("%Y%m%dT%H%M%SZ"));
    }
    return Vevent(summary, "DTSTART:20291231T090000Z\r\nRDATE:" + list + "\r\n");
  };
  // With the start, 1,000 dates; the second event has one more.
  ASSERT_EQ(ImportText(Calendar(event("Most", 999) + event("Too many", 1000))), "1000");
  EXPECT_EQ(m_failed, "1");
  EXPECT_EQ(Subjects(calwriter::kCalendar).size(), 1000u);
  EXPECT_NE(Log().Text().find("Event(summary='Too many', line~"), std::string::npos);
  EXPECT_NE(Log().Text().find("has 1001 dates (DTSTART and RDATE), more than the 1000"),
            std::string::npos);
}

// A cancelled event or series is no busy time: skipped and named; a cancelled override
// still deletes its occurrence.
TEST_F(CalImportTimesTest, CancelledEventsAreSkippedAndNamed) {
  ASSERT_EQ(ImportText(Calendar(Vevent("Off", "DTSTART:20260310T090000Z\r\nSTATUS:CANCELLED\r\n") +
                                Vevent("Off weekly",
                                       "DTSTART:20260310T090000Z\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n"
                                       "STATUS:CANCELLED\r\n") +
                                Vevent("On weekly",
                                       "UID:on@x\r\nDTSTART:20260311T090000Z\r\n"
                                       "RRULE:FREQ=WEEKLY;COUNT=3\r\nSTATUS:CONFIRMED\r\n") +
                                Vevent("On weekly",
                                       "UID:on@x\r\nRECURRENCE-ID:20260318T090000Z\r\n"
                                       "DTSTART:20260318T090000Z\r\nSTATUS:CANCELLED\r\n"))),
            "1");
  EXPECT_EQ(m_skipped, "2");
  EXPECT_EQ(m_failed, "0");
  EXPECT_EQ(Subjects(calwriter::kCalendar), std::vector<std::string>{"On weekly"});
  EXPECT_EQ(Stored(kFrom, kTo).at("On weekly").occurrences,
            At({"2026-03-11T09:00:00Z", "2026-03-25T09:00:00Z"}, "On weekly"));
  for (const char* name : {"Off", "Off weekly"})
    EXPECT_NE(Log().Text().find(std::string("Event(summary='") + name +
                                "', line~" /* then the line and the file */),
              std::string::npos)
        << name;
  EXPECT_EQ(Count("is cancelled (STATUS:CANCELLED) and is not imported"), 2u);
}

// Floating times are in the zone the calendar names with X-WR-TIMEZONE (by IANA or Windows
// name); without it, in the import page's zone. Times with a zone, in UTC or dates alone
// are not touched.
TEST_F(CalImportTimesTest, FloatingTimesAreInTheCalendarsNamedZone) {
  const std::string events =
      Vevent("Floating", "DTSTART:20260310T090000\r\nDTEND:20260310T100000\r\n") +
      Vevent("Zoned", "DTSTART;TZID=Europe/Berlin:20260310T090000\r\nDURATION:PT1H\r\n") +
      Vevent("In UTC", "DTSTART:20260310T090000Z\r\nDURATION:PT1H\r\n") +
      Vevent("Day", "DTSTART;VALUE=DATE:20260311\r\n") +
      Vevent("Weekly",
             "UID:w@x\r\nDTSTART:20260310T090000\r\nDURATION:PT1H\r\n"
             "RRULE:FREQ=WEEKLY;COUNT=3\r\nEXDATE:20260317T090000\r\n") +
      Vevent("Weekly moved",
             "UID:w@x\r\nRECURRENCE-ID:20260324T090000\r\n"
             "DTSTART:20260324T110000\r\nDURATION:PT1H\r\n");
  const struct {
    const char* header;
    const char* floating;  // 09:00 there, in UTC
    const char* weekly[2];
  } cases[] = {
      // New York keeps summer time from 8 March 2026.
      {"X-WR-TIMEZONE:America/New_York\r\n",
       "2026-03-10T13:00:00Z",
       {"2026-03-10T13:00:00Z", "2026-03-24T15:00:00Z"}},
      {"X-WR-TIMEZONE:Tokyo Standard Time\r\n",
       "2026-03-10T00:00:00Z",
       {"2026-03-10T00:00:00Z", "2026-03-24T02:00:00Z"}},
      {"", "2026-03-10T08:00:00Z", {"2026-03-10T08:00:00Z", "2026-03-24T10:00:00Z"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    EmptyCalendar();
    ASSERT_EQ(ImportText("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + std::string(c.header) + events +
                         "END:VCALENDAR\r\n"),
              "5");
    const EventReadings stored = Stored(kFrom, kTo);
    EXPECT_EQ(stored.at("Floating").occurrences, At({c.floating}, "Floating"));
    EXPECT_EQ(stored.at("Zoned").occurrences, At({"2026-03-10T08:00:00Z"}, "Zoned"));
    EXPECT_EQ(stored.at("In UTC").occurrences, At({"2026-03-10T09:00:00Z"}, "In UTC"));
    EXPECT_EQ(stored.at("Day").occurrences, At({"DATE:2026-03-11"}, "Day"));
    EXPECT_EQ(stored.at("Weekly").occurrences,
              (std::vector<std::string>{OccurrenceText(c.weekly[0], "Weekly", ""),
                                        OccurrenceText(c.weekly[1], "Weekly moved", "")}))
        << Log().Text();
  }
}

// The occurrences of every appointment whose subject is the given one (or numbered after
// it), in order.
std::vector<std::string> AllOf(const EventReadings& stored, const std::string& subject) {
  std::vector<std::string> all;
  for (const auto& [key, reading] : stored) {
    if (key != subject && key.rfind(subject + " #", 0) != 0) continue;
    all.insert(all.end(), reading.occurrences.begin(), reading.occurrences.end());
  }
  std::sort(all.begin(), all.end());
  return all;
}

// A rule of several days or months lands as one series per pattern, all ending where the
// rule ends; a rule no set of Outlook's patterns can give lands as its first occurrence.
// Either way one warning names the event.
TEST_F(CalImportTimesTest, RulesOutlookCannotHoldAreSplitOrLandOnce) {
  const std::string start = "DURATION:PT1H\r\n";
  ASSERT_EQ(ImportText(
                Calendar(Vevent("By count", "DTSTART:20260303T090000Z\r\n" + start +
                                                "RRULE:FREQ=MONTHLY;BYMONTHDAY=3,17;COUNT=6\r\n"
                                                "RDATE:20260310T090000Z\r\n") +
                         Vevent("By end", "DTSTART:20260310T090000Z\r\n" + start +
                                              "RRULE:FREQ=YEARLY;BYMONTH=3,9;BYMONTHDAY=10;"
                                              "UNTIL=20270101T000000Z\r\n") +
                         Vevent("Third last", "DTSTART:20260329T090000Z\r\n" + start +
                                                  "RRULE:FREQ=MONTHLY;BYMONTHDAY=-3;COUNT=3\r\n"))),
            "6");
  const EventReadings stored = Stored(kFrom, kTo);
  // Two series and the extra date as an appointment of its own.
  EXPECT_EQ(AllOf(stored, "By count"),
            At({"2026-03-03T09:00:00Z", "2026-03-10T09:00:00Z", "2026-03-17T09:00:00Z",
                "2026-04-03T09:00:00Z", "2026-04-17T09:00:00Z", "2026-05-03T09:00:00Z",
                "2026-05-17T09:00:00Z"},
               "By count"));
  EXPECT_EQ(AllOf(stored, "By end"),
            At({"2026-03-10T09:00:00Z", "2026-09-10T09:00:00Z"}, "By end"));
  EXPECT_EQ(AllOf(stored, "Third last"), At({"2026-03-29T09:00:00Z"}, "Third last"));
  EXPECT_EQ(Item("Third last")->GetIsRecurring(), VARIANT_FALSE);
  EXPECT_EQ(Count("Event(summary='By count'"), 1u) << Log().Text();
  EXPECT_NE(Log().Text().find("RRULE:FREQ=MONTHLY;BYMONTHDAY=3,17;COUNT=6 is imported as 2 series"),
            std::string::npos);
  EXPECT_NE(Log().Text().find("RDATE dates 20260310T090000Z that replace no EXDATE"),
            std::string::npos)
      << Log().Text();
  EXPECT_NE(Log().Text().find("RRULE:FREQ=MONTHLY;BYMONTHDAY=-3;COUNT=3 has dates Outlook cannot "
                              "hold: only its first occurrence is imported"),
            std::string::npos);
}

// Outlook keeps a day of 29-31 on the last day of shorter months: where the file skips
// those months the warning says so; the month-end forms other programs write for
// Outlook's pattern read back as that pattern, without a word.
TEST_F(CalImportTimesTest, MonthEndsKeepOutlooksPatternAndSaySo) {
  ASSERT_EQ(ImportText(Calendar(Vevent("Skips",
                                       "DTSTART:20260131T090000Z\r\nDURATION:PT1H\r\n"
                                       "RRULE:FREQ=MONTHLY;COUNT=3\r\n") +
                                Vevent("Last day",
                                       "DTSTART:20260131T090000Z\r\nDURATION:PT1H\r\n"
                                       "RRULE:FREQ=MONTHLY;BYMONTHDAY=28,29,30,31;BYSETPOS=-1;"
                                       "COUNT=3\r\n") +
                                Vevent("Leap day",
                                       "DTSTART;VALUE=DATE:20240229\r\nRRULE:FREQ=YEARLY;BYMONTH=2;"
                                       "BYMONTHDAY=28,29;BYSETPOS=-1\r\n"))),
            "3");
  const EventReadings stored = Stored(kFrom, kTo);
  const std::vector<std::string> ends = {"2026-01-31T09:00:00Z", "2026-02-28T09:00:00Z",
                                         "2026-03-31T09:00:00Z"};
  EXPECT_EQ(stored.at("Skips").occurrences, At(ends, "Skips"));
  EXPECT_EQ(stored.at("Last day").occurrences, At(ends, "Last day"));
  EXPECT_EQ(stored.at("Leap day").occurrences,
            At({"DATE:2026-02-28", "DATE:2027-02-28"}, "Leap day"));
  EXPECT_EQ(Count("Event(summary='Skips'"), 1u);
  EXPECT_NE(Log().Text().find("the series also falls on the last day of shorter months"),
            std::string::npos);
  EXPECT_EQ(Count("Event(summary='Last day'"), 0u) << Log().Text();
  EXPECT_EQ(Count("Event(summary='Leap day'"), 0u) << Log().Text();
}

// Zones whose parts have no yearly rule: one-off changes, or every year's change listed in
// RDATE. Each event takes the offset in force at its start (Central European times here,
// offsets with seconds as some servers write them).
TEST_F(CalImportTimesTest, ZonesWithoutAYearlyRuleGiveEachEventTheOffsetAtItsStart) {
  const std::string oneOff =
      "BEGIN:VTIMEZONE\r\nTZID:One-off\r\n"
      "BEGIN:STANDARD\r\nDTSTART:20251026T030000\r\nTZOFFSETFROM:+020000\r\n"
      "TZOFFSETTO:+010000\r\nEND:STANDARD\r\n"
      "BEGIN:DAYLIGHT\r\nDTSTART:20260329T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
      "END:DAYLIGHT\r\n"
      "BEGIN:STANDARD\r\nDTSTART:20261025T030000\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
      "END:STANDARD\r\nEND:VTIMEZONE\r\n";
  const std::string listed =
      "BEGIN:VTIMEZONE\r\nTZID:Listed\r\n"
      "BEGIN:DAYLIGHT\r\nDTSTART:20250330T020000\r\nRDATE:20250330T020000,20260329T020000,"
      "20270328T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nEND:DAYLIGHT\r\n"
      "BEGIN:STANDARD\r\nDTSTART:20251026T030000\r\nRDATE:20251026T030000,20261025T030000\r\n"
      "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
  const auto event = [](const char* summary, const char* zone, const char* start) {
    return Vevent(summary,
                  std::string("DTSTART;TZID=") + zone + ":" + start + "\r\nDURATION:PT1H\r\n");
  };
  ASSERT_EQ(
      ImportText(Calendar(oneOff + listed + event("Winter one-off", "One-off", "20260115T100000") +
                          event("Summer one-off", "One-off", "20260715T100000") +
                          event("Late one-off", "One-off", "20261215T100000") +
                          event("Winter listed", "Listed", "20260115T100000") +
                          event("Summer listed", "Listed", "20260715T100000"))),
      "5");
  const EventReadings stored = Stored(kFrom, kTo);
  EXPECT_EQ(stored.at("Winter one-off").occurrences,
            At({"2026-01-15T09:00:00Z"}, "Winter one-off"));
  EXPECT_EQ(stored.at("Summer one-off").occurrences,
            At({"2026-07-15T08:00:00Z"}, "Summer one-off"));
  EXPECT_EQ(stored.at("Late one-off").occurrences, At({"2026-12-15T09:00:00Z"}, "Late one-off"));
  EXPECT_EQ(stored.at("Winter listed").occurrences, At({"2026-01-15T09:00:00Z"}, "Winter listed"));
  EXPECT_EQ(stored.at("Summer listed").occurrences, At({"2026-07-15T08:00:00Z"}, "Summer listed"));
  EXPECT_EQ(Log().Text().find("VTIMEZONE"), std::string::npos) << Log().Text();
}

// A wall-clock time in the spring gap is read with the offset before the gap: 02:30 in
// Berlin on 29 March 2026 is 01:30Z (03:30 on the clock), for a single event and a series.
TEST_F(CalImportTimesTest, ATimeInTheSpringGapIsTheInstantAfterIt) {
  ASSERT_EQ(ImportText(Calendar(
                Vevent("Gap", "DTSTART;TZID=Europe/Berlin:20260329T023000\r\nDURATION:PT1H\r\n") +
                Vevent("Gap daily",
                       "DTSTART;TZID=Europe/Berlin:20260328T023000\r\n"
                       "DURATION:PT1H\r\nRRULE:FREQ=DAILY;COUNT=2\r\n"))),
            "2");
  const EventReadings stored = Stored(kFrom, kTo);
  EXPECT_EQ(stored.at("Gap").occurrences, At({"2026-03-29T01:30:00Z"}, "Gap"));
  EXPECT_EQ(COleDateTime(Item("Gap")->GetStart()), COleDateTime(2026, 3, 29, 3, 30, 0));
  EXPECT_EQ(stored.at("Gap daily").occurrences.front(),
            OccurrenceText("2026-03-28T01:30:00Z", "Gap daily", ""));
}

// The store's instants of an appointment (the UTC start and end it keeps) and its length:
// "<start>/<end> <minutes>".
std::string Instants(const Outlook::_AppointmentItemPtr& item) {
  const Redemption::IMAPIUtilsPtr utils = calwriter::MapiUtils();
  const _bstr_t appointmentSet("{00062002-0000-0000-C000-000000000046}");
  const auto utc = [&](long id) -> std::string {
    const long tag = utils->GetIDsFromNames(item, appointmentSet, _variant_t(id), VARIANT_FALSE);
    if (tag == 0) return "<no name>";
    const _variant_t value = utils->HrGetOneProp(item, (tag & 0xFFFF0000L) | 0x0040L);
    return value.vt == VT_DATE ? UtcText(COleDateTime(value.date)) : "<none>";
  };
  return utc(0x820D) + "/" + utc(0x820E) + " " + std::to_string(item->GetDuration());
}

// The hour 25 October 2026 repeats (01:00Z-02:00Z, 02:00-03:00 on the clock twice): a
// time in UTC or in another zone keeps its instant with the MAPI helpers, for a single
// event, each date of an event of several and a series; without them one warning names
// the event. The same times a day earlier are plain local times.
TEST_F(CalImportTimesTest, AnInstantInTheRepeatedAutumnHourKeepsItsInstant) {
  const std::string file = Calendar(
      Vevent("Across", "DTSTART:20261025T003000Z\r\nDTEND:20261025T013000Z\r\n") +
      Vevent("Second", "DTSTART:20261025T013000Z\r\nDURATION:PT30M\r\n") +
      Vevent("Ends in it", "DTSTART:20261024T233000Z\r\nDTEND:20261025T014500Z\r\n") +
      Vevent("New York", "DTSTART;TZID=America/New_York:20261024T213000\r\nDURATION:PT1H\r\n") +
      Vevent("Day before", "DTSTART:20261024T003000Z\r\nDTEND:20261024T013000Z\r\n") +
      Vevent("Twice", "DTSTART:20261025T003000Z\r\nDURATION:PT15M\r\nRDATE:20261025T013000Z\r\n") +
      Vevent("Weekly",
             "DTSTART:20261025T013000Z\r\nDURATION:PT1H\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\n"));
  const std::string dayBefore = "2026-10-24T00:30:00Z/2026-10-24T01:30:00Z 60";
  for (const bool mapi : {true, false}) {
    SCOPED_TRACE(mapi ? "with the MAPI helpers" : "without them");
    EmptyCalendar();
    UseMapiHelpers(mapi);
    ASSERT_EQ(ImportText(file), "8");
    testkit::ClearCreateFailures();
    EXPECT_EQ(Instants(Item("Day before")), dayBefore);
    EXPECT_EQ(Count("Event(summary='Day before'"), 0u) << Log().Text();
    if (!mapi) {
      // Read as the first of the two hours: the end falls onto the start.
      EXPECT_EQ(Instants(Item("Across")), "2026-10-25T00:30:00Z/2026-10-25T00:30:00Z 0");
      for (const char* subject : {"Across", "Second", "Ends in it", "New York", "Twice"})
        EXPECT_EQ(Count(std::string("Event(summary='") + subject + "'"), 1u) << subject;
      EXPECT_NE(Log().Text().find("read as the first of the two hours"), std::string::npos);
      continue;
    }
    EXPECT_EQ(Instants(Item("Across")), "2026-10-25T00:30:00Z/2026-10-25T01:30:00Z 60");
    EXPECT_EQ(Instants(Item("Second")), "2026-10-25T01:30:00Z/2026-10-25T02:00:00Z 30");
    EXPECT_EQ(Instants(Item("Ends in it")), "2026-10-24T23:30:00Z/2026-10-25T01:45:00Z 135");
    EXPECT_EQ(Instants(Item("New York")), "2026-10-25T01:30:00Z/2026-10-25T02:30:00Z 60");
    // Two dates of one event that read as the same local time are two instants.
    std::vector<std::string> twice;
    const Outlook::_ItemsPtr items = CalendarFolder()->GetItems();
    for (long i = 1; i <= items->GetCount(); ++i) {
      const Outlook::_AppointmentItemPtr item(items->Item(_variant_t(i)));
      if (std::string(static_cast<const char*>(item->GetSubject())) == "Twice")
        twice.push_back(Instants(item));
    }
    std::sort(twice.begin(), twice.end());
    EXPECT_EQ(twice, (std::vector<std::string>{"2026-10-25T00:30:00Z/2026-10-25T00:45:00Z 15",
                                               "2026-10-25T01:30:00Z/2026-10-25T01:45:00Z 15"}));
    // A series keeps its instants in the zone it is kept in.
    EXPECT_EQ(Instants(Item("Weekly")), "2026-10-25T01:30:00Z/2026-10-25T02:30:00Z 60");
    // The object model shows both readings of the hour as the same wall-clock time.
    EXPECT_EQ(COleDateTime(Item("Second")->GetStart()), COleDateTime(2026, 10, 25, 2, 30, 0));
    EXPECT_EQ(COleDateTime(Item("Across")->GetEnd()), COleDateTime(2026, 10, 25, 2, 30, 0));
    EXPECT_EQ(Log().Text().find("not imported as the file has it"), std::string::npos)
        << Log().Text();
    // A saved mailbox keeps the instants when it is loaded again.
    const std::string saved = Temp().linuxPath("autumn.json");
    testkit::SaveMailboxFile(saved);
    testkit::LoadMailboxFile(saved);
    EXPECT_EQ(Instants(Item("Across")), "2026-10-25T00:30:00Z/2026-10-25T01:30:00Z 60");
    EXPECT_EQ(Instants(Item("Second")), "2026-10-25T01:30:00Z/2026-10-25T02:00:00Z 30");
  }
}

}  // namespace
}  // namespace calimport
