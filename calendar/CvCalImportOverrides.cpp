// Overrides on import: a VEVENT with a RECURRENCE-ID changes or cancels one occurrence
// of the series of its uid. It becomes that occurrence's exception when the series was
// created in the run, from any of its files, or an earlier run left it in the folder;
// otherwise, or when no occurrence starts at its RECURRENCE-ID, it is imported as an
// appointment of its own. Overrides read before their series wait for it until the run
// ends.
#include <string>
#include <utility>
#include <vector>

#include "addin/AsciiText.h"
#include "addin/BstrView.h"
#include "addin/CLogTimer.h"
#include "addin/LogComError.h"
#include "calendar/CvCalImport.h"
#include "calendar/GlobalObjectId.h"

namespace {

constexpr const char* kTag = "CvCalImport::Overrides";
// The zone map's key of the zone of a series read in another calendar: no zone id a
// file can hold equals it.
const std::string kSeriesZoneKey =
    "4B17E0C9D25A86F3\xB1"
    "C8E2071D4F9A53B";

// The override's text where the occurrence's differs; an empty one changes nothing.
bool Differs(const std::basic_string<WCHAR>& text, const _bstr_t& current) {
  return !text.empty() && text != BstrView(current);
}

_bstr_t Wide(const std::basic_string<WCHAR>& text) { return _bstr_t(text.c_str()); }

}  // namespace

// ---------------------------------------------------------------------------------------
// The reader's part

void CvCalImport::doRECURRENCEID() {
  std::string zoneId;
  bool thisAndFuture = false;
  while (m_reader.NextParam()) {
    const std::string& name = m_reader.ParamName();
    if (name == "TZID") {
      zoneId = m_reader.GetParamValue();
    } else if (name == "RANGE") {
      thisAndFuture = AsciiText::IEquals(m_reader.GetParamValue(), "THISANDFUTURE");
    }
  }
  if (!m_reader.ReadValue(ContentLineReader::kNone)) return;
  const std::string text = _GetPropertyText();
  if (!_CheckDateForm(text, true)) return;
  // Known, or the default zone, once the event is complete (as its other dates).
  m_event.recurrenceId = {text, zoneId};
  if (thisAndFuture) {
    _LogLine("RANGE=THISANDFUTURE not supported: only the one occurrence is changed", true, LOG_WAR,
             1);
  }
}

void CvCalImport::doSTATUS() {
  if (_ReadPlainValue()) m_event.cancelled = AsciiText::IEquals(_GetPropertyText(), "CANCELLED");
}

// ---------------------------------------------------------------------------------------
// Calendars and series

int CvCalImport::_ReadCalendar() {
  ++m_calendar;
  return ParseVCALENDAR();
}

int CvCalImport::FinishRun() {
  auto held = std::move(m_overrides);
  const std::vector<std::string> uids = std::move(m_heldUids);
  m_overrides.clear();
  m_heldUids.clear();
  int result = 0;
  for (const std::string& uid : uids) {
    const auto changes = held.find(uid);
    if (changes == held.end()) continue;
    const CreatedSeries* series = _FolderSeries(uid);
    for (HeldOverride& change : changes->second) {
      result = _PlaceHeld(change, series, "no series of its UID was imported or is in the folder");
      if (result < 0) break;
    }
    if (result < 0) break;
  }
  m_series.clear();
  m_folderSeries.reset();
  return result;
}

int CvCalImport::_AddOverride() {
  _OneOccurrence();
  const auto series = m_series.find(m_event.uid);
  if (series == m_series.end()) {
    std::vector<HeldOverride>& held = m_overrides[m_event.uid];
    if (held.empty()) m_heldUids.push_back(m_event.uid);
    held.push_back({m_event, m_zones, m_calendar, m_format, m_fileName});
    return 0;
  }
  const CreatedSeries created = series->second;
  return _PlaceOverride(m_event, created, m_calendar);
}

void CvCalImport::_OneOccurrence() {
  ParsedEvent& change = m_event;
  if (change.rule.type == ParsedRule::kNone && change.extraDates.empty() &&
      change.exceptionDates.empty())
    return;
  _LogLoss(
      "its RRULE, RDATE and EXDATE are left out (an override is one occurrence of its "
      "series)");
  change.rule = ParsedRule();
  change.extraDates.clear();
  change.exceptionDates.clear();
}

