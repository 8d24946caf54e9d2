/*
 * Edits a frame's menu bar in a modal dialog and rewrites the matching Java source. Execute loads
 * the bar into a QTreeWidget whose root stands for the bar, level-1 nodes for menus and deeper
 * nodes for items. Each node packs its disabled flag, checkable flag and handler index into one
 * integer role, and keeps its checked and disabled state as an icon index. The buttons and the
 * handler combo change only the tree and set FModified, while FBuilding silences the tree's
 * signals during programmatic changes. On OK, WriteMenus replaces the bar's items, strips the old
 * menu code from the source and writes the declarations and construction lines again, stopping
 * once a marker is lost.
 */
#include "designer/MenuDesigner_f.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <set>

#include "designer/CodeWriter_f.h"
#include "designer/DesignText.h"
#include "designer/EventWriters.h"
#include "designer/FormDesigner_f.h"
#include "designer/JavaType.h"
#include "designer/Lib.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalService.h"
#include "platform/RichEdit.h"
#include "platform/SysUtils.h"
#include "workbench/Editor.h"
#include "workbench/Main.h"

namespace designer {

platform::OnDemand<TMenuDesigner> MenuDesigner;

namespace {

// Shown in place of a separator's caption. The written item gets "-" instead, and any node whose
// text equals this is treated as a separator.
constexpr const char* kSeparatorText = "(separator)";
constexpr const char* kNewItemText = "aMenuItem";
constexpr const char* kNoHandler = "(none)";
// Item roles for the packed data integer and for the icon index, 0 to 3 as StateImage draws them.
constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

int DataOf(const QTreeWidgetItem* node) { return node->data(0, kDataRole).toInt(); }
void SetData(QTreeWidgetItem* node, int data) { node->setData(0, kDataRole, data); }
int ImageOf(const QTreeWidgetItem* node) { return node->data(0, kImageRole).toInt(); }
// The packed data is disabled + 10*checkable + 100*handler index. For example, 311 is a disabled,
// checkable item whose handler is the combo's entry 3.
int Disabled(int data) { return data % 10; }
int Checkable(int data) { return data / 10 % 10; }
int HandlerIndex(int data) { return data / 100; }
std::string TextOf(const QTreeWidgetItem* node) { return node->text(0).toStdString(); }
bool IsSeparator(const QTreeWidgetItem* node) { return TextOf(node) == kSeparatorText; }

// Counts ancestors: the root (the menu bar) is 0, menus are 1, and items and submenus are 2 and
// deeper.
int LevelOf(const QTreeWidgetItem* node) {
  int level = 0;
  for (const QTreeWidgetItem* up = node->parent(); up != nullptr; up = up->parent()) ++level;
  return level;
}

// Plain, checked, disabled, disabled and checked.
QIcon StateImage(int image) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  if (image == 0) {
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    painter.drawLine(2, 8, 14, 8);
  }
  if (image == 1 || image == 3) {
    painter.setPen(QPen(Qt::black, 2));
    painter.drawPolyline(QPolygon({QPoint(3, 8), QPoint(6, 12), QPoint(13, 3)}));
  }
  // Indexes 2 and 3 are the disabled states, since the index is disabled*2 + checked; 3 also keeps
  // the check mark drawn above.
  if (image >= 2) {
    painter.setPen(QPen(Qt::red, 2));
    painter.drawLine(3, 3, 13, 13);
    painter.drawLine(13, 3, 3, 13);
  }
  return QIcon(pixmap);
}

// A caption is typed without "&": the framework would take it for an accelerator.
class TCaptionDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Only a line-edit editor gets the validator, which refuses any text holding '&'. The validator
  // is parented to the edit, so it goes with it.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
      edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[^&]*"), edit));
    return editor;
  }
};

platform::TEditLines& Lines() { return ActivePage()->Lines(); }

