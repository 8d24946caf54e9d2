/*
 * Builds and runs the main window: menus, tool bars, the element palette, the scrolling diagram
 * and the status bar, all working on the graph TheGraph. The widgets are made before FormCreate,
 * which loads the settings, makes the handler group, then the graph, and binds the graph to the
 * paint box and the handlers. Each creation handler is paired with its palette button in
 * handlerButtons_, so whichever route activates a handler, the pressed button follows it. File,
 * pattern and print commands report their errors through Reported and ReportedFor, and the
 * settings flow from the settings file into the global options at start and back on close.
 */
#include "modeller/ui/Main.h"

#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>
#include <algorithm>

#include "modeller/model/Concepts.h"
#include "modeller/model/Globals.h"
#include "modeller/ui/About.h"
#include "modeller/ui/AssoIns.h"
#include "modeller/ui/Browser.h"
#include "modeller/ui/ClassIns.h"
#include "modeller/ui/CmmtIns.h"
#include "modeller/ui/CodeView.h"
#include "modeller/ui/CreateHandlers.h"
#include "modeller/ui/DsgnInfo.h"
#include "modeller/ui/Editor.h"
#include "modeller/ui/IntfIns.h"
#include "modeller/ui/JavaGen.h"
#include "modeller/ui/Options.h"
#include "modeller/ui/PackForm.h"
#include "modeller/ui/Program.h"
#include "modeller/ui/SettingsFile.h"
#include "modeller/ui/Splash.h"
#include "modeller/ui/TextIns.h"
#include "modeller/ui/Translators.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/Launcher.h"
#include "platform/OverwriteQuestion.h"
#include "platform/Printing.h"
#include "platform/SysUtils.h"

namespace modeller {

using namespace platform;

TMainForm* MainForm = nullptr;

namespace {

// All palette buttons are made with this group number; the tool-bar buttons are made without one.
constexpr int kPaletteGroup = 1;
constexpr const char* kModelFilter = "Zelvory File. (*.zel)|*.zel";
constexpr const char* kPatternFilter = "Design Pattern. (*.pat)|*.pat";
// Room beyond the farthest box for its shadow and the marks at the ends of its links.
constexpr int kDrawingMargin = 20;

// Saving and loading report their errors in a message box and end the command.
template <class Action>
bool Reported(Action action) {
  // Returns false after showing any std::exception; exceptions of other types are not caught here.
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Application()->ShowException(error);
    return false;
  }
}

// A file that cannot be read is named in the message, before what was wrong with it.
template <class Action>
bool ReportedFor(const std::string& fileName, Action action) {
  return Reported([&] {
    try {
      action();
    } catch (const std::exception& error) {
      // The rethrown error names the file first, as "a.zel: " followed by the original message.
      throw platform::Exception(fileName + ": " + error.what());
    }
  });
}

// Gathers the global settings into one options record; Indentation is the length of IndentString,
// so four spaces give 4.
TModellerOptions CurrentOptions() {
  TModellerOptions options;
  options.JavaCompilerPath = JavaCompilerPath;
  options.JavaInterpreterPath = JavaInterpreterPath;
  options.GenIncludeImpl = GenIncludeImpl;
  options.GenIncludeCmmt = GenIncludeCmmt;
  options.Indentation = static_cast<int>(IndentString.size());
  options.BrowserFont = BrowserFont;
  options.BrowserColor = BrowserColor;
  options.DiagramFont = DiagramFont;
  options.DiagramWidth = DiagramWidth;
  options.DiagramHeight = DiagramHeight;
  options.EditorFont = EditorFont;
  options.EditorColor = EditorColor;
  return options;
}

// The reverse of CurrentOptions; the indentation goes through SetIndent rather than into
// IndentString directly.
void UseOptions(const TModellerOptions& options) {
  JavaCompilerPath = options.JavaCompilerPath;
  JavaInterpreterPath = options.JavaInterpreterPath;
  GenIncludeImpl = options.GenIncludeImpl;
  GenIncludeCmmt = options.GenIncludeCmmt;
  SetIndent(options.Indentation);
  BrowserFont = options.BrowserFont;
  BrowserColor = options.BrowserColor;
  DiagramFont = options.DiagramFont;
  DiagramWidth = options.DiagramWidth;
  DiagramHeight = options.DiagramHeight;
  EditorFont = options.EditorFont;
  EditorColor = options.EditorColor;
}

}  // namespace

TMainForm::TMainForm() {
  setObjectName("MainForm");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildMenus();
  layout->setMenuBar(MainMenu);
  BuildToolBars();
  layout->addWidget(CoolBar);
  BuildDiagram();
  layout->addWidget(ScrollBox, 1);
  BuildStatusBar();
  layout->addWidget(StatusBar);
  BuildDialogs();
  BuildPopupMenu();
  SplashTimer = new TTimer(this);
  SplashTimer->SetEnabled(false);
  SplashTimer->SetInterval(1000);
  // Disabled until FormShow; one second after the window shows, the splash form is deleted.
  SplashTimer->OnTimer = [this] { SplashTimerTimer(); };
  // An application-wide filter sees key presses for every widget; eventFilter then keeps only
  // those of this window.
  qApp->installEventFilter(this);
  // The menus, palette buttons and paint box must exist before FormCreate, since MakeHandlers
  // pairs handlers with the palette buttons and BindGraph needs the paint box.
  FormCreate();
}

