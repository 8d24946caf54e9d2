// Every property row of the inspector commits: the one source line it changes, what the surface
// shows, the values it refuses, renames that keep the page compiling, and the dots button's dialogs.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>
#include <QTest>
#include <filesystem>
#include <functional>
#include <set>

#include "InspectorFixture.h"
#include "Keys.h"
#include "designer/CodeWriter_f.h"
#include "designer/DesignFile.h"
#include "designer/DesignText.h"
#include "designer/ExtendedType.h"
#include "designer/ItemsEditor_f.h"
#include "designer/JavaType.h"
#include "designer/MenuDesigner_f.h"
#include "platform/SysUtils.h"

using namespace designer;

namespace {

class PropertyCommitTest : public InspectorTest {
 protected:
  // Trims every line of the active page into a multiset, so comparisons ignore indentation and
  // line order but still count duplicates: a line that appears twice before a write and once after
  // shows up once in Missing.
  std::multiset<std::string> PageLines() {
    std::multiset<std::string> lines;
    for (int i = 0; i < Active().Lines().Count(); ++i) lines.insert(platform::Trim(Active().Lines().Get(i)));
    return lines;
  }
  // The lines of `from` that `to` lacks.
  static Lines Missing(const std::multiset<std::string>& from, const std::multiset<std::string>& to) {
    Lines missing;
    // std::set_difference needs both ranges sorted, which multiset iteration gives, and it keeps
    // multiplicity. The result comes out in sorted order, so a case that expects two or more lines
    // must list them sorted. For example, "ScrollBar1 = new …" comes before "ScrollBar1.reshape…"
    // because ' ' sorts before '.'.
    std::set_difference(from.begin(), from.end(), to.begin(), to.end(), std::back_inserter(missing));
    return missing;
  }
  void Set(const std::string& row, const std::string& value) {
    // Rows whose value is picked from a list go through Choose and all other rows are typed
    // through Commit, so a case table can name any row without saying how it is edited.
    if (IsListCode(PropertyCodeOf(" " + row))) Choose(row, value);
    else Commit(row, value);
  }
  // Matches against trimmed lines, so an expected line is written without its indentation.
  bool HasPageLine(const std::string& line) { return PageLines().count(line) > 0; }
  // Answers the items editor with the text typed into its memo, then any message with `then`.
  void EditItems(const std::string& text, int then = platform::mrNone) {
    // The answers are queued before miniDots1Click because the click opens the dialog that
    // consumes them. The callback replaces the whole memo by selecting all before inserting, so
    // earlier items never survive. `then` is queued second and answers the message that follows
    // the editor, as in the rescue case that answers mrNo.
    OpenRow("Items");
    Modal().Queue(platform::ModalAnswer{platform::mrOk, {}, 0, [text](QWidget*) {
                                          QPlainTextEdit* memo = ItemsEditorForm->Memo1;
                                          memo->selectAll();
                                          memo->insertPlainText(QString::fromStdString(text));
                                        }});
    if (then != platform::mrNone) Modal().Queue(then);
    Inspector().miniDots1Click();
  }
  // Gives the selected menu bar, through its menu designer, one menu holding one item.
  void DesignMenu(const std::string& menuCaption, const std::string& itemCaption) {
    // The callback selects the tree's top item and clicks NewItemB, which makes child 0 the menu.
    // It then selects that menu and clicks again to give it its item, and presses OK itself. A bar
    // named MenuBar1 with "File" and "Open" yields the item later looked up as MenuBar1File0Open0.
    OpenRow("Items");
    Modal().Queue(platform::ModalAnswer{platform::mrOk, {}, 0, [=](QWidget* w) {
                                          auto& d = *static_cast<TMenuDesigner*>(w);
                                          d.MenuTree->setCurrentItem(d.MenuTree->topLevelItem(0));
                                          d.NewItemB->click();
                                          QTreeWidgetItem* menu = d.MenuTree->topLevelItem(0)->child(0);
                                          menu->setText(0, QString::fromStdString(menuCaption));
                                          d.MenuTree->setCurrentItem(menu);
                                          d.NewItemB->click();
                                          menu->child(0)->setText(0, QString::fromStdString(itemCaption));
                                          d.OkButton->click();
                                        }});
    Inspector().miniDots1Click();
  }
  // Every component of the design file has its declaration, caption and place in the page, and the
  // page declares no other.
  void ExpectPageMatchesDesignFile(const std::string& designFile) {
    // Every block except the form and its menu-bar marker is checked as a Button: its constructor
    // with the Caption, and its reshape line built from Left, Top, Width and Height. For example,
    // Left 12, Top 10, Width 75, Height 25 gives "GoButton.reshape(12,10+MenuBarHeight,75,25);".
    // This helper only fits pages whose components are buttons.
    platform::TStringList text;
    text.LoadFromFile(designFile);
    const TDesign design = ReadDesignText(text);
    Lines declared;
    for (const TDesignBlock& block : design.blocks) {
      if (block.className == "TFrame" || block.className == "TBBTN") continue;  // the form and its menu-bar marker
      declared.push_back(block.name);
      EXPECT_TRUE(HasPageLine(block.name + " = new Button(\"" + block.Value("Caption") + "\");")) << block.name;
      EXPECT_TRUE(HasPageLine(block.name + ".reshape(" + block.Value("Left") + "," + block.Value("Top") + "+MenuBarHeight," +
                              block.Value("Width") + "," + block.Value("Height") + ");"))
          << Active().Lines().Text();
    }
    Lines inPage;
    // A declaration such as "public Button GoButton;" has the last word "GoButton;", and the next
    // loop drops the ";". The names must then equal the design's blocks in the same order.
    for (const std::string& line : Declarations()) inPage.push_back(designer::GetLastWord(platform::Trim(line)));
    for (std::string& name : inPage) name.pop_back();  // the ";"
    EXPECT_EQ(inPage, declared);
  }
  int Compile(const std::string& className) {
    // Writes the page as <className>.java, because javac needs a public class in a file of the
    // same name. It runs javac in the temp directory with stderr in javac.err, which callers print
    // when the returned exit status is not 0.
    testsupport::WriteFile(temp_.File(className + ".java"), Active().Lines().Text());
    return testsupport::RunShell("cd '" + temp_.Path() + "' && javac -nowarn " + className + ".java 2> javac.err");
  }
};

// One inspector write. Every row is set in order, but only the last one is measured against the
// page lines before and after it.
struct TCommitCase {
  int kind;  // dropped on a new application form; ckFrame for the form itself
  std::vector<std::pair<const char*, const char*>> rows;  // row and value, the last one under test
  // Lines the write must take out of the page and put into it, compared as sorted multiset
  // differences.
  Lines removed;
  Lines added;
  // Checks the dropped widget, or the form, after the last row is set.
  std::function<bool(QWidget*)> shows;
};

}  // namespace

