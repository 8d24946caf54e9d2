// The design file beside a designed class's source: written on every save of its page, read back
// when the source is opened, and refused whole when it is damaged.
#include <QComboBox>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include <sys/mount.h>
#include <sys/resource.h>

#include "SurfaceFixture.h"
#include "designer/DesignFile.h"
#include "designer/ExtendedType.h"
#include "designer/JavaType.h"
#include "designer/ObjIns.h"
#include "platform/FileSave.h"
#include "platform/SysUtils.h"

using namespace designer;
using platform::mrOk;

namespace {

// Ends every line with CR LF, the last one included, so a list ending in "" ends in a blank line;
// for example {"a", ""} gives "a\r\n\r\n". An empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Reads the object inspector's combo box in its own order; the tests compare that order against
// lists sorted by name.
std::vector<std::string> InspectorEntries() {
  std::vector<std::string> entries;
  QComboBox* combo = ObjInsForm->ComboBox1;
  for (int i = 0; i < combo->count(); ++i) entries.push_back(combo->itemText(i).toStdString());
  return entries;
}

// Name, class, parent and geometry of every component, and the handler bindings: what a design
// must keep through a save and a read.
std::vector<std::string> DesignSummary(TFrame& frame) {
  // The first line holds the frame's name, FrameId and caption, so a change to any of them shows
  // up as a difference.
  std::vector<std::string> summary{frame.Name() + " " + std::to_string(frame.FrameId) + " " + frame.Caption()};
  for (QWidget* c : frame.Components()) {
    // Components for which IsHandlePanel holds are left out, so only the designed components are
    // compared.
    if (frame.IsHandlePanel(c)) continue;
    const QRect g = c->geometry();
    // One line per component: object name, class name, parent's object name and x,y,width,height,
    // with " hidden" added when it is hidden. For example, a button at 10,10 sized 75 by 25 inside
    // Panel1 ends in "in Panel1 10,10,75,25".
    summary.push_back(c->objectName().toStdString() + " " + c->metaObject()->className() + " in " +
                      c->parentWidget()->objectName().toStdString() + " " + std::to_string(g.x()) + "," +
                      std::to_string(g.y()) + "," + std::to_string(g.width()) + "," + std::to_string(g.height()) +
                      (c->isHidden() ? " hidden" : ""));
  }
  // Handler bindings are appended as they stand, so their order is part of what must survive.
  for (int i = 0; i < frame.FHandlerList.Count(); ++i) summary.push_back(frame.FHandlerList[i]);
  return summary;
}

// A design holding every kind of block: captions with " = " and " : ", a text area with an empty
// line, a panel holding controls, menus three levels deep, and both markers.
const std::vector<std::string> kEveryKind = {
    "Form1 : TFrame", "  Background = lightGray", "  Caption = Form = Title : one", "  FontName = Dialog",
    "  FontSize = 12", "  FontStyle = [BOLD]", "  Foreground = blue", "  FrameId = 200", "  Height = 327",
    "  Left = 200", "  Tag = 1111", "  Top = 120", "  Width = 408", "  OnWindowDestroy = Form1_WindowDestroy", "",
    "Panel1 : TPanel", "  Background = yellow", "  FontName = Dialog", "  FontSize = 10", "  FontStyle = []",
    "  Foreground = black", "  Height = 80", "  Left = 10", "  Parent = Form1", "  Tag = 11", "  Top = 10",
    "  Width = 200", "",
    "Button1 : TButton", "  Caption = OK = fine", "  FontName = Dialog", "  FontSize = 10",
    "  FontStyle = [ITALIC]", "  Height = 25", "  Left = 5", "  Parent = Panel1", "  Tag = 11", "  Top = 6",
    "  Width = 75", "  OnAction = Button1_Action", "  OnGotFocus = Button1_GotFocus", "",
    "RadioButton1 : TRadioButton", "  Background = lightGray", "  Caption = One", "  Checked = False",
    "  FontName = Dialog", "  FontSize = 10", "  FontStyle = []", "  Height = 17", "  Left = 90",
    "  Parent = Panel1", "  Tag = 11", "  Top = 6", "  Width = 100", "",
    "TextField1 : TTextField", "  Background = white", "  FontName = Dialog", "  FontSize = 10", "  FontStyle = []",
    "  Foreground = black", "  Height = 25", "  Left = 220", "  Parent = Form1", "  PasswdChar = 42", "  Tag = 11",
    "  Text = secret", "  Top = 10", "  Width = 121", "",
    "TextArea1 : TTextArea", "  Background = white", "  FontName = Courier", "  FontSize = 10",
    "  FontStyle = [BOLD,ITALIC]", "  Foreground = red", "  Height = 89", "  Left = 10", "  Parent = Form1",
    "  Tag = 11", "  Top = 100", "  Width = 185", "  Items[3]", "first line", "", "third line", "",
    "Label1 : TLabel", "  Align = CENTER", "  Caption = Name : here", "  FontName = Dialog", "  FontSize = 10",
    "  FontStyle = []", "  Height = 17", "  Left = 220", "  Parent = Form1", "  Tag = 1", "  Top = 40",
    "  Width = 65", "",
    "CheckBox1 : TCheckBox", "  Background = lightGray", "  Caption = CheckBox1", "  Checked = True",
    "  FontName = Dialog", "  FontSize = 10", "  FontStyle = []", "  Height = 17", "  Left = 220",
    "  Parent = Form1", "  Tag = 11", "  Top = 60", "  Width = 97", "",
    "Choice1 : TChoice", "  FontName = Dialog", "  FontSize = 10", "  FontStyle = []", "  Height = 25",
    "  Left = 220", "  Parent = Form1", "  Tag = 11", "  Top = 90", "  Width = 100", "  Items[2]", "red",
    "green", "  OnListSelect = Choice1_ListSelect", "",
    "List1 : TList", "  Background = white", "  FontName = Dialog", "  FontSize = 10", "  FontStyle = []",
    "  Foreground = black", "  Height = 97", "  Left = 220", "  MultiSelect = True", "  Parent = Form1",
    "  Tag = 10", "  Top = 120", "  Width = 121", "  Items[0]", "",
    "ScrollBar1 : TScrollBar", "  Background = lightGray", "  Height = 120", "  Left = 350", "  LineInc = 2",
    "  Max = 50", "  Min = 5", "  Orientation = VERTICAL", "  PageInc = 10", "  Parent = Form1", "  Tag = 11",
    "  Top = 50", "  Value = 7", "  Width = 16", "  OnScrollAbsolute = ScrollBar1_ScrollAbsolute", "",
    "Image1 : TImage", "  FileName = ", "  Height = 50", "  Left = 10", "  Picture = ", "  Tag = 11",
    "  Top = 200", "  Width = 60", "",
    "MenuBar1 : TMenuBar", "  Owner = Form1", "  Items[2]", "    Items[0] = MenuBar1File",
    "      Caption = &File", "      Enabled = True", "      Tag = 11", "    Items[1] = MenuBar1Edit",
    "      Caption = Edit", "      Enabled = False", "      Tag = 1", "",
    "MenuBar1FileOpen : TJMenuItem", "  Caption = Open", "  Checkable = False", "  Checked = False",
    "  Enabled = True", "  Parent = MenuBar1File", "  Tag = -1", "  OnAction = MenuBar1FileOpen_Action", "",
    "MenuBar1FileRecent : TJMenuItem", "  Caption = Recent", "  Checkable = False", "  Checked = False",
    "  Enabled = True", "  Parent = MenuBar1File", "  Tag = -1", "",
    "MenuBar1FileRecentOne : TJMenuItem", "  Caption = One", "  Checkable = True", "  Checked = True",
    "  Enabled = False", "  Parent = MenuBar1FileRecent", "  Tag = -1", "",
    "MenuBar1EditUndo : TJMenuItem", "  Caption = Undo", "  Checkable = False", "  Checked = False",
    "  Enabled = True", "  Parent = MenuBar1Edit", "  Tag = -1", "",
    "MMB : TBBTN", "  Left = 380", "  Top = 0", "  Visible = True", "",
    "OpenDlg1 : TOpenDlg", "  FileName = *.txt", "  InitialDir = C:\\data", "  Left = 300", "  Top = 200", "",
};

// Fixture on the design surface: writes design files into its temporary folder and loads them onto
// a fresh Java page.
class DesignFileTest : public SurfaceTest {
 protected:
  // Goes through the same atomic writer the product uses, so a test file is complete before it is
  // read.
  void WriteText(const std::string& name, const std::string& text) { platform::WriteFileAtomic(temp_.File(name), text); }
  // Reads a design file into the active page, as the editor does when it opens a source.
  TFrame* Load(const std::string& name) {
    // A new page comes first because LoadDesignFile binds the frame to the active page. The tests
    // then check that the page's Tag and the frame's FSourcePage point at each other.
    Main().NewJavafileClick();
    // The folder is passed with its trailing delimiter and the name without ".jfm". The tests
    // expect nullptr when the design is refused.
    return LoadDesignFile(platform::IncludeTrailingPathDelimiter(temp_.Path()), name, *Editor().Page->ActivePage());
  }
  // Counts the TFrame children of the main window; a refused or closed design must leave this at
  // zero.
  int FrameCount() { return static_cast<int>(Main().findChildren<TFrame*>().size()); }
};

}  // namespace

