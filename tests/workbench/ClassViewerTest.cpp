// The class viewer: the report rules read directly, the window reading a report into its tree and
// member list, and the View > Class Viewer command with the real scanner.
#include <QApplication>
#include <QImage>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <filesystem>

#include "WorkbenchFixture.h"
#include "platform/SysUtils.h"
#include "workbench/ClassViewer_f.h"
#include "workbench/ScannerReport.h"

using platform::FileExists;
using testsupport::WriteFile;
using workbench::TScopeTable;

namespace {

// Every flag true means every scope button down, so no member is filtered out.
workbench::TScopeFilter AllDown() {
  workbench::TScopeFilter filter;
  filter.fill(true);
  return filter;
}

// DisplayText drops the first character of Text, as "-void main(...)" shows as "void main(...)"
// below.
std::vector<std::string> Texts(const std::vector<TScopeTable>& rows) {
  std::vector<std::string> texts;
  for (const TScopeTable& row : rows) texts.push_back(row.DisplayText());
  return texts;
}

}  // namespace

TEST(ScannerReportTest, MemberLinesGiveTheirFlagsAndTextFromThePackagePositionOn) {
  // Text before the tab and blanks after it are skipped, each flag letter counts only in its own
  // column, and the text is taken from the package column on, with trailing blanks trimmed.
  TScopeTable row = workbench::ParseMemberLine("\t  s---u-m---void main(String[] args)  ");
  EXPECT_TRUE(row.IsStatic && row.IsPublic && row.IsMethod);
  EXPECT_FALSE(row.IsFinal || row.IsPrivate || row.IsProtected || row.IsField || row.IsAbstract ||
               row.IsSynchronized || row.IsPackage);
  EXPECT_EQ(row.Text, "-void main(String[] args)");
  EXPECT_EQ(row.DisplayText(), "void main(String[] args)");

  // A line with a letter in every flag column sets each flag, so Has is true for every index below
  // sfFlagCount.
  TScopeTable all = workbench::ParseMemberLine("x\tsfvtulmaypint n");
  for (int flag = 0; flag < workbench::sfFlagCount; ++flag) EXPECT_TRUE(all.Has(static_cast<workbench::TScopeFlag>(flag)));
  // Letters in the wrong place are no flags; a short line keeps no text.
  TScopeTable wrong = workbench::ParseMemberLine("\tfs");
  EXPECT_FALSE(wrong.IsStatic || wrong.IsFinal);
  EXPECT_EQ(wrong.Text, "");

  // A row is listed while each flag it carries has its filter down; taking public up hides this
  // public method.
  workbench::TScopeFilter filter = AllDown();
  EXPECT_TRUE(workbench::IsListed(row, filter));
  filter[workbench::sfPublic] = false;
  EXPECT_FALSE(workbench::IsListed(row, filter));
  // With every filter up, a row carrying no flag is still listed, since none of its flags can hide
  // it.
  filter.fill(false);
  EXPECT_TRUE(workbench::IsListed(workbench::ParseMemberLine("\t----------x"), filter));
}

