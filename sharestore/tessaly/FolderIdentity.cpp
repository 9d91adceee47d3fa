#include "sharestore/tessaly/FolderIdentity.h"

#include "win32/files.h"
#include "win32/owners.h"

FolderIdentity FolderIdentity::Of(const std::string& path) {
  FolderIdentity identity;
  // No access to the contents: the folder is opened only to be told apart.
  const UniqueFile folder(CreateFileA(path.c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  if (!folder || !GetFileInformationByHandle(folder.Get(), &information)) return identity;
  identity.known_ = true;
  identity.volume_ = information.dwVolumeSerialNumber;
  identity.indexHigh_ = information.nFileIndexHigh;
  identity.indexLow_ = information.nFileIndexLow;
  return identity;
}
