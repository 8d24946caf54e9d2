/*
 * A Constructor Inspector dialog: an argument list above an implementation memo. Loading fills the
 * memo from the constructor's implementation and refreshes the arguments. Storing writes the memo
 * back, only for a TJavaConstructor.
 */
#include "modeller/ui/CnstrIns.h"

namespace modeller {

TConstructorInspector::TConstructorInspector() {
  setObjectName("ConstructorInspector");
  SetCaption("Constructor Inspector");
  BuildArgumentList(10, 10, 390, 90);
  ImplementationMemo = AddMemo("ImplementationMemo", 10, 130, 490, 160, true);
  FinishDialog(510, 340);
}

void TConstructorInspector::LoadFromElement() {
  auto* constructor = dynamic_cast<TJavaConstructor*>(Element());
  if (constructor == nullptr) return;
  SetMemoLines(*ImplementationMemo, constructor->Implementation());
  RefreshArguments();
}

void TConstructorInspector::StoreToElement() {
  auto* constructor = dynamic_cast<TJavaConstructor*>(Element());
  // Nothing is stored unless the dialog was closed with OK.
  if (constructor == nullptr || !ClosedWithOk()) return;
  StoreBodyLines(*constructor, constructor->Implementation(), MemoLines(*ImplementationMemo));
}

}  // namespace modeller
