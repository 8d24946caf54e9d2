// Tab and Shift+Tab leave every multi-line text box of both programs, as they leave any field,
// except in the editors, which take a Tab as text: the workbench's source pages, the pages of the
// modeller's Java editor and the body of a method or constructor.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "BothPrograms.h"
#include "Keys.h"

namespace {

bool IsEditor(const QPlainTextEdit& memo) {
  const QWidget* window = memo.window();
  return window == workbench::EditorForm || window == modeller::EditorForm() ||
         memo.objectName() == "ImplementationMemo";
}

// Brings the memo into sight: its window shown, the pages holding it made the current ones.
bool ShowInItsWindow(QPlainTextEdit& memo) {
  memo.window()->show();
  for (QWidget* page = &memo; page->parentWidget() != nullptr && !page->isWindow(); page = page->parentWidget())
    if (auto* pages = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())) pages->setCurrentWidget(page);
  return memo.isVisible();
}

bool HoldsFocus(const QWidget& control) {
  const QWidget* focused = QApplication::focusWidget();
  return focused == &control || (focused != nullptr && control.isAncestorOf(focused));
}

// Where the focus is after the key, or "stays" with the text changed.
std::string AfterKey(QPlainTextEdit& memo, Qt::KeyboardModifiers modifiers) {
  // Activated first, so its own choice of focus comes before ours: the window gives the focus back
  // to the page that had it, and makes that page the current one again.
  testsupport::Activate(*memo.window());
  ShowInItsWindow(memo);
  memo.setFocus();
  const QString before = memo.toPlainText();
  testsupport::TypeKey(*memo.window(), Qt::Key_Tab, modifiers);
  const bool typed = memo.toPlainText() != before;
  if (typed) memo.setPlainText(before);
  if (HoldsFocus(memo)) return typed ? "takes it as text" : "keeps the focus";
  return typed ? "types it and leaves" : "leaves";
}

TEST_F(BothPrograms, TabLeavesEveryMemoButTheEditors) {
  modeller::EditorForm()->NewPage();
  std::string faults;
  int memos = 0;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) continue;
    for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>()) {
      // A memo that is its window's only stop has nowhere to pass the focus to.
      if (!ShowInItsWindow(*memo) || platform::ShownTabOrder(*window).size() < 2) continue;
      ++memos;
      const std::string name = window->windowTitle().toStdString() + " " + memo->metaObject()->className() + " " +
                               memo->objectName().toStdString();
      if (IsEditor(*memo)) {
        // An editor's Shift+Tab is its own (the workbench takes the indent back).
        if (std::string got = AfterKey(*memo, Qt::NoModifier); got != "takes it as text") faults += name + ": Tab " + got + "\n";
        continue;
      }
      if (std::string got = AfterKey(*memo, Qt::NoModifier); got != "leaves") faults += name + ": Tab " + got + "\n";
      if (std::string got = AfterKey(*memo, Qt::ShiftModifier); got != "leaves") faults += name + ": Shift+Tab " + got + "\n";
    }
  }
  EXPECT_GE(memos, 18);
  EXPECT_EQ(faults, "");
}

}  // namespace
