/*
 * A Java editor window: a page control of edit pages, each a TEditSheet holding one text and its
 * file name, above a red message list that takes the compiler's error output. Menu items, tool
 * buttons and the page popup call the same click methods, which act on the active page.
 * UpdateMenus and UpdateStatusBar are called after each change to the pages. Compiling saves the
 * page, runs the compiler in the package folder with its error output sent to a temporary file,
 * then lists that file's lines. Closing the window offers each modified page for saving before all
 * pages are deleted.
 */
#include "modeller/ui/Editor.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QHBoxLayout>
#include <QSplitter>
#include <QPrinter>
#include <QVBoxLayout>

#include "modeller/model/Globals.h"
#include "modeller/ui/CompMsg.h"
#include "modeller/ui/EditAbout.h"
#include "modeller/ui/RunForm.h"
#include "modeller/ui/Search.h"
#include "modeller/ui/ToolPlace.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/FontDialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/OverwriteQuestion.h"
#include "platform/Printing.h"
#include "platform/ProcessRunner.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace modeller {

namespace {

// The caption and FilePath of a page with no file; HasFileName, not this name, tells an unnamed
// page from one saved as noname.java.
constexpr const char* kNoName = "noname.java";

// The message Find and Replace show on a miss; for abc it reads Cannot find "abc".
std::string NotFoundMessage(const std::string& text) { return "Cannot find \"" + text + "\"."; }

// The lines the compiler wrote, one item each, line ends of either kind removed.
platform::TStringList ReadErrorLines(const std::string& fileName) {
  platform::TStringList lines;
  try {
    lines.SetText(platform::ReadFileBytes(fileName));
  } catch (const platform::Exception&) {
    // An error file that cannot be read holds no messages.
  }
  return lines;
}

// Made (or emptied) before the compiler starts, so a folder that refuses it is known at once.
bool CreateErrorFile(const std::string& fileName) {
  try {
    // Writing no bytes makes a missing file and empties an old one, so only this run's messages
    // are read back; any failure to write counts as an unusable folder.
    platform::WriteFileAtomic(fileName, {});
    return true;
  } catch (const platform::Exception&) {
    return false;
  }
}

}  // namespace

// ---- TEditSheet ------------------------------------------------------------------------------

TEditSheet::TEditSheet() : platform::TTabSheet(kNoName) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Memo = new platform::TRichEdit(this);
  Memo->setObjectName("Memo");
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // With tab focus change off, Tab inserts a tab into the text instead of moving the focus to the
  // next control.
  Memo->setTabChangesFocus(false);
  // The page takes the editor font and colour in use when it is made; SetPagesFont is what changes
  // them on open pages.
  platform::ShowTextLook(*Memo, EditorFont, EditorColor);
  layout->addWidget(Memo);
}

void TEditSheet::NewFile() {
  Memo->Lines().Clear();
  // The flag is cleared after the text is emptied, so the page starts unmodified whatever it held
  // before.
  Memo->SetModified(false);
  HasFileName = false;
  FilePath = kNoName;
  SetCaption(kNoName);
}

void TEditSheet::LoadFile(const std::string& path) {
  // The name and caption change only after the read succeeds: a read that throws leaves the page's
  // old name in place.
  Memo->LoadFromFile(path);
  HasFileName = true;
  FilePath = path;
  SetCaption(platform::ExtractFileName(path));
}

void TEditSheet::SaveFile(const std::string& path) {
  // The same order for saving: a write that throws leaves the text marked modified and the old
  // name, as SaveActiveTo expects.
  Memo->SaveToFile(path);
  Memo->SetModified(false);
  HasFileName = true;
  FilePath = path;
  SetCaption(platform::ExtractFileName(path));
}

void TEditSheet::GetCaretPosition(int& column, int& line) const {
  // The line comes back 0-based and the column 1-based; a caret at 7 on a line whose first
  // character is at 5 gives column 3.
  int caret = Memo->textCursor().position();
  line = Memo->LineFromChar(caret);
  column = caret - Memo->LineIndex(line) + 1;
}

