#include "contacts/UnopenedFileAnswer.h"

#include "addin/CLang.h"
#include "addin/CLogTimer.h"
#include "contacts/FormatNumbered.h"
#include "win32/windows.h"

int UnopenedFileAnswer(const char* function, const std::string& path, DWORD error) {
  if (error == ERROR_NOT_ENOUGH_MEMORY)
    g_LogTimer.Err(function, static_cast<int>(error), "File(%s) needs more memory than there is",
                   path.c_str());
  const std::string text = FormatNumbered(g_Lang.GetText("IDS_ERR_CANNOT_OPEN_FILE"), {path});
  const int answer =
      MessageBoxA(GetActiveWindow(), text.c_str(), g_Lang.GetText("IDS_ERR_TITLE").c_str(),
                  MB_OKCANCEL | MB_ICONEXCLAMATION);
  if (answer != IDCANCEL) return 0;
  // Cancel stops the run even when Windows gave no error code.
  return error != 0 ? HRESULT_FROM_WIN32(error) : E_FAIL;
}
