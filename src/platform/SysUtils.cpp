#include "platform/SysUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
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

TFileStamp StampOf(const struct stat& status) {
  return {true,
          static_cast<uint64_t>(status.st_dev),
          static_cast<uint64_t>(status.st_ino),
          static_cast<int64_t>(status.st_size),
          static_cast<int64_t>(status.st_mtim.tv_sec),
          static_cast<int64_t>(status.st_mtim.tv_nsec)};
}
}  // namespace

bool TryStrToInt(const std::string& text, int& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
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
  auto sameLetter = [](char a, char b) { return LowerLetter(a) == LowerLetter(b); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(), sameLetter) != text.end();
}

std::string Trim(const std::string& text) {
  size_t first = 0;
  while (first < text.size() && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  size_t last = text.size();
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return text.substr(first, last - first);
}

std::string ExtractFilePath(const std::string& fileName) {
  size_t pos = LastSeparator(fileName);
  return pos == std::string::npos ? std::string() : fileName.substr(0, pos + 1);
}

std::string ExtractFileDir(const std::string& fileName) {
  std::string path = ExtractFilePath(fileName);
  if (path.size() > 1 && IsSeparator(path.back())) path.pop_back();
  return path;
}

std::string ExtractFileName(const std::string& fileName) {
  size_t pos = LastSeparator(fileName);
  return pos == std::string::npos ? fileName : fileName.substr(pos + 1);
}

std::string ExtractFileExt(const std::string& fileName) {
  std::string name = ExtractFileName(fileName);
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string ChangeFileExt(const std::string& fileName, const std::string& ext) {
  std::string ownExt = ExtractFileExt(fileName);
  return fileName.substr(0, fileName.size() - ownExt.size()) + ext;
}

std::string IncludeTrailingPathDelimiter(const std::string& folder) {
  if (!folder.empty() && IsSeparator(folder.back())) return folder;
  return folder + "/";
}

bool FileExists(const std::string& fileName) {
  struct stat info {};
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
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

namespace {

// What stands at a name that is no regular file, as a message names it.
std::string KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

[[noreturn]] void RaiseNotRegular(const std::string& fileName, mode_t mode) {
  throw EFOpenError("Cannot open file " + fileName + ". It is " + KindOf(mode) + ", not a file the program reads.");
}

}  // namespace

void RequireRegularFile(const std::string& fileName) {
  struct stat named {};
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
  if (::fstat(fd_, &opened) != 0) {
    const int error = errno;
    ::close(fd_);
    throw EFOpenError("Cannot read file " + fileName + ". " + std::strerror(error));
  }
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
  bytes.resize(std::min(std::max(size + 1, kMinimumRoom), largest + 1));
  size_t filled = 0;
  for (;;) {
    if (filled > largest) tooLarge();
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

EFileChanged::EFileChanged(const std::string& fileName, const TFileStamp& now)
    : EFCreateError("Cannot write file " + fileName + ". Another program has changed it since it was read."),
      fileName_(fileName),
      now_(now) {}

namespace {

constexpr int kMostLinks = 40;                 // as many as the system follows
constexpr size_t kLongestTemporaryStem = 200;  // a temporary file's name stays within 255 bytes
constexpr int kTemporaryAttempts = 3;

std::string Cause(int error) { return std::strerror(error); }

std::string CannotWrite(const std::string& fileName, const std::string& cause) {
  return "Cannot write file " + fileName + ". " + cause;
}

// Paths on disk: only "/" separates folders here.
std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The file a name stands for: a symbolic link is followed to the file it points to (which may not
// be there yet), so that this file is written and the link stays a link.
std::string FollowLinks(const std::string& fileName) {
  std::string path = fileName;
  for (int hops = 0; hops <= kMostLinks; ++hops) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::string target(PATH_MAX, '\0');
    ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) throw EFCreateError(CannotWrite(fileName, Cause(errno)));
    if (length == 0 || static_cast<size_t>(length) == target.size())
      throw EFCreateError(CannotWrite(fileName, Cause(ENAMETOOLONG)));
    target.resize(static_cast<size_t>(length));
    path = target.front() == '/' ? target : FolderOf(path) + target;
  }
  throw EFCreateError(CannotWrite(fileName, Cause(ELOOP)));
}

// One file of a save: where its bytes go, what stands there now, and its temporary file.
struct TPlannedWrite {
  const TFileContent* file = nullptr;
  std::string real;                       // the file itself, symbolic links followed
  std::optional<struct stat> existing;    // the file the save replaces
  std::string temporary;                  // beside the real file: one name per file
  int fd = -1;                            // the temporary file, locked while it is open
  bool inPlace = false;                   // the bytes are copied into the file, not renamed over it
};

// What the save would replace, looked at before anything is written: a read-only file, one that
// is no regular file and one another program changed since it was known are refused.
TPlannedWrite Plan(const TFileContent& file) {
  TPlannedWrite plan;
  plan.file = &file;
  plan.real = FollowLinks(file.fileName);
  struct stat status {};
  if (::stat(plan.real.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) throw EFCreateError(CannotWrite(file.fileName, "It is not a regular file."));
    // The owner's write bit counts for every user, root too: a file made read-only is not overwritten.
    if ((status.st_mode & S_IWUSR) == 0 || ::faccessat(AT_FDCWD, plan.real.c_str(), W_OK, AT_EACCESS) != 0)
      throw EFileReadOnly(CannotWrite(file.fileName, "It is read-only."));
    plan.existing = status;
  } else if (errno != ENOENT) {
    throw EFCreateError(CannotWrite(file.fileName, Cause(errno)));
  }
  // A file deleted since is made again unasked: no other program's text is lost by that.
  if (plan.existing && file.known && *file.known != StampOf(*plan.existing))
    throw EFileChanged(file.fileName, StampOf(*plan.existing));
  plan.temporary = FolderOf(plan.real) + "." + NameOf(plan.real).substr(0, kLongestTemporaryStem) + ".save-tmp";
  return plan;
}

// The save's temporary file, opened, locked and empty. A file of that name left by an interrupted
// save is taken over; anything else in its place (a link, another user's file) is removed first.
int OpenTemporary(const std::string& fileName, const std::string& temporary) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == ELOOP) {
      ::unlink(temporary.c_str());
      continue;
    }
    if (fd < 0) throw EFCreateError(CannotWrite(fileName, "No temporary file can be made beside it: " + Cause(errno) + "."));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      ::close(fd);
      throw EFCreateError(CannotWrite(fileName, "Another save of it is under way."));
    }
    // A save that ended meanwhile may have renamed the file opened: the name must still be it.
    struct stat opened {}, named {};
    const bool stillNamed = ::fstat(fd, &opened) == 0 && ::lstat(temporary.c_str(), &named) == 0 &&
                            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
    const bool own = S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() && opened.st_nlink == 1;
    if (stillNamed && own && ::ftruncate(fd, 0) == 0) return fd;
    ::close(fd);
    if (stillNamed) ::unlink(temporary.c_str());
  }
  throw EFCreateError(CannotWrite(fileName, "No temporary file can be made beside it."));
}

void DropTemporary(TPlannedWrite& plan) {
  if (plan.fd < 0) return;
  ::unlink(plan.temporary.c_str());
  ::close(plan.fd);
  plan.fd = -1;
}

// Writes every byte at the file's present offset; 0, or the error that stopped it.
int WriteAll(int fd, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    written += static_cast<size_t>(n);
  }
  return 0;
}

