// Every list box of both programs that acts on its entries: an entry chosen with the arrow keys
// (and, in a folder list or a dialog, Return) does what a click (or a double click) on it does.
// The lists whose click only chooses the entry (the member lists of the inspectors, the message
// windows, the class viewer's interfaces, the generate log) have nothing more to show.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>
#include <functional>

#include "BothPrograms.h"
#include "Keys.h"

namespace {

using modeller::TheGraph;

struct ListCase {
  const char* list;
  std::function<platform::TListBox*()> box;
  std::function<void()> prepare;               // the window as it opens
  std::vector<Qt::Key> keys;                   // typed into the window with the list focused
  bool doubleClick;                            // the mouse's way: a click, or a double click
  std::function<std::string()> whatItShows;    // what choosing the entry changes
};

std::string Items(const QListWidget& list) {
  std::string items;
  for (int i = 0; i < list.count(); ++i) items += list.item(i)->text().toStdString() + ";";
  return items;
}

std::string Enabled(const QWidget& button) { return button.isEnabled() ? "enabled" : "greyed"; }

// A press on the modeller's diagram, as the main window's handlers get it.
void MouseOnDiagram(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QWidget& box = *modeller::MainForm->PaintBox;
  QMouseEvent event(type, at, box.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(&box, &event);
}

void DragOnDiagram(platform::TSpeedButton* tool, QPoint from, QPoint to) {
  tool->Click();
  MouseOnDiagram(QEvent::MouseButtonPress, from, Qt::LeftButton);
  MouseOnDiagram(QEvent::MouseMove, to, Qt::LeftButton);
  MouseOnDiagram(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// An interface "Shape" with an operation "area", and a class "Square" that implements it.
modeller::TJavaClass* DrawSquareImplementingShape() {
  using namespace modeller;
  DragOnDiagram(MainForm->InterfaceButton, {102, 42}, {102, 42});
  auto* shape = dynamic_cast<TJavaInterface*>(TheGraph->Nodes(0));
  shape->SetName("Shape");
  auto* area = new TJavaOperation();
  area->SetName("area");
  area->SetReturnType("double");
  shape->AddMethod(area);
  DragOnDiagram(MainForm->ClassButton, {102, 302}, {102, 302});
  auto* square = dynamic_cast<TJavaClass*>(TheGraph->Nodes(1));
  square->SetName("Square");
  square->SetPackageMember(true);
  DragOnDiagram(MainForm->InheritanceButton, {152, 312}, {152, 52});
  return square;
}

void ChooseNothing(QListWidget& list) {
  list.clearSelection();
  list.setCurrentItem(nullptr);
}

// The entry the keys chose, clicked or double-clicked as the user does, through the list's window.
void UseMouseOn(QListWidget& list, int row, bool doubleClick) {
  QWidget& window = *list.window();
  ASSERT_TRUE(testsupport::Activate(window));
  const QPoint at = list.viewport()->mapTo(&window, list.visualItemRect(list.item(row)).center());
  if (doubleClick) QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at);
  else QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

TEST_F(BothPrograms, AnEntryChosenByKeysDoesWhatAClickOnItDoes) {
  using namespace modeller;
  const std::string tree = temp_.File("tree");
  for (const char* folder : {"tree/alpha/classes", "tree/beta"}) std::filesystem::create_directories(temp_.File(folder));
  testsupport::WriteFile(temp_.File("tree/Hello.class"), "");
  testsupport::WriteFile(temp_.File("tree/alpha/classes/A.class"), "");
  TJavaClass* square = DrawSquareImplementingShape();
  const auto folderOf = [](auto* list) { return [list] { return list->Directory(); }; };

  const ListCase cases[] = {
      {"Run: files", [] { return RunDialog()->FileListBox; },
       [&] {
         RunDialog()->DirectoryListBox->SetDirectory(tree);
         RunDialog()->FillFileList();
       },
       {Qt::Key_Down}, false, [] { return "Run(Open) " + Enabled(*RunDialog()->RunButton); }},
      {"Run: folders", [] { return RunDialog()->DirectoryListBox; },
       [&] {
         RunDialog()->DirectoryListBox->SetDirectory(tree);
         RunDialog()->FillFileList();
       },
       {Qt::Key_Down, Qt::Key_Return}, true,
       [] { return RunDialog()->DirectoryListBox->Directory() + " holds " + Items(*RunDialog()->FileListBox); }},
      {"Import: standard packages", [] { return ImportForm()->ImportListBox; },
       [] {
         ImportForm()->ImportEdit->clear();
         ChooseNothing(*ImportForm()->ImportListBox);
       },
       {Qt::Key_Down, Qt::Key_Down}, false,
       [] { return ImportForm()->ImportEdit->text().toStdString(); }},
      {"From Ancestor: supertypes", [] { return FromAncestorDlg()->SupertypesListBox; },
       [&] {
         platform::ModalService::Instance().Queue(platform::mrCancel);
         FromAncestorDlg()->ShowForClass(square);
       },
       {Qt::Key_Down}, false, [] { return Items(*FromAncestorDlg()->MethodsListBox); }},
      {"Types", [] { return TypesDlg()->TypeListBox; },
       [] {
         TypesDlg()->FillTypeList();
         TypesDlg()->SetModalResult(platform::mrNone);
       },
       {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, true,
       [] { return std::to_string(TypesDlg()->ModalResult()) + " " + TypesDlg()->SelectedType(); }},
      {"Java Code Generator: types", [] { return JavaCodeGenerator()->ListBox; },
       [] { JavaCodeGenerator()->FormShow(); }, {Qt::Key_Down, Qt::Key_Space}, false,
       [] { return "Generate One " + Enabled(*JavaCodeGenerator()->GenerateOneButton); }},
      {"Java Code Generator: destination", [] { return JavaCodeGenerator()->DirectoryListBox; },
       [&] { JavaCodeGenerator()->DirectoryListBox->SetDirectory(tree); }, {Qt::Key_Down, Qt::Key_Return}, true,
       folderOf(JavaCodeGenerator()->DirectoryListBox)},
      {"Directory Browser", [] { return DirectoryBrowser()->DirectoryOutline; },
       [&] { DirectoryBrowser()->SetDirectory(tree + "/alpha"); }, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, true,
       [] { return DirectoryBrowser()->DirectoryLabel->text().toStdString(); }},
      {"Browse: folders", [] { return workbench::BrowsingForm->DirectoryListBox1; },
       [&] { workbench::BrowsingForm->DirectoryListBox1->SetDirectory(tree + "/alpha"); },
       {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, true,
       [] { return workbench::BrowsingForm->DirLabel->text().toStdString() + " holds " +
                   Items(*workbench::BrowsingForm->FileListBox1); }},
  };
  for (const ListCase& row : cases) {
    platform::TListBox& list = *row.box();
    QWidget& window = *list.window();
    row.prepare();
    window.show();
    const std::string unchosen = row.whatItShows();
    list.setFocus();
    int chosenRow = -1;  // the entry chosen before a Return acts on it
    for (Qt::Key key : row.keys) {
      if (key == Qt::Key_Return) chosenRow = list.currentRow();
      testsupport::TypeKey(window, key);
    }
    if (chosenRow < 0) chosenRow = list.currentRow();
    const std::string byKeys = row.whatItShows();
    window.hide();
    if (chosenRow < 0) {
      ADD_FAILURE() << row.list << ": the keys chose no entry";
      continue;
    }

    row.prepare();
    window.show();
    UseMouseOn(list, chosenRow, row.doubleClick);
    EXPECT_EQ(byKeys, row.whatItShows()) << row.list;
    EXPECT_NE(byKeys, unchosen) << row.list << ": the keys changed nothing";
    window.hide();
  }
}

}  // namespace
