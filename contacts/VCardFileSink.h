// Where an export run puts its cards: one file per contact or one file for all, in
// the export folder, under names that never overwrite a file written earlier in the
// same run. Each file is written beside its name and takes it only when complete.
// Keeps the paths it wrote for the finish page's mail.
#pragma once

#include <string>

#include "addin/OutputFile.h"
#include "addin/TakenFileNames.h"
#include "addin/WrittenFilesMap.h"

class VCardFileSink {
 public:
  static constexpr int kWritten = 0;
  // The file could not be created.
  static constexpr int kNotCreated = -2;
  // The card was not written whole; nothing of it is left behind.
  static constexpr int kNotWritten = -3;

  VCardFileSink() = default;
  ~VCardFileSink() = default;
  VCardFileSink(const VCardFileSink&) = delete;
  VCardFileSink& operator=(const VCardFileSink&) = delete;

  // Starts a run: no file open, no path written.
  void Begin(const std::string& folder, bool oneFile, bool overwrite);
  // The path for a file of that name (safe for the file system) in the folder:
  // name.vcf, else name(1).vcf, name(2).vcf... With overwrite the first one not
  // written in this run, without it the first one that does not exist. A name too
  // long for the folder is shortened before its number; "" after logging when even
  // that leaves no room.
  std::string MakeFilePath(const std::string& name);
  // True when the next Write creates a file (and so needs its path).
  bool NeedsPath() const { return !m_oneFile || !m_file.IsOpen(); }
  // Writes the card: into the open file in one-file mode, else into a new file at
  // path. Returns kWritten, kNotCreated or kNotWritten.
  int Write(const std::string& card, const std::string& path);
  // Completes the one file of one-file mode; false (logged) when it cannot take its
  // name, and then none of its cards is left.
  bool Close();

  const WrittenFilesMap& Written() const { return m_written; }
  void ClearWritten();

 private:
  // Moves the written file to its name.
  bool _Complete();

  std::string m_folder;
  bool m_oneFile = false;
  bool m_overwrite = false;
  OutputFile m_file;
  // The name the open file takes when it is complete, and the cards it holds.
  std::string m_path;
  int m_cards = 0;
  WrittenFilesMap m_written;
  // The paths written in this run and the next number to try for each name.
  TakenFileNames m_taken;
};
