/*
 * Implements the platform's Qt-free helpers: integer parsing in the framework's formats,
 * ASCII-only letter-case work, file-name splitting that accepts both '/' and '\', and the POSIX
 * file layer. User files are read through TReadHandle, which opens without blocking and refuses
 * anything but a regular file. ReadFileBytes builds on it with a size limit. The stamps taken from
 * stat record which file was read and when it was last written, so a later comparison can tell
 * whether it changed on disk.
 */
#include "platform/SysUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace platform {

namespace {
char LowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

size_t LastSeparator(const std::string& name) {
  size_t pos = name.find_last_of("/\\");
  return pos;
}
}  // namespace

// exists is set true here; FileStamp returns the default, non-existing stamp when stat fails.
TFileStamp StampOf(const struct stat& status) {
  return {true,
          static_cast<uint64_t>(status.st_dev),
          static_cast<uint64_t>(status.st_ino),
          static_cast<int64_t>(status.st_size),
          static_cast<int64_t>(status.st_mtim.tv_sec),
          static_cast<int64_t>(status.st_mtim.tv_nsec)};
}

bool TryStrToInt(const std::string& text, int& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  // '$' or "0x" after the sign selects base 16, so "-$1F" gives -31; a text that ends after the
  // sign or prefix, such as "-" or "0x", is refused.
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return false;
  long long result = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return false;
    result = result * base + digit;
    // The running value may reach INT_MAX + 1 so that the most negative int still parses:
    // "-$80000000" gives 2147483648 here and INT_MIN after negation, while "$80000000" fails the
    // range check below. Stopping at that bound also keeps the long long from overflowing on long
    // digit strings.
    if (result > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (negative) result = -result;
  if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) return false;
  value = static_cast<int>(result);
  return true;
}

int StrToInt(const std::string& text) {
  int value = 0;
  if (!TryStrToInt(text, value)) throw EConvertError("'" + text + "' is not a valid integer value");
  return value;
}

int StrToIntDef(const std::string& text, int fallback) {
  int value = 0;
  return TryStrToInt(text, value) ? value : fallback;
}

std::string IntToStr(long long value) { return std::to_string(value); }

std::string UpperCase(const std::string& text) {
  std::string result = text;
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

std::string LowerCase(const std::string& text) {
  std::string result = text;
  for (char& c : result) c = LowerLetter(c);
  return result;
}

// Compared letter by letter: settings and key-map look-ups call this for every line they pass, and
// two lowered copies per call cost more than the comparison.
bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerLetter(a[i]) != LowerLetter(b[i])) return false;
  return true;
}

bool ContainsText(const std::string& text, const std::string& part) {
  // An empty part matches at the start of any non-empty text.
  auto sameLetter = [](char a, char b) { return LowerLetter(a) == LowerLetter(b); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(), sameLetter) != text.end();
}

