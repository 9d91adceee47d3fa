// The upper case of one UTF-16 code unit that ordinal comparisons without case use: the
// same for every locale, as Windows' own table is.
#pragma once

#include "win32/base.h"

namespace kelvra::platform {

WCHAR OrdinalUpperCase(WCHAR unit);

}  // namespace kelvra::platform
