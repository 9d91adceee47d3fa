// Which folder a path leads to, whatever links lie on the way: the volume and the file
// index of the folder once opened.
#pragma once

#include <string>

#include "win32/base.h"

class FolderIdentity {
 public:
  // The folder at `path`; one that equals no other when it cannot be opened.
  static FolderIdentity Of(const std::string& path);

  bool operator==(const FolderIdentity& other) const {
    return known_ && other.known_ && volume_ == other.volume_ && indexHigh_ == other.indexHigh_ &&
           indexLow_ == other.indexLow_;
  }

 private:
  bool known_ = false;
  DWORD volume_ = 0;
  DWORD indexHigh_ = 0;
  DWORD indexLow_ = 0;
};
