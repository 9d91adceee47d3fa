#include "calendar/VTimezoneBuilder.h"

#include <algorithm>

#include "addin/AsciiText.h"

std::optional<int> VTimezoneBuilder::ParseOffset(std::string_view text) {
  // Seconds, when given, are read and dropped: Outlook's zones keep whole minutes.
  if ((text.size() != 5 && text.size() != 7) || (text[0] != '+' && text[0] != '-'))
    return std::nullopt;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (!AsciiText::IsDigit(text[i])) return std::nullopt;
  }
  const auto pair = [&text](std::size_t at) {
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
  };
  const int hours = pair(1);
  const int minutes = pair(3);
  // Hours 00-23 only: an offset of a day or more would move every time by days.
  if (hours > 23 || minutes > 59 || (text.size() == 7 && pair(5) > 59)) return std::nullopt;
  const int offset = hours * 60 + minutes;
  return text[0] == '-' ? -offset : offset;
}

SYSTEMTIME VTimezoneBuilder::RuleFromDate(const COleDateTime& date) {
  SYSTEMTIME rule{};
  rule.wMonth = static_cast<WORD>(date.GetMonth());
  rule.wDayOfWeek = static_cast<WORD>(date.GetDayOfWeek() - 1);
  const COleDateTime weekLater = date + COleDateTimeSpan(7, 0, 0, 0);
  const bool lastWeek =
      weekLater.GetStatus() != COleDateTime::valid || weekLater.GetMonth() != date.GetMonth();
  rule.wDay = static_cast<WORD>(lastWeek ? 5 : (date.GetDay() - 1) / 7 + 1);
  rule.wHour = static_cast<WORD>(date.GetHour());
  rule.wMinute = static_cast<WORD>(date.GetMinute());
  rule.wSecond = static_cast<WORD>(date.GetSecond());
  return rule;
}

bool VTimezoneBuilder::Add(const Component& component) {
  if (!component.start || !component.offsetFrom || !component.offsetTo) return false;
  m_components.push_back(component);
  return true;
}

const VTimezoneBuilder::Component* VTimezoneBuilder::_Latest(bool daylight, int& count) const {
  const Component* latest = nullptr;
  count = 0;
  for (const Component& component : m_components) {
    if (component.daylight != daylight) continue;
    ++count;
    if (!latest || *component.start > *latest->start) latest = &component;
  }
  return latest;
}

SYSTEMTIME VTimezoneBuilder::_RuleOf(const Component& component) {
  SYSTEMTIME rule = component.rule;
  if (rule.wMonth == 0 && component.extraDate) rule = RuleFromDate(*component.extraDate);
  if (rule.wMonth != 0) {
    rule.wHour = static_cast<WORD>(component.start->GetHour());
    rule.wMinute = static_cast<WORD>(component.start->GetMinute());
    rule.wSecond = static_cast<WORD>(component.start->GetSecond());
  }
  return rule;
}

std::optional<TimezoneStruct> VTimezoneBuilder::Build(const std::string& tzid) {
  if (tzid.empty()) {
    m_notes.push_back({true, "Bad VTIMEZONE - no TZID"});
    return std::nullopt;
  }
  int standards = 0;
  int daylights = 0;
  const Component* standard = _Latest(false, standards);
  const Component* daylight = _Latest(true, daylights);
  if (!standard) {
    m_notes.push_back({true, "Bad VTIMEZONE - no or invalid STANDARD component"});
    return std::nullopt;
  }
  // A zone of one-off changes keeps them all (Onsets): nothing of it is lost.
  const bool changes = !standard->hasRule && !(daylight && daylight->hasRule);
  if ((standards > 1 || daylights > 1) && !changes) {
    m_notes.push_back({false,
                       "Outlook is not supported VTIMEZONE with more than one STANDARD or "
                       "DAYLIGHT components"});
  }
  if (!standard->ruleEnd.empty()) {
    m_notes.push_back({false, "Ignoring UNTIL in VTIMEZONE.STANDARD.RRULE"});
  }
  if (daylight && !daylight->ruleEnd.empty()) {
    m_notes.push_back({false, "Ignoring UNTIL in VTIMEZONE.DAYLIGHT.RRULE"});
  }
  TimezoneStruct zone{};
  zone.Bias = -*standard->offsetTo;
  zone.DaylightBias = daylight ? *standard->offsetTo - *daylight->offsetTo : 0;
  const SYSTEMTIME standardRule = _RuleOf(*standard);
  if (standardRule.wMonth != 0) zone.StandardDate = standardRule;
  if (daylight) {
    const SYSTEMTIME daylightRule = _RuleOf(*daylight);
    if (standardRule.wMonth != 0 && daylightRule.wMonth != 0) zone.DaylightDate = daylightRule;
  }
  return zone;
}

std::vector<VTimezoneBuilder::Onset> VTimezoneBuilder::Onsets() const {
  int count = 0;
  const Component* standard = _Latest(false, count);
  const Component* daylight = _Latest(true, count);
  if (!standard || standard->hasRule || (daylight && daylight->hasRule)) return {};
  std::vector<Onset> onsets;
  for (const Component& component : m_components) {
    onsets.push_back({*component.start, *component.offsetTo});
    for (const COleDateTime& date : component.extraDates)
      onsets.push_back({date, *component.offsetTo});
  }
  std::stable_sort(onsets.begin(), onsets.end(),
                   [](const Onset& a, const Onset& b) { return a.local < b.local; });
  // Before the first change, the offset it changes from.
  const auto first =
      std::min_element(m_components.begin(), m_components.end(),
                       [](const Component& a, const Component& b) { return *a.start < *b.start; });
  onsets.insert(onsets.begin(), {COleDateTime(100, 1, 1, 0, 0, 0), *first->offsetFrom});
  return onsets;
}

int VTimezoneBuilder::OffsetAt(const std::vector<Onset>& onsets, const COleDateTime& local) {
  int offset = onsets.empty() ? 0 : onsets.front().offset;
  for (const Onset& onset : onsets) {
    if (onset.local > local) break;
    offset = onset.offset;
  }
  return offset;
}
