#pragma once
// String, number and file-name helpers of the platform layer. Free of Qt: the logic units of both
// programs (file formats, code writers, decoders) build on these alone.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct stat;  // the system's status of a file (sys/stat.h)

namespace platform {

// Base of every exception the programs raise; the message loop shows Message() in a message box.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

class EConvertError : public Exception { using Exception::Exception; };
class EFOpenError : public Exception { using Exception::Exception; };
class EFCreateError : public Exception { using Exception::Exception; };

// Integer text: optional sign, decimal digits, or hexadecimal after "$" or "0x". Blanks around it are
// not allowed, as in the framework. StrToInt raises EConvertError with the framework's text.
bool TryStrToInt(const std::string& text, int& value);
int StrToInt(const std::string& text);
int StrToIntDef(const std::string& text, int fallback);
std::string IntToStr(long long value);

std::string UpperCase(const std::string& text);  // ASCII letters only, as the ANSI routines here
std::string LowerCase(const std::string& text);
bool SameText(const std::string& a, const std::string& b);
bool ContainsText(const std::string& text, const std::string& part);  // ignoring letter case
std::string Trim(const std::string& text);

// File names: both "/" and "\" separate folders, since stored names may come from old files.
std::string ExtractFilePath(const std::string& fileName);  // folder with its trailing separator
std::string ExtractFileDir(const std::string& fileName);   // folder without the trailing separator
std::string ExtractFileName(const std::string& fileName);
std::string ExtractFileExt(const std::string& fileName);   // with the dot, "" when none
std::string ChangeFileExt(const std::string& fileName, const std::string& ext);
std::string IncludeTrailingPathDelimiter(const std::string& folder);

bool FileExists(const std::string& fileName);
bool DirectoryExists(const std::string& folder);
bool DeleteFile(const std::string& fileName);
// True when both files exist and the first was last written before the second.
bool IsOlderFile(const std::string& fileName, const std::string& than);

// What a file on disk is: which file (device and inode), its size and its modification time. A
// file another program has written or replaced since has another stamp; a missing one is not there.
struct TFileStamp {
  bool exists = false;
  uint64_t device = 0, inode = 0;
  int64_t size = 0, seconds = 0, nanoseconds = 0;
  friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
};
TFileStamp FileStamp(const std::string& fileName);  // of the file a symbolic link points to
TFileStamp StampOf(const struct stat& status);

// A file as the program last read or wrote it.
struct TKnownFile {
  std::string fileName;
  TFileStamp stamp;
  // What a save to the name is to find on disk: the stamp for the known file, nothing for another.
  std::optional<TFileStamp> StampFor(const std::string& name) const;
};

// What a file's mode says stands at its name, as messages name it: "a named pipe", "a folder",
// "a character device", "a block device", "a socket"; "" for a regular file or any other.
std::string KindOfFile(unsigned mode);
// Anything at the name: a file, a folder, a named pipe, a device.
bool PathExists(const std::string& fileName);
// Raises EFOpenError naming what stands at the name when it is there and no regular file.
void RequireRegularFile(const std::string& fileName);

// A user's file opened for reading: every reader of both programs comes through here. The open
// never waits (a named pipe with no writer would hold the program for good), and only a regular
// file is kept open: a named pipe, a folder, a device or a socket is refused with EFOpenError
// naming what it is. The stamp is that of the file opened.
class TReadHandle {
 public:
  explicit TReadHandle(const std::string& fileName);  // raises EFOpenError
  ~TReadHandle();
  TReadHandle(const TReadHandle&) = delete;
  TReadHandle& operator=(const TReadHandle&) = delete;
  int Descriptor() const { return fd_; }
  const TFileStamp& Stamp() const { return stamp_; }

 private:
  int fd_ = -1;
  TFileStamp stamp_;
};

// Whole-file byte I/O. ReadFileBytes refuses a file longer than the largest size given, with
// EFOpenError: a device such as /dev/zero never ends, and a file far larger than any the programs
// write would take more memory than the machine has. The stamp, when asked for, is that of the
// file as it was opened.
constexpr size_t kLargestReadFile = size_t{256} << 20;
std::string ReadFileBytes(const std::string& fileName, size_t largest = kLargestReadFile,
                          TFileStamp* stamp = nullptr);  // raises EFOpenError

// Makes the folder and the folders above it that are missing; raises EFCreateError naming the
// folder that could not be made and why.
void ForceDirectories(const std::string& folder);

// The folder of the user's settings: $XDG_CONFIG_HOME, else .config in the home folder ($HOME, or
// the password database's when HOME is not set). Relative values are no such folder and are passed
// over, so the settings never depend on the folder a program was started from.
std::string UserConfigFolder();

// Replaces every "%s" in order with the arguments (the message tables use only %s and %d).
std::string FormatText(const std::string& pattern, std::initializer_list<std::string> args);

}  // namespace platform
