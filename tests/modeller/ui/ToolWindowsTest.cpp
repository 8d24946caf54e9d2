// The modeller's tool windows through their real dialogs: the options and the settings file, the
// package and design information reaching the generated Java, and the browser.
#include <QColorDialog>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>

#include "ModellerFixture.h"
#include "modeller/codegen/JavaGen.h"
#include "modeller/ui/ArgIns.h"
#include "modeller/ui/AttrIns.h"
#include "modeller/ui/Browser.h"
#include "modeller/ui/ClassIns.h"
#include "modeller/ui/CnstrIns.h"
#include "modeller/ui/CodeView.h"
#include "modeller/ui/CompMsg.h"
#include "modeller/ui/ConstIns.h"
#include "modeller/ui/DirBrwsr.h"
#include "modeller/ui/DsgnInfo.h"
#include "modeller/ui/Editor.h"
#include "modeller/ui/GenLog.h"
#include "modeller/ui/ImptForm.h"
#include "modeller/ui/IntfIns.h"
#include "modeller/ui/JavaGen.h"
#include "modeller/ui/MethIns.h"
#include "modeller/ui/OperIns.h"
#include "modeller/ui/Options.h"
#include "modeller/ui/PackForm.h"
#include "modeller/ui/SettingsFile.h"

using namespace modeller;
using platform::ModalAnswer;
using platform::mrCancel;
using platform::mrOk;

