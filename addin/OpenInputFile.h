// Opening a file the user gave an import, for reading it whole.
#pragma once

#include "win32/base.h"

// The file opened for reading (read sharing, existing files only), or
// INVALID_HANDLE_VALUE with the last error set. A handle that is not on a disk (a
// pipe, a device) is refused with ERROR_BAD_FILE_TYPE and a log line naming the file:
// reading it could wait for ever, or never end.
HANDLE OpenInputFile(const char* path);
