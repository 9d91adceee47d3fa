#include "contacts/VCardFileSink.h"

#include <cstdio>

#include "addin/CLogTimer.h"
#include "addin/FitExportFilePath.h"
#include "win32/files.h"

void VCardFileSink::Begin(const std::string& folder, bool oneFile, bool overwrite) {
  Close();
  ClearWritten();
  m_folder = folder;
  m_oneFile = oneFile;
  m_overwrite = overwrite;
}

std::string VCardFileSink::MakeFilePath(const std::string& name) {
  std::string stem = m_folder;
  if (!stem.empty() && stem.back() != '\\' && stem.back() != '/') stem += '\\';
  stem += name;
  int& n = m_taken.NextNumber(stem);
  for (;; ++n) {
    std::string tail;
    if (n > 0) {
      char suffix[16];
      std::snprintf(suffix, sizeof suffix, "(%d)", n);
      tail = suffix;
    }
    tail += ".vcf";
    // A name too long for the folder is shortened, keeping its number.
    const std::string path = FitExportFilePath(m_folder, name, 1, tail);
    if (path.empty()) return path;
    // A link counts as a file there: it is replaced, never written through.
    const bool free = m_overwrite ? !m_taken.Contains(path)
                                  : !m_taken.Contains(path) && !PathFileExistsA(path.c_str());
    if (free) return path;
  }
}

int VCardFileSink::Write(const std::string& card, const std::string& path) {
  if (NeedsPath()) {
    // An empty path is a name that did not fit its folder.
    if (path.empty() || !m_file.Create(path)) return kNotCreated;
    m_path = path;
    m_cards = 0;
  }
  if (!m_file.Append(card)) {
    // Earlier cards of the one file stay; only the broken one is cut off.
    if (!m_oneFile) m_file.Discard();
    return kNotWritten;
  }
  ++m_cards;
  if (!m_oneFile && !_Complete()) return kNotCreated;
  return kWritten;
}

bool VCardFileSink::_Complete() {
  // The file is written beside its name and moved over it whole, which replaces a link
  // standing there instead of following it out of the folder.
  if (!m_file.Commit()) {
    g_LogTimer.Err(m_oneFile ? "VCardFileSink::Close" : "VCardFileSink::Write",
                   static_cast<int>(GetLastError()), "cannot complete \"%s\"", m_path.c_str());
    return false;
  }
  AddWrittenFile(m_written, m_path);
  m_taken.Add(m_path);
  return true;
}

bool VCardFileSink::Close() {
  if (!m_file.IsOpen()) return true;
  if (m_cards > 0) return _Complete();
  // A file without a whole card is not left behind.
  m_file.Discard();
  return true;
}

void VCardFileSink::ClearWritten() {
  m_written.clear();
  m_taken.Clear();
}
