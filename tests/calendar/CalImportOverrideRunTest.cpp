// What a run of the import makes of overrides wherever they stand (another file of the
// run, before or after their series), of overrides named by a midnight or carrying a
// rule, of several versions of one event, and of files that are not quite well formed:
// every event read, or counted and named. Each compares what the store holds with the
// files' occurrences, as UTC instants (days for all-day appointments).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CalImportFixture.h"
#include "addin/BstrView.h"

namespace calimport {
namespace {

std::string Calendar(const std::string& events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n" + events + "END:VCALENDAR\r\n";
}

std::string Vevent(const std::string& summary, const std::string& lines) {
  return "BEGIN:VEVENT\r\nSUMMARY:" + summary + "\r\n" + lines + "END:VEVENT\r\n";
}

// One event's occurrences as the store's reading writes them.
std::vector<std::string> Occurrences(
    const std::vector<std::tuple<std::string, std::string, std::string>>& each) {
  std::vector<std::string> texts;
  for (const auto& [instant, subject, location] : each)
    texts.push_back(OccurrenceText(instant, subject, location));
  return texts;
}

const COleDateTime kFirst(2030, 3, 1, 0, 0, 0);
const COleDateTime kLast(2030, 5, 1, 0, 0, 0);

// What the finish page counts: imported, failed, skipped.
struct Counts {
  std::string imported, failed, skipped;
  bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& counts) {
  return out << counts.imported << " imported, " << counts.failed << " failed, " << counts.skipped
             << " skipped";
}

class CalImportOverrideRunTest : public CalImportTest {
 protected:
  Counts ImportCounting(const std::string& files) {
    const std::string imported = Import(files);
    return {imported, m_failed, m_skipped};
  }
  std::string In(const std::string& name, const std::string& text) const {
    Temp().write("in/" + name, text);
    return Temp().windowsPath("in\\" + name);
  }
  // The occurrences the store holds for the appointment of that subject.
  std::vector<std::string> StoredOccurrences(const std::string& subject) const {
    const EventReadings stored = Stored(kFirst, kLast);
    const auto found = stored.find(subject);
    return found == stored.end() ? std::vector<std::string>{"<no " + subject + ">"}
                                 : found->second.occurrences;
  }
  std::string LogText() const { return Log().Text(); }
};

// A weekly series in Berlin time with its third occurrence moved and its fourth
// cancelled by overrides in the other file; a series in New York time whose override
// comes first, in the first file.
std::string TeamAndReviewFirst() {
  return Calendar(Vevent("Team",
                         "UID:team@calendar.example\r\n"
                         "DTSTART;TZID=Europe/Berlin:20300304T090000\r\n"
                         "DTEND;TZID=Europe/Berlin:20300304T100000\r\n"
                         "RRULE:FREQ=WEEKLY;COUNT=4\r\n") +
                  Vevent("Review (moved)",
                         "UID:review@calendar.example\r\nLOCATION:Room 9\r\n"
                         "RECURRENCE-ID;TZID=America/New_York:20300306T140000\r\n"
                         "DTSTART;TZID=America/New_York:20300307T150000\r\n"
                         "DTEND;TZID=America/New_York:20300307T160000\r\n"));
}

std::string TeamAndReviewSecond() {
  return Calendar(Vevent("Team (later)",
                         "UID:team@calendar.example\r\nLOCATION:Hall\r\n"
                         "RECURRENCE-ID;TZID=Europe/Berlin:20300311T090000\r\n"
                         "DTSTART;TZID=Europe/Berlin:20300311T130000\r\n"
                         "DTEND;TZID=Europe/Berlin:20300311T140000\r\n") +
                  Vevent("Team",
                         "UID:team@calendar.example\r\nSTATUS:CANCELLED\r\n"
                         "RECURRENCE-ID;TZID=Europe/Berlin:20300318T090000\r\n"
                         "DTSTART;TZID=Europe/Berlin:20300318T090000\r\n") +
                  Vevent("Review",
                         "UID:review@calendar.example\r\n"
                         "DTSTART;TZID=America/New_York:20300306T140000\r\n"
                         "DTEND;TZID=America/New_York:20300306T150000\r\n"
                         "RRULE:FREQ=WEEKLY;COUNT=3\r\n"));
}

TEST_F(CalImportOverrideRunTest, OverridesInAnotherFileOfTheRunChangeTheirSeries) {
  const std::string first = In("team-1.ics", TeamAndReviewFirst());
  const std::string second = In("team-2.ics", TeamAndReviewSecond());
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "second file first" : "first file first");
    EmptyCalendar();
    const std::string files =
        reversed ? "\"" + second + "\" \"" + first + "\"" : "\"" + first + "\" \"" + second + "\"";
    // The overrides are part of their series: two appointments, nothing else.
    EXPECT_EQ(ImportCounting(files), (Counts{"2", "0", "0"})) << LogText();
    EXPECT_EQ(SubjectsOf(Stored(kFirst, kLast)), (std::vector<std::string>{"Review", "Team"}));
    // Central European time is UTC + 1 all March; New York changes on 10 March.
    EXPECT_EQ(StoredOccurrences("Team"),
              Occurrences({{"2030-03-04T08:00:00Z", "Team", ""},
                           {"2030-03-11T12:00:00Z", "Team (later)", "Hall"},
                           {"2030-03-25T08:00:00Z", "Team", ""}}));
    EXPECT_EQ(StoredOccurrences("Review"),
              Occurrences({{"2030-03-07T20:00:00Z", "Review (moved)", "Room 9"},
                           {"2030-03-13T18:00:00Z", "Review", ""},
                           {"2030-03-20T18:00:00Z", "Review", ""}}));
  }
}

