// Every save of both programs writes the user's file where it really lives and as the file system
// has it: through a symbolic link, to a file with other hard links, with its owner, group and mode;
// it refuses a read-only file, one this user may not write and anything but a regular file, naming
// the cause, and asks before it overwrites another program's change.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>

#include "BothPrograms.h"
#include "designer/FormDesigner_f.h"
#include "platform/FileSave.h"
#include "platform/Menus.h"
#include "platform/RichEdit.h"
#include "platform/SysUtils.h"
#include "workbench/Settings.h"

namespace fs = std::filesystem;
using platform::ModalAnswer;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// Menu commands; the item is looked up when the command runs, in the windows of that case.
using TItemOf = platform::TMenuItem* (*)();
std::function<void()> Command(TItemOf item) {
  return [item] { Choose(item()); };
}
// A command whose file dialog the user answers with the file.
std::function<void(const std::string&)> CommandOnFile(TItemOf item) {
  return [item](const std::string& file) {
    AnswerFileDialog(file);
    Choose(item());
  };
}

std::vector<std::string> JavaSource(const std::string& folder) {
  WriteFile(folder + "/Hello.java", "class Hello {}\n");
  return {folder + "/Hello.java"};
}

// A diagram of one class, written by the modeller into the file.
std::vector<std::string> OneClassDiagram(const std::string& fileName, void (*write)(const std::string&)) {
  modeller::NewModel();
  modeller::Make<modeller::TJavaClass>(modeller::TheGraph.get())->SetName("Shape");
  write(fileName);
  modeller::NewModel();
  return {fileName};
}

// One writer of either program: how the user comes to hold the file and save it.
struct TWriter {
  const char* name;
  // Writes the files where the program keeps them, as the program would; the first is opened, the
  // last is the one another program changes.
  std::function<std::vector<std::string>(const std::string& folder)> make;
  std::function<void(const std::string& file)> open;  // none: the program holds its settings already
  std::function<void(const std::string& mark)> edit;  // none for the settings
  std::function<void()> save;
  bool saveAsksName;  // the save runs the save dialog, which is given the file's own name
  std::function<bool(const std::string& mark)> holds;  // the edit is still in the program, unsaved
  std::function<void(const std::string& file)> saveAs;
  std::string mark;  // what the saved first file holds
};

const TWriter kMorvanePage{"MorvanePage",
                           JavaSource,
                           CommandOnFile([] { return workbench::MainForm->OpenFile1; }),
                           [](const std::string& mark) { MorvanePage().Lines().Add("// " + mark); },
                           Command([] { return workbench::MainForm->SaveFile1; }),
                           false,
                           [](const std::string& mark) { return Holds(MorvanePage(), mark); },
                           CommandOnFile([] { return workbench::MainForm->SaveFileAs1; }),
                           "edited"};

// A new applet saved by the workbench: its source and design file.
TWriter MorvaneDesignedPage() {
  TWriter writer = kMorvanePage;
  writer.name = "MorvanePageAndDesign";
  writer.make = [](const std::string& folder) {
    Choose(workbench::MainForm->forApplet1);
    const std::string design = folder + "/" + workbench::MainForm->FCurrentFrame->Name() + ".jfm";
    AnswerFileDialog(folder + "/Applet.java");
    Choose(workbench::MainForm->SaveFileAs1);
    Choose(workbench::MainForm->CloseFile1);
    return std::vector<std::string>{folder + "/Applet.java", design};
  };
  return writer;
}

const TWriter kModel{
    "ZelvoryModel",
    [](const std::string& folder) {
      return OneClassDiagram(folder + "/shapes.zel", [](const std::string& file) { modeller::SaveModel(file); });
    },
    CommandOnFile([] { return modeller::MainForm->FileOpen; }),
    [](const std::string& mark) {
      modeller::DesignTitle = mark;
      modeller::TheGraph->Modified = true;
    },
    Command([] { return modeller::MainForm->FileSave; }),
    false,
    [](const std::string& mark) { return modeller::TheGraph->Modified && modeller::DesignTitle == mark; },
    CommandOnFile([] { return modeller::MainForm->FileSaveAs; }),
    "edited"};

