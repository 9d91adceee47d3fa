// Share modes between CreateFileA handles, in one process and across processes, and
// the C runtime's streams among them: a refused open changes nothing in the file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "FileTestFixture.h"
#include "win32/crt.h"
#include "win32/files.h"
#include "win32/owners.h"

namespace {

constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;
constexpr DWORD kShareBoth = FILE_SHARE_READ | FILE_SHARE_WRITE;

class ShareModeTest : public FileTestFixture {
 protected:
  void SetUp() override {
    FileTestFixture::SetUp();
    dir.write("base.txt", "kept\n");
  }
  HANDLE Open(DWORD access, DWORD share, DWORD disposition = OPEN_EXISTING) {
    return CreateFileA(Win("base.txt").c_str(), access, share, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  // The error of an open that must fail, or ERROR_SUCCESS when it opened.
  DWORD Refusal(DWORD access, DWORD share, DWORD disposition = OPEN_EXISTING) {
    const UniqueFile file(Open(access, share, disposition));
    return file ? static_cast<DWORD>(ERROR_SUCCESS) : GetLastError();
  }
  // The same, asked by a forked process (its exit status carries the answer).
  DWORD RefusalInOtherProcess(DWORD access, DWORD share) {
    const pid_t child = fork();
    if (child == 0) _exit(static_cast<int>(Refusal(access, share)));
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    return static_cast<DWORD>(WEXITSTATUS(status));
  }
};

TEST_F(ShareModeTest, AWriterSharingOnlyReadingRefusesOtherWritersAndReadersThatDenyWriting) {
  const UniqueFile base(Open(kReadWrite, FILE_SHARE_READ));
  ASSERT_TRUE(base);
  EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION), Refusal(GENERIC_WRITE, kShareBoth));
  EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION), Refusal(kReadWrite, FILE_SHARE_READ));
  // The reader must share writing, since the handle before it writes.
  EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION), Refusal(GENERIC_READ, FILE_SHARE_READ));
  EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), Refusal(GENERIC_READ, kShareBoth));
  EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), Refusal(0, 0));
}

TEST_F(ShareModeTest, AHandleThatDeniesWhatAnEarlierOneDoesIsRefused) {
  const UniqueFile reader(Open(GENERIC_READ, kShareBoth));
  ASSERT_TRUE(reader);
  EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION), Refusal(kReadWrite, FILE_SHARE_WRITE));
  EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), Refusal(kReadWrite, FILE_SHARE_READ));
  const UniqueFile writer(Open(GENERIC_WRITE, FILE_SHARE_WRITE | FILE_SHARE_READ));
  ASSERT_TRUE(writer);
  EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION), Refusal(GENERIC_READ, FILE_SHARE_READ));
}

TEST_F(ShareModeTest, ClosingTheHandleEndsItsClaims) {
  HANDLE exclusive = Open(kReadWrite, 0);
  ASSERT_NE(INVALID_HANDLE_VALUE, exclusive);
  EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION), Refusal(GENERIC_READ, kShareBoth));
  ASSERT_TRUE(CloseHandle(exclusive));
  EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), Refusal(kReadWrite, 0));
}

TEST_F(ShareModeTest, ARefusedOpenThatWouldCutTheFileLeavesItWhole) {
  const UniqueFile base(Open(kReadWrite, FILE_SHARE_READ));
  ASSERT_TRUE(base);
  EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION),
            Refusal(GENERIC_WRITE, kShareBoth, CREATE_ALWAYS));
  EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION),
            Refusal(GENERIC_WRITE, kShareBoth, TRUNCATE_EXISTING));
  FILE* stream = nullptr;
  EXPECT_EQ(EACCES, fopen_s(&stream, Win("base.txt").c_str(), "wt"));
  EXPECT_EQ(nullptr, stream);
  EXPECT_EQ("kept\n", dir.read("base.txt"));
}

TEST_F(ShareModeTest, ClaimsHoldAcrossProcesses) {
  {
    const UniqueFile base(Open(kReadWrite, FILE_SHARE_READ));
    ASSERT_TRUE(base);
    EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION),
              RefusalInOtherProcess(GENERIC_WRITE, kShareBoth));
    EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), RefusalInOtherProcess(GENERIC_READ, kShareBoth));
  }
  EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), RefusalInOtherProcess(kReadWrite, FILE_SHARE_READ));
}

TEST_F(ShareModeTest, StreamsShareEverythingButAreRefusedWhatAHandleDenies) {
  FILE* reading = nullptr;
  ASSERT_EQ(0, fopen_s(&reading, Win("base.txt").c_str(), "rt"));
  // A stream denies nothing: a writer that shares reading still opens.
  EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), Refusal(kReadWrite, FILE_SHARE_READ));
  std::fclose(reading);

  const UniqueFile base(Open(kReadWrite, FILE_SHARE_READ));
  ASSERT_TRUE(base);
  FILE* stream = nullptr;
  EXPECT_EQ(EACCES, fopen_s(&stream, Win("base.txt").c_str(), "at"));
  ASSERT_EQ(0, fopen_s(&stream, Win("base.txt").c_str(), "rt"));
  std::fclose(stream);
}

}  // namespace
