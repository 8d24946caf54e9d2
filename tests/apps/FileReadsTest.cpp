// Every reader of a user's file in both programs reads regular files only: a named pipe, a folder
// or a device in the file's place is refused at once with a message naming the file and what it
// is, and the command ends there. Both programs start with such a thing as their settings file,
// neither reading nor writing it.
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <ostream>
#include <thread>

#include "BothPrograms.h"
#include "platform/Menus.h"
#include "platform/SysUtils.h"
#include "workbench/Settings.h"

namespace fs = std::filesystem;
using platform::ModalAnswer;
using testsupport::WriteFile;

namespace {

// A read that waits for a writer never returns: the case is ended and named, not left to hang.
class TWatchdog {
 public:
  explicit TWatchdog(std::string what) : what_(std::move(what)), thread_([this] { Watch(); }) {}
  ~TWatchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    woken_.notify_one();
    thread_.join();
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (woken_.wait_for(lock, std::chrono::minutes(2), [this] { return done_; })) return;
    std::fprintf(stderr, "%s never returned: it waits on what is no regular file\n", what_.c_str());
    std::abort();
  }

  std::string what_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool done_ = false;
  std::thread thread_;
};

enum class TKind { NamedPipe, Folder, Device };

// What the user finds in the file's place, made there.
void MakeInPlace(TKind kind, const std::string& fileName) {
  fs::create_directories(fs::path(fileName).parent_path());
  if (kind == TKind::NamedPipe) {
    ASSERT_EQ(mkfifo(fileName.c_str(), 0644), 0) << fileName;
  }
  if (kind == TKind::Folder) fs::create_directory(fileName);
  if (kind == TKind::Device) fs::create_symlink("/dev/zero", fileName);
}

bool StillInPlace(TKind kind, const std::string& fileName) {
  if (kind == TKind::NamedPipe) return fs::is_fifo(fileName);
  if (kind == TKind::Folder) return fs::is_directory(fileName) && fs::is_empty(fileName);
  return fs::is_symlink(fileName) && fs::read_symlink(fileName) == "/dev/zero";
}

const char* Named(TKind kind) {
  if (kind == TKind::NamedPipe) return "a named pipe";
  if (kind == TKind::Folder) return "a folder";
  return "a character device";
}

// The OK that closes the message the read shows.
void AnswerMessage() { platform::ModalService::Instance().Queue(platform::mrOk); }

// The user chooses the file in the command's open dialog and closes the message.
void OpenThroughDialog(platform::TMenuItem* item, const std::string& fileName) {
  AnswerFileDialog(fileName);
  AnswerMessage();
  Choose(item);
}

// One reader: the file it reads in a work folder, made ready there, and the command that reads it
// as the user gives it, with the answers to its dialog and to the message it shows.
struct TReader {
  const char* name;
  const char* file;
  std::function<void(const std::string& folder)> prepare;
  std::function<void(const std::string& fileName)> read;
};

void Nothing(const std::string&) {}

// A Java page of the folder open in the program's editor.
void MorvanePageOpen(const std::string& folder) {
  WriteFile(folder + "/Shape.java", "class Shape {}\n");
  AnswerFileDialog(folder + "/Shape.java");
  Choose(workbench::MainForm->OpenFile1);
}

void ZelvoryPageOpen(const std::string& folder) {
  WriteFile(folder + "/Shape.java", "class Shape {}\n");
  modeller::PackagePath = folder;
  AnswerFileDialog(folder + "/Shape.java");
  Choose(modeller::EditorForm()->FileOpenItem);
}

// An applet saved by the workbench whose design holds an image of "picture.gif" beside it.
void AppletWithPicture(const std::string& folder) {
  Choose(workbench::MainForm->forApplet1);
  const std::string design = folder + "/" + workbench::MainForm->FCurrentFrame->Name() + ".jfm";
  AnswerFileDialog(folder + "/Applet.java");
  Choose(workbench::MainForm->SaveFileAs1);
  Choose(workbench::MainForm->CloseFile1);
  std::string text = testsupport::ReadFile(design);
  const std::string image = "Image1 : TImage\r\n  FileName = picture.gif\r\n  Height = 40\r\n  Left = 10\r\n"
                            "  Picture = picture.gif\r\n  Tag = 11\r\n  Top = 20\r\n  Width = 30\r\n\r\n";
  text.insert(text.find("MMB : TBBTN"), image);
  WriteFile(design, text);
}

