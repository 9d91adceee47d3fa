// fopen_s and freopen_s with the C runtime's Windows modes, 64-bit stream positions and
// _access.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "base/PosixOwners.h"
#include "crt/TextModeStream.h"
#include "files/PathView.h"
#include "files/ShareModeLock.h"
#include "win32/crt.h"
#include "win32/files.h"

namespace {

using namespace kelvra::platform;

struct StreamMode {
  int openFlags = 0;
  std::string stdioMode;  // "r", "w+", ... without the text or binary letter
  bool text = true;       // the runtime's default translation mode
};

bool ParseMode(const char* mode, StreamMode& parsed) {
  switch (mode[0]) {
    case 'r':
      parsed.openFlags = O_RDONLY;
      break;
    case 'w':
      parsed.openFlags = O_WRONLY | O_CREAT | O_TRUNC;
      break;
    case 'a':
      parsed.openFlags = O_WRONLY | O_CREAT | O_APPEND;
      break;
    default:
      return false;
  }
  parsed.stdioMode = mode[0];
  bool plus = false;
  bool translation = false;
  for (const char* c = mode + 1; *c != '\0'; ++c) {
    if (*c == '+' && !plus) {
      plus = true;
      parsed.openFlags = (parsed.openFlags & ~O_ACCMODE) | O_RDWR;
      parsed.stdioMode += '+';
    } else if ((*c == 't' || *c == 'b') && !translation) {
      translation = true;
      parsed.text = *c == 't';
    } else {
      return false;
    }
  }
  return true;
}

// A stream shares reading and writing with everyone, so only an open handle that
// denies the stream's access refuses it; it claims nothing against later opens.
bool Refused(int fd, int openFlags) {
  const int mode = openFlags & O_ACCMODE;
  const ShareModeLock::Access access{mode != O_WRONLY, mode != O_RDONLY};
  return ShareModeLock::Check(fd, access, FILE_SHARE_READ | FILE_SHARE_WRITE) != ERROR_SUCCESS;
}

// O_TRUNC's work, which a pipe or a device ignores.
bool CutWhenAsked(int fd, int openFlags) {
  struct stat st {};
  if ((openFlags & O_TRUNC) == 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return true;
  return ftruncate(fd, 0) == 0;
}

FILE* OpenStream(UniqueFd fd, const StreamMode& mode) {
  if (mode.text) return TextModeStream::Open(std::move(fd), mode.stdioMode.c_str());
  FILE* file = fdopen(fd.Get(), mode.stdioMode.c_str());
  if (file != nullptr) static_cast<void>(fd.Release());  // the stream closes it now
  return file;
}

}  // namespace

errno_t fopen_s(FILE** stream, const char* fileName, const char* mode) {
  if (stream == nullptr) return errno = EINVAL;
  *stream = nullptr;
  StreamMode parsed;
  if (fileName == nullptr || mode == nullptr || !ParseMode(mode, parsed)) return errno = EINVAL;
  std::string path;
  if (MapWindowsPath(fileName, path) != ERROR_SUCCESS) return errno = ENOENT;
  // Cut only once the open is granted: a refused stream leaves the file as it was.
  UniqueFd fd(open(path.c_str(), (parsed.openFlags & ~O_TRUNC) | O_CLOEXEC, 0666));
  if (!fd) return errno;
  if (Refused(fd.Get(), parsed.openFlags)) return errno = EACCES;  // a sharing violation
  if (!CutWhenAsked(fd.Get(), parsed.openFlags)) return errno;
  *stream = OpenStream(std::move(fd), parsed);
  return *stream != nullptr ? 0 : errno;
}

errno_t freopen_s(FILE** newStream, const char* fileName, const char* mode, FILE* stream) {
  if (newStream == nullptr || stream == nullptr) return errno = EINVAL;
  std::fclose(stream);
  return fopen_s(newStream, fileName, mode);
}

long long _ftelli64(FILE* stream) { return ftello(stream); }

int _fseeki64(FILE* stream, long long offset, int origin) {
  return fseeko(stream, static_cast<off_t>(offset), origin);
}

int _access(const char* path, int mode) {
  if (path == nullptr || (mode & ~6) != 0) {
    errno = EINVAL;
    return -1;
  }
  std::string linuxPath;
  if (MapWindowsPath(path, linuxPath) != ERROR_SUCCESS) {
    errno = ENOENT;
    return -1;
  }
  const int how = ((mode & 2) != 0 ? W_OK : 0) | ((mode & 4) != 0 ? R_OK : 0);
  return access(linuxPath.c_str(), how == 0 ? F_OK : how);
}
