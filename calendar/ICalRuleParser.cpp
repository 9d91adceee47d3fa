#include "calendar/ICalRuleParser.h"

#include <algorithm>
#include <climits>

#include "addin/AsciiText.h"
#include "calendar/CalValueParser.h"

namespace {

constexpr std::string_view kWeekdays[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
constexpr int kMaxByDayEntries = 365;

// A signed decimal number of the whole text; false when it is not one or overflows.
bool ParseSigned(std::string_view text, int& number) {
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  long long value = 0;
  if (!AsciiText::ParseUnsigned(text, INT_MAX, value)) return false;
  number = static_cast<int>(negative ? -value : value);
  return true;
}

// The first number of a comma list; def when it is not a number.
int FirstNumber(std::string_view list, int def) {
  int number = def;
  return ParseSigned(list.substr(0, list.find(',')), number) ? number : def;
}

bool HasSeveral(std::string_view list) { return list.find(',') != std::string_view::npos; }

// The numbers of a comma list; an entry that is no number gives def.
std::vector<int> Numbers(std::string_view list, int def) {
  std::vector<int> numbers;
  while (!list.empty()) {
    const std::size_t end = std::min(list.find(','), list.size());
    numbers.push_back(FirstNumber(list.substr(0, end), def));
    list.remove_prefix(end < list.size() ? end + 1 : end);
  }
  return numbers;
}

// A week of the month as Outlook counts it: 1-4, or the last one (5) for -1; 0 otherwise.
int InstanceOf(int position) {
  if (position >= 1 && position <= 4) return position;
  return position == -1 ? ParsedRule::kLastInstance : 0;
}

int DayOfMonth(int day) { return day < 0 ? 32 + day : day; }

}  // namespace

struct ICalRuleParser::Parts {
  std::string freq;
  std::string byMonthDay;
  std::string byMonth;
  std::string bySetPos;
  bool hasByDay = false;
  int dayMask = 0;
  int dayCount = 0;
  int firstInstance = 0;  // of the first BYDAY entry, 0 when it has none
  bool hasInstances = false;
  // A number that no rule can mean: the rule is no rule at all.
  bool malformed = false;
};

int ICalRuleParser::WeekdayIndex(std::string_view code) {
  for (int i = 0; i < 7; ++i) {
    if (code == kWeekdays[i]) return i;
  }
  return -1;
}

std::string ICalRuleParser::Result::Message() const {
  if (valid && errors.empty() && unsupported.empty()) return std::string();
  std::string message = !valid  ? "RRULE is invalid\n"
                        : !held ? "RRULE cannot be held by Outlook\n"
                                : "";
  return message + "Was errors:" + errors + "\nNot supported:" + unsupported;
}

ICalRuleParser::Result ICalRuleParser::Parse(std::string_view value) {
  Result result;
  result.rule.interval = 1;
  Parts parts;
  while (!value.empty()) {
    const std::size_t end = std::min(value.find(';'), value.size());
    const std::string_view part = value.substr(0, end);
    value.remove_prefix(end < value.size() ? end + 1 : end);
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos) continue;
    _ReadPart(part.substr(0, equals), part.substr(equals + 1), parts, result);
  }
  if (parts.freq == "DAILY") {
    _Daily(parts, result);
  } else if (parts.freq == "WEEKLY") {
    _Weekly(parts, result);
  } else if (parts.freq == "MONTHLY") {
    _Monthly(parts, result);
  } else if (parts.freq == "YEARLY") {
    _Yearly(parts, result);
  } else if (parts.freq.empty()) {
    result.errors += "no FREQ;";
  } else {
    result.unsupported += "FREQ=" + parts.freq;
  }
  result.valid = !parts.malformed && _IsValid(result.rule);
  // A part Outlook cannot keep would put the series on other dates than the file's.
  result.held = result.valid && result.unsupported.empty();
  if (result.held) _Split(parts, result);
  if (!result.held) result.rule.type = ParsedRule::kNone;
  return result;
}

void ICalRuleParser::_ReadPart(std::string_view name, std::string_view value, Parts& parts,
                               Result& result) {
  ParsedRule& rule = result.rule;
  if (name == "FREQ") {
    parts.freq = value;
  } else if (name == "UNTIL") {
    if (CalValueParser::IsDateForm(value)) {
      rule.endDate = value;
    } else {
      result.errors += "invalid UNTIL;";
    }
  } else if (name == "COUNT" || name == "INTERVAL") {
    int number = 0;
    // A count or interval of 0 or less, or past 32 bits, has no series it could mean.
    if (!ParseSigned(value, number) || number <= 0) {
      result.errors += "invalid " + std::string(name) + "=" + std::string(value) + ";";
      parts.malformed = true;
    } else {
      (name == "COUNT" ? rule.occurrences : rule.interval) = number;
    }
  } else if (name == "BYSECOND" || name == "BYMINUTE" || name == "BYHOUR" || name == "BYYEARDAY" ||
             name == "BYWEEKNO") {
    result.unsupported += std::string(name) + "=" + std::string(value) + ";";
  } else if (name == "BYDAY") {
    _ReadByDay(value, parts, result);
  } else if (name == "BYMONTHDAY") {
    parts.byMonthDay = value;
  } else if (name == "BYMONTH") {
    parts.byMonth = value;
  } else if (name == "BYSETPOS") {
    parts.bySetPos = value;
  } else if (name == "WKST" && WeekdayIndex(value) < 0) {
    result.errors += "invalid WKST;";
  }
}

