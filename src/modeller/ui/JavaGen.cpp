/*
 * Implements the Java code generator dialog and its folder picker. TDirectoryListBox keeps one
 * absolute, cleaned folder path and rebuilds all its items from it: one item per ancestor from the
 * root, indented by depth, then the folder's subfolders one level deeper. Each item holds its full
 * path in its user data, so opening an item is just SetDirectory on that path. TJavaCodeGenerator
 * fills its type list from the package members as it shows and keeps a vector of model nodes in
 * the same order as the list rows. Both Generate buttons go through Generate, which builds the
 * text, asks before replacing files, saves, records the saved file's stamp, then hands over to the
 * log and the editor.
 */
#include "modeller/ui/JavaGen.h"

#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <filesystem>

#include "modeller/codegen/JavaGen.h"
#include "modeller/codegen/ModelWalk.h"
#include "modeller/model/Globals.h"
#include "modeller/ui/Editor.h"
#include "modeller/ui/GenLog.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalService.h"
#include "platform/OverwriteQuestion.h"
#include "platform/SysUtils.h"

namespace modeller {

// ---- TDirectoryListBox -----------------------------------------------------------------------

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : platform::TListBox(parent) {
  OpensOnReturn = true;
  platform::Connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { OpenItem(item); });
  // Starts on the process's current directory; FillTypeList moves it to the package path when the
  // dialog shows.
  SetDirectory(QDir::currentPath().toStdString());
}

bool TDirectoryListBox::SetDirectory(const std::string& folder) {
  QDir dir(QString::fromStdString(folder));
  // An empty or missing folder returns before anything is cleared, so directory_ and the listed
  // items stay as they were.
  if (folder.empty() || !dir.exists()) return false;
  dir.makeAbsolute();
  // cleanPath folds "." and ".." and doubled separators, so "/home/a/../b" becomes "/home/b" and
  // the ancestor items are built from canonical parts.
  QString path = QDir::cleanPath(dir.absolutePath());
  directory_ = path.toStdString();
  clear();
  // For "/home/b" the parts are "home" and "b"; SkipEmptyParts drops the empty piece before the
  // leading slash.
  QStringList parts = path.split('/', Qt::SkipEmptyParts);
  QString walked = "/";
  // The root item comes first, with no indent.
  addItem("/");
  item(0)->setData(Qt::UserRole, walked);
  for (int i = 0; i < parts.size(); ++i) {
    // The first join gives "//home", which cleanPath turns into "/home"; the next gives "/home/b".
    walked = QDir::cleanPath(walked + "/" + parts[i]);
    // Ancestor i gets 2*(i+1) spaces of indent: "home" two, "b" four.
    auto* entry = new QListWidgetItem(QString(2 * (i + 1), ' ') + parts[i], this);
    entry->setData(Qt::UserRole, walked);
  }
  // The last ancestor item is the folder itself, so it becomes the current row.
  setCurrentRow(count() - 1);
  // Subfolders sit one level deeper than the folder: with two parts, six spaces.
  QString indent(2 * (static_cast<int>(parts.size()) + 1), ' ');
  // Only subfolders, without "." and "..", sorted by name.
  for (const QString& sub : QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    auto* entry = new QListWidgetItem(indent + sub, this);
    entry->setData(Qt::UserRole, QDir::cleanPath(path + "/" + sub));
  }
  return true;
}

void TDirectoryListBox::OpenItem(QListWidgetItem* item) {
  // Root, ancestor and subfolder items all carry their full path, so each opens the same way; a
  // folder removed since returns false and the list stays as it is.
  if (item != nullptr) SetDirectory(item->data(Qt::UserRole).toString().toStdString());
}

void TDirectoryListBox::Refresh() {
  std::filesystem::path folder = directory_;
  // Walks up until a folder can be listed: a removed "/a/b/c" tries "/a/b", then "/a"; the loop
  // stops at the root, whose parent is itself, or at a path with no parent, leaving the list
  // unchanged.
  while (!SetDirectory(folder.string()) && folder.has_parent_path() && folder != folder.parent_path())
    folder = folder.parent_path();
}

// ---- TJavaCodeGenerator ----------------------------------------------------------------------

namespace {

platform::TLabel* Label(QWidget* parent, const char* text) {
  auto* label = new platform::TLabel(parent);
  label->setText(text);
  return label;
}

}  // namespace

TJavaCodeGenerator::TJavaCodeGenerator() {
  setObjectName("JavaCodeGenerator");
  setWindowFlag(Qt::Dialog);
  SetCaption("Java Code Generator");
  auto* layout = new QHBoxLayout(this);

  auto* types = new QVBoxLayout;
  types->addWidget(Label(this, "Classes, Interfaces :"));
  ListBox = new platform::TListBox(this);
  ListBox->setObjectName("ListBox");
  // Several types may be selected, but Generate One writes only the one ItemToGenerate picks.
  ListBox->setSelectionMode(QAbstractItemView::MultiSelection);
  // A click changes the selection, so the Generate One button is enabled anew.
  ListBox->OnClick = [this] { ListBoxClick(); };
  types->addWidget(ListBox);
  layout->addLayout(types);

  auto* destination = new QVBoxLayout;
  destination->addWidget(Label(this, "Generate Destination Direcroty :"));
  DirectoryListBox = new TDirectoryListBox(this);
  DirectoryListBox->setObjectName("DirectoryListBox");
  destination->addWidget(DirectoryListBox);
  auto* buttons = new QHBoxLayout;
  GenerateOneButton = new platform::TButton(this);
  GenerateOneButton->setObjectName("GenerateOneButton");
  GenerateOneButton->setText("Generate One");
  platform::Connect(GenerateOneButton, &QPushButton::clicked, this, [this] { GenerateOneButtonClick(); });
  GenerateAllButton = new platform::TButton(this);
  GenerateAllButton->setObjectName("GenerateAllButton");
  GenerateAllButton->setText("Generate All");
  platform::Connect(GenerateAllButton, &QPushButton::clicked, this, [this] { GenerateAllButtonClick(); });
  buttons->addWidget(GenerateOneButton);
  buttons->addWidget(GenerateAllButton);
  destination->addLayout(buttons);
  layout->addLayout(destination);

  setFixedSize(520, 300);
  // The list is still empty here, so Generate One starts disabled.
  UpdateButtons();
}