// The index of the "setMenuBar(" line inside Component Initialization; -1, with the marker lost,
// when it or a marker is missing.
int SetMenuBarLine() {
  // Searching only between the Component Initialization markers keeps a "setMenuBar(" elsewhere in
  // the source from being picked.
  int start = GetLineIndex(kInitializationMarker);
  int end = GetLineIndex(kInitializationEndMarker);
  int at = start < 0 || end < 0 ? -1 : GetLineIndexBetween(start, end, "setMenuBar(");
  if (at < 0) LoseMarker();
  return at;
}

// Copies the line's leading whitespace as GetIndentWidth measures it, so inserted lines match the
// line they go above.
std::string IndentOfLine(const std::string& line) { return line.substr(0, static_cast<size_t>(GetIndentWidth(line))); }

// The declaration goes above the end of the declarations, the construction lines above
// "setMenuBar(", each with the indent of the line it goes above.
void WriteMenuLines(const std::string& declaration, const std::vector<std::string>& construction) {
  // An empty declaration, as for a separator, leaves the declarations section untouched.
  if (!declaration.empty()) {
    int end = GetLineIndex(kDeclarationEndMarker);
    if (end < 0) {
      LoseMarker();
      return;
    }
    Lines().Insert(end, IndentOfLine(Lines().Get(end)) + declaration);
  }
  // Looked up only after the declaration is in, so any shift that insertion causes is already
  // counted.
  int at = SetMenuBarLine();
  if (at < 0) return;
  std::string indent = IndentOfLine(Lines().Get(at));
  // Each line goes one below the previous one, so the batch keeps its order directly above
  // "setMenuBar(". A later call lands after this one, so the source follows the order of the
  // calls.
  for (size_t i = 0; i < construction.size(); ++i) Lines().Insert(at + static_cast<int>(i), indent + construction[i]);
}

std::string QuotedCaption(const platform::TMenuItem& item) {
  return "\"" + EscapeJavaString(item.Caption()) + "\"";
}

// The first menu gives the Java field its value: the system's menu-bar height.
void WriteMenuBarHeight() {
  // Once replaced, the line no longer holds this key, so calls for the remaining menus find
  // nothing and return.
  const std::string key = "MenuBarHeight = 0";
  int at = GetLineIndex(key);
  if (at < 0) return;
  std::string line = Lines().Get(at);
  // Replaces only the key's final '0'. With a height of 22, "int MenuBarHeight = 0;" becomes "int
  // MenuBarHeight = 22;".
  line.replace(line.find(key) + key.size() - 1, 1, std::to_string(workbench::SystemMenuHeight));
  Lines().Put(at, line);
}

}  // namespace

