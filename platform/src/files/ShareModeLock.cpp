#include "files/ShareModeLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <ctime>
#include <string>

#include "win32/files.h"

namespace kelvra::platform {
namespace {

// Far past the largest file a Linux file system holds; one byte a claim.
constexpr off_t kClaims = 0x7FFFFFFF00000000;
enum Slot : off_t { kReading = 0, kWriting = 1, kDenyingRead = 2, kDenyingWrite = 3 };

struct flock ClaimRange(short type, Slot slot) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = kClaims + slot;
  range.l_len = 1;
  return range;
}

// Whether another open of the file holds the claim. A file system without such locks
// holds none, so nothing is refused there.
bool HeldByOther(int fd, Slot slot) {
  struct flock range = ClaimRange(F_WRLCK, slot);
  return ::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

void Take(int fd, Slot slot) {
  struct flock range = ClaimRange(F_RDLCK, slot);
  ::fcntl(fd, F_OFD_SETLK, &range);
}

bool Refused(int fd, ShareModeLock::Access access, DWORD shareMode) {
  return (access.read && HeldByOther(fd, kDenyingRead)) ||
         (access.write && HeldByOther(fd, kDenyingWrite)) ||
         ((shareMode & FILE_SHARE_READ) == 0 && HeldByOther(fd, kReading)) ||
         ((shareMode & FILE_SHARE_WRITE) == 0 && HeldByOther(fd, kWriting));
}

// An open without data access (only its attributes) takes part in no share check,
// whatever its share mode says.
bool ClaimsNothing(ShareModeLock::Access access) { return !access.read && !access.write; }

// Serialises the test and the taking of claims between opens of one file. Held for a
// few system calls only; should another program keep the file locked, the open goes
// on without it after a short while rather than wait for that program.
class ClaimGuard {
 public:
  explicit ClaimGuard(int fd) : fd_(fd) {
    const timespec pause{0, 1000000};
    for (int attempt = 0; attempt < 100 && !held_; ++attempt) {
      held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
      if (!held_ && errno != EWOULDBLOCK && errno != EINTR) break;
      if (!held_) ::nanosleep(&pause, nullptr);
    }
  }
  ~ClaimGuard() {
    if (held_) ::flock(fd_, LOCK_UN);
  }
  ClaimGuard(const ClaimGuard&) = delete;
  ClaimGuard& operator=(const ClaimGuard&) = delete;

 private:
  int fd_;
  bool held_ = false;
};

// A descriptor of the same open that can read, which shared claims need: `fd` itself,
// or a new reading open kept in `holder`; -1 when the file cannot be read.
int ReadingDescriptor(int fd, UniqueFd& holder) {
  if ((::fcntl(fd, F_GETFL) & O_ACCMODE) != O_WRONLY) return fd;
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  holder.Reset(::open(self.c_str(), O_RDONLY | O_CLOEXEC));
  return holder ? holder.Get() : -1;
}

}  // namespace

DWORD ShareModeLock::Check(int fd, Access access, DWORD shareMode) {
  if (ClaimsNothing(access)) return ERROR_SUCCESS;
  return Refused(fd, access, shareMode) ? ERROR_SHARING_VIOLATION : ERROR_SUCCESS;
}

DWORD ShareModeLock::Claim(int fd, Access access, DWORD shareMode, UniqueFd& holder) {
  if (ClaimsNothing(access)) return ERROR_SUCCESS;
  const ClaimGuard guard(fd);
  if (Refused(fd, access, shareMode)) return ERROR_SHARING_VIOLATION;
  const int claimant = ReadingDescriptor(fd, holder);
  if (claimant < 0) return ERROR_SUCCESS;  // unreadable here: the open refuses no later one
  if (access.read) Take(claimant, kReading);
  if (access.write) Take(claimant, kWriting);
  if ((shareMode & FILE_SHARE_READ) == 0) Take(claimant, kDenyingRead);
  if ((shareMode & FILE_SHARE_WRITE) == 0) Take(claimant, kDenyingWrite);
  return ERROR_SUCCESS;
}

}  // namespace kelvra::platform
