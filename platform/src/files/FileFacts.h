// What Windows reports about a file, from its Linux status.
#pragma once

#include <sys/stat.h>

#include <ctime>
#include <string>

#include "win32/base.h"

namespace kelvra::platform {

// FILE_ATTRIBUTE_DIRECTORY for a folder; READONLY for a file its owner cannot write,
// else NORMAL.
DWORD AttributesOf(const struct stat& st);
// The status and attributes of the entry `name` of the open folder (AT_FDCWD: a path),
// without following a symbolic link: Windows sees a link as a reparse point, with
// FILE_ATTRIBUTE_DIRECTORY when it leads to a folder. A link's other facts (times,
// size) are those of what it leads to, when that exists, so that a change there is
// seen. False, with errno, when the entry is not there.
bool EntryFacts(int folder, const char* name, struct stat& st, DWORD& attributes);

// 100 ns units since 1601-01-01 UTC; times before 1601 give 0.
FILETIME FileTimeOf(const timespec& time);

}  // namespace kelvra::platform
