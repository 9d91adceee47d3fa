#include "InputFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::vector<std::string> FilesOf(const std::string& path,
                                 const std::vector<std::string>& extensions) {
  std::error_code error;
  // A pipe or a device is no file to check: the add-in names and skips it.
  if (fs::is_regular_file(path, error)) return {path};
  if (!fs::is_directory(path, error)) return {};
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
    const std::string extension = Lowercase(entry.path().extension().string());
    if (entry.is_regular_file(error) &&
        std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
      files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// UTF-16 text of ASCII letters reads the same once its zero bytes are gone. The file
// is read in pieces until the line is found: a large file costs no more memory than a
// piece, and one that holds the line early no more reading. A file that cannot be read
// is taken as holding one: the add-in has named it already.
bool Holds(const std::string& file, std::string_view beginLine) {
  constexpr std::size_t kPiece = 1 << 16;
  std::ifstream in(file, std::ios::binary);
  std::string text;
  std::vector<char> piece(kPiece);
  while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0) {
    text.append(piece.data(), static_cast<std::size_t>(in.gcount()));
    std::erase(text, '\0');
    if (std::search(text.begin(), text.end(), beginLine.begin(), beginLine.end(),
                    [](char a, char b) {
                      return std::toupper(static_cast<unsigned char>(a)) == b;
                    }) != text.end())
      return true;
    // The line may begin in this piece and end in the next one.
    if (text.size() >= beginLine.size()) text.erase(0, text.size() - beginLine.size() + 1);
  }
  return in.bad();
}

}  // namespace

std::vector<std::string> FilesWithout(const std::string& beginLine,
                                      const std::vector<std::string>& extensions,
                                      const std::vector<std::string>& linuxPaths) {
  std::vector<std::string> empty;
  for (const std::string& path : linuxPaths)
    for (const std::string& file : FilesOf(path, extensions))
      if (!Holds(file, beginLine)) empty.push_back(file);
  return empty;
}

}  // namespace host