void TEditSheet::PrintFile() {
  // Prints the file name (noname.java for an unnamed page), a blank line, then the text, all in
  // the memo's font.
  platform::PrintPlainText(platform::ExtractFileName(FilePath) + "\n\n" + Memo->Lines().Text(), Memo->font());
}

// The compiler runs as a program with the file as its one argument, in the package folder, its
// standard error going to "err.tmp" there. Nothing of this page is touched after the wait, since
// the page may be closed while the compiler runs.
void TEditSheet::CompileFile(platform::TListBox& messages) {
  const std::string path = FilePath;
  // A package path that is not an existing folder falls back to the program's current folder.
  std::string folder = platform::DirectoryExists(PackagePath) ? PackagePath : QDir::currentPath().toStdString();
  const std::string errorFile = platform::IncludeTrailingPathDelimiter(folder) + "err.tmp";
  // A named pipe there would hold the compiler until something read it, and the file is read back.
  try {
    // Checked before the file is emptied: the error's message is shown and the compile given up,
    // with nothing written and no program started.
    platform::RequireRegularFile(errorFile);
  } catch (const platform::EFOpenError& failure) {
    platform::MessageDlg(failure.Message(), platform::mtError, platform::mbOK);
    return;
  }
  const bool haveErrorFile = CreateErrorFile(errorFile);
  // Without an error file the compiler still runs, but its error output is not redirected and the
  // message list ends up empty.
  if (!haveErrorFile) platform::ShowMessage("File Handle Error!");

  // The progress window is shown before the start so it names the file while the compiler runs;
  // its OK stays disabled until ShowCompileResult.
  CompileMsgForm()->ShowCompiling(path);
  platform::ProcessRunner compiler;
  const std::string command = JavaCompilerCommand();
  compiler.SetProgram(command, {path});
  compiler.SetWorkingDirectory(folder);
  if (haveErrorFile) compiler.SetErrorFile(errorFile);
  if (!compiler.Start()) {
    platform::ShowMessage(command + ": can not run this program.");
    // A program that cannot be started leaves no progress window and no empty error file behind;
    // the message list keeps its old lines.
    CompileMsgForm()->close();
    if (haveErrorFile) QFile::remove(QString::fromStdString(errorFile));
    return;
  }
  compiler.Wait(true);

  // The list is cleared only after the run, so the previous compile's messages stay visible while
  // waiting.
  messages.clear();
  if (haveErrorFile) {
    platform::TStringList lines = ReadErrorLines(errorFile);
    for (int i = 0; i < lines.Count(); ++i) messages.AddItem(lines[i]);
    // Each line of the error file becomes one list item, and the file is removed once read.
    QFile::remove(QString::fromStdString(errorFile));
  }
  // Repainted at once so the messages are on screen before the result window changes.
  messages.repaint();
  const int exitCode = compiler.ExitCode();
  // Exit code 0 is a success even when the compiler wrote notes or warnings; a compiler that fails
  // without a word has not compiled the file either.
  if (exitCode == 0 || exitCode == 1)
    CompileMsgForm()->ShowCompileResult(exitCode == 1 ? "errors!" : "compile successfully!");
  else
    CompileMsgForm()->ShowCompileResult("terminated abnormally!");
}

// An empty path setting means the bare program name, javac here and java below, left for the
// system to find.
std::string JavaCompilerCommand() { return JavaCompilerPath.empty() ? "javac" : JavaCompilerPath; }

std::string JavaInterpreterCommand() { return JavaInterpreterPath.empty() ? "java" : JavaInterpreterPath; }

// ---- search ----------------------------------------------------------------------------------

