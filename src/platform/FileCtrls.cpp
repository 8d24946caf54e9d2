/*
 * Wraps Qt combo boxes and list boxes to browse the file system and pick a filter. The folder list
 * keeps a canonical path, refills itself when that path changes and fires OnChange only on a real
 * change. A double click joins the item's text to that path, so ".." moves up a level. The filter
 * combo keeps the raw filter string and splits it again on each Mask call.
 */
#include "platform/FileCtrls.h"
#include "platform/HandlerGuard.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

namespace platform {

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
  // On Unix QDir::drives gives the single root "/".
  for (const QFileInfo& root : QDir::drives()) addItem(root.absoluteFilePath());
  Connect(this, &QComboBox::activated, this, [this](int) {
    if (OnChange) OnChange();
  });
}

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : TListBox(parent) {
  OpensOnReturn = true;
  directory_ = QDir::currentPath().toStdString();
  Fill();
  Connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // Example: in /home/a, ".." gives /home/a/.., which SetDirectory makes canonical as /home.
    SetDirectory(QDir(QString::fromStdString(directory_)).filePath(item->text()).toStdString());
  });
}

void TDirectoryListBox::SetDirectory(const std::string& folder) {
  QFileInfo info(QString::fromStdString(folder));
  // An empty name or a non-folder changes nothing and fires no OnChange.
  if (folder.empty() || !info.isDir()) return;
  std::string chosen = QDir(info.absoluteFilePath()).canonicalPath().toStdString();
  // Comparing canonical paths keeps a second spelling of the same folder from refilling the list.
  if (chosen == directory_) return;
  directory_ = chosen;
  Fill();
  if (OnChange) OnChange();
}

void TDirectoryListBox::Fill() {
  clear();
  QDir dir(QString::fromStdString(directory_));
  if (!dir.isRoot()) addItem("..");
  addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
}

TFileListBox::TFileListBox(QWidget* parent) : TListBox(parent) {}

void TFileListBox::SetDirectory(const std::string& folder) {
  directory_ = folder;
  clear();
  addItems(QDir(QString::fromStdString(folder)).entryList(QDir::Files, QDir::Name));
}

namespace {

std::vector<std::string> SplitBars(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Example: "Text|*.txt|All|*" gives Text, *.txt, All, *; a trailing bar adds no empty part, but
  // "a||b" keeps an empty middle one.
  while (start < text.size()) {
    size_t bar = text.find('|', start);
    if (bar == std::string::npos) bar = text.size();
    parts.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  return parts;
}

}  // namespace

TFilterComboBox::TFilterComboBox(QWidget* parent) : QComboBox(parent) {
  Connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!settingByProgram_ && OnChange) OnChange();
  });
}

void TFilterComboBox::SetFilter(const std::string& filter) {
  filter_ = filter;
  // The flag keeps clear and setCurrentIndex from firing OnChange.
  settingByProgram_ = true;
  clear();
  std::vector<std::string> parts = SplitBars(filter);
  // Even parts are descriptions; odd parts are their masks.
  for (size_t i = 0; i < parts.size(); i += 2) addItem(QString::fromStdString(parts[i]));
  setCurrentIndex(count() > 0 ? 0 : -1);
  settingByProgram_ = false;
}

std::string TFilterComboBox::Mask() const {
  std::vector<std::string> parts = SplitBars(filter_);
  // Entry 1 reads part 3, e.g. "*"; an index of -1 or a description with no mask after it gives an
  // empty mask.
  size_t at = static_cast<size_t>(currentIndex()) * 2 + 1;
  return currentIndex() >= 0 && at < parts.size() ? parts[at] : std::string();
}

}  // namespace platform