// The scripted modal service shows no window, so the list is filled here as well as on show.
int TJavaCodeGenerator::Execute() {
  FormShow();
  return ShowModal();
}

void TJavaCodeGenerator::FormShow() {
  // Cleared first so that each showing lists the types once, not appended to the last showing's
  // list.
  ListBox->clear();
  FillTypeList();
}

void TJavaCodeGenerator::FillTypeList() {
  // types_ is rebuilt in the same order as the list items, so a list row indexes its model node.
  types_.clear();
  for (const TGenericType* type : PackageMembers<TGenericType>()) {
    ListBox->AddItem(type->Name());
    types_.push_back(type);
  }
  UpdateButtons();
  // When the package path cannot be listed, the folder listed before is read again, or its nearest
  // existing parent.
  if (!DirectoryListBox->SetDirectory(PackagePath)) DirectoryListBox->Refresh();
}

void TJavaCodeGenerator::UpdateButtons() { GenerateOneButton->setEnabled(!ListBox->selectedItems().isEmpty()); }

void TJavaCodeGenerator::ListBoxClick() { UpdateButtons(); }

// The item with the focus is written, whichever items are selected; without a focused item, the
// first selected one.
int TJavaCodeGenerator::ItemToGenerate() const {
  const int count = static_cast<int>(types_.size());
  // The current row is checked against types_ too, so a row outside the types falls through to the
  // selection scan.
  if (ListBox->currentRow() >= 0 && ListBox->currentRow() < count) return ListBox->currentRow();
  for (int i = 0; i < count; ++i)
    if (ListBox->item(i)->isSelected()) return i;
  return -1;
}

void TJavaCodeGenerator::GenerateOneButtonClick() {
  const int index = ItemToGenerate();
  if (index < 0) return;
  const TGenericType* type = types_[static_cast<size_t>(index)];
  // The folder is read only when Generate asks for the file name, after the source was built.
  std::string name = ListBox->Items(index);
  Generate([type](platform::TStringList& lines) { GenerateTypeSource(lines, type); },
           [this, name] { return TypeSourceFileName(DirectoryListBox->Directory(), name); });
}

void TJavaCodeGenerator::GenerateAllButtonClick() {
  // Generate All writes the whole package into the one file named from the listed folder and the
  // model file name.
  Generate([](platform::TStringList& lines) { GeneratePackageSource(lines); },
           [this] { return PackageSourceFileName(DirectoryListBox->Directory(), ModelFileName); });
}

void TJavaCodeGenerator::Generate(const std::function<void(platform::TStringList&)>& writeSource,
                                  const std::function<std::string()>& fileName) {
  // Warnings from an earlier run are cleared so they do not carry over into this one.
  GenerateWarnings.Clear();
  OutputLines = std::make_unique<platform::TStringList>();
  OutputLines->LineBreak.assign(1, '\n');  // sources on this system end their lines with LF
  std::string path;
  try {
    // The text is built before the path is asked for, so a failure while generating touches no
    // file.
    writeSource(*OutputLines);
    path = fileName();
    // Wrote lets MayReplaceFiles tell files this dialog wrote and left unchanged from other
    // existing files; a refusal drops the text and keeps the dialog open.
    if (!platform::MayReplaceFiles({path}, [this](const std::string& file) { return Wrote(file); })) {
      OutputLines.reset();
      return;
    }
    OutputLines->SaveToFile(path);
    // The stamp taken right after saving is what Wrote compares with, so a change made to the file
    // elsewhere makes the next run ask again.
    written_[path] = platform::FileStamp(path);
  } catch (const platform::Exception& error) {
    // OutputLines is reset on every way out, so it exists only while a run writes its file.
    OutputLines.reset();
    platform::Application()->ShowException(error);
    return;
  }
  OutputLines.reset();
  // Only a saved file gets here: the dialog ends with OK and hides before the log runs modally,
  // then the editor opens the written file in a new page.
  SetModalResult(platform::mrOk);
  hide();
  GenerateLogForm()->Execute();
  EditorForm()->Show();
  EditorForm()->OpenFileInNewPage(path);
}

bool TJavaCodeGenerator::Wrote(const std::string& fileName) const {
  auto found = written_.find(fileName);
  // True only while the file's stamp still equals the one recorded at the save; a file never
  // written here gives false.
  return found != written_.end() && found->second == platform::FileStamp(fileName);
}

}  // namespace modeller