// A "Class = " or "Interface = " line starts an entry, a parent line gives the part after its last
// dot, and an entry without one gets "Object".
TEST(ScannerReportTest, ClassesTablesAndTheEndOfTheReport) {
  const std::vector<std::string> report = {
      "Class = A", "parent = java.awt.Frame", "interface = Runnable", "interface = Cloneable",
      "\t----u-m---void run()", "\tsf--ul----int N", "Interface = I", "\t----u-ma--void f()", "Class = Last"};
  auto classes = workbench::ReadReportClasses(report);
  ASSERT_EQ(classes.size(), 3u);
  EXPECT_EQ(classes[0].Name, "A");
  EXPECT_EQ(classes[0].Parent, "Frame");
  EXPECT_FALSE(classes[0].IsInterface);
  EXPECT_EQ(classes[1].Name, "I");
  EXPECT_EQ(classes[1].Parent, "Object");
  EXPECT_TRUE(classes[1].IsInterface);
  EXPECT_EQ(classes[2].Name, "Last");

  // The table of a header collects its interface lines and its member lines up to the next header
  // line.
  auto table = workbench::ReadClassTable(report, "Class = A", AllDown());
  EXPECT_EQ(table.Interfaces, (std::vector<std::string>{"Runnable", "Cloneable"}));
  EXPECT_EQ(Texts(table.Members), (std::vector<std::string>{"void run()", "int N"}));
  EXPECT_EQ(Texts(workbench::ReadClassTable(report, "Interface = I", AllDown()).Members),
            std::vector<std::string>{"void f()"});
  // The last line is never a match, and a header with only interface lines after it ends cleanly.
  auto last = workbench::ReadClassTable(report, "Class = Last", AllDown());
  EXPECT_TRUE(last.Members.empty() && last.Interfaces.empty());
  auto open = workbench::ReadClassTable({"Class = B", "interface = X", "interface = Y"}, "Class = B", AllDown());
  EXPECT_EQ(open.Interfaces, (std::vector<std::string>{"X", "Y"}));
  EXPECT_TRUE(open.Members.empty());
  // A parent line before any header makes no entry, and a header with nothing after "= " still
  // gives a class with an empty name.
  EXPECT_TRUE(workbench::ReadReportClasses({"parent = x", "Class = "}).back().Name.empty());
}

// Helpers that read the viewer's widgets, so each check sees what the window shows.
class ClassViewerTest : public WorkbenchTest {
 protected:
  workbench::TClassViewer& Viewer() { return *workbench::ClassViewer; }
  // The iterator walks every item at every depth, so this counts the whole tree, not only its top
  // level.
  int NodeCount() {
    int count = 0;
    for (QTreeWidgetItemIterator it(Viewer().TreeView1); *it != nullptr; ++it) ++count;
    return count;
  }
  // Joins the node texts from the root down with ">", as in "Object>Vector>Stack".
  std::string Path(QTreeWidgetItem* node) {
    std::string path = node->text(0).toStdString();
    for (node = node->parent(); node != nullptr; node = node->parent()) path = node->text(0).toStdString() + ">" + path;
    return path;
  }
  std::vector<std::string> Listed() { return Texts(Viewer().ScopeList()); }
  // Column 6 holds the member text; a row with no item in that column is skipped.
  std::vector<std::string> GridTexts() {
    std::vector<std::string> texts;
    for (int row = 0; row < Viewer().DrawGrid1->rowCount(); ++row)
      if (auto* cell = Viewer().DrawGrid1->item(row, 6)) texts.push_back(cell->text().toStdString());
    return texts;
  }
  // Making a node current is what fills the status bar, the member list and the interface list
  // read after it.
  void Select(const std::string& name) { Viewer().TreeView1->setCurrentItem(Viewer().FindNode(name)); }
  // A saved Java page in the editor, so that the viewer reads the report beside it.
  void OpenSaved(const std::string& text) {
    src_ = temp_.File("src/");
    std::filesystem::create_directories(src_);
    WriteFile(src_ + "Demo.java", text);
    OpenThroughDialog(src_ + "Demo.java");
  }
  std::string src_;
};