// Each case starts a fresh application form, so component names restart at 1 and the expected
// lines can name Button1, ScrollBar1 and so on.
TEST_F(PropertyCommitTest, EachRowChangesItsOneLineAndTheSurfaceShowsIt) {
  auto bar = [](QWidget* c) -> QScrollBar& { return *static_cast<QScrollBar*>(c); };
  const std::string font = "Button1.setFont(new Font(\"Dialog\",Font.BOLD,12));";
  // The Scrollbar rows use AWT's setValues(value, visible, minimum, maximum). Setting Max to 100
  // therefore turns (0,22,0,0) into (0,22,0,100), and Min -5 changes only the third argument. The
  // Orientation case also swaps the reshape size from 121,16 to 16,121.
  const TCommitCase cases[] = {
      {ckLabel, {{"Align", "CENTER"}}, {"Label1 = new Label(\"Label1\",Label.LEFT);"},
       {"Label1 = new Label(\"Label1\",Label.CENTER);"},
       [](QWidget* c) { return (static_cast<QLabel*>(c)->alignment() & Qt::AlignHCenter) != 0; }},
      {ckCheckbox, {{"Checked", "True"}}, {}, {"CheckBox1.setState(true);"},
       [](QWidget* c) { return static_cast<QCheckBox*>(c)->isChecked(); }},
      {ckFrame, {{"Cursor", "HAND_CURSOR"}}, {}, {"setCursor(HAND_CURSOR);"},
       [](QWidget* c) { return DesignTag(c) == 3111; }},
      {ckButton, {{"FontName", "Courier"}}, {font}, {"Button1.setFont(new Font(\"Courier\",Font.BOLD,12));"},
       [](QWidget* c) { return c->font().family() == "Courier"; }},
      {ckButton, {{"FontSize", "14"}}, {font}, {"Button1.setFont(new Font(\"Dialog\",Font.BOLD,14));"},
       [](QWidget* c) { return c->font().pointSize() == 14; }},
      {ckButton, {{"FontStyle", "[BOLD,ITALIC]"}}, {font},
       {"Button1.setFont(new Font(\"Dialog\",Font.BOLD + Font.ITALIC,12));"},
       [](QWidget* c) { return c->font().italic() && c->font().bold(); }},
      {ckPanel, {{"Foreground", "red"}}, {"Panel1.setForeground(Color.black);"}, {"Panel1.setForeground(Color.red);"},
       [](QWidget* c) { return c->palette().color(QPalette::WindowText) == Qt::red; }},
      {ckList, {{"MultiSelect", "True"}}, {}, {"List1.setMultipleSelections(true);"},
       [](QWidget* c) { return static_cast<QListWidget*>(c)->selectionMode() == QAbstractItemView::MultiSelection; }},
      {ckScrollbar, {{"Orientation", "VERTICAL"}},
       {"ScrollBar1 = new Scrollbar(Scrollbar.HORIZONTAL);", "ScrollBar1.reshape(14,33+MenuBarHeight,121,16);"},
       {"ScrollBar1 = new Scrollbar(Scrollbar.VERTICAL);", "ScrollBar1.reshape(14,33+MenuBarHeight,16,121);"},
       [&](QWidget* c) { return bar(c).orientation() == Qt::Vertical && c->size() == QSize(16, 121); }},
      {ckFrame, {{"Resizable", "False"}}, {}, {"setResizable(false);"},
       [](QWidget* c) { return DesignTag(c) == 1101; }},
      {ckScrollbar, {{"LineInc", "5"}}, {}, {"ScrollBar1.setLineIncrement(5);"},
       [&](QWidget* c) { return bar(c).singleStep() == 5; }},
      {ckScrollbar, {{"PageInc", "20"}}, {}, {"ScrollBar1.setPageIncrement(20);"},
       [&](QWidget* c) { return bar(c).pageStep() == 20; }},
      {ckScrollbar, {{"Max", "100"}}, {"ScrollBar1.setValues(0,22,0,0);"}, {"ScrollBar1.setValues(0,22,0,100);"},
       [&](QWidget* c) { return bar(c).maximum() == 100; }},
      {ckScrollbar, {{"Min", "-5"}}, {"ScrollBar1.setValues(0,22,0,0);"}, {"ScrollBar1.setValues(0,22,-5,0);"},
       [&](QWidget* c) { return bar(c).minimum() == -5; }},
      {ckScrollbar, {{"Max", "100"}, {"Value", "40"}}, {"ScrollBar1.setValues(0,22,0,100);"},
       {"ScrollBar1.setValues(40,22,0,100);"}, [&](QWidget* c) { return bar(c).value() == 40; }},
      {ckTextField, {{"PasswdChar", "'"}}, {}, {"TextField1.setEchoCharacter('\\'');"},
       [](QWidget* c) { return static_cast<QLineEdit*>(c)->echoMode() == QLineEdit::Password; }},
      {ckTextField, {{"Text", "say \"hi\""}}, {"TextField1 = new TextField(\"TextField1\");"},
       {"TextField1 = new TextField(\"say \\\"hi\\\"\");"},
       [](QWidget* c) { return static_cast<QLineEdit*>(c)->text() == "say \"hi\""; }},
  };
  for (const TCommitCase& c : cases) {
    // Only the last row is the one under test; the ones before it set up its precondition, such as
    // Max 100 before Value 40.
    const auto& [row, value] = c.rows.back();
    SCOPED_TRACE(std::string(row) + " := " + value);
    for (int i = 0; i < Editor().GetPageCount(); ++i) Editor().PageEditor(i)->SetModified(false);
    NewForm(fkApplication);
    // ckFrame cases edit the form itself instead of a dropped component.
    QWidget* component = c.kind == ckFrame ? &Frame() : Drop(c.kind, {10, 10});
    Main().FSelectedTool = ptNoTool;
    // These setup rows run before the `before` snapshot, so the lines they write count as neither
    // removed nor added.
    for (size_t i = 0; i + 1 < c.rows.size(); ++i) Set(c.rows[i].first, c.rows[i].second);
    const auto before = PageLines();
    Set(row, value);
    const auto after = PageLines();
    EXPECT_EQ(Missing(before, after), c.removed);
    EXPECT_EQ(Missing(after, before), c.added);
    EXPECT_TRUE(c.shows(component));
    // The inspector must show the value exactly as it was given, not a normalised form.
    EXPECT_EQ(Value(row), value);
  }
}

