// Symbolic links seen as Windows sees them: reparse points that attribute queries
// report as themselves, that CreateFileA follows and that a replacing move replaces.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "FileTestFixture.h"
#include "win32/files.h"
#include "win32/owners.h"

namespace {

class LinksTest : public FileTestFixture {
 protected:
  void SetUp() override {
    FileTestFixture::SetUp();
    MakeFolder("out");
    MakeFolder("elsewhere");
    dir.write("elsewhere/target.txt", "theirs");
  }
  // A link at name (in the folder "out") to the path inside the temporary folder.
  void Link(const std::string& name, const std::string& to) const {
    ASSERT_EQ(symlink(dir.linuxPath(to).c_str(), dir.linuxPath("out/" + name).c_str()), 0);
  }
  bool IsLink(const std::string& name) const {
    return std::filesystem::is_symlink(dir.linuxPath("out/" + name));
  }
  std::string Out(const std::string& name) const { return Win("out\\" + name); }
};

TEST_F(LinksTest, AttributeQueriesReportTheLinkItselfAsAReparsePoint) {
  Link("file.txt", "elsewhere/target.txt");
  Link("folder", "elsewhere");
  Link("dangling.txt", "elsewhere/none.txt");
  EXPECT_EQ(GetFileAttributesA(Out("file.txt").c_str()), FILE_ATTRIBUTE_REPARSE_POINT);
  EXPECT_EQ(GetFileAttributesA(Out("FOLDER").c_str()),
            FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetFileAttributesA(Out("dangling.txt").c_str()), FILE_ATTRIBUTE_REPARSE_POINT);
  // A link that leads nowhere still takes its name.
  EXPECT_TRUE(PathFileExistsA(Out("dangling.txt").c_str()));
  EXPECT_TRUE(PathIsDirectoryA(Out("folder").c_str()));
  EXPECT_FALSE(PathFileExistsA(Out("none.txt").c_str()));
  SetLastError(0);
  EXPECT_EQ(GetFileAttributesA(Out("none.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // Plain entries keep their attributes.
  dir.write("out/plain.txt", "x");
  EXPECT_EQ(GetFileAttributesA(Out("plain.txt").c_str()), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(LinksTest, CreateFileFollowsALinkEvenOneThatLeadsNowhere) {
  Link("file.txt", "elsewhere/target.txt");
  Link("dangling.txt", "elsewhere/made.txt");
  for (const char* name : {"file.txt", "dangling.txt"}) {
    UniqueKernelHandle file(CreateFileA(Out(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file) << name;
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file.Get(), "ours", 4, &written, nullptr));
  }
  EXPECT_EQ(dir.read("elsewhere/target.txt"), "ours");
  EXPECT_EQ(dir.read("elsewhere/made.txt"), "ours");
  EXPECT_TRUE(IsLink("file.txt"));
  EXPECT_TRUE(IsLink("dangling.txt"));
}

TEST_F(LinksTest, AReplacingMoveReplacesTheLinkAndLeavesItsTarget) {
  Link("file.txt", "elsewhere/target.txt");
  Link("dangling.txt", "elsewhere/none.txt");
  dir.write("out/a.tmp", "ours");
  dir.write("out/b.tmp", "ours too");
  // Without the flag a link is an existing file, wherever it leads.
  EXPECT_FALSE(MoveFileExA(Out("a.tmp").c_str(), Out("dangling.txt").c_str(), 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_TRUE(IsLink("dangling.txt"));

  EXPECT_TRUE(
      MoveFileExA(Out("a.tmp").c_str(), Out("file.txt").c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_TRUE(
      MoveFileExA(Out("b.tmp").c_str(), Out("Dangling.txt").c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_FALSE(IsLink("file.txt"));
  EXPECT_FALSE(IsLink("dangling.txt"));
  EXPECT_EQ(dir.read("out/file.txt"), "ours");
  EXPECT_EQ(dir.read("out/dangling.txt"), "ours too");
  EXPECT_EQ(dir.read("elsewhere/target.txt"), "theirs");
  EXPECT_FALSE(dir.exists("elsewhere/none.txt"));
  EXPECT_EQ(GetFileAttributesA(Out("file.txt").c_str()), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(LinksTest, DeletingALinkRemovesOnlyTheLink) {
  Link("file.txt", "elsewhere/target.txt");
  EXPECT_TRUE(DeleteFileA(Out("file.txt").c_str()));
  EXPECT_FALSE(PathFileExistsA(Out("file.txt").c_str()));
  EXPECT_EQ(dir.read("elsewhere/target.txt"), "theirs");
}

}  // namespace