// The library tree alone has 193 nodes; each test checks that closing returns to that count.
TEST_F(ClassViewerTest, AReportExtendsTheLibraryTreeAndClosingRestoresIt) {
  EXPECT_EQ(NodeCount(), 193);
  EXPECT_EQ(Path(Viewer().FindNode("Stack")), "Object>Vector>Stack");
  EXPECT_EQ(Path(Viewer().FindNode("RuntimeException")), "Object>Throwable>Exception>IOException>RuntimeException");
  // Node names are matched with their case: "image" is in the library tree, "Image" is not.
  EXPECT_EQ(Viewer().FindNode("Image"), nullptr);
  ASSERT_NE(Viewer().FindNode("image"), nullptr);

  OpenSaved("class Demo {}\n");
  WriteFile(src_ + "Tovik.out",
            "Class = MyFrame\nparent = java.awt.Frame\ninterface = Runnable\n"
            "\ts---u-m---void main(String[] args)\n\t--v--l----int count\n\t-----l---pString name\n"
            "Interface = Runnable2\n\t----u-ma--void go()\n"
            "Class = Base\n\t---t-m----void base()\nClass = Derived\nparent = Base\n"
            "Class = Orphan\nparent = org.Unknown\n");
  // Answers the one message about the class whose parent is not in the tree.
  Modal().Queue(platform::mrOk);
  Viewer().Show();
  EXPECT_EQ(LastMessage(),
            "This version of Morvane can't recognize the parent class Unknown\rBrowse parent class first.\r"
            "Morvane will add this Orphan class under the \"java.lang.Class\" class. ");
  // 193 plus the report's five classes and interfaces: MyFrame, Runnable2, Base, Derived and
  // Orphan.
  EXPECT_EQ(NodeCount(), 198);
  EXPECT_EQ(Path(Viewer().FindNode("MyFrame")), "Object>Component>Container>Window>Frame>MyFrame");
  // Classes and interfaces get different pictures: 1 for a class, 2 for an interface.
  EXPECT_EQ(workbench::TClassViewer::ImageIndex(Viewer().FindNode("MyFrame")), 1);
  EXPECT_EQ(Path(Viewer().FindNode("Runnable2")), "Object>Runnable2");
  EXPECT_EQ(workbench::TClassViewer::ImageIndex(Viewer().FindNode("Runnable2")), 2);
  EXPECT_EQ(Path(Viewer().FindNode("Derived")), "Object>Base>Derived");
  // The parent "org.Unknown" is not in the tree, so Orphan goes under Class, as the message said.
  EXPECT_EQ(Path(Viewer().FindNode("Orphan")), "Object>Class>Orphan");
  // The parent of a new class is opened so the new node can be seen.
  EXPECT_TRUE(Viewer().FindNode("Frame")->isExpanded());
  EXPECT_NE(Viewer().Memo1->toPlainText().indexOf("Class = MyFrame"), -1);

  // A filter click before any selection lists nothing.
  Viewer().SpeedButton1->click();
  EXPECT_TRUE(Listed().empty());
  // Puts the button down again so the checks that follow start with every filter down.
  Viewer().SpeedButton1->click();

  Select("MyFrame");
  EXPECT_EQ(Viewer().StatusBar1->PanelText(0), "Class MyFrame");
  // Members keep the report's order, and the grid below shows the same rows.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"void main(String[] args)", "int count", "String name"}));
  EXPECT_EQ(GridTexts(), Listed());
  ASSERT_EQ(Viewer().ListBox1->count(), 1);
  EXPECT_EQ(Viewer().ListBox1->Items(0), "Runnable");
  // The static public method goes with any of its three buttons up and comes back with them down.
  for (auto* button : {Viewer().SpeedButton1, Viewer().SpeedButton5, Viewer().SpeedButton7}) {
    button->click();
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"int count", "String name"}));
    button->click();
    // After each second click the three rows are listed again, so the next button starts from a
    // full list.
    EXPECT_EQ(Listed().size(), 3u);
  }
  Viewer().SpeedButton3->click();  // Private up
  EXPECT_EQ(Listed(), (std::vector<std::string>{"void main(String[] args)", "String name"}));
  EXPECT_EQ(GridTexts(), Listed());
  Viewer().SpeedButton3->click();

  Select("Runnable2");
  EXPECT_EQ(Viewer().StatusBar1->PanelText(0), "Interface Runnable2");
  EXPECT_EQ(Listed(), std::vector<std::string>{"void go()"});
  // An interface with no interface lines leaves the interface list empty.
  EXPECT_EQ(Viewer().ListBox1->count(), 0);

  // A library class carries no member lines, so its lists and grid are empty.
  Select("Button");
  EXPECT_EQ(Viewer().StatusBar1->PanelText(0), "Class Button");
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(GridTexts().empty());
  EXPECT_EQ(Viewer().ListBox1->count(), 0);

  // Closing removes every class the report added and deletes the report, so a stale report is
  // never read twice.
  Viewer().close();
  EXPECT_EQ(NodeCount(), 193);
  EXPECT_EQ(Viewer().FindNode("Derived"), nullptr);
  EXPECT_FALSE(FileExists(src_ + "Tovik.out"));

  // The next showing reads the report anew.
  WriteFile(src_ + "Tovik.out", "Class = Again\nparent = java.applet.Applet\n");
  Viewer().Show();
  // Applet is in the library tree, so the new class goes under its full path.
  EXPECT_EQ(Path(Viewer().FindNode("Again")), "Object>Component>Container>Panel>Applet>Again");
  Viewer().close();
  EXPECT_EQ(NodeCount(), 193);
}