bool FindInEdit(platform::TRichEdit& edit, const std::string& text, unsigned options) {
  // An empty search text or an empty memo finds nothing and leaves the selection untouched.
  if (text.empty()) return false;
  const QString all = edit.toPlainText();
  if (all.isEmpty()) return false;
  // Both texts go to UTF-16, the units of QString, so the offset ScanTextBuffer returns matches
  // SelStart and the selection length set below.
  const std::u16string buffer = all.toStdU16String();
  const std::u16string wanted = QString::fromStdString(text).toStdU16String();
  TSearchOptions search{(options & platform::frDown) != 0, (options & platform::frMatchCase) != 0,
                        (options & platform::frWholeWord) != 0};
  // The scan is given the current selection's start and length as the place the search goes on
  // from.
  std::optional<int> hit = ScanTextBuffer(buffer, edit.SelStart(), edit.SelLength(), wanted, search);
  if (!hit) return false;
  // The memo takes the focus so the hit is shown as its active selection, also when the search
  // came from a dialog.
  edit.setFocus();
  edit.SetSelStart(*hit);
  edit.SetSelLength(static_cast<int>(wanted.size()));
  return true;
}

// ---- TEditorForm -----------------------------------------------------------------------------

TEditorForm::TEditorForm() {
  setObjectName("EditorForm");
  SetCaption("Java Editor");
  setWindowFlags(Qt::Tool);
  FormStyle = platform::fsStayOnTop;
  resize(560, 420);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  MainMenu = new platform::TMainMenu(this);
  layout->setMenuBar(MainMenu);
  auto* toolBar = new QWidget(this);
  layout->addWidget(toolBar);

  auto* splitter = new QSplitter(Qt::Vertical, this);
  PageControl = new platform::TPageControl(splitter);
  PageControl->setObjectName("PageControl");
  // Switching pages refreshes the status bar for the newly active page.
  PageControl->OnChange = [this] { PageControlChange(); };
  MessageWindow = new platform::TListBox(splitter);
  MessageWindow->setObjectName("MessageWindow");
  QFont messageFont("Courier New");
  messageFont.setPixelSize(13);
  MessageWindow->setFont(messageFont);
  MessageWindow->setStyleSheet("color: red;");
  splitter->addWidget(PageControl);
  splitter->addWidget(MessageWindow);
  // The page area starts 340 pixels high and the message list 61; the user can drag the split.
  splitter->setSizes({340, 61});
  layout->addWidget(splitter, 1);

  // Three panels, 70, 60 and 50 wide: the caret as column:line, the Modified mark, and the file
  // path.
  StatusBar = new platform::TStatusBar(this, {70, 60, 50});
  StatusBar->SetPanelAlignment(0, Qt::AlignCenter);
  StatusBar->SetPanelAlignment(1, Qt::AlignCenter);
  layout->addWidget(StatusBar);

  OpenDialog = new platform::TOpenDialog(this);
  OpenDialog->Filter =
      "Java File (*.java)|*.java|HTML File (*.htm; *.html)|*.htm; *.html|Text File (*.txt)|*.txt|All File (*.*)|*.*";
  OpenDialog->DefaultExt = "java";
  SaveDialog = new platform::TSaveDialog(this);
  SaveDialog->Filter = "Java File (*.java)|*.java|HTML File (*.html)|*.html|Text File (*.txt)|*.txt|All File (*.*)|*.*";
  SaveDialog->DefaultExt = "java";
  FindDialog = new platform::TFindDialog(this);
  // Find Next in the Find dialog and Find in the Replace dialog both go through Find, each with
  // its own dialog's text and options.
  FindDialog->OnFind = [this] { Find(*FindDialog); };
  ReplaceDialog = new platform::TReplaceDialog(this);
  ReplaceDialog->OnFind = [this] { Find(*ReplaceDialog); };
  ReplaceDialog->OnReplace = [this] { Replace(); };

  BuildMenus();
  BuildToolBar(toolBar);
  BuildPopupMenu();
  FormCreate();
}

