/*
 * Keeps one tab per open file, each holding a rich edit, while FFileNames holds each page's full
 * name at the same index as its tab; FindOpenFile complains when the two counts differ. OpenPage
 * loads a file and, for a Java source whose first line links a design file, loads the design
 * frame, which is then reached through the sheet's Tag. SavePageFiles writes that design file and
 * the source as one save. Page changes refresh the status bar, whose panels show caret position,
 * modified state and mode. The editor's Tag holds that mode: 1 is insert, another positive value
 * is overwrite, and a negative value is read only. The message list leads from compiler messages
 * to their lines.
 */
#include "workbench/Editor.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTextDocument>
#include <QVBoxLayout>
#include <filesystem>

#include "designer/CodeWriter_f.h"
#include "designer/DesignFile.h"
#include "designer/EventWriters.h"
#include "designer/FormDesigner_f.h"
#include "designer/Lib.h"
#include "designer/ObjIns.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/FileSave.h"
#include "platform/HandlerGuard.h"
#include "platform/OverwriteQuestion.h"
#include "platform/SysUtils.h"
#include "workbench/ArgApplica.h"
#include "workbench/EditorText.h"
#include "workbench/KeyMapFile.h"
#include "workbench/Main.h"

namespace workbench {

using namespace platform;

TEditorForm* EditorForm = nullptr;
// CaretLine counts from 0 and CaretColumn from 1; the status bar shows the line plus one.
int CaretLine = 0;
int CaretColumn = 1;

namespace {

// A page made or opened from another window (the main strip's New File, Open, Reopen) takes the
// user's next keys: its window is activated with the focus on the page.
void TakeTheKeys(TRichEdit* edit) {
  if (edit != nullptr) platform::FocusControl(*edit);
}

}  // namespace

namespace {

// Label and pattern pairs are separated by "|": four entries, written with seven bars.
constexpr const char* kFileFilter =
    "Java files (*.java)|*.java|HTML files (*.html)|*.html|Text files (*.txt)|*.txt|Any file (*.*)|*.*";

// An untitled page's name, such as its "noname" caption, has no folder, so it counts as never
// saved.
bool HasFolder(const std::string& fileName) { return !ExtractFilePath(fileName).empty(); }

// Each entry takes two parts, so seven bars give (7 + 1) / 2 = 4 entries.
int FilterEntryCount(const std::string& filter) {
  int bars = static_cast<int>(std::count(filter.begin(), filter.end(), '|'));
  return (bars + 1) / 2;
}

// Dragging the split bar moves the border between the pages and the message list.
class SplitDrag : public QObject {
 public:
  SplitDrag(QWidget* bar, QWidget* list) : QObject(bar), list_(list) { bar->installEventFilter(this); }

 protected:
  // Press and move events are consumed, so the bar itself never acts on them.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      startY_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint().y();
      startHeight_ = list_->height();
      return true;
    }
    if (event->type() == QEvent::MouseMove) {
      int dy = static_cast<QMouseEvent*>(event)->globalPosition().toPoint().y() - startY_;
      // Dragging up gives a negative dy and a taller list: a 46-pixel list dragged up 20 pixels
      // becomes 66. The list never gets shorter than 16 pixels.
      list_->setFixedHeight(std::max(16, startHeight_ - dy));
      return true;
    }
    return false;
  }

 private:
  QWidget* list_;
  int startY_ = 0;
  int startHeight_ = 0;
};

}  // namespace

