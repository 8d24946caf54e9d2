/*
 * Shows a class hierarchy as a tree, with a page of members and a page of interfaces beside it.
 * The constructor lays out the window and builds the fixed library tree from kLibrary. Each
 * FormShow reads the report file next to the active editor file, adds its classes to the tree and
 * shows the whole report in the memo. Picking a node, or toggling any filter button, refills
 * FScopeList from the report through ReadClassTable and redraws the grid. FormClose removes the
 * added nodes and deletes the report. The image index stored in each node's UserRole data decides
 * whether the node has a member table.
 */
#include "workbench/ClassViewer_f.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QLabel>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/StringList.h"
#include "platform/StdCtrls.h"
#include "platform/SysUtils.h"
#include "workbench/Editor.h"

namespace workbench {

platform::OnDemand<TClassViewer> ClassViewer;

namespace {

// These image indices are kept in each node's Qt::UserRole data; a node without that data reads as
// 0, a library node.
constexpr int kLibraryImage = 0;
constexpr int kClassImage = 1;
constexpr int kInterfaceImage = 2;
constexpr int kIconColumnWidth = 18;
constexpr int kTextColumnWidth = 184;
constexpr int kRowHeight = 18;
// These are the flag icon columns of the member grid; the text column follows them at index
// kIconColumns.
constexpr int kIconColumns = 6;
constexpr int kMinHeaderSection = 100;

// The class library as the viewer knows it: each parent with the children placed under it, in
// the order the tree lists them.
const std::vector<std::pair<const char*, std::vector<const char*>>> kLibrary = {
    {"Object",
     {"BitSet", "Boolean", "BorderLayout", "CardLayout", "Character", "CheckBoxGroup", "Class", "ClassLoader",
      "Color", "ColorModel", "Compiler", "Component", "ContentHandler", "DatagramPacket", "DatagramSocket",
      "Date", "Dictionary", "Dimension", "Event", "Field", "File", "FileDescriptor", "FilteredImageSource",
      "FlowLayout", "Font", "FontMetrics", "Graphics", "GridBagConstraints", "GridBagLayout", "GridLayout",
      "image", "ImageFilter", "InetAddress", "InputStream", "Insets", "LocalVariables", "Math", "MediaTracker",
      "MemoryImageSource", "MenuComponent", "Number", "Observable", "OutputStream", "PixelGrabber", "Point",
      "Polygon", "Process", "Random", "RandomAccessFile", "Rectangle", "RemoteDebugger", "RemoteValue",
      "Runtime", "SecurityManager", "ServerSocket", "Socket", "SocketImpl", "StackFrame", "StreamTokenizer",
      "String", "StringBuffer", "StringTokenizer", "System", "Thread", "ThreadGroup", "Throwable", "Toolkit",
      "URL", "URLConnection", "URLEncoder", "URLStreamHandler", "Vector"}},
    {"ColorModel", {"DirectColorModel", "IndexColorModel"}},
    {"Component", {"Button", "Canvas", "Checkbox", "Choice", "Container", "Label", "List", "Scrollbar",
                   "TextComponent"}},
    {"Container", {"Panel", "Window"}},
    {"Panel", {"Applet"}},
    {"Window", {"Dialog", "Frame"}},
    {"Dialog", {"FileDialog"}},
    {"TextComponent", {"TextArea", "TextField"}},
    {"Dictionary", {"Hashtable"}},
    {"Hashtable", {"Properties"}},
    {"Field", {"RemoteField"}},
    {"ImageFilter", {"CropImageFilter", "RGBImageFilter"}},
    {"InputStream", {"ByteArrayInputStream", "FileInputStream", "FilterInputStream", "PipedInputStream",
                     "SequenceInputStream", "StringBufferInputStream"}},
    {"FilterInputStream", {"BufferedInputStream", "DataInputStream", "LineNumberInputStream",
                           "PushbackInputStream"}},
    {"LocalVariables", {"RemoteStackVariable"}},
    {"MenuComponent", {"MenuBar", "MenuItem"}},
    {"MenuItem", {"CheckboxMenuItem", "Menu"}},
    {"Number", {"Double", "Float", "Integer", "Long"}},
    {"OutputStream", {"ByteArrayOutputStream", "FileOutputStream", "FilterOutputStream", "PipedOutputStream"}},
    {"FilterOutputStream", {"BufferedOutputStream", "DataOutputStream", "PrintStream"}},
    {"RemoteValue", {"RemoteBoolean", "RemoteByte", "RemoteChar", "RemoteDouble", "RemoteFloat", "RemoteInt",
                     "RemoteLong", "RemoteObject", "RemoteShort"}},
    {"RemoteObject", {"RemoteArray", "RemoteClass", "RemoteString", "RemoteThread", "RemoteThreadGroup"}},
    {"StackFrame", {"RemoteStackFrame"}},
    {"Throwable", {"Error", "Exception"}},
    {"Error", {"AWTError", "LinkageError", "ThreadDeath", "VirtualMachineError"}},
    {"LinkageError", {"ClassCircularityError", "ClassFormatError", "IncompatibleClassChangeError",
                      "NoClassDefFoundError", "UnsatisfiedLinkError", "VerifyError"}},
    {"IncompatibleClassChangeError", {"AbstractMethodError", "IllegalAccessError", "InstantiationError",
                                      "NoSuchFieldError", "NoSuchMethodError"}},
    {"VirtualMachineError", {"InternalError", "OutOfMemoryError", "StackOverflowError", "UnknownError"}},
    {"Exception", {"AWTException", "ClassNotFoundException", "CloneNotSupportedException", "IOException"}},
    {"IOException", {"EOFException", "FileNotFoundException", "InterruptedIOException", "MalformedURLException",
                     "ProtocolException", "SocketException", "UTFDataFormatException", "UnknownHostException",
                     "UnknownServiceException", "IllegalAccessException", "InstantiationException",
                     "InterruptedException", "NoSuchMethodException", "RuntimeException"}},
    {"RuntimeException", {"ArithmeticException", "ArrayStoreException", "ClassCastException",
                          "EmptyStackException", "IllegalArgumentException", "IllegalMonitorStateException",
                          "IndexOutOfBoundsException", "NegativeArraySizeException", "NoSuchElementException",
                          "NullPointException", "SecurityException"}},
    {"IllegalArgumentException", {"IllegalThreadStateException", "NumberFormatException"}},
    {"IndexOutOfBoundsException", {"ArrayIndexOutOfBoundsException", "StringIndexOutOfBoundsException"}},
    {"Vector", {"Stack"}},
};

// Loaded once for the program: the library tree alone holds hundreds of nodes. Never freed, so
// no picture outlives the application object.
QIcon TreeIcon(int image) {
  // The array is indexed by the switch below: kClassImage, kInterfaceImage, and anything else,
  // which gets the library picture.
  static const QIcon* const icons = new QIcon[3]{platform::Glyph("morvane/class"), platform::Glyph("morvane/interface"),
                                                 platform::Glyph("morvane/libraryclass")};
  switch (image) {
    case kClassImage: return icons[0];
    case kInterfaceImage: return icons[1];
    default: return icons[2];
  }
}

// The image index goes both into the node's data, where ImageIndex reads it back, and into its
// icon.
QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const std::string& name, int image) {
  auto* node = new QTreeWidgetItem(parent, {QString::fromStdString(name)});
  node->setData(0, Qt::UserRole, image);
  node->setIcon(0, TreeIcon(image));
  return node;
}

}  // namespace

