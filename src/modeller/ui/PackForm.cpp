/*
 * Dialog for the package values PackageName, PackagePath and PackageImports: the name, the source
 * path and the list of imports. Execute runs it through ExecuteDialog, with LoadPackageInfo as its
 * load step and StorePackageInfo as its store step. The browse button fills the path from the
 * directory browser, and Add and Delete change the import list. StorePackageInfo writes the values
 * and marks the graph modified only when something differs.
 */
#include "modeller/ui/PackForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "modeller/model/Globals.h"
#include "modeller/ui/DirBrwsr.h"
#include "modeller/ui/ImptForm.h"
#include "modeller/ui/Inspect.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalService.h"
#include "platform/SysUtils.h"

namespace modeller {

TPackageForm::TPackageForm() {
  setObjectName("PackageForm");
  setWindowFlag(Qt::Dialog);
  SetCaption("Package");
  auto* layout = new QGridLayout(this);
  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName("NameEdit");
  PathEdit = new QLineEdit(this);
  PathEdit->setObjectName("PathEdit");
  PathBrowseButton = NamedButton(this, "PathBrowseButton", "Browse...");
  platform::Connect(PathBrowseButton, &QPushButton::clicked, this, [this] { PathBrowseButtonClick(); });
  ImportListBox = new platform::TListBox(this);
  ImportListBox->setObjectName("ImportListBox");
  AddButton = NamedButton(this, "AddButton", "Add...");
  platform::Connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
  DeleteButton = NamedButton(this, "DeleteButton", "Delete");
  platform::Connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
  layout->addWidget(new QLabel("Name :", this), 0, 0);
  layout->addWidget(NameEdit, 0, 1);
  layout->addWidget(new QLabel("Path :", this), 1, 0);
  layout->addWidget(PathEdit, 1, 1);
  layout->addWidget(PathBrowseButton, 1, 2);
  layout->addWidget(new QLabel("Import :", this), 2, 0, Qt::AlignTop);
  // The import list spans rows 2 to 4 of column 1, so Add and Delete stack beside it in rows 2 and
  // 3.
  layout->addWidget(ImportListBox, 2, 1, 3, 1);
  layout->addWidget(AddButton, 2, 2);
  layout->addWidget(DeleteButton, 3, 2);

  layout->addLayout(OkCancelRow(*this, OKButton, CancelButton), 5, 0, 1, 3);
  resize(420, 280);
}

int TPackageForm::Execute() {
  return ExecuteDialog(*this, [this] { LoadPackageInfo(); }, [this] { StorePackageInfo(); });
}

// FormShow loads too, so a show that does not go through Execute still shows the current values.
void TPackageForm::FormShow() { LoadPackageInfo(); }

void TPackageForm::LoadPackageInfo() {
  SetEditText(*NameEdit, PackageName);
  SetEditText(*PathEdit, PackagePath);
  // The list is cleared first, so loading again, as Execute and FormShow both do, lists each
  // import once.
  ImportListBox->clear();
  for (const std::string& line : PackageImports.Lines()) ImportListBox->AddItem(line);
}

platform::TStringList TPackageForm::Imports() const {
  platform::TStringList lines;
  for (int i = 0; i < ImportListBox->count(); ++i) lines.Add(ImportListBox->Items(i));
  return lines;
}

void TPackageForm::StorePackageInfo() {
  const std::string name = EditText(*NameEdit);
  const std::string path = EditText(*PathEdit);
  const platform::TStringList imports = Imports();
  // Nothing changed, so nothing is written and the graph's Modified flag stays as it was. Imports
  // are compared line by line, so the same imports in another order count as a change.
  if (name == PackageName && path == PackagePath && imports.Lines() == PackageImports.Lines()) return;
  PackageName = name;
  PackagePath = path;
  PackageImports.Assign(imports);
  // With no graph loaded the values are still stored; only the modified mark is skipped.
  if (TheGraph != nullptr) TheGraph->Modified = true;
}

void TPackageForm::PathBrowseButtonClick() {
  DirectoryBrowser()->SetDirectory(EditText(*PathEdit));
  if (DirectoryBrowser()->ShowModal() == platform::mrOk) SetEditText(*PathEdit, DirectoryBrowser()->SelectedFolder());
}

void TPackageForm::AddButtonClick() {
  // There is no check for an import already listed, so the same line can be added twice.
  if (ImportForm()->ShowModal() == platform::mrOk) ImportListBox->AddItem(ImportForm()->Import());
}

void TPackageForm::DeleteButtonClick() {
  const int index = ImportListBox->currentRow();
  // currentRow is -1 with nothing selected, which the range check turns into no action; takeItem
  // hands the item over, so it is deleted here.
  if (index >= 0 && index < ImportListBox->count()) delete ImportListBox->takeItem(index);
}

}  // namespace modeller