void TEditorForm::BuildMenus() {
  FileMenu = MainMenu->Add("&File");
  FileNewItem = FileMenu->Add("&New", [this] { FileNewItemClick(); }, "Ctrl+N");
  FileOpenItem = FileMenu->Add("&Open...", [this] { FileOpenItemClick(); }, "Ctrl+O");
  FileSaveItem = FileMenu->Add("&Save", [this] { FileSaveItemClick(); }, "Ctrl+S");
  FileSaveAsItem = FileMenu->Add("Save &As...", [this] { FileSaveAsItemClick(); });
  FileCloseItem = FileMenu->Add("&Close", [this] { FileCloseItemClick(); });
  FilePrintItem = FileMenu->Add("&Print...", [this] { FilePrintItemClick(); }, "Ctrl+P");
  FileMenu->AddSeparator();
  FileExitItem = FileMenu->Add("E&xit", [this] { FileExitItemClick(); });
  EditMenu = MainMenu->Add("&Edit");
  EditUndoItem = EditMenu->Add("Undo", [this] { EditUndoItemClick(); }, "Ctrl+Z");
  EditCutItem = EditMenu->Add("Cu&t", [this] { EditCutItemClick(); }, "Ctrl+X");
  EditCopyItem = EditMenu->Add("&Copy", [this] { EditCopyItemClick(); }, "Ctrl+C");
  EditPasteItem = EditMenu->Add("&Paste", [this] { EditPasteItemClick(); }, "Ctrl+V");
  EditSelectAllItem = EditMenu->Add("Select &All", [this] { EditSelectAllItemClick(); }, "Ctrl+A");
  SearchMenu = MainMenu->Add("&Search");
  SearchFindItem = SearchMenu->Add("&Find...", [this] { SearchFindItemClick(); }, "Ctrl+F");
  SearchReplaceItem = SearchMenu->Add("R&eplace...", [this] { SearchReplaceItemClick(); }, "Ctrl+R");
  SearchFindNextItem = SearchMenu->Add("&Find Next", [this] { SearchFindNextItemClick(); }, "F3");
  // Find Next stays disabled until the Find menu item enables it; SearchFindNextItemClick checks
  // the same flag.
  SearchFindNextItem->SetEnabled(false);
  CompileMenu = MainMenu->Add("&Compile");
  CompileCompileItem = CompileMenu->Add("&Compile...", [this] { CompileCompileItemClick(); }, "F8");
  CompileRunItem = CompileMenu->Add("Run...", [this] { CompileRunItemClick(); }, "F9");
  HelpMenu = MainMenu->Add("&Help");
  HelpAboutItem = HelpMenu->Add("&About...", [this] { HelpAboutItemClick(); });
}

void TEditorForm::BuildToolBar(QWidget* bar) {
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(2, 2, 2, 2);
  // make stores the new button in the member passed by reference, gives it the glyph zelvory/ plus
  // its name and appends it to the row in call order.
  auto make = [this, row](platform::TSpeedButton*& button, const char* name, const char* hint, const char* glyph,
                          std::function<void()> onClick) {
    button = new platform::TSpeedButton(this, name, hint);
    button->SetGlyph(std::string("zelvory/") + glyph);
    button->OnClick = std::move(onClick);
    row->addWidget(button);
  };
  make(NewButton, "NewButton", "New", "new", [this] { FileNewItemClick(); });
  make(OpenButton, "OpenButton", "Open", "open", [this] { FileOpenItemClick(); });
  make(SaveButton, "SaveButton", "Save", "save", [this] { FileSaveItemClick(); });
  make(PrintButton, "PrintButton", "Print", "print", [this] { PrintButtonClick(); });
  row->addSpacing(8);
  make(CutButton, "CutButton", "Cut", "cut", [this] { EditCutItemClick(); });
  make(CopyButton, "CopyButton", "Copy", "copy", [this] { EditCopyItemClick(); });
  make(PasteButton, "PasteButton", "Paste", "paste", [this] { EditPasteItemClick(); });
  make(FindNextButton, "FindNextButton", "Find Next", "findnext", [this] { FindNextButtonClick(); });
  make(FindButton, "FindButton", "Find", "find", [this] { FindButtonClick(); });
  make(ReplaceButton, "ReplaceButton", "Replace", "replace", [this] { ReplaceButtonClick(); });
  row->addSpacing(8);
  make(CompileButton, "CompileButton", "Compile", "compile", [this] { CompileButtonClick(); });
  make(RunButton, "RunButton", "Run...", "run", [this] { RunButtonClick(); });
  row->addStretch();
}

