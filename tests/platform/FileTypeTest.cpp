// What a CreateFileA handle is open on: pipes and devices open at once and are told
// from disk files, and a read the disk fails reaches the caller as ReadFile's failure.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FileTestFixture.h"
#include "testkit/Store.h"
#include "win32/files.h"
#include "win32/owners.h"

namespace {

class FileTypeTest : public FileTestFixture {
 protected:
  void TearDown() override {
    testkit::ClearFaults();
    FileTestFixture::TearDown();
  }
  static UniqueFile Open(const std::string& path) {
    return UniqueFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  }
};

TEST_F(FileTypeTest, DiskFilesPipesAndDevices) {
  dir.write("a.ics", "x");
  EXPECT_EQ(FILE_TYPE_DISK, GetFileType(Open(Win("a.ics")).Get()));
  // No writer is on the pipe: the open must not wait for one.
  ASSERT_EQ(0, mkfifo(dir.linuxPath("pipe.ics").c_str(), 0600));
  EXPECT_EQ(FILE_TYPE_PIPE, GetFileType(Open(Win("pipe.ics")).Get()));
  EXPECT_EQ(FILE_TYPE_CHAR, GetFileType(Open("Z:\\dev\\null").Get()));
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(FILE_TYPE_UNKNOWN, GetFileType(INVALID_HANDLE_VALUE));
  EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
}

TEST_F(FileTypeTest, AFailedReadIsReadFilesFailure) {
  dir.write("a.ics", "BEGIN:VCALENDAR");
  const UniqueFile file = Open(Win("a.ics"));
  testkit::FailCall("ReadFile", 1, HRESULT_FROM_WIN32(ERROR_READ_FAULT));
  char buffer[32] = {};
  DWORD done = 99;
  EXPECT_FALSE(ReadFile(file.Get(), buffer, sizeof buffer, &done, nullptr));
  EXPECT_EQ(static_cast<DWORD>(ERROR_READ_FAULT), GetLastError());
  EXPECT_EQ(0u, done);
  EXPECT_TRUE(ReadFile(file.Get(), buffer, sizeof buffer, &done, nullptr));
  EXPECT_EQ(15u, done);
}

}  // namespace
