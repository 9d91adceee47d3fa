// The days on which one pattern of a recurrence rule falls as the file means it: a day
// of the month that a month lacks is no date (the month is skipped), the nth weekday is
// counted in each month. Used to end the series a rule of several days or months is
// split into where the whole rule ends.
#pragma once

#include <cstddef>
#include <vector>

#include "atl/OleDateTime.h"
#include "calendar/ParsedEvent.h"

class PatternDates {
 public:
  // The first days of the pattern (monthly or yearly, on a day or on the nth weekday) on
  // or after from, at most count of them, none past the last year Outlook keeps.
  static std::vector<COleDateTime> From(const ParsedRule& pattern, const COleDateTime& from,
                                        std::size_t count);

 private:
  // The pattern's day in that month, or an invalid date when the month has none.
  static COleDateTime _DayIn(const ParsedRule& pattern, int year, int month);
};
