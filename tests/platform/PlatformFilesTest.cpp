// String lists, settings files and atomic writes against real files.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <latch>
#include <thread>

#include "TestSupport.h"
#include "platform/IniFile.h"
#include "platform/StringList.h"
#include "platform/FileSave.h"
#include "platform/SysUtils.h"

using namespace platform;
using testsupport::ReadFile;
using testsupport::WriteFile;

class PlatformFiles : public testsupport::ScriptedTest {};

TEST_F(PlatformFiles, StringListReadsAnyLineEndAndWritesCrLf) {
  WriteFile(temp_.File("a.txt"), "one\r\ntwo\nthree\rfour");
  TStringList list;
  list.LoadFromFile(temp_.File("a.txt"));
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list[3], "four");
  list.SaveToFile(temp_.File("b.txt"));
  EXPECT_EQ(ReadFile(temp_.File("b.txt")), "one\r\ntwo\r\nthree\r\nfour\r\n");
  EXPECT_EQ(list.IndexOf("TWO"), 1);
  EXPECT_EQ(list.Get(99), "");
}

TEST_F(PlatformFiles, FailedAtomicWriteKeepsOldFile) {
  std::string folder = temp_.File("ro");
  mkdir(folder.c_str(), 0755);
  WriteFile(folder + "/keep.txt", "old");
  ASSERT_TRUE(testsupport::MakeFolderReadOnly(folder));
  EXPECT_THROW(WriteFileAtomic(folder + "/keep.txt", "new"), EFCreateError);
  testsupport::MakeFolderWritable(folder);
  EXPECT_EQ(ReadFile(folder + "/keep.txt"), "old");
}

// A save cut off halfway (here by the limit on a file's size, as a kill would cut it) leaves its
// temporary file behind and the old file whole; the next save of that file takes it away.
TEST_F(PlatformFiles, TheNextSaveRemovesWhatAnInterruptedSaveLeft) {
  const std::string file = temp_.File("Hello.java");
  WriteFile(file, "old\n");
  const pid_t saver = fork();
  if (saver == 0) {
    const rlimit small{4096, 4096}, noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &small);
    try {
      WriteFileAtomic(file, std::string(size_t{1} << 20, 'x'));
    } catch (...) {
    }
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(saver, &status, 0), saver);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not cut off";
  auto entries = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temp_.Path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  ASSERT_GT(entries().size(), 2u) << "the cut-off save left nothing";
  EXPECT_EQ(ReadFile(file), "old\n");
  WriteFileAtomic(file, "new\n");
  EXPECT_EQ(entries(), (std::vector<std::string>{"Hello.java", "config"}));
  EXPECT_EQ(ReadFile(file), "new\n");
}

namespace {

// How a save of a file known by its stamp ended: 1 it wrote the file, 2 it was told of another
// program's change, 0 anything else.
int SaveOutcome(const std::string& file, const std::string& bytes, const TFileStamp& known) {
  try {
    WriteFileAtomic(file, bytes, known);
    return 1;
  } catch (const EFileChanged&) {
    return 2;
  } catch (...) {
    return 0;
  }
}

// Two saves of one file from the same reading, started together in two threads, each through its
// own name of the file.
std::pair<int, int> RaceInThreads(const std::string& file, const std::string& name, const TFileStamp& known) {
  std::latch start(2);
  int one = 0, two = 0;
  std::thread first([&] {
    start.arrive_and_wait();
    one = SaveOutcome(file, "one\n", known);
  });
  std::thread second([&] {
    start.arrive_and_wait();
    two = SaveOutcome(name, "two\n", known);
  });
  first.join();
  second.join();
  return {one, two};
}

// The same in two processes, let go together when the gate they wait on closes.
std::pair<int, int> RaceInProcesses(const std::string& file, const std::string& name, const TFileStamp& known) {
  int gate[2];
  if (pipe(gate) != 0) return {0, 0};
  auto saver = [&](const std::string& target, const char* bytes) {
    const pid_t pid = fork();
    if (pid == 0) {
      close(gate[1]);
      char ignored;
      while (read(gate[0], &ignored, 1) > 0) {
      }
      _exit(SaveOutcome(target, bytes, known));
    }
    return pid;
  };
  const pid_t first = saver(file, "one\n"), second = saver(name, "two\n");
  close(gate[0]);
  close(gate[1]);
  auto outcome = [](pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  };
  const int one = outcome(first);
  return {one, outcome(second)};
}

}  // namespace

