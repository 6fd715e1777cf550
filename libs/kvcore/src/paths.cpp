// Paths through std::filesystem, which takes and gives UTF-16 on both systems.
#include "kvcore/paths.h"

#include <algorithm>
#include <system_error>

namespace tald {

// Turns UTF-16 text into std::filesystem paths and back, joins and splits path text, matches
// wildcard names and lists directories. Joining and splitting work on the text alone; the disk is
// asked only by the existence and directory checks and by the cursor. Those calls take an
// error_code, so a failed query reads as false instead of throwing. The cursor gathers and sorts
// its matches once, at construction, and its getters have an entry to report only after Next has
// returned true.
std::filesystem::path ToFsPath(std::u16string_view path) { return std::filesystem::path(std::u16string(path)); }
std::u16string FromFsPath(const std::filesystem::path& path) { return path.u16string(); }

bool FileExists(std::u16string_view path) {
  if (path.empty()) return false;
  std::error_code error;
  return std::filesystem::exists(ToFsPath(path), error);
}

namespace {
bool IsSeparator(char16_t c) { return c == u'/' || c == u'\\'; }
}  // namespace

// Leading separators of the component are dropped, so "a/" and "/b" join as "a/b" with one
// separator between them. An empty path gets none, which makes "/b" appended to it the relative
// "b".
FileSystemPath& FileSystemPath::AppendFile(std::u16string_view component) {
  while (!component.empty() && IsSeparator(component.front())) component.remove_prefix(1);
  if (!path_.IsEmpty() && !IsSeparator(path_[path_.Length() - 1]) && !component.empty()) {
    path_ += static_cast<char16_t>(std::filesystem::path::preferred_separator);
  }
  path_ += component;
  return *this;
}

bool FileSystemPath::Exists() const { return FileExists(path_); }

bool FileSystemPath::IsDirectory() const {
  std::error_code error;
  return !path_.IsEmpty() && std::filesystem::is_directory(ToFsPath(path_), error);
}

// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
String FileSystemPath::GetPath() const {
  // Trailing separators don't count as a component, so "/usr/lib/" gives "/usr". One character is
  // kept so that a lone "/" stays findable below.
  std::u16string_view text = path_;
  while (text.size() > 1 && IsSeparator(text.back())) text.remove_suffix(1);
  const size_t last = text.find_last_of(u"/\\");
  if (last == std::u16string_view::npos) return String();
  // A separator at index 0 is the root and is kept: "/usr" gives "/", not an empty text.
  return String(text.substr(0, last == 0 ? 1 : last));
}

// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
String FileSystemPath::GetFile() const {
  std::u16string_view text = path_;
  while (!text.empty() && IsSeparator(text.back())) text.remove_suffix(1);
  const size_t last = text.find_last_of(u"/\\");
  return String(last == std::u16string_view::npos ? text : text.substr(last + 1));
}

// NOLINTNEXTLINE(bugprone-exception-escape): a C++ helper that shares an operation's name; it may throw
String FileSystemPath::GetExtension() const {
  const String file = GetFile();
  const size_t dot = file.view().find_last_of(u'.');
  // A dot in front marks a name, not an extension: ".profile" gives an empty text, "a.tar.gz"
  // gives "gz".
  return dot == std::u16string_view::npos || dot == 0 ? String() : String(file.view().substr(dot + 1));
}

bool MatchesPattern(std::u16string_view name, std::u16string_view pattern) {
  // Greedy matching with one backtrack point for the last '*': linear in practice, never recursive.
  size_t n = 0, p = 0, star = std::u16string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == u'?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == u'*') {
      star = p++;
      resume = n;
    } else if (star != std::u16string_view::npos) {
      // On a mismatch the last '*' takes one more character and the pattern after it starts over.
      // With "*.txt" and "a.b.txt", the star grows from nothing to "a.b".
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

DirectoryCursor::DirectoryCursor(std::u16string_view directory, std::u16string_view pattern) {
  std::error_code error;
  std::filesystem::directory_iterator it(ToFsPath(directory), error);
  // A directory that can't be opened leaves the cursor empty; an error further on ends the listing
  // with what was gathered so far.
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (MatchesPattern(FromFsPath(it->path().filename()), pattern)) entries_.push_back(it->path());
  }
  std::sort(entries_.begin(), entries_.end());
}

bool DirectoryCursor::Next() {
  if (next_ >= entries_.size()) {
    // Parks one past the last entry, so the getters report nothing after the end, however often
    // Next is called.
    next_ = entries_.size() + 1;
    return false;
  }
  ++next_;
  return true;
}

String DirectoryCursor::GetPathName() const {
  return next_ >= 1 && next_ <= entries_.size() ? String(FromFsPath(entries_[next_ - 1])) : String();
}

String DirectoryCursor::GetFileName() const {
  return next_ >= 1 && next_ <= entries_.size() ? String(FromFsPath(entries_[next_ - 1].filename())) : String();
}

bool DirectoryCursor::IsDirectory() const {
  std::error_code error;
  return next_ >= 1 && next_ <= entries_.size() && std::filesystem::is_directory(entries_[next_ - 1], error);
}

}  // namespace tald