TMainForm::~TMainForm() {
  qApp->removeEventFilter(this);
  // Unhooks the graph from the handler group so the graph keeps no pointer to it once this form is
  // gone.
  if (TheGraph != nullptr) TheGraph->SetHandlerGroup(nullptr);
}

void TMainForm::FormCreate() {
  // The default place, 800 by 600 at the origin, is where LoadSettings starts from.
  SetBounds(0, 0, 800, 600);
  LoadSettings();
  SetCaption(kProgramTitle);
  MakeHandlers();
  // The graph is made after the handlers so BindGraph can hand it the group.
  TheGraph = std::make_unique<TGraph>();
  BindGraph();
  // Select is active at start, matching the Select button pressed in BuildPalette.
  SelectHandler->Activate();
}

void TMainForm::MakeHandlers() {
  HandlerGroup = std::make_unique<THandlerGroup>();
  SelectHandler = HandlerGroup->Add<TSelectHandler>();
  ClassHandler = HandlerGroup->Add<TClassCreateHandler>();
  InterfaceHandler = HandlerGroup->Add<TInterfaceCreateHandler>();
  InheritanceHandler = HandlerGroup->Add<TInheritanceCreateHandler>();
  AssociationHandler = HandlerGroup->Add<TAssociationCreateHandler>();
  AggregationHandler = HandlerGroup->Add<TAggregationCreateHandler>();
  InstantiateHandler = HandlerGroup->Add<TInstantiateCreateHandler>();
  CommentHandler = HandlerGroup->Add<TCommentCreateHandler>();
  CommentLinkHandler = HandlerGroup->Add<TCommentLinkCreateHandler>();
  TextHandler = HandlerGroup->Add<TTextCreateHandler>();
  // ButtonOf and HandlerOf search this list in either direction.
  handlerButtons_ = {{SelectHandler, SelectButton},           {ClassHandler, ClassButton},
                     {InterfaceHandler, InterfaceButton},     {InheritanceHandler, InheritanceButton},
                     {AssociationHandler, AssociationButton}, {AggregationHandler, AggregationButton},
                     {InstantiateHandler, InstantiateButton}, {CommentHandler, CommentButton},
                     {CommentLinkHandler, CommentLinkButton}, {TextHandler, TextButton}};
  for (const HandlerButton& pair : handlerButtons_) {
    pair.handler->OnActivate = [this](THandler* handler) { HandlerActivated(handler); };
    pair.handler->OnDeactivate = [this](THandler* handler) { HandlerDeactivated(handler); };
    // Create handlers also report each new element, which sends the tool back to Select.
    if (auto* creator = dynamic_cast<TCreateHandler*>(pair.handler))
      creator->OnCreate = [this](THandler* handler) { ElementCreated(handler); };
  }
}

// A drag may leave boxes beyond the drawing area, which then grows to hold them.
void TMainForm::BindGraph() {
  TheGraph->SetPaintBox(PaintBox);
  TheGraph->SetHandlerGroup(HandlerGroup.get());
  // The mouse-up handler the paint box has once the graph is attached is kept and called first,
  // then the area is fitted.
  auto graphMouseUp = PaintBox->OnMouseUp;
  PaintBox->OnMouseUp = [this, graphMouseUp](TMouseButton button, TShiftState shift, int x, int y) {
    graphMouseUp(button, shift, x, y);
    FitDrawingArea();
  };
}

// The area is the size the options give, larger while the model reaches beyond it; the options
// keep their values. A change of size draws the diagram anew.
bool TMainForm::FitDrawingArea() {
  TPoint corner = TheGraph->FarCorner();
  auto fit = [](int wanted, int reached) {
    // Each side is the larger of the option's size and the far corner plus the margin, capped at
    // kMaxDiagramSize: with DiagramWidth 1500 and a box reaching 1600, the width is 1620. The sum
    // is done in long long so a huge coordinate cannot overflow before the cap.
    long long needed = std::min<long long>(static_cast<long long>(reached) + kDrawingMargin, kMaxDiagramSize);
    return std::max(wanted, static_cast<int>(needed));
  };
  QSize size(fit(DiagramWidth, corner.X), fit(DiagramHeight, corner.Y));
  // An unchanged size returns false, and callers such as ApplyOptions and LoadModel then refresh
  // the graph themselves.
  if (PaintBox->size() == size) return false;
  PaintBox->setFixedSize(size);
  return PaintBox->isVisible();
}

// ---- Menus, tool bars, status bar -------------------------------------------------------------

