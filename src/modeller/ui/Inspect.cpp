/*
 * Base for the inspector dialogs, plus helpers they share. InspectElement binds an element, loads
 * it into the controls, shows the dialog modally, stores back and unbinds. InspectorShow reloads
 * only while an element is bound. The Add helpers place named child controls at absolute pixel
 * positions. FinishDialog places OK and Cancel relative to the bottom right and fixes the size, so
 * it runs with the final width and height. The free helpers convert between control text and
 * strings, and StoreBodyLines writes body lines only when they changed, with change notifications
 * around the write.
 */
#include "modeller/ui/Inspect.h"
#include "platform/HandlerGuard.h"

#include <QLabel>
#include <algorithm>

#include "platform/Captions.h"
#include "platform/StdCtrls.h"

namespace modeller {

// Every inspector but the association's opens centred on the screen.
TInspector::TInspector() {
  setWindowFlag(Qt::Dialog);
  Position = platform::poScreenCenter;
}

int TInspector::InspectElement(TStorable* element) {
  element_ = element;
  // A scripted answer never shows the dialog, so loading does not wait for the show event.
  LoadFromElement();
  int result = ShowModal();
  // The element is stored after every close, whatever the result. It is then unbound, so a later
  // show event does not reload it.
  StoreToElement();
  element_ = nullptr;
  return result;
}

void TInspector::InspectorShow() {
  if (element_ != nullptr) LoadFromElement();
}

// A label takes 16 pixels above the edit. For example, top 40 with a label puts the 22 pixel high
// edit at 56. With an empty label, the edit sits at top itself.
QLineEdit* TInspector::AddEdit(const char* name, const std::string& label, int left, int top, int width) {
  if (!label.empty()) {
    auto* caption = new QLabel(QString::fromStdString(label), this);
    caption->move(left, top);
    top += 16;
  }
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  edit->setGeometry(left, top, width, 22);
  return edit;
}

QCheckBox* TInspector::AddCheckBox(const char* name, const std::string& caption, int left, int top) {
  auto* box = new QCheckBox(QString::fromStdString(caption), this);
  box->setObjectName(name);
  box->move(left, top);
  box->adjustSize();  // its own height, so boxes stacked 20 pixels apart do not overlap
  return box;
}

TRadioGroup* TInspector::AddRadioGroup(const char* name, const std::string& caption,
                                       const std::vector<std::string>& items, int left, int top, int width) {
  auto* group = new TRadioGroup(this, caption, items);
  group->setObjectName(name);
  // The height is 24 plus 20 per item, so three items give 84.
  group->setGeometry(left, top, width, 24 + 20 * static_cast<int>(items.size()));
  return group;
}

QPushButton* TInspector::AddButton(const char* name, const std::string& caption, int left, int top,
                                   std::function<void()> onClick, QWidget* parent) {
  auto* button = new QPushButton(QString::fromStdString(caption), parent != nullptr ? parent : this);
  button->setObjectName(name);
  button->setGeometry(left, top, 90, 25);
  platform::GrowToFit(button);
  // onClick is moved into the lambda. The connection's context is this dialog even when the button
  // has another parent.
  platform::Connect(button, &QPushButton::clicked, this, [onClick = std::move(onClick)] { onClick(); });
  return button;
}

platform::TListBox* TInspector::AddList(const char* name, const std::string& label, int left, int top,
                                        int width, int height) {
  auto* caption = new QLabel(QString::fromStdString(label), this);
  caption->move(left, top);
  auto* list = new platform::TListBox(this);
  list->setObjectName(name);
  list->setGeometry(left, top + 16, width, height);
  return list;
}

QPlainTextEdit* TInspector::AddMemo(const char* name, int left, int top, int width, int height, bool takesTabs,
                                    QWidget* parent) {
  auto* memo = new platform::TMemo(parent != nullptr ? parent : this);
  memo->setObjectName(name);
  memo->setGeometry(left, top, width, height);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  // With takesTabs, Tab types a tab into the memo. Without it, Tab moves focus to the next
  // control.
  memo->setTabChangesFocus(!takesTabs);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

void TInspector::FinishDialog(int width, int height) {
  // OK starts 200 and Cancel 100 from the right edge, both 35 above the bottom. For a 400 by 300
  // dialog, that puts OK at x 200 and Cancel at x 300, both at y 265.
  OKButton = AddButton("OKButton", "OK", width - 200, height - 35, [this] { SetModalResult(platform::mrOk); });
  CancelButton =
      AddButton("CancelButton", "Cancel", width - 100, height - 35, [this] { SetModalResult(platform::mrCancel); });
  OKButton->setDefault(true);
  platform::SetCancel(CancelButton);
  setFixedSize(width, height);
}

const std::vector<std::string>& MemberAccessItems() {
  static const std::vector<std::string> items{"package", "private", "protected", "public"};
  return items;
}

const std::vector<std::string>& TypeAccessItems() {
  static const std::vector<std::string> items{"package", "public"};
  return items;
}

void RefreshMemberList(platform::TListBox& list, QPushButton& deleteButton,
                       const std::vector<std::string>& declarations) {
  list.clear();
  for (const std::string& declaration : declarations) list.AddItem(declaration);
  // Delete is enabled only when at least one row exists, so an empty list offers nothing to
  // delete.
  deleteButton.setEnabled(list.count() > 0);
}

// load always runs before the dialog shows. store runs only on mrOk, so Cancel leaves the element
// as it was.
int ExecuteDialog(platform::TForm& dialog, const std::function<void()>& load, const std::function<void()>& store) {
  load();
  const int result = dialog.ShowModal();
  if (result == platform::mrOk) store();
  return result;
}

// The first pass finds the widest button and the second sets every button to that width, keeping
// each height.
void MatchWidths(const std::vector<QPushButton*>& column) {
  int widest = 0;
  for (QPushButton* button : column) widest = std::max(widest, button->width());
  for (QPushButton* button : column) button->resize(widest, button->height());
}

QPushButton* NamedButton(QWidget* parent, const char* name, const std::string& caption) {
  auto* button = new QPushButton(QString::fromStdString(caption), parent);
  button->setObjectName(name);
  return button;
}

QHBoxLayout* OkCancelRow(platform::TForm& dialog, QPushButton*& ok, QPushButton*& cancel,
                         std::function<bool()> accepts) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  ok = NamedButton(&dialog, "OKButton", "OK");
  ok->setDefault(true);
  platform::Connect(ok, &QPushButton::clicked, &dialog, [&dialog, accepts = std::move(accepts)] {
    // With no accept check, OK closes at once. Otherwise OK closes only when the check returns
    // true.
    if (!accepts || accepts()) dialog.SetModalResult(platform::mrOk);
  });
  cancel = NamedButton(&dialog, "CancelButton", "Cancel");
  platform::SetCancel(cancel);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, [&dialog] { dialog.SetModalResult(platform::mrCancel); });
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

std::string EditText(const QLineEdit& edit) { return edit.text().toStdString(); }

void SetEditText(QLineEdit& edit, const std::string& text) { edit.setText(QString::fromStdString(text)); }

platform::TStringList MemoLines(const QPlainTextEdit& memo) {
  platform::TStringList lines;
  // An empty document gives no lines, where splitting its empty text would give one empty line.
  // "abc\n" splits into "abc" and "".
  if (memo.document()->isEmpty()) return lines;
  for (const QString& line : memo.toPlainText().split('\n')) lines.Add(line.toStdString());
  return lines;
}

void SetMemoLines(QPlainTextEdit& memo, const platform::TStringList& lines) {
  QStringList text;
  for (int i = 0; i < lines.Count(); ++i) text << QString::fromStdString(lines[i]);
  // The lines are joined with '\n', as MemoLines splits them. A list holding only one empty line
  // writes an empty document, which MemoLines reads back as no lines.
  memo.setPlainText(text.join('\n'));
}

void StoreBodyLines(TElement& member, platform::TStringList& body, const platform::TStringList& lines) {
  // When both text and count match, nothing is written and neither notification fires. Otherwise
  // OnChanging runs before the assignment and OnChanged after it, each only when set.
  if (body.Text() == lines.Text() && body.Count() == lines.Count()) return;
  if (member.OnChanging) member.OnChanging(&member);
  body.Assign(lines);
  if (member.OnChanged) member.OnChanged(&member);
}

}  // namespace modeller
