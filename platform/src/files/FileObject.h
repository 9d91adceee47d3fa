// An open file behind a HANDLE from CreateFileA.
#pragma once

#include <cstdint>

#include "base/KernelObject.h"
#include "base/PosixOwners.h"
#include "win32/base.h"
#include "win32/files.h"

namespace kelvra::platform {

class FileObject : public KernelObject {
 public:
  // claims: the reading open that holds the handle's share-mode claims, when `fd`
  // cannot hold them itself (ShareModeLock).
  FileObject(UniqueFd fd, bool canRead, bool canWrite, UniqueFd claims = UniqueFd());

  // Each returns ERROR_SUCCESS or the Windows error.
  DWORD Read(void* buffer, DWORD size, DWORD& done);
  DWORD Write(const void* buffer, DWORD size, DWORD& done);
  DWORD Size(std::uint64_t& size) const;
  // FILE_TYPE_DISK for a file of a folder, FILE_TYPE_PIPE for a pipe or socket,
  // FILE_TYPE_CHAR for a device (Windows has no device files among a folder's files).
  DWORD Type() const;
  DWORD Information(BY_HANDLE_FILE_INFORMATION& information) const;
  // method is FILE_BEGIN, FILE_CURRENT or FILE_END.
  DWORD Seek(std::int64_t distance, DWORD method, std::uint64_t& position);
  DWORD Flush();
  // Cuts the file at the current position.
  DWORD Truncate();

 private:
  UniqueFd fd_;
  UniqueFd claims_;
  bool canRead_;
  bool canWrite_;
};

}  // namespace kelvra::platform