void TMainForm::BuildMenus() {
  MainMenu = new TMainMenu(this);
  BuildFileMenu();
  BuildEditMenu();
  BuildSymbolsMenu();
  BuildToolMenus();
}

void TMainForm::BuildFileMenu() {
  TMenuItem* file = MainMenu->Add("&File");
  FileNew = file->Add("&New", [this] { FileNewClick(); });
  FileOpen = file->Add("&Open...", [this] { FileOpenClick(); }, "Ctrl+O");
  FileSave = file->Add("&Save", [this] { FileSaveClick(); }, "Ctrl+S");
  FileSaveAs = file->Add("Save &As...", [this] { FileSaveAsClick(); });
  file->AddSeparator();
  FilePrint = file->Add("&Print...", [this] { FilePrintClick(); });
  FilePrintSetup = file->Add("Print Setup...", [this] { FilePrintSetupClick(); });
  file->AddSeparator();
  FileExit = file->Add("E&xit", [this] { FileExitClick(); });
}

void TMainForm::BuildEditMenu() {
  TMenuItem* edit = MainMenu->Add("&Edit");
  EditCut = edit->Add("Cu&t", [] { TheGraph->CutSelection(); });
  EditCopy = edit->Add("&Copy", [] { TheGraph->CopySelection(); });
  // Paste goes through EditPasteClick so the area grows to hold pasted boxes; the other commands
  // call the graph directly.
  EditPaste = edit->Add("&Paste", [this] { EditPasteClick(); });
  EditDelete = edit->Add("&Delete", [] { TheGraph->DeleteSelection(); });
  edit->AddSeparator();
  EditSelectAll = edit->Add("&Select All", [] { TheGraph->SelectAll(); });
  EditRefresh = edit->Add("Refresh", [] { TheGraph->Refresh(); }, "F8");
}

void TMainForm::BuildSymbolsMenu() {
  TMenuItem* symbols = MainMenu->Add("&Symbols");
  // The handler member is read when the item is clicked, since the menus are built before
  // MakeHandlers sets the handlers.
  SymbolsSelect = symbols->Add("&Select", [this] { SelectHandler->Activate(); });
  symbols->AddSeparator();
  using H = TCreateHandler * TMainForm::*;
  // creator turns a pointer to a handler member into a click action, read at click time for the
  // same reason.
  auto creator = [this](H field) { return [this, field] { (this->*field)->Activate(); }; };
  SymbolsClass = symbols->Add("&Class", creator(&TMainForm::ClassHandler));
  SymbolsInterface = symbols->Add("&Interface", creator(&TMainForm::InterfaceHandler));
  SymbolsInheritance = symbols->Add("&Extends . Implements", creator(&TMainForm::InheritanceHandler));
  SymbolsAssociation = symbols->Add("&Association", creator(&TMainForm::AssociationHandler));
  SymbolsAggregation = symbols->Add("A&ggregation", creator(&TMainForm::AggregationHandler));
  SymbolsInstantiation = symbols->Add("I&nstantiation", creator(&TMainForm::InstantiateHandler));
  symbols->AddSeparator();
  SymbolsComment = symbols->Add("C&omment", creator(&TMainForm::CommentHandler));
  SymbolsCommentLink = symbols->Add("Comment &Link", creator(&TMainForm::CommentLinkHandler));
  symbols->AddSeparator();
  SymbolsText = symbols->Add("&Text", creator(&TMainForm::TextHandler));
}

void TMainForm::BuildToolMenus() {
  TMenuItem* patterns = MainMenu->Add("&Patterns");
  PatternsSaveAsDesignPattern =
      patterns->Add("&Save As Design Pattern...", [this] { PatternsSaveAsDesignPatternClick(); });
  PatternsInsertDesignPattern =
      patterns->Add("&Insert Design Pattern...", [this] { PatternsInsertDesignPatternClick(); });

  TMenuItem* view = MainMenu->Add("&View");
  ViewBrowser = view->Add("Browser...", [this] { ViewBrowserClick(); }, "F5");
  view->AddSeparator();
  ViewPackage = view->Add("Package...", [this] { ViewPackageClick(); }, "F6");
  ViewDesignInformation = view->Add("Design Information...", [this] { ViewDesignInformationClick(); }, "F7");

  TMenuItem* tools = MainMenu->Add("&Tools");
  ToolsOptions = tools->Add("Options...", [this] { ToolsOptionsClick(); });
  tools->AddSeparator();
  ToolsJavaEditor = tools->Add("Java Editor...", [this] { ToolsJavaEditorClick(); }, "F3");
  ToolsJAVACodeGenerator = tools->Add("&Java Code-Generator...", [this] { ToolsJAVACodeGeneratorClick(); }, "F4");
  tools->AddSeparator();
  ToolsTranslators = tools->Add("Translators...", [this] { ToolsTranslatorsClick(); });

  TMenuItem* help = MainMenu->Add("&Help");
  HelpContents = help->Add("&Contents...", [this] { HelpContentsClick(); });
  help->AddSeparator();
  HelpAbout = help->Add("&About...", [this] { HelpAboutClick(); });
}