void ICalRuleParser::_ReadByDay(std::string_view list, Parts& parts, Result& result) {
  parts.hasByDay = true;
  bool invalid = false;
  while (!list.empty()) {
    const std::size_t end = std::min(list.find(','), list.size());
    const std::string_view entry = list.substr(0, end);
    list.remove_prefix(end < list.size() ? end + 1 : end);
    if (parts.dayCount >= kMaxByDayEntries) {
      result.errors += "Too many days in BYDAY;";
      break;
    }
    const int day = entry.size() >= 2 ? WeekdayIndex(entry.substr(entry.size() - 2)) : -1;
    const std::string_view position = entry.substr(0, entry.size() >= 2 ? entry.size() - 2 : 0);
    int instance = 0;
    if (day < 0 || (!position.empty() && !ParseSigned(position, instance))) {
      invalid = true;
      continue;
    }
    if (parts.dayCount == 0) parts.firstInstance = instance;
    if (!position.empty()) parts.hasInstances = true;
    parts.dayMask |= 1 << day;
    ++parts.dayCount;
  }
  if (invalid) result.errors += "Invalid WEEKDAY(s) in BYDAY;";
}

void ICalRuleParser::_Daily(const Parts& parts, Result& result) {
  ParsedRule& rule = result.rule;
  if (!parts.byMonth.empty()) result.unsupported += "BYMONTH in DAILY rule;";
  if (!parts.byMonthDay.empty()) result.unsupported += "BYMONTHDAY in DAILY rule;";
  if (!parts.bySetPos.empty()) result.unsupported += "BYSETPOS in DAILY rule;";
  if (!parts.hasByDay) {
    rule.type = ParsedRule::kDaily;
    return;
  }
  rule.type = ParsedRule::kWeekly;
  rule.dayMask = parts.dayMask;
  if (parts.hasInstances) result.unsupported += "BYDAY INSTANCE;";
  if (rule.interval > 1) {
    result.unsupported += "INTERVAL != 1 IN DAILY RULE WITH BYDAY;";
    rule.interval = 0;
  }
}

void ICalRuleParser::_Weekly(const Parts& parts, Result& result) {
  if (!parts.byMonth.empty()) result.unsupported += "BYMONTH in WEEKLY rule;";
  if (!parts.byMonthDay.empty()) result.unsupported += "BYMONTHDAY in WEEKLY rule;";
  if (!parts.bySetPos.empty()) result.unsupported += "BYSETPOS in WEEKLY rule;";
  if (parts.hasInstances) result.unsupported += "BYDAY INSTANCE;";
  result.rule.type = ParsedRule::kWeekly;
  result.rule.dayMask = parts.dayMask;
}

void ICalRuleParser::_Monthly(const Parts& parts, Result& result) {
  if (!parts.byMonth.empty()) result.unsupported += "BYMONTH in MONTHLY rule;";
  if (!parts.byMonthDay.empty()) {
    _ByMonthDay(parts, "MONTHLY", ParsedRule::kMonthly, result);
  } else if (parts.bySetPos.empty() && !parts.hasByDay) {
    result.rule.type = ParsedRule::kMonthly;
  } else {
    _NthWeekday(parts, ParsedRule::kMonthNth, result);
  }
}

void ICalRuleParser::_Yearly(const Parts& parts, Result& result) {
  ParsedRule& rule = result.rule;
  if (rule.interval > 1) {
    result.unsupported += "INTERVAL > 1 in YEARLY RULE";
    rule.interval = 1;
  }
  rule.monthOfYear = parts.byMonth.empty() ? 0 : FirstNumber(parts.byMonth, -1);
  if (!parts.byMonthDay.empty()) {
    _ByMonthDay(parts, "YEARLY", ParsedRule::kYearly, result);
  } else if (parts.bySetPos.empty() && !parts.hasByDay) {
    rule.type = ParsedRule::kYearly;
  } else {
    _NthWeekday(parts, ParsedRule::kYearNth, result);
  }
}

