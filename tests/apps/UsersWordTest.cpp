// Nothing the user has is replaced or lost without their word, in either program: a save under a
// name the user gives asks before it replaces a file the user did not open, and every close, exit,
// New and Open question does what its answer says.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "BothPrograms.h"
#include "designer/FormDesigner_f.h"
#include "platform/SysUtils.h"

namespace fs = std::filesystem;
using platform::ModalAnswer;
using enum platform::TModalResult;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

constexpr const char* kOthers = "another's file\n";

std::string OverwriteQuestion(const std::string& fileName) {
  return platform::FormatText("There exists\r %s .\rOverwrite it ?", {fileName});
}

// ---- Saves under a name the user gives ----

// Queues the answers of the save dialog and of what it asks: the name, then the answer to the
// question about the other file, and, after a No, Cancel to the dialog shown again.
using TAnswerSave = std::function<void()>;

struct TNamedSave {
  const char* name;
  // Gives the program work to save; the name the user types and the existing file of another that
  // a save under that name would replace.
  std::function<std::pair<std::string, std::string>(const std::string& folder)> arrange;
  std::function<void(const TAnswerSave& answer)> save;
  const char* mark;  // what the saved work holds
};

std::function<void(const TAnswerSave&)> SaveWith(platform::TMenuItem* (*item)()) {
  return [item](const TAnswerSave& answer) {
    answer();
    Choose(item());
  };
}

std::pair<std::string, std::string> Same(const std::string& fileName) { return {fileName, fileName}; }

void ModelOfOneClass() {
  modeller::NewModel();
  modeller::Make<modeller::TJavaClass>(modeller::TheGraph.get())->SetName("Marked");
}

const TNamedSave kNamedSaves[] = {
    {"MorvanePage",
     [](const std::string& folder) {
       Choose(workbench::MainForm->NewJavafile);
       MorvanePage().Lines().Add("// Marked");
       return Same(folder + "/Other.java");
     },
     SaveWith([] { return workbench::MainForm->SaveFileAs1; }), "Marked"},
    // The design file is named after the class, not after the source's new name.
    {"MorvaneDesignBesideNewName",
     [](const std::string& folder) {
       Choose(workbench::MainForm->forApplet1);
       fs::create_directories(folder + "/other2");
       const std::string design = folder + "/other2/" + workbench::MainForm->FCurrentFrame->Name() + ".jfm";
       return std::pair{folder + "/other2/Copy.java", design};
     },
     SaveWith([] { return workbench::MainForm->SaveFileAs1; }), " : TFrame"},
    {"MorvaneKeyTemplates",
     [](const std::string& folder) { return Same(folder + "/keys.tpl"); },
     [](const TAnswerSave& answer) {
       // The templates typed, then OK: Yes to saving them, and the file dialog.
       auto typeAndSave = [answer](QWidget* form) {
         auto& dialog = *static_cast<workbench::TTempletForm*>(form);
         dialog.FormShow();
         dialog.KM_Memo->selectAll();
         dialog.KM_Memo->insertPlainText("Marked");
         dialog.KM_MemoExit();
         platform::ModalService::Instance().Queue(mrYes);
         answer();
         dialog.TempletOK->click();
       };
       platform::ModalService::Instance().Queue(ModalAnswer{mrOk, {}, 0, typeAndSave});
       Choose(workbench::MainForm->Templet1);
     },
     "Marked"},
    {"ZelvoryModel",
     [](const std::string& folder) {
       ModelOfOneClass();
       return Same(folder + "/other.zel");
     },
     SaveWith([] { return modeller::MainForm->FileSaveAs; }), "Marked"},
    {"ZelvoryPattern",
     [](const std::string& folder) {
       ModelOfOneClass();
       return Same(folder + "/other.pat");
     },
     SaveWith([] { return modeller::MainForm->PatternsSaveAsDesignPattern; }), "Marked"},
    {"ZelvoryEditorPage",
     [](const std::string& folder) {
       modeller::EditorForm()->Show();
       Choose(modeller::EditorForm()->FileNewItem);
       ZelvoryPage().Lines().Add("// Marked");
       return Same(folder + "/Other.java");
     },
     SaveWith([] { return modeller::EditorForm()->FileSaveAsItem; }), "Marked"},
    {"ZelvoryCodeViewer",
     [](const std::string& folder) {
       modeller::CodeViewerForm()->Show();
       modeller::CodeViewerForm()->CodeViewMemo->setPlainText("Marked");
       return Same(folder + "/other.txt");
     },
     [](const TAnswerSave& answer) {
       answer();
       modeller::CodeViewerForm()->SaveButton->click();
     },
     "Marked"},
};