TEditorForm::TEditorForm() {
  setObjectName("EditorForm");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  Page = new TPageControl(this);
  Page->setContextMenuPolicy(Qt::CustomContextMenu);
  Page->OnChange = [this] { PageChange(); };
  layout->addWidget(Page, 1);

  SplitPanel = new TPanel(this, "SplitPanel");
  // The bar and the message list both start hidden; MessageWindow1Click shows and hides them
  // together.
  SplitPanel->setFixedHeight(3);
  SplitPanel->setCursor(Qt::SplitVCursor);
  SplitPanel->hide();
  layout->addWidget(SplitPanel);

  MessageWindow = new TListBox(this);
  MessageWindow->setFixedHeight(46);
  QFont listFont = MessageWindow->font();
  listFont.setPixelSize(13);
  MessageWindow->setFont(listFont);
  MessageWindow->hide();
  MessageWindow->OnDblClick = [this] { MessageWindowDblClick(); };
  layout->addWidget(MessageWindow);
  new SplitDrag(SplitPanel, MessageWindow);

  // Panel 0 shows line:column, panel 1 the modified marker, and panel 2 the edit mode.
  StatusBar = new TStatusBar(this, {70, 70, 70, 100});
  StatusBar->SetPanelAlignment(0, Qt::AlignCenter);
  StatusBar->SetPanelAlignment(1, Qt::AlignCenter);
  StatusBar->SetPanelText(0, "1:1");
  layout->addWidget(StatusBar);

  OpenDialog1 = new TOpenDialog(this);
  SaveDialog1 = new TSaveDialog(this);
  // Both dialogs share one filter, so a filter index picked by SelectFilterForExt means the same
  // entry in each.
  OpenDialog1->Filter = SaveDialog1->Filter = kFileFilter;
  BuildKeyCodeList();
  ClearKeyMacroTexts(FKeyMacros);

  PopupMenu1 = new TPopupMenu(this);
  CodeAssistant = PopupMenu1->Add("", [this] { CodeAssistantClick(); }, "Ctrl+J");
  CodeAssistant->SetVisible(false);
  CodeAssistant->SetEnabled(false);
  Open1 = PopupMenu1->Add("Ope&n", [this] { Open1Click(); }, "Ctrl+O");
  Close1 = PopupMenu1->Add("Clo&se", [this] { Close1Click(); }, "Ctrl+F4");
  RefreshEditor1 = PopupMenu1->Add("&Refresh Editor", [this] { RefreshEditor1Click(); });
  FindFrame1 = PopupMenu1->Add("&Find Frame", [this] { FindFrame1Click(); }, "F12");
  HelpTopics1 = PopupMenu1->Add("&Help Topics", [this] { HelpTopics1Click(); }, "F1");
  PopupMenu1->AddSeparator();
  Copy1 = PopupMenu1->Add("&Copy", [this] {
    CopySelection();
    // Paste on the main window is enabled as soon as the copy has put text on the clipboard.
    if (Clipboard().HasText()) MainForm->EnablePasteCommands(true);
  }, "Ctrl+C");
  Cut1 = PopupMenu1->Add("Cu&t", [this] {
    // A negative Tag marks a read-only page, where Cut only beeps.
    if (ActiveEditor() != nullptr && ActiveEditor()->Tag < 0) Beep();
    else CutSelection();
  }, "Ctrl+X");
  Paste1 = PopupMenu1->Add("&Paste", [this] { PasteSelection(); }, "Ctrl+V");
  Undo1 = PopupMenu1->Add("&Undo", [this] { UndoEdit(); }, "Ctrl+Z");
  PopupMenu1->AddSeparator();
  ReadOnly1 = PopupMenu1->Add("Read &Only", [this] { ReadOnly1Click(); });
  MessageWindow1 = PopupMenu1->Add("&Message Window", [this] { MessageWindow1Click(); });
  MessageWindow1->SetChecked(false);
  ReadOnly1->SetChecked(false);
  PopupMenu1->OnPopup = [this] { PopupMenu1Popup(); };
  platform::Connect(Page, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->Popup(Page->mapToGlobal(at).x(), Page->mapToGlobal(at).y()); });
  platform::Connect(Page, &QTabWidget::tabBarClicked, this, [this](int) { PageMouseDown(); });
}

// ---- Pages ----

TRichEdit* TEditorForm::PageEditor(int n) const {
  // Gives null when Pages returns no sheet for n.
  TTabSheet* sheet = Page->Pages(n);
  return sheet ? sheet->findChild<TRichEdit*>() : nullptr;
}

TRichEdit* TEditorForm::ActiveEditor() const { return PageEditor(Page->currentIndex()); }

// Relies on FFileNames holding an entry at the same index as each tab.
std::string TEditorForm::ActiveFileName() const { return FFileNames.Get(Page->currentIndex()); }

bool TEditorForm::IsPageModified(int n) const {
  TRichEdit* edit = PageEditor(n);
  return edit != nullptr && edit->Modified();
}

// A new page takes the form's current colours and font, so pages opened after a setting changes
// match the older ones.
void TEditorForm::SetupPageEditor(TTabSheet* sheet) {
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* edit = new TRichEdit(sheet);
  edit->setTabChangesFocus(false);  // a source page takes its tabs as text
  layout->addWidget(edit);
  edit->SetColor(FBackgroundColor);
  edit->SetFontColor(FTextColor);
  if (!FFontName.empty()) edit->SetFontName(FFontName);
  edit->SetFontSize(FFontSize);
  // Tag 1 starts every page writable, in insert mode.
  edit->Tag = 1;
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  platform::Connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint& at) {
    PopupMenu1->Popup(edit->mapToGlobal(at).x(), edit->mapToGlobal(at).y());
  });
  edit->OnChange = [this] { EditorChange(); };
  // The Undo commands offer what the active page can take back, and nothing once it cannot.
  platform::Connect(edit->document(), &QTextDocument::undoAvailable, this, [this, edit](bool available) {
    if (edit == ActiveEditor()) MainForm->EnableUndoCommand(available);
  });
  edit->OnSelectionChange = [this] { EditorSelectionChange(); };
  BindEditingKeys(edit);
}

// The caption also serves as the page's file name; having no folder, it sends the first save to
// Save As.
void TEditorForm::NewNonamePage(const std::string& ext) {
  std::string caption = "noname" + designer::GetNextNonameNumber(*Page) + "." + ext;
  TTabSheet* sheet = Page->AddPage(caption);
  SetupPageEditor(sheet);
  Page->SetActivePageIndex(Page->indexOf(sheet));
  // The name is added before PageChange, which reads it through ActiveFileName.
  FFileNames.Add(caption);
  PageChange();
  ShowIfHidden();
  TakeTheKeys(ActiveEditor());
}

