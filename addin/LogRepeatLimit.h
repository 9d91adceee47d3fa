// Keeps the log of one file bounded: a reader keys each warning by its property and
// cause; the same key is written a few times per file, then only counted, and one line
// at the end of the file says how many more there were. A file of five million equal
// faults so writes four lines instead of five million.
#pragma once

#include <map>
#include <string>

class LogRepeatLimit {
 public:
  // Lines written per key and file before the rest are only counted.
  static constexpr unsigned long long kLinesPerKey = 3;

  // Starts the next file, named in the closing lines; closes the one before if its
  // reader did not.
  void BeginFile(const std::string& fileName);
  // Writes "<key> ... and N more like it" for each key that went past the limit, with
  // the function, kind and level of its lines, then forgets the file.
  void EndFile();
  // True when the line keyed so is to be written; false when it is only counted. Lines
  // the log's level leaves out are neither written nor counted; outside a file every
  // line is written.
  bool Admit(const std::string& key, const char* function, int kind, int level);

  // Opens a file for the scope of a reader's pass over it and closes it however the
  // pass ends.
  class File {
   public:
    File(LogRepeatLimit& limit, const std::string& fileName);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

   private:
    LogRepeatLimit& m_limit;
  };

 private:
  struct Repeats {
    std::string function;
    int kind = 0;
    int level = 0;
    unsigned long long seen = 0;
  };

  bool m_open = false;
  std::string m_fileName;
  std::map<std::string, Repeats> m_repeats;  // ordered: the closing lines keep one order
};