TEST_F(DesignFileTest, EveryKindOfBlockIsReadAndWrittenBackAsItWas) {
  std::string text = Joined(kEveryKind);
  // The reader takes LF ends as well as CR LF.
  std::string unixText = text;
  // Removes every CR, so the file on disk is LF-only. Reading it and writing it back must still
  // give the CR LF text.
  std::erase(unixText, '\r');
  WriteText("Form1.jfm", unixText);
  TFrame* frame = Load("Form1");
  ASSERT_NE(frame, nullptr);
  // Once read, the frame becomes the current one and is tied both ways to the active page.
  EXPECT_EQ(Main().FCurrentFrame, frame);
  EXPECT_EQ(Editor().Page->ActivePage()->Tag(), frame);
  EXPECT_EQ(frame->FSourcePage, Editor().Page->ActivePage());
  EXPECT_TRUE(frame->isVisible());
  // DesignText renders the frame back. Equality shows that no block was dropped or reordered,
  // including captions holding " = " and " : " and the text area's empty line.
  EXPECT_EQ(Joined(DesignText(*frame).Lines()), text);
  // Fourteen entries: every block except the MMB marker and the four TJMenuItem blocks.
  EXPECT_EQ(InspectorEntries(),
            (std::vector<std::string>{"Button1 : TButton", "CheckBox1 : TCheckBox", "Choice1 : TChoice",
                                      "Form1 : TFrame", "Image1 : TImage", "Label1 : TLabel", "List1 : TList",
                                      "MenuBar1 : TMenuBar", "OpenDlg1 : TOpenDlg", "Panel1 : TPanel",
                                      "RadioButton1 : TRadioButton", "ScrollBar1 : TScrollBar",
                                      "TextArea1 : TTextArea", "TextField1 : TTextField"}));
  // The menu bar read from the file is shown, not only created.
  EXPECT_TRUE(frame->findChild<TMenuBar*>()->isVisible());
  // Counted as the design's limit counts them: 17 component blocks and the bar's two menus.
  EXPECT_EQ(DesignComponentCount(*frame), 19);
  // Controls lie where Parent says; menu items hang under their parents and answer clicks.
  EXPECT_EQ(frame->findChild<QWidget*>("Button1")->parentWidget()->objectName(), "Panel1");
  // The Items[3] count takes three following lines, the empty one among them, and the widget joins
  // them with "\n".
  EXPECT_EQ(frame->findChild<TTextArea*>("TextArea1")->toPlainText().toStdString(), "first line\n\nthird line");
  ASSERT_NE(FindMenuItem("MenuBar1FileRecentOne"), nullptr);
  EXPECT_EQ(FindMenuItem("MenuBar1FileRecentOne")->parent(), FindMenuItem("MenuBar1FileRecent"));
  // Undo's block has no OnAction line, yet its item still gets an OnClick.
  EXPECT_TRUE(static_cast<bool>(FindMenuItem("MenuBar1EditUndo")->OnClick));
  // With a menu bar and an open dialog read, the palette's CompoMenu and CompoOpenDlg are both
  // disabled.
  EXPECT_FALSE(Main().CompoMenu->isEnabled());
  EXPECT_FALSE(Main().CompoOpenDlg->isEnabled());

  // Saving writes the same bytes, CR LF ended.
  std::filesystem::remove(temp_.File("Form1.jfm"));
  // The file was removed first, so the comparison proves SaveDesignFile wrote it anew, with CR LF
  // ends even though the input had LF.
  SaveDesignFile(platform::IncludeTrailingPathDelimiter(temp_.Path()), *frame);
  EXPECT_EQ(platform::ReadFileBytes(temp_.File("Form1.jfm")), text);
}

