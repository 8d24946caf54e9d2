/*
 * A Code Viewer tool window: a read-only, unwrapped text pane under a bar of three buttons. Its
 * text is filled from outside; the buttons save it to a file, copy it to the clipboard or open it
 * in a new editor page. Its place on screen is read when the window is made and written when it
 * closes.
 */
#include "modeller/ui/CodeView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "modeller/ui/Editor.h"
#include "modeller/ui/ToolPlace.h"
#include "platform/Captions.h"
#include "platform/Clipboard.h"
#include "platform/FontDialogs.h"
#include "platform/OverwriteQuestion.h"

namespace modeller {

TCodeViewerForm::TCodeViewerForm() {
  setObjectName("CodeViewerForm");
  SetCaption("Code Viewer");
  setWindowFlags(Qt::Tool);
  FormStyle = platform::fsStayOnTop;
  resize(480, 360);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* toolBar = new QHBoxLayout();
  SaveButton = new platform::TSpeedButton(this, "SaveButton", "Save To File");
  SaveButton->setText("Save");
  SaveButton->SetGlyph("zelvory/save");
  SaveButton->OnClick = [this] { SaveButtonClick(); };
  CopyButton = new platform::TSpeedButton(this, "CopyButton", "Copy To Clipboard");
  CopyButton->setText("Copy");
  CopyButton->SetGlyph("zelvory/copy");
  CopyButton->OnClick = [this] { CopyButtonClick(); };
  EditButton = new platform::TSpeedButton(this, "EditButton", "To Editor...");
  EditButton->setText("Edit");
  EditButton->SetGlyph("zelvory/editor");
  EditButton->OnClick = [this] { EditButtonClick(); };
  for (platform::TSpeedButton* button : {SaveButton, CopyButton, EditButton}) {
    platform::GrowToFit(button);
    toolBar->addWidget(button);
  }
  toolBar->addStretch();
  layout->addLayout(toolBar);

  CodeViewMemo = new platform::TRichEdit(this);
  CodeViewMemo->setObjectName("CodeViewMemo");
  // Read-only, so the generated text cannot be changed here; the Edit button hands it to the
  // editor instead.
  CodeViewMemo->setReadOnly(true);
  CodeViewMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  CodeViewMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  CodeViewMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(CodeViewMemo);

  SaveDialog = new platform::TSaveDialog(this);
  // A single all-files filter, so the text can be saved under any name and extension.
  SaveDialog->Filter = "All Files (*.*)|*.*";
  FormCreate();
}

void TCodeViewerForm::FormCreate() { ReadToolPlace(*this, kCodeViewerPlace); }

void TCodeViewerForm::FormClose(platform::TCloseAction& action) {
  (void)action;
  WriteToolPlace(*this, kCodeViewerPlace);
}

void TCodeViewerForm::SetViewerFont(const platform::TFont& font, platform::TColor color) {
  platform::ShowTextLook(*CodeViewMemo, font, color);
}

void TCodeViewerForm::SaveButtonClick() {
  // A cancelled file dialog writes nothing.
  if (!platform::ChooseFileToSave(*SaveDialog)) return;
  CodeViewMemo->Lines().ToStringList().SaveToFile(SaveDialog->FileName);
}

void TCodeViewerForm::CopyButtonClick() {
  // Selecting all first leaves the whole text highlighted, showing what went to the clipboard as
  // plain text.
  CodeViewMemo->selectAll();
  platform::Clipboard().SetAsText(CodeViewMemo->toPlainText().toStdString());
}

void TCodeViewerForm::EditButtonClick() {
  // The editor is shown, then a new unnamed page, noname.java, gets the viewer's lines for editing
  // and compiling.
  EditorForm()->Show();
  TEditSheet* sheet = EditorForm()->NewPage();
  sheet->Memo->Lines().Assign(CodeViewMemo->Lines().ToStringList());
}

}  // namespace modeller