// A pattern is read by inserting it and written by saving the diagram as a pattern under its name.
const TWriter kPattern{
    "ZelvoryPattern",
    [](const std::string& folder) {
      return OneClassDiagram(folder + "/shapes.pat",
                             [](const std::string& file) { modeller::TheGraph->SaveDesignPattern(file); });
    },
    CommandOnFile([] { return modeller::MainForm->PatternsInsertDesignPattern; }),
    [](const std::string& mark) { modeller::Make<modeller::TJavaClass>(modeller::TheGraph.get())->SetName(mark); },
    Command([] { return modeller::MainForm->PatternsSaveAsDesignPattern; }),
    true,
    [](const std::string&) { return modeller::TheGraph->NodeCount() == 2; },
    CommandOnFile([] { return modeller::MainForm->PatternsSaveAsDesignPattern; }),
    "edited"};

const TWriter kZelvoryPage{"ZelvoryEditorPage",
                           JavaSource,
                           CommandOnFile([] { return modeller::EditorForm()->FileOpenItem; }),
                           [](const std::string& mark) { ZelvoryPage().Lines().Add("// " + mark); },
                           Command([] { return modeller::EditorForm()->FileSaveItem; }),
                           false,
                           [](const std::string& mark) { return Holds(ZelvoryPage(), mark); },
                           CommandOnFile([] { return modeller::EditorForm()->FileSaveAsItem; }),
                           "edited"};

// The settings are written when the main window closes, over a file that may have been put there.
TWriter Settings(const char* name, const std::function<std::string()>& fileName,
                 const std::function<void()>& close, const std::string& mark) {
  auto make = [fileName](const std::string&) {
    fs::create_directories(fs::path(fileName()).parent_path());
    WriteFile(fileName(), "[Kept]\nBy=hand\n");
    return std::vector<std::string>{fileName()};
  };
  return {name, make, nullptr, nullptr, close, false, nullptr, nullptr, mark};
}

enum class TPlace {
  ThroughLink,
  HardLinked,
  ReadOnly,
  NotPermitted,  // root's file, 0644, in a folder of the user who saves
  NotRegular,    // a named pipe where the last file was
  OwnedAndGrouped,
  ChangedThenNo,
  ChangedThenYes
};

struct TSaveCase {
  TWriter writer;
  TPlace place;
  const char* placeName;
};

// ctest lists a case by its name rather than its bytes.
void PrintTo(const TSaveCase& save, std::ostream* out) { *out << save.writer.name << ' ' << save.placeName; }

std::vector<TSaveCase> SaveCases() {
  const std::vector<TWriter> writers = {
      kMorvanePage,
      MorvaneDesignedPage(),
      kModel,
      kPattern,
      kZelvoryPage,
      Settings("MorvaneSettings", workbench::SettingsFileName, [] { workbench::MainForm->close(); }, "MainFormLeft"),
      Settings("ZelvorySettings", modeller::SettingsFileName, [] { modeller::MainForm->close(); }, "[MainForm]")};
  const std::vector<std::pair<TPlace, const char*>> places = {
      {TPlace::ThroughLink, "ThroughLink"},         {TPlace::HardLinked, "HardLinked"},
      {TPlace::ReadOnly, "ReadOnly"},               {TPlace::NotPermitted, "NotPermitted"},
      {TPlace::NotRegular, "NotRegular"},           {TPlace::OwnedAndGrouped, "OwnedAndGrouped"},
      {TPlace::ChangedThenNo, "ChangedThenNo"},     {TPlace::ChangedThenYes, "ChangedThenYes"}};
  std::vector<TSaveCase> cases;
  for (const TWriter& writer : writers)
    for (const auto& [place, name] : places) {
      // Nothing but the programs themselves writes their settings: there is no change to ask about,
      // and a pipe in their place is met first by the reading that precedes their writing.
      const bool changed = place == TPlace::ChangedThenNo || place == TPlace::ChangedThenYes;
      if (!(changed || place == TPlace::NotRegular) || writer.edit) cases.push_back({writer, place, name});
    }
  return cases;
}

// An owner and a group other than this user's that this user may give a file: root may give any,
// another user only one of its own groups.
uid_t OtherOwner() {
  const passwd* nobody = getpwnam("nobody");
  return geteuid() == 0 && nobody != nullptr ? nobody->pw_uid : geteuid();
}

std::optional<gid_t> OtherGroup() {
  std::vector<gid_t> groups(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)));
  groups.resize(static_cast<size_t>(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
  if (geteuid() == 0)
    if (const group* other = getgrnam("nogroup")) groups.push_back(other->gr_gid);
  for (gid_t gid : groups)
    if (gid != getegid()) return gid;
  return std::nullopt;
}

// The user that saves where a file is not its own: nobody, as root plays it.
const passwd* OtherUser() { return geteuid() == 0 ? getpwnam("nobody") : nullptr; }

// This program acting as another user for the life of the object, then as root again.
class TActingAs {
 public:
  explicit TActingAs(uid_t user) { acting_ = seteuid(user) == 0; }
  ~TActingAs() {
    if (acting_) seteuid(0);
  }
  bool Acting() const { return acting_; }

 private:
  bool acting_ = false;
};

struct stat Status(const std::string& fileName) {
  struct stat status {};
  stat(fileName.c_str(), &status);
  return status;
}

std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

}  // namespace

