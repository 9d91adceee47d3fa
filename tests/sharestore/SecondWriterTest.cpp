// One base, one writer: a second index on a base that another index holds (in this
// process or in another one) is refused at Init, so it can neither overwrite the
// first one's lines nor apply its acknowledgements to the other's folders; once the
// first one closes, the base opens again with everything the first one wrote.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "IndexTestFixture.h"
#include "MorvaneTestFixture.h"

namespace kelvra::test {
namespace {

// What a forked process's `work` returned (as its exit status, offset by 100 so that
// the library's negative codes fit).
int InOtherProcess(const std::function<int()>& work) {
  const pid_t child = fork();
  if (child == 0) _exit(work() + 100);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  return WEXITSTATUS(status) - 100;
}

using TessalySecondWriterTest = IndexTestFixture;

TEST_F(TessalySecondWriterTest, ASecondObjectIsRefusedUntilTheFirstCloses) {
  ASSERT_EQ(0, index_.AddFolder("docs", "Z:\\docs", "*.txt"));
  CTessaly second;
  EXPECT_EQ(-2, second.Init(BasePath().c_str()));
  EXPECT_EQ(-1, second.AddFolder("pics", "Z:\\pics", "*.jpg"));
  ASSERT_EQ(0, index_.SetCurrentFolder("docs"));
  ASSERT_EQ(0, index_.SetFile("a.txt", Ticks(5), CT_NEW));
  EXPECT_EQ((std::vector<std::string>{"Folder=1,docs,*.txt,Z:\\docs",
                                      "File=1,00000005-00000000,N,a.txt"}),
            Lines());

  index_.Close();
  ASSERT_EQ(0, second.Init(BasePath().c_str()));
  ASSERT_EQ(0, second.SetCurrentFolder("docs"));
  FILETIME time{};
  int type = -1;
  EXPECT_EQ(0, second.FindFile("a.txt", &time, &type));
  EXPECT_EQ(CT_NEW, type);
  EXPECT_EQ(-2, index_.Init(BasePath().c_str()));
}

TEST_F(TessalySecondWriterTest, AnotherProcessIsRefusedWhileTheBaseIsHeld) {
  ASSERT_EQ(0, index_.AddFolder("docs", "Z:\\docs", "*.txt"));
  const auto initAndAdd = [this] {
    CTessaly other;
    const int code = other.Init(BasePath().c_str());
    return code != 0 ? code : other.AddFolder("pics", "Z:\\pics", "*.jpg");
  };
  EXPECT_EQ(-2, InOtherProcess(initAndAdd));
  ASSERT_EQ(0, index_.AddFolder("more", "Z:\\more", "*.*"));
  EXPECT_EQ(
      (std::vector<std::string>{"Folder=1,docs,*.txt,Z:\\docs", "Folder=2,more,*.*,Z:\\more"}),
      Lines());

  index_.Close();
  EXPECT_EQ(0, InOtherProcess(initAndAdd));
  EXPECT_EQ("Folder=3,pics,*.jpg,Z:\\pics", Lines().back());
}

using MorvaneSecondWriterTest = MorvaneFixture;

TEST_F(MorvaneSecondWriterTest, ASecondObjectIsRefusedAndSaysWhy) {
  const store::ItemPtr item = Save();
  ASSERT_EQ(0, AddContacts());
  ASSERT_EQ(0, index_.Update(session_, "c", nullptr, nullptr));
  CMorvane second;
  EXPECT_EQ(-2, second.Init(BasePath().c_str()));
  EXPECT_NE(std::string::npos, Log().find("[0xfffffffe] in CMorvane::Init: fopen(" + BasePath()))
      << Log();
  // The refused object cannot acknowledge the first one's change.
  EXPECT_EQ(-1, second.SetCurrentFolder("c"));
  EXPECT_EQ(Id(item) + " 1;", Items());

  index_.Close();
  ASSERT_EQ(0, second.Init(BasePath().c_str()));
  ASSERT_EQ(0, second.SetCurrentFolder("c"));
  FILETIME time{};
  int type = -1;
  EXPECT_EQ(0, second.FindItem(Id(item).c_str(), &time, &type));
  EXPECT_EQ(CT_NEW, type);
}

TEST_F(MorvaneSecondWriterTest, AnotherProcessIsRefusedWhileTheBaseIsHeld) {
  ASSERT_EQ(0, AddContacts());
  const auto initAndAdd = [this] {
    CMorvane other;
    const int code = other.Init(BasePath().c_str());
    return code != 0 ? code : other.AddFolder("k", StoreId().c_str(), FolderId().c_str(), nullptr);
  };
  EXPECT_EQ(-2, InOtherProcess(initAndAdd));
  ASSERT_EQ(1u, Lines().size());

  index_.Close();
  EXPECT_EQ(0, InOtherProcess(initAndAdd));
  ASSERT_EQ(2u, Lines().size());
  EXPECT_EQ(0u, Lines()[1].find("Folder=2,k,"));
}

}  // namespace
}  // namespace kelvra::test
