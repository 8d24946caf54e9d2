/*
 * The form designer's drawing surface. TFrame is a window on which palette components are placed,
 * selected, moved, sized and deleted, and each gesture's change is written into the frame's source
 * inside WriteFrameSource. An application-wide event filter hands the key and mouse events of the
 * frame's window to Hook, which dispatches to the press, move, release and key methods; the flags
 * FButtonDown, FMoving, FResizing, FCtrlMoving, FShiftSizing and FDoubleClicked join a gesture's
 * start to its end. SaveGeometry at the start records the geometry whose difference is written at
 * the end. After each source write Released() is checked before members are touched again, since
 * lost-marker recovery may take the frame away.
 */
#include "designer/FormDesigner_f.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <algorithm>
#include <set>

#include "designer/CodeWriter_f.h"
#include "designer/DesignText.h"
#include "designer/EventWriters.h"
#include "designer/JavaType.h"
#include "designer/Lib.h"
#include "designer/MenuDesigner_f.h"
#include "designer/ObjIns.h"
#include "platform/Captions.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/RichEdit.h"
#include "platform/SysUtils.h"
#include "workbench/Editor.h"
#include "workbench/Main.h"

namespace designer {

namespace {

// Where a new design frame opens, as outer geometry: a 400 x 300 client area.
constexpr int kNewFrameLeft = 200;
constexpr int kNewFrameTop = 120;
// The outer width is the 400 client pixels plus one frame border on each side; the height adds the
// caption bar as well as the top and bottom borders.
constexpr int kNewFrameWidth = 400 + 2 * platform::WindowMetricsConst::FrameWidth;
constexpr int kNewFrameHeight =
    300 + platform::WindowMetricsConst::CaptionHeight + 2 * platform::WindowMetricsConst::FrameHeight;

// The background FormCreate gives every new frame.
constexpr unsigned kSilver = 0xC0C0C0;
// Side, in pixels, of each black selection handle; ShowHandles centres the squares on the
// selection's edges.
constexpr int kHandleSize = 5;
// Side of the square markers: the menu bar's MMB and the file dialog's button.
constexpr int kMarkerSize = 29;

// The dynamic property that holds a component's place in its frame's creation order.
constexpr const char* kCreationOrder = "CreationOrder";

// Shown when the menu bar's marker is deleted while the bar still holds menus; the deletion is
// then refused.
constexpr const char* kMenuBarNotEmpty =
    "   MenuBar is not empty !\r\r   Open Menu Designer and Remove MenuItems first.   ";

// The name becomes the prefix of the handle panel's object name "<name>_Dot_Panel"; MousePress
// cuts it back out into FHandleName, which DragHandle tests to decide which edges follow the
// cursor.
struct THandleSpec {
  const char* name;
  Qt::CursorShape cursor;
};
// In the order LT, T, RT, R, RB, B, LB, L.
constexpr THandleSpec kHandles[8] = {
    {"LT", Qt::SizeFDiagCursor}, {"T", Qt::SizeVerCursor},    {"RT", Qt::SizeBDiagCursor},
    {"R", Qt::SizeHorCursor},    {"RB", Qt::SizeFDiagCursor}, {"B", Qt::SizeVerCursor},
    {"LB", Qt::SizeBDiagCursor}, {"L", Qt::SizeHorCursor},
};

// Built from the workbench's design font settings, and given to the frame and to each new control.
QFont DesignFace() {
  const workbench::TDesignFont& design = workbench::DesignFont;
  QFont face(QString::fromStdString(design.Name), design.Size);
  face.setBold(design.Bold);
  return face;
}

// The combo entry is found by its "name : class" text, so this must run while the component still
// has the name it was listed under; when no entry matches, nothing is removed.
void RemoveInspectorEntry(const QObject* component) {
  QComboBox* combo = ObjInsForm->ComboBox1;
  int index = combo->findText(QString::fromStdString(InspectorEntry(component)));
  if (index >= 0) combo->removeItem(index);
}

// An unknown kind gives a default QSize, which is invalid (-1 by -1).
QSize PaletteSize(int kind) {
  const TComponentKindInfo* info = ComponentKindInfo(kind);
  return info != nullptr ? QSize(info->width, info->height) : QSize();
}

// The point pulled into the rectangle.
QPoint Confined(QPoint point, const QRect& area) {
  // The max guards an empty rectangle, whose right is left - 1: with left 50 and width 0, right is
  // 49, and x is pulled to 50 instead of clamping with a reversed range.
  return {std::clamp(point.x(), area.left(), std::max(area.left(), area.right())),
          std::clamp(point.y(), area.top(), std::max(area.top(), area.bottom()))};
}

// The parent's client area in screen coordinates: the drag's cursor stays in it.
QRect ParentAreaOnScreen(const QWidget* component) {
  // The rectangle starts at the parent's top-left in screen coordinates and has the parent's size;
  // the component must have a parent.
  const QWidget* parent = component->parentWidget();
  return {parent->mapToGlobal(QPoint(0, 0)), parent->size()};
}

// The frame's drawing area, on which the grid is drawn.
class TClientArea : public QWidget {
 public:
  // The frame keeps this widget as FClientArea; the handles, the markers and the components placed
  // on the surface are its children.
  explicit TClientArea(TFrame* frame) : QWidget(frame), frame_(frame) {}

 protected:
  // Painting goes through platform::HandleEvent, like every event entry of the frame.
  void paintEvent(QPaintEvent* event) override {
    platform::HandleEvent([&] { frame_->FormPaint(event); });
  }

