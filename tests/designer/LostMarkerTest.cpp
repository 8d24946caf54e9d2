// The write protocol and the lost-marker recovery on real form pages: the rescue copy, the closed
// page and the frame that outlives its callers.
#include <QCoreApplication>
#include <QEvent>
#include <filesystem>
#include <functional>

#include "../workbench/WorkbenchFixture.h"
#include "designer/CodeWriter_f.h"
#include "designer/FormDesigner_f.h"
#include "designer/Lib.h"
#include "designer/ObjIns.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

using namespace platform;

namespace {

class LostMarkerTest : public WorkbenchTest {
 public:
  std::string File(const std::string& name) const { return temp_.File(name); }
  // A new application form saved as Calc.java in the test's folder.
  designer::TFrame* SavedForm() {
    Main().forApplication1Click();
    AnswerSaveDialog(temp_.File("Calc.java"));
    Main().SaveFile1Click();
    return Main().FCurrentFrame.data();
  }
  void DeleteLineHolding(const std::string& text) {
    int line = designer::GetLineIndex(text);
    ASSERT_GE(line, 0);
    Active().Lines().Delete(line);
  }
  // A class rename under the write protocol; the page text as the writer left it.
  std::string RenameThroughProtocol(designer::TFrame* frame) {
    std::string pageAfterWrite;
    designer::WriteFrameSource(
        frame,
        [&] {
          designer::RenameClassCode(200, frame->Name(), "Calc");
          pageAfterWrite = Active().Lines().Text();
        },
        true);
    return pageAfterWrite;
  }
  static void FreeDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// One way a recovery meets the rest of the program: it loses a marker of Calc.java while another
// design (`other`) is open, answers the rescue question with Yes, and gives the text the rescue
// copy must hold.
struct TRescueCase {
  const char* name;
  std::string (*lose)(LostMarkerTest& test, QPointer<designer::TFrame>& other);
};

QPointer<designer::TFrame> NewApplet() {
  workbench::MainForm->forApplet1Click();
  return workbench::MainForm->FCurrentFrame.data();
}

// Calc.java saved, another design made, and Calc's page active again without its handleEvent() end.
QPointer<designer::TFrame> LostForm(LostMarkerTest& test, QPointer<designer::TFrame>& other) {
  QPointer<designer::TFrame> lost = test.SavedForm();
  other = NewApplet();
  workbench::EditorForm->SelectPage(workbench::EditorForm->Page->indexOf(lost->FSourcePage));
  test.DeleteLineHolding("// End of handleEvent()");
  return lost;
}

void AnswerYesWhile(const std::function<void()>& meanwhile) {
  platform::ModalService::Instance().Queue(ModalAnswer{mrYes, {}, 0, [=](QWidget*) { meanwhile(); }});
  platform::ModalService::Instance().Queue(mrOk);
}

// The inspector's editor commits again as the question takes the focus from it.
std::string WrittenAgainWhileAsked(LostMarkerTest& test, QPointer<designer::TFrame>& other) {
  QPointer<designer::TFrame> lost = LostForm(test, other);
  AnswerYesWhile([&test, lost] { test.RenameThroughProtocol(lost); });
  return test.RenameThroughProtocol(lost);
}

// A page before the lost one closes while the question is up: the lost page's index moves.
std::string EarlierPageClosedWhileAsked(LostMarkerTest& test, QPointer<designer::TFrame>& other) {
  QPointer<designer::TFrame> lost = LostForm(test, other);
  AnswerYesWhile([] {
    workbench::EditorForm->SelectPage(0);
    workbench::EditorForm->ClosePage();
  });
  return test.RenameThroughProtocol(lost);
}

// A source of the first release without the line its upgrade goes above, opened by name.
std::string OpenedWithoutItsUpgradePlace(LostMarkerTest& test, QPointer<designer::TFrame>& other) {
  test.SavedForm();
  workbench::EditorForm->ClosePage();
  std::string source;
  for (const std::string& line : platform::SplitLines(testsupport::ReadFile(test.File("Calc.java"))))
    if (line.find("paint()") == std::string::npos && line.find("if (fForm_Create)") == std::string::npos)
      source += line + "\n";
  testsupport::WriteFile(test.File("Calc.java"), source);
  other = NewApplet();
  platform::ModalService::Instance().Queue(mrOk);  // the upgrade's notice
  AnswerYesWhile([] {});
  EXPECT_FALSE(workbench::EditorForm->OpenFileByName(test.File("Calc.java")));
  return source;
}

class RescueTest : public LostMarkerTest, public ::testing::WithParamInterface<TRescueCase> {};

void PrintTo(const TRescueCase& row, std::ostream* out) { *out << row.name; }

}  // namespace

// However the recovery meets the rest of the program, it asks once, rescues the text of the page
// whose markers were lost, closes that page alone, and the other design goes on taking writes.
TEST_P(RescueTest, ClosesOnlyTheLostPageAndRescuesItsText) {
  QPointer<designer::TFrame> other;
  const std::string expected = GetParam().lose(*this, other);
  EXPECT_EQ(testsupport::ReadFile(temp_.File("$Morvane.tmp")), expected);
  EXPECT_EQ(Editor().FindOpenFile(temp_.File("Calc.java")), -1);
  int questions = 0;
  for (const platform::ModalRequest& request : Modal().Log()) questions += request.caption == "Fatal error";
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(workbench::MarkerLost);
  ASSERT_FALSE(other.isNull());
  ASSERT_NE(other->FSourcePage, nullptr);
  const std::string name = other->Name();
  designer::WriteFrameSource(other, [&] { designer::RenameClassCode(201, name, "Other"); }, false);
  ASSERT_NE(other->FSourcePage, nullptr);
  EXPECT_EQ(Editor().PageEditor(Editor().Page->indexOf(other->FSourcePage))->Lines()[6],
            "public class Other extends Applet");
}

INSTANTIATE_TEST_SUITE_P(LostMarkers, RescueTest,
                         ::testing::Values(TRescueCase{"WrittenAgainWhileAsked", WrittenAgainWhileAsked},
                                           TRescueCase{"EarlierPageClosedWhileAsked", EarlierPageClosedWhileAsked},
                                           TRescueCase{"OpenedWithoutItsUpgradePlace", OpenedWithoutItsUpgradePlace}),
                         [](const ::testing::TestParamInfo<TRescueCase>& info) { return info.param.name; });

TEST_F(LostMarkerTest, WriteKeepsTheCaretAndMarksThePageModified) {
  designer::TFrame* frame = SavedForm();
  Active().SetSelStart(123);
  Editor().NewNonamePage("java");  // another page is active
  Active().Lines().Add("plain text");
  designer::WriteFrameSource(frame, [&] { designer::RenameClassCode(200, frame->Name(), "Calc"); }, true);
  EXPECT_EQ(Editor().Page->ActivePage(), frame->FSourcePage);
  EXPECT_EQ(Active().Lines()[0], "// {$R Calc.JFM}");
  EXPECT_EQ(Active().Lines()[5], "public class Calc extends Frame");
  EXPECT_GT(designer::GetLineIndex("       Calc Calc = new Calc();"), 0);
  EXPECT_EQ(Active().SelStart(), 123);
  EXPECT_EQ(Editor().StatusBar->PanelText(1), "Modified");
  EXPECT_FALSE(workbench::SourceUpdating);
  EXPECT_FALSE(workbench::MarkerLost);
}

TEST_F(LostMarkerTest, LostMarkerOffersTheRescueSavesItAndClosesPageAndFrame) {
  QPointer<designer::TFrame> frame = SavedForm();
  DeleteLineHolding("// End of handleEvent()");
  int pages = Editor().GetPageCount();
  Modal().Queue(mrYes);  // save the rescue copy
  Modal().Queue(mrOk);   // where it went
  std::string pageAtFailure = RenameThroughProtocol(frame);

  const auto& log = Modal().Log();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2].caption, "Fatal error");
  EXPECT_EQ(log[log.size() - 2].text,
            "   Source codes in critical sections are modified deliberately   \r"
            "   and lost some important informations.   \r\r"
            "   This file will be closed now.   \r"
            "   Do you want to save this file ?   ");
  EXPECT_EQ(log.back().caption, "Morvane 0.64");
  EXPECT_EQ(log.back().text, "   This file was saved as $Morvane.tmp in   \r   " + temp_.Path() + "/   " +
                                 "   You better not reload this file until it is fixed.   ");
  // The copy holds the lines as the writer left them, the renamed ones included.
  EXPECT_EQ(testsupport::ReadFile(temp_.File("$Morvane.tmp")), pageAtFailure);
  EXPECT_NE(pageAtFailure.find("// {$R Calc.JFM}"), std::string::npos);
  // The file on disk keeps its last saved state.
  EXPECT_NE(testsupport::ReadFile(temp_.File("Calc.java")).find("// End of handleEvent()"), std::string::npos);

  EXPECT_EQ(Editor().GetPageCount(), pages - 1);
  EXPECT_EQ(Editor().FindOpenFile(temp_.File("Calc.java")), -1);
  EXPECT_EQ(Main().Reopen1->Items(0)->Caption(), temp_.File("Calc.java"));
  EXPECT_FALSE(workbench::MarkerLost);
  EXPECT_EQ(Main().FCurrentFrame, nullptr);
  EXPECT_EQ(Main().FPageFrame, nullptr);
  EXPECT_EQ(designer::ObjInsForm->ComboBox1->count(), 0);
  EXPECT_TRUE(Main().CompoMenu->isEnabled());
  EXPECT_EQ(Main().FSelectedTool, 100);
  // The frame outlives the writers still on the stack, hidden, and goes once they have returned.
  ASSERT_FALSE(frame.isNull());
  EXPECT_FALSE(frame->isVisible());
  FreeDeferred();
  EXPECT_TRUE(frame.isNull());
}

