// Versions of one event: RFC 5545 makes a UID unique within a calendar, so two VEVENTs of
// one file with the same UID and no RECURRENCE-ID are two versions of one event (servers
// and mail programs append the update to what they wrote). The one with the higher
// SEQUENCE is imported, at an equal SEQUENCE the later one; the others count as skipped.
#include <map>
#include <string>
#include <vector>

#include "addin/CLogTimer.h"
#include "calendar/CvCalImport.h"

namespace {

// One VEVENT as far as its version goes.
struct EventVersion {
  int line = 0;
  long sequence = 0;
  bool override = false;
  std::string uid;
};

}  // namespace

void CvCalImport::_ChooseVersions() {
  m_superseded.clear();
  std::map<std::string, std::vector<Version>> byUid;
  EventVersion event;
  bool inEvent = false;
  m_reader.Init(m_text.data(), m_text.size());
  while (m_reader.NextProperty()) {
    m_encoding = ContentLineReader::kNone;
    const std::string name = m_reader.Name();
    if (name == "BEGIN" || name == "END") {
      // Lines counted as the reader counts them when it reads the event.
      if (_ReadComponentName() != "VEVENT") continue;
      if (name == "BEGIN") event = {m_reader.LineNumber(), 0, false, std::string()};
      if (name == "END" && inEvent && !event.override && !event.uid.empty())
        byUid[event.uid].push_back({event.line, event.sequence});
      inEvent = name == "BEGIN";
      continue;
    }
    // Soft-broken quoted-printable values are read whole, as the reader does.
    if (!_ReadPlainValue() || !inEvent) continue;
    if (name == "UID") event.uid = m_reader.Value();
    if (name == "SEQUENCE") event.sequence = m_reader.GetInt(0, nullptr);
    if (name == "RECURRENCE-ID") event.override = true;
  }
  for (const auto& [uid, versions] : byUid) {
    Version latest = versions.front();
    for (const Version& version : versions)
      if (version.sequence >= latest.sequence) latest = version;
    for (const Version& version : versions)
      if (version.line != latest.line) m_superseded[version.line] = latest;
  }
}

bool CvCalImport::_Superseded() {
  if (!m_event.recurrenceId.text.empty()) return false;
  const auto found = m_superseded.find(m_event.line);
  if (found == m_superseded.end()) return false;
  g_LogTimer.War("CvCalImport", 0,
                 "%s is skipped: the version of UID %s in line %d (SEQUENCE %ld) is imported "
                 "instead",
                 _EventName().c_str(), m_event.uid.c_str(), found->second.line,
                 found->second.sequence);
  ++m_skipped;
  return true;
}