TEST_F(DesignFileTest, AnEmptyFrameHasItsBlockAndTheHiddenMenuBarMarkerOnly) {
  // An applet frame gets FrameId 201. The tag is set to 1111, so the Tag line is the same as in
  // the other tests.
  TFrame& frame = NewForm(fkApplet);
  SetDesignTag(&frame, 1111);
  std::vector<std::string> lines = DesignText(frame).Lines();
  // 20 lines: the frame block of 14 lines and its blank line, then the MMB block of 4 lines and
  // its blank line.
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], "noname01 : TFrame");
  EXPECT_EQ(lines[7], "  FrameId = 201");
  EXPECT_EQ(lines[13], "  OnWindowDestroy = noname01_WindowDestroy");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 14, lines.end()),
            (std::vector<std::string>{"", "MMB : TBBTN", "  Left = 0", "  Top = 0", "  Visible = False", ""}));
}

TEST_F(DesignFileTest, AFormSavedClosedAndOpenedAgainComesBackWhole) {
  // The picture is copied beside the design so the image can load it and the reopened design can
  // find it again.
  std::filesystem::copy_file(TEST_DATA_DIR "/gif/anim.gif", temp_.File("anim.gif"));
  TFrame& frame = NewForm(fkApplet);
  Drop(ckButton, {20, 20});
  QWidget* panel = Drop(ckPanel, {20, 80});
  Drop(ckButton, {10, 10}, panel);
  Drop(ckLabel, {220, 20});
  Drop(ckRadioButton, {220, 50});
  Drop(ckRadioButton, {220, 80});
  auto* image = static_cast<TImage*>(Drop(ckImage, {300, 150}));
  // FileName keeps the bare name, while PicturePath holds the full path; the written Picture line
  // takes the full path.
  image->FileName = "anim.gif";
  image->LoadFromFile(temp_.File("anim.gif"));
  image->PicturePath = temp_.File("anim.gif");
  SetEventHandler(frame.FHandlerList, "Button1", "OnAction", "Button1_Action");
  // Taken before the save so the reopened design can be compared with it.
  const std::vector<std::string> before = DesignSummary(frame);

  // The source is saved as Applet1.java, but the design file is named after the frame:
  // noname01.jfm.
  AnswerSaveDialog(temp_.File("Applet1.java"));
  ASSERT_TRUE(Editor().SaveFileAs());
  const std::string written = platform::ReadFileBytes(temp_.File("noname01.jfm"));
  // Font and place of each control as the surface gives them; the panel's button names the panel.
  auto control = [](const std::string& header, const std::vector<std::string>& first,
                    const std::vector<std::string>& place) {
    std::vector<std::string> lines{header};
    lines.insert(lines.end(), first.begin(), first.end());
    lines.insert(lines.end(), {"  FontName = Dialog", "  FontSize = 12", "  FontStyle = [BOLD]"});
    lines.insert(lines.end(), place.begin(), place.end());
    lines.push_back("");
    return lines;
  };
  // The frame's block: the caption defaults to the frame's name, and an applet has FrameId 201.
  std::vector<std::string> expected = {
      "noname01 : TFrame", "  Background = lightGray", "  Caption = noname01", "  FontName = Dialog",
      "  FontSize = 12", "  FontStyle = [BOLD]", "  Foreground = black", "  FrameId = 201", "  Height = 327",
      "  Left = 200", "  Tag = 1111", "  Top = 120", "  Width = 408", "  OnWindowDestroy = noname01_WindowDestroy",
      ""};
  // Blocks come in drop order. The button dropped into the panel is Button2, with Parent = Panel1
  // and coordinates relative to the panel.
  for (const auto& block :
       {control("Button1 : TButton", {"  Caption = Button1"},
                {"  Height = 25", "  Left = 20", "  Parent = noname01", "  Tag = 11", "  Top = 20", "  Width = 75",
                 "  OnAction = Button1_Action"}),
        control("Panel1 : TPanel", {"  Background = lightGray"},
                {"  Foreground = black", "  Height = 41", "  Left = 20", "  Parent = noname01", "  Tag = 11",
                 "  Top = 80", "  Width = 185"}),
        control("Button2 : TButton", {"  Caption = Button2"},
                {"  Height = 25", "  Left = 10", "  Parent = Panel1", "  Tag = 11", "  Top = 10", "  Width = 75"}),
        control("Label1 : TLabel", {"  Align = LEFT", "  Caption = Label1"},
                {"  Height = 17", "  Left = 220", "  Parent = noname01", "  Tag = 1", "  Top = 20", "  Width = 65"}),
        control("RadioButton1 : TRadioButton",
                {"  Background = lightGray", "  Caption = RadioButton1", "  Checked = False"},
                {"  Height = 17", "  Left = 220", "  Parent = noname01", "  Tag = 11", "  Top = 50", "  Width = 113"}),
        control("RadioButton2 : TRadioButton",
                {"  Background = lightGray", "  Caption = RadioButton2", "  Checked = True"},
                {"  Height = 17", "  Left = 220", "  Parent = noname01", "  Tag = 11", "  Top = 80", "  Width = 113"})})
    expected.insert(expected.end(), block.begin(), block.end());
  // The image block has no font lines and carries Tag 0. The applet's MMB marker is written
  // hidden, at 0,0.
  expected.insert(expected.end(), {"Image1 : TImage", "  FileName = anim.gif", "  Height = 50", "  Left = 300",
                                   "  Picture = " + temp_.File("anim.gif"), "  Tag = 0", "  Top = 150", "  Width = 50",
                                   "", "MMB : TBBTN", "  Left = 0", "  Top = 0", "  Visible = False", ""});
  EXPECT_EQ(written, Joined(expected));

  // Closing the page must destroy its frame.
  Editor().ClosePage();
  EXPECT_EQ(FrameCount(), 0);
  // Opening the source again must bring back its design as the current frame, tied to the new
  // page.
  Editor().OpenFileByName(temp_.File("Applet1.java"));
  TFrame* again = Main().FCurrentFrame.data();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Editor().Page->ActivePage()->Tag(), again);
  // Names, classes, parents, geometry, hidden state and handler bindings all survive the round
  // trip.
  EXPECT_EQ(DesignSummary(*again), before);
  // Reading the design leaves SourceUpdating off and the page unmodified, so the load does not
  // count as an edit.
  EXPECT_FALSE(workbench::SourceUpdating);
  EXPECT_FALSE(Active().Modified());
  // The picture is loaded again from its saved path.
  EXPECT_FALSE(again->findChild<TImage*>("Image1")->Picture().isNull());

  // Saving the page again writes the design unchanged.
  std::filesystem::remove(temp_.File("noname01.jfm"));
  // The page is marked modified before SaveFile; the removed design must then be written again
  // byte for byte.
  Active().SetModified(true);
  ASSERT_TRUE(Editor().SaveFile());
  EXPECT_EQ(platform::ReadFileBytes(temp_.File("noname01.jfm")), written);
}