TEST_F(CalImportOverrideRunTest, AnAllDaySeriesTakesOverridesNamedByTheirMidnight) {
  // As Outlook and Exchange write them: the day's midnight in UTC or in a zone.
  const std::string file =
      In("days.ics",
         Calendar(Vevent("Office day",
                         "UID:office@calendar.example\r\nDTSTART;VALUE=DATE:20300304\r\n"
                         "DTEND;VALUE=DATE:20300305\r\nRRULE:FREQ=WEEKLY;COUNT=4\r\n") +
                  Vevent("Office day (Tuesday)",
                         "UID:office@calendar.example\r\nRECURRENCE-ID:20300311T000000Z\r\n"
                         "DTSTART;VALUE=DATE:20300312\r\nDTEND;VALUE=DATE:20300313\r\n") +
                  Vevent("Office day",
                         "UID:office@calendar.example\r\nSTATUS:CANCELLED\r\n"
                         "RECURRENCE-ID;TZID=Europe/Berlin:20300318T000000\r\n"
                         "DTSTART;VALUE=DATE:20300318\r\n")));
  EXPECT_EQ(ImportCounting(file), (Counts{"1", "0", "0"})) << LogText();
  const EventReadings stored = Stored(kFirst, kLast);
  ASSERT_EQ(SubjectsOf(stored), std::vector<std::string>{"Office day"});
  EXPECT_TRUE(stored.at("Office day").allDay);
  EXPECT_EQ(stored.at("Office day").occurrences,
            Occurrences({{"DATE:2030-03-04", "Office day", ""},
                         {"DATE:2030-03-12", "Office day (Tuesday)", ""},
                         {"DATE:2030-03-25", "Office day", ""}}));
}

TEST_F(CalImportOverrideRunTest, AnOverrideWithARuleOfItsOwnIsOneOccurrence) {
  // Some servers copy the series' rule into every override.
  const std::string file =
      In("gym.ics", Calendar(Vevent("Gym",
                                    "UID:gym@calendar.example\r\nDTSTART:20300304T170000Z\r\n"
                                    "DTEND:20300304T180000Z\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n") +
                             Vevent("Gym (moved)",
                                    "UID:gym@calendar.example\r\n"
                                    "RECURRENCE-ID:20300311T170000Z\r\n"
                                    "DTSTART:20300312T170000Z\r\nDTEND:20300312T180000Z\r\n"
                                    "RRULE:FREQ=WEEKLY\r\n")));
  EXPECT_EQ(ImportCounting(file), (Counts{"1", "0", "0"}));
  const EventReadings stored = Stored(kFirst, kLast);
  ASSERT_EQ(SubjectsOf(stored), std::vector<std::string>{"Gym"});
  EXPECT_EQ(stored.at("Gym").occurrences, Occurrences({{"2030-03-04T17:00:00Z", "Gym", ""},
                                                       {"2030-03-12T17:00:00Z", "Gym (moved)", ""},
                                                       {"2030-03-18T17:00:00Z", "Gym", ""}}));
  EXPECT_NE(LogText().find("Event(summary='Gym (moved)', line~11, file(" + file +
                           ")) is not imported as the file has it: its RRULE"),
            std::string::npos)
      << LogText();
}