class FileSaves : public BothProgramsStarted, public ::testing::WithParamInterface<TSaveCase> {
 protected:
  void SetUp() override {
    BothProgramsStarted::SetUp();
    for (const char* folder : {"work", "real", "other", "copies"}) fs::create_directories(temp_.File(folder));
  }

  // Puts the files where the case has them: behind links from their names, with a second name,
  // read-only, or with another owner, group and mode.
  void Arrange(TPlace place, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      const std::string base = fs::path(name).filename().string();
      if (place == TPlace::ThroughLink) {
        fs::rename(name, temp_.File("real/" + base));
        fs::create_symlink(fs::relative(temp_.File("real/" + base), fs::path(name).parent_path()), name);
      } else if (place == TPlace::HardLinked) {
        fs::create_hard_link(name, temp_.File("other/" + base));
      } else if (place == TPlace::ReadOnly) {
        ASSERT_EQ(chmod(name.c_str(), 0444), 0);
      } else if (place == TPlace::NotPermitted) {
        // The user's own folder, reached through folders anyone may pass, and root's file in it.
        ASSERT_EQ(chmod(temp_.Path().c_str(), 0755), 0);
        for (fs::path folder = fs::path(name).parent_path(); folder != temp_.Path(); folder = folder.parent_path())
          ASSERT_EQ(chown(folder.c_str(), OtherUser()->pw_uid, OtherUser()->pw_gid), 0);
        ASSERT_EQ(chown(name.c_str(), 0, 0), 0);
        ASSERT_EQ(chmod(name.c_str(), 0644), 0);
      } else if (place == TPlace::OwnedAndGrouped) {
        ASSERT_EQ(chmod(name.c_str(), 0640), 0);
        ASSERT_EQ(chown(name.c_str(), OtherOwner(), OtherGroup().value_or(getegid())), 0);
      }
    }
  }

  // The folders a save may leave something in: those of the names and of the files behind them.
  std::vector<std::string> Folders(const std::vector<std::string>& names) {
    std::vector<std::string> folders{temp_.File("real"), temp_.File("other")};
    for (const std::string& name : names) folders.push_back(fs::path(name).parent_path().string());
    return folders;
  }
};