mode_t NewFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Gives the temporary file the owner, group and mode of the file it replaces; false where this
// user may not.
bool TakeOwnerAndMode(int fd, const struct stat& target) {
  struct stat own {};
  if (::fstat(fd, &own) != 0) return false;
  if ((own.st_uid != target.st_uid || own.st_gid != target.st_gid) && ::fchown(fd, target.st_uid, target.st_gid) != 0)
    return false;
  return ::fchmod(fd, target.st_mode & 07777) == 0;
}

// The new bytes, safe on disk in the temporary file, with the permissions they will have.
void WriteTemporary(TPlannedWrite& plan) {
  plan.fd = OpenTemporary(plan.file->fileName, plan.temporary);
  auto fail = [&](int error) {
    DropTemporary(plan);
    throw EFCreateError(CannotWrite(plan.file->fileName, Cause(error)));
  };
  if (plan.existing) plan.inPlace = plan.existing->st_nlink > 1 || !TakeOwnerAndMode(plan.fd, *plan.existing);
  else if (::fchmod(plan.fd, NewFileMode()) != 0) fail(errno);
  if (int error = WriteAll(plan.fd, plan.file->bytes)) fail(error);
  if (::fsync(plan.fd) != 0) fail(errno);
}

// Copies the bytes into the file itself, for every name and with everything the system says of it.
TFileStamp CopyInPlace(TPlannedWrite& plan) {
  const std::string& fileName = plan.file->fileName;
  const std::string& bytes = plan.file->bytes;
  auto unchanged = [&](int error) {
    DropTemporary(plan);
    throw EFCreateError(CannotWrite(fileName, Cause(error)));
  };
  int fd = ::open(plan.real.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) unchanged(errno);
  // Room for the new bytes first: a full disk stops the copy before it has changed a byte.
  if (!bytes.empty() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS) {
    int error = errno;
    ::close(fd);
    unchanged(error);
  }
  int error = WriteAll(fd, bytes);
  if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  struct stat written {};
  if (error == 0 && ::fstat(fd, &written) != 0) error = errno;
  ::close(fd);
  if (error != 0) {
    // The file may hold part of the new bytes; the temporary file keeps them all.
    ::close(plan.fd);
    plan.fd = -1;
    throw EFCreateError(CannotWrite(fileName, Cause(error)) + "\rIts new text is kept in " + plan.temporary + ".");
  }
  DropTemporary(plan);
  return StampOf(written);
}

