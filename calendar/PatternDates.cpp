#include "calendar/PatternDates.h"

namespace {

constexpr int kLastYear = 4500;

int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

COleDateTime PatternDates::_DayIn(const ParsedRule& pattern, int year, int month) {
  COleDateTime none;
  none.SetStatus(COleDateTime::invalid);
  const int days = DaysIn(year, month);
  if (pattern.type == ParsedRule::kMonthly || pattern.type == ParsedRule::kYearly) {
    const int day = pattern.monthEnd && pattern.dayOfMonth > days ? days : pattern.dayOfMonth;
    return day >= 1 && day <= days ? COleDateTime(year, month, day, 0, 0, 0) : none;
  }
  std::vector<int> matching;
  for (int day = 1; day <= days; ++day) {
    const int weekday = COleDateTime(year, month, day, 0, 0, 0).GetDayOfWeek() - 1;
    if ((pattern.dayMask & (1 << weekday)) != 0) matching.push_back(day);
  }
  if (matching.empty() || pattern.instance < 1) return none;
  const std::size_t index = pattern.instance == ParsedRule::kLastInstance
                                ? matching.size() - 1
                                : static_cast<std::size_t>(pattern.instance - 1);
  return index < matching.size() ? COleDateTime(year, month, matching[index], 0, 0, 0) : none;
}

std::vector<COleDateTime> PatternDates::From(const ParsedRule& pattern, const COleDateTime& from,
                                             std::size_t count) {
  std::vector<COleDateTime> dates;
  const bool yearly = pattern.type == ParsedRule::kYearly || pattern.type == ParsedRule::kYearNth;
  const int step = yearly ? 12 : (pattern.interval > 0 ? pattern.interval : 1);
  const COleDateTime first(from.GetYear(), from.GetMonth(), from.GetDay(), 0, 0, 0);
  int year = from.GetYear();
  int month = yearly && pattern.monthOfYear >= 1 ? pattern.monthOfYear : from.GetMonth();
  if (yearly && month < from.GetMonth()) ++year;
  while (dates.size() < count && year <= kLastYear) {
    const COleDateTime day = _DayIn(pattern, year, month);
    if (day.GetStatus() == COleDateTime::valid && day >= first) dates.push_back(day);
    month += step;
    year += (month - 1) / 12;
    month = (month - 1) % 12 + 1;
  }
  return dates;
}
