#include "platform/FileSave.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

namespace platform {

EFileChanged::EFileChanged(const std::string& fileName, const TFileStamp& now)
    : EFCreateError("Cannot write file " + fileName + ". Another program has changed it since it was read."),
      fileName_(fileName),
      now_(now) {}

namespace {

constexpr int kMostLinks = 40;                 // as many as the system follows
constexpr size_t kLongestStem = 200;           // a name made beside a file stays within 255 bytes
constexpr int kTemporaryAttempts = 3;
constexpr size_t kLargestJournal = 1 << 20;
// A save waits this long for another save of the same file, which takes as long as its writing.
constexpr auto kLongestLockWait = std::chrono::seconds(10);

TSaveStepHook stepHook = nullptr;

void Step(const char* name) {
  if (stepHook != nullptr) stepHook(name);
}

std::string Cause(int error) { return std::strerror(error); }

std::string CannotWrite(const std::string& fileName, const std::string& cause) {
  return "Cannot write file " + fileName + ". " + cause;
}

// Paths on disk: only "/" separates folders here.
std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// A file of the save's own beside the real file: one name per file and purpose.
std::string Beside(const std::string& real, const char* purpose) {
  return FolderOf(real) + "." + NameOf(real).substr(0, kLongestStem) + purpose;
}

// Why nothing can be made beside the file, in the user's words where the cause is theirs.
std::string NoFileBeside(int error) {
  if (error == EACCES) return "You have no permission to make files in its folder.";
  return "No file can be made beside it: " + Cause(error) + ".";
}

std::string NotRegular(mode_t mode) {
  const std::string kind = KindOfFile(mode);
  return kind.empty() ? "It is not a regular file." : "It is " + kind + ", not a regular file.";
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The name still stands for the file open at fd.
bool StillNamed(int fd, const std::string& path) {
  struct stat opened {}, named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(opened, named);
}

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

// Takes the exclusive lock of an open file, waiting for another holder until the deadline:
// 0, EWOULDBLOCK when the wait was too long, or the error of a file system without locks.
int WaitForLock(int fd, std::chrono::steady_clock::time_point deadline) {
  auto pause = std::chrono::microseconds(100);
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return errno;
    if (std::chrono::steady_clock::now() > deadline) return EWOULDBLOCK;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(20000));
  }
}

// The locks a save holds from before it looks at its files until they are replaced. The lock of a
// name is a lock file beside the file, which a rename does not take away; it is removed before it
// is let go, so a save waiting on it finds the name gone and makes it anew. The file itself is
// locked too, for saves through its other hard links, which the save copies into.
class TSaveLocks {
 public:
  TSaveLocks() = default;
  TSaveLocks(const TSaveLocks&) = delete;
  TSaveLocks& operator=(const TSaveLocks&) = delete;
  ~TSaveLocks() {
    for (auto held = held_.rbegin(); held != held_.rend(); ++held) {
      if (!held->lockFile.empty()) ::unlink(held->lockFile.c_str());
      ::close(held->fd);
    }
  }

  void LockName(const std::string& fileName, const std::string& real) {
    if (!names_.insert(real).second) return;
    const std::string lockFile = Beside(real, ".save-lock");
    for (int attempt = 0;; ++attempt) {
      int fd = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
      if (fd < 0 && errno == ELOOP && attempt < kTemporaryAttempts) {
        ::unlink(lockFile.c_str());
        continue;
      }
      if (fd < 0) throw EFCreateError(CannotWrite(fileName, NoFileBeside(errno)));
      Wait(fd, fileName);
      if (StillNamed(fd, lockFile)) {
        held_.push_back({lockFile, fd});
        return;
      }
      ::close(fd);
      if (std::chrono::steady_clock::now() > deadline_) Refuse(fileName);
    }
  }