TClassViewer::TClassViewer() {
  SetCaption("Class Viewer");
  setMinimumSize(400, 200);
  resize(520, 360);
  // The window is built top to bottom in one vertical layout: filter row, header, tree with the
  // pages beside it, status bar. Only the body row stretches.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  Panel1 = new platform::TPanel(this, "Panel1");
  BuildFilterButtons();
  layout->addWidget(Panel1);

  auto* headerModel = new QStandardItemModel(0, 2, this);
  headerModel->setHorizontalHeaderLabels({"Class Hierarchy", "Information"});
  Header1 = new QHeaderView(Qt::Horizontal, this);
  Header1->setModel(headerModel);
  Header1->setSectionResizeMode(QHeaderView::Interactive);
  Header1->resizeSection(0, 220);
  Header1->setStretchLastSection(true);
  Header1->setFixedHeight(Header1->sizeHint().height());
  // Header1Sizing may narrow the new width. Resizing to that width emits sectionResized again, but
  // the re-entered call finds the width already allowed and does not resize a third time. In a
  // 520-pixel window, a drag to 480 is held at 420.
  platform::Connect(Header1, &QHeaderView::sectionResized, this, [this](int section, int, int width) {
    int allowed = width;
    Header1Sizing(section, allowed);
    if (allowed != width) Header1->resizeSection(section, allowed);
    Header1Sized();
  });
  layout->addWidget(Header1);

  auto* body = new QHBoxLayout;
  body->setSpacing(0);
  TreeView1 = new QTreeWidget(this);
  TreeView1->setHeaderHidden(true);
  TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The tree starts at the initial width of header section 0 (220), and Header1Sized keeps the two
  // equal afterwards.
  TreeView1->setFixedWidth(220);
  TreeView1->setTextElideMode(Qt::ElideNone);
  platform::Connect(TreeView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* node, QTreeWidgetItem*) { if (node != nullptr) TreeView1Change(node); });
  body->addWidget(TreeView1);

  PageControl1 = new platform::TPageControl(this);
  auto* scope = PageControl1->AddPage("Scope");
  // The grid starts with one row, so it is never empty, and has kIconColumns + 1 columns: the
  // flags, then the member text.
  DrawGrid1 = new QTableWidget(1, kIconColumns + 1, scope);
  DrawGrid1->horizontalHeader()->hide();
  DrawGrid1->verticalHeader()->hide();
  DrawGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DrawGrid1->setShowGrid(false);
  DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DrawGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
  for (int column = 0; column < kIconColumns; ++column) DrawGrid1->setColumnWidth(column, kIconColumnWidth);
  DrawGrid1->setColumnWidth(kIconColumns, kTextColumnWidth);
  // A member's text runs on in its row, cut at the cell's edge, and the column takes the width the
  // window gives it.
  DrawGrid1->horizontalHeader()->setStretchLastSection(true);
  DrawGrid1->setWordWrap(false);
  DrawGrid1->setTextElideMode(Qt::ElideNone);
  (new QVBoxLayout(scope))->addWidget(DrawGrid1);
  auto* interfacePage = PageControl1->AddPage("Interface");
  auto* interfaceLayout = new QVBoxLayout(interfacePage);
  ListBox1 = new platform::TListBox(interfacePage);
  ListBox1->setTextElideMode(Qt::ElideNone);
  Memo1 = new platform::TMemo(interfacePage);
  Memo1->setReadOnly(true);
  interfaceLayout->addWidget(ListBox1);
  interfaceLayout->addWidget(Memo1);
  body->addWidget(PageControl1);
  layout->addLayout(body, 1);

  StatusBar1 = new platform::TStatusBar(this, {400});
  layout->addWidget(StatusBar1);
  // A transparent picture of a cell's size stands in every flag column whose flag is off.
  QPixmap blank(kIconColumnWidth, kRowHeight);
  blank.fill(Qt::transparent);
  EmptyImage = QIcon(blank);
  BuildLibraryTree();
}

