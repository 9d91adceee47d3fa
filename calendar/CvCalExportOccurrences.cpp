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

void CvCalExport::_WriteOverride(const COleDateTime& scheduled,
                                 const Outlook::_AppointmentItemPtr& occurrence) {
  std::string& out = m_eventText;
  out += "BEGIN:VEVENT\r\n";
  // The occurrence's own body: the safe item sees the series behind an occurrence.
  _WriteTextValue("DESCRIPTION", occurrence->GetBody());
  _WriteEventTime("DTEND", COleDateTime(occurrence->GetEnd()));
  _WriteStamp();
  _WriteEventTime("DTSTART", COleDateTime(occurrence->GetStart()));
  _WriteTextValue("LOCATION", occurrence->GetLocation());
  _WriteDateList("RECURRENCE-ID", _EventTimeText(scheduled));
  _WriteTextValue("SUMMARY", occurrence->GetSubject());
  out += "UID:";
  out += m_uid;
  out += "\r\nEND:VEVENT\r\n";
}

void CvCalExport::_WriteOccurrenceEvent(const Outlook::_AppointmentItemPtr& occurrence) {
  std::string& out = m_eventText;
  out += "BEGIN:VEVENT\r\n";
  _WriteTextValue("DESCRIPTION", occurrence->GetBody());
  // A single event's times are UTC, whatever zone its series is written in.
  out += "DTEND:";
  out += _FormatDateTime(COleDateTime(occurrence->GetEnd()), false, true, true);
  out += "\r\nDTSTART:";
  out += _FormatDateTime(COleDateTime(occurrence->GetStart()), false, true, true);
  _EndLine(out);
  _WriteTextValue("LOCATION", occurrence->GetLocation());
  _WriteTextValue("SUMMARY", occurrence->GetSubject());
  out += "END:VEVENT\r\n";
}