void TEditorForm::BuildPopupMenu() {
  // The popup belongs to the page control, and its items call the same handlers as the menus,
  // acting on the active page.
  PagePopupMenu = new platform::TPopupMenu(PageControl);
  PagePopupMenu->Add("Close Page", [this] { FileCloseItemClick(); });
  PagePopupMenu->Add("New Edit Page", [this] { FileNewItemClick(); });
  PagePopupMenu->Add("Undo", [this] { EditUndoItemClick(); });
  PagePopupMenu->Add("Copy", [this] { EditCopyItemClick(); }, "Ctrl+C");
  PagePopupMenu->Add("Cut", [this] { EditCutItemClick(); }, "Ctrl+X");
  PagePopupMenu->Add("Paste", [this] { EditPasteItemClick(); }, "Ctrl+V");
  PageControl->setContextMenuPolicy(Qt::CustomContextMenu);
  platform::Connect(PageControl, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PagePopupMenu->Popup(at.x(), at.y()); });
}

void TEditorForm::FormCreate() { ReadToolPlace(*this, kEditorPlace); }

void TEditorForm::FormShow() {
  // Each showing starts with menus that match the open pages and an empty message list.
  UpdateMenus();
  MessageWindow->clear();
}

// Every modified page is offered for saving before any closes: a Cancel keeps the window open with
// all its pages.
void TEditorForm::FormCloseQuery(bool& canClose) { canClose = CanClosePages(); }

void TEditorForm::FormClose(platform::TCloseAction& action) {
  (void)action;
  // Pages are deleted here without any question; the asking is done in FormCloseQuery.
  DropPages();
  WriteToolPlace(*this, kEditorPlace);
}

// From the last page to the first, as closing them would ask; the page asked about is shown.
bool TEditorForm::CanClosePages() {
  for (int i = PageCount() - 1; i >= 0; --i) {
    if (!Pages(i)->IsModified()) continue;
    Show();
    // The window and the page are shown first, so the user sees the text the question is about.
    PageControl->SetActivePageIndex(i);
    if (AskToClose(*Pages(i)) == platform::mrCancel) return false;
  }
  return true;
}

void TEditorForm::DropPages() {
  while (PageCount() > 0) delete Pages(PageCount() - 1);
  // With no pages left, UpdateMenus hides the page commands.
  UpdateMenus();
  UpdateStatusBar();
}

// Yes saves the page and asks again while it is still modified (its save refused, failed or its
// dialog cancelled): the answer that lets the page go is Yes once saved, or No.
int TEditorForm::AskToClose(TEditSheet& sheet) {
  while (sheet.IsModified()) {
    const int answer = platform::MessageDlg("Save Changes to " + platform::ExtractFileName(sheet.FilePath) + "?",
                                            platform::mtWarning, platform::mbYesNoCancel);
    // Any answer other than Yes or No, such as closing the question box, counts as Cancel.
    if (answer != platform::mrYes) return answer == platform::mrNo ? answer : platform::mrCancel;
    FileSaveItemClick();
  }
  return platform::mrYes;
}

// An index with no page, or a page that is not a TEditSheet, gives null.
TEditSheet* TEditorForm::Pages(int index) const { return qobject_cast<TEditSheet*>(PageControl->widget(index)); }

TEditSheet* TEditorForm::ActiveSheet() const { return qobject_cast<TEditSheet*>(PageControl->currentWidget()); }

TEditSheet* TEditorForm::AddSheet() {
  auto* sheet = new TEditSheet();
  // The tab's text is the new sheet's caption, noname.java, at the moment the sheet is added.
  PageControl->addTab(sheet, QString::fromStdString(sheet->Caption()));
  return sheet;
}

