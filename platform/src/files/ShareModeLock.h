// The share mode of an open file, as Windows enforces it between handles.
//
// Every handle states what it does with the file (read, write) and what it lets later
// handles do (its share mode). A new open is refused with ERROR_SHARING_VIOLATION when
// its access is one that an open handle does not share, or when it does not share an
// access that an open handle has. The claims are open-file-description locks on bytes
// far past any real end of file, so they hold between handles of one process and
// between processes alike, vanish with the last descriptor of the open (also when a
// process dies), and never touch the file's bytes: programs that do not look at these
// locks (the C library's own fopen, other tools) are not affected.
#pragma once

#include "base/PosixOwners.h"
#include "win32/base.h"

namespace kelvra::platform {

class ShareModeLock {
 public:
  struct Access {
    bool read = false;
    bool write = false;
  };

  // Refuses or records the open behind `fd` (a regular file): ERROR_SUCCESS once its
  // claims hold, ERROR_SHARING_VIOLATION when an open handle conflicts. The claims are
  // held by `fd`'s open, or, when `fd` cannot be read, by a reading open of the same
  // file kept in `holder` for the handle's life.
  static DWORD Claim(int fd, Access access, DWORD shareMode, UniqueFd& holder);
  // Only whether an open with this access and share mode would be refused.
  static DWORD Check(int fd, Access access, DWORD shareMode);
};

}  // namespace kelvra::platform