void TMainForm::BuildPopupMenu() {
  // The pop-up belongs to the paint box and repeats the Edit commands; its Paste also fits the
  // area.
  DiagramPopupMenu = new TPopupMenu(PaintBox);
  DiagramPopupMenu->Add("Insert Pattern...", [this] { PatternsInsertDesignPatternClick(); });
  DiagramPopupMenu->AddSeparator();
  DiagramPopupMenu->Add("Cut", [] { TheGraph->CutSelection(); });
  DiagramPopupMenu->Add("Copy", [] { TheGraph->CopySelection(); });
  DiagramPopupMenu->Add("Paste", [this] { EditPasteClick(); });
  DiagramPopupMenu->Add("Delete", [] { TheGraph->DeleteSelection(); });
  DiagramPopupMenu->AddSeparator();
  DiagramPopupMenu->Add("Refresh", [] { TheGraph->Refresh(); });
}

void TMainForm::BuildToolBars() {
  CoolBar = new QWidget(this);
  CoolBar->setObjectName("CoolBar");
  auto* bands = new QHBoxLayout(CoolBar);
  bands->setContentsMargins(2, 2, 2, 2);
  bands->setSpacing(8);
  struct Spec {
    TSpeedButton** field;
    const char* name;
    const char* hint;
    const char* glyph;
    std::function<void()> click;
  };
  // band makes one panel of buttons, stores each button in its field, loads its glyph from
  // "zelvory/" plus the glyph name, and wires its click.
  auto band = [&](const char* name, std::initializer_list<Spec> specs) {
    auto* bar = new TPanel(CoolBar, name);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    for (const Spec& spec : specs) {
      auto* button = new TSpeedButton(bar, spec.name, spec.hint);
      button->SetGlyph(std::string("zelvory/") + spec.glyph);
      button->OnClick = spec.click;
      *spec.field = button;
      row->addWidget(button);
    }
    bands->addWidget(bar);
  };
  band("FileToolBar", {{&NewButton, "NewButton", "New", "new", [this] { FileNewClick(); }},
                       {&OpenButton, "OpenButton", "Open File...", "open", [this] { FileOpenClick(); }},
                       {&SaveButton, "SaveButton", "Save File", "save", [this] { FileSaveClick(); }},
                       {&PrintButton, "PrintButton", "Print...", "print", [this] { FilePrintClick(); }}});
  band("EditToolBar", {{&CutButton, "CutButton", "Cut", "cut", [] { TheGraph->CutSelection(); }},
                       {&PasteButton, "PasteButton", "Paste", "paste", [this] { EditPasteClick(); }},
                       {&DeleteButton, "DeleteButton", "Delete", "delete", [] { TheGraph->DeleteSelection(); }},
                       {&CopyButton, "CopyButton", "Copy", "copy", [] { TheGraph->CopySelection(); }}});
  band("ToolsToolBar",
       {{&EditorButton, "EditorButton", "Java Editor", "editor", [this] { ToolsJavaEditorClick(); }},
        {&SavePatternButton, "SavePatternButton", "Save As Design Pattern", "savepattern",
         [this] { PatternsSaveAsDesignPatternClick(); }},
        {&InsertPatternButton, "InsertPatternButton", "Insert Design Pattern", "insertpattern",
         [this] { PatternsInsertDesignPatternClick(); }},
        {&PackageButton, "PackageButton", "Package", "package", [this] { ViewPackageClick(); }},
        {&InformationButton, "InformationButton", "Design Information", "information",
         [this] { ViewDesignInformationClick(); }},
        {&BrowserButton, "BrowserButton", "Browser", "browser", [this] { ViewBrowserClick(); }},
        {&GenerateButton, "GenerateButton", "Generate Java-Code", "generate", [this] { ToolsJAVACodeGeneratorClick(); }},
        {&TranslatorsButton, "TranslatorsButton", "Translators", "translators", [this] { ToolsTranslatorsClick(); }},
        {&HelpButton, "HelpButton", "Help", "help", [this] { HelpContentsClick(); }}});
  // The palette goes after the three bands, and the stretch then pushes all of them to the left.
  BuildPalette(CoolBar);
  bands->addStretch(1);
}

