/*
 * Qt widgets given the property and event style of the rest of the program: buttons with glyphs
 * parsed on first draw and grouped down states, tab pages, a status bar of panels that elide their
 * text, and a list box with click and double-click handlers. Handlers are members such as
 * `OnClick`, `OnChange` and `OnDblClick`, tested for being set and then called from Qt signals
 * wired with `Connect`. Double-click handlers run through `HandleEvent`. `TPageControl` calls no
 * `OnChange` while the program itself changes pages, and `TListBox` reports a click on the entry
 * already chosen.
 */
#include "platform/Controls.h"
#include "platform/HandlerGuard.h"

#include <QFile>
#include <QIconEngine>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace platform {

namespace {

// A button picture parsed when it is first drawn: a start-up builds hundreds of buttons and
// parsing each picture at once costs more than drawing the few that show. The size asked for
// is the size given, since every picture is square.
class TDeferredGlyph : public QIconEngine {
 public:
  explicit TDeferredGlyph(QString resource) : resource_(std::move(resource)) {}
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Parsed().pixmap(size, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Parsed().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  // The copy takes the resource name and any icon already parsed.
  QIconEngine* clone() const override { return new TDeferredGlyph(*this); }
  QString key() const override { return QStringLiteral("TDeferredGlyph"); }
  // Reports a picture before parsing, so that `QIcon` does not treat the engine as empty. `Glyph`
  // makes one only for a resource that exists.
  bool isNull() override { return false; }

 private:
  QIcon& Parsed() {
    if (icon_.isNull()) icon_ = QIcon(resource_);
    return icon_;
  }
  QString resource_;
  QIcon icon_;
};

}  // namespace

QIcon Glyph(const std::string& name) {
  const QString resource = ":/" + QString::fromStdString(name) + ".svg";
  // "open" looks for ":/open.svg". A missing resource gives a null icon, so the button shows no
  // picture.
  return QFile::exists(resource) ? QIcon(new TDeferredGlyph(resource)) : QIcon();
}

// A status panel keeps its whole text and shows as much of it as the panel's width holds.
class TStatusPanel : public QLabel {
 public:
  explicit TStatusPanel(QWidget* parent) : QLabel(parent) {}
  const QString& FullText() const { return text_; }
  void SetFullText(const QString& text) {
    text_ = text;
    Elide();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    Elide();
  }

 private:
  void Elide() {
    // The width inside the frame, less margin and indent on both sides, kept at zero or more for
    // `elidedText`.
    const int room = contentsRect().width() - 2 * margin() - 2 * indent();
    const QString shown = fontMetrics().elidedText(text_, Qt::ElideMiddle, std::max(room, 0));
    setText(shown);
    // The tooltip carries the full text only while the panel shows it cut.
    setToolTip(shown == text_ ? QString() : text_);
  }
  QString text_;
};

TSpeedButton::TSpeedButton(QWidget* parent, const std::string& name, const std::string& hint, int groupIndex)
    : QToolButton(parent), groupIndex_(groupIndex) {
  setObjectName(QString::fromStdString(name));
  setToolTip(QString::fromStdString(hint));
  setFixedSize(24, 24);
  setAutoRaise(true);
  // Group index 0 gives a plain button; a positive index gives one that stays down.
  setCheckable(groupIndex > 0);
  Connect(this, &QToolButton::clicked, this, [this] { Click(); });
}

void TSpeedButton::SetGlyph(const std::string& name) {
  setIcon(Glyph(name));
  setIconSize(QSize(16, 16));
  setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::SetDown(bool down) {
  // Releasing, or any change to an ungrouped button, touches only this button. Pressing a grouped
  // one releases every sibling of the same group under the same parent, so the button needs a
  // parent.
  if (!down || groupIndex_ == 0) {
    setChecked(down);
    return;
  }
  for (TSpeedButton* sibling : parentWidget()->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly))
    if (sibling->groupIndex_ == groupIndex_) sibling->setChecked(sibling == this);
}

void TSpeedButton::Click() {
  // Clicking a checkable button that is down toggles it up, so a grouped button is put down again
  // and one in each group stays down.
  if (groupIndex_ > 0) SetDown(true);
  if (OnClick) OnClick();
}

TPanel::TPanel(QWidget* parent, const std::string& name) : QFrame(parent) {
  setObjectName(QString::fromStdString(name));
}

void TTabSheet::SetCaption(const std::string& caption) {
  caption_ = caption;
  // A page sits in the tab widget's inner stack, so the tab widget is two parents up. A sheet not
  // yet added only keeps the caption.
  if (auto* pages = qobject_cast<QTabWidget*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
    pages->setTabText(pages->indexOf(this), QString::fromStdString(caption));
}

int TTabSheet::PageIndex() const {
  auto* pages = qobject_cast<QTabWidget*>(parentWidget() ? parentWidget()->parentWidget() : nullptr);
  // Gives -1 for a sheet not held by a tab widget. `indexOf` takes a non-const pointer.
  return pages ? pages->indexOf(const_cast<TTabSheet*>(this)) : -1;
}

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
  Connect(this, &QTabWidget::currentChanged, this, [this](int) {
    if (!changingByProgram_ && OnChange) OnChange();
  });
}

void TPageControl::SetActivePageIndex(int index) {
  // The flag is set around the change, so the `currentChanged` it emits does not call `OnChange`;
  // only the user's own changes do.
  changingByProgram_ = true;
  setCurrentIndex(index);
  changingByProgram_ = false;
}

TTabSheet* TPageControl::AddPage(const std::string& caption) {
  auto* sheet = new TTabSheet(caption);
  // Adding the first tab makes it current and emits `currentChanged`, which is kept from
  // `OnChange` as above.
  changingByProgram_ = true;
  addTab(sheet, QString::fromStdString(caption));
  changingByProgram_ = false;
  return sheet;
}

TStatusBar::TStatusBar(QWidget* parent, const std::vector<int>& widths) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  for (size_t i = 0; i < widths.size(); ++i) {
    auto* panel = new TStatusPanel(this);
    const bool last = i + 1 == widths.size();
    // The last panel takes the remaining width with its given width as a minimum (stretch 1). The
    // others keep their given widths.
    if (last) panel->setMinimumWidth(widths[i]);
    else panel->setFixedWidth(widths[i]);
    addWidget(panel, last ? 1 : 0);
    panels_.push_back(panel);
    SetPanelBevel(static_cast<int>(i), true);
  }
}

