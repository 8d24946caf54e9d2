/*
 * Helpers that keep captions readable: widening a control to its size hint, choosing a font family
 * that has Korean letters, and doubling or undoing "&" in captions.
 */
#include "platform/Captions.h"

#include <QFontDatabase>
#include <QWidget>

namespace platform {

void GrowToFit(QWidget* control) {
  const int needed = control->sizeHint().width();
  if (needed <= control->width()) return;
  // A control whose minimum and maximum widths are equal would not take a plain resize, so both
  // limits move to the needed width.
  if (control->minimumWidth() == control->maximumWidth()) control->setFixedWidth(needed);
  else control->resize(needed, control->height());
}

QFont KoreanFace(const QFont& base) {
  const QStringList families = QFontDatabase::families(QFontDatabase::Korean);
  if (families.isEmpty()) return base;
  QFont face = base;
  face.setFamilies({families.contains("NanumGothic") ? QString("NanumGothic") : families.first()});
  return face;
}

QString ShownAsWritten(const QString& caption) { return QString(caption).replace('&', "&&"); }

// Pairs are collapsed left to right: "a&&&&b" gives "a&&b".
QString WrittenCaption(const QString& shown) { return QString(shown).replace("&&", "&"); }

}  // namespace platform
