// File-system paths as UTF-16 texts, and the files of a directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kvcore/string.h"

namespace tald {

// True when `path` names an existing file or directory.
bool FileExists(std::u16string_view path);

// A path held as text, with its parts.
class FileSystemPath {
 public:
  FileSystemPath() = default;
  explicit FileSystemPath(std::u16string_view path) : path_(path) {}

  // Appends one component (with a separator when needed).
  FileSystemPath& AppendFile(std::u16string_view component);
  bool Exists() const;
  bool IsDirectory() const;
  // The parent path; the last component; the extension without its dot.
  // NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
  String GetPath() const;
  // NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
  String GetFile() const;
  // NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
  String GetExtension() const;
  const String& text() const { return path_; }
  operator const String&() const { return path_; }  // NOLINT(google-explicit-constructor)

 private:
  String path_;
};

// Walks the entries of a directory whose names match a pattern of * and ? (ignoring case), in the
// order of their names. `Next` moves to the next one (the first call to the first) and answers false
// at the end; a missing directory has none.
class DirectoryCursor {
 public:
  DirectoryCursor(std::u16string_view directory, std::u16string_view pattern);
  bool Next();
  // The full path of the current entry; its name.
  String GetPathName() const;
  String GetFileName() const;
  bool IsDirectory() const;

 private:
  std::vector<std::filesystem::path> entries_;
  size_t next_ = 0;
};

// True when `name` matches `pattern` (* any run, ? one character), ignoring case.
bool MatchesPattern(std::u16string_view name, std::u16string_view pattern);

// std::filesystem paths from and to our texts.
std::filesystem::path ToFsPath(std::u16string_view path);
std::u16string FromFsPath(const std::filesystem::path& path);

}  // namespace tald