TEST_F(PropertyCommitTest, TrapsLeaveACorrectPageAndRefusedValuesShowTheStoredOne) {
  NewForm(fkApplication);
  // The caption contains "enable(" and a ")". The later Enabled write must still produce its own
  // "enable(false);" line and leave the title untouched.
  Commit("Caption", "Please enable(it)");
  Choose("Enabled", "False");
  EXPECT_TRUE(HasPageLine("setTitle(\"Please enable(it)\");"));
  EXPECT_TRUE(HasPageLine("enable(false);"));

  // The scrollbar dropped last stays selected, so both LineInc commits go to ScrollBar2. The
  // second commit must replace the first line rather than add a second one, and the page must
  // never contain the text "ScrollBar5".
  Drop(ckScrollbar, {10, 10});
  Drop(ckScrollbar, {10, 40});
  Main().FSelectedTool = ptNoTool;
  Commit("LineInc", "2");
  Commit("LineInc", "5");
  EXPECT_TRUE(HasPageLine("ScrollBar2.setLineIncrement(5);"));
  EXPECT_EQ(Active().Lines().Text().find("ScrollBar5"), std::string::npos);

  Drop(ckLabel, {10, 80});
  Main().FSelectedTool = ptNoTool;
  // The caption imitates the tail of the Label constructor. The Align write must change only the
  // real alignment argument, which it does, as the full expected line shows.
  Commit("Caption", "x,Label.LEFT)");
  Choose("Align", "RIGHT");
  EXPECT_TRUE(HasPageLine("Label1 = new Label(\"x,Label.LEFT)\",Label.RIGHT);"));
  // "08" is stored and applied as 8.
  Commit("Width", "08");
  EXPECT_EQ(Value("Width"), "8");
  EXPECT_EQ(Frame().FSelected->width(), 8);
  // Each value is refused with a message. The mrOk is queued first to answer it.
  const std::pair<const char*, const char*> refused[] = {{"Left", "$10"}, {"Top", "0x10"}, {"FontSize", "0"}};
  for (const auto& [row, text] : refused) {
    const std::string stored = Value(row);
    Modal().Queue(platform::mrOk);
    OpenRow(row);
    Inspector().miniEdit1->setText(text);  // pasted: typed letters never reach a number row
    // QLineEdit::setText clears the modified flag, so it is set again here; otherwise Enter would
    // not be taken as an edit to commit.
    Inspector().miniEdit1->setModified(true);
    Enter();
    EXPECT_NE(LastMessage().find(text), std::string::npos) << LastMessage();
    // After the refusal, both the edit box and the row go back to the stored value.
    EXPECT_EQ(Inspector().miniEdit1->text().toStdString(), stored);
    EXPECT_EQ(Value(row), stored);
  }

  Drop(ckTextField, {10, 120});
  Main().FSelectedTool = ptNoTool;
  // A backslash echo character must be escaped in the Java char literal: '\\' in Java, which is
  // written '\\\\' in this C++ string.
  Commit("PasswdChar", "\\");
  EXPECT_TRUE(HasPageLine("TextField1.setEchoCharacter('\\\\');"));
  EXPECT_EQ(Value("PasswdChar"), "\\");
  // A Java keyword, a name the generated code itself uses, and a third reserved name are each
  // refused with the quoted message. One mrOk per attempt answers it.
  for (const char* name : {"class", "MenuBarHeight", "fForm_Create"}) {
    Modal().Queue(platform::mrOk);
    Commit("Name", name);
    EXPECT_EQ(LastMessage(), "''" + std::string(name) + "'' is not a valid component name");
  }
  auto* first = static_cast<QRadioButton*>(Drop(ckRadioButton, {200, 10}));
  auto* second = static_cast<QRadioButton*>(Drop(ckRadioButton, {200, 40}));
  Main().FSelectedTool = ptNoTool;
  // The second radio button, selected after its drop, is checked. Unchecking it is refused with a
  // message, and the row keeps True.
  Modal().Queue(platform::mrOk);
  Choose("Checked", "False");
  EXPECT_EQ(Value("Checked"), "True") << LastMessage();
  Inspector().SelectComponent(first);
  // Checking the first button unchecks the second, because both share one group. That group is
  // named after the form, for example "CheckboxGrpIn" + "noname01".
  Choose("Checked", "True");
  EXPECT_TRUE(first->isChecked());
  EXPECT_FALSE(second->isChecked());
  EXPECT_TRUE(HasPageLine("RadioButton1 = new Checkbox(\"RadioButton1\",CheckboxGrpInnoname01,true);"));
  EXPECT_TRUE(HasPageLine("RadioButton2 = new Checkbox(\"RadioButton2\",CheckboxGrpInnoname01,false);"));

  QWidget* panel = Drop(ckPanel, {200, 80});
  QWidget* label = Drop(ckLabel, {5, 5}, panel);
  Main().FSelectedTool = ptNoTool;
  Inspector().SelectComponent(panel);
  // Only the panel is changed, yet the label inside it must show blue as its background.
  Choose("Background", "blue");
  EXPECT_EQ(label->palette().color(QPalette::Window), Qt::blue) << "a Label takes the colour of its Panel";

  Inspector().SelectComponent(&Frame());
  Choose("FontStyle", "[ITALIC]");
  Choose("Cursor", "WAIT_CURSOR");
  Choose("Resizable", "False");
  EXPECT_TRUE(HasPageLine("setFont(new Font(\"Dialog\",Font.ITALIC,12));"));
  // The form's italic style must not reach Label1, whose own generated line sets its font.
  EXPECT_FALSE(Frame().findChild<QLabel*>("Label1")->font().italic()) << "a component keeps the font its line sets";
  EXPECT_FALSE(workbench::MarkerLost);
  // After all of these edits the page must still compile.
  EXPECT_EQ(Compile("noname01"), 0) << testsupport::ReadFile(temp_.File("javac.err"));
}

