#pragma once
// The one save under every writer of both programs. Free of Qt.
#include <optional>
#include <string>
#include <vector>

#include "platform/SysUtils.h"

namespace platform {

// A file its owner may not write (the mode says so, whoever saves) or this user may not write.
class EFileReadOnly : public EFCreateError { using EFCreateError::EFCreateError; };

// A file that another program changed on disk after the program read or last wrote it. Nothing
// was written; the file as it now is can be accepted by saving again with Now() as its stamp.
class EFileChanged : public EFCreateError {
 public:
  EFileChanged(const std::string& fileName, const TFileStamp& now);
  const std::string& FileName() const { return fileName_; }
  const TFileStamp& Now() const { return now_; }

 private:
  std::string fileName_;
  TFileStamp now_;
};

struct TFileContent {
  std::string fileName, bytes;
  // The file as the program read or last wrote it; the save is refused (EFileChanged) when the
  // file on disk is another now (a file deleted since is simply made again). None: the file is
  // written whatever it holds.
  std::optional<TFileStamp> known = std::nullopt;
};

// Every save of a user's file goes through these, and each returns the stamp of what it wrote.
// - The file a symbolic link points to is written; the link stays a link.
// - A lock file beside the file (".name.save-lock", one name per file, gone when the save ends) is
//   held from before the file is looked at until it is replaced, with a lock on the file itself
//   for its other hard links: a second save of the file, in this program or another, waits and then
//   finds the file the first one wrote.
// - The new bytes go into a temporary file beside the real file, which is renamed over it, so a
//   failed write leaves the old file whole. The temporary file has one name per file, so the next
//   save replaces what an interrupted save left.
// - The replaced file's owner, group and mode are kept. Where the rename would lose them (this user
//   may not give the file its owner or group) or part a file from its other hard links, the new
//   bytes, once safe in the temporary file, are copied into the file itself.
// - A read-only file and one this user may not write are refused with EFileReadOnly, one changed
//   on disk with EFileChanged, and anything that is not a regular file with EFCreateError naming
//   what it is, all before anything is written.
TFileStamp WriteFileAtomic(const std::string& fileName, const std::string& bytes,
                           std::optional<TFileStamp> known = std::nullopt);
// Files that belong together are replaced together: every file is checked and every temporary
// file written before the first is renamed over its target, so a full disk or a refused write
// replaces none of them. Before the first rename a journal beside each file (".name.save-journal")
// records the whole save; a save cut off after that is finished by FinishInterruptedSave, or by the
// next save of any of the files, so that a reader finds all the files old or all new. The last
// file's journal is there whenever another is: a reader that finishes the last file's save first
// (a page before the design its first line names) reads none of the files half-saved. The
// EFCreateError raised says which of the files were replaced (none, unless a rename failed). The
// stamps are in the order of the files.
std::vector<TFileStamp> WriteFilesTogether(const std::vector<TFileContent>& files);

// Finishes a save of files together that was cut off after its journal beside the file was
// written; nothing is done when there is none. Run before a file of such a group is read. Raises
// EFOpenError naming the file and the cause when the save cannot be finished.
void FinishInterruptedSave(const std::string& fileName);

// Test seam: called between the steps of every save, with the name of the step just done.
using TSaveStepHook = void (*)(const char* step);
void SetSaveStepHook(TSaveStepHook hook);

}  // namespace platform
