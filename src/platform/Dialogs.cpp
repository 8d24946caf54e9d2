/*
 * Shows message boxes from a type and a bit mask of buttons. ShowBox adds each chosen button's
 * label to a ModalRequest and asks ModalService for an answer first. When the service gives one,
 * its fill runs with null and its result is returned, and no box is shown. Otherwise RunLiveBox
 * shows a QMessageBox, moved to the client place and widened for its caption, and maps the Qt
 * button pressed back to a modal result. The kButtons table drives both directions of that
 * mapping.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "platform/Forms.h"
#include "platform/WindowFocus.h"

namespace platform {

namespace {

struct ButtonInfo {
  TMsgDlgBtn bit;
  const char* label;
  QMessageBox::StandardButton qt;
  int result;
};

// Each row ties a mask bit to its label, Qt button and modal result; the row order is the order
// the labels are pushed into request.buttons, and mbAll stands for YesToAll.
constexpr ButtonInfo kButtons[] = {
    {mbYes, "Yes", QMessageBox::Yes, mrYes},          {mbNo, "No", QMessageBox::No, mrNo},
    {mbOK, "OK", QMessageBox::Ok, mrOk},              {mbCancel, "Cancel", QMessageBox::Cancel, mrCancel},
    {mbAbort, "Abort", QMessageBox::Abort, mrAbort},  {mbRetry, "Retry", QMessageBox::Retry, mrRetry},
    {mbIgnore, "Ignore", QMessageBox::Ignore, mrIgnore},  {mbAll, "All", QMessageBox::YesToAll, mrAll},
};

std::string CaptionFor(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirmation";
    case mtCustom: break;
  }
  // mtCustom, and any value not listed above, takes the application name as caption.
  return QApplication::applicationName().toStdString();
}

QMessageBox::Icon IconFor(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
  }
  return QMessageBox::NoIcon;
}

// A window manager draws the caption in a title bar that also holds the window's icon and its
// buttons, most in a bold face larger than the box's text. A box sizes itself to its text only,
// so a short text cut its caption ("Inf...ion"): it is made as wide as that title bar needs.
constexpr int kTitleBarDecorations = 120;

void LeaveRoomForCaption(QMessageBox& box) {
  const int needed = TitleBarWidth(box);
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  // The spacer fills a new bottom row spanning every column, so the grid is at least as wide as
  // the title bar needs; a layout that is not a grid leaves the box at its own width.
  if (grid != nullptr)
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int RunLiveBox(const ModalRequest& request, TMsgDlgType type, unsigned buttons) {
  QMessageBox box(IconFor(type), QString::fromStdString(request.caption), QString::fromStdString(request.text),
                  QMessageBox::NoButton);
  // The place is the outer frame; the client area is what is placed, as for every window.
  if (request.place) {
    TPoint client = ClientPlace(*request.place);
    box.move(client.X, client.Y);
  }
  QMessageBox::StandardButtons qtButtons;
  for (const ButtonInfo& info : kButtons)
    if (buttons & info.bit) qtButtons |= info.qt;
  box.setStandardButtons(qtButtons);
  LeaveRoomForCaption(box);
  int pressed = ExecAboveOwner(box);
  for (const ButtonInfo& info : kButtons)
    if (pressed == info.qt) return info.result;
  // A pressed value that matches no row of kButtons counts as Cancel.
  return mrCancel;
}

int ShowBox(ModalRequest request, TMsgDlgType type, unsigned buttons) {
  for (const ButtonInfo& info : kButtons)
    if (buttons & info.bit) request.buttons.push_back(info.label);
  // An answer from the service replaces the live box entirely.
  if (auto answer = ModalService::Instance().Take(request)) {
    if (answer->fill) answer->fill(nullptr);
    return answer->result;
  }
  return RunLiveBox(request, type, buttons);
}

}  // namespace

int TitleBarWidth(const QWidget& window) {
  QFont titleFace = window.font();
  titleFace.setBold(true);
  // A face set in pixels grows by a quarter, e.g. 16 px becomes 20; a face set in points reports
  // pixelSize -1 and is measured at 14 px.
  titleFace.setPixelSize(titleFace.pixelSize() > 0 ? titleFace.pixelSize() * 5 / 4 : 14);
  // For a caption 90 px wide in that face, the result is 90 + 120 = 210.
  return QFontMetrics(titleFace).horizontalAdvance(window.windowTitle()) + kTitleBarDecorations;
}

int MessageBox(const std::string& text, const std::string& caption, TMsgDlgType type, unsigned buttons) {
  return ShowBox({"MessageBox", caption, text, {}, {}}, type, buttons);
}

int MessageDlg(const std::string& message, TMsgDlgType type, unsigned buttons, int) {
  return MessageBox(message, CaptionFor(type), type, buttons);
}

int MessageDlgPos(const std::string& message, TMsgDlgType type, unsigned buttons, int, int x, int y) {
  return ShowBox({"MessageBox", CaptionFor(type), message, {}, TPoint{x, y}}, type, buttons);
}

void ShowMessage(const std::string& message) {
  MessageBox(message, QApplication::applicationName().toStdString(), mtCustom, mbOK);
}

bool SaveAskingOverChanges(const std::function<void()>& save, const std::function<void(const EFileChanged&)>& accept) {
  // Each Yes runs the save again, so a file changed once more is asked about again.
  for (;;) {
    try {
      save();
      return true;
    } catch (const EFileChanged& changed) {
      const std::string question =
          FormatText("%s\rhas been changed by another program since it was read.\rOverwrite it ?", {changed.FileName()});
      // Any answer but Yes, including a closed box, ends without calling accept.
      if (MessageDlg(question, mtWarning, mbYesNo) != mrYes) return false;
      accept(changed);
    }
  }
}

void Beep() { QApplication::beep(); }

}  // namespace platform