TEST_F(PropertyCommitTest, RenamedComponentMenuBarAndClassStillCompile) {
  NewForm(fkApplication);
  // The dispatch clause of the window's closing is gone by hand: the class rename goes on without it.
  Active().Lines().Delete(GetLineIndex("Event.WINDOW_DESTROY"));
  QWidget* button = Drop(ckButton, {10, 10});
  Drop(ckMenuBar, {130, 250});
  Main().FSelectedTool = ptNoTool;
  Inspector().SelectComponent(Frame().MMB);
  DesignMenu("File", "Open");
  ASSERT_NE(FindMenuItem("MenuBar1File0Open0"), nullptr);
  // Clicks the designed item on the surface before the rename. After the rename, the test expects
  // an OnAction handler named after the item's new name.
  Frame().MenuItemClick(FindMenuItem("MenuBar1File0Open0"));

  Inspector().SelectComponent(Frame().MMB);
  // Renaming the bar renames the menus and items built from its name. MenuBar1File0Open0 becomes
  // BarFile0Open0, and the handler follows it to BarFile0Open0_Action.
  Commit("Name", "Bar");
  EXPECT_TRUE(HasPageLine("setMenuBar(Bar);"));
  EXPECT_TRUE(HasPageLine("Bar.add(BarFile0);"));
  EXPECT_NE(FindMenuItem("BarFile0Open0"), nullptr);
  EXPECT_EQ(GetEventHandler(Frame().FHandlerList, "BarFile0Open0", "OnAction"), "BarFile0Open0_Action");
  EXPECT_EQ(Frame().FSelected.data(), Frame().MMB);

  Inspector().SelectComponent(button);
  Commit("Name", "Go");
  Inspector().SelectComponent(&Frame());
  Commit("Name", "Calc");
  // All three renames keep a single page open, and the page's first line must name the design file
  // after the new class.
  ASSERT_EQ(Editor().GetPageCount(), 1);
  EXPECT_FALSE(workbench::MarkerLost);
  EXPECT_EQ(Active().Lines().Get(0), "// {$R Calc.JFM}");
  EXPECT_EQ(Compile("Calc"), 0) << testsupport::ReadFile(temp_.File("javac.err")) << Active().Lines().Text();
}

TEST_F(PropertyCommitTest, SaveAfterAFrameRenameWritesBothFilesUnderTheNewName) {
  NewForm(fkApplication);
  const std::string old = temp_.File("Old.java");
  // The page is saved as Old.java, but the design file is written under the form's own name,
  // noname01.jfm, as the next assertion checks.
  AnswerSaveDialog(old);
  ASSERT_TRUE(Editor().SaveFileAs());
  ASSERT_TRUE(std::filesystem::exists(temp_.File("noname01.jfm")));
  Inspector().SelectComponent(&Frame());
  // An empty Taken.jfm is enough to make the rename to Taken refused, with a message naming that
  // path.
  testsupport::WriteFile(temp_.File("Taken.jfm"), "");
  Modal().Queue(platform::mrOk);
  Commit("Name", "Taken");
  EXPECT_EQ(LastMessage(), "A file named " + temp_.File("Taken.jfm") + " already exists");

  Commit("Name", "Calc");
  // A rename writes nothing to disk: Old.java still holds the class under its old name. Only the
  // editor's file name, tab caption and window caption move to Calc.java, while the reopen list
  // keeps the old path first.
  EXPECT_NE(testsupport::ReadFile(old).find("public class noname01 extends Frame"), std::string::npos)
      << "the old file keeps the old name's last state";
  EXPECT_EQ(Editor().ActiveFileName(), temp_.File("Calc.java"));
  EXPECT_EQ(Editor().Page->ActivePage()->Caption(), "Calc.java");
  EXPECT_EQ(Editor().Caption(), temp_.File("Calc.java"));
  EXPECT_EQ(Main().Reopen1->Items(0)->Caption(), old);
  ASSERT_TRUE(Editor().SaveFile());
  EXPECT_NE(testsupport::ReadFile(temp_.File("Calc.java")).find("public class Calc extends Frame"), std::string::npos);
  // rfind(…, 0) == 0 tests that Calc.jfm starts with the frame's header line under its new name.
  EXPECT_EQ(testsupport::ReadFile(temp_.File("Calc.jfm")).rfind("Calc : TFrame", 0), 0u);
}