// A name typed without an extension gets the selected filter's extension appended; a name that has
// one is kept as typed.
std::string TEditorForm::WithFilterExtension(const std::string& name, const TFileDialog& dialog) const {
  if (!ExtractFileExt(name).empty()) return name;
  std::string ext = designer::GetFilterExt(dialog.Filter, dialog.FilterIndex);
  // "Any file (*.*)" offers no extension to append.
  if (ext.find_first_of("*?") != std::string::npos) return name;
  return name + ext;
}

std::string TEditorForm::OpenFileDialog() {
  // The dialog's filter is preset from the active page's extension.
  if (GetPageCount() > 0) SelectFilterForExt(ExtractFileExt(ActiveFileName()));
  std::string name;
  // The dialog reopens after each name that does not exist, until a file is found or the dialog is
  // cancelled, which returns an empty name.
  for (;;) {
    if (!OpenDialog1->Execute()) {
      if (isVisible()) FocusActiveEditor();
      return {};
    }
    name = WithFilterExtension(OpenDialog1->FileName, *OpenDialog1);
    if (PathExists(name)) break;
    MessageDlg(FormatText("There is no\r %s .\r", {name}), mtWarning, mbOK);
  }
  int open = FindOpenFile(name);
  // A file that is already open is only brought to the front, never loaded a second time.
  if (open >= 0) {
    SelectPage(open);
    if (isVisible()) TakeTheKeys(ActiveEditor());
    return name;
  }
  bool opened = OpenPage(name, false);
  OpenDialog1->InitialDir.clear();
  return opened ? name : std::string();
}

bool TEditorForm::OpenFileByName(const std::string& fileName) {
  int open = FindOpenFile(fileName);
  if (open >= 0) {
    SelectPage(open);
    return true;
  }
  // missingIsEmpty is true here: a name with no file behind it opens as an empty page.
  return OpenPage(fileName, true);
}

bool TEditorForm::OpenPage(const std::string& fileName, bool missingIsEmpty) {
  TTabSheet* sheet = Page->AddPage(ExtractFileName(fileName));
  SetupPageEditor(sheet);
  TRichEdit& edit = *sheet->findChild<TRichEdit*>();
  // While SourceUpdating is set, the modified marker and caret status ignore the load's own
  // changes.
  SourceUpdating = true;
  try {
    // A save of the page with its design that was cut off is finished before either file is read.
    FinishInterruptedSave(fileName);
    // A missing file is known as missing: one another program makes meanwhile is not overwritten unasked.
    if (!missingIsEmpty || PathExists(fileName)) edit.LoadFromFile(fileName);
    else edit.RememberFile(fileName, FileStamp(fileName));
  } catch (const Exception& failure) {
    // An empty page under the file's name would, once saved, write nothing over the file.
    delete sheet;
    SourceUpdating = false;
    MessageDlg(failure.Message(), mtError, mbOK);
    return false;
  }
  // Only a page that loaded successfully gets its name in FFileNames; a failed load deletes the
  // sheet first, so the two lists stay parallel.
  ColorComments(edit);
  Page->SetActivePageIndex(Page->indexOf(sheet));
  FFileNames.Add(fileName);
  ShowIfHidden();
  TakeTheKeys(&edit);
  return RunDesignFileHook(*sheet, fileName);
}

// Every step works on the page being opened: another design's frame that the window system
// activates meanwhile (the design's pictures load in an event loop) brings its own page to the front.
bool TEditorForm::RunDesignFileHook(TTabSheet& sheet, const std::string& fileName) {
  QPointer<TTabSheet> opened = &sheet;
  TRichEdit& edit = *sheet.findChild<TRichEdit*>();
  // Only Java sources are searched for a design link.
  std::string link = LowerCase(ExtractFileExt(fileName)) == ".java" ? FormLinkName(edit) : std::string();
  QPointer<designer::TFrame> lost;
  if (!link.empty()) {
    std::string folder = ExtractFilePath(fileName);
    // The design file lies beside the source: the source's folder, then the link name, then
    // ".jfm".
    std::string designFile = folder + link + ".jfm";
    if (!PathExists(designFile)) {
      // SourceUpdating is cleared before the message box, so the page's status is live again while
      // the box is open.
      SourceUpdating = false;
      MessageDlg(FormatText("The design file %s is missing.\rThe source is opened as plain text.", {designFile}),
                 mtWarning, mbOK);
    } else {
      designer::TSourcePageScope opening(edit);
      ProgramWrite(edit, [&] {
        if (designer::TFrame* frame = designer::LoadDesignFile(folder, link, sheet)) {
          designer::UpgradeGeneratedSource(fileName, link, frame->FrameId);
          // A frame whose marker is lost is only recovered later, after the page has been settled
          // below.
          if (MarkerLost) lost = frame;
          else frame->RaiseMarkers();
        }
      });
    }
  }
  // Whatever the design link holds, the page ends up editable, unmodified and in front.
  SourceUpdating = false;
  // The page can close while the design loads; a page that is gone is reported as not opened.
  if (opened.isNull()) return false;
  edit.SetModified(false);
  Page->SetActivePageIndex(Page->indexOf(opened.data()));
  PageChange();
  // An older source without the place its upgrade needs cannot take the design's writes.
  if (!lost.isNull()) designer::RecoverLostMarkers(lost);
  // Asked again because recovering lost markers can itself close the page.
  return !opened.isNull();
}

