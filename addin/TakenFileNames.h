// The file paths an export run has taken, compared as NTFS compares names: without the
// case of any letter ("Émile.vcf" and "émile.vcf" are one file), not ASCII only. A run
// that writes one file per item keeps its own files from overwriting each other with it.
#pragma once

#include <map>
#include <set>
#include <string>

#include "win32/base.h"

class TakenFileNames {
 public:
  void Clear();
  void Add(const std::string& path);
  bool Contains(const std::string& path) const;
  // Where the search for a free numbered name of this stem goes on: names found taken
  // stay taken during the run, so many items of one name do not try all earlier numbers.
  int& NextNumber(const std::string& stem);

 private:
  struct NoCaseLess {
    bool operator()(const std::basic_string<WCHAR>& left,
                    const std::basic_string<WCHAR>& right) const;
  };

  std::set<std::basic_string<WCHAR>, NoCaseLess> m_paths;
  std::map<std::basic_string<WCHAR>, int, NoCaseLess> m_nextNumber;
};
