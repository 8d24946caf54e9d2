/*
 * Converts between a designer frame on screen and its design text, in both directions. For saving,
 * TDesignCollector walks the frame, its components, the menu bar with its menus and items, the
 * menu-bar marker and a file dialog, in that order, and appends one block for each;
 * WriteDesignText then turns the blocks into lines. For loading, ReadDesignFile reads the bytes
 * and checks them through ReadDesignText, and LoadDesignFile creates a frame that TDesignBuilder
 * fills block by block. The builder records panels and menu items by name as it goes, so a later
 * block can name an earlier one as its Parent. Any read or build failure is reported, and no frame
 * is left behind.
 */
#include "designer/DesignFile.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "designer/DesignText.h"
#include "designer/ExtendedType.h"
#include "designer/FormDesigner_f.h"
#include "designer/JavaType.h"
#include "designer/JfmText.h"
#include "designer/Lib.h"
#include "designer/ObjIns.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/RichEdit.h"
#include "platform/SettingsReport.h"
#include "platform/StdCtrls.h"
#include "platform/SysUtils.h"
#include "workbench/Editor.h"
#include "workbench/Main.h"

namespace designer {

namespace {

// A file-dialog block stores only Left and Top, so the dialog is rebuilt as a square of this side.
constexpr int kMarkerSize = 29;

std::string BackgroundWord(const QWidget* widget) { return ColorToJavaName(ColourOf(widget, QPalette::Window)); }
std::string ForegroundWord(const QWidget* widget) { return ColorToJavaName(ColourOf(widget, QPalette::WindowText)); }

// All three roles are set, so labels, edits and buttons all take the colour.
void SetForeground(QWidget* widget, unsigned colour) {
  QPalette colours = widget->palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    colours.setColor(role, platform::ToQColor(colour));
  widget->setPalette(colours);
}

// Alignment 1 gives right, 2 gives centred, and any other value gives left; the text is always
// centred vertically. For example, 2 yields AlignHCenter | AlignVCenter.
Qt::Alignment QtAlignment(int alignment) {
  Qt::Alignment horizontal = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  return horizontal | Qt::AlignVCenter;
}

// A text area's text as lines: none for an empty text.
std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  // For example, "a\nb\n" gives "a", "b", "": a trailing newline leaves an empty last line, and
  // JoinLines turns that back into the same text.
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  // A separator goes before every line but the first, so no trailing newline is added and an empty
  // vector gives "".
  for (size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\n" : "") + lines[i];
  return text;
}

std::vector<std::string> ComboItems(const QComboBox& choice) {
  std::vector<std::string> items;
  for (int i = 0; i < choice.count(); ++i) items.push_back(choice.itemText(i).toStdString());
  return items;
}

std::vector<std::string> ListItems(const QListWidget& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.count(); ++i) items.push_back(list.item(i)->text().toStdString());
  return items;
}

// The file part of a stored path, whichever separator it was written with.
std::string StoredFileName(const std::string& path) {
  // For example, "img\\cat.gif" and "img/cat.gif" both give "cat.gif"; a path with no separator is
  // returned whole.
  size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

// ---- Collecting ----

class TDesignCollector {
 public:
  explicit TDesignCollector(TFrame& frame) : frame_(frame) {}

  // The frame block must come first, because the reader rejects a frame that is not the first
  // block. Menu-item blocks follow their menu bar, since CollectMenuBar is reached from inside the
  // component loop.
  TDesign CollectAll() {
    CollectFrame();
    for (QWidget* component : frame_.Components())
      if (!frame_.IsHandlePanel(component) && !component->inherits("platform::TBitBtn")) CollectComponent(component);
    CollectMenuBarMarker();
    // Only a dialog that is a direct child of the client area is found, and only the first such
    // dialog.
    if (auto* dialog = frame_.ClientArea()->findChild<TOpenDlg*>(QString(), Qt::FindDirectChildrenOnly))
      CollectFileDialog(*dialog);
    return design_;
  }

 private:
  // The reference comes from emplace_back on the block list. Every caller fills its block before
  // opening another, and the menu methods recurse only after their own lines are added.
  TDesignBlock& Open(const std::string& name, const std::string& className) {
    TDesignBlock& block = design_.blocks.emplace_back();
    block.name = name;
    block.className = className;
    return block;
  }
  static void Font(TDesignBlock& block, const QWidget* c) {
    QFont face = c->font();
    block.Add("FontName", face.family().toStdString());
    block.Add("FontSize", face.pointSize());
    block.Add("FontStyle", FontStyleToStr((face.bold() ? fsBold : 0u) | (face.italic() ? fsItalic : 0u)));
  }
  // The lines of the component's section of the handler list.
  void Events(TDesignBlock& block) {
    // A section is "[name]" followed by its lines up to the first empty line or the end of the
    // list. For example, "[Button1]", "x", "" gives the events {"x"}; a name with no section gives
    // none.
    const TEventHandlerList& list = frame_.FHandlerList;
    int at = list.IndexOf("[" + block.name + "]");
    if (at >= 0)
      for (int i = at + 1; i < list.Count() && !list[i].empty(); ++i) block.events.push_back(list[i]);
  }

  // These lines follow the order of the frame sequence the reader expects, with Font supplying
  // FontName, FontSize and FontStyle in the middle; reordering them would break reading.
  void CollectFrame() {
    const TFrame& f = frame_;
    TDesignBlock& block = Open(f.Name(), "TFrame");
    block.Add("Background", BackgroundWord(&f));
    block.Add("Caption", f.Caption());
    Font(block, &f);
    block.Add("Foreground", ForegroundWord(&f));
    block.Add("FrameId", f.FrameId);
    block.Add("Height", f.Height());
    block.Add("Left", f.Left());
    block.Add("Tag", f.Tag);
    block.Add("Top", f.Top());
    block.Add("Width", f.Width());
    Events(block);
  }

  // The block of a kind: its table row's design properties in their order, then its handler lines.
  void CollectComponent(QWidget* c) {
    // A menu bar writes its own block plus one block for each of its items, so it leaves here.
    const int kind = GetComponentKind(c);
    if (kind == ckMenuBar) {
      CollectMenuBar(static_cast<TMenuBar&>(*c));
      return;
    }
    TDesignBlock& block = Open(NameOf(c), ClassNameOf(c));
    const TComponentKindInfo* info = ComponentKindInfo(kind);
    // A kind with no row in the table still keeps its handler lines.
    if (info == nullptr) {
      Events(block);
      return;
    }
    for (const std::string& property : PropertyNames(info->designProperties)) DesignLine(block, c, kind, property);
    // A kind without events keeps no handler lines.
    if (info->events != 0) Events(block);
  }

  static void DesignLine(TDesignBlock& block, QWidget* c, int kind, const std::string& property) {
    // Picture writes the stored path rather than the loaded file, so a picture that failed to load
    // is still saved. PasswdChar is read from the dynamic property that the builder sets.
    if (property == "Parent") block.Add("Parent", ContainerName(c));
    else if (property == "Tag") block.Add("Tag", DesignTag(c));
    else if (property == "PasswdChar") block.Add("PasswdChar", c->property("PasswdChar").toInt());
    else if (property == "Picture") block.Add("Picture", static_cast<TImage&>(*c).PicturePath);
    else if (property == "Items") block.AddItems(ItemsOf(c, kind));
    else block.Add(property, ValueOf(c, kind, PropertyCodeOf(" " + property)));
  }

  static std::vector<std::string> ItemsOf(const QWidget* c, int kind) {
    if (kind == ckChoice) return ComboItems(static_cast<const QComboBox&>(*c));
    if (kind == ckList) return ListItems(static_cast<const QListWidget&>(*c));
    // Any kind other than a choice or a list gives its caption split into lines.
    return TextLines(ComponentCaption(c));
  }

  void CollectMenuBar(const TMenuBar& bar) {
    TDesignBlock& block = Open(NameOf(&bar), "TMenuBar");
    block.Add("Owner", frame_.Name());
    // For example, with 2 menus the block holds Owner, Items=2, then Items[0], Caption, Enabled,
    // Tag, Items[1], and so on: 10 lines, which the builder reads from index 2 in steps of 4.
    block.Add("Items", static_cast<int>(bar.Items.size()));
    for (size_t i = 0; i < bar.Items.size(); ++i) {
      const platform::TMenuItem* menu = bar.Items[i];
      block.Add("Items[" + platform::IntToStr(static_cast<int>(i)) + "]", NameOf(menu), 4);
      block.Add("Caption", menu->Caption(), 6);
      block.Add("Enabled", BoolToText(menu->Enabled()), 6);
      block.Add("Tag", DesignTag(menu), 6);
    }
    // The item blocks come only after the bar block is complete: all menus are listed first, then
    // each menu's tree in turn, depth first.
    for (const platform::TMenuItem* menu : bar.Items) CollectMenuItems(*menu);
  }

  // Each item's block, then its own items': parents before children.
  void CollectMenuItems(const platform::TMenuItem& parent) {
    for (int i = 0; i < parent.Count(); ++i) {
      const platform::TMenuItem* item = parent.Items(i);
      // A plain menu item gives null here and is written as not checkable.
      const auto* designed = qobject_cast<const TJMenuItem*>(item);
      TDesignBlock& block = Open(NameOf(item), "TJMenuItem");
      block.Add("Caption", item->Caption());
      block.Add("Checkable", BoolToText(designed != nullptr && designed->Checkable));
      block.Add("Checked", BoolToText(item->Checked()));
      block.Add("Enabled", BoolToText(item->Enabled()));
      block.Add("Parent", NameOf(&parent));
      block.Add("Tag", DesignTag(item));
      Events(block);
      CollectMenuItems(*item);
    }
  }

  void CollectMenuBarMarker() {
    const QWidget* marker = frame_.MMB;
    // The marker is always written as "MMB". The reader reserves that name from the start, and the
    // builder exempts TBBTN from its duplicate check.
    TDesignBlock& block = Open("MMB", "TBBTN");
    block.Add("Left", marker->x());
    block.Add("Top", marker->y());
    block.Add("Visible", BoolToText(!marker->isHidden()));
  }

  void CollectFileDialog(const TOpenDlg& dialog) {
    TDesignBlock& block = Open(NameOf(&dialog), "TOpenDlg");
    block.Add("FileName", dialog.FileName);
    block.Add("InitialDir", dialog.InitialDir);
    block.Add("Left", dialog.x());
    block.Add("Top", dialog.y());
  }

  TFrame& frame_;
  TDesign design_;
};

// ---- Building ----

class TDesignBuilder {
 public:
  // The names the frame's own parts hold are taken from the start.
  TDesignBuilder(TFrame& frame, const std::string& folder) : frame_(frame), folder_(folder) {
    // This seeds taken_ with the name of every object already under the frame, so a block cannot
    // reuse one of them.
    for (const QObject* part : frame.findChildren<QObject*>())
      if (!part->objectName().isEmpty()) taken_.insert(part->objectName().toStdString());
  }

  // The inspector's chooser sorts itself at every insertion: it takes the entries in one.
  void BuildAll(const TDesign& design) {
    for (const TDesignBlock& block : design.blocks) Build(block);
    ObjInsForm->ComboBox1->addItems(entries_);
  }

 private:
  void Build(const TDesignBlock& block) {
    // The text named no component twice; the frame's own parts hold names of their own.
    if (block.className != "TFrame" && block.className != "TBBTN" && !taken_.insert(block.name).second)
      FailAtLine(block.line, "a second component named " + block.name);
    QObject* built = nullptr;
    if (block.className == "TFrame") BuildFrame(block);
    else if (block.className == "TMenuBar") built = BuildMenuBar(block);
    else if (block.className == "TJMenuItem") built = BuildMenuItem(block);
    else if (block.className == "TOpenDlg") built = BuildFileDialog(block);
    else if (block.className == "TBBTN") BuildMenuBarMarker(block);
    else built = BuildComponent(block, *ComponentKindOfClass(block.className));
    // The blocks stand in creation order: the components take it again.
    if (built != nullptr) frame_.InsertComponent(built);
    // Menu items and the marker get no chooser entry. Every other block adds one, for example
    // "Button1 : TButton".
    if (block.className != "TJMenuItem" && block.className != "TBBTN")
      entries_.append(QString::fromStdString(block.name + " : " + block.className));
  }

  static QFont Font(const TDesignBlock& block) {
    QFont face(QString::fromStdString(block.Value("FontName")));
    int size = block.IntValue("FontSize");
    // A FontSize of 0 keeps the font's default size; the reader allows 0 to 999.
    if (size > 0) face.setPointSize(size);
    unsigned styles = StrToFontStyle(block.Value("FontStyle"));
    face.setBold((styles & fsBold) != 0);
    face.setItalic((styles & fsItalic) != 0);
    return face;
  }
  static unsigned Colour(const TDesignBlock& block, const std::string& name) {
    return JavaNameToColor(block.Value(name));
  }

  // A control lies in the panel that Parent names, which was read before it, or on the frame; a
  // panel naming itself lies on the frame.
  void PlaceIn(QWidget* control, const std::string& parentName) {
    auto panel = panels_.find(parentName);
    QWidget* parent = panel != panels_.end() ? panel->second : frame_.ClientArea();
    // Reparenting hides a widget, which is why BuildComponent calls show() after placing it.
    if (control->parentWidget() != parent) control->setParent(parent);
  }

  // The event lines become the component's section of the handler list.
  void Events(const TDesignBlock& block) {
    if (block.events.empty()) return;
    TEventHandlerList& list = frame_.FHandlerList;
    list.Add("[" + block.name + "]");
    for (const std::string& binding : block.events) list.Add(binding);
    // The empty line closes the section; it is where the collector's Events stops reading.
    list.Add("");
  }

  void BuildFrame(const TDesignBlock& block) {
    SetBackground(&frame_, Colour(block, "Background"));
    frame_.SetCaption(block.Value("Caption"));
    frame_.setFont(Font(block));
    SetForeground(&frame_, Colour(block, "Foreground"));
    frame_.FrameId = block.IntValue("FrameId");
    frame_.Tag = block.IntValue("Tag");
    // The check comes before SetBounds, so a size out of range fails before the frame is resized.
    CheckFrameSize(block);
    frame_.SetBounds(block.IntValue("Left"), block.IntValue("Top"), block.IntValue("Width"), block.IntValue("Height"));
    Events(block);
  }

  // The frame is a window: it must have room for its client area and fit on the screen, since a
  // window larger than the screen shows nothing more and costs memory by its size.
  static void CheckFrameSize(const TDesignBlock& block) {
    const platform::TRect screen = platform::MainScreenRect();
    // The least width leaves one pixel inside both frame borders, and the least height one pixel
    // below the caption and borders; the most is the main screen's width or height.
    CheckBetween(block, "Width", 2 * platform::WindowMetricsConst::FrameWidth + 1, screen.Right - screen.Left);
    CheckBetween(block, "Height", platform::WindowMetricsConst::CaptionHeight + 2 * platform::WindowMetricsConst::FrameHeight + 1,
                 screen.Bottom - screen.Top);
  }
  static void CheckBetween(const TDesignBlock& block, const std::string& property, int least, int most) {
    const int value = block.IntValue(property);
    // The message ends with the allowed range, as in "(least..most)".
    if (value < least || value > most)
      FailAtLine(block.LineOf(property), platform::DoesNotFitOnScreen(property, platform::IntToStr(value), "a frame") +
                                             " (" + platform::IntToStr(least) + ".." + platform::IntToStr(most) + ")");
  }

  // Every palette kind from its row: the properties its block holds say what the control takes.
  QWidget* BuildComponent(const TDesignBlock& block, const TComponentKindInfo& info) {
    // Every control starts on the client area; PlaceIn moves it into a panel afterwards.
    QWidget* c = info.kind == ckImage ? new TImage(frame_.ClientArea()) : NewSurfaceControl(info.kind, frame_.ClientArea());
    c->setObjectName(QString::fromStdString(block.name));
    // Every kind except labels and images is given no focus.
    if (info.kind != ckLabel && info.kind != ckImage) c->setFocusPolicy(Qt::NoFocus);
    // A kind that keeps the default background (a scroll bar) shows it whatever its line says.
    if (info.background != kKeepBackground)
      SetBackground(c, block.Has("Background") ? Colour(block, "Background") : info.background);
    if (block.Has("Caption")) SetComponentCaption(c, block.Value("Caption"));
    // Text is applied after Caption, so Text wins if a block holds both.
    if (block.Has("Text")) SetComponentCaption(c, block.Value("Text"));
    if (block.Has("FontName")) c->setFont(Font(block));
    if (block.Has("Foreground")) SetForeground(c, Colour(block, "Foreground"));
    // A radio button takes its state while it still lies on the frame, so that checking it cannot
    // uncheck a button already read into the panel it moves to.
    SetKindValues(c, block);
    if (block.Has("Parent")) PlaceIn(c, block.Value("Parent"));
    // A panel is recorded only after its own placement, so a panel that names itself is not found
    // yet and lies on the frame.
    if (info.kind == ckPanel) panels_[block.name] = c;
    SetDesignTag(c, block.IntValue("Tag"));
    // Negative sizes are clamped to 0.
    c->setGeometry(block.IntValue("Left"), block.IntValue("Top"), std::max(block.IntValue("Width"), 0),
                   std::max(block.IntValue("Height"), 0));
    // The widget must be shown again, since PlaceIn may have reparented it.
    c->show();
    Events(block);
    return c;
  }

  // Each cast is chosen by the property the block holds, not by its kind.
  void SetKindValues(QWidget* c, const TDesignBlock& block) {
    if (block.Has("Align"))
      static_cast<QLabel*>(c)->setAlignment(QtAlignment(StrToAlignment(block.Value("Align"))));
    if (block.Has("Checked")) static_cast<QAbstractButton*>(c)->setChecked(TextToBool(block.Value("Checked")));
    if (block.Has("PasswdChar")) {
      c->setProperty("PasswdChar", block.IntValue("PasswdChar"));
      // The character is kept as a dynamic property for the collector. Any nonzero value hides the
      // text; zero leaves the echo mode as it was.
      if (block.IntValue("PasswdChar") != 0) static_cast<QLineEdit*>(c)->setEchoMode(QLineEdit::Password);
    }
    if (block.Has("MultiSelect"))
      static_cast<QListWidget*>(c)->setSelectionMode(TextToBool(block.Value("MultiSelect"))
                                                         ? QAbstractItemView::MultiSelection
                                                         : QAbstractItemView::SingleSelection);
    if (block.Has("Orientation")) SetScrollValues(static_cast<QScrollBar&>(*c), block);
    if (block.Has("Items")) SetItems(c, block.items);
    if (block.Has("Picture")) SetPicture(static_cast<TImage&>(*c), block);
  }

  static void SetScrollValues(QScrollBar& bar, const TDesignBlock& block) {
    // Any nonzero orientation gives a vertical bar.
    bar.setOrientation(StrToOrientation(block.Value("Orientation")) ? Qt::Vertical : Qt::Horizontal);
    // Value, Min and Max are passed together in a single call.
    designer::SetScrollValues(&bar, {block.IntValue("Value"), block.IntValue("Min"), block.IntValue("Max")});
    bar.setSingleStep(block.IntValue("LineInc"));
    bar.setPageStep(block.IntValue("PageInc"));
  }

  // A list's and a choice's entries; a text area's lines.
  static void SetItems(QWidget* c, const std::vector<std::string>& items) {
    if (auto* choice = qobject_cast<QComboBox*>(c)) {
      for (const std::string& item : items) choice->addItem(QString::fromStdString(item));
      // The first entry becomes current; an empty choice is left without one.
      if (choice->count() > 0) choice->setCurrentIndex(0);
    } else if (auto* list = qobject_cast<QListWidget*>(c)) {
      for (const std::string& item : items) list->addItem(QString::fromStdString(item));
    } else {
      // A text area's lines are joined with "\n", which is the inverse of TextLines.
      SetComponentCaption(c, JoinLines(items));
    }
  }

  void SetPicture(TImage& image, const TDesignBlock& block) {
    image.SetAutoSize(false);
    image.FileName = block.Value("FileName");
    LoadPicture(image, block.Value("Picture"));
    image.SetStretch(true);
  }

  // The picture is looked for beside the design file, under its stored file name. A picture that
  // cannot be shown keeps its stored path, so that saving the design does not forget it.
  void LoadPicture(TImage& image, const std::string& stored) {
    // The path is stored before any early return, so every outcome keeps it.
    image.PicturePath = stored;
    const std::string part = StoredFileName(stored);
    if (part.empty()) return;  // an image that never had a picture
    // folder_ ends with a separator. For example, "proj/" with a stored "img\\cat.gif" gives
    // "proj/cat.gif".
    const std::string path = folder_ + part;
    if (!platform::PathExists(path)) {
      image.SetAnimate(false);
      // A missing file is reported, and the image stays unanimated without a picture.
      ShowErrorMessage("Form Designer", 70);
      return;
    }
    try {
      image.LoadFromFile(path);
    } catch (const platform::Exception& failure) {
      image.SetAnimate(false);
      platform::MessageDlg(path + " : " + failure.Message(), platform::mtError, platform::mbOK);
      return;
    }
    image.SetAnimate(true);
  }

  // The menus in the order the bar lists them: name, caption, state and tag each.
  QObject* BuildMenuBar(const TDesignBlock& block) {
    auto* bar = new TMenuBar(&frame_);
    bar->setObjectName(QString::fromStdString(block.name));
    const std::vector<TDesignLine>& lines = block.properties;
    // After Owner and the count line, four lines a menu.
    for (size_t i = 2; i + 3 < lines.size(); i += 4) {
      auto* menu = new TJMenuItem(lines[i + 1].value, bar);
      menu->setObjectName(QString::fromStdString(lines[i].value));
      menu->SetEnabled(TextToBool(lines[i + 2].value));
      // A tag that is not a number becomes 0.
      SetDesignTag(menu, platform::StrToIntDef(lines[i + 3].value, 0));
      bar->addMenu(menu->SubMenu());
      bar->Items.push_back(menu);
      // Each menu is recorded by name so that item blocks can name it as their Parent.
      menuItems_[lines[i].value] = menu;
    }
    // Menu items built later take this bar as their owner.
    menuBar_ = bar;
    SetDesignTag(bar, -1);
    return bar;
  }

  QObject* BuildMenuItem(const TDesignBlock& block) {
    auto parent = menuItems_.find(block.Value("Parent"));
    // The reader checked this already; the builder checks again before dereferencing.
    if (parent == menuItems_.end())
      FailAtLine(block.line, "the menu item " + block.name + " names no item read before it as its parent");
    auto* item = new TJMenuItem(block.Value("Caption"), menuBar_);
    // An item is recorded before its own items are read, so they can name it as their Parent.
    menuItems_[block.name] = item;
    item->setObjectName(QString::fromStdString(block.name));
    item->Checkable = TextToBool(block.Value("Checkable"));
    bool checked = TextToBool(block.Value("Checked"));
    // An unchecked item that is not checkable is left untouched.
    if (checked || item->Checkable) item->SetChecked(checked);
    item->SetEnabled(TextToBool(block.Value("Enabled")));
    // Appending at the end keeps the items in file order.
    parent->second->Insert(parent->second->Count(), item);
    SetDesignTag(item, -1);
    Events(block);
    TFrame* frame = &frame_;
    // The lambda captures the frame and the item, so a click goes to that frame's MenuItemClick.
    item->OnClick = [frame, item] { frame->MenuItemClick(item); };
    return item;
  }

  void BuildMenuBarMarker(const TDesignBlock& block) {
    QWidget* marker = frame_.MMB;
    marker->move(block.IntValue("Left"), block.IntValue("Top"));
    marker->setVisible(TextToBool(block.Value("Visible")));
    // The component menu entry is enabled only while the marker is hidden.
    workbench::MainForm->CompoMenu->setEnabled(marker->isHidden());
  }

  QObject* BuildFileDialog(const TDesignBlock& block) {
    auto* dialog = new TOpenDlg(frame_.ClientArea());
    dialog->setObjectName(QString::fromStdString(block.name));
    dialog->setFocusPolicy(Qt::NoFocus);
    dialog->FileName = block.Value("FileName");
    dialog->InitialDir = block.Value("InitialDir");
    dialog->setText({});
    dialog->setGeometry(block.IntValue("Left"), block.IntValue("Top"), kMarkerSize, kMarkerSize);
    dialog->show();
    // The palette entry is disabled once a dialog exists; the reader allows only one dialog per
    // design.
    workbench::MainForm->CompoOpenDlg->setEnabled(false);
    return dialog;
  }

  TFrame& frame_;
  std::string folder_;
  std::set<std::string> taken_;
  std::map<std::string, QWidget*> panels_;
  QStringList entries_;
  TMenuBar* menuBar_ = nullptr;
  // The menus and the items read so far, by name.
  std::map<std::string, platform::TMenuItem*> menuItems_;
};

void ReportUnreadable(const std::string& fileName, const std::string& reason) {
  platform::MessageDlg(platform::FormatText("The design file %s cannot be read: %s\rThe source is opened as plain text.",
                                            {fileName, reason}),
                       platform::mtError, platform::mbOK);
}

// The checked text of a design file; none after a file that cannot be read has been reported.
std::optional<TDesign> ReadDesignFile(const std::string& fileName, platform::TFileStamp& stamp) {
  platform::TStringList lines;
  try {
    platform::FinishInterruptedSave(fileName);
    // The stamp filled in here is kept in FDesignFile once the frame is built.
    lines.SetText(platform::ReadFileBytes(fileName, platform::kLargestReadFile, &stamp));
  } catch (const platform::Exception& failure) {
    ReportUnreadable(fileName, failure.Message());
    return std::nullopt;
  }
  if (lines.Empty()) {
    ReportUnreadable(fileName, "it is empty");
    return std::nullopt;
  }
  try {
    // A damaged text raises EDesignFileError, and the reason is reported with the file name.
    return ReadDesignText(lines);
  } catch (const EDesignFileError& failure) {
    ReportUnreadable(fileName, failure.Message());
    return std::nullopt;
  }
}

}  // namespace

TDesign CollectDesign(TFrame& frame) { return TDesignCollector(frame).CollectAll(); }

platform::TStringList DesignText(TFrame& frame) { return WriteDesignText(CollectDesign(frame)); }

// The folder must already end with a separator; none is added here.
std::string DesignFileName(const std::string& folder, const TFrame& frame) { return folder + frame.Name() + ".jfm"; }

platform::TFileContent DesignFileContent(const std::string& folder, TFrame& frame) {
  platform::TStringList lines = DesignText(frame);
  lines.LineBreak = "\r\n";
  const std::string fileName = DesignFileName(folder, frame);
  // The stamp known for this file name is passed to WriteFileAtomic together with the bytes.
  return {fileName, lines.Text(), frame.FDesignFile.StampFor(fileName)};
}

void SaveDesignFile(const std::string& folder, TFrame& frame) {
  platform::TFileContent file = DesignFileContent(folder, frame);
  // The stamp returned by the write replaces the old one, so the next save compares against it.
  frame.FDesignFile = {file.fileName, platform::WriteFileAtomic(file.fileName, file.bytes, file.known)};
}

TFrame* LoadDesignFile(const std::string& folder, const std::string& name, platform::TTabSheet& sourcePage) {
  const std::string fileName = folder + name + ".jfm";
  platform::TFileStamp stamp;
  std::optional<TDesign> design = ReadDesignFile(fileName, stamp);
  if (!design) return nullptr;
  workbench::TMainForm& main = *workbench::MainForm;
  // QPointer lets the code see whether a frame has been deleted.
  QPointer<TFrame> previous = main.FCurrentFrame;
  // The frame takes the name of the first block, which the reader guarantees is the frame block.
  QPointer<TFrame> frame = main.CreateDesignFrame(design->blocks.front().name, fkApplication);
  // The chooser is cleared here and refilled in a single step by BuildAll.
  ObjInsForm->ComboBox1->clear();
  try {
    TDesignBuilder(*frame, folder).BuildAll(*design);
  } catch (const platform::Exception& failure) {
    // A half-built design is no design: nothing of it stays.
    delete frame.data();
    // The previous frame becomes current again, and the chooser and tools are restored to it.
    main.FCurrentFrame = previous;
    FillComboBox1();
    main.EnableDesignTools();
    ReportUnreadable(fileName, failure.Message());
    return nullptr;
  }
  // The page and the frame point at each other.
  sourcePage.SetTag(frame);
  frame->FSourcePage = &sourcePage;
  frame->FDesignFile = {fileName, stamp};
  // The frame becomes the page frame only when its source page is the active one.
  if (workbench::EditorForm->Page->ActivePage() == &sourcePage) main.FPageFrame = frame;
  // Another frame activated while this one was built (a picture loads in an event loop) made
  // itself current: the frame just read is the one the inspector goes on with.
  if (main.FCurrentFrame != frame) {
    main.FCurrentFrame = frame;
    FillComboBox1();
  }
  frame->KeepFrameGeometry();
  frame->ShowMenuBar();
  ObjInsForm->SelectComponent(frame);
  frame->Show();
  return frame;
}

}  // namespace designer