std::string TEditorForm::FormLinkName() {
  TRichEdit* edit = ActiveEditor();
  return edit != nullptr ? FormLinkName(*edit) : std::string();
}

// Example: a first line "// {$R Frame1.JFM}" gives "Frame1". The name is taken from the eighth
// character on. A name containing a space, or one that IsLinkBesideSource rejects, gives no link.
std::string TEditorForm::FormLinkName(TRichEdit& edit) {
  if (edit.Lines().Count() < 1) return {};
  std::string line = edit.Lines()[0];
  if (line.size() <= 6 || line.find("// {$R ") == std::string::npos) return {};
  std::string name = line.substr(7);
  size_t end = name.find(".JFM}");
  if (end != std::string::npos) name.erase(end);
  return name.find(' ') == std::string::npos && IsLinkBesideSource(name) ? name : std::string();
}

// Names are compared case-insensitively; -1 means the file is not open.
int TEditorForm::FindOpenFile(const std::string& fileName) {
  if (FFileNames.Count() != GetPageCount())
    ShowMessage("Internal error : Page fault in function DoesThisFileExistInEditor !");
  std::string wanted = LowerCase(fileName);
  for (int i = 0; i < FFileNames.Count(); ++i)
    if (LowerCase(FFileNames[i]) == wanted) return i;
  return -1;
}

void TEditorForm::SelectPage(int index) {
  Page->SetActivePageIndex(index);
  PageChange();
}

// ---- Saving ----

// The files a save of page n under the name writes: its design file, when it has a design, and
// the source.
std::vector<std::string> TEditorForm::PageFileNames(int n, const std::string& fileName) const {
  std::vector<std::string> names;
  if (auto* frame = qobject_cast<designer::TFrame*>(Page->Pages(n)->Tag()))
    names.push_back(designer::DesignFileName(ExtractFilePath(fileName), *frame));
  names.push_back(fileName);
  return names;
}

// The files page n read or wrote last: its source and its design file.
platform::THeldFile TEditorForm::HeldByPage(int n) const {
  auto* frame = qobject_cast<designer::TFrame*>(Page->Pages(n)->Tag());
  return [source = PageEditor(n)->KnownFile().fileName,
          design = frame != nullptr ? frame->FDesignFile.fileName : std::string()](const std::string& fileName) {
    return fileName == source || fileName == design;
  };
}

// A page with a design frame is saved with its design file beside it: both files are replaced, or
// neither is and the page stays modified. Either file changed by another program since the page
// read or wrote it is overwritten only when the user says so, and so is a file of the same name
// that the page never read or wrote (a renamed design's, or one beside a new name).
bool TEditorForm::SavePageFiles(int n, const std::string& fileName, bool othersAsked) {
  // SaveAsFlow passes othersAsked as true, because AskFileName has already asked about every file
  // of the new name.
  if (!othersAsked && !MayReplaceFiles(PageFileNames(n, fileName), HeldByPage(n))) return false;
  TRichEdit* edit = PageEditor(n);
  auto* frame = qobject_cast<designer::TFrame*>(Page->Pages(n)->Tag());
  // The page comes last: a save of both cut off anywhere is finished by the page's next open.
  std::vector<TFileContent> files;
  if (frame != nullptr) files.push_back(designer::DesignFileContent(ExtractFilePath(fileName), *frame));
  files.push_back(edit->FileContent(fileName));
  std::vector<TFileStamp> stamps;
  try {
    // When a file changed on disk, its current stamp is recorded as known for that file, so a
    // write that the user allows is no longer refused because of it.
    auto accept = [&](const EFileChanged& changed) {
      for (TFileContent& file : files)
        if (file.fileName == changed.FileName()) file.known = changed.Now();
    };
    if (!SaveAskingOverChanges([&] { stamps = WriteFilesTogether(files); }, accept)) return false;
  } catch (const Exception& failure) {
    MessageDlg(failure.Message(), mtError, mbOK);
    return false;
  }
  // The stamps follow the order of the files: the design file's first and the source's last.
  if (frame != nullptr) frame->FDesignFile = {files.front().fileName, stamps.front()};
  edit->RememberFile(fileName, stamps.back());
  edit->SetModified(false);
  // The status marker belongs to the active page only.
  if (n == Page->currentIndex()) SetModifiedMarker(false);
  return true;
}