TMenuDesigner::TMenuDesigner() {
  SetCaption("Menu Designer - ");
  Position = platform::poScreenCenter;
  resize(482, 334);
  MenuTree = new QTreeWidget(this);
  MenuTree->setObjectName("MenuTree");
  MenuTree->setHeaderHidden(true);
  MenuTree->setIndentation(21);
  MenuTree->setIconSize(QSize(16, 16));
  // Captions are edited only through the Insert shortcut below, not by clicking.
  MenuTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MenuTree->setItemDelegate(new TCaptionDelegate(MenuTree));
  auto* startEdit = new QAction(MenuTree);
  startEdit->setShortcut(Qt::Key_Insert);
  // Insert acts only while the tree has focus. The root and separators are not editable, so it
  // does nothing on them.
  startEdit->setShortcutContext(Qt::WidgetShortcut);
  MenuTree->addAction(startEdit);
  platform::Connect(startEdit, &QAction::triggered, this, [this] {
    if (FCurrentNode != nullptr && (FCurrentNode->flags() & Qt::ItemIsEditable)) MenuTree->editItem(FCurrentNode);
  });
  platform::Connect(MenuTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
    // FBuilding is set while the tree is cleared or filled, so those changes do not run
    // MenuTreeChange on half-built nodes.
    if (!FBuilding && node != nullptr) MenuTreeChange(node);
  });
  platform::Connect(MenuTree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node) {
    // Also fires for the designer's own SetData, SetImage and setText calls made outside
    // FBuilding, not only for caption edits.
    if (!FBuilding) MenuTreeEdited(node);
  });

  auto makeButton = [this](const char* name, const char* caption, void (TMenuDesigner::*handler)()) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    platform::Connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return button;
  };
  NewItemB = makeButton("NewItemB", "&New MenuItem", &TMenuDesigner::NewItemBClick);
  DeleteItemB = makeButton("DeleteItemB", "&Delete Item", &TMenuDesigner::DeleteItemBClick);
  CheckedB = makeButton("CheckedB", "Chec&ked", &TMenuDesigner::CheckedBClick);
  EnabledB = makeButton("EnabledB", "&Enabled", &TMenuDesigner::EnabledBClick);
  separatorB = makeButton("separatorB", "&Separator", &TMenuDesigner::separatorBClick);
  CheckableB = makeButton("CheckableB", "&Checkable", &TMenuDesigner::CheckableBClick);
  OkButton = makeButton("OkButton", "&OK", &TMenuDesigner::OkButtonClick);
  CancelButton = makeButton("CancelButton", "&Cancel", &TMenuDesigner::CancelButtonClick);
  platform::SetCancel(CancelButton);

  EventHandlerCombo = new QComboBox(this);
  EventHandlerCombo->setObjectName("EventHandlerCombo");
  // activated fires only on the user's choice, so the setCurrentIndex calls in ShowNodeHandler and
  // NewItemBClick do not reach EventHandlerComboChange.
  platform::Connect(EventHandlerCombo, &QComboBox::activated, this, [this](int index) { EventHandlerComboChange(index); });

  auto* column = new QVBoxLayout;
  for (QPushButton* button : {NewItemB, DeleteItemB, CheckedB, EnabledB, separatorB, CheckableB})
    column->addWidget(button);
  column->addStretch();
  column->addWidget(OkButton);
  column->addWidget(CancelButton);
  auto* top = new QHBoxLayout;
  top->addWidget(MenuTree, 1);
  top->addLayout(column);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel("OnAction : ", this));
  bottom->addWidget(EventHandlerCombo, 1);
  auto* whole = new QVBoxLayout(this);
  whole->addLayout(top, 1);
  whole->addLayout(bottom);
}

int TMenuDesigner::Execute(TFrame* frame, TMenuBar* menuBar) {
  FFrame = frame;
  FMenuBar = menuBar;
  FormShow();
  int result = ShowModal();
  // Clearing under FBuilding keeps the tree's signals from running handlers while it is torn down.
  // The pointers are reset so the next Execute starts fresh.
  FBuilding = true;
  MenuTree->clear();
  FBuilding = false;
  FCurrentNode = nullptr;
  FFrame = nullptr;
  FMenuBar = nullptr;
  return result;
}

void TMenuDesigner::FormShow() {
  // Without a bar there is nothing to load, and the dialog opens with an empty tree.
  if (FMenuBar == nullptr) return;
  FModified = false;
  // The combo must be filled before the tree is built, because AddSubItemNodes maps each stored
  // handler name to its combo index.
  FillHandlerCombo();
  BuildMenuTree();
  MenuTree->expandAll();
  MenuTree->setCurrentItem(MenuTree->topLevelItem(0));
  // Also called directly, so the controls match the root even if setting the current item fired no
  // signal.
  MenuTreeChange(MenuTree->topLevelItem(0));
  MenuTree->setFocus();
}

// Every character other than an ASCII letter or '_', digits included, becomes '_': "Save As 2"
// gives "Save_As__".
std::string TMenuDesigner::IdentifierSafeCaption(const std::string& caption) {
  std::string safe = caption;
  for (char& c : safe) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter && c != '_') c = '_';
  }
  return safe;
}

// Built from the path: the root's text, then each level's safe caption followed by its index
// within its parent. Root "menuBar1", menu "File" at index 0 and item "Open" at index 2 give
// "menuBar1File0Open2", so moving or renaming a node changes its name.
std::string TMenuDesigner::GetNodeItemName(const QTreeWidgetItem* node) const {
  const QTreeWidgetItem* parent = node->parent();
  if (parent == nullptr) return TextOf(node);
  return GetNodeItemName(parent) + IdentifierSafeCaption(TextOf(node)) + std::to_string(parent->indexOfChild(const_cast<QTreeWidgetItem*>(node)));
}

