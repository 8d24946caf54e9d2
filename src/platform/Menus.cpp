/*
 * Builds menus on Qt actions. Each TMenuItem owns a QAction and, once it gets children, a QMenu
 * that lists their actions in the order of items_. A shortcut press on an item's action, or a key
 * offered through TakeMenuKey, runs ClickByShortCut, which clicks each menu above the item from
 * the top down and then the item itself. An application-wide event filter strips the typed text
 * from Alt and Ctrl key presses. Context menus give their items a widget-scoped shortcut context.
 */
#include "platform/Menus.h"
#include "platform/HandlerGuard.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcutEvent>

#include "platform/Captions.h"
#include "platform/Forms.h"

namespace platform {

namespace {

constexpr const char* kSeparatorCaption = "-";

// A menu item's action: its shortcut runs the item through its menus, not straight away.
class TMenuAction final : public QAction {
 public:
  TMenuAction(const QString& caption, TMenuItem* item) : QAction(caption, item), item_(item) {}

 protected:
  // An ambiguous shortcut, one bound to more than one action, goes to QAction's own handling. Any
  // other shortcut runs the item through its menus inside HandleEvent and counts as handled, so
  // the action's triggered signal does not fire for the key.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
      return QAction::event(event);
    HandleEvent([this] { item_->ClickByShortCut(); });
    return true;
  }

 private:
  TMenuItem* item_;
};

// Only menu bars that are direct children of the window are searched, in their order. The first
// item at any depth with the key is returned, even when it is disabled or hidden.
TMenuItem* MenuBarItemWithKey(QWidget* window, const QKeySequence& key) {
  if (window == nullptr) return nullptr;
  for (TMainMenu* bar : window->findChildren<TMainMenu*>(Qt::FindDirectChildrenOnly))
    for (TMenuItem* menu : bar->Items)
      if (TMenuItem* item = menu->FindShortCut(key)) return item;
  return nullptr;
}

}  // namespace

TMenuItem::TMenuItem(const std::string& caption, QObject* owner, TAmpersand ampersand)
    : QObject(owner), ampersand_(ampersand), action_(new TMenuAction(QString(), this)) {
  SetCaption(caption);
  Connect(action_, &QAction::triggered, this, [this] { Click(); });
}

// SubMenu makes menu_ without a parent, so the item deletes it itself.
TMenuItem::~TMenuItem() { delete menu_; }

std::string TMenuItem::Caption() const {
  // A separator reports "-" whatever its text, since SetCaption clears the text of a separator.
  if (action_->isSeparator()) return kSeparatorCaption;
  return (ampersand_ == TAmpersand::Character ? WrittenCaption(action_->text()) : action_->text()).toStdString();
}

// A separator shows no text: a menu would draw its caption beside the line.
void TMenuItem::SetCaption(const std::string& caption) {
  const bool separator = caption == kSeparatorCaption;
  action_->setSeparator(separator);
  const QString text = QString::fromStdString(caption);
  action_->setText(separator ? QString() : ampersand_ == TAmpersand::Character ? ShownAsWritten(text) : text);
}

std::string TMenuItem::ShortCut() const { return action_->shortcut().toString().toStdString(); }

void TMenuItem::SetShortCut(const std::string& keys) {
  action_->setShortcut(QKeySequence(QString::fromStdString(keys)));
}

void TMenuItem::SetChecked(bool checked) {
  // The action is made checkable first, because Qt lets only checkable actions be checked.
  action_->setCheckable(true);
  action_->setChecked(checked);
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == item) return static_cast<int>(i);
  return -1;
}

QMenu* TMenuItem::SubMenu() {
  if (menu_ == nullptr) {
    menu_ = new QMenu();
    // The title is copied once, when the menu is made. aboutToShow then runs OnClick each time the
    // menu opens, which makes a submenu item's OnClick its opening handler.
    menu_->setTitle(action_->text());
    action_->setMenu(menu_);
    Connect(menu_, &QMenu::aboutToShow, this, [this] {
      if (OnClick) OnClick();
    });
  }
  return menu_;
}

TMenuItem* TMenuItem::Add(const std::string& caption, std::function<void()> onClick, const std::string& keys) {
  // The child is parented to this item, and ParentItem relies on that to walk up through the
  // menus.
  auto* item = new TMenuItem(caption, this);
  item->OnClick = std::move(onClick);
  if (!keys.empty()) item->SetShortCut(keys);
  Insert(Count(), item);
  return item;
}

