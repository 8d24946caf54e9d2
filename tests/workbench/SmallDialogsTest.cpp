// The argument dialogs, the go-to-line dialog and the about box, driven as a user drives them.
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "WorkbenchFixture.h"
#include "designer/Lib.h"
#include "workbench/About_f.h"
#include "workbench/ArgApplet.h"
#include "workbench/ArgApplica.h"
#include "workbench/EnvOpt.h"
#include "workbench/GotoLine.h"
#include "workbench/MoreAbout_f.h"

using platform::ModalAnswer;
using platform::mrCancel;
using platform::mrOk;

namespace {

workbench::TArgForAppletForm& Applet() { return *workbench::ArgForAppletForm; }
platform::TStringGrid& Grid() { return *workbench::ArgForAppletForm->ArgGrid; }

// The user moves the grid's current cell to the name row of a column.
void ClickColumn(int col) { Grid().setCurrentCell(1, col); }

void FillArgument(int col, const std::string& name, const std::string& value) {
  Grid().SetCells(col, 1, name);
  Grid().SetCells(col, 2, value);
}

// A key as the user types it: to the dialog's window, where the focused control has it first.
void Press(platform::TForm& dialog, QWidget* focus, Qt::Key key) {
  dialog.Show();
  focus->setFocus();
  QTest::keyClick(dialog.windowHandle(), key);
}

}  // namespace

class SmallDialogsTest : public WorkbenchTest {};

// The grid is driven as a user drives it. Column 0 holds the row labels and row 0 the argument
// headers. A header is padded with three spaces ("   Arg 1") and a row label with one (" Name").
TEST_F(SmallDialogsTest, TheAppletGridAcceptsCompleteArgumentsAndClearsAnIncompleteOne) {
  Applet().Show();
  EXPECT_EQ(Grid().Cells(1, 0), "   Arg 1");
  EXPECT_EQ(Grid().Cells(0, 1), " Name");
  EXPECT_EQ(Grid().Cells(0, 2), " Value");
  EXPECT_EQ(Grid().columnWidth(0), 40);
  EXPECT_EQ(Grid().columnWidth(1), 60);
  // Ten columns are the label column plus nine argument columns. The three rows are header, name
  // and value.
  EXPECT_EQ(Grid().columnCount(), 10);
  EXPECT_EQ(Grid().rowCount(), 3);

  // With column 1 complete, moving to column 2 is allowed. Column 2 gets its header and becomes
  // the argument column in FArgColumn.
  FillArgument(1, "color", "red");
  ClickColumn(2);
  EXPECT_EQ(Grid().Cells(2, 0), "   Arg 2");
  EXPECT_EQ(Applet().FArgColumn, 2);
  // Column 2 now has a name but no value, so it is incomplete. OK (BitBtn1) then empties the whole
  // column, counts only column 1, hides the dialog and returns the current cell to column 1.
  Grid().SetCells(2, 1, "size");
  Applet().BitBtn1->click();
  EXPECT_EQ(Grid().Cells(2, 0), "");  // emptied, header and all
  EXPECT_EQ(Grid().Cells(2, 1), "");
  EXPECT_EQ(Applet().FArgCount, 1);
  EXPECT_FALSE(Applet().isVisible());
  EXPECT_EQ(Grid().currentColumn(), 1);
  // An empty modal log means OK raised no message box, even though a column was incomplete.
  EXPECT_TRUE(Modal().Log().empty());

  // Shown again and closed with the close box: the cells stay, but no argument is accepted.
  Applet().Show();
  // Show resets FArgCount to 0. A close-box close never recounts, so the count stays 0 while the
  // grid keeps the cells typed before.
  EXPECT_EQ(Applet().FArgCount, 0);
  Applet().close();
  EXPECT_EQ(Applet().FArgCount, 0);
  EXPECT_EQ(Grid().Cells(1, 1), "color");
}