namespace {

// "(none)" first, then the handlers as the user reads them, whatever their case.
std::vector<std::string> InUserOrder(const std::set<std::string>& handlers) {
  // The set has already removed duplicates and sorted by byte order. stable_sort keeps that order
  // among names that differ only in case.
  std::vector<std::string> ordered(handlers.begin(), handlers.end());
  std::stable_sort(ordered.begin(), ordered.end(), [](const std::string& a, const std::string& b) {
    // "(none)" sorts before every other name and never after one.
    if (a == kNoHandler || b == kNoHandler) return a == kNoHandler && b != kNoHandler;
    return platform::LowerCase(a) < platform::LowerCase(b);
  });
  return ordered;
}

}  // namespace

void TMenuDesigner::FillHandlerCombo() {
  // A menu item's Action handler may be any handler of the Action event's group: its routine
  // takes one Object.
  const std::vector<std::string>& group = EventGroupLists()[0];
  // Seeding the set with "(none)" puts it at index 0, which the packed data reads as no handler.
  std::set<std::string> handlers = {kNoHandler};
  const TEventHandlerList& list = FFrame->FHandlerList;
  // Lines holding '[' are skipped, and only events of the Action group count. Each handler name
  // appears once, however many lines use it.
  for (int i = 0; i < list.Count(); ++i)
    if (const std::string& line = list[i]; !line.empty() && line.find('[') == std::string::npos &&
                                           std::count(group.begin(), group.end(), GetEventName(line)) > 0)
      handlers.insert(GetHandlerName(line));
  EventHandlerCombo->clear();
  for (const std::string& handler : InUserOrder(handlers)) EventHandlerCombo->addItem(QString::fromStdString(handler));
}

QTreeWidgetItem* TMenuDesigner::AddNode(QTreeWidgetItem* parent, const std::string& text, int data, int image) {
  auto* node = new QTreeWidgetItem(QStringList{QString::fromStdString(text)});
  if (parent == nullptr) MenuTree->addTopLevelItem(node);
  else parent->addChild(node);
  SetData(node, data);
  SetImage(node, image);
  // The root and separators stay read-only, while menus and items can be renamed.
  if (parent != nullptr && text != kSeparatorText) node->setFlags(node->flags() | Qt::ItemIsEditable);
  return node;
}

void TMenuDesigner::SetImage(QTreeWidgetItem* node, int image) {
  // Built once on first use; at() throws for an index outside 0 to 3.
  static const std::array<QIcon, 4> images = {StateImage(0), StateImage(1), StateImage(2), StateImage(3)};
  node->setData(0, kImageRole, image);
  node->setIcon(0, images.at(static_cast<size_t>(image)));
}

void TMenuDesigner::BuildMenuTree() {
  FBuilding = true;
  MenuTree->clear();
  // The root carries the bar's name, which GetNodeItemName uses as the prefix of every item name.
  QTreeWidgetItem* root = AddNode(nullptr, NameOf(FMenuBar), 0, 0);
  for (const platform::TMenuItem* menu : FMenuBar->Items) {
    // Menus keep only the disabled digit and the disabled icon; their handlers and check states
    // are not read.
    int disabled = menu->Enabled() ? 0 : 1;
    AddSubItemNodes(*menu, AddNode(root, menu->Caption(), disabled, disabled * 2));
  }
  FBuilding = false;
}