void TMainForm::BuildPalette(QWidget* coolBar) {
  auto* bar = new TPanel(coolBar, "ElementToolBar");
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  struct Spec {
    TSpeedButton** field;
    const char* name;
    const char* hint;
    const char* glyph;
  };
  const Spec specs[] = {{&SelectButton, "SelectButton", "Select", "select"},
                        {&ClassButton, "ClassButton", "Class", "class"},
                        {&InterfaceButton, "InterfaceButton", "Interface", "interface"},
                        {&CommentButton, "CommentButton", "Comment", "comment"},
                        {&InheritanceButton, "InheritanceButton", "Extends . Implements", "inheritance"},
                        {&AssociationButton, "AssociationButton", "Association", "association"},
                        {&AggregationButton, "AggregationButton", "Aggregation", "aggregation"},
                        {&CommentLinkButton, "CommentLinkButton", "Comment Link", "commentlink"},
                        {&InstantiateButton, "InstantiateButton", "Instantiation", "instantiate"},
                        {&TextButton, "TextButton", "Text", "text"}};
  for (const Spec& spec : specs) {
    auto* button = new TSpeedButton(bar, spec.name, spec.hint, kPaletteGroup);
    button->SetGlyph(std::string("zelvory/") + spec.glyph);
    // Each palette click goes through HandlerButtonClick, which looks the button up in
    // handlerButtons_; before MakeHandlers has run it finds nothing and the click does nothing.
    button->OnClick = [this, button] { HandlerButtonClick(button); };
    *spec.field = button;
    row->addWidget(button);
  }
  // Select starts pressed, matching SelectHandler being activated in FormCreate.
  SelectButton->SetDown(true);
  // The cool bar's layout is the QHBoxLayout made in BuildToolBars, so the cast holds.
  qobject_cast<QHBoxLayout*>(coolBar->layout())->addWidget(bar);
}

// The white drawing area in its scroll box; a right click opens the diagram's pop-up menu.
void TMainForm::BuildDiagram() {
  ScrollBox = new QScrollArea(this);
  ScrollBox->setObjectName("ScrollBox");
  ScrollBox->setBackgroundRole(QPalette::Base);
  ScrollBox->setStyleSheet("QScrollArea { background: white; }");
  // Made without a parent; setWidget at the end hands it to the scroll area.
  PaintBox = new TPaintBox();
  PaintBox->setObjectName("PaintBox");
  // The starting size, until FitDrawingArea applies the options' size.
  PaintBox->setFixedSize(1500, 2000);
  PaintBox->OnDblClick = [this] { PaintBoxDblClick(); };
  PaintBox->setContextMenuPolicy(Qt::CustomContextMenu);
  platform::Connect(PaintBox, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The click point is mapped to screen coordinates, which Popup is given.
    QPoint global = PaintBox->mapToGlobal(at);
    DiagramPopupMenu->Popup(global.x(), global.y());
  });
  ScrollBox->setWidget(PaintBox);
}

void TMainForm::BuildStatusBar() {
  // Five panels: captions in 0 and 2, while UpdateStatusBar writes the file name into 1 and the
  // title into 3.
  StatusBar = new TStatusBar(this, {70, 150, 50, 150, 50});
  StatusBar->setObjectName("StatusBar");
  StatusBar->SetPanelText(0, "Filename:");
  StatusBar->SetPanelAlignment(0, Qt::AlignCenter);
  StatusBar->SetPanelText(2, "Title:");
  StatusBar->SetPanelAlignment(2, Qt::AlignCenter);
  for (int caption : {0, 2}) StatusBar->SetPanelBevel(caption, false);
}

void TMainForm::BuildDialogs() {
  auto make = [](TFileDialog* dialog, const char* title, const char* filter, const char* ext) {
    dialog->Title = title;
    dialog->Filter = filter;
    dialog->DefaultExt = ext;
  };
  // The model dialogs leave their title empty; the pattern dialogs are titled after their
  // commands.
  make(OpenDialog = new TOpenDialog(this), "", kModelFilter, "zel");
  make(SaveDialog = new TSaveDialog(this), "", kModelFilter, "zel");
  make(OpenPatternDialog = new TOpenDialog(this), "Insert Design Pattern", kPatternFilter, "pat");
  make(SavePatternDialog = new TSaveDialog(this), "Save As Design Pattern", kPatternFilter, "pat");
}

// ---- Handlers ---------------------------------------------------------------------------------

TSpeedButton* TMainForm::ButtonOf(const THandler* handler) const {
  // Null when the handler has no palette button.
  for (const HandlerButton& pair : handlerButtons_)
    if (pair.handler == handler) return pair.button;
  return nullptr;
}

THandler* TMainForm::HandlerOf(const TSpeedButton* button) const {
  for (const HandlerButton& pair : handlerButtons_)
    if (pair.button == button) return pair.handler;
  return nullptr;
}

void TMainForm::HandlerButtonClick(TSpeedButton* button) {
  // A button with no paired handler does nothing.
  if (THandler* handler = HandlerOf(button)) handler->Activate();
}

void TMainForm::HandlerActivated(THandler* handler) {
  // Runs however the handler was activated, by menu, palette or ElementCreated, so the pressed
  // button always follows the active handler.
  if (TSpeedButton* button = ButtonOf(handler)) button->SetDown(true);
}

void TMainForm::HandlerDeactivated(THandler* handler) {
  if (TSpeedButton* button = ButtonOf(handler)) button->SetDown(false);
}