void TClassViewer::BuildFilterButtons() {
  auto* row = new QHBoxLayout(Panel1);
  row->setContentsMargins(4, 2, 4, 2);
  row->addWidget(new QLabel("  Show :", Panel1));
  struct TButtonSpec {
    platform::TSpeedButton** button;
    const char* name;
    const char* hint;
    TScopeFlag flag;
    const char* glyph;
  };
  // The array order is the left-to-right order of the buttons; each button is also filed under its
  // flag in filterButtons_, which Filter reads flag by flag.
  const TButtonSpec specs[] = {
      {&SpeedButton1, "SpeedButton1", "Static", sfStatic, "static"},
      {&SpeedButton2, "SpeedButton2", "Final", sfFinal, "final"},
      {&SpeedButton10, "SpeedButton10", "Package", sfPackage, "package"},
      {&SpeedButton3, "SpeedButton3", "Private", sfPrivate, "private"},
      {&SpeedButton4, "SpeedButton4", "Protected", sfProtected, "protected"},
      {&SpeedButton5, "SpeedButton5", "Public", sfPublic, "public"},
      {&SpeedButton8, "SpeedButton8", "Abstract", sfAbstract, "abstract"},
      {&SpeedButton6, "SpeedButton6", "Field", sfField, "field"},
      {&SpeedButton7, "SpeedButton7", "Method", sfMethod, "method"},
      {&SpeedButton9, "SpeedButton9", "Synchronized", sfSynchronized, "synchronized"},
  };
  for (const TButtonSpec& spec : specs) {
    auto* button = new platform::TSpeedButton(Panel1, spec.name, spec.hint);
    button->setCheckable(true);
    // Every button starts down, so every kind of member is shown until one is raised.
    button->SetDown(true);
    button->SetGlyph(std::string("morvane/") + spec.glyph);
    // All buttons share one handler, which refilters and redraws the table of the current node.
    button->OnClick = [this] { SpeedButton1Click(); };
    *spec.button = button;
    filterButtons_[spec.flag] = button;
    row->addWidget(button);
  }
  row->addStretch();
}