// The page made active takes the typing, also when it is the first: no page had the focus to pass on.
void TEditorForm::ShowPage(TEditSheet& sheet) {
  PageControl->SetActivePageIndex(sheet.PageIndex());
  sheet.Memo->setFocus();
}

void TEditorForm::RouteEvents(TEditSheet& sheet) {
  // Key presses, key releases, selection moves and edits each refresh the status bar, so the caret
  // position and the Modified mark follow the typing.
  auto update = [this](int&, Qt::KeyboardModifiers) { UpdateStatusBar(); };
  sheet.Memo->OnKeyDown = update;
  sheet.Memo->OnKeyUp = update;
  sheet.Memo->OnSelectionChange = [this] { UpdateStatusBar(); };
  sheet.Memo->OnChange = [this] { UpdateStatusBar(); };
}

TEditSheet* TEditorForm::NewPage() {
  TEditSheet* sheet = AddSheet();
  RouteEvents(*sheet);
  // NewFile gives the page its unnamed state: empty, unmodified, no file name.
  sheet->NewFile();
  ShowPage(*sheet);
  // Menus are refreshed after each page change, since a first page makes the page commands
  // reappear.
  UpdateMenus();
  UpdateStatusBar();
  return sheet;
}

// A file that cannot be read leaves its new empty page open, with the read error shown.
TEditSheet* TEditorForm::OpenFileInNewPage(const std::string& path) {
  TEditSheet* sheet = AddSheet();
  // The page is shown and wired before the read, so it is a working page even when the read
  // throws.
  ShowPage(*sheet);
  RouteEvents(*sheet);
  try {
    sheet->LoadFile(path);
  } catch (const platform::Exception& error) {
    // The error is shown and the page is still returned; the caller gets a page even when the file
    // was not read.
    platform::Application()->ShowException(error);
  }
  UpdateMenus();
  UpdateStatusBar();
  return sheet;
}

void TEditorForm::UpdateMenus() {
  // With no page, Save, Save As, Close and Print are disabled, the Edit, Search and Compile menus
  // are hidden, and every tool button but New and Open is hidden.
  const bool any = PageCount() > 0;
  for (platform::TMenuItem* item : {FileSaveItem, FileSaveAsItem, FileCloseItem, FilePrintItem}) item->SetEnabled(any);
  for (platform::TMenuItem* menu : {EditMenu, SearchMenu, CompileMenu}) menu->SetVisible(any);
  for (platform::TSpeedButton* button : {SaveButton, PrintButton, CutButton, CopyButton, PasteButton, FindButton,
                                         FindNextButton, ReplaceButton, CompileButton, RunButton})
    button->setVisible(any);
}

void TEditorForm::UpdateStatusBar() {
  TEditSheet* sheet = ActiveSheet();
  // With no active page the panels keep whatever they last showed.
  if (sheet == nullptr) return;
  UpdateCaretPanel();
  StatusBar->SetPanelText(1, sheet->IsModified() ? "Modified" : "");
  StatusBar->SetPanelText(2, sheet->FilePath);
}

void TEditorForm::UpdateCaretPanel() {
  TEditSheet* sheet = ActiveSheet();
  if (sheet == nullptr) return;
  int column = 0;
  int line = 0;
  sheet->GetCaretPosition(column, line);
  // The line is shown 1-based; column 3 on the second line reads 3:2.
  StatusBar->SetPanelText(0, std::to_string(column) + ":" + std::to_string(line + 1));
}

void TEditorForm::SetPagesFont() {
  // Gives every open page the current EditorFont and EditorColor, which a page otherwise takes
  // only when it is made.
  for (int i = 0; i < PageCount(); ++i) platform::ShowTextLook(*Pages(i)->Memo, EditorFont, EditorColor);
}

void TEditorForm::PageControlChange() { UpdateStatusBar(); }

void TEditorForm::FileNewItemClick() { NewPage(); }

