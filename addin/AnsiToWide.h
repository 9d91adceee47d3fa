// Text of the ANSI code page as UTF-16.
#pragma once

#include <string>
#include <string_view>

#include "win32/base.h"

std::basic_string<WCHAR> AnsiToWide(std::string_view text);