// The tab caption, the stored name and, for the active page, the window caption change together.
void TEditorForm::RenamePageFile(int n, const std::string& fileName) {
  Page->Pages(n)->SetCaption(ExtractFileName(fileName));
  FFileNames.Put(n, fileName);
  if (n == Page->currentIndex()) SetCaption(fileName);
}

bool TEditorForm::SaveFile() {
  ShowIfHidden();
  int n = Page->currentIndex();
  if (n < 0) return false;
  if (!SavePage(n)) return false;
  FocusActiveEditor();
  return true;
}

bool TEditorForm::SavePage(int n) {
  TTabSheet* sheet = Page->Pages(n);
  if (sheet == nullptr) return false;
  std::string name = FFileNames.Get(n);
  // A titled page with a folder is written in place, and an unmodified one is not written at all;
  // any other page goes to the Save As dialog.
  if (designer::GetNonameNumber(sheet->Caption()) == -1 && HasFolder(name)) {
    if (!PageEditor(n)->Modified()) return true;
    return SavePageFiles(n, name);
  }
  SelectFilterForExt(ExtractFileExt(sheet->Caption()));
  SaveDialog1->FileName = name;
  SaveDialog1->InitialDir = FWorkingDir;
  // Only a save of the active page is interactive, taking the focus back afterwards.
  return SaveAsFlow(n, n == Page->currentIndex());
}

bool TEditorForm::SaveFileAs() {
  int n = Page->currentIndex();
  if (n < 0) return false;
  return SaveAsFlow(n, true);
}

bool TEditorForm::SavePageAs(int n) { return SaveAsFlow(n, false); }

// The name chosen is asked about whenever it exists; the design file written beside it when it is
// not the page's own. A No runs the dialog again.
bool TEditorForm::AskFileName(int n, const std::string& currentName, std::string& chosen) {
  if (!currentName.empty()) SelectFilterForExt(ExtractFileExt(currentName));
  // An untitled page proposes its own name, which a designed page's class bears.
  if (!HasFolder(currentName)) SaveDialog1->FileName = currentName;
  // held is taken once, before the dialog, so it names the files belonging to the page's current
  // name.
  const platform::THeldFile held = HeldByPage(n);
  for (;;) {
    if (!SaveDialog1->Execute()) return false;
    chosen = WithFilterExtension(SaveDialog1->FileName, *SaveDialog1);
    const std::string named = chosen;
    if (MayReplaceFiles(PageFileNames(n, chosen), [&](const std::string& f) { return f != named && held(f); }))
      return true;
  }
}

bool TEditorForm::SaveAsFlow(int n, bool interactive) {
  if (interactive) ShowIfHidden();
  std::string oldName = FFileNames.Get(n);
  std::string name;
  if (!AskFileName(n, oldName, name)) {
    if (interactive) FocusActiveEditor();
    return false;
  }
  // Nothing is renamed unless both files were written.
  if (!SavePageFiles(n, name, true)) return false;
  // The old saved name goes on the reopen list and the new name comes off it.
  if (HasFolder(oldName)) MainForm->AddReopenItem(0, oldName);
  Page->Pages(n)->SetCaption(ExtractFileName(name));
  FFileNames.Put(n, name);
  if (n == Page->currentIndex()) SetCaption(name);
  MainForm->RemoveReopenItem(name);
  if (interactive) FocusActiveEditor();
  return true;
}

// ---- Handler clean-up before a compile ----

namespace {

// A binding whose handler routine is empty.
struct TEmptyBinding {
  std::string component;
  std::string event;  // "OnAction"
  std::string handler;
};

// A line containing "[" starts a component's block: "[Button1]" gives Button1, the text between
// the first character and "]". Other non-empty lines give the event as their first word and the
// handler as their last word, and are kept only when isEmpty accepts the handler.
std::vector<TEmptyBinding> EmptyBindings(const designer::TEventHandlerList& list,
                                         const std::function<bool(const std::string&)>& isEmpty) {
  std::vector<TEmptyBinding> empty;
  std::string component;
  for (int i = 0; i < list.Count(); ++i) {
    const std::string& line = list[i];
    if (line.find('[') != std::string::npos) component = line.substr(1, line.find(']') - 1);
    else if (!line.empty() && isEmpty(designer::GetLastWord(line)))
      empty.push_back({component, designer::GetFirstWord(line), designer::GetLastWord(line)});
  }
  return empty;
}

void RemoveBindings(designer::TFrame& frame, const std::vector<TEmptyBinding>& empty) {
  for (const TEmptyBinding& binding : empty) {
    designer::SetEventHandler(frame.FHandlerList, binding.component, binding.event, "");
    // The frame's own events test "this", whichever frame is the current one.
    std::string target = binding.component == frame.Name() ? "this" : binding.component;
    // substr(2) drops the first two characters of the event, so "OnAction" becomes "Action".
    designer::RemoveEventClause(target, designer::EventNameToID(binding.event.substr(2)));
    designer::RemoveHandlerRoutine(binding.handler);
  }
}

}  // namespace