void TEditorForm::FileOpenItemClick() {
  if (!OpenDialog->Execute()) return;
  // A fresh page is made first and deleted again if the read fails.
  TEditSheet* sheet = NewPage();
  try {
    sheet->LoadFile(OpenDialog->FileName);
  } catch (const platform::Exception& error) {
    // The open is abandoned: no empty page stands for the file that was not read.
    delete sheet;
    platform::Application()->ShowException(error);
  }
  // The status bar and menus then follow whichever page is active, or none.
  UpdateStatusBar();
  UpdateMenus();
}

// A failed write shows the error and leaves the page's text, name and modified state as they were;
// so does a No to overwriting another program's change of the file.
bool TEditorForm::SaveActiveTo(const std::string& path) {
  TEditSheet* sheet = ActiveSheet();
  if (sheet == nullptr) return false;
  try {
    // accept hands the memo the changed file's name and its present state, both taken from the
    // change report.
    auto accept = [sheet](const platform::EFileChanged& changed) {
      sheet->Memo->RememberFile(changed.FileName(), changed.Now());
    };
    // A false return means the save was declined; no error is shown and the page is left
    // untouched.
    if (!platform::SaveAskingOverChanges([&] { sheet->SaveFile(path); }, accept)) return false;
  } catch (const platform::Exception& error) {
    platform::Application()->ShowException(error);
    return false;
  }
  // Only a completed save refreshes the panels, clearing the Modified mark and showing the new
  // path.
  UpdateStatusBar();
  return true;
}

bool TEditorForm::FileSaveItemClick() {
  TEditSheet* sheet = ActiveSheet();
  if (sheet == nullptr) return false;
  // An unnamed page is saved through Save As, so the dialog chooses its first name; the result
  // tells AskToClose and the compile whether the file was written.
  if (!sheet->HasFileName) return FileSaveAsItemClick();
  return SaveActiveTo(sheet->FilePath);
}

bool TEditorForm::FileSaveAsItemClick() {
  TEditSheet* sheet = ActiveSheet();
  if (sheet == nullptr) return false;
  // The dialog opens at the page's current path, noname.java for an unnamed page.
  SaveDialog->FileName = sheet->FilePath;
  // Only a named page has a file of its own; ownFile tells ChooseFileToSave which chosen name is
  // that file.
  auto ownFile = [sheet](const std::string& fileName) { return sheet->HasFileName && fileName == sheet->FilePath; };
  if (!platform::ChooseFileToSave(*SaveDialog, ownFile)) return false;
  return SaveActiveTo(SaveDialog->FileName);
}

// A page let go unsaved makes the first page active; one closed unmodified or saved, the page before it.
void TEditorForm::FileCloseItemClick() {
  TEditSheet* sheet = ActiveSheet();
  if (sheet == nullptr) return;
  const int answer = AskToClose(*sheet);
  if (answer == platform::mrCancel) return;
  // The index is read before the deletion. With three pages, closing index 2 unmodified activates
  // index 1; closing index 0 activates index 2, which becomes index 1 once the first is deleted.
  const int index = sheet->PageIndex();
  if (answer == platform::mrNo) PageControl->SetActivePageIndex(0);
  else PageControl->SetActivePageIndex(index > 0 ? index - 1 : PageCount() - 1);
  // Deleting the sheet also removes its tab.
  delete sheet;
  UpdateMenus();
  UpdateStatusBar();
}

void TEditorForm::FilePrintItemClick() {
  TEditSheet* sheet = ActiveSheet();
  // Prints only when the print dialog is accepted.
  if (sheet != nullptr && platform::ExecutePrintDialog()) sheet->PrintFile();
}

void TEditorForm::FileExitItemClick() { close(); }

void TEditorForm::EditUndoItemClick() {
  if (TEditSheet* sheet = ActiveSheet()) sheet->Memo->undo();
}
void TEditorForm::EditCutItemClick() {
  if (TEditSheet* sheet = ActiveSheet()) sheet->Memo->cut();
}
void TEditorForm::EditCopyItemClick() {
  if (TEditSheet* sheet = ActiveSheet()) sheet->Memo->copy();
}
void TEditorForm::EditPasteItemClick() {
  // Paste goes through the platform clipboard, not the memo's own paste.
  if (TEditSheet* sheet = ActiveSheet()) platform::Clipboard().PasteInto(*sheet->Memo);
}
void TEditorForm::EditSelectAllItemClick() {
  if (TEditSheet* sheet = ActiveSheet()) sheet->Memo->selectAll();
}