TEST_F(DesignFileTest, AnApplicationsMenuBarMarkerComesBackAboveTheControls) {
  NewForm(fkApplication);
  // In an application frame, the MMB marker takes the menu bar's drop point of 300,10.
  Drop(ckMenuBar, {300, 10});
  // The button is dropped where it overlaps the marker, so stacking order matters.
  Drop(ckButton, {290, 5});
  AnswerSaveDialog(temp_.File("Frame1.java"));
  ASSERT_TRUE(Editor().SaveFileAs());
  Editor().ClosePage();
  // With the page closed, the menu palette entry is enabled again; reopening disables it.
  EXPECT_TRUE(Main().CompoMenu->isEnabled());
  Editor().OpenFileByName(temp_.File("Frame1.java"));
  TFrame* frame = Main().FCurrentFrame.data();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->MMB->pos(), QPoint(300, 10));
  EXPECT_FALSE(frame->MMB->isHidden());
  EXPECT_FALSE(Main().CompoMenu->isEnabled());
  ASSERT_NE(frame->findChild<TMenuBar*>("MenuBar1"), nullptr);
  // The marker, made with the frame, is raised over the button read after it.
  QObjectList children = frame->ClientArea()->children();
  EXPECT_GT(children.indexOf(frame->MMB), children.indexOf(frame->findChild<QWidget*>("Button1")));
  // The inspector lists the button, the menu bar and the frame, but not the marker.
  EXPECT_EQ(InspectorEntries(),
            (std::vector<std::string>{"Button1 : TButton", "MenuBar1 : TMenuBar", "noname01 : TFrame"}));
}