TEST_F(PropertyCommitTest, DotsButtonEditsItemsAndSetsAPicture) {
  NewForm(fkApplication);
  auto* list = static_cast<QListWidget*>(Drop(ckList, {10, 10}));
  Main().FSelectedTool = ptNoTool;
  // The trailing newline must not add an empty third item. The quote and backslash are escaped in
  // the generated addItem line but shown raw in the list.
  EditItems("Red\nSay \"hi\" \\ there\n");
  Lines init = Initialization();
  // Initialization() returns the lines with their 8-space indent, so the addItem lines must follow
  // the constructor directly.
  auto at = std::find(init.begin(), init.end(), "        List1 = new List();");
  ASSERT_NE(at, init.end());
  EXPECT_EQ(*(at + 1), "        List1.addItem(\"Red\");");
  EXPECT_EQ(*(at + 2), "        List1.addItem(\"Say \\\"hi\\\" \\\\ there\");");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(1)->text(), "Say \"hi\" \\ there");

  QWidget* area = Drop(ckTextArea, {150, 10});
  Main().FSelectedTool = ptNoTool;
  // A TextArea takes the memo as a single string: the newline becomes \n and the backslash is
  // doubled in the Java literal.
  EditItems("one\ntwo \\ end");
  EXPECT_TRUE(HasPageLine("TextArea1 = new TextArea(\"one\\ntwo \\\\ end\");"));
  EXPECT_EQ(ComponentCaption(area), "one\ntwo \\ end");

  auto* image = static_cast<TImage*>(Drop(ckImage, {10, 150}));
  Main().FSelectedTool = ptNoTool;
  // A quote in the file name tests escaping. The image keeps only the base name, sizes itself to
  // the picture, and the getImage literal escapes the quote.
  const std::string picture = temp_.File("pic\"1.gif");
  std::filesystem::copy_file(TEST_DATA_DIR "/gif/still87a.gif", picture);
  OpenRow("Picture");
  Modal().Queue(platform::ModalAnswer{platform::mrOk, picture, 0, {}});
  Inspector().miniDots1Click();
  EXPECT_EQ(image->FileName, "pic\"1.gif");
  EXPECT_EQ(image->size(), image->Picture().size());
  EXPECT_TRUE(HasPageLine("Image1 = Toolkit.getDefaultToolkit().getImage(\"pic\\\"1.gif\");"));
  EXPECT_TRUE(HasPageLine("g.drawImage(Image1, 14,154," + std::to_string(image->width()) + "," +
                          std::to_string(image->height()) + ", this);"));
  // pic.bmp is never created in the temp directory. Picking it raises a message naming it,
  // answered by the second mrOk, and the previous picture stays.
  Modal().Queue(platform::ModalAnswer{platform::mrOk, temp_.File("pic.bmp"), 0, {}});
  Modal().Queue(platform::mrOk);
  Inspector().miniDots1Click();
  EXPECT_NE(LastMessage().find("pic.bmp"), std::string::npos);
  EXPECT_EQ(image->FileName, "pic\"1.gif");
  // A name typed without its extension is a GIF file.
  std::filesystem::copy_file(TEST_DATA_DIR "/gif/still87a.gif", temp_.File("still.gif"));
  Modal().Queue(platform::ModalAnswer{platform::mrOk, temp_.File("still"), 0, {}});
  Inspector().miniDots1Click();
  EXPECT_EQ(image->FileName, "still.gif");
  // The double-click's file dialog is cancelled; only its kind in the modal log is checked.
  Modal().Queue(platform::mrCancel);
  DoubleClick(image, {4, 4});
  EXPECT_EQ(Modal().Log().back().kind, "OpenDialog") << "a double-click on an Image opens the picture dialog";

  // Items for a List whose construction line was removed by hand: the page is rescued and closed.
  Inspector().SelectComponent(list);
  Active().Lines().Delete(GetLineIndex("List1 = new List();"));
  // mrNo answers the message that follows the items editor, after which no page is left open.
  EditItems("Blue", platform::mrNo);
  EXPECT_EQ(Editor().GetPageCount(), 0);
}

TEST_F(PropertyCommitTest, MenuItemsCheckedOnlyWhenCheckableAndHandlersSortedByName) {
  NewForm(fkApplication);
  Drop(ckMenuBar, {130, 250});
  Main().FSelectedTool = ptNoTool;
  // Handlers on made-up components give the menu designer's combo names to sort.
  for (const char* handler : {"beta_Action", "Alpha_Action", "_zeta"})
    SetEventHandler(Frame().FHandlerList, std::string("X") + handler, "OnAction", handler);
  QStringList offered;
  // The callback reads the combo and then the dialog is cancelled, so nothing is written. The
  // expected order is case-insensitive: "_zeta" comes before "Alpha_Action" because '_' sorts
  // before 'a', and "(none)" always leads.
  Modal().Queue(platform::ModalAnswer{platform::mrCancel, {}, 0, [&](QWidget* w) {
                                        QComboBox* combo = static_cast<TMenuDesigner*>(w)->EventHandlerCombo;
                                        for (int i = 0; i < combo->count(); ++i) offered << combo->itemText(i);
                                      }});
  Frame().OpenMenuDesigner();
  EXPECT_EQ(offered, (QStringList{"(none)", "_zeta", "Alpha_Action", "beta_Action", "noname01_WindowDestroy"}));

  TJMenuItem item("Open");
  item.setObjectName("MenuBar1File0Open0");
  // The item is checked but never made checkable, so its written code must contain no setState
  // call at all.
  item.SetChecked(true);
  WriteFrameSource(&Frame(), [&] { WriteMenuItemCode(item, "MenuBar1File0"); }, false);
  EXPECT_TRUE(HasPageLine("MenuBar1File0Open0 = new MenuItem(\"Open\");"));
  EXPECT_EQ(Active().Lines().Text().find("setState"), std::string::npos);
}