TEST_F(SmallDialogsTest, MovingRightPastAnIncompleteColumnIsReportedAndLeavingItClearsIt) {
  Applet().Show();
  Grid().SetCells(1, 1, "color");
  // The move raises a modal message. The queued mrOk answers it, and the message text is read back
  // through LastMessage.
  Modal().Queue(mrOk);
  ClickColumn(2);
  EXPECT_EQ(LastMessage(), "You didn't fill in both \"Name\" and \"Value\" fields in column 1 !");
  EXPECT_EQ(Grid().currentColumn(), 1);
  EXPECT_EQ(Grid().Cells(2, 0), "");
  EXPECT_EQ(Grid().Cells(1, 1), "color");  // kept for the user to finish

  // Jumping two columns from a complete one reports the empty column between and stops there.
  Grid().SetCells(1, 2, "red");
  Modal().Queue(mrOk);
  // Column 1 is complete now, but the jump to column 3 passes the empty column 2. So the report
  // names column 2 and the current cell stops there, not at column 3.
  ClickColumn(3);
  EXPECT_EQ(LastMessage(), "You didn't fill in both \"Name\" and \"Value\" fields in column 2 !");
  EXPECT_EQ(Grid().currentColumn(), 2);
  EXPECT_EQ(Applet().FArgColumn, 2);

  // Leaving an incomplete column to the left clears it.
  Grid().SetCells(2, 1, "size");
  // No answer is queued here: leaving an incomplete column to the left clears it without any
  // message box.
  ClickColumn(1);
  EXPECT_EQ(Grid().Cells(2, 1), "");
  EXPECT_EQ(Grid().Cells(1, 1), "color");

  // A value still being typed when OK is pressed counts.
  ClickColumn(2);
  EXPECT_EQ(Grid().Cells(2, 0), "   Arg 2");
  Grid().SetCells(2, 1, "size");
  // Putting the current cell on the value row opens an in-place line editor. Editors closed
  // earlier stay hidden among the grid's children, so the visible one is the open editor.
  Grid().setCurrentCell(2, 2);
  QLineEdit* editor = nullptr;  // the open cell editor; closed ones linger hidden until deleted
  for (QLineEdit* candidate : Grid().findChildren<QLineEdit*>())
    if (candidate->isVisible()) editor = candidate;
  ASSERT_NE(editor, nullptr);
  editor->setText("12");
  // Text in the open editor is not yet in the cell. The empty Cells(2, 2) shows that the commit
  // happens only when OK is pressed.
  EXPECT_EQ(Grid().Cells(2, 2), "");
  // OKButtonClick commits the open editor before it counts. So "12" lands in the cell and column 2
  // counts as the second argument.
  Applet().OKButtonClick();
  EXPECT_EQ(Grid().Cells(2, 2), "12");
  EXPECT_EQ(Applet().FArgCount, 2);

  // Clear empties every name and value and leaves only the first header. FArgCount is not touched
  // by Clear; only the next OK recounts it.
  Applet().ClearButtonClick();
  EXPECT_EQ(Grid().Cells(1, 1), "");
  EXPECT_EQ(Grid().Cells(1, 0), "   Arg 1");
  EXPECT_EQ(Grid().Cells(2, 0), "");
  EXPECT_EQ(Applet().FArgCount, 2);  // Clear leaves the accepted count to the next OK
  Grid().SetCells(1, 1, "color");
  // Column 1 has a name but no value, so this OK counts 0 arguments and empties the column, header
  // included.
  Applet().OKButtonClick();  // the emptied first column is no argument
  EXPECT_EQ(Applet().FArgCount, 0);
  EXPECT_EQ(Grid().Cells(1, 0), "");
  Applet().close();
  // Showing again after the close puts back the first column's header, even though OK had emptied
  // it.
  Applet().Show();
  EXPECT_EQ(Grid().Cells(1, 0), "   Arg 1");
  FillArgument(1, "color", "red");
  Applet().OKButtonClick();
  EXPECT_EQ(Applet().FArgCount, 1);
}