// A long row shows as much of its text as its cell holds, cut at the edge: the cell's picture is the
// start of the same row drawn in a wider window, which shows more of it.
TEST_F(ClassViewerTest, LongRowsAreCutAtTheCellsEdgeNeverShortenedWithAnEllipsis) {
  const std::string longName = "InfoFrameWithANameLongerThanTheTreeIsWide";
  OpenSaved("class Demo {}\n");
  // Both the class name and the member text are longer than their cells at the window's first
  // size.
  WriteFile(src_ + "Tovik.out", "Class = " + longName + "\n\t------m--pvoid InfoFrame_WindowDestroy(Object target)\n");
  Viewer().Show();
  Select(longName);
  QTreeWidgetItem* node = Viewer().FindNode(longName);
  struct TRow {
    const char* name;
    QAbstractItemView* view;
    std::function<QRect()> cell;
  };
  const TRow rows[] = {
      {"member row", Viewer().DrawGrid1, [&] { return Viewer().DrawGrid1->visualRect(Viewer().DrawGrid1->model()->index(0, 6)); }},
      {"tree node", Viewer().TreeView1, [&] { return Viewer().TreeView1->visualItemRect(node); }},
  };
  std::vector<QImage> narrow;
  std::vector<QRect> narrowCells;
  for (const TRow& row : rows) {
    // Each cell is clipped to its view's viewport and grabbed before the window grows.
    narrowCells.push_back(row.cell().intersected(row.view->viewport()->rect()));
    narrow.push_back(row.view->viewport()->grab().toImage());
  }
  // The window grows 400 wide and the tree's first column 200; processEvents lets the layout and
  // painting finish before the second grab.
  Viewer().resize(Viewer().width() + 400, Viewer().height());
  Viewer().Header1->resizeSection(0, Viewer().Header1->sectionSize(0) + 200);
  QApplication::processEvents();
  for (size_t i = 0; i < std::size(rows); ++i) {
    const QImage wide = rows[i].view->viewport()->grab().toImage();
    // The text strip of the row, short of the frame a current row may draw round its cell.
    const QRect strip = narrowCells[i].adjusted(0, 3, -3, -3);
    // A strip narrower than this would make the pixel comparison prove little.
    ASSERT_GT(strip.width(), 50) << rows[i].name;
    // The narrow cell shows exactly the start of the wide one, so its text is cut at the edge, not
    // shortened or moved.
    EXPECT_EQ(narrow[i].copy(strip), wide.copy(strip)) << rows[i].name;
    // Takes a 150-wide band 4 pixels past the old cell's right edge in the wide picture.
    const QImage beyond = wide.copy(QRect(strip.right() + 4, strip.top(), 150, strip.height()));
    bool inked = false;
    for (int x = 0; x < beyond.width() && !inked; ++x)
      for (int y = 0; y < beyond.height() && !inked; ++y) inked = beyond.pixel(x, y) != beyond.pixel(beyond.width() - 1, 0);
    EXPECT_TRUE(inked) << rows[i].name << ": the wider window shows more of the row";
  }
  Viewer().close();
}