TEST_F(PropertyCommitTest, AFrameTakesTheNameItsPageWasSavedAsAndItsRadioGroupFollows) {
  NewForm(fkApplication);
  // The page is saved as Greeter.java while the form is still called noname01.
  AnswerSaveDialog(temp_.File("Greeter.java"));
  ASSERT_TRUE(Editor().SaveFileAs());
  QWidget* first = Drop(ckRadioButton, {10, 10});
  Main().FSelectedTool = ptNoTool;
  Inspector().SelectComponent(&Frame());
  // An existing Other.java blocks a rename to Other. Greeter.java, the page's own file, must not
  // block a rename to Greeter.
  testsupport::WriteFile(temp_.File("Other.java"), "class Other {}\n");
  Modal().Queue(platform::mrOk);
  Commit("Name", "Other");
  EXPECT_EQ(LastMessage(), "A file named " + temp_.File("Other.java") + " already exists");

  Commit("Name", "Greeter");
  EXPECT_EQ(Frame().Name(), "Greeter");
  // The radio group's declaration and creation follow the form name: CheckboxGrpInnoname01 becomes
  // CheckboxGrpInGreeter.
  EXPECT_TRUE(HasPageLine("public CheckboxGroup CheckboxGrpInGreeter;"));
  EXPECT_TRUE(HasPageLine("CheckboxGrpInGreeter = new CheckboxGroup(); // CheckboxGroup in Greeter"));
  // The group is found by its new name when a radio button joins it and when the last one goes.
  QWidget* second = Drop(ckRadioButton, {10, 40});
  Main().FSelectedTool = ptNoTool;
  // The newly dropped button joins the renamed group, and it is the checked one.
  EXPECT_TRUE(HasPageLine("RadioButton2 = new Checkbox(\"RadioButton2\",CheckboxGrpInGreeter,true);"));
  ASSERT_TRUE(Editor().SaveFile());
  EXPECT_EQ(testsupport::RunShell("cd '" + temp_.Path() + "' && javac -nowarn Greeter.java 2> javac.err"), 0)
      << testsupport::ReadFile(temp_.File("javac.err"));
  // The radio buttons are deleted newest first. When the last one goes, every CheckboxGrp line
  // must go with it.
  for (QWidget* radio : {second, first}) {
    Click(radio, {5, 5});
    KeyDown(Qt::Key_Delete);
    KeyUp(Qt::Key_Delete);
  }
  ASSERT_EQ(Editor().GetPageCount(), 1);
  EXPECT_EQ(Active().Lines().Text().find("CheckboxGrp"), std::string::npos);
}

TEST_F(PropertyCommitTest, ScrollbarValuesAreWrittenAsTypedWhateverTheirOrder) {
  NewForm(fkApplication);
  Drop(ckScrollbar, {10, 10});
  Main().FSelectedTool = ptNoTool;
  // The steps break the usual order on purpose: Value 5 is below Min 10, and the final Max 3 is
  // below Value 50. No clamping is expected, so the last value typed into each row gives
  // setValues(50,22,-2,3).
  const std::pair<const char*, const char*> steps[] = {
      {"Max", "100"}, {"Min", "10"}, {"Value", "5"}, {"Max", "3"}, {"Value", "50"}, {"Min", "-2"}};
  for (const auto& [row, value] : steps) Commit(row, value);
  EXPECT_TRUE(HasPageLine("ScrollBar1.setValues(50,22,-2,3);"));
  EXPECT_EQ(Value("Min") + " " + Value("Max") + " " + Value("Value"), "-2 3 50");
  EXPECT_FALSE(workbench::MarkerLost);
  EXPECT_EQ(Compile("noname01"), 0) << testsupport::ReadFile(temp_.File("javac.err"));
}

TEST_F(PropertyCommitTest, ALabelWidensToTheNameItsCaptionFollows) {
  NewForm(fkApplication);
  QWidget* label = Drop(ckLabel, {10, 10});
  Main().FSelectedTool = ptNoTool;
  // The label's caption follows its name, so the long name widens the label. The generated reshape
  // and the Width row must both carry the new width, with the height left at 17.
  Commit("Name", "GreetingForTheWholeWorld");
  const int width = label->width();
  EXPECT_GE(width, label->sizeHint().width()) << "the caption is cut";
  EXPECT_TRUE(HasPageLine("GreetingForTheWholeWorld.reshape(14,33+MenuBarHeight," + std::to_string(width) + ",17);"));
  EXPECT_EQ(Value("Width"), std::to_string(width));
}