TEST_F(DesignFileTest, ADesignThatCannotBeWrittenLeavesTheSourceUnsavedAndThePageModified) {
  NewForm(fkApplet);
  // A folder in the design file's place: the design cannot be written there.
  std::filesystem::create_directory(temp_.File("noname01.jfm"));
  AnswerSaveDialog(temp_.File("Applet1.java"));
  // Answers the error box that the failed save shows.
  Modal().Queue(mrOk);
  // A design that cannot be written fails the whole Save As. No source file is created, the page
  // keeps its untitled caption, and it stays modified.
  EXPECT_FALSE(Editor().SaveFileAs());
  EXPECT_NE(LastMessage().find("noname01.jfm"), std::string::npos);
  EXPECT_FALSE(platform::FileExists(temp_.File("Applet1.java")));
  EXPECT_EQ(Editor().Page->ActivePage()->Caption(), "noname01.java");
  EXPECT_TRUE(Active().Modified());
}

TEST_F(DesignFileTest, ADamagedDesignIsRefusedWholeAndTheSourceOpensAsPlainText) {
  // The source names its design in a {$R} comment; every damaged variant below is opened through
  // it.
  WriteText("Form1.java", "// {$R Form1.JFM}\nclass Form1 {}\n");
  auto with = [](size_t at, const std::string& line) {
    std::vector<std::string> lines = kEveryKind;
    lines[at] = line;
    return Joined(lines);
  };
  // The first case stops after Button1's OnAction line, in the middle of a block, and the end is
  // reported at the following line, 41. The next cases hit each range check: FrameId 200..202,
  // Width 0..32767, Left -32767..32767 and FontSize 0..999. Width 32000 and Height 0 pass their
  // range checks but fail the screen-fit check.
  const std::vector<std::pair<std::string, std::string>> damaged = {
      {Joined(std::vector<std::string>(kEveryKind.begin(), kEveryKind.begin() + 40)), "line 41: the file ends"},
      {with(15, "Gauge1 : TGauge"), "line 16: \"TGauge\" is no component class"},
      {with(21, "  Height = eighty"), "line 22: Height holds \"eighty\""},
      {with(204, "  Parent = MenuBar1Help"), "names no item read before it"},
      {with(28, "Panel1 : TButton"), "line 29: a second component named Panel1"},
      {with(0, "Form1 : TPanel"), "line 1: the file does not begin with its frame"},
      {with(7, "  FrameId = 7"), "line 8: FrameId = 7 lies outside 200..202"},
      {with(12, "  Width = 2147483647"), "line 13: Width = 2147483647 lies outside 0..32767"},
      {with(12, "  Width = -408"), "line 13: Width = -408 lies outside 0..32767"},
      {with(12, "  Width = 32000"), "line 13: Width = 32000 does not fit a frame on this screen"},
      {with(8, "  Height = 0"), "line 9: Height = 0 does not fit a frame on this screen"},
      {with(22, "  Left = -2147483648"), "line 23: Left = -2147483648 lies outside -32767..32767"},
      {with(18, "  FontSize = 100000"), "line 19: FontSize = 100000 lies outside 0..999"},
      {"", "it is empty"},
  };
  for (const auto& [text, reason] : damaged) {
    WriteText("Form1.jfm", text);
    // One OK for the error box of each open.
    Modal().Queue(mrOk);
    Editor().OpenFileByName(temp_.File("Form1.java"));
    EXPECT_NE(LastMessage().find("Form1.jfm cannot be read"), std::string::npos) << reason;
    EXPECT_NE(LastMessage().find(reason), std::string::npos) << LastMessage();
    // After a refusal, no frame exists anywhere and the page is unmodified, yet the source text is
    // loaded as plain text.
    EXPECT_EQ(Editor().Page->ActivePage()->Tag(), nullptr);
    EXPECT_EQ(FrameCount(), 0);
    EXPECT_EQ(Main().FCurrentFrame, nullptr);
    EXPECT_FALSE(workbench::SourceUpdating);
    EXPECT_FALSE(Active().Modified());
    EXPECT_EQ(Active().Lines().Get(1), "class Form1 {}");
    // Each page is closed, so the next variant starts with no pages.
    Editor().ClosePage();
  }
}