TEST_F(LostMarkerTest, AnsweringNoWritesNoCopyButStillClosesThePage) {
  QPointer<designer::TFrame> frame = SavedForm();
  DeleteLineHolding("// End of Frame Initialization");
  Modal().Queue(mrNo);
  designer::WriteFrameSource(frame, [] { designer::WriteFrameInitialization(200); }, true);
  EXPECT_FALSE(FileExists(temp_.File("$Morvane.tmp")));
  EXPECT_EQ(Editor().FindOpenFile(temp_.File("Calc.java")), -1);
  FreeDeferred();
  EXPECT_TRUE(frame.isNull());
}

TEST_F(LostMarkerTest, FailedRescueIsReportedWithItsPathAndThePageStaysOpenWithoutItsDesign) {
  QPointer<designer::TFrame> frame = SavedForm();
  DeleteLineHolding("// End of handleEvent()");
  ASSERT_TRUE(testsupport::MakeFolderReadOnly(temp_.Path()));
  Modal().Queue(mrYes);
  Modal().Queue(mrOk);
  std::string pageAtFailure = RenameThroughProtocol(frame);
  testsupport::MakeFolderWritable(temp_.Path());
  EXPECT_NE(LastMessage().find(temp_.File("$Morvane.tmp")), std::string::npos);
  EXPECT_NE(LastMessage().find("This file stays open without its design."), std::string::npos);
  EXPECT_EQ(LastMessage().find("was saved"), std::string::npos);
  EXPECT_FALSE(FileExists(temp_.File("$Morvane.tmp")));
  // The text is nowhere else: the page keeps it, unsaved, as plain text.
  int page = Editor().FindOpenFile(temp_.File("Calc.java"));
  ASSERT_GE(page, 0);
  EXPECT_EQ(Editor().PageEditor(page)->Lines().Text(), pageAtFailure);
  EXPECT_TRUE(Editor().IsPageModified(page));
  EXPECT_EQ(Editor().Page->Pages(page)->Tag(), nullptr);
  EXPECT_EQ(Main().FCurrentFrame, nullptr);
  EXPECT_EQ(Main().FPageFrame, nullptr);
  FreeDeferred();
  EXPECT_TRUE(frame.isNull());
}

