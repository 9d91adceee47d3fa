#include "addin/LogRepeatLimit.h"

#include "addin/CLib.h"

namespace {

// "4,999,997": a count of millions read at a glance, whatever the user's locale.
std::string GroupedDigits(unsigned long long count) {
  std::string digits = std::to_string(count);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

}  // namespace

void LogRepeatLimit::BeginFile(const std::string& fileName) {
  EndFile();
  m_open = true;
  m_fileName = fileName;
}

void LogRepeatLimit::EndFile() {
  for (const auto& [key, repeats] : m_repeats) {
    if (repeats.seen <= kLinesPerKey) continue;
    const std::string more = GroupedDigits(repeats.seen - kLinesPerKey);
    g_Lib.Log(0, repeats.function.c_str(), repeats.kind, repeats.level,
              "%s ... and %s more like it in file(%s)", key.c_str(), more.c_str(),
              m_fileName.c_str());
  }
  m_repeats.clear();
  m_fileName.clear();
  m_open = false;
}

bool LogRepeatLimit::Admit(const std::string& key, const char* function, int kind, int level) {
  if (!m_open) return true;
  if (level > g_Lib.GetLogLevel()) return false;
  Repeats& repeats = m_repeats[key];
  if (repeats.seen++ == 0) {
    repeats.function = function ? function : "";
    repeats.kind = kind;
    repeats.level = level;
  }
  return repeats.seen <= kLinesPerKey;
}

LogRepeatLimit::File::File(LogRepeatLimit& limit, const std::string& fileName) : m_limit(limit) {
  m_limit.BeginFile(fileName);
}

LogRepeatLimit::File::~File() { m_limit.EndFile(); }
