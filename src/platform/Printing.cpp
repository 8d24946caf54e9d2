#include "platform/Printing.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "platform/ModalService.h"
#include "platform/WindowFocus.h"

namespace platform {

QPrinter& Printer() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

bool ExecutePrintDialog() {
  if (auto answer = ModalService::Instance().Take({"PrintDialog", "Print", {}, {}, {}}))
    return answer->result == mrOk;
  QPrintDialog dialog(&Printer());
  return ExecAboveOwner(dialog) == QDialog::Accepted;
}

namespace {

constexpr const char* kNonNativeWarning = "QPageSetupDialog: Cannot be used on non-native printers";
QtMessageHandler passedOn = nullptr;

void DropNonNativeWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message == kNonNativeWarning) return;
  if (passedOn != nullptr) passedOn(type, context, message);
}

// The application's font, given in pixels, made the same size in points while it lives: the page
// set-up dialog's preview sizes its text from a font made without a size, which takes the
// application's, and scaling a font that has no point size gives a negative one.
class TApplicationFontInPoints {
 public:
  TApplicationFontInPoints() : font_(QApplication::font()) {
    if (font_.pointSizeF() > 0 || font_.pixelSize() <= 0) return;
    QFont inPoints = font_;
    inPoints.setPointSizeF(font_.pixelSize() * 72.0 / QFontMetricsF(font_).fontDpi());
    QApplication::setFont(inPoints);
    changed_ = true;
  }
  ~TApplicationFontInPoints() {
    if (changed_) QApplication::setFont(font_);
  }
  TApplicationFontInPoints(const TApplicationFontInPoints&) = delete;
  TApplicationFontInPoints& operator=(const TApplicationFontInPoints&) = delete;

 private:
  QFont font_;
  bool changed_ = false;
};

}  // namespace

bool ExecutePrinterSetupDialog() {
  if (auto answer = ModalService::Instance().Take({"PrinterSetupDialog", "Print Setup", {}, {}, {}}))
    return answer->result == mrOk;
  TApplicationFontInPoints fontInPoints;
  // The dialog warns of every printer that is not the system's own, though on Linux it sets up the
  // page of a PDF printer (what the printer is without a print server) all the same.
  passedOn = qInstallMessageHandler(DropNonNativeWarning);
  QPageSetupDialog dialog(&Printer());
  qInstallMessageHandler(passedOn);
  return ExecAboveOwner(dialog) == QDialog::Accepted;
}

void PrintPlainText(const std::string& text, const QFont& font) {
  QTextDocument document;
  document.setDefaultFont(font);
  document.setPlainText(QString::fromStdString(text));
  document.print(&Printer());
}

}  // namespace platform