TEST_F(CalImportOverrideRunTest, OfTwoVersionsOfAnEventTheLaterOneLands) {
  const std::string file = In(
      "versions.ics", Calendar(
                          // The highest SEQUENCE wins wherever it stands.
                          Vevent("Planning v1",
                                 "UID:plan@calendar.example\r\nSEQUENCE:0\r\n"
                                 "DTSTART:20300305T090000Z\r\nDTEND:20300305T100000Z\r\n") +
                          Vevent("Planning v2",
                                 "UID:plan@calendar.example\r\nSEQUENCE:2\r\n"
                                 "DTSTART:20300305T100000Z\r\nDTEND:20300305T110000Z\r\n") +
                          Vevent("Planning v3",
                                 "UID:plan@calendar.example\r\nSEQUENCE:1\r\n"
                                 "DTSTART:20300305T110000Z\r\nDTEND:20300305T120000Z\r\n") +
                          // At an equal SEQUENCE the later one.
                          Vevent("Lunch",
                                 "UID:lunch@calendar.example\r\n"
                                 "DTSTART:20300306T110000Z\r\nDTEND:20300306T120000Z\r\n") +
                          Vevent("Lunch later",
                                 "UID:lunch@calendar.example\r\n"
                                 "DTSTART:20300306T120000Z\r\nDTEND:20300306T130000Z\r\n") +
                          // The override goes to the series that lands.
                          Vevent("Sync",
                                 "UID:sync@calendar.example\r\nDTSTART:20300304T150000Z\r\n"
                                 "DTEND:20300304T160000Z\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n") +
                          Vevent("Sync (late)",
                                 "UID:sync@calendar.example\r\nRECURRENCE-ID:20300311T150000Z\r\n"
                                 "DTSTART:20300311T160000Z\r\nDTEND:20300311T170000Z\r\n") +
                          Vevent("Sync",
                                 "UID:sync@calendar.example\r\nSEQUENCE:1\r\n"
                                 "DTSTART:20300304T150000Z\r\nDTEND:20300304T160000Z\r\n"
                                 "RRULE:FREQ=WEEKLY;COUNT=2\r\n")));
  EXPECT_EQ(ImportCounting(file), (Counts{"3", "0", "4"})) << LogText();
  const EventReadings stored = Stored(kFirst, kLast);
  EXPECT_EQ(SubjectsOf(stored), (std::vector<std::string>{"Lunch later", "Planning v2", "Sync"}));
  EXPECT_EQ(StoredOccurrences("Planning v2"),
            Occurrences({{"2030-03-05T10:00:00Z", "Planning v2", ""}}));
  EXPECT_EQ(StoredOccurrences("Lunch later"),
            Occurrences({{"2030-03-06T12:00:00Z", "Lunch later", ""}}));
  EXPECT_EQ(StoredOccurrences("Sync"), Occurrences({{"2030-03-04T15:00:00Z", "Sync", ""},
                                                    {"2030-03-11T16:00:00Z", "Sync (late)", ""}}));
  // Each one left out is named, with the version that stands for it.
  const std::string log = LogText();
  EXPECT_NE(log.find("Event(summary='Planning v1', line~4, file(" + file +
                     ")) is skipped: the version of UID plan@calendar.example in line 11 "
                     "(SEQUENCE 2) is imported instead"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Event(summary='Planning v3', line~18, file(" + file +
                     ")) is skipped: the version of UID plan@calendar.example in line 11"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Event(summary='Lunch', line~25, file(" + file +
                     ")) is skipped: the version of UID lunch@calendar.example in line 31 "
                     "(SEQUENCE 0)"),
            std::string::npos)
      << log;
}

// --- Files that are not quite well formed ----------------------------------------------

TEST_F(CalImportOverrideRunTest, EveryEventOfAFileIsReadOrCountedAndNamed) {
  // Events without a calendar around them, as some programs write single events.
  const std::string bare = In("bare.ics", Vevent("Bare one", "DTSTART:20300305T090000Z\r\n") +
                                              Vevent("Bare two", "DTSTART:20300306T090000Z\r\n"));
  // A misspelt END closes its to-do; the events after it are read.
  const std::string todo =
      In("todo.ics", Calendar("BEGIN:VTODO\r\nSUMMARY:Buy milk\r\nEND:VTOOD\r\n" +
                              Vevent("After the to-do", "DTSTART:20300307T090000Z\r\n") +
                              Vevent("Last", "DTSTART:20300308T090000Z\r\n")));
  // An event cut off before its END fails.
  const std::string cut =
      In("cut.ics", Calendar(Vevent("Whole", "DTSTART:20300309T090000Z\r\n") +
                             "BEGIN:VEVENT\r\nSUMMARY:Cut\r\nDTSTART:20300310T090000Z\r\n"));
  // Texts in base64, under iCalendar's name for it and under vCalendar's.
  const std::string encoded =
      In("base64.ics", Calendar("BEGIN:VEVENT\r\nDTSTART:20300311T090000Z\r\n"
                                "SUMMARY;ENCODING=B:R3LDvMOfZSBhdXMgS8O2bG4=\r\n"
                                "DESCRIPTION;ENCODING=BASE64:SGFsbG8sIFdlbHQh\r\n"
                                "END:VEVENT\r\n"));
  EXPECT_EQ(ImportCounting("\"" + bare + "\" \"" + todo + "\" \"" + cut + "\" \"" + encoded + "\""),
            (Counts{"6", "1", "0"}))
      << LogText();
  EXPECT_EQ(SubjectsOf(Stored(kFirst, kLast)),
            (std::vector<std::string>{"After the to-do", "Bare one", "Bare two", "Grüße aus Köln",
                                      "Last", "Whole"}));
  EXPECT_EQ(StoredOccurrences("Bare two"), Occurrences({{"2030-03-06T09:00:00Z", "Bare two", ""}}));
  EXPECT_EQ(StoredOccurrences("Last"), Occurrences({{"2030-03-08T09:00:00Z", "Last", ""}}));
  EXPECT_EQ(std::string(static_cast<const char*>(Appointment("Grüße aus Köln")->GetBody())),
            "Hallo, Welt!");
  const std::string log = LogText();
  EXPECT_NE(log.find("END:VTOOD before END:VTODO - taken as its end\tin file(name='" + todo +
                     "',line~6)"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Event(summary='Cut', line~8, file(" + cut +
                     ")) failed: it is cut off before END:VEVENT"),
            std::string::npos)
      << log;
}

TEST_F(CalImportOverrideRunTest, AFailedEventIsNamedWithItsLineSummaryAndReason) {
  const std::string file =
      In("wrong.ics",
         Calendar(Vevent("Backwards", "DTSTART:20300305T100000Z\r\nDTEND:20300305T090000Z\r\n") +
                  Vevent("Ended early",
                         "DTSTART:20300305T100000Z\r\nDTEND:20300305T110000Z\r\n"
                         "RRULE:FREQ=DAILY;UNTIL=20300301T000000Z\r\n") +
                  Vevent("Fine", "DTSTART:20300306T100000Z\r\n")));
  EXPECT_EQ(ImportCounting(file), (Counts{"1", "2", "0"})) << LogText();
  EXPECT_EQ(SubjectsOf(Stored(kFirst, kLast)), std::vector<std::string>{"Fine"});
  const std::string log = LogText();
  EXPECT_NE(log.find("Event(summary='Backwards', line~4, file(" + file +
                     ")) failed: it ends before it starts"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Event(summary='Ended early', line~9, file(" + file +
                     ")) failed: the rule's end is before its start"),
            std::string::npos)
      << log;
}

}  // namespace
}  // namespace calimport