void TMenuDesigner::AddSubItemNodes(const platform::TMenuItem& parent, QTreeWidgetItem* parentNode) {
  for (int i = 0; i < parent.Count(); ++i) {
    const platform::TMenuItem* item = parent.Items(i);
    QTreeWidgetItem* node;
    if (item->Caption() == "-") {
      node = AddNode(parentNode, kSeparatorText, 0, 0);
    } else {
      node = AddNode(parentNode, item->Caption(), 0, 0);
      // The node is added first because its name depends on its index within the parent.
      std::string handler = GetEventHandler(FFrame->FHandlerList, GetNodeItemName(node), "OnAction");
      // A handler missing from the combo makes findText return -1, which falls back to index 0,
      // "(none)".
      int handlerIndex = handler.empty() ? 0 : std::max(0, EventHandlerCombo->findText(QString::fromStdString(handler)));
      const auto* designed = qobject_cast<const TJMenuItem*>(item);
      // Only a TJMenuItem carries a checkable flag; any other item reads as not checkable.
      int checkable = designed != nullptr && designed->Checkable ? 1 : 0;
      int disabled = item->Enabled() ? 0 : 1;
      SetData(node, disabled + checkable * 10 + handlerIndex * 100);
      // A disabled, checked item gets icon 3.
      SetImage(node, disabled * 2 + (item->Checked() ? 1 : 0));
    }
    AddSubItemNodes(*item, node);
  }
}

void TMenuDesigner::ShowNodeHandler(const QTreeWidgetItem* node) {
  EventHandlerCombo->setCurrentIndex(HandlerIndex(DataOf(node)));
}

void TMenuDesigner::MenuTreeChange(QTreeWidgetItem* node) {
  FCurrentNode = node;
  int level = LevelOf(node);
  bool separator = IsSeparator(node);
  // A leaf item is a childless non-separator at level 2 or deeper. Only leaf items can become
  // separators, be made checkable or take a handler.
  bool leafItem = !separator && level >= 2 && node->childCount() == 0;
  NewItemB->setEnabled(!separator);
  // Enabled also applies to menus, Checked only to items, and Delete to everything but the root.
  EnabledB->setEnabled(!separator && level > 0);
  CheckedB->setEnabled(!separator && level > 1);
  separatorB->setEnabled(leafItem);
  CheckableB->setEnabled(leafItem);
  EventHandlerCombo->setEnabled(leafItem);
  DeleteItemB->setEnabled(level > 0);
  CheckableB->setText(Checkable(DataOf(node)) == 1 ? "not Checkable" : "Checkable");
  SetCaption("Menu Designer - " + GetNodeItemName(node));
  // Also sets the combo to the node's handler. The root and menus carry 0, so the combo shows
  // "(none)" for them.
  ShowNodeHandler(node);
}

void TMenuDesigner::Refresh() {
  if (FCurrentNode != nullptr) MenuTreeChange(FCurrentNode);
  MenuTree->setFocus();
}

// The design's limits hold for the menus as the dialog's tree will write them: its root stands
// for the menu bar, every other node for a menu or an item.
std::string TMenuDesigner::RefusalToAdd() const {
  const std::string name = "The new menu item";
  int nodes = 0;
  // Counts every node, the root included, on top of the components already in the design.
  for (QTreeWidgetItemIterator node(MenuTree); *node != nullptr; ++node) ++nodes;
  if (DesignComponentCount(*FFrame, false) + nodes > kMostComponents) return TooManyComponents(name);
  // A node at level n (the menus at 1) holds items that lie within n menus.
  const int menus = LevelOf(FCurrentNode);
  // An empty string allows the add. Adding under a node at level 3 places the item within 3 menus,
  // which is refused if that exceeds kDeepestNesting.
  return menus > kDeepestNesting ? NestedTooDeep(name, menus, "menus") : std::string();
}

void TMenuDesigner::NewItemBClick() {
  // Separators cannot hold items. The root can, and adding to it makes a new menu.
  if (FCurrentNode == nullptr || IsSeparator(FCurrentNode)) return;
  if (std::string refusal = RefusalToAdd(); !refusal.empty()) {
    platform::MessageDlg(refusal + ".", platform::mtError, platform::mbOK);
    return;
  }
  FModified = true;
  FBuilding = true;
  // Added under FBuilding so the new node's setup does not run MenuTreeEdited.
  AddNode(FCurrentNode, kNewItemText, 0, 0);
  FBuilding = false;
  FCurrentNode->setExpanded(true);
  // A node with children is a submenu, which has no action.
  if (HandlerIndex(DataOf(FCurrentNode)) > 0) {
    // Taking % 100 keeps the disabled and checkable digits and drops the handler: 311 becomes 11.
    SetData(FCurrentNode, DataOf(FCurrentNode) % 100);
    EventHandlerCombo->setCurrentIndex(0);
  }
  // The current node now has a child, so the leaf-only controls are turned off without a full
  // refresh.
  separatorB->setEnabled(false);
  CheckableB->setEnabled(false);
  EventHandlerCombo->setEnabled(false);
}