// After each element is created the tool returns to Select, so every new element needs the tool
// chosen again.
void TMainForm::ElementCreated(THandler*) { SelectHandler->Activate(); }

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only key presses for widgets of this window are considered; those of other windows go on
    // unhandled here.
    if (widget != nullptr && widget->window() == this) {
      auto* key = static_cast<QKeyEvent*>(event);
      bool handled = false;
      platform::HandleEvent([&] { handled = FormKeyDown(key->key(), key->modifiers()); });
      // A key FormKeyDown took is consumed and reaches no widget.
      if (handled) return true;
    }
  }
  return TForm::eventFilter(watched, event);
}

bool TMainForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  const bool ctrl = (modifiers & Qt::ControlModifier) != 0;
  // Other modifiers are not checked, so Ctrl+Shift+C copies too; Delete counts only without Ctrl.
  if (ctrl && key == Qt::Key_C) {
    TheGraph->CopySelection();
  } else if (ctrl && key == Qt::Key_V) {
    EditPasteClick();
  } else if (ctrl && key == Qt::Key_X) {
    TheGraph->CutSelection();
  } else if (!ctrl && key == Qt::Key_Delete) {
    TheGraph->DeleteSelection();
  } else {
    // Any other key returns false and goes on to the widget.
    return false;
  }
  return true;
}

// ---- Start-up, settings -----------------------------------------------------------------------

void TMainForm::FormShow() {
  SplashTimer->SetEnabled(true);
  ApplyOptions();
  // The places read while the windows were made, told once the main window is up.
  ReportSettingCorrections();
  // The help file lies under the program's directory.
  Application()->HelpFile = Application()->ExeDir() + "Help/Zelvory.html";
}

void TMainForm::SplashTimerTimer() {
  SplashTimer->SetEnabled(false);
  delete SplashForm;
  // The timer is stopped first, so the splash form is deleted once, and the pointer is cleared
  // after.
  SplashForm = nullptr;
}

void TMainForm::LoadSettings() {
  // The current bounds are the starting values handed to ReadMainFormPlace.
  TMainFormPlace place{Left(), Top(), Width(), Height(), false};
  NoteSettingsFileUnread(SettingsIniFile());
  ReadMainFormPlace(SettingsIniFile(), place);
  SetBounds(place.Left, place.Top, place.Width, place.Height);
  KeepStoredPlaceUsable(*this, SettingsIniFile(), MainFormPlaceKeys());
  // Maximized after the bounds are set, so the stored place stays the normal one.
  if (place.Maximized) setWindowState(windowState() | Qt::WindowMaximized);
  // Options start from the current globals before the read and are then put back into the globals.
  TModellerOptions options = CurrentOptions();
  ReadModellerOptions(SettingsIniFile(), options);
  UseOptions(options);
}

void TMainForm::SaveSettings() {
  StoreSettings();
  // Writes the file at once; FormClose instead stores the settings and reports a failed write.
  SettingsIniFile().UpdateFile();
}

void TMainForm::StoreSettings() {
  const TRect normal = NormalFrame();
  // The normal frame, not the maximized geometry, is stored with the maximized flag; the width is
  // Right minus Left.
  const TMainFormPlace place{normal.Left, normal.Top, normal.Right - normal.Left, normal.Bottom - normal.Top,
                             isMaximized()};
  WriteMainFormPlace(SettingsIniFile(), place);
  WriteModellerOptions(SettingsIniFile(), CurrentOptions());
}

void TMainForm::ApplyOptions() {
  // The font is set first so the redraw uses it; when FitDrawingArea did not resize a visible box,
  // the graph is refreshed here instead.
  PaintBox->Canvas()->Font = DiagramFont;
  if (!FitDrawingArea()) TheGraph->Refresh();
  ApplyOptionsToToolWindows();
}

// ---- Model commands ---------------------------------------------------------------------------

int TMainForm::AskToSave() const {
  // An unmodified model needs no question and counts as No, so callers go straight on.
  if (!TheGraph->Modified) return mrNo;
  // Returns mrYes, mrNo or mrCancel.
  return MessageDlg("Data has changed. do you want to save it?", mtWarning, mbYesNoCancel);
}

void TMainForm::FileNewClick() {
  int answer = AskToSave();
  // After a Yes the model is saved and stays open; no new model is made in that click, and Cancel
  // does nothing.
  if (answer == mrYes) {
    SaveOrSaveAs();
  } else if (answer == mrNo) {
    NewModel();
    FitDrawingArea();
    UpdateStatusBar();
  }
}

void TMainForm::FileOpenClick() {
  SelectHandler->Activate();
  // The file is chosen before the save question, so cancelling the dialog leaves everything as it
  // was.
  if (!OpenDialog->Execute()) return;
  int answer = AskToSave();
  if (answer == mrYes) {
    SaveOrSaveAs();
  } else if (answer == mrNo) {
    // A failed load shows the file name with the error and leaves the status bar as it was.
    if (ReportedFor(OpenDialog->FileName, [this] { LoadModel(OpenDialog->FileName); })) UpdateStatusBar();
  }
}

void TMainForm::FileSaveClick() {
  SelectHandler->Activate();
  SaveOrSaveAs();
}