// Made its own parent, a panel would hang the workbench in Qt's walk up the widget tree.
TEST_F(DesignFileTest, APanelNamingItselfAsItsParentLiesOnTheFrame) {
  std::vector<std::string> lines = kEveryKind;
  // Index 23 is Panel1's Parent line, so Panel1 now names itself.
  lines[23] = "  Parent = Panel1";
  WriteText("Form1.jfm", Joined(lines));
  TFrame* frame = Load("Form1");
  ASSERT_NE(frame, nullptr);
  // Instead of becoming its own parent, the panel is placed on the frame's client area.
  EXPECT_EQ(frame->findChild<QWidget*>("Panel1")->parentWidget(), frame->ClientArea());
}

TEST_F(DesignFileTest, PicturesAreLookedForBesideTheDesignWhateverSeparatorTheirPathHas) {
  std::filesystem::copy_file(TEST_DATA_DIR "/gif/anim.gif", temp_.File("anim.gif"));
  std::filesystem::copy_file(TEST_DATA_DIR "/gif/truncated.gif", temp_.File("truncated.gif"));
  // Only the frame block and its blank line are kept; the images, a button and the marker follow.
  std::vector<std::string> lines(kEveryKind.begin(), kEveryKind.begin() + 15);
  // A Windows path whose file name exists beside the design, an absolute path found nowhere, and a
  // bare name of a truncated GIF.
  const std::vector<std::string> pictures = {"C:\\pics\\anim.gif", "/elsewhere/gone.gif", "truncated.gif"};
  for (size_t i = 0; i < pictures.size(); ++i) {
    std::string name = "Image" + std::to_string(i + 1);
    lines.insert(lines.end(), {name + " : TImage", "  FileName = x.gif", "  Height = 40", "  Left = 10",
                               "  Picture = " + pictures[i], "  Tag = 11", "  Top = 20", "  Width = 30", ""});
  }
  // A Parent that names no component puts the control on the frame.
  lines.insert(lines.end(), {"Button1 : TButton", "  Caption = B", "  FontName = Dialog", "  FontSize = 10",
                             "  FontStyle = []", "  Height = 25", "  Left = 5", "  Parent = Nowhere", "  Tag = 11",
                             "  Top = 6", "  Width = 75", ""});
  // The marker block closes the design, as in every written file.
  lines.insert(lines.end(), {"MMB : TBBTN", "  Left = 0", "  Top = 0", "  Visible = False", ""});
  WriteText("Form1.jfm", Joined(lines));
  // Two OKs: one for the missing picture, one for the unreadable one.
  Modal().Queue(mrOk);
  Modal().Queue(mrOk);
  TFrame* frame = Load("Form1");
  ASSERT_NE(frame, nullptr);
  // Exactly two messages: no other box is shown during the load.
  ASSERT_EQ(Modal().Log().size(), 2u) << "one message for each image without its picture";
  EXPECT_EQ(Modal().Log()[0].text,
            "Form Designer : Image flie not found while loading.\rImage file should be in the same directory with .jfm "
            "file.");
  EXPECT_NE(Modal().Log()[1].text.find("Read beyond end of file"), std::string::npos) << Modal().Log()[1].text;
  auto* found = frame->findChild<TImage*>("Image1");
  EXPECT_FALSE(found->Picture().isNull());
  // PicturePath keeps the path as it was written, not the place where the file was found.
  EXPECT_EQ(found->PicturePath, "C:\\pics\\anim.gif");
  auto* missing = frame->findChild<TImage*>("Image2");
  EXPECT_TRUE(missing->Picture().isNull());
  // A control whose picture is missing still takes its Left, Top, Width and Height: (10, 20, 30,
  // 40).
  EXPECT_EQ(missing->geometry(), QRect(10, 20, 30, 40));
  EXPECT_EQ(frame->findChild<QWidget*>("Button1")->parentWidget(), frame->ClientArea());
  // The picture's place is kept for the day its file comes back: saving drops nothing.
  std::vector<std::string> written = DesignText(*frame).Lines();
  // The only change on writing: the unknown Parent comes out as the frame's name. Every picture
  // path, found or not, is written as it was read.
  lines[std::find(lines.begin(), lines.end(), "  Parent = Nowhere") - lines.begin()] = "  Parent = Form1";
  EXPECT_EQ(written, lines);
}