// The value list, opened by the hand on the inspector window, closes as soon as the inspector shows
// another component or page or the list loses the focus: a value chosen there later would reach a
// component, or a row, it was not opened for.
TEST_F(PropertyCommitTest, TheValueListClosesWhenTheInspectorTurnsAwayFromIt) {
  NewForm(fkApplication);
  Drop(ckButton, {10, 10});
  Main().FSelectedTool = ptNoTool;
  // The inspector window is shown and activated so that QTest events sent to its window handle
  // reach it as real clicks.
  TObjInsForm& inspector = Inspector();
  QWidget* window = inspector.window();
  window->show();
  window->activateWindow();
  QApplication::processEvents();
  // Clicks are sent to the top-level window at the widget's point mapped into window coordinates,
  // then events are processed so the reaction happens before the next step.
  auto click = [&](QWidget* widget, QPoint at) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(window, at));
    QApplication::processEvents();
  };
  auto center = [](QWidget* widget) { return widget->rect().center(); };
  QPoint red;
  // Opens the Background value list for the form and remembers where the "red" entry sits in
  // window coordinates.
  auto openBackgroundList = [&] {
    inspector.SelectComponent(&Frame());
    click(inspector.FPropValuePanels[Row("Background")], {5, 5});
    click(inspector.miniArrow1, center(inspector.miniArrow1));
    ASSERT_TRUE(inspector.miniList1->isVisible());
    QListWidget* list = inspector.miniList1;
    red = list->viewport()->mapTo(window, list->visualItemRect(list->findItems("red", Qt::MatchExactly)[0]).center());
  };
  // Clicks where "red" was drawn once the list should have closed. The final check that no
  // Color.red reached the page proves that none of these clicks chose it.
  auto clickWhereRedWas = [&] {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, red);
    QApplication::processEvents();
  };
  auto clickTab = [&](int tab) { click(inspector.Page1->tabBar(), inspector.Page1->tabBar()->tabRect(tab).center()); };
  clickTab(1);  // both pages laid out once
  clickTab(0);

  openBackgroundList();
  click(inspector.ComboBox1, center(inspector.ComboBox1));
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  // Home goes to entry 0; pressing Down as many times as Button1's index then lands on it before
  // Return picks it.
  QTest::keyClick(popup->windowHandle(), Qt::Key_Home);
  for (int i = inspector.ComboBox1->findText("Button1 : TButton"); i > 0; --i)
    QTest::keyClick(popup->windowHandle(), Qt::Key_Down);
  QTest::keyClick(popup->windowHandle(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(inspector.Shown()->objectName(), "Button1");
  EXPECT_FALSE(inspector.miniList1->isVisible()) << "another component";
  clickWhereRedWas();

  openBackgroundList();
  clickTab(1);
  clickTab(0);
  EXPECT_FALSE(inspector.miniList1->isVisible()) << "another page";
  clickWhereRedWas();

  openBackgroundList();
  click(inspector.FPropNamePanels[Row("Caption")], {5, 5});  // beside the list, which covers its value
  EXPECT_FALSE(inspector.miniList1->isVisible()) << "the focus left it";
  clickWhereRedWas();

  EXPECT_EQ(Active().Lines().Text().find("Color.red"), std::string::npos) << Active().Lines().Text();
}

// A design change is one write of several lines; an undo in the page never takes part of it back,
// and never leaves the page apart from the design it was written for. Hand edits after it still undo.
TEST_F(PropertyCommitTest, UndoNeverSplitsADesignWriteNorPartsThePageFromItsDesign) {
  NewForm(fkApplet);
  const std::string fresh = Active().Lines().Text();
  // An undo straight after a new form must leave the generated code whole.
  testsupport::TypeKey(Editor(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Active().Lines().Text(), fresh) << "an undo took back part of the new form's code";
  Drop(ckButton, {10, 10});
  Main().FSelectedTool = ptNoTool;
  Commit("Caption", "Go");
  Commit("Name", "GoButton");
  Activate();
  // Holding Control, two Right presses move the selected button, which is a design write; the
  // expected reshape line then has Left 12.
  for (int move = 0; move < 2; ++move) {
    KeyDown(Qt::Key_Control, Qt::ControlModifier);
    KeyDown(Qt::Key_Right, Qt::ControlModifier);
    KeyUp(Qt::Key_Control);
  }
  ASSERT_TRUE(HasPageLine("GoButton.reshape(12,10+MenuBarHeight,75,25);")) << Active().Lines().Text();
  const std::string designed = Active().Lines().Text();
  // A space typed at the end gives the undo stack one hand edit on top of the design writes.
  Active().SetSelStart(Active().TextLength());
  testsupport::TypeKey(Editor(), Qt::Key_Space);
  ASSERT_NE(Active().Lines().Text(), designed);
  // The first undo takes the space back; the second and third must take nothing. After each one
  // the page must still compile and agree with a freshly saved design file.
  for (int undo = 1; undo <= 3; ++undo) {
    SCOPED_TRACE("undo " + std::to_string(undo));
    testsupport::TypeKey(Editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Active().Lines().Text(), designed);
    EXPECT_EQ(Compile("noname01"), 0) << testsupport::ReadFile(temp_.File("javac.err"));
    SaveDesignFile(temp_.Path() + "/", Frame());
    ExpectPageMatchesDesignFile(temp_.File("noname01.jfm"));
  }
  EXPECT_FALSE(Main().Undo1->Enabled()) << "an Undo that has nothing to take back is offered";
}

// The lines whose colouring is not the page's: the comment colour from "//" (outside literals) to
// the end of the line, the text colour before it.
static Lines MiscolouredLines(platform::TRichEdit& page, QColor text, QColor comment) {
  Lines wrong;
  for (QTextBlock block = page.document()->begin(); block.isValid(); block = block.next()) {
    const std::string line = block.text().toStdString();
    // `at` is where a "//" comment starts outside literals, or npos when the line has none. In
    // that case `to <= at` always holds and every fragment must be in the text colour.
    const size_t at = StripLiterals(line).find("//");
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment part = it.fragment();
      // A fragment with no foreground of its own is drawn in the text colour.
      const QColor drawn = part.charFormat().hasProperty(QTextFormat::ForegroundBrush)
                               ? part.charFormat().foreground().color()
                               : text;
      const size_t from = static_cast<size_t>(part.position() - block.position());
      const size_t to = from + static_cast<size_t>(part.length());
      // A fragment must lie wholly before the comment in the text colour, or wholly from it onward
      // in the comment colour; one that spans the "//" is wrong. For example, in "x(); // c" with
      // `at` = 5, [0,5) must be text and [5,9) comment.
      const bool right = to <= at ? drawn == text : from >= at && drawn == comment;
      if (!right) {
        // Stops at the first wrong fragment, so each line is listed at most once.
        wrong.push_back(line);
        break;
      }
    }
  }
  return wrong;
}

TEST_F(PropertyCommitTest, APageIsColouredAfterEveryWriteAsItsTypedLinesAre) {
  NewForm(fkApplication);
  Drop(ckButton, {10, 10});
  Main().FSelectedTool = ptNoTool;
  // The start of the line after setFont, minus 1, is the end of the setFont line. Return there
  // opens a new line below it for typing.
  Active().SetSelStart(Active().LineIndex(GetLineIndex("Button1.setFont") + 1) - 1);
  testsupport::TypeKey(Editor(), Qt::Key_Return);
  for (char c : std::string("Button1.requestFocus(); // first to type"))
    QTest::keyClick(Editor().windowHandle(), c);
  // Both renames rewrite the hand-typed line too, as the assertion below shows. Every line, typed
  // or written, must then be coloured the same way.
  Commit("Name", "GoButton");
  Inspector().SelectComponent(&Frame());
  Commit("Name", "Calc");
  ASSERT_TRUE(HasPageLine("GoButton.requestFocus(); // first to type"));
  const QColor text = platform::ToQColor(Editor().GetTextColor());
  const QColor comment = platform::ToQColor(Editor().GetCommentColor());
  EXPECT_EQ(MiscolouredLines(Active(), text, comment), Lines{});
}

namespace {

// A caption as its control draws it: a button or a menu takes a single "&" for the access mark of
// the letter after it and "&&" for an "&"; a label without a buddy draws plain text as written and
// rich text as the text it shows; a window's title bar shows the title its window handle has.
QString WithAccessMarksTaken(QString text) { return text.replace("&&", "\x01").remove('&').replace('\x01', '&'); }

// A window's title comes from its native window handle, so a "[*]" in it counts as shown text.
// Buttons have their access marks taken away. Rich text in a label is turned into the plain text
// it shows, and a label with a buddy has its access marks taken away too.
QString DrawnCaption(const QWidget* control) {
  if (control->isWindow()) return control->windowHandle()->title();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return WithAccessMarksTaken(button->text());
  const auto& label = static_cast<const QLabel&>(*control);
  const Qt::TextFormat format = label.textFormat();
  if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label.text()))) {
    QTextDocument shown;
    shown.setHtml(label.text());
    return shown.toPlainText();
  }
  return label.buddy() != nullptr ? WithAccessMarksTaken(label.text()) : label.text();
}

}  // namespace

