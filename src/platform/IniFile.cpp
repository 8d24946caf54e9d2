/*
 * Holds a settings file as an ordered list of sections, each an ordered list of key/value entries,
 * with lower-cased name indexes that point into both lists by position. The constructor reads the
 * file's bytes and hands them to SetText, which rebuilds the sections and indexes. Reads go
 * through FindSection, FindEntry and FindValue. Writes go through SectionFor and AddEntry, which
 * keep the indexes in step with the lists. Text renders the lists back, and UpdateFile saves that
 * text unless the file was there but could not be read.
 */
#include "platform/IniFile.h"

#include <algorithm>
#include <string_view>

#include "platform/FileSave.h"
#include "platform/SysUtils.h"

namespace platform {

// A missing file leaves loaded_ false and unread_ empty, so UpdateFile may still create it. A file
// that exists but fails to open has its error message stored in unread_, and that blocks every
// later UpdateFile.
TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {
  if (fileName_.empty()) return;
  std::string bytes;
  try {
    bytes = ReadFileBytes(fileName_);
  } catch (const EFOpenError& failure) {
    if (PathExists(fileName_)) unread_ = failure.Message();
    return;
  }
  loaded_ = true;
  SetText(bytes);
}

namespace {

// Trim without a copy.
std::string_view TrimView(std::string_view text) {
  // Every byte up to and including space counts as blank: tabs, CR and other control bytes. The
  // cast to unsigned char keeps bytes above 127, so they are never trimmed.
  size_t first = 0;
  while (first < text.size() && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  size_t last = text.size();
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return text.substr(first, last - first);
}

}  // namespace

// Lines end at CR LF, CR or LF. They are looked at in place in the text, so only the names and
// values kept are copied.
void TIniFile::SetText(const std::string& text) {
  sections_.clear();
  sectionIndex_.clear();
  Section* current = nullptr;
  int lineNumber = 0;
  for (size_t start = 0; start < text.size();) {
    ++lineNumber;
    // On a last line with no line end, find_first_of gives npos, and min clamps it to the text's
    // size.
    size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    std::string_view raw(text.data() + start, end - start);
    // Steps over two bytes for CR LF and one otherwise. At the very end compare matches nothing,
    // so start passes size and the loop stops. Example: "a\r\nb" gives end 1 and start 3, then end
    // 4 and start 5.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    std::string_view line = TrimView(raw);
    if (line.empty() || line[0] == ';') continue;
    // A header needs both brackets after trimming, so "[A]" opens section "A" and "[]" opens a
    // section with an empty name.
    if (line.front() == '[' && line.back() == ']') {
      current = &SectionFor(std::string(line.substr(1, line.size() - 2)));
      continue;
    }
    // The '=' is found in the untrimmed line. The key is trimmed but the value keeps its spaces,
    // so "k = v " stores key "k" and value " v ".
    size_t eq = raw.find('=');
    // Lines without '=' are dropped, as are entries that come before any header.
    if (eq == std::string_view::npos || current == nullptr) continue;
    AddEntry(*current, {std::string(TrimView(raw.substr(0, eq))), std::string(raw.substr(eq + 1)), lineNumber});
  }
}

const TIniFile::Section* TIniFile::FindSection(const std::string& name) const {
  auto found = sectionIndex_.find(LowerCase(name));
  return found != sectionIndex_.end() ? &sections_[found->second] : nullptr;
}

TIniFile::Section& TIniFile::SectionFor(const std::string& name) {
  // try_emplace inserts only when the lower-cased name is new, using the place the section is
  // about to take. A name differing only in letter case returns the existing section, which keeps
  // its first spelling.
  auto [place, added] = sectionIndex_.try_emplace(LowerCase(name), sections_.size());
  if (added) sections_.push_back({name, {}, {}});
  return sections_[place->second];
}

// A key held twice is found at its first entry, as the file is read from the top.
void TIniFile::AddEntry(Section& section, Entry entry) {
  // A later duplicate still goes into entries, so ReadSection lists it and Text writes it, though
  // look-ups never reach it.
  section.firstEntry.try_emplace(LowerCase(entry.key), section.entries.size());
  section.entries.push_back(std::move(entry));
}

const TIniFile::Entry* TIniFile::FindEntry(const std::string& section, const std::string& key) const {
  const Section* found = FindSection(section);
  if (found == nullptr) return nullptr;
  auto entry = found->firstEntry.find(LowerCase(key));
  return entry != found->firstEntry.end() ? &found->entries[entry->second] : nullptr;
}

const std::string* TIniFile::FindValue(const std::string& section, const std::string& key) const {
  const Entry* entry = FindEntry(section, key);
  return entry != nullptr ? &entry->value : nullptr;
}

int TIniFile::LineOf(const std::string& section, const std::string& key) const {
  const Entry* entry = FindEntry(section, key);
  return entry != nullptr ? entry->line : 0;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
  const std::string* value = FindValue(section, key);
  return value != nullptr ? *value : fallback;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
  const std::string* value = FindValue(section, key);
  // The value is trimmed before conversion, and text that StrToIntDef does not take gives the
  // fallback.
  return value != nullptr ? StrToIntDef(Trim(*value), fallback) : fallback;
}

int TIniFile::ReadIntegerWithin(const std::string& section, const std::string& key, int fallback, int low,
                                int high) const {
  int value = ReadInteger(section, key, fallback);
  return value >= low && value <= high ? value : fallback;
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
  // Any nonzero number reads as true, and a value that is no number gives the fallback as 1 or 0.
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

// Only the first entry for the key is overwritten; later duplicates keep their old text. Setting
// line to 0 makes LineOf treat the key as written rather than read.
void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  Section& target = SectionFor(section);
  auto found = target.firstEntry.find(LowerCase(key));
  if (found == target.firstEntry.end()) {
    AddEntry(target, {key, value, 0});
    return;
  }
  Entry& entry = target.entries[found->second];
  entry.value = value;
  entry.line = 0;
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, IntToStr(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::SectionExists(const std::string& section) const { return FindSection(section) != nullptr; }

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
  return FindValue(section, key) != nullptr;
}

void TIniFile::ReadSection(const std::string& section, TStringList& keys) const {
  keys.Clear();
  if (const Section* found = FindSection(section))
    for (const Entry& entry : found->entries) keys.Add(entry.key);
}

// Erasing shifts every later section down one place in sections_, so the loop lowers each stored
// place above the erased one. Example: erasing place 1 of 3 moves the section at place 2 to place
// 1.
void TIniFile::EraseSection(const std::string& section) {
  auto found = sectionIndex_.find(LowerCase(section));
  if (found == sectionIndex_.end()) return;
  const size_t erased = found->second;
  sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(erased));
  sectionIndex_.erase(found);
  for (auto& [name, place] : sectionIndex_)
    if (place > erased) --place;
}

// The held entries are moved, not copied, and every key is looked up once, so a section of any
// length is rewritten in time in proportion to it.
void TIniFile::RewriteSection(const std::string& section,
                              const std::vector<std::pair<std::string, std::string>>& entries) {
  // The given entries go in first so their values win over held ones for the same key.
  Section rewritten{section, {}, {}};
  for (const auto& [key, value] : entries) AddEntry(rewritten, {key, value, 0});
  auto found = sectionIndex_.find(LowerCase(section));
  if (found != sectionIndex_.end()) {
    Section& held = sections_[found->second];
    rewritten.firstEntry.reserve(entries.size() + held.firstEntry.size());
    // Held entries are moved out because the old section is erased right after, and the moved-from
    // strings are never read.
    for (Entry& entry : held.entries)
      if (!rewritten.firstEntry.contains(LowerCase(entry.key))) AddEntry(rewritten, {std::move(entry.key), std::move(entry.value), 0});
    EraseSection(section);
  }
  // After any erase, sections_.size() is the place the rewritten section takes at the end.
  sectionIndex_.emplace(LowerCase(section), sections_.size());
  sections_.push_back(std::move(rewritten));
}

std::string TIniFile::Text() const {
  // Counts 4 bytes per header (two brackets, its line end and the blank line before it) and 2 per
  // entry ('=' and line end). The reserve therefore covers the whole text, with one spare byte
  // from the first header.
  size_t size = 0;
  for (const Section& section : sections_) {
    size += section.name.size() + 4;
    for (const Entry& entry : section.entries) size += entry.key.size() + entry.value.size() + 2;
  }
  std::string text;
  text.reserve(size);
  for (size_t i = 0; i < sections_.size(); ++i) {
    // A blank line goes between sections, never before the first or after the last.
    if (i > 0) text += '\n';
    text.append("[").append(sections_[i].name).append("]\n");
    for (const Entry& entry : sections_[i].entries) text.append(entry.key).append("=").append(entry.value).append("\n");
  }
  return text;
}

void TIniFile::UpdateFile() const {
  if (!unread_.empty()) return;
  ForceDirectories(ExtractFileDir(fileName_));
  WriteFileAtomic(fileName_, Text());
}

}  // namespace platform