namespace {

// Builds an answer that closes the next modal window with the given result after running act on
// it. The reference dynamic_cast throws std::bad_cast if that window is not a Window, so an answer
// that meets the wrong dialog fails and does not act on it.
template <class Window>
ModalAnswer Answer(int result, std::function<void(Window&)> act) {
  return ModalAnswer{result, {}, 0, [act](QWidget* window) { act(dynamic_cast<Window&>(*window)); }};
}

class ToolWindows : public ModellerTest {
 protected:
  // Adds a class box to the graph at x = left, y = 40 and names it.
  TJavaClass* AddClass(const std::string& name, int left) {
    auto* box = Make<TJavaClass>(&Graph());
    box->Place(left, 40, left, 40);
    box->SetName(name);
    return box;
  }
  // The attribute is made with no parent and then added to the box, so it is reached through the
  // box's attributes.
  static TJavaAttribute* AddAttribute(TGenericType& box, const std::string& type, const std::string& name) {
    auto* attribute = Make<TJavaAttribute>(nullptr);
    attribute->SetType(type);
    attribute->SetName(name);
    box.AddAttribute(attribute);
    return attribute;
  }
  // The code viewer's memo as a list of lines, for comparing whole texts.
  static std::vector<std::string> Viewer() { return CodeViewerForm()->CodeViewMemo->Lines().ToStringList().Lines(); }
  // Sets the node current and calls the click handler directly, so the handler runs without a
  // mouse event.
  static void ClickNode(QTreeWidgetItem* node) {
    BrowserForm()->TypeTreeView->setCurrentItem(node);
    BrowserForm()->TypeTreeViewClick();
  }
  // The answer is queued before the click because the click opens the font dialog modally and
  // consumes the next queued answer. ChooseColor below works the same way.
  static void ChooseFont(QPushButton& button, const std::string& family, int size) {
    platform::ModalService::Instance().Queue(
        Answer<platform::TFontDialogWindow>(mrOk, [family, size](platform::TFontDialogWindow& dialog) {
          dialog.SelectFamily(family);
          dialog.SizeEdit->setValue(size);
        }));
    button.click();
  }
  static void ChooseColor(QPushButton& button, const QColor& color) {
    platform::ModalService::Instance().Queue(
        Answer<QColorDialog>(mrOk, [color](QColorDialog& dialog) { dialog.setCurrentColor(color); }));
    button.click();
  }
};

TEST_F(ToolWindows, OptionsOkAndCancelRoundTripThroughTheSettingsFile) {
  // The answer first checks the values loaded into the dialog, then changes each page. Each button
  // that opens a further dialog has that dialog's answer queued just before it is clicked.
  Modal().Queue(Answer<TOptionsForm>(mrOk, [&](TOptionsForm& options) {
    EXPECT_TRUE(options.JavaCompilerPathEdit->text().isEmpty()) << "the layout text is replaced";
    EXPECT_EQ(options.IndentationSpinEdit->value(), 8);
    EXPECT_EQ(options.IndentationSpinEdit->maximum(), kMaxIndentation);
    EXPECT_EQ(options.DiagramHeightSpinEdit->maximum(), kMaxDiagramSize);
    options.JavaCompilerPathEdit->setText("/opt/jdk/bin/javac");
    // The browse dialog's answer carries the chosen path, which becomes the interpreter path after
    // OK.
    Modal().Queue(ModalAnswer{mrOk, "/opt/jdk/bin/java", 0, {}});
    options.JavaInterpreterPathBrowseButton->click();
    options.IncludeImplementationCheckBox->setChecked(false);
    options.IndentationSpinEdit->setValue(4);
    ChooseFont(*options.EnvironmentBrowserFontButton, "DejaVu Sans Mono", 13);
    ChooseColor(*options.EditorColorButton, QColor(255, 255, 0));
    options.DiagramWidthSpinEdit->setValue(1800);
    options.DiagramBoldCheckBox->setChecked(true);
    // While the dialog is open only its previews change; the global colour still holds its old
    // value.
    EXPECT_EQ(EditorColor, platform::clWhite) << "only the previews change until OK";
  }));
  Main().ToolsOptions->Click();
  EXPECT_EQ(JavaCompilerPath, "/opt/jdk/bin/javac");
  EXPECT_EQ(JavaInterpreterPath, "/opt/jdk/bin/java");
  EXPECT_FALSE(GenIncludeImpl);
  // An indentation of 4 becomes an IndentString of four spaces.
  EXPECT_EQ(IndentString, "    ");
  EXPECT_EQ(BrowserFont.Name, "DejaVu Sans Mono");
  EXPECT_EQ(BrowserFont.Size, 13);
  EXPECT_EQ(EditorColor, platform::RGB(255, 255, 0));
  EXPECT_TRUE(DiagramFont.Bold);
  EXPECT_EQ(Main().PaintBox->width(), 1800) << "OK applies the options";
  EXPECT_EQ(CodeViewerForm()->CodeViewMemo->font().family().toStdString(), "DejaVu Sans Mono");
  EXPECT_EQ(EditorForm()->NewPage()->Memo->palette().color(QPalette::Base), QColor(255, 255, 0));

  // Font and colour choices made inside an options dialog that ends in Cancel leave every global
  // as it was, including the width of 1800 set earlier.
  Modal().Queue(Answer<TOptionsForm>(mrCancel, [](TOptionsForm& options) {
    options.JavaCompilerPathEdit->setText("other");
    ChooseFont(*options.EditorFontButton, "DejaVu Sans", 20);
    ChooseColor(*options.EnvironmentBrowserColorButton, QColor(0, 0, 255));
    options.DiagramWidthSpinEdit->setValue(900);
  }));
  Main().ToolsOptions->Click();
  EXPECT_EQ(JavaCompilerPath, "/opt/jdk/bin/javac");
  EXPECT_EQ(EditorFont.Size, 10);
  EXPECT_EQ(BrowserColor, platform::clWhite);
  EXPECT_EQ(DiagramWidth, 1800);

  Main().SaveSettings();
  platform::TIniFile written(SettingsFileName());
  EXPECT_EQ(written.ReadString("Environment Options", "JavaInterpreterPath", ""), "/opt/jdk/bin/java");
  // The browser font is saved as a height, the one FontHeightOfSize gives for 13. A diagram colour
  // that was never chosen is written as -2147483640.
  EXPECT_EQ(written.ReadInteger("Environment Options", "BrowserFontHeight", 0), FontHeightOfSize(13));
  EXPECT_EQ(written.ReadInteger("Editor Options", "Color", 0), platform::RGB(255, 255, 0));
  EXPECT_EQ(written.ReadInteger("Diagram Options", "FontColor", 0), -2147483640);
  // InitGlobals runs before LoadSettings, and every check after it matches a value saved by
  // SaveSettings.
  InitGlobals();
  Main().LoadSettings();
  EXPECT_EQ(JavaCompilerPath, "/opt/jdk/bin/javac");
  EXPECT_EQ(IndentString, "    ");
  EXPECT_EQ(BrowserFont.Name, "DejaVu Sans Mono");
  EXPECT_EQ(BrowserFont.Size, 13);
  EXPECT_EQ(DiagramWidth, 1800);
  EXPECT_TRUE(DiagramFont.Bold);
}

// "Arial" and "Courier New" may be drawn here with other families; the lists show them all the same,
// each family once, and OK keeps the names.
TEST_F(ToolWindows, FontListsShowTheNamedFamilyAndEachFamilyOnce) {
  // The diagram name list shows "Arial" as current, with no family carrying a bracketed foundry
  // suffix. removeDuplicates returns how many entries it removed, so 0 means each family appears
  // once.
  Modal().Queue(Answer<TOptionsForm>(mrOk, [&](TOptionsForm& options) {
    QComboBox& names = *options.DiagramFontNameComboBox;
    EXPECT_EQ(names.currentText().toStdString(), "Arial");
    QStringList families;
    for (int i = 0; i < names.count(); ++i) families << names.itemText(i);
    EXPECT_FALSE(families.join('|').contains(" [")) << "no foundry names";
    EXPECT_EQ(families.removeDuplicates(), 0);
    // The editor's font dialog opens on "Courier New". Ticking Bold there and answering OK to both
    // dialogs keeps both family names and sets EditorFont.Bold.
    Modal().Queue(Answer<platform::TFontDialogWindow>(mrOk, [](platform::TFontDialogWindow& dialog) {
      ASSERT_NE(dialog.FamilyList->currentItem(), nullptr);
      EXPECT_EQ(dialog.FamilyList->currentItem()->text().toStdString(), "Courier New");
      EXPECT_TRUE(dialog.FamilyList->findItems(" [", Qt::MatchContains).isEmpty());
      dialog.BoldBox->setChecked(true);
    }));
    options.EditorFontButton->click();
  }));
  Main().ToolsOptions->Click();
  EXPECT_EQ(DiagramFont.Name, "Arial");
  EXPECT_EQ(EditorFont.Name, "Courier New");
  EXPECT_TRUE(EditorFont.Bold);
}

TEST_F(ToolWindows, PackageAndDesignInformationReachTheGeneratedJavaWhichCompiles) {
  if (QStandardPaths::findExecutable("javac").isEmpty()) GTEST_SKIP() << "no javac on PATH";
  AddAttribute(*AddClass("Stack", 40), "Vector", "items");
  const std::string folder = temp_.File("stacks");
  std::filesystem::create_directory(folder);
  // Modified is cleared so that only the package dialog can set it again.
  Graph().Modified = false;

  Modal().Queue(Answer<TPackageForm>(mrOk, [&](TPackageForm& package) {
    package.NameEdit->setText("stacks");
    // The stacks folder was created above; findItems(...)[0] relies on it being listed under the
    // temp folder.
    Modal().Queue(Answer<TDirectoryBrowser>(mrOk, [&](TDirectoryBrowser& browser) {
      browser.SetDirectory(temp_.Path());
      browser.DirectoryOutline->setCurrentItem(browser.DirectoryOutline->findItems("stacks", Qt::MatchExactly)[0]);
    }));
    package.PathBrowseButton->click();
    // Whatever row 7 of the list holds, the checks below show java.util.* to be the only import
    // once the dialog closes.
    Modal().Queue(Answer<TImportForm>(mrOk, [](TImportForm& import) {
      import.ImportListBox->setCurrentRow(7);
      import.ImportListBoxClick();
    }));
    package.AddButton->click();
    // The second import dialog gets blank text. The queued mrOk answers the message box that
    // refuses it, and the dialog's own answer is mrNone, so no second import is added.
    Modal().Queue(Answer<TImportForm>(platform::mrNone, [&](TImportForm& import) {
      import.ImportEdit->setText("  ");
      Modal().Queue(mrOk);
      import.OKButton->click();
      EXPECT_EQ(LastMessage(), "Enter the package or class to import.") << "an empty import is refused";
      EXPECT_EQ(import.ModalResult(), platform::mrNone) << "while the dialog stays open";
    }));
    package.AddButton->click();
  }));
  Main().ViewPackage->Click();
  EXPECT_EQ(PackageName, "stacks");
  EXPECT_EQ(PackagePath, folder);
  EXPECT_EQ(PackageImports.Lines(), std::vector<std::string>{"java.util.*"});
  EXPECT_TRUE(Graph().Modified) << "a package change is a change of the model";

  // With Modified cleared again, OK without a change must leave it false.
  Graph().Modified = false;
  Modal().Queue(mrOk);
  Main().ViewPackage->Click();
  EXPECT_FALSE(Graph().Modified) << "OK without a change";
  // The cancelled title "No" is never seen, because the next answer sets the title to "Stacks".
  Modal().Queue(Answer<TDesignInfoForm>(mrCancel, [](TDesignInfoForm& info) { info.TitleEdit->setText("No"); }));
  Main().ViewDesignInformation->Click();
  Modal().Queue(Answer<TDesignInfoForm>(mrOk, [](TDesignInfoForm& info) {
    // The grid counts the one class in the model.
    EXPECT_EQ(info.MoreInfoStringGrid->Cells(1, 3), "1") << "total classes";
    info.TitleEdit->setText("Stacks");
    info.AuthorEdit->setText("Ann");
    info.CommentsMemo->setPlainText("A stack of things */ to compile.");
  }));
  Main().ViewDesignInformation->Click();
  EXPECT_EQ(DesignTitle, "Stacks");
  EXPECT_EQ(Main().StatusBar->PanelText(3), "Stacks");
  EXPECT_TRUE(Graph().Modified);

  // Generate One with the class selected but no item current, then Compile with javac from PATH.
  JavaCompilerPath.clear();
  // Item 0 is selected and the current index is then cleared with NoUpdate, which keeps the
  // selection. currentRow is therefore -1, and Generate One must work from the selection alone.
  Modal().Queue(Answer<TJavaCodeGenerator>(mrOk, [](TJavaCodeGenerator& generator) {
    generator.ListBox->item(0)->setSelected(true);
    generator.ListBox->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    ASSERT_EQ(generator.ListBox->currentRow(), -1);
    generator.GenerateOneButton->click();
  }));
  Modal().Queue(mrOk);  // the generate log
  Main().ToolsJAVACodeGenerator->Click();
  const std::string source = testsupport::ReadFile(folder + "/Stack.java");
  // Each expected line is wrapped in newlines, so it must stand as a whole line in the source.
  for (const char* line : {"\n * Author : Ann\n", "\n * Title : Stacks\n", "\npackage stacks;\n",
                           "\nimport java.util.*;\n", "\n * A stack of things *\\/ to compile.\n"})
    EXPECT_NE(source.find(line), std::string::npos) << line << " in\n" << source;
  // JavaCompilerPath was cleared, so compiling uses javac from PATH, the same one the skip check
  // found.
  EditorForm()->CompileCompileItemClick();
  EXPECT_EQ(CompileMsgForm()->StatusLabel->text().toStdString(), "compile successfully!");
  EXPECT_TRUE(std::filesystem::exists(folder + "/Stack.class"));
}

TEST_F(ToolWindows, DesignInformationCountsTheSymbols) {
  // One interface and three classes are drawn, three inheritance lines join them, one class is
  // taken out of the package and a comment is placed. The eight counts are then compared as one
  // value against what CountDesignSymbols returns for this graph.
  Draw(Main().InterfaceButton, 102, 42, 102, 42);
  for (int x : {102, 302, 502}) Draw(Main().ClassButton, x, 302, x, 302);
  Draw(Main().InheritanceButton, 152, 312, 152, 52);
  Draw(Main().InheritanceButton, 352, 312, 152, 192);
  Draw(Main().InheritanceButton, 552, 312, 152, 192);
  NodeAs<TJavaClass>(2)->SetPackageMember(false);
  Make<TComment>(&Graph())->Place(702, 42, 702, 42);
  EXPECT_EQ(CountDesignSymbols(Graph()), (TDesignCounts{2, 1, 3, 1, 0, 3, 0, 1}));
}

TEST_F(ToolWindows, TheBrowserShowsTypesAndMembersAndForgetsDeletedOnes) {
  TJavaClass* stack = AddClass("Stack", 40);
  TJavaAttribute* top = AddAttribute(*stack, "int", "top");
  auto* push = Make<TJavaMethod>(nullptr);
  push->SetName("push");
  stack->AddMethod(push);
  auto* shape = Make<TJavaInterface>(&Graph());
  shape->Place(300, 40, 300, 40);
  shape->SetName("Shape");
  Main().ViewBrowser->Click();
  QTreeWidget& tree = *BrowserForm()->TypeTreeView;
  // There are two types: Stack with its attribute and its method, and Shape with no members.
  ASSERT_EQ(tree.topLevelItemCount(), 2);
  QTreeWidgetItem* stackNode = tree.topLevelItem(0);
  ASSERT_EQ(stackNode->childCount(), 2);
  EXPECT_EQ(stackNode->child(0)->text(0).toStdString(), top->Declaration());
  EXPECT_EQ(BrowserImageOf(*push), biMethod);
  EXPECT_EQ(BrowserImageOf(*shape), biInterface);
  BrowserForm()->ExpandButton->click();
  EXPECT_TRUE(stackNode->isExpanded());

  // A click on a member opens the code viewer showing that member's Java alone, indented eight
  // spaces.
  ClickNode(stackNode->child(0));
  EXPECT_TRUE(CodeViewerForm()->isVisible());
  EXPECT_EQ(Viewer(), std::vector<std::string>{"        int top;"});
  // A click on the type shows the same lines that ClassDeclaration produces for it.
  ClickNode(stackNode);
  platform::TStringList text;
  ClassDeclaration(text, *stack);
  EXPECT_EQ(Viewer(), text.Lines());

  Graph().DeselectAll();
  stack->SetSelected(true);
  Graph().DeleteSelection();
  // The node of the deleted attribute is still held here. A click on it shows nothing and rebuilds
  // the tree, which then holds Shape alone.
  ClickNode(stackNode->child(0));
  EXPECT_TRUE(Viewer().empty()) << "a deleted element shows nothing";
  ASSERT_EQ(tree.topLevelItemCount(), 1) << "and the tree is rebuilt";
  // The mrNo answers the save prompt of FileNew. A click on the node left over from the old model
  // empties the tree.
  Modal().Queue(platform::mrNo);  // not saved
  Main().FileNewClick();
  ClickNode(tree.topLevelItem(0));
  EXPECT_EQ(tree.topLevelItemCount(), 0);

  // Closing the browser writes its bounds under [Browser]. The checks read them through a new
  // TIniFile on the settings path.
  BrowserForm()->SetBounds(20, 30, 300, 400);
  BrowserForm()->close();
  platform::TIniFile written(SettingsFileName());
  EXPECT_EQ(written.ReadInteger("Browser", "Top", 0), 30);
  EXPECT_EQ(written.ReadInteger("Browser", "Width", 0), 300);
}

// An element renamed in any inspector is still the node's element: a click on its node, which still
// shows the old text until Update, shows the element as it is now and leaves the tree as it was.
TEST_F(ToolWindows, ABrowserNodeShowsItsRenamedElementAndTheTreeStays) {
  TJavaClass* account = AddClass("Account", 40);
  TJavaAttribute* balance = AddAttribute(*account, "long", "balance");
  auto* deposit = Make<TJavaMethod>(nullptr);
  deposit->SetName("deposit");
  account->AddMethod(deposit);
  auto* constructor = Make<TJavaConstructor>(nullptr);
  account->AddMethod(constructor);
  auto* shape = Make<TJavaInterface>(&Graph());
  shape->Place(300, 40, 300, 40);
  shape->SetName("Shape");
  auto* sides = Make<TJavaConstant>(nullptr);
  sides->SetName("SIDES");
  shape->AddAttribute(sides);
  auto* area = Make<TJavaOperation>(nullptr);
  area->SetName("area");
  shape->AddMethod(area);
  Main().ViewBrowser->Click();
  BrowserForm()->ExpandButton->click();
  QTreeWidget& tree = *BrowserForm()->TypeTreeView;
  const std::vector<QTreeWidgetItem*> types{tree.topLevelItem(0), tree.topLevelItem(1)};
  // Sends a real click at the centre of the node's rectangle, so the tree's own mouse handling
  // runs along with the browser's.
  auto clickInTree = [&](QTreeWidgetItem* node) {
    ClickInWindow(*tree.viewport(), tree.visualItemRect(node).center());
    QApplication::processEvents();  // the click is handled once the tree's own mouse event is over
  };
  // Returns a step that picks a row in one of the class inspector's lists, through member
  // pointers, and calls that list's double-click handler, which opens the member's inspector.
  // onInterfaceList does the same on row 0 of an interface inspector list.
  auto onClassList = [](platform::TListBox* TClassInspector::*list, void (TClassInspector::*open)(), int row) {
    return [=] {
      (ClassInspector()->*list)->setCurrentRow(row);
      (ClassInspector()->*open)();
    };
  };
  auto onInterfaceList = [](platform::TListBox* TInterfaceInspector::*list, void (TInterfaceInspector::*open)()) {
    return [=] {
      (InterfaceInspector()->*list)->setCurrentRow(0);
      (InterfaceInspector()->*open)();
    };
  };
  struct Row {
    const char* what;
    const TStorable* element;
    QTreeWidgetItem* node;
    QPoint box;                                      // where the type's box is double-clicked
    std::vector<std::function<void()>> inspectors;  // the fill of each dialog, outermost first
  };
  const QPoint accountBox(50, 45), shapeBox(310, 45);
  // The rows run in order on one model, so later rows see earlier renames. For example, the class
  // is already "Ledger" when the constructor row renames it "Book". Row 1 of the methods list is
  // the constructor, whose own dialog opens an argument inspector.
  const std::vector<Row> rows = {
      {"class", account, types[0], accountBox, {[] { ClassInspector()->ClassNameEdit->setText("Ledger"); }}},
      {"attribute",
       balance,
       types[0]->child(0),
       accountBox,
       {onClassList(&TClassInspector::AttributesListBox, &TClassInspector::AttributesListBoxDblClick, 0),
        [] { AttributeInspector()->AttributeNameEdit->setText("total"); }}},
      {"method",
       deposit,
       types[0]->child(1),
       accountBox,
       {onClassList(&TClassInspector::MethodsListBox, &TClassInspector::MethodsListBoxDblClick, 0),
        [] { MethodInspector()->MethodNameEdit->setText("credit"); }}},
      {"constructor, an argument added",
       constructor,
       types[0]->child(2),
       accountBox,
       {onClassList(&TClassInspector::MethodsListBox, &TClassInspector::MethodsListBoxDblClick, 1),
        [] { ConstructorInspector()->ArgumentNewButton->click(); },
        [] {
          ArgumentInspector()->ArgumentNameEdit->setText("opening");
          ArgumentInspector()->ArgumentTypeEdit->setText("long");
        }}},
      {"constructor, its class renamed",
       constructor,
       types[0]->child(2),
       accountBox,
       {[] { ClassInspector()->ClassNameEdit->setText("Book"); }}},
      {"interface", shape, types[1], shapeBox, {[] { InterfaceInspector()->InterfaceNameEdit->setText("Figure"); }}},
      {"constant",
       sides,
       types[1]->child(0),
       shapeBox,
       {onInterfaceList(&TInterfaceInspector::ConstantsListBox, &TInterfaceInspector::ConstantsListBoxDblClick),
        [] { ConstantInspector()->ConstantNameEdit->setText("CORNERS"); }}},
      {"operation",
       area,
       types[1]->child(1),
       shapeBox,
       {onInterfaceList(&TInterfaceInspector::OperationsListBox, &TInterfaceInspector::OperationsListBoxDblClick),
        [] { OperationInspector()->OperationNameEdit->setText("perimeter"); }}},
  };
  for (const Row& row : rows) {
    clickInTree(row.node);
    const std::vector<std::string> before = Viewer();
    for (const std::function<void()>& fill : row.inspectors)
      Modal().Queue(ModalAnswer{mrOk, {}, 0, [fill](QWidget*) { fill(); }});
    // The box position is given in PaintBox coordinates and mapped to the main window, which
    // receives the double-click.
    const QPoint at = Main().PaintBox->mapTo(&Main(), row.box);
    QTest::mouseDClick(Main().windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    // No answer is left queued, so every expected dialog opened and was answered.
    EXPECT_EQ(Modal().Pending(), 0) << row.what;
    clickInTree(row.node);
    platform::TStringList now;
    ElementJavaText(now, *row.element);
    EXPECT_EQ(Viewer(), now.Lines()) << row.what;
    EXPECT_NE(Viewer(), before) << row.what << ": renamed";
    // The top-level items are the same pointers as before, which shows the tree was not rebuilt.
    // The node also stays current and selected, and both types stay expanded.
    ASSERT_EQ((std::vector<QTreeWidgetItem*>{tree.topLevelItem(0), tree.topLevelItem(1)}), types)
        << row.what << ": the tree is not built anew";
    EXPECT_EQ(tree.currentItem(), row.node) << row.what;
    EXPECT_TRUE(row.node->isSelected()) << row.what;
    for (QTreeWidgetItem* type : types) EXPECT_TRUE(type->isExpanded()) << row.what;
  }
}

TEST_F(ToolWindows, OpenAddsTheModelExtensionAndShowsEachFilterOnce) {
  // The model is saved as model.zel and cleared, then the open dialog answers with the path
  // without its extension. Opening adds ".zel" and loads the single saved class.
  AddClass("Saved", 40);
  ModelFileName = temp_.File("model.zel");
  modeller::SaveModel();
  NewModel();
  Modal().Queue(ModalAnswer{mrOk, temp_.File("model"), 0, {}});
  Main().FileOpenClick();
  EXPECT_EQ(ModelFileName, temp_.File("model.zel"));
  EXPECT_EQ(Graph().NodeCount(), 1);
  // NameFilters turns each description and pattern pair into one Qt filter. Patterns joined by ";
  // " end up joined by spaces, and "*.*" becomes "*". The first row shows the pattern appended
  // even when the description already contains it.
  EXPECT_EQ(platform::NameFilters("Zelvory File. (*.zel)|*.zel|Any|*.a; *.b|All File (*.*)|*.*"),
            (QStringList{"Zelvory File. (*.zel) (*.zel)", "Any (*.a *.b)", "All File (*.*) (*)"}));
}

}  // namespace