bool TEditorForm::IsHandlerBodyEmpty(const std::string& handler) const {
  // Every routine of the name counts: the clean-up removes them all.
  return designer::HandlerRoutinesEmpty(handler);
}

// A page without a design frame has nothing to clean, and counts as saved without writing.
bool TEditorForm::SaveWithHandlerCleanup() {
  int n = Page->currentIndex();
  auto* frame = n < 0 ? nullptr : qobject_cast<designer::TFrame*>(ActiveSheet()->Tag());
  if (frame == nullptr) return true;
  std::vector<TEmptyBinding> empty =
      EmptyBindings(frame->FHandlerList, [this](const std::string& handler) { return IsHandlerBodyEmpty(handler); });
  if (!empty.empty()) {
    designer::WriteFrameSource(frame, [&] { RemoveBindings(*frame, empty); }, false);
    if (frame->FSourcePage.isNull()) return false;  // a lost marker closed the page
    // The object inspector is refreshed only when it shows this frame's component, so it no longer
    // lists the removed handlers.
    if (MainForm->FCurrentFrame == frame && designer::ObjInsForm->Shown() != nullptr)
      designer::ObjInsForm->ShowComponent(designer::ObjInsForm->Shown());
  }
  // The index is taken again from the frame's page, since writing the source can change what is
  // active. An untitled page is not saved and gives false.
  n = Page->indexOf(frame->FSourcePage.data());
  std::string name = FFileNames.Get(n);
  return HasFolder(name) && SavePageFiles(n, name);
}

// ---- Closing ----

void TEditorForm::ClosePage() {
  int n = Page->currentIndex();
  if (n < 0) return;
  // Cancel, or a save that fails, leaves the page open.
  if (ActiveEditor()->Modified()) {
    int answer = MessageDlg(FormatText("File %s has been modified. Save file?", {FFileNames.Get(n)}), mtWarning,
                            mbYesNoCancel);
    if (answer == mrCancel) return;
    if (answer == mrYes && !SaveFile()) return;
  }
  std::string name = FFileNames.Get(n);
  if (HasFolder(name)) MainForm->AddReopenItem(0, name);
  // The name leaves FFileNames before the sheet is deleted, keeping the two lists parallel.
  FFileNames.Delete(n);
  TTabSheet* sheet = Page->Pages(n);
  // A design frame is deleted with its page, and the main window's selection and design tools are
  // reset.
  if (QObject* frame = sheet->Tag()) {
    delete frame;
    MainForm->UnSelect1Click();
    MainForm->EnableDesignTools();
  }
  delete sheet;
  if (GetPageCount() == 0) {
    hide();
    return;
  }
  // The page before the closed one becomes active: closing page 2 shows page 1, and closing page 0
  // shows the new page 0.
  Page->SetActivePageIndex(n == 0 ? 0 : n - 1);
  PageChange();
  ShowIfHidden();
  FocusActiveEditor();
}

// ---- Status and page change ----

void TEditorForm::PageChange() {
  // The clipboard commands are refreshed even when no page is left.
  MainForm->UpdateClipboardCommands();
  TTabSheet* sheet = ActiveSheet();
  if (sheet == nullptr) return;
  std::string name = ActiveFileName();
  SetCaption(name);
  MainForm->BrowserButton->setEnabled(HasFolder(name));
  SetModifiedMarker(ActiveEditor()->Modified());
  MainForm->EnableUndoCommand(ActiveEditor()->document()->isUndoAvailable());
  if (ArgForApplicaForm.Made()) ArgForApplicaForm->ArgComboBox->setEditText({});
  UpdateCaretStatus();
  UpdateModeStatus();
  // The main window's frame for this page is null for a page without a design.
  MainForm->FPageFrame = qobject_cast<designer::TFrame*>(sheet->Tag());
}

void TEditorForm::UpdateCaretStatus() {
  TRichEdit* edit = ActiveEditor();
  if (edit == nullptr) return;
  int position = edit->SelStart();
  CaretLine = edit->LineFromChar(position);
  CaretColumn = position - edit->LineIndex(CaretLine) + 1;
  StatusBar->SetPanelText(0, IntToStr(CaretLine + 1) + ":" + IntToStr(CaretColumn));
}

void TEditorForm::SetModifiedMarker(bool modified) {
  // Skipped while a load or design write runs, so those changes do not mark the page as modified.
  if (SourceUpdating) return;
  StatusBar->SetPanelText(1, modified ? "Modified" : "");
}

void TEditorForm::UpdateModeStatus() {
  TRichEdit* edit = ActiveEditor();
  if (edit == nullptr) return;
  StatusBar->SetPanelText(2, edit->Tag < 0 ? " Read only" : edit->Tag == 1 ? " Insert" : " Overwrite");
}