TEST_F(DesignFileTest, ASourceOfTheFirstReleaseIsCompletedAfterItsDesignIsRead) {
  NewForm(fkApplication);
  AnswerSaveDialog(temp_.File("Frame1.java"));
  ASSERT_TRUE(Editor().SaveFileAs());
  Editor().ClosePage();
  // The first release wrote no paint() section.
  std::string source = platform::ReadFileBytes(temp_.File("Frame1.java"));
  // Each marker's whole line is cut: from just after the newline before it to just after the
  // newline that ends it.
  for (const std::string marker : {"// End of paint()", "// paint()"}) {
    size_t at = source.find(marker);
    ASSERT_NE(at, std::string::npos);
    size_t start = source.rfind('\n', at) + 1;
    source.erase(start, source.find('\n', at) + 1 - start);
  }
  // The trimmed source replaces the saved one, so the open finds a source without its paint()
  // section.
  platform::WriteFileAtomic(temp_.File("Frame1.java"), source);
  // OK answers the notice that the file will be upgraded.
  Modal().Queue(mrOk);
  Editor().OpenFileByName(temp_.File("Frame1.java"));
  EXPECT_NE(LastMessage().find("will upgrade this file"), std::string::npos);
  ASSERT_NE(Main().FCurrentFrame, nullptr);
  EXPECT_EQ(Editor().Page->ActivePage()->Tag(), Main().FCurrentFrame);
  // The upgrade is written to disk, not only to the page, so the page stays unmodified.
  EXPECT_NE(platform::ReadFileBytes(temp_.File("Frame1.java")).find("// End of paint()"), std::string::npos);
  EXPECT_FALSE(Active().Modified());
}

// Every seed of the design file's fuzz target through the real windows: a refused design leaves no
// frame behind, an accepted one is written and read back to the same text.
TEST_F(DesignFileTest, EverySeedDesignIsRefusedWholeOrReadBackTheSame) {
  // Each seed is opened in turn through the real windows.
  for (const auto& seed : std::filesystem::directory_iterator(TEST_DATA_DIR "/fuzz/jfm")) {
    const std::string text = platform::ReadFileBytes(seed.path().string());
    WriteText("Seed.jfm", text);
    // An OK is queued in case the seed is refused with an error box.
    Modal().Queue(mrOk);
    TFrame* frame = Load("Seed");
    // A refused seed must leave no frame; its page is closed before the next seed.
    if (frame == nullptr) {
      EXPECT_EQ(FrameCount(), 0) << seed.path();
      Editor().ClosePage();
      continue;
    }
    // Clears the answer that went unused and the log, so it does not answer a later box.
    Modal().Reset();
    // The first written text, not the seed, must be the fixed point: the seed's formatting may
    // differ, but reading and writing again must give the same text.
    const std::string written = DesignText(*frame).Text();
    Editor().ClosePage();
    WriteText("Seed.jfm", written);
    frame = Load("Seed");
    ASSERT_NE(frame, nullptr) << seed.path();
    EXPECT_EQ(DesignText(*frame).Text(), written) << seed.path();
    Editor().ClosePage();
  }
}

