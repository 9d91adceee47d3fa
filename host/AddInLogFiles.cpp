#include "AddInLogFiles.h"

#include <fstream>
#include <iterator>
#include <regex>

#include "testkit/Files.h"
#include "win32/shell.h"

namespace host {
namespace {

// The add-in's mark at the start of a log: ":Start:" on a line of its own.
constexpr const char* kStartMark = ":Start:";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Offset of the line after the last start mark; npos when there is none.
std::size_t AfterLastStart(const std::string& text) {
  for (std::size_t at = text.rfind(kStartMark); at != std::string::npos;
       at = at == 0 ? std::string::npos : text.rfind(kStartMark, at - 1)) {
    if (at != 0 && text[at - 1] != '\n') continue;
    const std::size_t end = text.find('\n', at);
    return end == std::string::npos ? text.size() : end + 1;
  }
  return std::string::npos;
}

// How many warnings a log line stands for: 0 for any other line.
std::uint64_t WarningsOf(const std::string& line) {
  static const std::regex warning("^\\d{2}/\\d{2}/\\d+ \\d{2}:\\d{2}:\\d{2} War\\[");
  static const std::regex repeats("\\.\\.\\. and ([0-9,]+) more like it");
  if (!std::regex_search(line, warning)) return 0;
  std::smatch match;
  if (!std::regex_search(line, match, repeats)) return 1;
  std::string digits = match[1].str();
  std::erase(digits, ',');
  return std::stoull(digits);
}

bool IsWarningOrError(const std::string& line) {
  static const std::regex kind("^\\d{2}/\\d{2}/\\d+ \\d{2}:\\d{2}:\\d{2} (War|Err)\\[");
  return std::regex_search(line, kind);
}

}  // namespace

std::string AddInLogFiles::LogPath() {
  char appData[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, appData)))
    return "(no application-data folder)";
  return testkit::ToLinuxPath(std::string(appData) + "\\Ostrane\\Kelvra\\KelvraAddin.log");
}

AddInLogFiles::AddInLogFiles() {
  const std::string text = ReadAll(LogPath());
  before_ = text.size();
  head_ = text.substr(0, kHeadBytes);
}

RunLogLines AddInLogFiles::ReadRun() const {
  const std::string text = ReadAll(LogPath());
  // Trimming keeps a tail that starts at a later line: the file's beginning changes.
  const bool trimmed = text.size() < before_ || text.compare(0, head_.size(), head_) != 0;
  std::size_t at = AfterLastStart(text);
  if (at == std::string::npos || (at <= before_ && !trimmed)) {
    if (!trimmed) return {};
    at = 0;
  }
  RunLogLines run;
  for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!IsWarningOrError(line)) continue;
    run.warnings += WarningsOf(line);
    run.lines.push_back(std::move(line));
  }
  return run;
}

}  // namespace host