int CvCalImport::_AddSeries() {
  const std::string uid = m_event.uid;
  // Only the series this event makes takes the overrides held for its uid.
  m_series.erase(uid);
  const int result = AddItem();
  const auto series = m_series.find(uid);
  if (result < 0 || series == m_series.end()) return result;
  const CreatedSeries created = series->second;
  const auto held = m_overrides.find(uid);
  if (held == m_overrides.end()) return 0;
  std::vector<HeldOverride> changes = std::move(held->second);
  m_overrides.erase(held);
  for (HeldOverride& change : changes) {
    const int placed = _PlaceHeld(change, &created, std::string());
    if (placed < 0) return placed;
  }
  return 0;
}

void CvCalImport::_NoteSeries() {
  if (m_event.rule.type == ParsedRule::kNone || m_event.uid.empty() ||
      !m_event.recurrenceId.text.empty())
    return;
  try {
    CreatedSeries series;
    series.entryId = m_newItem->GetEntryID();
    series.allDay = _IsAllDay();
    series.frame = _SeriesFrame(series.allDay);
    const auto zone = m_zones.find(series.frame.target);
    if (zone != m_zones.end()) series.frameZone = zone->second;
    series.calendar = m_calendar;
    m_series[m_event.uid] = series;
  } catch (const _com_error& error) {
    // The series stays as made; its overrides become appointments of their own.
    LogComError(kTag, error);
  }
}

int CvCalImport::_PlaceHeld(HeldOverride& held, const CreatedSeries* series,
                            const std::string& why) {
  // The override's times are read as its own calendar wrote them.
  const auto swapAll = [&] {
    std::swap(m_zones, held.zones);
    std::swap(m_format, held.format);
    std::swap(m_fileName, held.fileName);
  };
  ParsedEvent current = std::move(m_event);
  m_event = held.change;
  swapAll();
  const int result = series != nullptr ? _PlaceOverride(held.change, *series, held.calendar)
                                       : _AddOverrideAlone(held.change, why);
  swapAll();
  m_event = std::move(current);
  return result;
}

const CvCalImport::CreatedSeries* CvCalImport::_FolderSeries(const std::string& uid) {
  if (!m_mapiUtils || !m_folder || uid.empty()) return nullptr;
  if (!m_folderSeries) {
    m_folderSeries.emplace();
    try {
      _ReadFolderSeries();
    } catch (const _com_error& error) {
      LogComError(kTag, error);
    }
  }
  const auto found = m_folderSeries->find(GlobalObjectId::Encode(uid));
  return found == m_folderSeries->end() ? nullptr : &found->second;
}

void CvCalImport::_ReadFolderSeries() {
  const Outlook::_ItemsPtr items = m_folder->GetItems();
  for (long i = 1; i <= items->GetCount(); ++i) {
    const Outlook::_AppointmentItemPtr item(items->Item(_variant_t(i)));
    if (!item || item->GetIsRecurring() == VARIANT_FALSE) continue;
    const long tag = _MeetingIdTag(item, true, false);
    const _variant_t id = tag != 0 ? m_mapiUtils->HrGetOneProp(item, tag) : _variant_t();
    if ((id.vt & VT_ARRAY) == 0) continue;
    CreatedSeries series;
    series.entryId = item->GetEntryID();
    series.allDay = item->GetAllDayEvent() != VARIANT_FALSE;
    // The folder shows its series' times in local time.
    series.frame = {kToLocal, std::string(), false};
    series.calendar = kFolderCalendar;
    const _bstr_t hex = m_mapiUtils->HrArrayToString(id);
    m_folderSeries->emplace(hex.length() > 0 ? static_cast<const char*>(hex) : "", series);
  }
}

// ---------------------------------------------------------------------------------------
// One override

