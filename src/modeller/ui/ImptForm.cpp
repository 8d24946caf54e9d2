/*
 * Builds the import dialog: an edit above a list of eight standard package wildcards. Clicking a
 * row copies that row into the edit. OK closes the dialog with mrOk only when the trimmed text is
 * not empty, because AcceptImport is passed to OkCancelRow as the accept check.
 */
#include "modeller/ui/ImptForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "modeller/ui/Inspect.h"
#include "platform/HandlerGuard.h"
#include "platform/Dialogs.h"
#include "platform/ModalService.h"
#include "platform/SysUtils.h"

namespace modeller {

TImportForm::TImportForm() {
  setObjectName("ImportForm");
  setWindowFlag(Qt::Dialog);
  SetCaption("Import");
  auto* layout = new QGridLayout(this);
  ImportEdit = new QLineEdit(this);
  ImportEdit->setObjectName("ImportEdit");
  ImportListBox = new platform::TListBox(this);
  ImportListBox->setObjectName("ImportListBox");
  for (const char* entry : {"java.applet.*", "java.awt.*", "java.awt.image.*", "java.awt.peer.*", "java.io.*",
                            "java.lang.*", "java.net.*", "java.util.*"})
    ImportListBox->AddItem(entry);
  ImportListBox->OnClick = [this] { ImportListBoxClick(); };
  layout->addWidget(new QLabel("Import :", this), 0, 0);
  layout->addWidget(ImportEdit, 0, 1);
  layout->addWidget(new QLabel("List :", this), 1, 0, Qt::AlignTop);
  layout->addWidget(ImportListBox, 1, 1);

  // The accept check runs on every OK click. When it returns false, the dialog stays open with
  // focus back in the edit.
  layout->addLayout(OkCancelRow(*this, OKButton, CancelButton, [this] { return AcceptImport(); }), 2, 0, 1, 2);
  resize(300, 280);
}

std::string TImportForm::Import() const { return platform::Trim(EditText(*ImportEdit)); }

// An empty import would be written as "import ;", which no compiler takes: it is refused.
bool TImportForm::AcceptImport() {
  if (!Import().empty()) return true;
  platform::ShowMessage("Enter the package or class to import.");
  ImportEdit->setFocus();
  return false;
}

void TImportForm::ImportListBoxClick() {
  const int index = ImportListBox->currentRow();
  // With no current row the index is -1, and the edit keeps what was typed.
  if (index >= 0) ImportEdit->setText(QString::fromStdString(ImportListBox->Items(index)));
}

}  // namespace modeller