void PrintTo(const TNamedSave& save, std::ostream* out) { *out << save.name; }

}  // namespace

class NamedSaves : public BothProgramsStarted, public ::testing::WithParamInterface<TNamedSave> {};

TEST_P(NamedSaves, AnotherExistingFileIsReplacedOnlyOnYesAndNoGoesBackToTheDialog) {
  const TNamedSave& writer = GetParam();
  for (int answer : {mrNo, mrYes}) {
    SCOPED_TRACE(answer == mrNo ? "No" : "Yes");
    const std::string folder = temp_.File(answer == mrNo ? "no" : "yes");
    fs::create_directories(folder);
    const auto [typed, others] = writer.arrange(folder);
    WriteFile(others, kOthers);
    const size_t from = Modal().Log().size();
    writer.save([&, typed = typed] {
      AnswerFileDialog(typed);
      Modal().Queue(answer);
      if (answer == mrNo) Modal().Queue(mrCancel);
    });
    const auto& log = Modal().Log();
    size_t asked = from;
    while (asked < log.size() && log[asked].text != OverwriteQuestion(others)) ++asked;
    ASSERT_LT(asked, log.size()) << "the other file is asked about";
    EXPECT_EQ(log[asked - 1].kind, "SaveDialog");
    if (answer == mrNo) {
      ASSERT_LT(asked + 1, log.size());
      EXPECT_EQ(log[asked + 1].kind, "SaveDialog") << "No goes back to the dialog";
      EXPECT_EQ(ReadFile(others), kOthers);
      if (typed != others) {
        EXPECT_FALSE(fs::exists(typed)) << "nothing of the save is written";
      }
    } else {
      EXPECT_NE(ReadFile(others).find(writer.mark), std::string::npos) << ReadFile(others);
      EXPECT_TRUE(fs::exists(typed));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, NamedSaves, ::testing::ValuesIn(kNamedSaves),
                         [](const ::testing::TestParamInfo<TNamedSave>& info) { return std::string(info.param.name); });

namespace {

// ---- Questions of close, exit, New and Open ----

enum class TAnswer { Yes, No, Cancel, SaveFails };

// Work held open and edited in a program: the page or model that a close, exit, New or Open asks
// about.
struct TWork {
  // Opens the work, edits it and returns the file it is saved to.
  std::function<std::string(const std::string& folder)> open;
  std::function<std::string(const std::string& file)> question;
  std::function<bool(const std::string& file)> holdsEdit;  // the edit is still in the program, unsaved
  // The answers after Yes when the save is refused: the error box, and the question again if it
  // comes back.
  std::vector<int> afterRefusedSave;
  // The answers after Yes when the save goes through (an untitled page's Save As).
  std::function<void(const std::string& file)> afterYes;
};

constexpr const char* kEdit = "edited";

std::string JavaFile(const std::string& folder) {
  WriteFile(folder + "/Hello.java", "class Hello {}\n");
  return folder + "/Hello.java";
}

int MorvanePageOf(const std::string& file) { return workbench::EditorForm->FindOpenFile(file); }

modeller::TEditSheet* ZelvoryPageOf(const std::string& file) {
  for (int i = 0; i < modeller::EditorForm()->PageCount(); ++i)
    if (modeller::EditorForm()->Pages(i)->FilePath == file) return modeller::EditorForm()->Pages(i);
  return nullptr;
}

const TWork kMorvanePage{
    [](const std::string& folder) {
      const std::string file = JavaFile(folder);
      AnswerFileDialog(file);
      Choose(workbench::MainForm->OpenFile1);
      MorvanePage().Lines().Add(std::string("// ") + kEdit);
      return file;
    },
    [](const std::string& file) { return "File " + file + " has been modified. Save file?"; },
    [](const std::string& file) {
      const int page = MorvanePageOf(file);
      return page >= 0 && Holds(*workbench::EditorForm->PageEditor(page), kEdit);
    },
    {mrOk},
    nullptr};

// A designed page saved once with its design file, then edited.
const TWork kMorvaneDesignPage{
    [](const std::string& folder) {
      Choose(workbench::MainForm->forApplet1);
      AnswerFileDialog(folder + "/Applet.java");
      Choose(workbench::MainForm->SaveFileAs1);
      MorvanePage().Lines().Add(std::string("// ") + kEdit);
      return folder + "/Applet.java";
    },
    kMorvanePage.question, kMorvanePage.holdsEdit, {mrOk}, nullptr};

const TWork kModel{
    [](const std::string& folder) {
      modeller::NewModel();
      modeller::Make<modeller::TJavaClass>(modeller::TheGraph.get())->SetName("Shape");
      modeller::SaveModel(folder + "/shapes.zel");
      modeller::SaveModel(folder + "/other.zel");
      AnswerFileDialog(folder + "/shapes.zel");
      Choose(modeller::MainForm->FileOpen);
      modeller::DesignTitle = kEdit;
      modeller::TheGraph->Modified = true;
      return folder + "/shapes.zel";
    },
    [](const std::string&) { return std::string("Data has changed. do you want to save it?"); },
    [](const std::string&) { return modeller::TheGraph->Modified && modeller::DesignTitle == kEdit; },
    {mrOk},
    nullptr};

const TWork kZelvoryPage{
    [](const std::string& folder) {
      const std::string file = JavaFile(folder);
      modeller::EditorForm()->Show();
      AnswerFileDialog(file);
      Choose(modeller::EditorForm()->FileOpenItem);
      ZelvoryPage().Lines().Add(std::string("// ") + kEdit);
      return file;
    },
    [](const std::string&) { return std::string("Save Changes to Hello.java?"); },
    [](const std::string& file) {
      modeller::TEditSheet* page = ZelvoryPageOf(file);
      return page != nullptr && Holds(*page->Memo, kEdit);
    },
    {mrOk, mrCancel},
    nullptr};

// A new page never saved: its Yes runs Save As, which is given the file.
const TWork kZelvoryNewPage{
    [](const std::string& folder) {
      modeller::EditorForm()->Show();
      Choose(modeller::EditorForm()->FileNewItem);
      ZelvoryPage().Lines().Add(std::string("// ") + kEdit);
      return folder + "/Hello.java";
    },
    [](const std::string&) { return std::string("Save Changes to noname.java?"); },
    [](const std::string&) {
      modeller::TEditSheet* page = ZelvoryPageOf("noname.java");
      return page != nullptr && Holds(*page->Memo, kEdit);
    },
    {mrOk, mrCancel},
    [](const std::string& file) { AnswerFileDialog(file); }};

struct TQuestionCase {
  const char* name;
  const TWork* work;
  // Runs the command; `answer` queues the answers to its question, after any dialog it shows first.
  std::function<void(const std::string& folder, const std::function<void()>& answer)> run;
  std::function<bool(const std::string& file)> done;  // the command did what it does
  bool yesGoesOn;  // after a Yes that saved, the command goes on (else it ends with the save)
  TAnswer answer;
};

void PrintTo(const TQuestionCase& row, std::ostream* out) { *out << row.name; }

std::function<void(const std::string&, const std::function<void()>&)> Runs(platform::TMenuItem* (*item)()) {
  return [item](const std::string&, const std::function<void()>& answer) {
    answer();
    Choose(item());
  };
}

std::function<void(const std::string&, const std::function<void()>&)> Closes(QWidget* (*window)()) {
  return [window](const std::string&, const std::function<void()>& answer) {
    answer();
    window()->close();
  };
}

bool MorvaneEnded(const std::string&) { return !workbench::MainForm->isVisible(); }
bool ZelvoryEnded(const std::string&) { return !modeller::MainForm->isVisible(); }

std::vector<TQuestionCase> QuestionCases() {
  struct TCommand {
    const char* name;
    const TWork* work;
    std::function<void(const std::string&, const std::function<void()>&)> run;
    std::function<bool(const std::string&)> done;
    bool yesGoesOn;
  };
  const TCommand commands[] = {
      {"MorvaneClose", &kMorvanePage, Runs([] { return workbench::MainForm->CloseFile1; }),
       [](const std::string& file) { return MorvanePageOf(file) < 0; }, true},
      {"MorvaneCloseAll", &kMorvanePage, Runs([] { return workbench::MainForm->CloseAll1; }),
       [](const std::string&) { return workbench::EditorForm->GetPageCount() == 0; }, true},
      {"MorvaneExit", &kMorvanePage, Runs([] { return workbench::MainForm->Exit1; }), MorvaneEnded, true},
      {"MorvaneCloseDesignPage", &kMorvaneDesignPage, Runs([] { return workbench::MainForm->CloseFile1; }),
       [](const std::string& file) { return MorvanePageOf(file) < 0; }, true},
      {"MorvaneExitWithDesignPage", &kMorvaneDesignPage, Runs([] { return workbench::MainForm->Exit1; }),
       MorvaneEnded, true},
      {"ZelvoryNew", &kModel, Runs([] { return modeller::MainForm->FileNew; }),
       [](const std::string&) { return modeller::DesignTitle != kEdit && modeller::ModelFileName.empty(); }, false},
      {"ZelvoryOpen", &kModel,
       [](const std::string& folder, const std::function<void()>& answer) {
         AnswerFileDialog(folder + "/other.zel");
         answer();
         Choose(modeller::MainForm->FileOpen);
       },
       [](const std::string& file) { return modeller::ModelFileName == platform::ExtractFilePath(file) + "other.zel"; },
       false},
      {"ZelvoryExitWithModel", &kModel, Runs([] { return modeller::MainForm->FileExit; }), ZelvoryEnded, true},
      {"ZelvoryCloseBoxWithModel", &kModel, Closes([]() -> QWidget* { return modeller::MainForm; }), ZelvoryEnded,
       true},
      {"ZelvoryEditorClose", &kZelvoryPage, Runs([] { return modeller::EditorForm()->FileCloseItem; }),
       [](const std::string& file) { return ZelvoryPageOf(file) == nullptr; }, true},
      {"ZelvoryEditorExit", &kZelvoryPage, Runs([] { return modeller::EditorForm()->FileExitItem; }),
       [](const std::string& file) { return !modeller::EditorForm()->isVisible() && ZelvoryPageOf(file) == nullptr; },
       true},
      {"ZelvoryExitWithEditorPage", &kZelvoryPage, Runs([] { return modeller::MainForm->FileExit; }), ZelvoryEnded,
       true},
      {"ZelvoryCloseBoxWithNewEditorPage", &kZelvoryNewPage,
       Closes([]() -> QWidget* { return modeller::MainForm; }), ZelvoryEnded, true},
  };
  std::vector<TQuestionCase> cases;
  for (const TCommand& command : commands)
    for (TAnswer answer : {TAnswer::Yes, TAnswer::No, TAnswer::Cancel, TAnswer::SaveFails})
      cases.push_back({command.name, command.work, command.run, command.done, command.yesGoesOn, answer});
  return cases;
}

std::string AnswerName(TAnswer answer) {
  switch (answer) {
    case TAnswer::Yes: return "Yes";
    case TAnswer::No: return "No";
    case TAnswer::Cancel: return "Cancel";
    case TAnswer::SaveFails: return "SaveFails";
  }
  return "";
}

}  // namespace

class CloseQuestions : public BothProgramsStarted, public ::testing::WithParamInterface<TQuestionCase> {};

TEST_P(CloseQuestions, EveryAnswerIsHonouredAndNothingIsLost) {
  const TQuestionCase& row = GetParam();
  const TWork& work = *row.work;
  const std::string folder = temp_.File("work");
  fs::create_directories(folder);
  std::string file = work.open(folder);
  if (row.answer == TAnswer::SaveFails) {
    // A new page's Save As is given a folder that takes no file; a named file is read-only.
    if (work.afterYes) {
      fs::create_directories(folder + "/locked");
      ASSERT_TRUE(testsupport::MakeFolderReadOnly(folder + "/locked"));
      file = folder + "/locked/Hello.java";
    } else {
      ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    }
  }
  const bool existed = fs::exists(file);
  const std::string before = existed ? ReadFile(file) : "";
  const size_t asked = Modal().Log().size();

  row.run(folder, [&] {
    switch (row.answer) {
      case TAnswer::Yes:
        Modal().Queue(mrYes);
        if (work.afterYes) work.afterYes(file);
        break;
      case TAnswer::No: Modal().Queue(mrNo); break;
      case TAnswer::Cancel: Modal().Queue(mrCancel); break;
      case TAnswer::SaveFails:
        Modal().Queue(mrYes);
        if (work.afterYes) work.afterYes(file);
        for (int answer : work.afterRefusedSave) Modal().Queue(answer);
        break;
    }
  });
  if (row.answer == TAnswer::SaveFails && work.afterYes) testsupport::MakeFolderWritable(folder + "/locked");

  bool questionAsked = false;
  for (size_t i = asked; i < Modal().Log().size(); ++i) questionAsked |= Modal().Log()[i].text == work.question(file);
  EXPECT_TRUE(questionAsked) << LastMessage();
  const std::string now = fs::exists(file) ? ReadFile(file) : "";
  if (row.answer == TAnswer::Yes) {
    EXPECT_NE(now.find(kEdit), std::string::npos) << "the work is saved";
    EXPECT_EQ(row.done(file), row.yesGoesOn);
    return;
  }
  EXPECT_EQ(now, before) << "nothing is saved";
  if (row.answer == TAnswer::No) {
    EXPECT_TRUE(row.done(file)) << "No lets the work go";
  } else {
    EXPECT_FALSE(row.done(file)) << "the program stays where it was";
    EXPECT_TRUE(work.holdsEdit(file)) << "with the work in it";
  }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, CloseQuestions, ::testing::ValuesIn(QuestionCases()),
                         [](const ::testing::TestParamInfo<TQuestionCase>& info) {
                           return std::string(info.param.name) + "_" + AnswerName(info.param.answer);
                         });