void ICalRuleParser::_ByMonthDay(const Parts& parts, const char* kind, int type, Result& result) {
  result.rule.type = type;
  result.rule.dayOfMonth = DayOfMonth(FirstNumber(parts.byMonthDay, -32));
  // The last day of every month, which Outlook's day 31 is too.
  result.rule.monthEnd = FirstNumber(parts.byMonthDay, -32) == -1;
  if (_MonthEnd(parts, result)) return;
  const std::string in = std::string(" in ") + kind + " rule;";
  if (parts.hasByDay) result.unsupported += "BYDAY & BYMONTHDAY" + in;
  if (!parts.bySetPos.empty()) result.unsupported += "BYSETPOS & BYMONTHDAY" + in;
  for (const int day : Numbers(parts.byMonthDay, -32)) {
    // Days counted from the month's end fall on other days in every month but the last.
    if (day < -1) result.unsupported += "BYMONTHDAY=" + std::to_string(day) + ";";
  }
}

bool ICalRuleParser::_MonthEnd(const Parts& parts, Result& result) {
  if (parts.bySetPos != "-1" || parts.hasByDay) return false;
  const std::vector<int> days = Numbers(parts.byMonthDay, -32);
  const int last = days.back();
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (days[i] != 28 + static_cast<int>(i)) return false;
  }
  ParsedRule& rule = result.rule;
  const bool monthly = rule.type == ParsedRule::kMonthly && last >= 29 && last <= 31;
  const bool february = rule.type == ParsedRule::kYearly && parts.byMonth == "2" && last == 29;
  if (!monthly && !february) return false;
  rule.dayOfMonth = last;
  rule.monthEnd = true;
  return true;
}

void ICalRuleParser::_Split(const Parts& parts, Result& result) {
  const ParsedRule& rule = result.rule;
  const bool byDays = (rule.type == ParsedRule::kMonthly || rule.type == ParsedRule::kYearly) &&
                      !parts.byMonthDay.empty() && !rule.monthEnd;
  const bool byMonths = rule.type == ParsedRule::kYearly || rule.type == ParsedRule::kYearNth;
  const std::vector<int> days =
      byDays ? Numbers(parts.byMonthDay, -32) : std::vector<int>{rule.dayOfMonth};
  const std::vector<int> months = byMonths && !parts.byMonth.empty()
                                      ? Numbers(parts.byMonth, -1)
                                      : std::vector<int>{rule.monthOfYear};
  for (const int month : months) {
    for (const int day : days) {
      ParsedRule pattern = rule;
      pattern.monthOfYear = month;
      pattern.dayOfMonth = byDays ? DayOfMonth(day) : day;
      pattern.monthEnd = byDays ? day == -1 : rule.monthEnd;
      const bool known = pattern == rule || std::find(result.others.begin(), result.others.end(),
                                                      pattern) != result.others.end();
      if (!known && _IsValid(pattern)) result.others.push_back(pattern);
    }
  }
}

void ICalRuleParser::_NthWeekday(const Parts& parts, int type, Result& result) {
  ParsedRule& rule = result.rule;
  rule.type = type;
  rule.dayMask = parts.dayMask;
  if (!parts.bySetPos.empty()) {
    rule.instance = InstanceOf(FirstNumber(parts.bySetPos, 0));
    if (rule.instance == 0) result.unsupported += "Day not equal(-1, or 1-4) in BYSETPOS;";
    if (HasSeveral(parts.bySetPos)) result.unsupported += "Multi days in BYSETPOS;";
    if (parts.hasInstances) result.unsupported += "BYSETPOS & BYDAY instances;";
    return;
  }
  if (parts.firstInstance == 0) {
    result.unsupported += "No instance was defined;";
  } else {
    rule.instance = InstanceOf(parts.firstInstance);
    if (rule.instance == 0) {
      result.unsupported += "Instance not equal(-1, or 1-4) in first day in BYDAY;";
    }
  }
  if (parts.dayCount > 1) {
    result.unsupported += "Instance day & multi days in BYDAY without BYSETPOS;";
  }
}

bool ICalRuleParser::_IsValid(const ParsedRule& rule) {
  const bool nthValid =
      (rule.instance >= 1 && rule.instance <= 5) || (rule.instance == 0 && rule.dayMask != 0);
  const bool dayValid = rule.dayOfMonth >= 0 && rule.dayOfMonth <= 31;
  const bool monthValid = rule.monthOfYear >= 0 && rule.monthOfYear <= 12;
  switch (rule.type) {
    case ParsedRule::kDaily:
    case ParsedRule::kWeekly:
      return rule.interval >= 0;
    case ParsedRule::kMonthly:
      return dayValid;
    case ParsedRule::kMonthNth:
      return nthValid;
    case ParsedRule::kYearly:
      return dayValid && monthValid;
    case ParsedRule::kYearNth:
      return monthValid && nthValid;
    default:
      return false;
  }
}
