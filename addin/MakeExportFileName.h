// Turns a text (a contact's or event's name) into something safe as a file name.
#pragma once

#include <string>

// Characters that a file name cannot hold (control characters among them) become "_",
// trailing white space goes, and a device name ("con", "nul", "prn", "aux", "com1" to
// "com9", "lpt1" to "lpt9", also with the superscript digits 1 to 3) standing alone or
// before "." (blanks between them too) loses its last character to "_". A text with
// nothing left is "_". Uniqueness is the caller's affair.
std::string MakeExportFileName(const char* text);
