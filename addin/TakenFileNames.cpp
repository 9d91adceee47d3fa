#include "addin/TakenFileNames.h"

#include "addin/AnsiToWide.h"
#include "win32/nls.h"

bool TakenFileNames::NoCaseLess::operator()(const std::basic_string<WCHAR>& left,
                                            const std::basic_string<WCHAR>& right) const {
  return CompareStringOrdinal(left.data(), static_cast<int>(left.size()), right.data(),
                              static_cast<int>(right.size()), TRUE) == CSTR_LESS_THAN;
}

void TakenFileNames::Clear() {
  m_paths.clear();
  m_nextNumber.clear();
}

void TakenFileNames::Add(const std::string& path) { m_paths.insert(AnsiToWide(path)); }

bool TakenFileNames::Contains(const std::string& path) const {
  return m_paths.count(AnsiToWide(path)) != 0;
}

int& TakenFileNames::NextNumber(const std::string& stem) { return m_nextNumber[AnsiToWide(stem)]; }