void TMainForm::FileSaveAsClick() {
  SelectHandler->Activate();
  SaveAs();
}

// A model never saved has no file name and goes through Save As.
bool TMainForm::SaveOrSaveAs() { return ModelFileName.empty() ? SaveAs() : SaveModel(); }

bool TMainForm::SaveAs() {
  SaveDialog->FileName = ModelFileName;
  auto modelFile = [](const std::string& fileName) { return fileName == ModelFileName; };
  // The predicate marks the current model file, which ChooseFileToSave tells apart from other
  // existing files.
  if (!ChooseFileToSave(*SaveDialog, modelFile)) return false;
  if (!SaveModel(SaveDialog->FileName)) return false;
  // The status bar changes only after a save that went through, and then shows the new name.
  UpdateStatusBar();
  return true;
}

bool TMainForm::SaveModel() { return SaveModel(ModelFileName); }

// Another program's change to the model file is overwritten only when the user says so.
bool TMainForm::SaveModel(const std::string& fileName) {
  bool saved = false;
  auto accept = [](const EFileChanged& changed) { ModelFile.stamp = changed.Now(); };
  // True only when no exception escaped and SaveAskingOverChanges reports the save done, so a
  // refusal stops Close and New; accept records the stamp the changed file has now as the model
  // file's stamp.
  return Reported([&] { saved = SaveAskingOverChanges([&] { modeller::SaveModel(fileName); }, accept); }) && saved;
}

// A failed read leaves the current model as it was.
void TMainForm::LoadModel(const std::string& fileName) {
  modeller::LoadModel(fileName);
  // The graph is bound to the paint box and the handlers again after the load, then the area is
  // fitted.
  BindGraph();
  if (!FitDrawingArea()) TheGraph->Refresh();
}

void TMainForm::UpdateStatusBar() {
  // Only the name part of the path is shown.
  StatusBar->SetPanelText(1, ExtractFileName(ModelFileName));
  StatusBar->SetPanelText(3, DesignTitle);
}

// Every window that holds work is asked before the program ends: the Java editor's modified pages,
// then the model. A Cancel, or a save that did not go through, keeps every window and its work.
void TMainForm::FormCloseQuery(bool& canClose) {
  if (!EditorPagesMayClose()) {
    canClose = false;
    return;
  }
  int answer = AskToSave();
  canClose = answer == mrYes ? SaveOrSaveAs() : answer == mrNo;
  // Editor pages are dropped only once closing is certain, after the model question, so a Cancel
  // there still keeps them.
  if (canClose) DropEditorPages();
}

// The tool windows put their places into the settings as they close, and the file is written once
// for all: a file that cannot be written is told once.
void TMainForm::FormClose(TCloseAction& action) {
  (void)action;
  StoreSettings();
  CloseToolWindows();
  // A failed write is shown in a message box and does not stop the close.
  Reported([] { SettingsIniFile().UpdateFile(); });
}

void TMainForm::FileExitClick() { close(); }

// ---- Patterns ---------------------------------------------------------------------------------

// A pattern file read or written before is overwritten, once another program has changed it, only
// when the user says so; any other existing file only when the user says so.
void TMainForm::PatternsSaveAsDesignPatternClick() {
  // patternFiles_ holds each pattern file read or written here, with its stamp at that time.
  auto patternFile = [this](const std::string& fileName) { return patternFiles_.contains(fileName); };
  if (!ChooseFileToSave(*SavePatternDialog, patternFile)) return;
  const std::string fileName = SavePatternDialog->FileName;
  std::optional<TFileStamp> known;
  // known stays empty for a file not read or written here.
  if (auto found = patternFiles_.find(fileName); found != patternFiles_.end()) known = found->second;
  // The stamp the save returns becomes the file's known stamp; a change the user accepts is
  // recorded into known.
  SaveAskingOverChanges([&] { patternFiles_[fileName] = TheGraph->SaveDesignPattern(fileName, known); },
                        [&](const EFileChanged& changed) { known = changed.Now(); });
}

void TMainForm::PatternsInsertDesignPatternClick() {
  if (!OpenPatternDialog->Execute()) return;
  const std::string fileName = OpenPatternDialog->FileName;
  // Only a successful insert records the file and its stamp; the area is fitted either way.
  ReportedFor(fileName, [&] { patternFiles_[fileName] = TheGraph->InsertDesignPattern(fileName); });
  FitDrawingArea();
}

void TMainForm::EditPasteClick() {
  TheGraph->PasteClipboard();
  // Pasted boxes may lie beyond the area, which grows to hold them.
  FitDrawingArea();
}

// ---- Other windows ----------------------------------------------------------------------------

void TMainForm::ViewBrowserClick() { BrowserForm()->Show(); }
void TMainForm::ViewPackageClick() { PackageForm()->Execute(); }

void TMainForm::ViewDesignInformationClick() {
  DesignInfoForm()->Execute();
  // The dialog may change the design title shown in panel 3.
  UpdateStatusBar();
}

