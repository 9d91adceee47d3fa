// The log files the add-in writes in the user's application data, as the host finds
// them, and what the add-in logged during this run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// The warning and error lines of one run, and how many warnings they stand for (a
// line that counts repeats "... and N more like it" stands for N).
struct RunLogLines {
  std::vector<std::string> lines;
  std::uint64_t warnings = 0;
};

class AddInLogFiles {
 public:
  // Linux path; "(no application-data folder)" when there is none.
  static std::string LogPath();

  // Remembers how much of the log there is already, and how it begins.
  AddInLogFiles();
  // What the add-in logged since it started in this run: the lines after its last start
  // mark, when that mark was written after the constructor ran. The add-in trims the
  // log while it writes: a trimmed file is read from its last mark, or whole when the
  // run's own mark was trimmed away.
  RunLogLines ReadRun() const;

 private:
  static constexpr std::size_t kHeadBytes = 512;
  std::size_t before_ = 0;
  std::string head_;
};

}  // namespace host