void TClassViewer::BuildLibraryTree() {
  // Object is the root. kLibrary lists each parent after the entry that adds it, because FindNode
  // must already find it: Container is added under Component before its own entry adds Panel and
  // Window.
  AddNode(TreeView1->invisibleRootItem(), "Object", kLibraryImage);
  for (const auto& [parent, children] : kLibrary) {
    QTreeWidgetItem* parentNode = FindNode(parent);
    for (const char* child : children) AddNode(parentNode, child, kLibraryImage);
  }
}

QTreeWidgetItem* TClassViewer::FindNode(const std::string& name) const {
  const QString text = QString::fromStdString(name);
  // The walk is pre-order over the whole tree, library and report nodes alike, and returns the
  // first node whose text matches exactly; it returns nullptr when none does.
  for (QTreeWidgetItemIterator it(TreeView1); *it != nullptr; ++it)
    if ((*it)->text(0) == text) return *it;
  return nullptr;
}

int TClassViewer::ImageIndex(const QTreeWidgetItem* node) { return node->data(0, Qt::UserRole).toInt(); }

std::string TClassViewer::ReportFileName() const {
  // The report sits in the folder of the active editor file; an active name without a folder gives
  // a bare relative name.
  return platform::ExtractFilePath(EditorForm->ActiveFileName()) + "Tovik.out";
}

TScopeFilter TClassViewer::Filter() const {
  TScopeFilter filter{};
  for (int flag = 0; flag < sfFlagCount; ++flag) filter[flag] = filterButtons_[flag]->isChecked();
  return filter;
}

void TClassViewer::FormShow() {
  FScopeList.clear();
  FAddedNodes.clear();
  // A node in no tree stays current until one is picked, so FillScopeList always has a node. It
  // has no image data, so it reads as a library node and fills nothing.
  looseNode_ = std::make_unique<QTreeWidgetItem>();
  FCurrentNode = looseNode_.get();
  reportLines_.clear();
  platform::TStringList report;
  // Any platform exception from the read, whether the file is missing or refused, is swallowed;
  // the empty list then adds no classes.
  try {
    report.LoadFromFile(ReportFileName());
  } catch (const platform::Exception&) {
    // A report that cannot be read shows the library tree alone.
  }
  // The lines are copied out as plain strings for ReadReportClasses and ReadClassTable, which read
  // them again at every selection.
  for (int i = 0; i < report.Count(); ++i) reportLines_.push_back(report[i]);
  // The Interface page's memo shows the whole report as it was read.
  Memo1->setPlainText(QString::fromStdString(report.Text()));
  MakeClassTree();
  TreeView1->expandAll();
  // Section 0 is set to the tree's width so the header lines up with the tree.
  Header1->resizeSection(0, TreeView1->width());
}

void TClassViewer::MakeClassTree() {
  // Classes are added in report order, so a class whose parent is an earlier report class finds
  // that node.
  for (const TReportClass& found : ReadReportClasses(reportLines_)) {
    QTreeWidgetItem* parentNode = FindNode(found.Parent);
    if (parentNode == nullptr) {
      // A parent found nowhere in the tree is reported, and the class goes under the library's
      // Class node instead.
      platform::MessageDlg("This version of Morvane can't recognize the parent class " + found.Parent + "\r" +
                               "Browse parent class first." + "\r" + "Morvane will add this " + found.Name +
                               " class under the \"java.lang.Class\" class. ",
                           platform::mtError, platform::mbOK);
      parentNode = FindNode("Class");
    }
    // The nodes are kept in add order; FormClose deletes them in reverse.
    FAddedNodes.push_back(AddNode(parentNode, found.Name, found.IsInterface ? kInterfaceImage : kClassImage));
  }
}

void TClassViewer::MakeTable(const std::string& key) {
  // The key is "Class = " or "Interface = " followed by the node text, and the filter read from
  // the buttons is passed with it.
  TClassTable table = ReadClassTable(reportLines_, key, Filter());
  ListBox1->clear();
  for (const std::string& name : table.Interfaces) ListBox1->AddItem(name);
  // The list box shows the table's interfaces, and FScopeList takes its members for ShowScopeList.
  FScopeList = std::move(table.Members);
}

void TClassViewer::FillScopeList() {
  // The list is cleared first, so a library node leaves an empty list.
  FScopeList.clear();
  const std::string text = FCurrentNode->text(0).toStdString();
  switch (ImageIndex(FCurrentNode)) {
    case kClassImage: MakeTable("Class = " + text); break;
    case kInterfaceImage: MakeTable("Interface = " + text); break;
    default: break;
  }
}