void TMainForm::ToolsOptionsClick() {
  // ApplyOptions reads the globals, so only an OK redraws with the options.
  if (OptionsForm()->Execute() == mrOk) ApplyOptions();
}

void TMainForm::ToolsJavaEditorClick() { EditorForm()->Show(); }
void TMainForm::ToolsJAVACodeGeneratorClick() { JavaCodeGenerator()->Execute(); }
void TMainForm::ToolsTranslatorsClick() { TranslatorsForm()->Show(); }

void TMainForm::HelpContentsClick() { Launcher::Instance().OpenHelp(Application()->HelpFile, "IDH_MAIN"); }
void TMainForm::HelpAboutClick() { AboutBox()->ShowModal(); }

// ---- Inspection -------------------------------------------------------------------------------

void TMainForm::PaintBoxDblClick() { InspectSelected(); }

TObj* TMainForm::SelectedObject() const {
  // Nodes are searched before edges and the first selected wins, so with a box and a link selected
  // the box is inspected.
  for (int i = 0; i < TheGraph->NodeCount(); ++i)
    if (TheGraph->Nodes(i)->Selected()) return TheGraph->Nodes(i);
  for (int i = 0; i < TheGraph->EdgeCount(); ++i)
    if (TheGraph->Edges(i)->Selected()) return TheGraph->Edges(i);
  return nullptr;
}

void TMainForm::InspectSelected() {
  TObj* object = SelectedObject();
  // The comment's lines are copied in here, only after OK; the other inspectors store their own
  // changes. Any other object, or none, opens nothing.
  if (dynamic_cast<TJavaClass*>(object) != nullptr) {
    ClassInspector()->InspectElement(object);
  } else if (dynamic_cast<TJavaInterface*>(object) != nullptr) {
    InterfaceInspector()->InspectElement(object);
  } else if (dynamic_cast<TAssociation*>(object) != nullptr) {
    AssociationInspector()->InspectElement(object);
  } else if (auto* comment = dynamic_cast<TComment*>(object)) {
    if (CommentInspector()->InspectElement(comment) == platform::mrOk) comment->SetLines(CommentInspector()->Lines());
  } else if (dynamic_cast<TText*>(object) != nullptr) {
    TextInspector()->InspectElement(object);
  }
  // The graph is redrawn whatever was inspected, even after Cancel.
  TheGraph->Refresh();
}

// ---- Printing ---------------------------------------------------------------------------------

void TMainForm::FilePrintClick() {
  if (ExecutePrintDialog()) PrintDiagram();
}

void TMainForm::FilePrintSetupClick() { ExecutePrinterSetupDialog(); }

// The diagram is drawn on a picture of its own size, which is printed on one page, top-left,
// scaled to the page with its proportions kept. An empty diagram prints an empty page.
void TMainForm::PrintDiagram() {
  TPoint corner = TheGraph->FarCorner();
  int width = corner.X;
  // A far corner of (800, 600) gives an 801 by 601 picture.
  int height = corner.Y;

  // The border lines lie on the coordinates, so the picture takes the largest one too.
  TCanvas picture(width + 1, height + 1);
  // A QImage that could not be allocated is null, so a too large diagram ends the print before the
  // printer is started.
  if (picture.Image().isNull()) throw Exception("The diagram is too large to print.");
  picture.Font = PaintBox->Canvas()->Font;
  // The selection is cleared so no handles are printed, and it stays cleared afterwards.
  TheGraph->DeselectAll();
  TheGraph->SetCanvas(&picture);
  TheGraph->RedrawAll();
  // The graph is put back on the paint box and the screen drawn again after drawing on the
  // picture.
  BindGraph();
  TheGraph->Refresh();

  QPrinter& printer = Printer();
  printer.setDocName(QString::fromStdString(std::string(kProgramTitle) + " - " + ExtractFileName(ModelFileName)));
  QPainter painter;
  if (!painter.begin(&printer)) throw Exception("Can not start printing.");
  const double pageWidth = printer.width();
  const double pageHeight = printer.height();
  // A zero width or height, or a page of zero size, draws nothing, which leaves an empty page.
  if (width > 0 && height > 0 && pageWidth > 0 && pageHeight > 0) {
    const double pageRatio = pageHeight / pageWidth;
    const double pictureRatio = static_cast<double>(height) / width;
    int printedWidth = static_cast<int>(pageWidth);
    int printedHeight = static_cast<int>(pageHeight);
    // With a 4000 by 6000 page (ratio 1.5) and an 800 by 600 picture (0.75), the width stays 4000
    // and the height becomes 3000; a 600 by 1200 picture (ratio 2) keeps the height 6000 and gets
    // a width of 3000.
    if (pictureRatio >= pageRatio)
      printedWidth = static_cast<int>(pageHeight / pictureRatio);
    else
      printedHeight = static_cast<int>(pageWidth * pictureRatio);
    painter.drawImage(QRect(0, 0, printedWidth, printedHeight), picture.Image());
  }
  painter.end();
}

}  // namespace modeller