// The report is removed while the viewer shows it, so closing cannot delete it and says so, yet
// still hides the window and restores the tree.
TEST_F(ClassViewerTest, AReportThatCannotBeReadOrDeletedIsReportedAndTheViewerStillCloses) {
  OpenSaved("class Demo {}\n");
  WriteFile(src_ + "Tovik.out", "Class = Demo\n");
  Viewer().Show();
  ASSERT_NE(Viewer().FindNode("Demo"), nullptr);
  std::filesystem::remove(src_ + "Tovik.out");
  Modal().Queue(platform::mrOk);
  Viewer().close();
  EXPECT_EQ(LastMessage(), "  Can't delete " + src_ + "Tovik.out  ");
  EXPECT_FALSE(Viewer().isVisible());
  EXPECT_EQ(NodeCount(), 193);

  // Without a report the library tree shows alone.
  Viewer().Show();
  EXPECT_EQ(NodeCount(), 193);
  // With no report, the report text box stays empty.
  EXPECT_TRUE(Viewer().Memo1->toPlainText().isEmpty());
  Modal().Queue(platform::mrOk);
  Viewer().close();
  // Every close tries to delete the report and gives the same message when it cannot.
  EXPECT_EQ(LastMessage(), "  Can't delete " + src_ + "Tovik.out  ");
}

TEST_F(ClassViewerTest, TheCommandScansTheSavedFileAndShowsItsClasses) {
  // Runs the scanner built with the tests, so the report comes from a real scan.
  Main().ToolRuns.ScannerProgram = TEST_BIN_DIR "/tovik";
  // The "Class = " and "Interface = " inside the comment and the string must not start entries of
  // their own in the report.
  OpenSaved("import java.awt.*;\npublic class Demo extends Frame implements Runnable {\n"
            "  private int clicks; // a \"Class = \" in a comment\n"
            "  public synchronized void run() { String s = \"Interface = x\"; }\n}\n"
            "class Pile extends java.util.Vector<java.lang.Object> { }\nenum Mode { ON }\n");
  // The added line makes the page unsaved, so the command refuses it and no report is written.
  Active().Lines().Add("// edited");
  Modal().Queue(platform::mrOk);
  Main().ClassViewer1Click();
  EXPECT_EQ(LastMessage(), src_ + "Demo.java is not saved.");
  EXPECT_FALSE(FileExists(src_ + "Tovik.out"));

  Main().SaveFile1Click();
  std::vector<std::string> seen;
  bool reportThere = false;
  // The queued answer's callback does the checks: when it runs the report is on disk, and once the
  // click returns the report is gone and the tree is back to 193 nodes.
  Modal().Queue(platform::ModalAnswer{platform::mrOk, {}, 0, [&](QWidget*) {
    reportThere = FileExists(src_ + "Tovik.out");
    Viewer().Show();
    Select("Demo");
    seen = {Path(Viewer().FindNode("Demo")), Viewer().StatusBar1->PanelText(0), Path(Viewer().FindNode("Pile")),
            Path(Viewer().FindNode("Mode"))};
    for (const std::string& text : GridTexts()) seen.push_back(text);
    for (int i = 0; i < Viewer().ListBox1->count(); ++i) seen.push_back(Viewer().ListBox1->Items(i));
    Viewer().close();
  }});
  Main().BrowserButton->Click();
  EXPECT_TRUE(reportThere);
  // A parent with type arguments is found in the tree; an enum goes under Object, without a message.
  EXPECT_EQ(seen, (std::vector<std::string>{"Object>Component>Container>Window>Frame>Demo", "Class Demo",
                                            "Object>Vector>Pile", "Object>Mode", "int clicks", "void run()",
                                            "Runnable"}));
  EXPECT_FALSE(FileExists(src_ + "Tovik.out"));
  EXPECT_EQ(NodeCount(), 193);

  // A file that is no Java source is refused by the scan; the viewer is not shown.
  WriteFile(src_ + "notes.txt", "text\n");
  OpenThroughDialog(src_ + "notes.txt");
  Modal().Queue(platform::mrOk);
  Main().ClassViewer1Click();
  // The scan refuses the text file, and no viewer opens.
  EXPECT_EQ(LastMessage(), src_ + "notes.txt is not Java source file !");
}