// The surface and the inspector show every caption as the running program will: "&" is a
// character, a label's markup is text, "[*]" is part of a title. The page and the design hold the
// captions as typed.
TEST_F(PropertyCommitTest, EveryCaptionOnTheSurfaceIsDrawnAsTheRunningProgramShowsIt) {
  NewForm(fkApplication);
  const std::pair<int, std::string> cases[] = {{ckButton, "Quit & Exit"},
                                               {ckCheckbox, "Salt & pepper"},
                                               {ckRadioButton, "Black && white"},
                                               {ckLabel, "<b>Tom</b> & Jerry"},
                                               {ckFrame, "Edit [*] & Run"}};
  std::vector<std::string> captions;
  // Each drop goes 30 pixels lower, at 40, 70, 100 and 130, so no two components overlap.
  int top = 10;
  for (const auto& [kind, caption] : cases) {
    SCOPED_TRACE(caption);
    QWidget* component = &Frame();
    if (kind != ckFrame) component = Drop(kind, {10, top += 30});
    Main().FSelectedTool = ptNoTool;
    Inspector().SelectComponent(component);
    Commit("Caption", caption);
    // A button only passes if its stored text doubles each "&". For example, "Quit && Exit" loses
    // its access marks to draw "Quit & Exit", which is the caption as typed.
    EXPECT_EQ(DrawnCaption(component).toStdString(), caption);
    // The inspector's value panel must draw the caption the same way as the surface does.
    EXPECT_EQ(DrawnCaption(Inspector().FPropValuePanels[Row("Caption")]).toStdString(), caption);
    captions.push_back(caption);
  }
  Drop(ckMenuBar, {130, 250});
  Main().FSelectedTool = ptNoTool;
  Inspector().SelectComponent(Frame().MMB);
  DesignMenu("File & Edit", "Save & Quit");
  const auto* bar = Frame().findChild<TMenuBar*>();
  ASSERT_TRUE(bar != nullptr && bar->Items.size() == 1 && bar->Items[0]->Count() == 1);
  for (const platform::TMenuItem* item : {bar->Items[0], bar->Items[0]->Items(0)}) {
    // Both the menu and its item must draw their caption as typed once their action text loses its
    // access marks.
    EXPECT_EQ(WithAccessMarksTaken(item->Action()->text()).toStdString(), item->Caption());
    captions.push_back(item->Caption());
  }
  EXPECT_EQ(captions.back(), "Save & Quit");

  AnswerSaveDialog(temp_.File("noname01.java"));
  ASSERT_TRUE(Editor().SaveFileAs());
  const std::string page = testsupport::ReadFile(temp_.File("noname01.java"));
  const std::string design = testsupport::ReadFile(temp_.File("noname01.jfm"));
  for (const std::string& caption : captions) {
    // None of these captions contains a quote or a backslash, so the page must hold each one
    // verbatim inside quotes, and the design file must hold it as typed.
    EXPECT_NE(page.find("\"" + caption + "\""), std::string::npos) << caption;
    EXPECT_NE(design.find(caption), std::string::npos) << caption;
  }
  EXPECT_EQ(Compile("noname01"), 0) << testsupport::ReadFile(temp_.File("javac.err"));
}
