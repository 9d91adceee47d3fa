// The iCalendar recurrence rule (FREQ=...;BYDAY=...) in Outlook's terms. Parts Outlook
// cannot keep are noted; the notes and the rule's validity make one log message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendar/ParsedEvent.h"

class ICalRuleParser {
 public:
  struct Result {
    ParsedRule rule;
    // Further patterns whose union with rule gives the rule's dates.
    std::vector<ParsedRule> others;
    std::string errors;       // notes on parts that are wrong, each ending ";"
    std::string unsupported;  // notes on parts Outlook cannot keep
    bool valid = false;
    // Outlook can hold the rule's dates (as rule and others); when not, rule.type is kNone.
    bool held = true;

    // The warning for the log: empty when the rule is valid and nothing was noted.
    std::string Message() const;
  };

  // Weekday code ("SU" ... "SA") to its bit index 0-6; -1 for anything else.
  static int WeekdayIndex(std::string_view code);

  static Result Parse(std::string_view value);

 private:
  struct Parts;

  static void _ReadPart(std::string_view name, std::string_view value, Parts& parts,
                        Result& result);
  static void _ReadByDay(std::string_view list, Parts& parts, Result& result);
  static void _Daily(const Parts& parts, Result& result);
  static void _Weekly(const Parts& parts, Result& result);
  static void _Monthly(const Parts& parts, Result& result);
  static void _Yearly(const Parts& parts, Result& result);
  // BYMONTHDAY beside other day parts: the day-of-month rule of the given type.
  static void _ByMonthDay(const Parts& parts, const char* kind, int type, Result& result);
  // The nth-weekday rule: its instance from BYSETPOS or the first BYDAY entry.
  static void _NthWeekday(const Parts& parts, int type, Result& result);
  // BYMONTHDAY=28,...,D;BYSETPOS=-1 (and BYMONTH=2;BYMONTHDAY=28,29;BYSETPOS=-1): day D
  // or the last day of shorter months, as Outlook keeps a day of 29-31.
  static bool _MonthEnd(const Parts& parts, Result& result);
  // One pattern for each further month and day the rule lists.
  static void _Split(const Parts& parts, Result& result);
  static bool _IsValid(const ParsedRule& rule);
};