void TMenuDesigner::DeleteItemBClick() {
  if (FCurrentNode == nullptr || FCurrentNode->parent() == nullptr) return;
  FModified = true;
  // Deleting the item also removes its subtree. The current node is then read back from the tree
  // and may be null, which Refresh tolerates.
  delete FCurrentNode;
  FCurrentNode = MenuTree->currentItem();
  Refresh();
}

void TMenuDesigner::CheckedBClick() {
  if (FCurrentNode == nullptr || LevelOf(FCurrentNode) < 2 || IsSeparator(FCurrentNode)) return;
  FModified = true;
  // The icon index moves by one: a disabled item's 2 becomes 3 when checked, and 3 goes back to 2.
  int image = ImageOf(FCurrentNode);
  if (IsCheckedImage(image)) {
    SetImage(FCurrentNode, image - 1);
  } else {
    SetImage(FCurrentNode, image + 1);
    // A checked item is checkable.
    if (Checkable(DataOf(FCurrentNode)) == 0) SetData(FCurrentNode, DataOf(FCurrentNode) + 10);
  }
  Refresh();
}

void TMenuDesigner::EnabledBClick() {
  if (FCurrentNode == nullptr || LevelOf(FCurrentNode) < 1 || IsSeparator(FCurrentNode)) return;
  FModified = true;
  // Flips the disabled digit and moves the icon by 2 with it: data 10 with image 1 becomes 11 with
  // image 3.
  int step = Disabled(DataOf(FCurrentNode)) == 1 ? -1 : 1;
  SetData(FCurrentNode, DataOf(FCurrentNode) + step);
  SetImage(FCurrentNode, ImageOf(FCurrentNode) + 2 * step);
  MenuTree->setFocus();
}

void TMenuDesigner::MakeSeparator(QTreeWidgetItem* node) {
  // FBuilding keeps the setText below from re-entering MenuTreeEdited, which would call
  // MakeSeparator again.
  FBuilding = true;
  // A separator has no action, so the handler index is dropped.
  SetData(node, DataOf(node) % 100);
  node->setText(0, kSeparatorText);
  node->setFlags(node->flags() & ~Qt::ItemIsEditable);
  if (ImageOf(node) == 1) SetImage(node, 0);
  FBuilding = false;
  Refresh();
}

void TMenuDesigner::separatorBClick() {
  // Only a childless node below the menus can become a separator.
  if (FCurrentNode == nullptr || LevelOf(FCurrentNode) < 2 || FCurrentNode->childCount() > 0) return;
  FModified = true;
  MakeSeparator(FCurrentNode);
}

void TMenuDesigner::CheckableBClick() {
  if (FCurrentNode == nullptr || LevelOf(FCurrentNode) < 2 || IsSeparator(FCurrentNode)) return;
  FModified = true;
  int data = DataOf(FCurrentNode);
  if (Checkable(data) == 1) {
    // Dropping the checkable digit turns 11 into 1, and the icon keeps only the disabled state.
    SetData(FCurrentNode, data - 10);
    SetImage(FCurrentNode, Disabled(data) * 2);  // the check mark goes with the checkbox
  } else {
    SetData(FCurrentNode, data + 10);
  }
  Refresh();
}

void TMenuDesigner::EventHandlerComboChange(int index) {
  if (FCurrentNode == nullptr || index < 0) return;
  // Replaces the hundreds: data 11 with index 3 gives 311.
  int data = DataOf(FCurrentNode) % 100 + index * 100;
  // An unchanged choice leaves FModified as it was.
  if (data == DataOf(FCurrentNode)) return;
  SetData(FCurrentNode, data);
  FModified = true;
}