void TEditorForm::SelectFilterForExt(const std::string& ext) {
  int entries = FilterEntryCount(SaveDialog1->Filter);
  // Filter indices count from 1; the search stops at the first entry with no extension, and when
  // nothing matches both dialogs keep their settings.
  for (int i = 1; i <= entries; ++i) {
    std::string entryExt = designer::GetFilterExt(SaveDialog1->Filter, i);
    if (entryExt.empty()) return;
    if (entryExt == ext) {
      OpenDialog1->FilterIndex = SaveDialog1->FilterIndex = i;
      OpenDialog1->FileName.clear();
      SaveDialog1->FileName.clear();
      return;
    }
  }
}

TErrorPlace TEditorForm::ErrorPlaceOfMessage(int index) const {
  std::vector<std::string> messages;
  for (int i = 0; i < MessageWindow->count(); ++i) messages.push_back(MessageWindow->Items(i));
  return ErrorPlaceOfMessages(messages, index);
}

int TEditorForm::ErrorLineOfMessage(int index) const { return ErrorPlaceOfMessage(index).line; }

void TEditorForm::MessageWindowDblClick() {
  TErrorPlace place = ErrorPlaceOfMessage(MessageWindow->currentRow());
  // A line of -1 means no place was found in the message.
  if (place.line == -1) ShowMessage("Can not find error line !");
  else if (ShowPageOfFile(MessageFileName(place.file))) designer::GotoEditorLine(place.line);
}

// A compiler names a file as it found it: relative to the folder it ran in, which is the folder of
// the run that filled the message window (lines no run wrote are the active page's).
std::string TEditorForm::MessageFileName(const std::string& named) const {
  std::filesystem::path file(named);
  // Example: with MessageFolder "/work/", "src/../B.java" becomes "/work/B.java"; an absolute name
  // is only normalised.
  if (file.is_relative()) file = (MessageFolder.empty() ? ExtractFilePath(ActiveFileName()) : MessageFolder) + named;
  return file.lexically_normal().string();
}

bool TEditorForm::ShowPageOfFile(const std::string& fileName) {
  // The comparison ignores case, as FindOpenFile does.
  if (SameText(fileName, ActiveFileName())) return true;
  int open = FindOpenFile(fileName);
  if (open >= 0) {
    SelectPage(open);
    return true;
  }
  // A missing file would open as an empty page under its name, which has no such line.
  if (!PathExists(fileName)) {
    MessageDlg(FormatText("There is no\r %s .\r", {fileName}), mtWarning, mbOK);
    return false;
  }
  if (!OpenFileByName(fileName)) return false;
  MainForm->RemoveReopenItem(fileName);
  return true;
}

void TEditorForm::MessageWindow1Click() {
  bool show = !MessageWindow->isVisible();
  if (show) {
    MessageWindow->show();
    SplitPanel->show();
  } else {
    SplitPanel->hide();
    MessageWindow->hide();
  }
  MessageWindow1->SetChecked(show);
  // The page is repainted because showing or hiding the list resizes it.
  RepaintActiveEditor();
}

// ---- Open-file list ----

void TEditorForm::CollectOpenFiles() {
  FOpenFileList.Clear();
  // Pages are walked from last to first, and untitled pages are skipped.
  for (int i = GetPageCount() - 1; i >= 0; --i)
    if (HasFolder(FFileNames.Get(i))) FOpenFileList.Add(FFileNames.Get(i));
}

std::string TEditorForm::GetOpenFileList() {
  CollectOpenFiles();
  std::string text;
  // Each name is followed by "|": the files "/a/x.java" and "/b/y.java" give
  // "/a/x.java|/b/y.java|".
  for (const std::string& name : FOpenFileList.Lines()) text += name + "|";
  return text;
}

void TEditorForm::SetOpenFileList(const std::string& text) {
  FOpenFileList.Clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t bar = text.find('|', start);
    // A last entry without its "|" (a hand-edited file) still counts.
    size_t end = bar == std::string::npos ? text.size() : bar;
    // Each entry is inserted at the front, which undoes the reversal made by CollectOpenFiles; an
    // empty entry such as one from "||" is skipped.
    if (end > start) FOpenFileList.Insert(0, text.substr(start, end - start));
    start = end + 1;
  }
}

// ---- Settings applied to the pages ----

void TEditorForm::ApplyToEveryPage(const std::function<void(TRichEdit*)>& change) {
  for (int i = 0; i < GetPageCount(); ++i) change(PageEditor(i));
}

void TEditorForm::SetFileFilter(const std::string& filter) { OpenDialog1->Filter = SaveDialog1->Filter = filter; }

void TEditorForm::SetWorkingDir(const std::string& folder) {
  FWorkingDir = folder;
  OpenDialog1->InitialDir = SaveDialog1->InitialDir = folder;
}

void TEditorForm::SetGridSize(int size) {
  FGridSize = size;
  for (int i = 0; i < GetPageCount(); ++i)
    if (auto* frame = qobject_cast<QWidget*>(Page->Pages(i)->Tag())) frame->update();
}

void TEditorForm::SetFontName(const std::string& name) {
  FFontName = name;
  ApplyToEveryPage([&](TRichEdit* edit) { edit->SetFontName(name); });
}

