// Symbolic links as Windows sees them: reparse points in searches and attributes (a
// link to a folder is also a folder), and folders told apart by their identity,
// whichever name or link they are opened by.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "FileTestFixture.h"
#include "win32/files.h"
#include "win32/owners.h"

namespace {

class ReparsePointTest : public FileTestFixture {
 protected:
  void SetUp() override {
    FileTestFixture::SetUp();
    MakeFolder("w");
    MakeFolder("w/folder");
    dir.write("w/file.txt", "x");
    std::filesystem::create_directory_symlink(dir.linuxPath("w/folder"),
                                              dir.linuxPath("w/tofolder"));
    std::filesystem::create_symlink(dir.linuxPath("w/file.txt"), dir.linuxPath("w/tofile"));
    std::filesystem::create_symlink(dir.linuxPath("w/gone"), dir.linuxPath("w/nowhere"));
  }
  // name -> attributes, as a search of w lists them.
  std::map<std::string, DWORD> Listed() {
    std::map<std::string, DWORD> listed;
    WIN32_FIND_DATAA found{};
    const UniqueFind search(FindFirstFileA(Win("w\\*").c_str(), &found));
    EXPECT_TRUE(search);
    if (!search) return listed;
    do {
      listed[found.cFileName] = found.dwFileAttributes;
    } while (FindNextFileA(search.Get(), &found));
    return listed;
  }
  BY_HANDLE_FILE_INFORMATION Identity(const std::string& name, DWORD flags) {
    BY_HANDLE_FILE_INFORMATION information{};
    const UniqueFile file(CreateFileA(Win(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, flags, nullptr));
    opened_ = static_cast<bool>(file);
    if (file) {
      EXPECT_TRUE(GetFileInformationByHandle(file.Get(), &information));
    }
    return information;
  }
  bool opened_ = false;
};

TEST_F(ReparsePointTest, LinksAreReparsePointsInSearchesAndAttributes) {
  const std::map<std::string, DWORD> expected{
      {".", FILE_ATTRIBUTE_DIRECTORY},
      {"..", FILE_ATTRIBUTE_DIRECTORY},
      {"file.txt", FILE_ATTRIBUTE_NORMAL},
      {"folder", FILE_ATTRIBUTE_DIRECTORY},
      {"nowhere", FILE_ATTRIBUTE_REPARSE_POINT},
      {"tofile", FILE_ATTRIBUTE_REPARSE_POINT},
      {"tofolder", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT}};
  EXPECT_EQ(expected, Listed());
  for (const auto& [name, attributes] : expected)
    EXPECT_EQ(attributes, GetFileAttributesA(Win("w\\" + name).c_str())) << name;
}

TEST_F(ReparsePointTest, AFolderOpenedThroughALinkIsTheSameFolder) {
  const BY_HANDLE_FILE_INFORMATION folder = Identity("w\\folder", FILE_FLAG_BACKUP_SEMANTICS);
  ASSERT_TRUE(opened_);
  EXPECT_EQ(FILE_ATTRIBUTE_DIRECTORY, folder.dwFileAttributes);
  const BY_HANDLE_FILE_INFORMATION link = Identity("w\\tofolder", FILE_FLAG_BACKUP_SEMANTICS);
  ASSERT_TRUE(opened_);
  EXPECT_EQ(folder.dwVolumeSerialNumber, link.dwVolumeSerialNumber);
  EXPECT_EQ(folder.nFileIndexHigh, link.nFileIndexHigh);
  EXPECT_EQ(folder.nFileIndexLow, link.nFileIndexLow);
  const BY_HANDLE_FILE_INFORMATION parent = Identity("w", FILE_FLAG_BACKUP_SEMANTICS);
  EXPECT_NE(folder.nFileIndexLow, parent.nFileIndexLow);
  // Without backup semantics a folder does not open.
  Identity("w\\folder", FILE_ATTRIBUTE_NORMAL);
  EXPECT_FALSE(opened_);
  EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
}

}  // namespace