void TMenuDesigner::MenuTreeEdited(QTreeWidgetItem* node) {
  FModified = true;
  // A caption typed as "(separator)" turns the item into a real separator.
  if (IsSeparator(node)) MakeSeparator(node);
  else if (node == FCurrentNode) Refresh();
}

void TMenuDesigner::OkButtonClick() {
  // The source is rewritten only after a change, but the frame's menu bar is shown again either
  // way.
  if (FModified && FFrame != nullptr && FMenuBar != nullptr) WriteFrameSource(FFrame, [this] { WriteMenus(); }, true);
  if (FFrame != nullptr) FFrame->ShowMenuBar();
  SetModalResult(platform::mrOk);
}

void TMenuDesigner::CancelButtonClick() { SetModalResult(platform::mrCancel); }

void TMenuDesigner::RemoveItemEvents(const platform::TMenuItem& item) {
  // Only leaves carry Action handlers, so only they are cleared, but every subtree is walked.
  if (item.Count() == 0) {
    RemoveTargetEvents(NameOf(&item));
    SetEventHandler(FFrame->FHandlerList, NameOf(&item), "OnAction", "");
  }
  for (int i = 0; i < item.Count(); ++i) RemoveItemEvents(*item.Items(i));
}

void TMenuDesigner::WriteMenus() {
  // Menus are removed from the back, and each menu's item events are cleared before the menu is
  // deleted.
  while (!FMenuBar->Items.empty()) {
    platform::TMenuItem* menu = FMenuBar->Items.back();
    for (int i = 0; i < menu->Count(); ++i) RemoveItemEvents(*menu->Items(i));
    FMenuBar->Items.pop_back();
    delete menu;
  }
  // The old Java declarations and construction lines are removed before the new ones are written,
  // so nothing is duplicated.
  RemoveMenuCode();
  QTreeWidgetItem* root = MenuTree->topLevelItem(0);
  // Writing stops once a marker is lost, leaving the rest of the tree unwritten.
  for (int i = 0; root != nullptr && i < root->childCount() && !workbench::MarkerLost; ++i) {
    const QTreeWidgetItem* node = root->child(i);
    int data = DataOf(node);
    auto* menu = new TJMenuItem(TextOf(node), FMenuBar);
    menu->setObjectName(QString::fromStdString(GetNodeItemName(node)));
    menu->SetEnabled(Disabled(data) == 0);
    menu->Checkable = Checkable(data) == 1;
    FMenuBar->addMenu(menu->SubMenu());
    FMenuBar->Items.push_back(menu);
    // Only the first call finds the zero value to replace.
    WriteMenuBarHeight();
    WriteMenuCode(*menu, NameOf(FMenuBar));
    WriteSubItems(*menu, node);
  }
}

void TMenuDesigner::WriteSubItems(platform::TMenuItem& parent, const QTreeWidgetItem* node) {
  for (int i = 0; i < node->childCount() && !workbench::MarkerLost; ++i) {
    const QTreeWidgetItem* child = node->child(i);
    int data = DataOf(child);
    const std::string name = GetNodeItemName(child);
    // Separators are written with the caption "-", which WriteMenuItemCode turns into an
    // addSeparator call.
    auto* item = new TJMenuItem(IsSeparator(child) ? "-" : TextOf(child), FMenuBar);
    item->setObjectName(QString::fromStdString(name));
    item->Checkable = Checkable(data) == 1;
    // SetChecked is called for checkable items and for any item whose icon shows a check.
    if (item->Checkable || IsCheckedImage(ImageOf(child))) item->SetChecked(IsCheckedImage(ImageOf(child)));
    item->SetEnabled(Disabled(data) == 0);
    SetDesignTag(item, -1);
    TFrame* frame = FFrame;
    item->OnClick = [frame, item] { frame->MenuItemClick(item); };
    parent.Insert(parent.Count(), item);

    // Any event recorded under this name, possibly by an earlier item at the same position, is
    // cleared before the new handler is set.
    RemoveTargetEvents(name);
    SetEventHandler(FFrame->FHandlerList, name, "OnAction", "");
    if (child->childCount() == 0) {
      WriteMenuItemCode(*item, NameOf(&parent));
      int handlerIndex = HandlerIndex(data);
      // Index 0 is "(none)", and an index beyond the combo's entries writes no handler.
      if (handlerIndex > 0 && handlerIndex < EventHandlerCombo->count() && !IsSeparator(child)) {
        std::string handler = EventHandlerCombo->itemText(handlerIndex).toStdString();
        WriteActionEvent(name, handler);
        SetEventHandler(FFrame->FHandlerList, name, "OnAction", handler);
      }
    } else {
      // A node with children is written as a Menu, which then holds its own items.
      WriteMenuCode(*item, NameOf(&parent));
    }
    WriteSubItems(*item, child);
  }
}