TEST_F(LostMarkerTest, UntitledPageRescuesIntoTheCurrentFolderAndLeavesReopenAlone) {
  Main().forAnotherFrame1Click();
  QPointer<designer::TFrame> frame = Main().FCurrentFrame.data();
  DeleteLineHolding("// End of Event Handling Routines");
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(temp_.Path());
  Modal().Queue(mrYes);
  Modal().Queue(mrOk);
  designer::WriteFrameSource(frame, [] { designer::RenameClassCode(202, "noname02", "Dialog1"); }, false);
  std::filesystem::current_path(before);
  EXPECT_TRUE(FileExists(temp_.File("$Morvane.tmp")));
  EXPECT_NE(LastMessage().find(temp_.Path() + "/"), std::string::npos);
  EXPECT_EQ(Main().Reopen1->Count(), 0);
  EXPECT_EQ(Editor().GetPageCount(), 1);
}

TEST_F(LostMarkerTest, RecoveryClosesTheLostFramesPageNotTheActiveOne) {
  QPointer<designer::TFrame> lost = SavedForm();
  Main().forApplet1Click();  // another form, now active and current
  QPointer<designer::TFrame> other = Main().FCurrentFrame.data();
  Editor().SelectPage(Editor().Page->indexOf(lost->FSourcePage));
  DeleteLineHolding("// Constructor");
  Editor().SelectPage(Editor().Page->indexOf(other->FSourcePage));
  Modal().Queue(mrNo);
  designer::WriteFrameSource(lost, [&] { designer::RenameClassCode(200, lost->Name(), "Calc"); }, true);
  FreeDeferred();
  EXPECT_TRUE(lost.isNull());
  ASSERT_FALSE(other.isNull());
  EXPECT_NE(other->FSourcePage, nullptr);
  EXPECT_EQ(Editor().FindOpenFile(temp_.File("Calc.java")), -1);
  EXPECT_EQ(Main().FCurrentFrame, other);
}