int CvCalImport::_PlaceOverride(const ParsedEvent& change, const CreatedSeries& series,
                                int calendar) {
  CreatedSeries target = series;
  if (series.calendar != calendar && !series.frame.target.empty()) {
    // Read in another calendar, the series' zone is not among this one's.
    m_zones[kSeriesZoneKey] = series.frameZone;
    target.frame.target = kSeriesZoneKey;
  }
  std::string why;
  try {
    why = _ApplyOverride(change, target);
  } catch (const _com_error& error) {
    LogComError(kTag, error);
    why = "its series did not take the change";
  }
  if (!why.empty()) return _AddOverrideAlone(change, why);
  // Part of its series: no appointment of its own to count or to wait for.
  ++m_merged;
  m_progress.AddTotal(-1);
  return 0;
}

bool CvCalImport::_OriginalStart(const ParsedEvent& change, const CreatedSeries& series,
                                 COleDateTime& original) {
  CalDateText id = change.recurrenceId;
  // Outlook and Exchange name an occurrence of a series of days by its midnight, in UTC
  // or local time: the day as written.
  constexpr std::size_t kDateSize = 8;
  if (series.allDay && id.text.size() > kDateSize && id.text.compare(9, 6, "000000") == 0)
    id.text.resize(kDateSize);
  return _SeriesTime(id, series.frame, original);
}

std::string CvCalImport::_ApplyOverride(const ParsedEvent& change, const CreatedSeries& series) {
  COleDateTime original;
  if (!_OriginalStart(change, series, original)) return "its RECURRENCE-ID names no possible time";
  const Outlook::_AppointmentItemPtr item(m_folder->GetApplication()->GetSession()->GetItemFromID(
      series.entryId, _variant_t(m_folder->GetStoreID())));
  if (!item) return "its series cannot be opened";
  const Outlook::RecurrencePatternPtr pattern = item->GetRecurrencePattern();
  Outlook::_AppointmentItemPtr occurrence;
  try {
    occurrence = pattern->GetOccurrence(original.m_dt);
  } catch (const _com_error&) {
    // No occurrence starts then, or it is deleted already.
  }
  if (!occurrence) {
    if (!change.cancelled) return "no occurrence of its series starts then";
    // Also gone through an EXDATE of the series: nothing more to do.
    const Outlook::ExceptionsPtr exceptions = pattern->GetExceptions();
    for (long i = 1; i <= exceptions->GetCount(); ++i) {
      const Outlook::ExceptionPtr exception = exceptions->Item(_variant_t(i));
      if (exception->GetDeleted() != VARIANT_FALSE &&
          COleDateTime(exception->GetOriginalDate()) == original)
        return "";
    }
    return "no occurrence of its series starts then";
  }
  if (change.cancelled) {
    occurrence->Delete();
    return "";
  }
  _ChangeOccurrence(occurrence, change, series.frame);
  try {
    occurrence->Save();
  } catch (const _com_error& error) {
    LogComError(kTag, error);
    // Outlook keeps an occurrence on its own day: left in place, the meeting would show
    // twice once the override stands alone.
    pattern->GetOccurrence(original.m_dt)->Delete();
    return "Outlook refused to move its occurrence there (the occurrence is deleted)";
  }
  return "";
}

void CvCalImport::_ChangeOccurrence(const Outlook::_AppointmentItemPtr& occurrence,
                                    const ParsedEvent& change, const SeriesFrame& frame) {
  COleDateTime start;
  if (_SeriesTime(change.start, frame, start)) occurrence->PutStart(start.m_dt);
  COleDateTime end;
  if (!change.end.text.empty()) {
    if (_SeriesTime(change.end, frame, end)) occurrence->PutEnd(end.m_dt);
  } else if (change.duration != ParsedEvent::kNoDuration) {
    occurrence->PutDuration(change.duration);
  }
  if (Differs(change.summary, occurrence->GetSubject()))
    occurrence->PutSubject(Wide(change.summary));
  if (Differs(change.location, occurrence->GetLocation()))
    occurrence->PutLocation(Wide(change.location));
  if (Differs(change.description, occurrence->GetBody()))
    occurrence->PutBody(Wide(change.description));
}

int CvCalImport::_AddOverrideAlone(const ParsedEvent& change, const std::string& why) {
  g_LogTimer.War(kTag, 0,
                 "Override(UID=%s, RECURRENCE-ID=%s) in file(%s): %s; imported as an event of "
                 "its own",
                 change.uid.c_str(), change.recurrenceId.text.c_str(), m_fileName.c_str(),
                 why.c_str());
  m_event = change;
  return AddItem();
}