// Two saves of a file from the same reading, at the same moment, in one program or in two, through
// one name or two hard links: one writes the file and the other is told that another program
// changed it, whatever the timing.
TEST_F(PlatformFiles, OfTwoSavesFromTheSameReadingOneWritesAndTheOtherIsToldOfTheChange) {
  const std::string file = temp_.File("Race.java"), link = temp_.File("Link.java");
  using TRace = std::function<std::pair<int, int>(const std::string&, const std::string&, const TFileStamp&)>;
  const struct {
    const char* how;
    TRace race;
    bool hardLinked;
  } races[] = {{"threads", RaceInThreads, false},
               {"processes", RaceInProcesses, false},
               {"threads through two hard links", RaceInThreads, true}};
  constexpr int kTries = 50;
  for (const auto& [how, race, hardLinked] : races) {
    for (int attempt = 0; attempt < kTries; ++attempt) {
      WriteFile(file, "read\n");
      if (hardLinked && !std::filesystem::exists(link)) std::filesystem::create_hard_link(file, link);
      const auto [one, two] = race(file, hardLinked ? link : file, FileStamp(file));
      ASSERT_EQ(std::make_pair(std::min(one, two), std::max(one, two)), std::make_pair(1, 2))
          << how << ", attempt " << attempt;
      ASSERT_EQ(ReadFile(file), one == 1 ? "one\n" : "two\n") << how << ", attempt " << attempt;
    }
    std::filesystem::remove(link);
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(temp_.Path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Race.java", "config"})) << "nothing is left beside the file";
}

// A journal of files saved together moves files when the save is finished: one that another user
// could have put beside a file, or that names another file than the save's own temporary one, is
// refused and moves nothing.
TEST_F(PlatformFiles, AJournalNotOfThisUsersOwnSaveMovesNothing) {
  const std::string page = temp_.File("Page.java"), journal = temp_.File(".Page.java.save-journal");
  const std::string planted = temp_.File("planted"), ownTemporary = temp_.File(".Page.java.save-tmp");
  const struct {
    const char* how;
    std::string temporary;
    bool othersFile;
  } journals[] = {{"another user's journal", ownTemporary, true}, {"another file moved", planted, false}};
  for (const auto& [how, temporary, othersFile] : journals) {
    if (othersFile && geteuid() != 0) continue;  // only root can give the journal to another user
    WriteFile(page, "mine\n");
    WriteFile(temporary, "planted\n");
    const TFileStamp stamp = FileStamp(temporary);
    using std::to_string;
    const std::string record = std::string("rename") + '\0' + temporary + '\0' + page + '\0' + to_string(stamp.device) +
                               ' ' + to_string(stamp.inode) + ' ' + to_string(stamp.size) + ' ' +
                               to_string(stamp.seconds) + ' ' + to_string(stamp.nanoseconds) + '\0';
    WriteFile(journal, record);
    chmod(journal.c_str(), 0600);
    if (othersFile) ASSERT_EQ(chown(journal.c_str(), 65534, 65534), 0);
    EXPECT_THROW(FinishInterruptedSave(page), EFOpenError) << how;
    EXPECT_EQ(ReadFile(page), "mine\n") << how;
    std::filesystem::remove(journal);
    std::filesystem::remove(temporary);
  }
}

// Reading stops at the largest size asked for, whatever the file claims, and a device without an
// end is not read at all.
TEST_F(PlatformFiles, ReadingStopsAtTheLargestSize) {
  constexpr size_t kLargest = size_t{1} << 20;
  const std::string exact = temp_.File("exact.bin");
  const std::string over = temp_.File("over.bin");
  WriteFile(exact, std::string(kLargest, 'a'));
  WriteFile(over, std::string(kLargest + 1, 'a'));
  EXPECT_EQ(ReadFileBytes(exact, kLargest).size(), kLargest);
  const std::pair<std::string, std::string> refusals[] = {
      {over, "It is larger than 1 MB."},
      {"/dev/zero", "It is a character device, not a file the program reads."}};
  for (const auto& [name, why] : refusals) {
    try {
      ReadFileBytes(name, kLargest);
      ADD_FAILURE() << name << " was read";
    } catch (const EFOpenError& refused) {
      EXPECT_EQ(refused.Message(), "Cannot open file " + name + ". " + why);
    }
  }
  TStringList lines;
  EXPECT_THROW(lines.LoadFromFile("/dev/zero"), EFOpenError);
}

TEST_F(PlatformFiles, IniFileKeepsOrderRawValuesAndUnknownKeys) {
  WriteFile(temp_.File("s.ini"), "[Desk Top]\r\nLeft=12\r\nOdd=\"a;b\" 'c'\r\n[Other]\r\nKeep=me\r\n");
  TIniFile ini(temp_.File("s.ini"));
  EXPECT_TRUE(ini.Loaded());
  EXPECT_EQ(ini.ReadInteger("desk top", "LEFT", 0), 12);
  EXPECT_EQ(ini.ReadString("Desk Top", "Odd", ""), "\"a;b\" 'c'");
  EXPECT_EQ(ini.ReadInteger("Desk Top", "Odd", 7), 7);
  // Lines are counted at every line end, blank and comment lines too, for messages naming a value.
  ini.SetText("; note\r[A]\n\nx=1\r\ny = 2\n[B]\rz=3");
  const std::pair<const char*, int> lines[] = {{"x", 4}, {"Y", 5}, {"z", 0}, {"none", 0}};
  for (const auto& [key, line] : lines) EXPECT_EQ(ini.LineOf("a", key), line) << key;
  EXPECT_EQ(ini.LineOf("B", "z"), 7);
  ini.WriteInteger("A", "x", 9);
  EXPECT_EQ(ini.LineOf("A", "x"), 0) << "a value written is no longer the file's";
  ini.SetText(ReadFile(temp_.File("s.ini")));
  ini.WriteBool("Desk Top", "Flag", true);
  ini.UpdateFile();
  EXPECT_EQ(ReadFile(temp_.File("s.ini")),
            "[Desk Top]\nLeft=12\nOdd=\"a;b\" 'c'\nFlag=1\n\n[Other]\nKeep=me\n");
  TIniFile missing(temp_.File("none.ini"));
  EXPECT_FALSE(missing.Loaded());
  EXPECT_EQ(missing.ReadString("A", "B", "dflt"), "dflt");
}

TEST_F(PlatformFiles, IntegerTextAndFileNames) {
  EXPECT_EQ(StrToInt("-42"), -42);
  EXPECT_EQ(StrToInt("$1F"), 31);
  EXPECT_THROW(StrToInt("12a"), EConvertError);
  EXPECT_THROW(StrToInt("99999999999"), EConvertError);
  EXPECT_EQ(ExtractFilePath("/a/b/c.java"), "/a/b/");
  EXPECT_EQ(ExtractFileName("C:\\x\\Y.java"), "Y.java");
  EXPECT_EQ(ExtractFileExt("/a.b/c"), "");
  EXPECT_EQ(ChangeFileExt("/a/b.java", ".jfm"), "/a/b.jfm");
}
