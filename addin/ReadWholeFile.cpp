#include "addin/ReadWholeFile.h"

#include <new>

#include "win32/files.h"

namespace {

template <typename Bytes>
bool ReadInto(HANDLE file, unsigned long long maxSize, Bytes& bytes) {
  bytes.clear();
  bool read = false;
  try {
    DWORD high = 0;
    const DWORD low = GetFileSize(file, &high);
    const unsigned long long size = (static_cast<unsigned long long>(high) << 32) | low;
    if (low != INVALID_FILE_SIZE && size <= maxSize && size <= 0xFFFFFFFFull) {
      bytes.resize(static_cast<std::size_t>(size));
      DWORD done = 0;
      read = ReadFile(file, bytes.data(), static_cast<DWORD>(size), &done, nullptr) && done == size;
    }
  } catch (const std::bad_alloc&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    read = false;
  }
  // What a failed read held is given back, not only emptied.
  if (!read) Bytes().swap(bytes);
  return read;
}

}  // namespace

bool ReadWholeFile(HANDLE file, unsigned long long maxSize, std::vector<unsigned char>& bytes) {
  return ReadInto(file, maxSize, bytes);
}

bool ReadWholeFile(HANDLE file, unsigned long long maxSize, std::string& bytes) {
  return ReadInto(file, maxSize, bytes);
}