// This dialog keeps a history in its combo box. Each close adds the typed line, whether by OK or
// by the close box.
TEST_F(SmallDialogsTest, TheArgumentLineGoesToTheHistoryOnEveryCloseAndCancelEmptiesIt) {
  auto& dialog = *workbench::ArgForApplicaForm;
  EXPECT_EQ(dialog.Caption(), "Arguments for application ");
  // Each answer's callback plays the user while ArgForApplication holds the dialog up. It types a
  // line and closes the dialog in its own way.
  Modal().Queue(ModalAnswer{mrOk, "", 0, [&](QWidget*) {
                              dialog.ArgComboBox->setEditText("one two");
                              dialog.OKButton->click();
                            }});
  Main().ArgForApplication();
  EXPECT_EQ(dialog.ArgComboBox->currentText().toStdString(), "one two");
  // The mrCancel answer closes with the close box. The line still enters the history as item 1,
  // but the edit text is emptied.
  Modal().Queue(ModalAnswer{mrCancel, "", 0, [&](QWidget*) {
                              dialog.Show();
                              dialog.ArgComboBox->setEditText("one two");
                              dialog.close();
                            }});
  Main().ArgForApplication();
  EXPECT_EQ(dialog.ArgComboBox->currentText().toStdString(), "");
  // The second "one two" is added after the first, not merged, so the history holds two equal
  // items.
  ASSERT_EQ(dialog.ArgComboBox->count(), 2);  // duplicates are kept
  EXPECT_EQ(dialog.ArgComboBox->itemText(0).toStdString(), "one two");
  EXPECT_EQ(dialog.ArgComboBox->itemText(1).toStdString(), "one two");
}

TEST_F(SmallDialogsTest, GoToLineOnAnEmptyPageAcceptsOnlyOne) {
  auto& dialog = *workbench::LineNumberForm;
  ASSERT_EQ(Editor().GetPageCount(), 1);
  dialog.Show();
  dialog.ComboBox1->setEditText("2");
  Modal().Queue(mrOk);
  dialog.okButton->click();
  EXPECT_EQ(LastMessage(), "Line number should be between 1 and 1.");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.close());  // the close box is refused too until a good number or Cancel

  // "x1" does not parse as a number and gets the same range message, not a message of its own.
  dialog.ComboBox1->setEditText("x1");
  Modal().Queue(mrOk);
  dialog.okButton->click();
  EXPECT_EQ(LastMessage(), "Line number should be between 1 and 1.");
  // Cancel hides the dialog and adds nothing to the history, so the two refused entries leave no
  // item.
  dialog.cancelButton->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.ComboBox1->count(), 0);

  // A valid "1" closes the dialog and enters the history as its first item.
  dialog.Show();
  dialog.ComboBox1->setEditText("1");
  dialog.okButton->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.ComboBox1->count(), 1);
}

TEST_F(SmallDialogsTest, LineZeroZeroSevenMovesToLineSevenAndIsKeptAsTyped) {
  auto& dialog = *workbench::LineNumberForm;
  // Ten lines, each ending in a newline, so the valid range is 1 to 10.
  Active().setPlainText("l1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\nl9\nl10\n");
  auto enter = [&](const char* text) {
    return ModalAnswer{mrOk, "", 0, [&dialog, text](QWidget*) {
                         dialog.ComboBox1->setEditText(text);
                         dialog.okButton->click();
                       }};
  };
  Modal().Queue(enter("007"));
  Main().GotoLineNumber1Click();
  EXPECT_EQ(Active().LineFromChar(Active().SelStart()), 6);
  // The same "007" a second time adds no item. The item keeps the text as typed, "007", not "7".
  Modal().Queue(enter("007"));
  Main().GotoLineNumber1Click();
  ASSERT_EQ(dialog.ComboBox1->count(), 1);
  EXPECT_EQ(dialog.ComboBox1->itemText(0).toStdString(), "007");

  // The two answers are used in the order the modals open: first the dialog, then its range
  // message. The callback types 11, which is past the 10 lines; OK raises the message, which the
  // next mrOk answers, and Cancel then closes the dialog.
  Modal().Queue(ModalAnswer{mrCancel, "", 0, [&dialog](QWidget*) {
                              dialog.ComboBox1->setEditText("11");
                              dialog.okButton->click();
                              dialog.cancelButton->click();
                            }});
  Modal().Queue(mrOk);
  Main().GotoLineNumber1Click();
  EXPECT_EQ(LastMessage(), "Line number should be between 1 and 10.");
  EXPECT_EQ(Active().LineFromChar(Active().SelStart()), 6);
}

