#include "nls/OrdinalUpperCase.h"

#include <locale.h>
#include <wctype.h>

#include <array>
#include <memory>

namespace kelvra::platform {
namespace {

using Table = std::array<WCHAR, 0x10000>;

// Unicode's simple upper case from the C.UTF-8 locale, whatever locale the process
// runs in; ASCII only where that locale is missing. Windows keeps "ı" and "ſ" apart
// from "I" and "S", and a surrogate half is no letter.
std::unique_ptr<Table> BuildTable() {
  auto table = std::make_unique<Table>();
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  for (unsigned unit = 0; unit < table->size(); ++unit) {
    wint_t upper = unit;
    if (unit >= 'a' && unit <= 'z') {
      upper = unit - 'a' + 'A';
    } else if (utf8 != static_cast<locale_t>(nullptr) && unit >= 0x80 &&
               (unit < 0xD800 || unit > 0xDFFF) && unit != 0x131 && unit != 0x17F) {
      upper = towupper_l(static_cast<wint_t>(unit), utf8);
    }
    (*table)[unit] = static_cast<WCHAR>(upper <= 0xFFFF ? upper : unit);
  }
  if (utf8 != static_cast<locale_t>(nullptr)) freelocale(utf8);
  return table;
}

}  // namespace

WCHAR OrdinalUpperCase(WCHAR unit) {
  static const std::unique_ptr<Table> table = BuildTable();
  return (*table)[unit];
}

}  // namespace kelvra::platform
