#include "addin/OpenInputFile.h"

#include "addin/CLogTimer.h"
#include "win32/files.h"
#include "win32/owners.h"

HANDLE OpenInputFile(const char* path) {
  UniqueFile file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file || GetFileType(file.Get()) == FILE_TYPE_DISK) return file.Release();
  g_LogTimer.War("OpenInputFile", ERROR_BAD_FILE_TYPE, "File(%s) is not a disk file: skipped",
                 path);
  SetLastError(ERROR_BAD_FILE_TYPE);
  return INVALID_HANDLE_VALUE;
}