// The number typed at the second opening replaces the one the dialog kept from the first.
TEST_F(SmallDialogsTest, GoToLineOpenedAgainTakesTheNumberTypedOverTheLastOne) {
  auto& dialog = *workbench::LineNumberForm;
  std::string text;
  // Builds 30 lines, "l1\n" to "l30\n", so two-digit numbers up to 30 are valid.
  for (int line = 1; line <= 30; ++line) text += "l" + std::to_string(line) + "\n";
  Active().setPlainText(QString::fromStdString(text));
  // The digits are typed as key clicks to the window, followed by Return, instead of setting the
  // edit text. This tests what typing does to the number already in the entry.
  auto typed = [&dialog](const char* digits) {
    return ModalAnswer{platform::mrNone, "", 0, [&dialog, digits](QWidget*) {
                         dialog.Show();
                         for (const char* c = digits; *c != 0; ++c) QTest::keyClick(dialog.windowHandle(), *c);
                         QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
                       }};
  };
  Modal().Queue(typed("12"));
  Main().GotoLineNumber1Click();
  EXPECT_EQ(Active().LineFromChar(Active().SelStart()), 11);
  Modal().Queue(typed("25"));
  Main().GotoLineNumber1Click();
  // "25" lands on index 24. Had the typed digits been added to the "12" kept from the first
  // opening, the entry would read "1225", past the 30 lines.
  EXPECT_EQ(Active().LineFromChar(Active().SelStart()), 24);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SmallDialogsTest, TheAboutBoxSwitchesLanguagesAndShowsTheCredits) {
  auto& about = *workbench::AboutForm;
  // The caption is the version text itself.
  EXPECT_EQ(about.Caption(), designer::GetVersionText());
  about.Show();
  // The box opens on the Korean memo. Button1 names the language it switches to, and each click
  // flips memo and label together.
  EXPECT_TRUE(about.KoreanMemo->isVisible());
  EXPECT_FALSE(about.EnglishMemo->isVisible());
  EXPECT_EQ(about.Button1->text().toStdString(), "to &English");
  about.Button1->click();
  EXPECT_EQ(about.Button1->text().toStdString(), "to &Korean");
  EXPECT_TRUE(about.EnglishMemo->isVisible());
  EXPECT_FALSE(about.KoreanMemo->isVisible());
  about.Button1->click();
  EXPECT_EQ(about.Button1->text().toStdString(), "to &English");
  EXPECT_TRUE(about.KoreanMemo->isVisible());
  // The English memo includes the version text, even though that memo is hidden again at this
  // point.
  EXPECT_NE(about.EnglishMemo->toPlainText().toStdString().find(designer::GetVersionText()), std::string::npos);

  // The credits open in the language the about box shows, whatever they showed before.
  auto& credits = *workbench::MoreAboutForm;
  // Tells which memo is on top from the form's children order. Raising a widget moves it to the
  // end of its parent's children list, so the later of the two paints over the other.
  auto inFront = [&credits] {
    return credits.children().indexOf(credits.EnglishMemo) > credits.children().indexOf(credits.KoreanMemo) ? "English"
                                                                                                             : "Korean";
  };
  // Each pass opens the credits in the about box's language, flips the credits with Button2, then
  // flips the about box with Button1. So the next pass expects the other language, whatever the
  // credits showed when they were last closed.
  for (const char* shown : {"Korean", "English", "Korean"}) {
    Modal().Queue(mrOk);
    about.MoreButton->click();
    // The last log entry shows the credits were shown as a modal form, answered by the queued
    // mrOk.
    EXPECT_EQ(Modal().Log().back().kind, "Form");
    EXPECT_EQ(Modal().Log().back().caption, "Credits");
    EXPECT_STREQ(inFront(), shown);
    credits.Button2->click();
    EXPECT_STRNE(inFront(), shown);
    about.Button1->click();
  }
}

TEST_F(SmallDialogsTest, ADialogIsBuiltWhenFirstUsedAndFreedAtClose) {
  // AboutForm is built lazily: Made() stays false until something uses it.
  EXPECT_FALSE(workbench::AboutForm.Made());
  Modal().Queue(mrOk);
  Main().About1Click();
  EXPECT_EQ(Modal().Log().back().caption, designer::GetVersionText());
  // A QPointer turns null when its widget is deleted, which is how the freeing is observed across
  // DestroyWorkbenchWindows.
  QPointer<QWidget> about = workbench::AboutForm.Get();
  workbench::DestroyWorkbenchWindows();
  EXPECT_TRUE(about.isNull());
  EXPECT_FALSE(workbench::AboutForm.Made());
  // The windows are built again so the fixture's own teardown has windows to free.
  workbench::CreateWorkbenchWindows();  // for the fixture to free
}