void TEditorForm::SetFontSize(int size) {
  FFontSize = size;
  ApplyToEveryPage([&](TRichEdit* edit) { edit->SetFontSize(size); });
}

void TEditorForm::SetTextColor(unsigned color) {
  FTextColor = color;
  // The colour is stored before RecolorEveryPage runs.
  RecolorEveryPage();
}

void TEditorForm::SetBackgroundColor(unsigned color) {
  FBackgroundColor = color;
  ApplyToEveryPage([&](TRichEdit* edit) { edit->SetColor(color); });
}

// ---- Clipboard, undo, read-only ----

// The main window's clipboard and undo commands show the editor and act on its active page.
void TEditorForm::OnActiveEditor(const std::function<void(TRichEdit&)>& action) {
  ShowIfHidden();
  if (TRichEdit* edit = ActiveEditor()) action(*edit);
  // The window is activated after the action, so focus comes back from the main window's commands.
  activateWindow();
}

void TEditorForm::CopySelection() {
  OnActiveEditor([](TRichEdit& edit) { edit.copy(); });
}

void TEditorForm::CutSelection() {
  OnActiveEditor([](TRichEdit& edit) {
    edit.copy();
    edit.SetSelText({});
  });
}

void TEditorForm::DeleteSelection() {
  OnWritableEditor([](TRichEdit& edit) { edit.SetSelText({}); });
}

void TEditorForm::PasteSelection() {
  OnWritableEditor([](TRichEdit& edit) { Clipboard().PasteInto(edit); });
}

void TEditorForm::UndoEdit() {
  OnWritableEditor([](TRichEdit& edit) { edit.undo(); });
}

void TEditorForm::ReadOnly1Click() {
  TRichEdit* edit = ActiveEditor();
  if (edit == nullptr) return;
  // Negating keeps the insert or overwrite mode, so turning read only off again restores it.
  edit->Tag = -edit->Tag;
  edit->setReadOnly(!edit->isReadOnly());
  ReadOnly1->SetChecked(!ReadOnly1->Checked());
  UpdateModeStatus();
}

// The menu's entries are set from the active page each time the menu opens.
void TEditorForm::PopupMenu1Popup() {
  TRichEdit* edit = ActiveEditor();
  bool selected = edit != nullptr && edit->SelLength() > 0;
  ReadOnly1->SetChecked(edit != nullptr && edit->Tag < 0);
  Copy1->SetEnabled(selected);
  Cut1->SetEnabled(selected);
  Paste1->SetEnabled(Clipboard().HasText());
  Undo1->SetEnabled(edit != nullptr && edit->document()->isUndoAvailable());
}

void TEditorForm::EditorChange() {
  SetModifiedMarker(true);
  // Undo is enabled on the first change; later changes leave it as it is.
  if (!MainForm->Undo1->Enabled()) MainForm->EnableUndoCommand(true);
}

void TEditorForm::EditorSelectionChange() {
  if (SourceUpdating) return;
  UpdateCaretStatus();
  // During a replace-all, the clipboard commands are not refreshed for each single replacement.
  if (!FReplacingAll) MainForm->UpdateClipboardCommands();
}

// ---- Window events ----

void TEditorForm::FormShow() {
  if (GetPageCount() > 0) SetCaption(ActiveFileName());
}

void TEditorForm::FormActivate() {
  MainForm->AppActivate();
  TTabSheet* sheet = ActiveSheet();
  MainForm->FPageFrame = sheet ? qobject_cast<designer::TFrame*>(sheet->Tag()) : nullptr;
  // While the editor is active, the swap button finds the frame.
  MainForm->SwapButton->OnClick = [] { MainForm->FindFrame(); };
}

void TEditorForm::FormResize() {
  if (isVisible()) RepaintActiveEditor();
}

void TEditorForm::PageMouseDown() { RepaintActiveEditor(); }
void TEditorForm::RefreshEditor1Click() { RepaintActiveEditor(); }
void TEditorForm::FindFrame1Click() { MainForm->SwapButton->Click(); }
void TEditorForm::Open1Click() { MainForm->OpenFile1Click(); }
void TEditorForm::Close1Click() { MainForm->CloseFile1Click(); }

void TEditorForm::FocusActiveEditor() {
  if (TRichEdit* edit = ActiveEditor()) edit->setFocus();
}

void TEditorForm::ShowIfHidden() {
  if (!isVisible()) Show();
}

void TEditorForm::RepaintActiveEditor() {
  if (TRichEdit* edit = ActiveEditor()) edit->viewport()->update();
}

// Delete, Paste and Undo never change a read-only page: they beep there, as Cut does.
void TEditorForm::OnWritableEditor(const std::function<void(TRichEdit&)>& action) {
  TRichEdit* edit = ActiveEditor();
  // Read-only pages carry a negative Tag.
  if (edit != nullptr && edit->Tag < 0) {
    Beep();
    return;
  }
  OnActiveEditor(action);
}

}  // namespace workbench