std::vector<TReader> Readers() {
  auto openedBy = [](platform::TMenuItem* (*item)()) {
    return [item](const std::string& fileName) { OpenThroughDialog(item(), fileName); };
  };
  return {
      {"MorvanePage", "Page.java", Nothing, openedBy([] { return workbench::MainForm->OpenFile1; })},
      {"MorvaneDesign", "Applet1.jfm",
       [](const std::string& folder) { WriteFile(folder + "/Applet1.java", "// {$R Applet1.JFM}\nclass Applet1 {}\n"); },
       [](const std::string& fileName) {
         OpenThroughDialog(workbench::MainForm->OpenFile1, fs::path(fileName).replace_extension(".java").string());
       }},
      {"MorvaneScannerReport", "Tovik.out", MorvanePageOpen,
       [](const std::string&) {
         AnswerMessage();
         Choose(workbench::MainForm->ClassViewer1);
       }},
      {"MorvaneKeyMap", "keys.tpl", Nothing,
       [](const std::string& fileName) {
         // The templates dialog, its Reload button answered with the file, then closed.
         platform::ModalService::Instance().Queue(ModalAnswer{platform::mrCancel, {}, 0, [fileName](QWidget*) {
                                                                workbench::TempletForm->FormShow();
                                                                AnswerFileDialog(fileName);
                                                                AnswerMessage();
                                                                workbench::TempletForm->KM_ReloadButton->click();
                                                              }});
         Choose(workbench::MainForm->Templet1);
       }},
      {"ZelvoryModel", "shapes.zel", Nothing, openedBy([] { return modeller::MainForm->FileOpen; })},
      {"ZelvoryPattern", "shapes.pat", Nothing,
       openedBy([] { return modeller::MainForm->PatternsInsertDesignPattern; })},
      {"ZelvoryEditorPage", "Page.java", Nothing, openedBy([] { return modeller::EditorForm()->FileOpenItem; })},
      {"ZelvoryCompilerErrors", "err.tmp", ZelvoryPageOpen,
       [](const std::string&) {
         AnswerMessage();
         Choose(modeller::EditorForm()->CompileCompileItem);
       }},
      {"MorvanePicture", "picture.gif", AppletWithPicture,
       [](const std::string& fileName) {
         OpenThroughDialog(workbench::MainForm->OpenFile1, fs::path(fileName).parent_path().string() + "/Applet.java");
       }},
  };
}

struct TReadCase {
  TReader reader;
  TKind kind;
};

void PrintTo(const TReadCase& read, std::ostream* out) { *out << read.reader.name << ' ' << Named(read.kind); }

std::vector<TReadCase> ReadCases() {
  std::vector<TReadCase> cases;
  for (const TReader& reader : Readers())
    for (TKind kind : {TKind::NamedPipe, TKind::Folder, TKind::Device}) cases.push_back({reader, kind});
  return cases;
}

}  // namespace

class FileReads : public BothProgramsStarted, public ::testing::WithParamInterface<TReadCase> {};

TEST_P(FileReads, EveryReaderRefusesWhatIsNoRegularFileAtOnceNamingIt) {
  const TReader& reader = GetParam().reader;
  const TKind kind = GetParam().kind;
  const std::string folder = temp_.File("work");
  fs::create_directories(folder);
  reader.prepare(folder);
  const std::string fileName = folder + "/" + reader.file;
  MakeInPlace(kind, fileName);
  if (HasFatalFailure()) return;
  {
    TWatchdog watchdog(::testing::PrintToString(GetParam()));
    reader.read(fileName);
  }
  EXPECT_NE(LastMessage().find(fileName), std::string::npos) << LastMessage();
  EXPECT_NE(LastMessage().find(std::string("It is ") + Named(kind)), std::string::npos) << LastMessage();
  EXPECT_TRUE(StillInPlace(kind, fileName));
}

INSTANTIATE_TEST_SUITE_P(EveryReader, FileReads, ::testing::ValuesIn(ReadCases()));

namespace {

// A program's start with its settings file in place, and its close.
struct TStart {
  const char* name;
  std::function<std::string()> settingsFile;
  std::function<void()> start, close;
};

void StartMorvane() {
  workbench::CreateWorkbenchWindows();
  workbench::MainForm->Show();
}

void CloseMorvane() {
  workbench::MainForm->close();
  workbench::DestroyWorkbenchWindows();
}

void StartZelvory() {
  modeller::RegisterConceptClasses();
  modeller::InitGlobals();
  modeller::CreateModellerWindows();
  modeller::MainForm->Show();
}

void CloseZelvory() {
  modeller::MainForm->close();
  modeller::DestroyModellerWindows();
  modeller::DoneGlobals();
}

struct TStartCase {
  TStart start;
  TKind kind;
};

void PrintTo(const TStartCase& start, std::ostream* out) { *out << start.start.name << ' ' << Named(start.kind); }

std::vector<TStartCase> StartCases() {
  const TStart starts[] = {{"Morvane", workbench::SettingsFileName, StartMorvane, CloseMorvane},
                           {"Zelvory", modeller::SettingsFileName, StartZelvory, CloseZelvory}};
  std::vector<TStartCase> cases;
  for (const TStart& start : starts)
    for (TKind kind : {TKind::NamedPipe, TKind::Folder, TKind::Device}) cases.push_back({start, kind});
  return cases;
}

}  // namespace

class SettingsFileInPlace : public testsupport::ScriptedTest, public ::testing::WithParamInterface<TStartCase> {};

TEST_P(SettingsFileInPlace, TheProgramStartsTellsItAndNeitherReadsNorWritesIt) {
  const TStart& start = GetParam().start;
  const TKind kind = GetParam().kind;
  const std::string fileName = start.settingsFile();
  MakeInPlace(kind, fileName);
  if (HasFatalFailure()) return;
  Modal().Queue(platform::mrOk);  // the message at the main window's show
  {
    TWatchdog watchdog(::testing::PrintToString(GetParam()));
    start.start();
    start.close();
  }
  EXPECT_NE(LastMessage().find(fileName), std::string::npos) << LastMessage();
  EXPECT_NE(LastMessage().find(std::string("It is ") + Named(kind)), std::string::npos) << LastMessage();
  EXPECT_NE(LastMessage().find("neither read nor written"), std::string::npos) << LastMessage();
  EXPECT_TRUE(StillInPlace(kind, fileName));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, SettingsFileInPlace, ::testing::ValuesIn(StartCases()));