void TMenuItem::Insert(int index, TMenuItem* item) {
  item->setParent(this);
  QMenu* menu = SubMenu();
  QAction* before = nullptr;
  // The index goes into items_ unchecked, so it must lie within 0..Count(). At Count, before stays
  // null and insertAction appends.
  if (index < Count()) before = items_[static_cast<size_t>(index)]->Action();
  menu->insertAction(before, item->Action());
  items_.insert(items_.begin() + index, item);
}

// The separator exists only as an action in the QMenu and is not in items_, so Count, Items and
// Insert positions count real items alone.
void TMenuItem::AddSeparator() { SubMenu()->addSeparator(); }

void TMenuItem::Remove(TMenuItem* item) {
  int index = IndexOf(item);
  if (index < 0) return;
  items_.erase(items_.begin() + index);
  if (menu_ != nullptr) menu_->removeAction(item->Action());
  // The item may be the one whose click is running now.
  item->deleteLater();
}

void TMenuItem::Click() {
  if (OnClick) OnClick();
}

TMenuItem* TMenuItem::ParentItem() const { return qobject_cast<TMenuItem*>(parent()); }

void TMenuItem::ClickByShortCut() {
  std::vector<TMenuItem*> menus;
  // Inserting at the front puts the topmost menu first. Example: for File > Recent > item, File is
  // clicked, then Recent, then the item. A disabled or hidden menu stops the chain.
  for (TMenuItem* menu = ParentItem(); menu != nullptr; menu = menu->ParentItem()) menus.insert(menus.begin(), menu);
  for (TMenuItem* menu : menus) {
    if (!menu->Enabled() || !menu->Visible()) return;
    menu->Click();
  }
  if (Enabled() && Visible()) Click();
}

TMenuItem* TMenuItem::FindShortCut(const QKeySequence& key) {
  // An item without a shortcut never matches, even an empty key.
  if (!action_->shortcut().isEmpty() && action_->shortcut() == key) return this;
  for (TMenuItem* item : items_)
    if (TMenuItem* found = item->FindShortCut(key)) return found;
  return nullptr;
}

TMainMenu::TMainMenu(QWidget* owner) : QMenuBar(owner) {}

TMenuItem* TMainMenu::Add(const std::string& caption, std::function<void()> onOpen) {
  auto* item = new TMenuItem(caption, this);
  item->OnClick = std::move(onOpen);
  addMenu(item->SubMenu());
  Items.push_back(item);
  return item;
}

bool TakeMenuKey(QWidget* window, const QKeyEvent& event) {
  // The keypad modifier is dropped so a keypad digit matches the same shortcut as a digit on the
  // main row.
  const QKeySequence key(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
  TMenuItem* item = MenuBarItemWithKey(window, key);
  TForm* main = Application() != nullptr ? Application()->MainForm : nullptr;
  if (item == nullptr && window != main && main != nullptr && main->isEnabled() &&
      QApplication::activeModalWidget() == nullptr)
    item = MenuBarItemWithKey(main, key);
  if (item == nullptr) return false;
  HandleEvent([item] { item->ClickByShortCut(); });
  return true;
}

namespace {

// True for an Alt or Ctrl key whose text starts with a printable character, the kind a text
// control would type.
bool TypesWithCommandKey(const QKeyEvent& key) {
  return (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != 0 && !key.text().isEmpty() &&
         key.text().front().isPrint();
}

class TCommandKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!TypesWithCommandKey(*key)) return false;
    // A copy with empty text goes to the same widget, so the widget still sees the key and its
    // modifiers but has nothing to type. The original takes the copy's accepted state, and
    // returning true stops the original.
    QKeyEvent bare(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                   key->nativeModifiers(), QString(), key->isAutoRepeat(), key->count());
    QApplication::sendEvent(watched, &bare);
    event->setAccepted(bare.isAccepted());
    return true;
  }
};

}  // namespace

// The filter is parented to the application object, which owns it.
void KeepCommandKeysFromTyping(QApplication& application) { application.installEventFilter(new TCommandKeys(&application)); }

TPopupMenu::TPopupMenu(QWidget* owner) : QObject(owner), owner_(owner), root_("", this) {}

TMenuItem* TPopupMenu::Add(const std::string& caption, std::function<void()> onClick, const std::string& keys) {
  // The shortcut is shown in the menu only: the window's menu bar, the main form's menu or the
  // control itself answers the same key.
  TMenuItem* item = root_.Add(caption, std::move(onClick), keys);
  item->Action()->setShortcutContext(Qt::WidgetShortcut);
  return item;
}

void TPopupMenu::Popup(int x, int y) {
  // OnPopup runs before the menu opens, so it can still change items. The point is passed to
  // QMenu::popup as global screen coordinates.
  if (OnPopup) OnPopup();
  root_.SubMenu()->popup(QPoint(x, y));
}

}  // namespace platform