void TEditorForm::SearchFindItemClick() {
  // Opening Find enables Find Next, even if the dialog is then left without a search.
  SearchFindNextItem->SetEnabled(true);
  FindDialog->Execute();
}

void TEditorForm::SearchReplaceItemClick() { ReplaceDialog->Execute(); }

void TEditorForm::SearchFindNextItemClick() {
  // F3 and the menu item do nothing until a Find has enabled Find Next; from then on they search
  // with the Find dialog's text and options.
  if (SearchFindNextItem->Enabled()) Find(*FindDialog);
}

void TEditorForm::Find(platform::TFindDialog& dialog) {
  TEditSheet* sheet = ActiveSheet();
  if (sheet == nullptr) return;
  // A miss shows the message and leaves the selection as it was.
  if (!FindInEdit(*sheet->Memo, dialog.FindText, dialog.Options())) platform::ShowMessage(NotFoundMessage(dialog.FindText));
}

// Searching upwards, the caret goes back to the start of each replacement, so a replace text
// that holds the find text is never found again and Replace All ends.
void TEditorForm::Replace() {
  TEditSheet* sheet = ActiveSheet();
  if (sheet == nullptr) return;
  platform::TRichEdit& memo = *sheet->Memo;
  const unsigned options = ReplaceDialog->Options();
  auto replaceSelection = [&] {
    // The start of the text being replaced; when searching upwards the caret goes back there.
    const int start = memo.SelStart();
    memo.SetSelText(ReplaceDialog->ReplaceText);
    if ((options & platform::frDown) == 0) memo.SetSelStart(start);
  };
  const QString findText = QString::fromStdString(ReplaceDialog->FindText);
  const Qt::CaseSensitivity matchCase =
      (options & platform::frMatchCase) != 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
  // A selection that already equals the find text, under the case rule in the options, is replaced
  // first, so a hit left selected by an earlier search is not skipped; an empty find text replaces
  // nothing.
  if (!findText.isEmpty() && QString::fromStdString(memo.SelText()).compare(findText, matchCase) == 0)
    replaceSelection();
  bool found = FindInEdit(memo, ReplaceDialog->FindText, options);
  // Replace All repeats replace and search until no hit remains; a single Replace stops once the
  // next hit is selected.
  while (found && (options & platform::frReplaceAll) != 0) {
    replaceSelection();
    found = FindInEdit(memo, ReplaceDialog->FindText, options);
  }
  // The not-found message appears only when the options carry frReplace.
  if (!found && (options & platform::frReplace) != 0) platform::ShowMessage(NotFoundMessage(ReplaceDialog->FindText));
}

// A page that could not be written is not compiled: the compiler would read the old file.
void TEditorForm::CompileCompileItemClick() {
  TEditSheet* sheet = ActiveSheet();
  // compiling_ keeps a second compile from starting while one is under way.
  if (sheet == nullptr || compiling_) return;
  // An unnamed page is refused outright rather than sent to Save As.
  if (!sheet->HasFileName) {
    platform::ShowMessage("Save it, first!");
    return;
  }
  // The page is saved first; a failed or declined save stops the compile.
  if (!FileSaveItemClick()) return;
  // The message list is made visible for the results.
  MessageWindow->show();
  compiling_ = true;
  sheet->CompileFile(*MessageWindow);
  compiling_ = false;
  UpdateMenus();
}

void TEditorForm::CompileRunItemClick() {
  // The run dialog's file list is filled again before each showing.
  RunDialog()->FillFileList();
  RunDialog()->ShowModal();
}

void TEditorForm::HelpAboutItemClick() { EditorAboutForm()->ShowModal(); }

}  // namespace modeller