TEST_P(FileSaves, EveryWriterKeepsWhatTheFileSystemSaysAndRefusesWhatItMayNotOverwrite) {
  const TWriter& writer = GetParam().writer;
  const TPlace place = GetParam().place;
  if (place == TPlace::NotPermitted && OtherUser() == nullptr) GTEST_SKIP() << "only root can save as another user";
  const std::vector<std::string> names = writer.make(temp_.File("work"));
  Arrange(place, names);
  if (HasFatalFailure()) return;
  if (writer.open) writer.open(names.front());
  if (writer.edit) writer.edit(writer.mark);
  // The save as the user gives it, with the answers to the boxes it shows.
  const auto save = [&](std::vector<int> answers) {
    if (writer.saveAsksName) AnswerFileDialog(names.front());
    for (int answer : answers) Modal().Queue(answer);
    if (place != TPlace::NotPermitted) return writer.save();
    TActingAs user(OtherUser()->pw_uid);
    ASSERT_TRUE(user.Acting());
    writer.save();
  };
  std::vector<int> answers;
  if (place == TPlace::ChangedThenNo || place == TPlace::ChangedThenYes) {
    WriteFile(names.back(), "changed by another program\n");
    answers.push_back(place == TPlace::ChangedThenNo ? platform::mrNo : platform::mrYes);
  }
  if (place == TPlace::NotRegular) {
    fs::remove(names.back());
    ASSERT_EQ(mkfifo(names.back().c_str(), 0644), 0);
  }
  const bool refused = place == TPlace::ReadOnly || place == TPlace::NotPermitted || place == TPlace::NotRegular;
  if (refused) answers.push_back(platform::mrOk);  // the error box
  std::vector<std::string> before;
  std::vector<platform::TFileStamp> stampsBefore;
  for (const std::string& name : names) {
    before.push_back(fs::is_fifo(name) ? "" : ReadFile(name));
    stampsBefore.push_back(platform::FileStamp(name));
  }
  std::vector<std::set<std::string>> entriesBefore;
  for (const std::string& folder : Folders(names)) entriesBefore.push_back(Entries(folder));

  save(answers);

  const auto mentions = [&](const std::string& text) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return LastMessage().find(name) != std::string::npos; }) &&
           LastMessage().find(text) != std::string::npos;
  };
  if (refused || place == TPlace::ChangedThenNo) {
    const std::map<TPlace, const char*> causes = {{TPlace::ReadOnly, "It is read-only."},
                                                  {TPlace::NotPermitted, "You have no permission to write it."},
                                                  {TPlace::NotRegular, "It is a named pipe, not a regular file."},
                                                  {TPlace::ChangedThenNo, "has been changed by another program"}};
    ASSERT_TRUE(mentions(causes.at(place))) << LastMessage();
    if (place != TPlace::ReadOnly) {
      EXPECT_EQ(LastMessage().find("read-only"), std::string::npos) << "only a read-only file is called so";
    }
    for (size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(fs::is_fifo(names[i]) ? "" : ReadFile(names[i]), before[i]) << names[i];
      EXPECT_EQ(platform::FileStamp(names[i]), stampsBefore[i]) << names[i];
    }
    if (writer.holds) {
      EXPECT_TRUE(writer.holds(writer.mark)) << "the edit stays in the program";
    }
    if (refused && writer.saveAs) {
      const std::string copy = temp_.File("copies/" + fs::path(names.front()).filename().string());
      writer.saveAs(copy);
      EXPECT_NE(ReadFile(copy).find(writer.mark), std::string::npos) << "Save As still writes elsewhere";
    }
    return;
  }
  if (place == TPlace::ChangedThenYes) {
    EXPECT_TRUE(mentions("has been changed by another program")) << LastMessage();
  }
  EXPECT_NE(ReadFile(names.front()).find(writer.mark), std::string::npos);
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_NE(platform::FileStamp(names[i]), stampsBefore[i]) << names[i] << " is written";
    if (place == TPlace::ThroughLink) {
      EXPECT_TRUE(fs::is_symlink(names[i])) << names[i];
    }
    if (place == TPlace::HardLinked) {
      EXPECT_EQ(fs::hard_link_count(names[i]), 2u) << names[i];
      EXPECT_EQ(ReadFile(temp_.File("other/" + fs::path(names[i]).filename().string())), ReadFile(names[i]));
    }
    if (place == TPlace::OwnedAndGrouped) {
      const struct stat status = Status(names[i]);
      EXPECT_EQ(status.st_mode & 07777, 0640u) << names[i];
      EXPECT_EQ(status.st_uid, OtherOwner()) << names[i];
      EXPECT_EQ(status.st_gid, OtherGroup().value_or(getegid())) << names[i];
    }
  }
  std::vector<std::set<std::string>> entriesAfter;
  for (const std::string& folder : Folders(names)) entriesAfter.push_back(Entries(folder));
  EXPECT_EQ(entriesAfter, entriesBefore) << "no file left beside the user's";
  // What a save wrote is what the next one expects to find: it asks nothing.
  if (writer.edit) {
    writer.edit("again");
    save({});
    EXPECT_NE(ReadFile(names.front()).find("again"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, FileSaves, ::testing::ValuesIn(SaveCases()),
                         [](const ::testing::TestParamInfo<TSaveCase>& info) {
                           return std::string(info.param.writer.name) + "_" + info.param.placeName;
                         });

namespace {

// An environment variable set for the life of the object, then as it was.
class TEnvironment {
 public:
  TEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~TEnvironment() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

// Without HOME and XDG_CONFIG_HOME the settings go to the home folder the password database gives;
// a settings folder that cannot be made is named in the message at quit with the real cause.
TEST_F(BothProgramsStarted, SettingsLiveInTheUsersHomeAndAFolderThatCannotBeMadeIsNamed) {
  struct TSettingsOf {
    const char* folder;
    const char* file;
    std::function<std::string()> fileName;
    std::function<void()> quit;
  };
  const TSettingsOf programs[] = {
      {"morvane", "Morvane.ini", workbench::SettingsFileName, [] { workbench::MainForm->close(); }},
      {"zelvory", "zelvory.ini", modeller::SettingsFileName, [] {
         modeller::InitGlobals();  // the settings file is named when the program starts
         modeller::MainForm->close();
       }}};
  const std::string home = getpwuid(geteuid())->pw_dir;
  const std::string locked = temp_.File("locked");
  fs::create_directories(locked);
  if (!testsupport::MakeFolderReadOnly(locked)) GTEST_SKIP() << "the folder cannot be made read-only here";
  for (const TSettingsOf& program : programs) {
    {
      TEnvironment noHome("HOME", nullptr), noConfig("XDG_CONFIG_HOME", nullptr);
      EXPECT_EQ(program.fileName(), home + "/.config/" + program.folder + "/" + program.file);
    }
    TEnvironment config("XDG_CONFIG_HOME", locked.c_str());
    Modal().Queue(platform::mrOk);
    program.quit();
    const std::string told = LastMessage();
    EXPECT_NE(told.find("Cannot create folder " + locked + "/" + program.folder + "."), std::string::npos) << told;
    EXPECT_EQ(told.find("No such file"), std::string::npos) << told;
  }
  testsupport::MakeFolderWritable(locked);
}

namespace {

// The step of a save at which a saver is cut off, as a kill would cut it, and the steps it has seen.
constexpr int kCutOff = 3, kSaved = 4;
int cutAtStep = 0;
int stepsSeen = 0;
void CutOffAtStep(const char*) {
  if (stepsSeen++ == cutAtStep) _exit(kCutOff);
}

// The files an unfinished save leaves beside the user's that a reader would have to know about.
std::vector<std::string> SaveRecordsIn(const std::string& folder) {
  std::vector<std::string> records;
  for (const std::string& name : Entries(folder))
    if (name.find(".save-lock") != std::string::npos || name.find(".save-journal") != std::string::npos)
      records.push_back(name);
  return records;
}

}  // namespace

// A page saved with its design is cut off at every step of the save by another process's kill; the
// next open of the page reads the page and its design both as they were or both as saved, and
// leaves nothing of the cut-off save behind. Files with other hard links, which the save copies
// into, are finished the same way.
TEST_F(BothProgramsStarted, APageAndItsDesignCutOffAnywhereInTheirSaveOpenBothOldOrBothNew) {
  for (const bool hardLinked : {false, true}) {
    const std::string folder = temp_.File(hardLinked ? "linked" : "work");
    fs::create_directories(folder + "/other");
    const std::vector<std::string> names = MorvaneDesignedPage().make(folder);
    const std::vector<std::string> old = {ReadFile(names[0]), ReadFile(names[1])};
    const auto otherName = [&](const std::string& name) {
      return folder + "/other/" + fs::path(name).filename().string();
    };
    if (hardLinked)
      for (const std::string& name : names) fs::create_hard_link(name, otherName(name));
    const auto open = [&] { CommandOnFile([] { return workbench::MainForm->OpenFile1; })(names.front()); };
    const auto close = Command([] { return workbench::MainForm->CloseFile1; });
    bool sawOld = false, sawNew = false, saved = false;
    for (int step = 0; !saved; ++step) {
      const std::string where =
          std::string(hardLinked ? "hard-linked, " : "") + "cut off at step " + std::to_string(step);
      WriteFile(names[0], old[0]);
      WriteFile(names[1], old[1]);
      open();
      MorvanePage().Lines().Add("// saved");
      workbench::MainForm->FCurrentFrame->SetCaption("Saved");
      const pid_t saver = fork();
      if (saver == 0) {
        cutAtStep = step;
        platform::SetSaveStepHook(CutOffAtStep);
        Choose(workbench::MainForm->SaveFile1);
        _exit(kSaved);
      }
      int status = 0;
      ASSERT_EQ(waitpid(saver, &status, 0), saver);
      ASSERT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == kCutOff || WEXITSTATUS(status) == kSaved)) << where;
      saved = WEXITSTATUS(status) == kSaved;
      Modal().Queue(platform::mrNo);  // this program's own edit is not saved
      close();
      open();
      const bool newPage = MorvanePage().Lines().Text().find("// saved") != std::string::npos;
      const bool newDesign = workbench::MainForm->FCurrentFrame->Caption() == "Saved";
      EXPECT_EQ(newPage, newDesign) << where;
      EXPECT_EQ(SaveRecordsIn(folder), std::vector<std::string>{}) << where;
      if (hardLinked)
        for (const std::string& name : names)
          EXPECT_EQ(ReadFile(otherName(name)), ReadFile(name)) << where;
      (newPage ? sawNew : sawOld) = true;
      close();
      ASSERT_LT(step, 50) << "the save never ends";
    }
    EXPECT_TRUE(sawOld && sawNew) << "cuts before and after the save is bound to end";
  }
}