void WriteMenuCode(const platform::TMenuItem& menu, const std::string& parentName) {
  const std::string n = NameOf(&menu);
  // For menu "menuBar1File0" under "menuBar1", the source gets 'public Menu menuBar1File0;', then
  // 'menuBar1File0 = new Menu("File");' and 'menuBar1.add(menuBar1File0);', with '.enable(false)'
  // between them when disabled.
  std::vector<std::string> construction = {n + " = new Menu(" + QuotedCaption(menu) + ");"};
  if (!menu.Enabled()) construction.push_back(n + ".enable(false);");
  construction.push_back(parentName + ".add(" + n + ");");
  WriteMenuLines("public Menu " + n + ";", construction);
}

void WriteMenuItemCode(const platform::TMenuItem& item, const std::string& parentName) {
  if (item.Caption() == "-") {
    // A separator needs no field, so only the addSeparator call on its parent is written.
    WriteMenuLines({}, {parentName + ".addSeparator();"});
    return;
  }
  const std::string n = NameOf(&item);
  const auto* designed = qobject_cast<const TJMenuItem*>(&item);
  const std::string javaClass = designed != nullptr && designed->Checkable ? "CheckboxMenuItem" : "MenuItem";
  std::vector<std::string> construction = {n + " = new " + javaClass + "(" + QuotedCaption(item) + ");"};
  // Only a CheckboxMenuItem has a state to set.
  if (item.Checked() && javaClass == "CheckboxMenuItem") construction.push_back(n + ".setState(true);");
  if (!item.Enabled()) construction.push_back(n + ".enable(false);");
  construction.push_back(parentName + ".add(" + n + ");");
  WriteMenuLines("public " + javaClass + " " + n + ";", construction);
}

void RemoveMenuCode() {
  // Nothing is done unless the frame's source can be activated.
  if (!ActivateFrameSource()) return;
  platform::TRichEdit* edit = ActivePage();
  // The caret is saved because deleting lines would move it; it is restored at the end.
  int caret = edit->SelStart();
  int start = GetLineIndex(kDeclarationMarker);
  int end = GetLineIndex(kDeclarationEndMarker);
  if (start < 0 || end < 0) {
    LoseMarker();
    return;
  }
  // Walking upward keeps deletions from shifting lines not yet visited. The spaces around each
  // word leave the MenuBar declaration in place, since it has no space right after "Menu".
  for (int i = end - 1; i > start; --i) {
    std::string line = Lines().Get(i);
    for (const char* word : {" CheckboxMenuItem ", " MenuItem ", " Menu "})
      if (line.find(word) != std::string::npos) {
        Lines().Delete(i);
        break;
      }
  }
  int bar = GetLineIndex("new MenuBar()");
  int set = GetLineIndex("setMenuBar(");
  if (bar < 0 || set < 0) {
    LoseMarker();
    return;
  }
  // Removes everything strictly between the menu bar's creation and the setMenuBar call, which is
  // where WriteMenuLines puts construction lines.
  for (int i = set - 1; i > bar; --i) Lines().Delete(i);
  edit->SetSelStart(caret);
}

}  // namespace designer