// Puts the new bytes in the file's place: the temporary file renamed over it, or copied into it.
TFileStamp Commit(TPlannedWrite& plan) {
  if (plan.inPlace) return CopyInPlace(plan);
  if (::rename(plan.temporary.c_str(), plan.real.c_str()) != 0) {
    int error = errno;
    DropTemporary(plan);
    throw EFCreateError(CannotWrite(plan.file->fileName, Cause(error)));
  }
  struct stat written {};
  const bool known = ::fstat(plan.fd, &written) == 0;
  ::close(plan.fd);
  plan.fd = -1;
  return known ? StampOf(written) : FileStamp(plan.real);
}

// A failure before the first file was replaced, told for all the files.
template <class Error>
[[noreturn]] void RaiseLeftAsTheyWere(const Error& failure, const std::vector<TFileContent>& files) {
  if (files.size() == 1) throw failure;
  std::string names;
  for (const TFileContent& file : files) names += (names.empty() ? "" : ", ") + file.fileName;
  throw Error(failure.Message() + "\rThese files were left as they were: " + names + ".");
}

// Whatever ends a save early, no temporary file stays open or behind.
struct TTemporariesDropped {
  std::vector<TPlannedWrite>& plans;
  ~TTemporariesDropped() {
    for (TPlannedWrite& plan : plans) DropTemporary(plan);
  }
};

}  // namespace

TFileStamp WriteFileAtomic(const std::string& fileName, const std::string& bytes, std::optional<TFileStamp> known) {
  return WriteFilesTogether({{fileName, bytes, known}}).front();
}

std::vector<TFileStamp> WriteFilesTogether(const std::vector<TFileContent>& files) {
  std::vector<TPlannedWrite> plans;
  try {
    for (const TFileContent& file : files) plans.push_back(Plan(file));
  } catch (const EFileChanged&) {
    throw;
  } catch (const EFileReadOnly& failure) {
    RaiseLeftAsTheyWere(failure, files);
  } catch (const EFCreateError& failure) {
    RaiseLeftAsTheyWere(failure, files);
  }
  TTemporariesDropped dropped{plans};
  try {
    for (TPlannedWrite& plan : plans) WriteTemporary(plan);
  } catch (const EFCreateError& failure) {
    RaiseLeftAsTheyWere(failure, files);
  }
  std::vector<TFileStamp> stamps;
  for (size_t i = 0; i < plans.size(); ++i) {
    try {
      stamps.push_back(Commit(plans[i]));
    } catch (const EFCreateError& failure) {
      std::string message = failure.Message();
      for (size_t j = 0; j < i; ++j) message += "\r" + files[j].fileName + " was written.";
      throw EFCreateError(message);
    }
  }
  return stamps;
}

void ForceDirectories(const std::string& folder) {
  std::string path = folder;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path.empty() || DirectoryExists(path)) return;
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0) ForceDirectories(path.substr(0, slash));
  if (::mkdir(path.c_str(), 0777) == 0) return;
  const int error = errno;
  if (error == EEXIST && DirectoryExists(path)) return;
  throw EFCreateError("Cannot create folder " + path + ". " + Cause(error));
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