 private:
  TFrame* frame_;
};

}  // namespace

std::string NameOf(const QObject* component) { return component->objectName().toStdString(); }

// Only the part after the last "::" is kept: "designer::TTextField" gives "TTextField"; a name
// without a scope comes back whole.
std::string ClassNameOf(const QObject* component) {
  std::string name = component->metaObject()->className();
  size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

// The inspector's combo lists components by this exact text; CreateFromPalette adds it and
// RemoveInspectorEntry searches for it.
std::string InspectorEntry(const QObject* component) { return NameOf(component) + " : " + ClassNameOf(component); }

// Walks up from the widget itself; nullptr when no ancestor is a TFrame.
TFrame* FrameOf(QWidget* component) {
  for (QWidget* widget = component; widget != nullptr; widget = widget->parentWidget())
    if (auto* frame = qobject_cast<TFrame*>(widget)) return frame;
  return nullptr;
}

// A component placed directly on the surface has the frame's client area as its parent, which has
// no design name, so the frame's name stands for it; inside a panel the panel's name is given.
std::string ContainerName(const QWidget* component) {
  const QWidget* container = component->parentWidget();
  if (auto* frame = qobject_cast<const TFrame*>(container->parentWidget()); frame && frame->ClientArea() == container)
    return frame->Name();
  return NameOf(container);
}

// Packs red into the low byte, green into the next and blue into the third, dropping alpha: red
// 0x12, green 0x34, blue 0x56 give 0x563412.
unsigned ColourOf(const QWidget* widget, QPalette::ColorRole role) {
  QColor c = widget->palette().color(role);
  return static_cast<unsigned>(c.red()) | static_cast<unsigned>(c.green()) << 8 |
         static_cast<unsigned>(c.blue()) << 16;
}

// Right is tested before centre, and anything else, left or justified, gives 0.
int LabelAlignment(const QLabel& label) {
  Qt::Alignment horizontal = label.alignment() & Qt::AlignHorizontal_Mask;
  if (horizontal & Qt::AlignRight) return 1;
  if (horizontal & Qt::AlignHCenter) return 2;
  return 0;
}

// Window is the fill of plain widgets and Base that of editing controls, so both are set; autoFill
// makes a plain widget paint its background at all.
void SetBackground(QWidget* widget, unsigned colour) {
  QPalette colours = widget->palette();
  colours.setColor(QPalette::Window, platform::ToQColor(colour));
  colours.setColor(QPalette::Base, platform::ToQColor(colour));
  widget->setPalette(colours);
  widget->setAutoFillBackground(true);
}

// A form keeps its Tag as a member, every other object in the dynamic property "Tag", which reads
// 0 when it was never set.
int DesignTag(const QObject* component) {
  if (auto* form = qobject_cast<const platform::TForm*>(component)) return form->Tag;
  return component->property("Tag").toInt();
}

void SetDesignTag(QObject* component, int tag) {
  if (auto* form = qobject_cast<platform::TForm*>(component)) form->Tag = tag;
  else component->setProperty("Tag", tag);
}

// The design values live in dynamic properties because the bar itself clamps its value into its
// range. For example, after SetScrollValues with value 20, minimum 10 and maximum 5, the bar shows
// range 10..10 and value 10, yet this still returns 20, 10 and 5. A bar never set returns its own
// value and range.
TScrollValues ScrollValues(const QWidget* scrollbar) {
  const auto& bar = static_cast<const QScrollBar&>(*scrollbar);
  const QVariant value = bar.property("ScrollValue");
  if (!value.isValid()) return {bar.value(), bar.minimum(), bar.maximum()};
  return {value.toInt(), bar.property("ScrollMin").toInt(), bar.property("ScrollMax").toInt()};
}

void SetScrollValues(QWidget* scrollbar, const TScrollValues& values) {
  auto& bar = static_cast<QScrollBar&>(*scrollbar);
  bar.setProperty("ScrollValue", values.value);
  bar.setProperty("ScrollMin", values.minimum);
  bar.setProperty("ScrollMax", values.maximum);
  bar.setRange(values.minimum, std::max(values.minimum, values.maximum));
  bar.setValue(values.value);
}

// A button takes "&" for an access mark; on the surface it is the character the running program shows.
std::string ComponentCaption(const QWidget* component) {
  if (auto* button = qobject_cast<const QAbstractButton*>(component))
    return platform::WrittenCaption(button->text()).toStdString();
  if (auto* label = qobject_cast<const QLabel*>(component)) return label->text().toStdString();
  if (auto* edit = qobject_cast<const QLineEdit*>(component)) return edit->text().toStdString();
  if (auto* memo = qobject_cast<const QPlainTextEdit*>(component)) return memo->toPlainText().toStdString();
  return {};
}

// Kinds without a caption ignore the text.
void SetComponentCaption(QWidget* component, const std::string& caption) {
  QString text = QString::fromStdString(caption);
  if (auto* button = qobject_cast<QAbstractButton*>(component)) button->setText(platform::ShownAsWritten(text));
  else if (auto* label = qobject_cast<QLabel*>(component)) label->setText(text);
  else if (auto* edit = qobject_cast<QLineEdit*>(component)) edit->setText(text);
  else if (auto* memo = qobject_cast<QPlainTextEdit*>(component)) memo->setPlainText(text);
}

// The caption follows the name only while the two are equal, so the comparison must come before
// the rename: a button named and captioned "Button1" renamed "OK" is captioned "OK", while one
// captioned "Save" keeps "Save".
void SetComponentName(QWidget* component, const std::string& name) {
  if (ComponentCaption(component) == component->objectName().toStdString()) SetComponentCaption(component, name);
  component->setObjectName(QString::fromStdString(name));
}

// Gives the multiples of the spacing from `from` rounded down to `to` rounded down; a spacing
// below 1 counts as 1. With from 7, to 25 and spacing 8 the lines are 0, 8, 16 and 24.
std::vector<int> GridLines(int from, int to, int spacing) {
  int g = std::max(spacing, 1);
  std::vector<int> lines;
  for (int at = (from / g) * g; at <= (to / g) * g; at += g) lines.push_back(at);
  return lines;
}

namespace {

// Java draws a font of N points N pixels high: its text space has 72 dots to the inch, where the
// screen has more. A control on the surface draws its text at that scale, so that its caption takes
// the room it will take in the Java program ("CheckBox1" fits a new check box's 97 pixels); its
// font, and so the font the inspector and the code writer read, keeps its size in points.
constexpr int kJavaDotsPerInch = 72;

template <class Control>
class TJavaScaled : public Control {
 public:
  using Control::Control;

 protected:
  // Only the two dots-per-inch metrics are replaced; every other metric comes from the control
  // itself.
  int metric(QPaintDevice::PaintDeviceMetric metric) const override {
    if (metric == QPaintDevice::PdmDpiX || metric == QPaintDevice::PdmDpiY) return kJavaDotsPerInch;
    return Control::metric(metric);
  }
};

}  // namespace

// Returns nullptr for the menu bar, the image, the file dialog and any unknown kind;
// CreatePaletteComponent builds the first three itself.
QWidget* NewSurfaceControl(int kind, QWidget* container) {
  switch (kind) {
    case ckButton: return new TJavaScaled<platform::TButton>(container);
    case ckPanel: {
      auto* panel = new platform::TPanel(container);
      // A plain box frame outlines the panel on the surface.
      panel->setFrameStyle(QFrame::Box | QFrame::Plain);
      return panel;
    }
    case ckTextField: {
      auto* field = new TJavaScaled<TTextField>(container);
      // The arrow cursor keeps the surface from showing a text cursor over the field.
      field->setCursor(Qt::ArrowCursor);
      return field;
    }
    case ckTextArea: {
      auto* area = new TTextArea(container);
      area->viewport()->setCursor(Qt::ArrowCursor);
      // Both bars are always shown and lines do not wrap, so the area looks the same whatever text
      // it holds.
      area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      area->setTabChangesFocus(false);
      area->setLineWrapMode(QPlainTextEdit::NoWrap);
      return area;
    }
    case ckLabel: {
      // Shown as the running program shows it: what looks like markup is text.
      auto* label = new TJavaScaled<platform::TLabel>(container);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ckCheckbox: return new TJavaScaled<platform::TCheckBox>(container);
    case ckRadioButton: return new TJavaScaled<platform::TRadioButton>(container);
    case ckChoice: return new TJavaScaled<TChoice>(container);
    case ckList: return new TList(container);
    case ckScrollbar: {
      auto* bar = new platform::TScrollBar(container);
      bar->setPageStep(10);
      bar->setSingleStep(1);
      // A new bar starts with range 0..0; SetScrollValues later gives it the design's values.
      bar->setRange(0, 0);
      return bar;
    }
    default: return nullptr;
  }
}

// The order matters: the handles and MMB must exist before ShowMenuBar lays out the client area
// and before FormCreate sets the selection and registers the frame with the main form.
TFrame::TFrame(QWidget* owner) : platform::TForm(owner) {
  // The hook watches from the start, so that a press on the frame while it is not the active
  // window can activate it (ActivateByPress); it acts only while the frame is active.
  qApp->installEventFilter(this);
  SetBounds(kNewFrameLeft, kNewFrameTop, kNewFrameWidth, kNewFrameHeight);
  // Buttons on the surface stand raised like the AWT buttons they become, whatever the desktop style.
  setStyleSheet("QPushButton { background: #c0c0c0; border: 2px outset #f0f0f0; }");
  FClientArea = new TClientArea(this);
  // Each handle needs both the "_Dot_Panel" suffix and tag -1, for IsHandlePanel to recognise it;
  // all stay hidden until ShowHandles.
  for (size_t i = 0; i < FHandles.size(); ++i) {
    auto* handle = new platform::TPanel(FClientArea, std::string(kHandles[i].name) + "_Dot_Panel");
    handle->setGeometry(0, 0, kHandleSize, kHandleSize);
    QPalette colours = handle->palette();
    colours.setColor(QPalette::Window, Qt::black);
    handle->setPalette(colours);
    handle->setAutoFillBackground(true);
    handle->setCursor(kHandles[i].cursor);
    SetDesignTag(handle, -1);
    handle->hide();
    FHandles[i] = handle;
  }
  // MMB stands on the surface for the menu bar and stays hidden until a menu bar is placed.
  MMB = new platform::TBitBtn(FClientArea);
  MMB->setObjectName("MMB");
  MMB->setGeometry(0, 0, kMarkerSize, kMarkerSize);
  MMB->SetGlyph("morvane/menubar");
  MMB->setFocusPolicy(Qt::NoFocus);
  MMB->hide();
  ShowMenuBar();
  FormCreate();
}

// The filter installed in the constructor sees every event of the application, so it must be
// removed here.
TFrame::~TFrame() { qApp->removeEventFilter(this); }

// FSelected equal to the frame means nothing is selected. FFrameGeometry is the baseline from
// which moveEvent and FormResize take the differences they write.
void TFrame::FormCreate() {
  FSelected = this;
  FFrameGeometry = {Left(), Top(), Width(), Height()};
  Tag = 1111;  // default cursor, enabled, resizable
  workbench::TMainForm* main = workbench::MainForm;  // none for a frame made on its own
  // While the frame takes its colour and font, the tool in hand reads as the frame's own kind.
  int tool = main != nullptr ? main->FSelectedTool : ptNoTool;
  // The previous tool is put back only when a main form exists.
  if (main != nullptr) main->FSelectedTool = ckFrame;
  SetBackground(this, kSilver);
  setFont(DesignFace());
  // A frame made without a main form is never registered as the current frame.
  if (main == nullptr) return;
  main->FSelectedTool = tool;
  main->FCurrentFrame = this;
}

std::string TFrame::Name() const { return objectName().toStdString(); }

// The caption follows the name only while the two are equal, as in SetComponentName.
void TFrame::SetName(const std::string& name) {
  if (Caption() == Name()) SetCaption(name);
  setObjectName(QString::fromStdString(name));
}

// ---- Components ----

bool TFrame::IsHandlePanel(const QObject* component) const {
  // A user's panel whose name happens to hold "_Dot_Panel" is still no handle unless its tag is
  // -1.
  return component != nullptr && GetComponentKind(component) == ckPanel &&
         component->objectName().contains("_Dot_Panel") && DesignTag(component) == -1;
}

// A named component of a kind that lies on the frame (the menu bar), on its client area (the
// rest), or in panels that do; walked up in a loop, however deep the panels nest.
bool TFrame::IsDesignComponent(const QWidget* widget) const {
  // Each turn moves one level up, so panels of any depth are checked without recursion.
  for (;;) {
    if (widget == nullptr || widget == this || widget->objectName().isEmpty()) return false;
    if (GetComponentKind(widget) == ckNone) return false;
    const QWidget* parent = widget->parentWidget();
    if (parent == this || parent == FClientArea) return true;
    // A parent that is neither a panel nor an ordinary one (a handle) ends the walk with false.
    if (GetComponentKind(parent) != ckPanel || IsHandlePanel(parent)) return false;
    widget = parent;
  }
}

// The client area is searched but not listed, and children of a widget that is not a design panel
// are never searched.
std::vector<QWidget*> TFrame::Components() const {
  std::vector<QWidget*> found;
  // The containers still to be looked into, kept in a list rather than on the call stack.
  std::vector<const QWidget*> containers{this};
  while (!containers.empty()) {
    const QWidget* parent = containers.back();
    containers.pop_back();
    for (QObject* child : parent->children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (widget == FClientArea) containers.push_back(widget);
      if (!IsDesignComponent(widget)) continue;
      found.push_back(widget);
      if (GetComponentKind(widget) == ckPanel) containers.push_back(widget);
    }
  }
  // The tree lists a panel's children with the panel, and raising a control reorders its siblings;
  // neither is the order in which the user made them.
  std::stable_sort(found.begin(), found.end(), [](const QWidget* a, const QWidget* b) {
    // A widget without the property reads 0 and sorts first; the stable sort keeps tree order
    // among equal numbers.
    return a->property(kCreationOrder).toInt() < b->property(kCreationOrder).toInt();
  });
  return found;
}

// The counter only grows, so numbers are never reused and deleting leaves gaps.
void TFrame::InsertComponent(QObject* component) { component->setProperty(kCreationOrder, ++FComponentCount); }

bool TFrame::IsBitmapButton(const QWidget* component) const {
  // Tested by class name, so any platform::TBitBtn counts, MMB included.
  return component != nullptr && component->inherits("platform::TBitBtn");
}

// The candidates for Tab: tag -1 (as on the menu bar itself) and handles are skipped, and MMB
// counts only while it is shown.
bool TFrame::Qualifies(const QWidget* component) const {
  if (DesignTag(component) == -1 || IsHandlePanel(component)) return false;
  return component != MMB || !MMB->isHidden();
}

TFrame::TGeometry TFrame::GeometryOf(const QWidget* component) const {
  // The frame gives its outer geometry; a component gives its geometry in its parent's
  // coordinates.
  if (component == this) return {Left(), Top(), Width(), Height()};
  return {component->x(), component->y(), component->width(), component->height()};
}

void TFrame::SaveGeometry(const QWidget* component) {
  TGeometry g = GeometryOf(component);
  FSavedLeft = g.left;
  FSavedTop = g.top;
  FSavedWidth = g.width;
  FSavedHeight = g.height;
}

void TFrame::SetGeometryOf(QWidget* component, const TGeometry& g) {
  // Negative sizes become 0 before they reach the widget.
  component->setGeometry(g.left, g.top, std::max(g.width, 0), std::max(g.height, 0));
}

// A press on the frame or on its bare client area looks for the child under the point, and empty
// surface gives the frame. A press on a widget inside a control, such as a text area's viewport,
// is walked up to the nearest design component or handle. A widget in the frame that is neither of
// these gives the frame; nullptr means the receiver lies outside it.
QWidget* TFrame::ComponentAt(QWidget* receiver, QPoint globalPoint) {
  if (receiver == this || receiver == FClientArea) {
    QWidget* child = FClientArea->childAt(FClientArea->mapFromGlobal(globalPoint));
    if (child == nullptr) return this;
    receiver = child;
  }
  for (QWidget* widget = receiver; widget != nullptr && widget != this; widget = widget->parentWidget())
    if (IsDesignComponent(widget) || IsHandlePanel(widget)) return widget;
  return receiver == this || isAncestorOf(receiver) ? this : nullptr;
}

// Called after a control is made, so that the shown markers are not hidden behind it.
void TFrame::RaiseMarkers() {
  for (QObject* child : FClientArea->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (IsBitmapButton(widget) && !widget->isHidden()) widget->raise();
  }
}

// ---- Selection handles ----

void TFrame::ShowHandles() {
  // No handles are shown during a keyboard gesture or a drag, or while the frame itself is
  // selected.
  if (FCtrlMoving || FShiftSizing || FButtonDown || FSelected.isNull() || FSelected == this) return;
  // The menu bar itself is never shown with handles; its marker stands for it.
  if (GetComponentKind(FSelected) == ckMenuBar && FSelected != MMB) FSelected = MMB;
  // The selection may lie deep in panels, while the handles are children of the client area, so
  // its place is mapped into the client area.
  QPoint origin = FSelected->parentWidget()->mapTo(FClientArea, FSelected->pos());
  // A component at x 40 with width 100 gets its left handles at 38, covering 38..42 around the
  // edge column 40, and its right handles at 137, covering 137..141 around the last column 139.
  int left = origin.x() - 2;
  int top = origin.y() - 2;
  int right = origin.x() + FSelected->width() - 3;
  int bottom = origin.y() + FSelected->height() - 3;
  // For the same component, (38 + 137 + 1) / 2 places the middle handles at 88.
  int mx = (left + right + 1) / 2;
  int my = (top + bottom + 1) / 2;
  // The order must match kHandles, so that each panel stands where its cursor and name say.
  const QPoint places[8] = {{left, top},      {mx, top},     {right, top},   {right, my},
                            {right, bottom}, {mx, bottom}, {left, bottom}, {left, my}};
  for (size_t i = 0; i < FHandles.size(); ++i) {
    FHandles[i]->move(places[i]);
    FHandles[i]->show();
    FHandles[i]->raise();
  }
}

void TFrame::HideHandles() {
  for (platform::TPanel* handle : FHandles) handle->hide();
}

// ---- Gestures ----

void TFrame::MoveSelection(TAxis axis, int step) {
  if (FSelected.isNull() || FSelected == this) return;
  FSelected->move(FSelected->pos() + (axis == H ? QPoint(step, 0) : QPoint(0, step)));
}

void TFrame::SizeSelection(TAxis axis, int step) {
  // Markers keep their size; sizes do not go below 0.
  if (FSelected.isNull() || FSelected == this || IsBitmapButton(FSelected)) return;
  QSize size = FSelected->size() + (axis == H ? QSize(step, 0) : QSize(0, step));
  FSelected->resize(std::max(size.width(), 0), std::max(size.height(), 0));
}

void TFrame::DragHandle(int dx, int dy) {
  // dx and dy are the cursor's offset from the press, in screen pixels, and are applied to the
  // geometry saved at the press, so each move computes from the start rather than adding to the
  // last step. Corner handles take both a horizontal and a vertical branch.
  if (FSelected.isNull() || FSelected == this || IsBitmapButton(FSelected)) return;
  // A size never goes below 0: an edge dragged past the opposite one stops there.
  const TGeometry s = SavedGeometry();
  // With saved left 40 and width 100, a dx of 130 on the left edge gives left 140 and width 0, so
  // the right edge stays where it was.
  int fromLeft = std::min(dx, s.width);
  int fromTop = std::min(dy, s.height);
  TGeometry g = s;
  const std::string& h = FHandleName;
  if (h == "LT" || h == "LB" || h == "L") {
    g.left = s.left + fromLeft;
    g.width = s.width - fromLeft;
  }
  // A dx of -130 on the right edge gives max(-30, 0), width 0.
  if (h == "RT" || h == "R" || h == "RB") g.width = std::max(s.width + dx, 0);
  if (h == "LT" || h == "T" || h == "RT") {
    g.top = s.top + fromTop;
    g.height = s.height - fromTop;
  }
  if (h == "RB" || h == "B" || h == "LB") g.height = std::max(s.height + dy, 0);
  SetGeometryOf(FSelected, g);
}

void TFrame::Select(QWidget* component) {
  HideHandles();
  FSelected = component;
  ShowHandles();
}

// Takes the first qualifying component after the current one in creation order, wrapping to the
// start; when the frame is selected, or the selection is not in the list, the search begins at the
// first component. When none qualifies besides the current one, the frame becomes the selection
// and the handles stay hidden.
void TFrame::SelectNext() {
  HideHandles();
  std::vector<QWidget*> all = Components();
  size_t start = 0;
  if (FSelected != this) {
    auto at = std::find(all.begin(), all.end(), FSelected.data());
    if (at != all.end()) start = static_cast<size_t>(at - all.begin()) + 1;
  }
  for (size_t k = 0; k < all.size(); ++k) {
    QWidget* candidate = all[(start + k) % all.size()];
    if (candidate != FSelected && Qualifies(candidate)) {
      Select(candidate);
      return;
    }
  }
  FSelected = this;
}

void TFrame::ShowInInspector(QWidget* component) {
  // A null component is ignored.
  if (component == nullptr) return;
  ObjInsForm->SelectComponent(component);
}

// ---- Source writes of the gestures ----

void TFrame::MarkSourceModified() {
  // Nothing is marked unless the frame's source page can be activated.
  if (!ActivateFrameSource(this)) return;
  ActivePage()->SetModified(true);
  workbench::EditorForm->SetModifiedMarker(true);
}

// position and size choose which parts are compared and written, and nothing is written when
// neither changed. The old values go to the writers as text with the new, in the order left, top,
// height, width, all in one WriteFrameSource call.
void TFrame::WriteGeometryChange(QWidget* component, const TGeometry& before, bool position, bool size) {
  TGeometry now = GeometryOf(component);
  bool moved = position && (now.left != before.left || now.top != before.top);
  bool sized = size && (now.width != before.width || now.height != before.height);
  if (!moved && !sized) return;
  using std::to_string;
  WriteFrameSource(
      this,
      [&] {
        if (position && now.left != before.left) WriteLeft(component, to_string(before.left), to_string(now.left));
        if (position && now.top != before.top) WriteTop(component, to_string(before.top), to_string(now.top));
        if (size && now.height != before.height)
          WriteHeight(component, to_string(before.height), to_string(now.height));
        if (size && now.width != before.width) WriteWidth(component, to_string(before.width), to_string(now.width));
      },
      true);
}

void TFrame::EndGestureWrites(bool resized) {
  QWidget* selection = FSelected;
  // The frame's own moves and sizes are written by moveEvent and FormResize, not here.
  if (selection == this) return;
  if (IsBitmapButton(selection)) {
    // A marker's place matters to the design file alone.
    TGeometry now = GeometryOf(selection);
    if (now.left != FSavedLeft || now.top != FSavedTop) MarkSourceModified();
    return;
  }
  // Without resized, only the position is compared and written.
  WriteGeometryChange(selection, SavedGeometry(), true, resized);
}

void TFrame::CreateFromPalette() {
  // With the frame selected the new component goes on the surface, with a panel selected into the
  // panel, and with any other control beside it in the same parent.
  QWidget* container = FSelected == this                     ? FClientArea
                       : GetComponentKind(FSelected) == ckPanel ? FSelected.data()
                                                                 : FSelected->parentWidget();
  // A design beyond its limits could not be opened again.
  if (std::string refusal = RefusalToPlace(workbench::MainForm->FSelectedTool, container); !refusal.empty()) {
    platform::MessageDlg(refusal + ".", platform::mtError, platform::mbOK);
    return;
  }
  QWidget* created = nullptr;
  WriteFrameSource(
      this,
      [&] {
        created = CreatePaletteComponent(container);
        if (created == nullptr) return;
        InsertComponent(created);
        RaiseMarkers();
        WriteNewComponent(created);
      },
      true);
  // The inspector gets the new entry only when a component was made and the frame survived the
  // write.
  if (Released() || created == nullptr) return;
  ObjInsForm->ComboBox1->addItem(QString::fromStdString(InspectorEntry(created)));
  ShowInInspector(created);
  workbench::MainForm->UnSelect1Click();
}

// ---- Palette components ----

std::string TFrame::RefusalToPlace(int tool, const QWidget* container) const {
  // Every component is an object below the frame: only a frame holding that many objects needs
  // its components counted.
  if (findChildren<QObject*>().size() >= kMostComponents && DesignComponentCount(*this) >= kMostComponents)
    return TooManyComponents(GetPaletteClassName(tool));
  // The menu bar, an image and the file dialog lie on the frame whatever the container.
  if (tool == ckMenuBar || tool == ckImage || tool == ckFileDialog) return {};
  // Counts the container and each ancestor below the client area: the surface itself gives 0, a
  // panel on the surface 1; placing is refused only beyond 100.
  int panels = 0;
  for (const QWidget* panel = container; panel != nullptr && panel != FClientArea && panel != this;
       panel = panel->parentWidget())
    ++panels;
  return panels > kDeepestNesting ? NestedTooDeep(GetPaletteClassName(tool), panels, "panels") : std::string();
}

// The base name gets the smallest number that no object below the frame uses, compared without
// case: with "button1" and "Button2" taken the next is Button3. The search covers every object,
// handles and markers included.
std::string TFrame::GetPaletteClassName(int tool) const {
  const TComponentKindInfo* info = ComponentKindInfo(tool);
  const std::string base = info != nullptr ? info->baseName : "";
  std::set<std::string> taken;
  for (const QObject* owned : findChildren<QObject*>()) taken.insert(platform::LowerCase(owned->objectName().toStdString()));
  for (int n = 1;; ++n) {
    std::string name = base + std::to_string(n);
    if (taken.count(platform::LowerCase(name)) == 0) return name;
  }
}

// FGrabX and FGrabY were set by MousePress in the coordinates of the widget pressed, or of the
// client area when that was the frame.
QWidget* TFrame::CreatePaletteComponent(QWidget* container) {
  workbench::TMainForm& main = *workbench::MainForm;
  int tool = main.FSelectedTool;
  QPoint place(FGrabX, FGrabY);
  // A press on a control other than a panel is in that control's coordinates, and mapToParent
  // brings it into the container the component will go in.
  if (FSelected != this && GetComponentKind(FSelected) != ckPanel) place = FSelected->mapToParent(place);
  // The menu bar's marker, the image and the file dialog lie on the client area, so they need the
  // place in its coordinates.
  QPoint onFrame = container == FClientArea ? place : container->mapTo(FClientArea, place);
  const std::string name = GetPaletteClassName(tool);
  // Others in the container are unchecked before the new radio button is checked below, so the new
  // one is the only checked one.
  if (tool == ckRadioButton) UncheckRadioButtons(container);
  // Made before the switch: for the three cases below it is nullptr, so nothing is left over.
  QWidget* created = NewSurfaceControl(tool, container);
  switch (tool) {
    case ckMenuBar: {
      // The menu bar is a child of the frame with a fixed name and tag -1; the palette entry is
      // disabled so a frame gets only one, and ShowHandles later puts the handles on MMB.
      auto* menuBar = new TMenuBar(this);
      menuBar->setObjectName("MenuBar1");
      SetDesignTag(menuBar, -1);
      MMB->move(onFrame);
      MMB->show();
      main.CompoMenu->setEnabled(false);
      FSelected = menuBar;
      return menuBar;
    }
    case ckImage: {
      // The image lies on the client area whatever was selected, at the palette's default size.
      auto* image = new TImage(FClientArea);
      image->setObjectName(QString::fromStdString(name));
      image->setGeometry(QRect(onFrame, PaletteSize(tool)));
      image->SetAnimate(false);
      image->SetStretch(true);
      image->show();
      FSelected = image;
      return image;
    }
    case ckFileDialog: {
      // The file dialog is shown as a marker-sized button under a fixed name, and its palette
      // entry is disabled until it is deleted.
      auto* dialog = new TOpenDlg(FClientArea);
      dialog->setObjectName("OpenDlg1");
      dialog->setGeometry(QRect(onFrame, QSize(kMarkerSize, kMarkerSize)));
      dialog->setFocusPolicy(Qt::NoFocus);
      dialog->show();
      main.CompoOpenDlg->setEnabled(false);
      FSelected = dialog;
      return dialog;
    }
    default: break;
  }
  if (created == nullptr) return nullptr;
  // Every kind NewSurfaceControl builds must have kind info, since it is read through the pointer
  // unchecked.
  const TComponentKindInfo& info = *ComponentKindInfo(tool);
  if (info.background != kKeepBackground) SetBackground(created, info.background);
  // A captioned kind starts with an empty caption, which follows the name like any caption that
  // equals it; the others keep theirs empty.
  if (info.captioned) SetComponentName(created, name);
  else created->setObjectName(QString::fromStdString(name));
  // The place is in the container's coordinates.
  created->setGeometry(QRect(place, PaletteSize(tool)));
  created->setFont(DesignFace());
  // Enabled x 10 + Visible: a label keeps only its visibility, as it has no Enabled row.
  if (tool == ckLabel) {
    SetDesignTag(created, 1);
  } else {
    SetDesignTag(created, 11);
    // NoFocus stops a click on the surface from giving the control keyboard focus.
    created->setFocusPolicy(Qt::NoFocus);
  }
  if (auto* radio = qobject_cast<QRadioButton*>(created)) radio->setChecked(true);
  created->show();
  FSelected = created;
  return created;
}

// ---- Deleting ----

void TFrame::DeletePanelChildren(QWidget* panel) {
  // The children are scanned again after each deletion, since deleting changes the list; a nested
  // panel's children are removed before the panel, one call per level of panels. The source is
  // left as it is when the marker is lost.
  for (;;) {
    QWidget* child = nullptr;
    for (QObject* object : panel->children())
      if (auto* widget = qobject_cast<QWidget*>(object); IsDesignComponent(widget)) {
        child = widget;
        break;
      }
    if (child == nullptr) return;
    if (!workbench::MarkerLost) RemoveComponentCode(child);
    RemoveInspectorEntry(child);
    if (GetComponentKind(child) == ckPanel) DeletePanelChildren(child);
    delete child;
  }
}

void TFrame::DeleteSelection() {
  // MMB stands for the menu bar. Deleting it is refused while the bar holds menus; otherwise the
  // marker is hidden, the palette entry enabled again and the bar itself deleted. When no bar
  // exists, only the selection moves on.
  QWidget* target = FSelected;
  if (target == nullptr || target == this) return;
  workbench::TMainForm& main = *workbench::MainForm;
  if (target == MMB) {
    TMenuBar* menuBar = findChild<TMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (menuBar != nullptr && !menuBar->Items.empty()) {
      platform::MessageBox(kMenuBarNotEmpty, GetVersionText(), platform::mtInformation, platform::mbOK);
      return;
    }
    MMB->hide();
    main.CompoMenu->setEnabled(true);
    target = menuBar;
  }
  if (target != nullptr) {
    int kind = GetComponentKind(target);
    if (kind == ckFileDialog) main.CompoOpenDlg->setEnabled(true);
    // Removed while the component still has its name, which the entry is found by.
    RemoveInspectorEntry(target);
    WriteFrameSource(
        this,
        [&] {
          RemoveComponentCode(target);
          // A panel's children leave the source in the same write as the panel.
          if (kind == ckPanel && !workbench::MarkerLost) DeletePanelChildren(target);
        },
        true);
    // The component is deleted only after the write, and not at all when the frame is gone.
    if (Released()) return;
    delete target;
  }
  // The next component in creation order, or the frame, takes the selection and is shown in the
  // inspector.
  FSelected = this;
  SelectNext();
  ShowInInspector(FSelected);
}

// ---- The message hook ----

void TFrame::CaptureMouse() { grabMouse(); }

void TFrame::ReleaseCapture() {
  // Only this frame's own grab is released; a grab held by another widget is left alone.
  if (mouseGrabber() == this) releaseMouse();
}

// The filter stays installed for the frame's whole life; this flag only says whether events are
// acted on, and FormActivate and FormDeactivate set and clear it.
void TFrame::InstallHook() { hookInstalled_ = true; }

void TFrame::RemoveHook() { hookInstalled_ = false; }

// A press on a frame that is not the active window makes it active first, as the window system
// does before it hands the press on, so that the press still does what it means.
void TFrame::ActivateByPress() {
  // FormActivate is called at once so that the hook is on when eventFilter goes on to handle this
  // same press.
  activateWindow();
  FormActivate();
}

bool TFrame::eventFilter(QObject* watched, QEvent* event) {
  // Nothing is taken while the marker is lost, nor any event of a non-widget.
  if (workbench::MarkerLost || !watched->isWidgetType()) return false;
  auto* receiver = static_cast<QWidget*>(watched);
  // The designed menu bar works as in the running window: its menus open and its items click.
  if (receiver->window() != this || qobject_cast<TMenuBar*>(receiver) != nullptr) return false;
  // While the frame is inactive only a press is acted on; it activates the frame first, and all
  // other events pass through untouched.
  if (!hookInstalled_) {
    if (event->type() != QEvent::MouseButtonPress || Released()) return false;
    ActivateByPress();
  }
  // A design operation that fails has still taken the event.
  bool consumed = true;
  platform::HandleEvent([&] { consumed = Hook(receiver, event); });
  if (Released()) RemoveHook();  // the lost-marker recovery took the page: the frame is going
  return consumed;
}

// Returns whether the event is consumed, that is, kept from the widget it was sent to.
bool TFrame::Hook(QWidget* receiver, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: KeyDown(static_cast<QKeyEvent*>(event)); return true;
    case QEvent::KeyRelease:
      // During a drag a key release goes on to the widget without ending a keyboard gesture.
      if (FButtonDown) return false;
      KeyUp(static_cast<QKeyEvent*>(event));
      return true;
    case QEvent::MouseMove:
      // The framework sends a drag's moves to the pressed control, which would select its text.
      MouseMove(static_cast<QMouseEvent*>(event));
      // A move over the frame itself goes on to it; any other is consumed.
      return receiver != this;
    case QEvent::MouseButtonPress: return MousePress(receiver, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease: return MouseRelease(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // Only a plain left double-click acts; the others are swallowed.
      if (mouse->button() != Qt::LeftButton || (mouse->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) != 0)
        return true;
      FDoubleClicked = true;
      // What follows may open a dialog or another window, which must have the mouse.
      ReleaseCapture();
      // MMB opens the menu designer, an image the inspector's picture editor, anything else the
      // selection's default event handler.
      if (FSelected == MMB) OpenMenuDesigner();
      else if (GetComponentKind(FSelected) == ckImage) ObjInsForm->miniDots1Click();
      else EditDefaultHandler();
      // The handler's page took the input: the button-up of this gesture comes to the frame no more.
      if (!hookInstalled_) FDoubleClicked = false;
      return true;
    }
    // Every other event goes on to its widget.
    case QEvent::Wheel: return true;  // the controls never scroll on the surface
    default: return false;
  }
}

bool TFrame::MousePress(QWidget* receiver, QMouseEvent* event) {
  // Any other button, and a press with Ctrl or Shift or during a keyboard gesture, is swallowed
  // without effect.
  if (event->button() != Qt::LeftButton) return true;
  if ((event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) != 0 || FCtrlMoving || FShiftSizing)
    return true;
  QPoint global = event->globalPosition().toPoint();
  QWidget* hit = ComponentAt(receiver, global);
  if (hit == nullptr) return true;
  CaptureMouse();
  FButtonDown = true;
  // A handle press keeps the cursor in screen coordinates, since DragHandle works from the screen
  // offset; the handle's name loses its suffix, "LT_Dot_Panel" giving "LT".
  if (IsHandlePanel(hit)) {
    std::string name = hit->objectName().toStdString();
    FHandleName = name.substr(0, name.find("_Dot_Panel"));
    if (FSelected != this) {
      FGrabX = global.x();
      FGrabY = global.y();
      SaveGeometry(FSelected);
      FResizing = true;
      HideHandles();
    }
    return true;
  }
  // The grab point is kept in the hit widget's own coordinates, so MouseMove keeps it under the
  // cursor: a press at 10,5 inside a button, with the cursor then at 100,100 in the parent, moves
  // the button to 90,95.
  bool changed = hit != FSelected;
  FSelected = hit;
  bool arrow = workbench::MainForm->FSelectedTool == ptNoTool;
  if (changed && arrow) ShowInInspector(hit);
  HideHandles();
  QPoint grab = (hit == this ? FClientArea : hit)->mapFromGlobal(global);
  FGrabX = grab.x();
  FGrabY = grab.y();
  // With a palette tool the press only marks where the new component goes: nothing is dragged.
  if (hit != this && arrow) FMoving = true;
  // The saved geometry is what MouseRelease compares the result against.
  SaveGeometry(hit);
  return true;
}

void TFrame::MouseMove(QMouseEvent* event) {
  // Nothing moves during a keyboard gesture or after a double-click, or when nothing but the frame
  // is selected.
  if (FCtrlMoving || FShiftSizing || FDoubleClicked) return;
  if (!FButtonDown || FSelected.isNull() || FSelected == this) return;
  // The cursor is held inside the parent's area, so the grab point cannot leave the container.
  QPoint global = Confined(event->globalPosition().toPoint(), ParentAreaOnScreen(FSelected));
  if (FResizing) {
    DragHandle(global.x() - FGrabX, global.y() - FGrabY);
    ObjInsForm->RefreshSize();
    ObjInsForm->RefreshPosition();
  } else if (FMoving) {
    QPoint inParent = FSelected->parentWidget()->mapFromGlobal(global);
    FSelected->move(inParent - QPoint(FGrabX, FGrabY));
    ObjInsForm->RefreshPosition();
  }
}

bool TFrame::MouseRelease(QMouseEvent* event) {
  // Only a left release frees the capture; a release with Ctrl or Shift goes on to the widget.
  if (event->button() == Qt::LeftButton) ReleaseCapture();
  if ((event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) != 0) return false;
  bool wasDown = FButtonDown;
  FButtonDown = false;
  // A release without its press (one made with Ctrl or Shift, or the end of a double-click) ends
  // nothing and creates nothing.
  if (wasDown && !FSelected.isNull()) {
    // With the arrow tool, a handle drag or a double-click the change is written; with a palette
    // tool the release creates a component at the place of the press.
    if (workbench::MainForm->FSelectedTool == ptNoTool || FResizing || FDoubleClicked) EndGestureWrites(FResizing);
    else CreateFromPalette();
    // The frame may be gone after the write, so no member is touched.
    if (Released()) return true;
  }
  FMoving = false;
  FResizing = false;
  FDoubleClicked = false;
  // The flags are cleared before ShowHandles, which shows nothing while a gesture is under way.
  ShowHandles();
  return true;
}

void TFrame::KeyDown(QKeyEvent* event) {
  // Keys are ignored during a mouse drag.
  if (FButtonDown) return;
  workbench::TMainForm& main = *workbench::MainForm;
  switch (event->key()) {
    // Tab, F11, F12 and F1 act whatever the selection; the remaining keys need a component
    // selected.
    case Qt::Key_Tab:
      SelectNext();
      ShowInInspector(FSelected);
      return;
    case Qt::Key_F11:
      if (main.ObjectInspector1->Enabled()) main.ObjectInspector1Click();
      return;
    case Qt::Key_F12: main.SwapButton->Click(); return;
    case Qt::Key_F1: ShowComponentHelp(GetComponentKind(FSelected)); return;
    default: break;
  }
  if (FSelected.isNull() || FSelected == this) return;
  // Arrows move or size only after the Ctrl or Shift key's own key-down has started the gesture.
  bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0 && FCtrlMoving;
  bool shift = (event->modifiers() & Qt::ShiftModifier) != 0 && FShiftSizing;
  switch (event->key()) {
    case Qt::Key_Shift:
      // The gesture's start is taken once: a held key repeats its key-down.
      if (FShiftSizing) return;
      FShiftSizing = true;
      // The geometry is saved at the gesture's start, so the key-up writes the whole difference
      // once.
      SaveGeometry(FSelected);
      HideHandles();
      return;
    case Qt::Key_Control:
      if (FCtrlMoving) return;
      FCtrlMoving = true;
      SaveGeometry(FSelected);
      HideHandles();
      return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
      TAxis axis = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ? H : V;
      int step = event->key() == Qt::Key_Left || event->key() == Qt::Key_Up ? -1 : 1;
      if (ctrl) {
        MoveSelection(axis, step);
        ObjInsForm->RefreshPosition();
      } else if (shift) {
        SizeSelection(axis, step);
        ObjInsForm->RefreshSize();
      }
      return;
    }
    // Delete goes to DeleteSelection whether or not Ctrl or Shift is held.
    case Qt::Key_Delete: DeleteSelection(); return;
    default: return;
  }
}

void TFrame::KeyUp(QKeyEvent* event) {
  // The release events of a held key's repeats are ignored, so only the real release ends the
  // gesture.
  if (event->isAutoRepeat()) return;
  if (event->key() == Qt::Key_Shift && FShiftSizing) {
    FShiftSizing = false;
    // Only the size is compared and written; markers keep their size and write nothing.
    if (!IsBitmapButton(FSelected)) WriteGeometryChange(FSelected, SavedGeometry(), false, true);
    if (!Released()) ShowHandles();
  } else if (event->key() == Qt::Key_Control && FCtrlMoving) {
    FCtrlMoving = false;
    // Only the position is written; a marker merely marks the source modified.
    EndGestureWrites(false);
    if (!Released()) ShowHandles();
  }
}

// ---- Window events ----

void TFrame::FormActivate() {
  // The frame's panels are refilled into the inspector only when the current frame changes.
  InstallHook();
  workbench::TMainForm& main = *workbench::MainForm;
  if (main.FCurrentFrame != this) {
    main.FCurrentFrame = this;
    FillComboBox1();
    ShowInInspector(FSelected);
  }
  // An applet or a frame that already shows the menu bar marker takes no menu bar: a checked menu
  // entry is unselected and the entry disabled. The file dialog entry follows the same rule.
  bool noMenuBar = FrameId == fkApplet || !MMB->isHidden();
  if (noMenuBar && main.CompoMenu->isChecked()) main.UnSelect1Click();
  main.CompoMenu->setEnabled(!noMenuBar);
  bool hasFileDialog = FClientArea->findChild<TOpenDlg*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
  if (hasFileDialog && main.CompoOpenDlg->isChecked()) main.UnSelect1Click();
  main.CompoOpenDlg->setEnabled(!hasFileDialog);
  main.SwapButton->OnClick = [] { workbench::MainForm->FindEditor(); };
  // The frame's source page, when it has one, becomes the active page.
  if (!FSourcePage.isNull()) {
    main.FPageFrame = this;
    ActivateFrameSource(this);
  }
}

void TFrame::FormDeactivate() {
  ReleaseCapture();
  RemoveHook();
}

// During construction the frame is not yet visible, so its first placing writes nothing. An
// applet's place is tracked but never written.
void TFrame::moveEvent(QMoveEvent* event) {
  platform::TForm::moveEvent(event);
  if (workbench::MarkerLost || !isVisible() || Released()) return;
  TGeometry before = FFrameGeometry;
  FFrameGeometry.left = Left();
  FFrameGeometry.top = Top();
  if (FrameId != fkApplet) platform::HandleEvent([&] { WriteGeometryChange(this, before, true, false); });
  if (!Released()) ObjInsForm->RefreshPosition();
}

void TFrame::FormResize() {
  // The layout is redone first, so it follows each resize even when nothing is written.
  ShowMenuBar();
  if (workbench::MarkerLost || !isVisible() || Released()) return;
  TGeometry before = FFrameGeometry;
  FFrameGeometry.width = Width();
  FFrameGeometry.height = Height();
  WriteGeometryChange(this, before, false, true);
  if (!Released()) ObjInsForm->RefreshSize();
}

void TFrame::FormPaint(QPaintEvent* event) {
  // Without an editor the spacing is 1 and every pixel of the clip gets a dot.
  int spacing = workbench::EditorForm != nullptr ? workbench::EditorForm->GetGridSize() : 1;
  const QRect& clip = event->rect();
  QPainter painter(FClientArea);
  painter.setPen(Qt::black);
  // The clip's top plus height is one past its bottom, so a grid line on that edge is still drawn.
  std::vector<int> rows = GridLines(clip.top(), clip.top() + clip.height(), spacing);
  for (int x : GridLines(clip.left(), clip.left() + clip.width(), spacing))
    for (int y : rows) painter.drawPoint(x, y);
}

void TFrame::ShowMenuBar() {
  auto* bar = findChild<TMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  // The bar is shown only while it holds menus.
  const bool shown = bar != nullptr && !bar->Items.empty();
  if (bar != nullptr) {
    bar->setGeometry(0, 0, width(), platform::WindowMetricsConst::MenuHeight);
    bar->setVisible(shown);
  }
  // The window keeps its size: the menu bar takes its height from the client area, as the running
  // window's does.
  const int top = shown ? platform::WindowMetricsConst::MenuHeight : 0;
  // With a menu bar shown the client area starts MenuHeight down and loses that much height: a
  // 300-pixel window keeps 300 - MenuHeight for the surface, never below 0.
  FClientArea->setGeometry(0, top, width(), std::max(height() - top, 0));
}

void TFrame::OpenMenuDesigner() {
  auto* menuBar = findChild<TMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (menuBar != nullptr) MenuDesigner->Execute(this, menuBar);
}

// Only an item without sub-items acts, and only while the frame's source page can be activated.
void TFrame::MenuItemClick(platform::TMenuItem* item) {
  if (item == nullptr || item->Count() > 0 || !ActivateFrameSource(this)) return;
  const std::string name = item->objectName().toStdString();
  // A component with bindings but none for OnAction is as unbound as one without any.
  std::string handler = GetEventHandler(FHandlerList, name, "OnAction");
  // The handler name is the item's name plus "_Action"; the binding is recorded only after the
  // write, and only when the frame survived it.
  if (handler.empty()) {
    handler = name + "_Action";
    WriteFrameSource(this, [&] { WriteActionEvent(name, handler); }, false);
    if (Released()) return;
    SetEventHandler(FHandlerList, name, "OnAction", handler);
  }
  int routine = -1;
  // A routine that cannot be found means the source's markers are lost: the marker is given up and
  // recovery begins. A negative index leads nowhere.
  if (!FindHandlerRoutine(handler, ecAction, routine)) {
    LoseMarker();
    RecoverLostMarkers(this);
    return;
  }
  if (routine >= 0) GotoHandlerRoutine(routine);
}

void TFrame::EditDefaultHandler() {
  // Labels and markers open no default handler here.
  if (FSelected.isNull() || IsBitmapButton(FSelected) || GetComponentKind(FSelected) == ckLabel) return;
  ObjInsForm->OpenDefaultHandler(FSelected);
}

}  // namespace designer
