// What the user answers when an import cannot open or read one of its files: the
// language file's message naming the file, with OK to go on and Cancel to stop.
#pragma once

#include <string>

#include "win32/base.h"

// 0 to go on with the next file; on Cancel the error as an HRESULT (E_FAIL without one).
// A file the memory did not suffice for is logged under function too.
int UnopenedFileAnswer(const char* function, const std::string& path, DWORD error);