  // The file itself, when it is a regular file this user can open; one that cannot be opened
  // cannot be written either, which its check says.
  void LockFile(const std::string& fileName, const std::string& real) {
    struct stat named {};
    if (::stat(real.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return;  // opening a pipe or device acts
    int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = ::open(real.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !files_.insert({status.st_dev, status.st_ino}).second) {
      ::close(fd);
      return;
    }
    Wait(fd, fileName);
    held_.push_back({"", fd});
  }

 private:
  struct THeld {
    std::string lockFile;  // empty for a lock on the file itself
    int fd;
  };

  void Wait(int fd, const std::string& fileName) {
    if (WaitForLock(fd, deadline_) != EWOULDBLOCK) return;
    ::close(fd);
    Refuse(fileName);
  }

  [[noreturn]] static void Refuse(const std::string& fileName) {
    throw EFCreateError(CannotWrite(fileName, "Another save of it is under way."));
  }

  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + kLongestLockWait;
  std::vector<THeld> held_;
  std::set<std::string> names_;
  std::set<std::pair<dev_t, ino_t>> files_;
};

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

// Copies the bytes into the file itself, keeping every name and everything the system says of it:
// 0 and its stamp, or the error that stopped it (the file may then hold part of the bytes).
int CopyInto(const std::string& real, const std::string& bytes, TFileStamp& stamp) {
  int fd = ::open(real.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  // Room for the new bytes first: a full disk stops the copy before it has changed a byte.
  if (!bytes.empty() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS) {
    int error = errno;
    ::close(fd);
    return error;
  }
  int error = WriteAll(fd, bytes);
  if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  struct stat written {};
  if (error == 0 && ::fstat(fd, &written) != 0) error = errno;
  ::close(fd);
  if (error == 0) stamp = StampOf(written);
  return error;
}

void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// One file of a save of files together as its journal records it: how its new bytes take its
// place, where they wait, and the stamp of the temporary file that holds them, so that a later
// file of the same name is never taken for them.
struct TJournalEntry {
  bool inPlace = false;
  std::string temporary, real;
  TFileStamp stamp;
};

std::string JournalText(const std::vector<TJournalEntry>& entries) {
  std::ostringstream text;
  for (const TJournalEntry& entry : entries) {
    const TFileStamp& s = entry.stamp;
    text << (entry.inPlace ? "copy" : "rename") << '\0' << entry.temporary << '\0' << entry.real << '\0' << s.device
         << ' ' << s.inode << ' ' << s.size << ' ' << s.seconds << ' ' << s.nanoseconds << '\0';
  }
  return text.str();
}

// A journal is only taken from this user's own save: one that another user could have written (or
// that names files but by their own temporary files) would have this user's program move any file.
std::vector<TJournalEntry> ReadJournal(const std::string& journal) {
  struct stat status {};
  if (::lstat(journal.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
      (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    throw EFCreateError("The journal " + journal + " is not this user's.");
  const std::string bytes = ReadFileBytes(journal, kLargestJournal);
  std::vector<std::string> fields;
  for (size_t start = 0, end; start < bytes.size(); start = end + 1) {
    end = bytes.find('\0', start);
    if (end == std::string::npos) end = bytes.size();
    fields.push_back(bytes.substr(start, end - start));
  }
  if (fields.empty() || fields.size() % 4 != 0) throw EFCreateError("The journal " + journal + " is damaged.");
  std::vector<TJournalEntry> entries;
  for (size_t i = 0; i < fields.size(); i += 4) {
    TJournalEntry entry{fields[i] == "copy", fields[i + 1], fields[i + 2], {}};
    TFileStamp& s = entry.stamp;
    s.exists = true;
    std::istringstream(fields[i + 3]) >> s.device >> s.inode >> s.size >> s.seconds >> s.nanoseconds;
    if (entry.temporary != Beside(entry.real, ".save-tmp"))
      throw EFCreateError("The journal " + journal + " is damaged.");
    entries.push_back(entry);
  }
  return entries;
}

// The temporary file the journal names, if it is still the one the journal recorded.
bool StillWaiting(const TJournalEntry& entry) {
  struct stat status {};
  return ::lstat(entry.temporary.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         StampOf(status) == entry.stamp;
}

// Puts the new bytes of one journal entry in place, if they still wait.
void Finish(const TJournalEntry& entry) {
  if (!StillWaiting(entry)) return;
  if (!entry.inPlace) {
    if (::rename(entry.temporary.c_str(), entry.real.c_str()) != 0)
      throw EFCreateError(CannotWrite(entry.real, Cause(errno)));
    return;
  }
  TFileStamp written;
  if (int error = CopyInto(entry.real, ReadFileBytes(entry.temporary), written))
    throw EFCreateError(CannotWrite(entry.real, Cause(error)));
  ::unlink(entry.temporary.c_str());
}

void RemoveJournals(const std::vector<TJournalEntry>& entries) {
  for (const TJournalEntry& entry : entries) SyncFolder(FolderOf(entry.real));
  for (const TJournalEntry& entry : entries) {
    ::unlink(Beside(entry.real, ".save-journal").c_str());
    ::unlink(Beside(entry.real, ".save-journal-tmp").c_str());
  }
}

// Finishes the save recorded in the journal beside a file, under the locks of all its files.
void FinishJournal(const std::string& fileName, const std::string& real, TSaveLocks& locks) {
  const std::string journal = Beside(real, ".save-journal");
  struct stat status {};
  if (::lstat(journal.c_str(), &status) != 0) return;
  locks.LockName(fileName, real);
  try {
    const std::vector<TJournalEntry> entries = ReadJournal(journal);
    for (const TJournalEntry& entry : entries) locks.LockName(entry.real, entry.real);
    // Another program may have finished it while this one waited for the locks.
    if (::lstat(journal.c_str(), &status) != 0) return;
    for (const TJournalEntry& entry : entries) Finish(entry);
    RemoveJournals(entries);
  } catch (const Exception& failure) {
    throw EFCreateError(CannotWrite(fileName, "An interrupted save of it cannot be finished: " + failure.Message()));
  }
}

// One file of a save: where its bytes go, what stands there now, and its temporary file.
struct TPlannedWrite {
  const TFileContent* file = nullptr;
  std::string real;                       // the file itself, symbolic links followed
  std::optional<struct stat> existing;    // the file the save replaces
  std::string temporary;                  // beside the real file: one name per file
  int fd = -1;                            // the temporary file, open until it is in place
  bool inPlace = false;                   // the bytes are copied into the file, not renamed over it
};

TPlannedWrite Resolve(const TFileContent& file) {
  TPlannedWrite plan;
  plan.file = &file;
  plan.real = FollowLinks(file.fileName);
  plan.temporary = Beside(plan.real, ".save-tmp");
  return plan;
}

// Why this user may not write an existing regular file, or nothing.
std::optional<std::string> WriteRefusal(const std::string& real, const struct stat& status) {
  // The owner's write bit counts for every user, root too: a file made read-only is not overwritten.
  if ((status.st_mode & S_IWUSR) == 0) return "It is read-only.";
  if (::faccessat(AT_FDCWD, real.c_str(), W_OK, AT_EACCESS) == 0) return std::nullopt;
  if (errno == EROFS) return "It is read-only.";
  return "You have no permission to write it.";
}

// What the save would replace, looked at under the save's locks before anything is written: a
// read-only file, one that is no regular file and one another program changed since it was known
// are refused.
void Check(TPlannedWrite& plan) {
  const TFileContent& file = *plan.file;
  struct stat status {};
  if (::stat(plan.real.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode))
      throw EFCreateError(CannotWrite(file.fileName, NotRegular(status.st_mode)));
    if (std::optional<std::string> refusal = WriteRefusal(plan.real, status))
      throw EFileReadOnly(CannotWrite(file.fileName, *refusal));
    plan.existing = status;
  } else if (errno != ENOENT) {
    throw EFCreateError(CannotWrite(file.fileName, Cause(errno)));
  }
  // A file deleted since is made again unasked: no other program's text is lost by that.
  if (plan.existing && file.known && *file.known != StampOf(*plan.existing))
    throw EFileChanged(file.fileName, StampOf(*plan.existing));
}

void RefuseTheSameFileTwice(const std::vector<TPlannedWrite>& plans) {
  std::set<std::string> reals;
  for (const TPlannedWrite& plan : plans)
    if (!reals.insert(plan.real).second)
      throw EFCreateError(CannotWrite(plan.file->fileName, "The same save would write it twice."));
}

// Locks every file of the save, in one order for every save, so two saves of files together never
// each hold what the other waits for, and finishes any earlier save of them that was cut off.
void LockAndFinishEarlierSaves(std::vector<TPlannedWrite>& plans, TSaveLocks& locks) {
  std::vector<const TPlannedWrite*> ordered;
  for (const TPlannedWrite& plan : plans) ordered.push_back(&plan);
  std::sort(ordered.begin(), ordered.end(), [](auto a, auto b) { return a->real < b->real; });
  for (const TPlannedWrite* plan : ordered) locks.LockName(plan->file->fileName, plan->real);
  for (const TPlannedWrite* plan : ordered) locks.LockFile(plan->file->fileName, plan->real);
  for (const TPlannedWrite* plan : ordered) FinishJournal(plan->file->fileName, plan->real, locks);
}

// The save's temporary file, opened and empty. A file of that name left by an interrupted save is
// taken over; anything else in its place (a link, another user's file) is removed first.
int OpenTemporary(const std::string& fileName, const std::string& temporary) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0 && errno == ELOOP) {
      ::unlink(temporary.c_str());
      continue;
    }
    if (fd < 0) throw EFCreateError(CannotWrite(fileName, NoFileBeside(errno)));
    struct stat opened {};
    const bool own = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
                     opened.st_nlink == 1;
    if (own && ::ftruncate(fd, 0) == 0) return fd;
    ::close(fd);
    ::unlink(temporary.c_str());
  }
  throw EFCreateError(CannotWrite(fileName, "No temporary file can be made beside it."));
}

void DropTemporary(TPlannedWrite& plan) {
  if (plan.fd < 0) return;
  ::unlink(plan.temporary.c_str());
  ::close(plan.fd);
  plan.fd = -1;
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

TJournalEntry EntryOf(const TPlannedWrite& plan) {
  struct stat status {};
  ::fstat(plan.fd, &status);
  return {plan.inPlace, plan.temporary, plan.real, StampOf(status)};
}

// The record of a save of files together, beside each of them, on disk before the first file is
// replaced: each journal is written whole under another name and then renamed into place. The
// last file's journal is the first written and the last removed (RemoveJournals), so a reader that
// starts with the last file finds it whenever the save left one.
std::vector<TJournalEntry> WriteJournals(const std::vector<TPlannedWrite>& plans) {
  std::vector<TJournalEntry> entries;
  for (const TPlannedWrite& plan : plans) entries.push_back(EntryOf(plan));
  const std::string text = JournalText(entries);
  for (auto next = plans.rbegin(); next != plans.rend(); ++next) {
    const TPlannedWrite& plan = *next;
    const std::string unfinished = Beside(plan.real, ".save-journal-tmp");
    ::unlink(unfinished.c_str());  // what a cut-off save left, or anything else put there
    int fd = ::open(unfinished.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw EFCreateError(CannotWrite(plan.file->fileName, NoFileBeside(errno)));
    int error = WriteAll(fd, text);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    ::close(fd);
    if (error == 0 && ::rename(unfinished.c_str(), Beside(plan.real, ".save-journal").c_str()) != 0) error = errno;
    if (error != 0) {
      RemoveJournals(entries);
      throw EFCreateError(CannotWrite(plan.file->fileName, Cause(error)));
    }
    Step("journal written");
  }
  for (const TJournalEntry& entry : entries) SyncFolder(FolderOf(entry.real));
  return entries;
}

// Copies the bytes into the file itself, for every name and with everything the system says of it.
TFileStamp CopyInPlace(TPlannedWrite& plan) {
  const std::string& fileName = plan.file->fileName;
  TFileStamp written;
  if (int error = CopyInto(plan.real, plan.file->bytes, written)) {
    // The file may hold part of the new bytes; the temporary file keeps them all.
    ::close(plan.fd);
    plan.fd = -1;
    throw EFCreateError(CannotWrite(fileName, Cause(error)) + "\rIts new text is kept in " + plan.temporary + ".");
  }
  DropTemporary(plan);
  return written;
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

// Replaces every file by its temporary one; a journal, when there is one, is removed once all are.
std::vector<TFileStamp> CommitAll(std::vector<TPlannedWrite>& plans, const std::vector<TFileContent>& files,
                                  const std::vector<TJournalEntry>& journal) {
  std::vector<TFileStamp> stamps;
  for (size_t i = 0; i < plans.size(); ++i) {
    try {
      stamps.push_back(Commit(plans[i]));
    } catch (const EFCreateError& failure) {
      RemoveJournals(journal);
      std::string message = failure.Message();
      for (size_t j = 0; j < i; ++j) message += "\r" + files[j].fileName + " was written.";
      throw EFCreateError(message);
    }
    Step("replaced");
  }
  RemoveJournals(journal);
  return stamps;
}

}  // namespace

void SetSaveStepHook(TSaveStepHook hook) { stepHook = hook; }

TFileStamp WriteFileAtomic(const std::string& fileName, const std::string& bytes, std::optional<TFileStamp> known) {
  return WriteFilesTogether({{fileName, bytes, known}}).front();
}

std::vector<TFileStamp> WriteFilesTogether(const std::vector<TFileContent>& files) {
  std::vector<TPlannedWrite> plans;
  TSaveLocks locks;
  try {
    for (const TFileContent& file : files) plans.push_back(Resolve(file));
    RefuseTheSameFileTwice(plans);
    LockAndFinishEarlierSaves(plans, locks);
    for (TPlannedWrite& plan : plans) Check(plan);
  } catch (const EFileChanged&) {
    throw;
  } catch (const EFileReadOnly& failure) {
    RaiseLeftAsTheyWere(failure, files);
  } catch (const EFCreateError& failure) {
    RaiseLeftAsTheyWere(failure, files);
  }
  Step("checked");
  TTemporariesDropped dropped{plans};
  std::vector<TJournalEntry> journal;
  try {
    for (TPlannedWrite& plan : plans) {
      WriteTemporary(plan);
      Step("temporary written");
    }
    if (plans.size() > 1) journal = WriteJournals(plans);
  } catch (const EFCreateError& failure) {
    RaiseLeftAsTheyWere(failure, files);
  }
  return CommitAll(plans, files, journal);
}

void FinishInterruptedSave(const std::string& fileName) {
  std::string real;
  try {
    real = FollowLinks(fileName);
  } catch (const EFCreateError&) {
    return;  // a name that leads nowhere is for its reader to report
  }
  // A lock file of a save that was cut off goes with it: taking the lock shows no save runs.
  auto there = [&](const char* purpose) {
    struct stat status {};
    return ::lstat(Beside(real, purpose).c_str(), &status) == 0;
  };
  if (!there(".save-journal") && !there(".save-lock")) return;
  try {
    TSaveLocks locks;
    locks.LockName(fileName, real);
    FinishJournal(fileName, real, locks);
    ::unlink(Beside(real, ".save-journal-tmp").c_str());
  } catch (const EFCreateError& failure) {
    throw EFOpenError(failure.Message());
  }
}

}  // namespace platform