TEST_F(SmallDialogsTest, ReturnPressesTheDefaultOrTheFocusedButtonAndEscapeCancels) {
  auto& dialog = *workbench::LineNumberForm;
  Active().setPlainText("l1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\n");
  // Sets the entry text, then sends one key with the given control focused. The answers use
  // mrNone, and the test checks the outcome through the caret line and the dialog's visibility.
  auto typed = [&dialog](const char* text, QWidget* focus, Qt::Key key) {
    return ModalAnswer{platform::mrNone, "", 0, [&dialog, text, focus, key](QWidget*) {
                         dialog.ComboBox1->setEditText(text);
                         Press(dialog, focus, key);
                       }};
  };
  // Return with the entry focused presses OK: "7" moves the caret to index 6.
  Modal().Queue(typed("7", dialog.ComboBox1, Qt::Key_Return));
  Main().GotoLineNumber1Click();
  EXPECT_EQ(Active().LineFromChar(Active().SelStart()), 6) << "Return in the entry presses OK";
  EXPECT_FALSE(dialog.isVisible());
  // Escape cancels, so "3" is never applied and the caret stays on index 6.
  Modal().Queue(typed("3", dialog.ComboBox1, Qt::Key_Escape));
  Main().GotoLineNumber1Click();
  EXPECT_EQ(Active().LineFromChar(Active().SelStart()), 6) << "Escape presses Cancel";
  EXPECT_FALSE(dialog.isVisible());
  // With the Cancel button focused, Return presses Cancel rather than the default OK. So "2" is
  // dropped too.
  Modal().Queue(typed("2", dialog.cancelButton, Qt::Key_Return));
  Main().GotoLineNumber1Click();
  EXPECT_EQ(Active().LineFromChar(Active().SelStart()), 6) << "Return presses the focused Cancel";

  // The application's arguments have no Cancel: Escape closes the dialog as its close box does.
  auto& arguments = *workbench::ArgForApplicaForm;
  // Escape closes this dialog as its close box does. The typed line still enters the history
  // (count 1), and the edit text is emptied.
  Modal().Queue(ModalAnswer{platform::mrNone, "", 0, [&arguments](QWidget*) {
                              arguments.ArgComboBox->setEditText("one two");
                              Press(arguments, arguments.ArgComboBox, Qt::Key_Escape);
                            }});
  Main().ArgForApplication();
  EXPECT_FALSE(arguments.isVisible());
  EXPECT_EQ(arguments.ArgComboBox->currentText().toStdString(), "");
  EXPECT_EQ(arguments.ArgComboBox->count(), 1);
}

TEST_F(SmallDialogsTest, TheCentredDialogsOpenInTheMiddleOfTheMainWindowsScreen) {
  // Centring uses the available geometry of the main window's screen, which leaves out areas such
  // as panels.
  QRect screen = Main().screen()->availableGeometry();
  for (platform::TForm* dialog : std::initializer_list<platform::TForm*>{
           workbench::ArgForApplicaForm.Get(), workbench::ArgForAppletForm.Get(), workbench::EnvForm.Get(),
           workbench::AboutForm.Get()}) {
    // Each dialog is first moved to the corner, so the position after Show can only come from the
    // centring.
    dialog->SetBounds(0, 0, dialog->Width(), dialog->Height());
    dialog->Show();
    // Integer division rounds down. For example, a screen at x 0 and 1920 wide with a 401-wide
    // dialog gives left (1920 - 401) / 2 = 759.
    EXPECT_EQ(dialog->Left(), screen.x() + (screen.width() - dialog->Width()) / 2) << dialog->Caption();
    EXPECT_EQ(dialog->Top(), screen.y() + (screen.height() - dialog->Height()) / 2) << dialog->Caption();
    dialog->close();
  }
}