TEST_F(LostMarkerTest, RecoveringTheLastPageHidesTheEditorAndTurnsPageCommandsOff) {
  Main().CloseAll1Click();
  Main().forApplet1Click();
  QPointer<designer::TFrame> frame = Main().FCurrentFrame.data();
  DeleteLineHolding("// End of Frame Initialization");
  Modal().Queue(mrNo);
  designer::WriteFrameSource(frame, [] { designer::WriteFrameInitialization(201); }, true);
  EXPECT_EQ(Editor().GetPageCount(), 0);
  EXPECT_FALSE(Editor().isVisible());
  EXPECT_FALSE(Main().SaveFile1->Enabled());
  EXPECT_FALSE(Main().Compile1->Enabled());
  EXPECT_FALSE(Main().Find1->Enabled());
  EXPECT_TRUE(Main().CompoMenu->isEnabled());
  FreeDeferred();
  EXPECT_TRUE(frame.isNull());
}

TEST_F(LostMarkerTest, NoFrameOrNoPageWritesNothing) {
  int runs = 0;
  designer::WriteFrameSource(nullptr, [&] { ++runs; }, true);
  Main().forApplication1Click();
  designer::TFrame* frame = Main().FCurrentFrame.data();
  std::string text = Active().Lines().Text();
  frame->FSourcePage = nullptr;
  designer::WriteFrameSource(frame, [&] { ++runs; }, true);
  EXPECT_FALSE(designer::ActivateFrameSource(frame));
  designer::LoadCodeTemplate(201);
  designer::WriteFrameInitialization(200);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Active().Lines().Text(), text);
  EXPECT_FALSE(workbench::MarkerLost);
}