void TClassViewer::TreeView1Change(QTreeWidgetItem* node) {
  FCurrentNode = node;
  FillScopeList();
  const std::string text = node->text(0).toStdString();
  // A library node is labelled "Class" as well.
  StatusBar1->SetPanelText(0, (ImageIndex(node) == kInterfaceImage ? "Interface " : "Class ") + text);
  // MakeTable has already refilled the list box for a class or interface; a library node clears it
  // here instead.
  if (ImageIndex(node) == kLibraryImage) ListBox1->clear();
  ShowScopeList();
}

void TClassViewer::SpeedButton1Click() {
  // Only the filter changed, so the current node's table is read again with the new filter.
  FillScopeList();
  ShowScopeList();
}

void TClassViewer::ShowScopeList() {
  DrawGrid1->clearContents();
  // At least one empty row stays when there are no members.
  DrawGrid1->setRowCount(std::max<int>(1, static_cast<int>(FScopeList.size())));
  for (int row = 0; row < static_cast<int>(FScopeList.size()); ++row) DrawRow(row);
}

QIcon TClassViewer::Glyph(platform::TSpeedButton* button) const { return button->icon(); }

void TClassViewer::DrawRow(int row) {
  const TScopeTable& member = FScopeList[row];
  // A flag that is set shows its filter button's own picture, so the grid and the buttons match; a
  // flag that is not set shows the blank.
  auto iconOf = [&](bool has, platform::TSpeedButton* button) { return has ? Glyph(button) : EmptyImage; };
  QIcon access = EmptyImage;
  // Only one access icon is shown: private wins over protected, protected over public, and public
  // over package.
  if (member.IsPrivate) access = Glyph(SpeedButton3);
  else if (member.IsProtected) access = Glyph(SpeedButton4);
  else if (member.IsPublic) access = Glyph(SpeedButton5);
  else if (member.IsPackage) access = Glyph(SpeedButton10);
  // A field shows the field icon even if it is also marked as a method.
  QIcon kind = member.IsField ? Glyph(SpeedButton6) : iconOf(member.IsMethod, SpeedButton7);
  // Column order: static, final, access, abstract, kind, synchronized.
  const QIcon icons[kIconColumns] = {iconOf(member.IsStatic, SpeedButton1), iconOf(member.IsFinal, SpeedButton2),
                                     access, iconOf(member.IsAbstract, SpeedButton8), kind,
                                     iconOf(member.IsSynchronized, SpeedButton9)};
  for (int column = 0; column < kIconColumns; ++column) {
    auto* cell = new QTableWidgetItem;
    cell->setIcon(icons[column]);
    DrawGrid1->setItem(row, column, cell);
  }
  DrawGrid1->setItem(row, kIconColumns, new QTableWidgetItem(QString::fromStdString(member.DisplayText())));
}

void TClassViewer::Header1Sizing(int section, int& width) {
  (void)section;
  // Each side of the split keeps at least 100 pixels; in a window narrower than 200 pixels, the
  // section is held at 100.
  width = std::clamp(width, kMinHeaderSection, std::max(kMinHeaderSection, this->width() - kMinHeaderSection));
}

// The tree takes the width of section 0; the page control beside it fills the rest, which is the
// width of section 1.
void TClassViewer::Header1Sized() { TreeView1->setFixedWidth(Header1->sectionSize(0)); }

// Keeps the tree as wide as header section 0 when the window resizes.
void TClassViewer::FormResize() { Header1Sized(); }

void TClassViewer::FormClose(platform::TCloseAction& action) {
  (void)action;
  // The member list and the current node are dropped before any node is deleted, so nothing points
  // into the tree.
  FScopeList.clear();
  FCurrentNode = nullptr;
  // Deleting the current item can make the tree emit currentItemChanged. Signals stay blocked
  // until the method returns, so TreeView1Change never sees a node being torn down.
  const QSignalBlocker quietTree(TreeView1);
  // Nodes added under other added nodes go with them; delete each added node once, deepest first.
  for (auto it = FAddedNodes.rbegin(); it != FAddedNodes.rend(); ++it) delete *it;
  FAddedNodes.clear();
  // The unattached node made by FormShow is freed here.
  looseNode_.reset();
  DrawGrid1->clearContents();
  // The grid goes back to the one empty row of a fresh grid.
  DrawGrid1->setRowCount(1);
  const std::string report = ReportFileName();
  // The report is deleted on every close, so the next show without a new report shows the library
  // tree alone; a failed delete is only reported.
  if (std::remove(report.c_str()) != 0)
    platform::MessageDlg("  Can't delete " + platform::ExtractFilePath(report) + "Tovik.out  ", platform::mtError,
                         platform::mbOK);
}

}  // namespace workbench
