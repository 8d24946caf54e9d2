/*
 * Dialog that edits one Java method element. The constructor lays out the name, return type,
 * throws, access, four modifier check boxes, an argument list and an implementation memo.
 * LoadFromElement copies the element's values into these controls. StoreToElement writes them back
 * only after the dialog was closed with OK. Both do nothing when Element() is not a TJavaMethod.
 */
#include "modeller/ui/MethIns.h"

#include "modeller/ui/TypeDlg.h"

namespace modeller {

TMethodInspector::TMethodInspector() {
  setObjectName("MethodInspector");
  SetCaption("Method Inspector");
  MethodNameEdit = AddEdit("MethodNameEdit", "Name :", 10, 10, 220);
  ReturnTypeEdit = AddEdit("ReturnTypeEdit", "Return Type :", 10, 56, 190);
  // The button fills ReturnTypeEdit through the type picker; the edit's narrower width of 190
  // leaves room for it at x 205.
  TypeButton = AddButton("TypeButton", "...", 205, 72, [this] { PickTypeInto(ReturnTypeEdit); });
  TypeButton->setFixedWidth(25);
  ThrowsEdit = AddEdit("ThrowsEdit", "throws :", 10, 102, 220);
  AccessModifier = AddRadioGroup("AccessModifier", "Access", MemberAccessItems(), 250, 10, 120);
  // Package access is what the dialog shows until LoadFromElement sets an element's own access.
  AccessModifier->SetItemIndex(maPackage);
  AbstractCheckBox = AddCheckBox("AbstractCheckBox", "Abstract Method", 380, 16);
  StaticCheckBox = AddCheckBox("StaticCheckBox", "Static Method", 380, 36);
  FinalCheckBox = AddCheckBox("FinalCheckBox", "Final", 380, 56);
  SynchronizedCheckBox = AddCheckBox("SynchronizedCheckBox", "Synchronized", 380, 76);
  BuildArgumentList(10, 150, 390, 90);
  ImplementationMemo = AddMemo("ImplementationMemo", 10, 270, 490, 160, true);
  FinishDialog(510, 480);
}

void TMethodInspector::LoadFromElement() {
  auto* method = dynamic_cast<TJavaMethod*>(Element());
  if (method == nullptr) return;
  SetEditText(*MethodNameEdit, method->Name());
  SetEditText(*ReturnTypeEdit, method->ReturnType());
  SetEditText(*ThrowsEdit, method->Throws());
  AccessModifier->SetItemIndex(method->Access());
  AbstractCheckBox->setChecked(method->Abstract());
  StaticCheckBox->setChecked(method->Static());
  FinalCheckBox->setChecked(method->Final());
  SynchronizedCheckBox->setChecked(method->Synchronized());
  SetMemoLines(*ImplementationMemo, method->Implementation());
  RefreshArguments();
}

void TMethodInspector::StoreToElement() {
  auto* method = dynamic_cast<TJavaMethod*>(Element());
  // A dialog closed without OK leaves the method as it was, since no field is written.
  if (method == nullptr || !ClosedWithOk()) return;
  method->SetName(EditText(*MethodNameEdit));
  method->SetReturnType(EditText(*ReturnTypeEdit));
  method->SetThrows(EditText(*ThrowsEdit));
  // The radio group's item index is stored as the access value unchanged, so the order of
  // MemberAccessItems has to follow the access values that LoadFromElement selects by.
  method->SetAccess(AccessModifier->ItemIndex());
  method->SetAbstract(AbstractCheckBox->isChecked());
  method->SetStatic(StaticCheckBox->isChecked());
  method->SetFinal(FinalCheckBox->isChecked());
  method->SetSynchronized(SynchronizedCheckBox->isChecked());
  StoreBodyLines(*method, method->Implementation(), MemoLines(*ImplementationMemo));
}

}  // namespace modeller