std::string Trim(const std::string& text) {
  // Every byte up to the space, control characters included, counts as blank; the unsigned cast
  // keeps bytes of 0x80 and above, such as UTF-8 sequences, from counting.
  size_t first = 0;
  while (first < text.size() && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  size_t last = text.size();
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return text.substr(first, last - first);
}

std::string ExtractFilePath(const std::string& fileName) {
  size_t pos = LastSeparator(fileName);
  // The separator is kept: "a/b.txt" gives "a/", and a bare name gives "".
  return pos == std::string::npos ? std::string() : fileName.substr(0, pos + 1);
}

std::string ExtractFileDir(const std::string& fileName) {
  std::string path = ExtractFilePath(fileName);
  // A lone "/" stays as it is, so the root folder keeps its name.
  if (path.size() > 1 && IsSeparator(path.back())) path.pop_back();
  return path;
}

std::string ExtractFileName(const std::string& fileName) {
  size_t pos = LastSeparator(fileName);
  return pos == std::string::npos ? fileName : fileName.substr(pos + 1);
}

std::string ExtractFileExt(const std::string& fileName) {
  std::string name = ExtractFileName(fileName);
  // The dot is looked for in the name alone, so a dot in a folder, as in "d.x/file", gives no
  // extension.
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string ChangeFileExt(const std::string& fileName, const std::string& ext) {
  std::string ownExt = ExtractFileExt(fileName);
  // Only what ExtractFileExt found is replaced: "a.txt" with ".bak" gives "a.bak", and a name
  // without an extension gets ext appended.
  return fileName.substr(0, fileName.size() - ownExt.size()) + ext;
}

std::string IncludeTrailingPathDelimiter(const std::string& folder) {
  if (!folder.empty() && IsSeparator(folder.back())) return folder;
  return folder + "/";
}

bool FileExists(const std::string& fileName) {
  struct stat info {};
  // stat follows symbolic links, so a link to a regular file counts as a file.
  return !fileName.empty() && stat(fileName.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DirectoryExists(const std::string& folder) {
  struct stat info {};
  return !folder.empty() && stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool DeleteFile(const std::string& fileName) { return std::remove(fileName.c_str()) == 0; }

bool IsOlderFile(const std::string& fileName, const std::string& than) {
  struct stat file {}, other {};
  if (stat(fileName.c_str(), &file) != 0 || stat(than.c_str(), &other) != 0) return false;
  const timespec& a = file.st_mtim;
  const timespec& b = other.st_mtim;
  // Seconds decide first and nanoseconds only break a tie; if either stat fails the answer is
  // false.
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

std::string KindOfFile(unsigned mode) {
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "";
}

namespace {

[[noreturn]] void RaiseNotRegular(const std::string& fileName, mode_t mode) {
  const std::string kind = KindOfFile(mode);
  throw EFOpenError("Cannot open file " + fileName + ". It is " + (kind.empty() ? "no regular file" : kind) +
                    ", not a file the program reads.");
}

}  // namespace

void RequireRegularFile(const std::string& fileName) {
  struct stat named {};
  // A name that stat cannot reach raises nothing here; only something that is there and is not a
  // regular file is refused.
  if (::stat(fileName.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) RaiseNotRegular(fileName, named.st_mode);
}

bool PathExists(const std::string& fileName) {
  struct stat info {};
  return !fileName.empty() && ::stat(fileName.c_str(), &info) == 0;
}

// Opened without blocking, so that a named pipe does not wait for a writer, and without taking a
// terminal as the program's own; what was opened is looked at before a byte is read.
TReadHandle::TReadHandle(const std::string& fileName) {
  fd_ = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) throw EFOpenError("Cannot open file " + fileName + ". " + std::strerror(errno));
  struct stat opened {};
  // The checks use the opened descriptor, not the name, so they judge the very file that will be
  // read even if the name is replaced meanwhile.
  if (::fstat(fd_, &opened) != 0) {
    // errno is saved before close, which may overwrite it.
    const int error = errno;
    ::close(fd_);
    throw EFOpenError("Cannot read file " + fileName + ". " + std::strerror(error));
  }
  // The descriptor is closed before raising because the destructor of an object whose constructor
  // throws never runs.
  if (!S_ISREG(opened.st_mode)) {
    ::close(fd_);
    RaiseNotRegular(fileName, opened.st_mode);
  }
  stamp_ = StampOf(opened);
}

TReadHandle::~TReadHandle() { ::close(fd_); }

// The bytes go straight into a string sized for the file: read through a stream, a large file
// was copied twice, into memory grown step by step. A file that grows while it is read is read to
// its end all the same, up to the largest size.
std::string ReadFileBytes(const std::string& fileName, size_t largest, TFileStamp* stamp) {
  TReadHandle file(fileName);
  if (stamp != nullptr) *stamp = file.Stamp();
  auto tooLarge = [&] {
    const std::string megabytes = IntToStr(static_cast<long long>(largest >> 20));
    throw EFOpenError("Cannot open file " + fileName + ". It is larger than " + megabytes + " MB.");
  };
  const size_t size = static_cast<size_t>(std::max<int64_t>(file.Stamp().size, 0));
  if (size > largest) tooLarge();
  constexpr size_t kMinimumRoom = 4096;
  std::string bytes;
  // One byte more than the size lets the read that finds the end return 0 without a resize. The
  // 4096 floor gives room to a file that reports too small a size. The cap of largest + 1 means a
  // buffer filled past largest proves the file too big. With the default limit, a 10-byte file
  // gets 4096 bytes, reads 10 and then 0, and is cut to 10.
  bytes.resize(std::min(std::max(size + 1, kMinimumRoom), largest + 1));
  size_t filled = 0;
  for (;;) {
    if (filled > largest) tooLarge();
    // Growth doubles but never goes past largest + 1; a buffer filled to that size has already
    // been refused by the check above.
    if (filled == bytes.size()) bytes.resize(std::min(bytes.size() * 2, largest + 1));
    ssize_t n = ::read(file.Descriptor(), bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw EFOpenError("Cannot read file " + fileName + ". " + std::strerror(errno));
    if (n == 0) break;
    filled += static_cast<size_t>(n);
  }
  bytes.resize(filled);
  return bytes;
}

TFileStamp FileStamp(const std::string& fileName) {
  struct stat status {};
  return ::stat(fileName.c_str(), &status) == 0 ? StampOf(status) : TFileStamp{};
}

std::optional<TFileStamp> TKnownFile::StampFor(const std::string& name) const {
  if (fileName.empty() || name != fileName) return std::nullopt;
  return stamp;
}

void ForceDirectories(const std::string& folder) {
  // Trailing slashes are dropped except for a lone "/", which exists and ends the recursion.
  std::string path = folder;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path.empty() || DirectoryExists(path)) return;
  const size_t slash = path.rfind('/');
  // Parent folders are made first; slash > 0 skips the recursion for a folder right under the
  // root, such as "/a".
  if (slash != std::string::npos && slash > 0) ForceDirectories(path.substr(0, slash));
  if (::mkdir(path.c_str(), 0777) == 0) return;
  const int error = errno;
  // Another process may make the folder between the check and mkdir; EEXIST is accepted only when
  // a folder, not a file, now stands there.
  if (error == EEXIST && DirectoryExists(path)) return;
  throw EFCreateError("Cannot create folder " + path + ". " + std::strerror(error));
}

std::string UserConfigFolder() {
  auto absolute = [](const char* folder) { return folder != nullptr && folder[0] == '/'; };
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (absolute(config)) return config;
  const char* home = std::getenv("HOME");
  if (!absolute(home)) {
    const passwd* user = ::getpwuid(::geteuid());
    home = user != nullptr && absolute(user->pw_dir) ? user->pw_dir : "";
  }
  // No second slash is added: a home of "/home/u/" gives "/home/u/.config".
  return std::string(home) + (std::string(home).ends_with('/') ? "" : "/") + ".config";
}

std::string FormatText(const std::string& pattern, std::initializer_list<std::string> args) {
  std::string result;
  auto arg = args.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 's' || pattern[i + 1] == 'd') &&
        arg != args.end()) {
      result += *arg++;
      ++i;
    } else {
      result += pattern[i];
    }
  }
  return result;
}

}  // namespace platform