std::string TStatusBar::PanelText(int index) const {
  // `at` throws std::out_of_range for an index outside the panels.
  return panels_.at(static_cast<size_t>(index))->FullText().toStdString();
}

void TStatusBar::SetPanelText(int index, const std::string& text) {
  panels_.at(static_cast<size_t>(index))->SetFullText(QString::fromStdString(text));
}

void TStatusBar::SetPanelAlignment(int index, Qt::Alignment alignment) {
  panels_.at(static_cast<size_t>(index))->setAlignment(alignment);
}

void TStatusBar::SetPanelBevel(int index, bool sunken) {
  panels_.at(static_cast<size_t>(index))->setFrameStyle(sunken ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
}

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
  Connect(this, &QListWidget::itemSelectionChanged, this, [this] { Click(); });
  // A click on another entry already calls `Click` through the selection change. This one calls it
  // only for the entry chosen at the press, so no click is reported twice.
  Connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (item == chosenAtPress_) Click();
  });
}

void TListBox::Click() {
  if (OnClick) OnClick();
}

// A click on the entry chosen before changes no selection, yet it is a click all the same.
void TListBox::mousePressEvent(QMouseEvent* event) {
  QList<QListWidgetItem*> chosen = selectedItems();
  // Recorded only in single selection with exactly one entry chosen, else null, which no clicked
  // entry matches.
  chosenAtPress_ = selectionMode() == SingleSelection && chosen.size() == 1 ? chosen.first() : nullptr;
  QListWidget::mousePressEvent(event);
}

std::string TListBox::Items(int index) const {
  QListWidgetItem* it = item(index);
  return it ? it->text().toStdString() : std::string();
}

void TListBox::AddItem(const std::string& text) { addItem(QString::fromStdString(text)); }

void TListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  // The base class runs first, so the selection follows the double click before `OnDblClick` sees
  // it.
  if (OnDblClick) HandleEvent([&] { OnDblClick(); });
}

void TListBox::keyPressEvent(QKeyEvent* event) {
  // Return or keypad Enter, with no modifier but the keypad's, opens the current entry when
  // `OpensOnReturn` is set. Every other key goes to the list.
  const bool opens = OpensOnReturn && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                     (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && currentItem() != nullptr;
  if (!opens) {
    QListWidget::keyPressEvent(event);
    return;
  }
  // Emitted so that listeners of `itemDoubleClicked` see the same as for a mouse double click.
  emit itemDoubleClicked(currentItem());
  if (OnDblClick) HandleEvent([&] { OnDblClick(); });
}

// Qt makes the first entry current on a keyboard focus without choosing it, and the first arrow
// key would then pass it by.
void TListBox::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  if (selectedItems().isEmpty() && currentItem() != nullptr)
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

}  // namespace platform