namespace {

// A folder that can be made to refuse writes past about a page: a small tmpfs filled up to its last
// page where mounting is allowed, else a file-size limit on this process (a write past it fails as
// on a full disk). Either way the design file of a new form still fits and its source does not.
class TNearlyFullFolder {
 public:
  // Mounting a tmpfs needs privilege; mounted_ records whether it worked, and Fill picks the
  // fallback when it did not.
  explicit TNearlyFullFolder(const std::string& path) : path_(path) {
    std::filesystem::create_directory(path);
    mounted_ = mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  // Frees the filler and restores the limit before detaching the mount; MNT_DETACH unmounts even
  // while files are still open.
  ~TNearlyFullFolder() {
    MakeRoom();
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  // Without a mount, SIGXFSZ is ignored so that writing past the limit fails with an error instead
  // of ending the process. Only the soft limit is lowered; the saved limits are kept for MakeRoom.
  void Fill() {
    if (mounted_) return FillToLastPage();
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = kLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    limited_ = true;
  }
  // Can be called more than once: it removes the filler if it is there, and restores the limit
  // only if Fill set it.
  void MakeRoom() {
    std::filesystem::remove(File(kFiller));
    if (limited_) setrlimit(RLIMIT_FSIZE, &saved_);
    limited_ = false;
  }

 private:
  // 1024 bytes: the test checks that the source is larger than this, so only the design can be
  // written under the limit.
  static constexpr rlim_t kLimit = 1024;
  static constexpr const char* kFiller = "filler";
  static constexpr std::uintmax_t kPage = 4096;
  // Writes 4096-byte pages until a write or flush fails. It then rounds the size up to whole pages
  // and drops one: 61500 bytes give 16 pages, cut to 15 × 4096 = 61440.
  void FillToLastPage() {
    std::FILE* file = std::fopen(File(kFiller).c_str(), "wb");
    const std::string page(kPage, 'x');
    while (std::fwrite(page.data(), 1, page.size(), file) == page.size() && std::fflush(file) == 0) {
    }
    std::fclose(file);
    const std::uintmax_t pages = (std::filesystem::file_size(File(kFiller)) + kPage - 1) / kPage;
    std::filesystem::resize_file(File(kFiller), (pages - 1) * kPage);
  }
  std::string path_;
  bool mounted_ = false, limited_ = false;
  rlimit saved_{};
};

}  // namespace

// A save that cannot write the source leaves the design file as it was too, and says so; once the
// disk has room the next save writes both.
TEST_F(DesignFileTest, ASaveOntoAFullDiskLeavesTheSourceAndItsDesignAsTheyWere) {
  // The folder is built inside the fixture's temporary folder.
  TNearlyFullFolder folder(temp_.File("disk"));
  NewForm(fkApplet);
  // The first save writes both files while there is room. RenamePageFile then ties the page to the
  // saved path, so SaveFile later writes there.
  ASSERT_TRUE(Editor().SavePageFiles(0, folder.File("Applet1.java")));
  Editor().RenamePageFile(0, folder.File("Applet1.java"));
  const std::string design = platform::ReadFileBytes(folder.File("noname01.jfm"));
  const std::string source = platform::ReadFileBytes(folder.File("Applet1.java"));
  // The source is larger than the file-size limit, so under the fallback its write must fail.
  ASSERT_GT(source.size(), 1024u);
  // The dropped button changes the design, so the failing save has something new to write.
  Drop(ckButton, {20, 20});

  // Room is made again right after the failed save, before the checks and the later save.
  folder.Fill();
  Modal().Queue(mrOk);
  EXPECT_FALSE(Editor().SaveFile());
  folder.MakeRoom();
  const std::string message = LastMessage();
  // The message names the source that could not be written and lists both files left as they were,
  // the design first.
  EXPECT_NE(message.find("Cannot write file " + folder.File("Applet1.java")), std::string::npos) << message;
  EXPECT_NE(message.find("left as they were: " + folder.File("noname01.jfm") + ", " + folder.File("Applet1.java")),
            std::string::npos)
      << message;
  // The design would have fit, yet it is unchanged byte for byte, as is the source.
  EXPECT_EQ(platform::ReadFileBytes(folder.File("noname01.jfm")), design);
  EXPECT_EQ(platform::ReadFileBytes(folder.File("Applet1.java")), source);
  // No entry whose name begins with a dot may remain; such an entry is treated as a leftover
  // temporary file.
  for (const auto& entry : std::filesystem::directory_iterator(folder.File("")))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file stayed: " << entry.path();
  // The page stays modified, so the work is not marked as saved.
  EXPECT_TRUE(Active().Modified());

  // With room back, a plain SaveFile writes both files, each now holding the dropped button.
  ASSERT_TRUE(Editor().SaveFile());
  EXPECT_NE(platform::ReadFileBytes(folder.File("noname01.jfm")).find("Button1 : TButton"), std::string::npos);
  EXPECT_NE(platform::ReadFileBytes(folder.File("Applet1.java")).find("Button1"), std::string::npos);
}
