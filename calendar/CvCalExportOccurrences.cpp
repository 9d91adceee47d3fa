// The changed occurrences of a series on export. iCalendar 2.0 writes each as an
// override: a VEVENT of the series' UID whose RECURRENCE-ID names the occurrence where
// the rule puts it, with the occurrence's own times and texts. vCalendar 1.0 has no
// overrides: the series excludes the occurrence and it is written as an event of its
// own, without the series' UID, which would make it a second version of the series.
#include "calendar/CvCalExport.h"

void CvCalExport::_WriteChangedOccurrences() {
  for (const ChangedOccurrence& changed : m_changed) {
    if (m_format == kICalendar20) {
      _WriteOverride(changed.scheduled, changed.occurrence);
    } else {
      _WriteOccurrenceEvent(changed.occurrence);
    }
  }
  m_changed.clear();
}

void CvCalExport::_WriteOverride(const COleDateTime& scheduled, const OwnValues& occurrence) {
  std::string& out = m_eventText;
  out += "BEGIN:VEVENT\r\n";
  _WriteTextValue("DESCRIPTION", occurrence.body);
  _WriteEventTime("DTEND", occurrence.end);
  _WriteStamp();
  _WriteEventTime("DTSTART", occurrence.start);
  _WriteTextValue("LOCATION", occurrence.location);
  _WriteDateList("RECURRENCE-ID", _EventTimeText(scheduled));
  _WriteTextValue("SUMMARY", occurrence.subject);
  out += "UID:";
  out += m_uid;
  out += "\r\nEND:VEVENT\r\n";
}

void CvCalExport::_WriteOccurrenceEvent(const OwnValues& occurrence) {
  std::string& out = m_eventText;
  out += "BEGIN:VEVENT\r\n";
  _WriteTextValue("DESCRIPTION", occurrence.body);
  // A single event's times are UTC, whatever zone its series is written in.
  out += "DTEND:";
  out += _FormatDateTime(occurrence.end, false, true, true);
  out += "\r\nDTSTART:";
  out += _FormatDateTime(occurrence.start, false, true, true);
  _EndLine(out);
  _WriteTextValue("LOCATION", occurrence.location);
  _WriteTextValue("SUMMARY", occurrence.subject);
  out += "END:VEVENT\r\n";
}
