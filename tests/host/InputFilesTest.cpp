// kelvra-host's check for input files that hold no begin line: what it finds, and that
// it reads no further than the line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "InputFiles.h"
#include "support/TempDir.h"

namespace {

using kelvra::test::TempDir;

// Bytes this process has read through system calls so far.
unsigned long long BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  unsigned long long value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

std::string Utf16(const std::string& ascii) {
  std::string wide = "\xFF\xFE";
  for (const char c : ascii) wide += std::string{c, '\0'};
  return wide;
}

TEST(InputFilesTest, ABeginLineIsFoundInAnyCaseEvenAcrossTheReadingPieces) {
  TempDir dir;
  dir.write("plain.vcf", "begin:vcard\r\nEND:VCARD\r\n");
  // In UTF-16 the line starts 12 bytes before the first 64 KiB piece ends.
  dir.write("wide.vcf", Utf16(std::string(32762, 'x') + "BEGIN:VCARD\r\n"));
  dir.write("late.vcf", std::string(200000, ' ') + "BEGIN:VCARD");
  dir.write("none.vcf", Utf16(std::string(40000, 'x') + "BEGIN:VCAR"));
  dir.write("half.vcf", "BEGIN:VCAR");
  dir.write("notes.txt", "nothing");
  EXPECT_EQ(host::FilesWithout("BEGIN:VCARD", {".vcf"}, {dir.linuxPath("")}),
            (std::vector<std::string>{dir.linuxPath("half.vcf"), dir.linuxPath("none.vcf")}));
  EXPECT_EQ(host::FilesWithout("BEGIN:VCARD", {".vcf"}, {dir.linuxPath("notes.txt")}),
            std::vector<std::string>{dir.linuxPath("notes.txt")});
}

TEST(InputFilesTest, AFileIsReadOnlyUpToItsBeginLine) {
  TempDir dir;
  dir.write("big.vcf", "BEGIN:VCARD\r\n");
  // 256 MiB that take no disk: the check must stop long before them.
  ASSERT_EQ(truncate(dir.linuxPath("big.vcf").c_str(), 256LL << 20), 0);
  const unsigned long long before = BytesRead();
  ASSERT_GT(before, 0u) << "no /proc/self/io";
  EXPECT_TRUE(host::FilesWithout("BEGIN:VCARD", {".vcf"}, {dir.linuxPath("big.vcf")}).empty());
  EXPECT_LT(BytesRead() - before, 1u << 20);
}

}  // namespace
