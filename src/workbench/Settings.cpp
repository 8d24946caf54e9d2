/*
 * Maps the settings file's keys onto TWorkbenchSettings fields through two tables: kPlaces for the
 * window places of the "Desk Top" section, and kKeys for everything else, each entry naming its
 * section, its key and a member pointer. Reading and writing both walk these tables, so the table
 * order fixes the read order, the write order and the section order. ReadWorkbenchSettings starts
 * from the first-run values and lets each missing key keep the value already in its field.
 * WriteWorkbenchSettings turns every field back into text and rewrites whole sections.
 */
#include "workbench/Settings.h"

#include <variant>
#include <vector>

#include "platform/SysUtils.h"

namespace workbench {

using platform::TIniFile;

namespace {

constexpr const char* kDeskTop = "Desk Top";
constexpr const char* kPreferences = "Preferences";
constexpr const char* kCompile = "Compile";
constexpr const char* kEditor = "Editor";
constexpr const char* kColor = "Color";
constexpr const char* kEtc = "Etc.";
constexpr const char* kEditorFiles = "Editor Files";
constexpr const char* kReopenFiles = "Reopen Files";
constexpr const char* kKeyMap = "Key Map Templet";
constexpr const char* kComponentTemplate = "Component Code Templet";

// The first-run values where they differ from the defaults of missing keys are the same here:
// both class paths are "." on this system.
TWorkbenchSettings FirstRunSettings(const std::string& workingDir) {
  // Only these four fields move away from the member defaults; every other field keeps the value
  // TWorkbenchSettings gives it.
  TWorkbenchSettings values;
  values.FirstRun = true;
  values.DefaultLayout = true;
  values.WorkingDir = workingDir;
  values.SaveDesktop = 0;
  return values;
}

// The window places of the "Desk Top" section, in writing order; the main window's height is fixed.
struct TStoredPlace {
  const char* prefix;
  TWindowPlace TWorkbenchSettings::*place;
  bool withHeight;
};

// MainForm's false makes KeysOf give it no height key, so its height is neither read nor written.
constexpr TStoredPlace kPlaces[] = {
    {"MainForm", &TWorkbenchSettings::MainForm, false},
    {"ObjInsForm", &TWorkbenchSettings::ObjInsForm, true},
    {"EditorForm", &TWorkbenchSettings::EditorForm, true},
};

platform::TPlaceKeys KeysOf(const TStoredPlace& stored) {
  const std::string prefix = stored.prefix;
  // Builds the key names from the prefix: "EditorForm" gives "EditorFormLeft", "EditorFormTop",
  // "EditorFormWidth" and "EditorFormHeight". Without a height the last name is empty, and every
  // user of the keys checks that before touching the height.
  return {kDeskTop, prefix + "Left", prefix + "Top", prefix + "Width", stored.withHeight ? prefix + "Height" : ""};
}

// One key of the other sections, in writing order. Its default is the value the settings start
// with (TWorkbenchSettings' own, or the caller's filter and folder); a number with a largest
// value reads as the default outside 1..largest.
struct TSettingKey {
  const char* section;
  const char* key;
  std::variant<std::string TWorkbenchSettings::*, int TWorkbenchSettings::*, bool TWorkbenchSettings::*> field;
  // Zero means no upper bound: the number is read with ReadInteger and any value is taken.
  int largest = 0;
};

// Keys of one section must stay next to each other. WriteWorkbenchSettings starts a new group
// whenever the section differs from the previous entry's, so a section split in two would be
// rewritten twice. "Save Desktop" is also read by ReadWorkbenchSettings itself to detect a first
// run.
const TSettingKey kKeys[] = {
    {kPreferences, "File Filter", &TWorkbenchSettings::FileFilter},
    {kPreferences, "Working Dir", &TWorkbenchSettings::WorkingDir},
    {kPreferences, "Save Desktop", &TWorkbenchSettings::SaveDesktop},
    {kPreferences, "Grid Size", &TWorkbenchSettings::GridSize},
    {kPreferences, "Tab Size", &TWorkbenchSettings::TabSize, kMaxTabSize},
    {kCompile, "Class Path", &TWorkbenchSettings::ClassPath},
    {kCompile, "Compiler Name", &TWorkbenchSettings::CompilerName},
    {kCompile, "Compile Option", &TWorkbenchSettings::CompileOption},
    {kCompile, "Show Compile Progress", &TWorkbenchSettings::ShowCompileProgress},
    {kEditor, "Font Name", &TWorkbenchSettings::FontName},
    {kEditor, "Font Size", &TWorkbenchSettings::FontSize, kMaxFontSize},
    {kEditor, "Use Smart Tab", &TWorkbenchSettings::UseSmartTab},
    {kColor, "Foreground Color", &TWorkbenchSettings::ForegroundColor},
    {kColor, "Background Color", &TWorkbenchSettings::BackgroundColor},
    {kColor, "Comment Color", &TWorkbenchSettings::CommentColor},
    {kEtc, "Default Applet Height", &TWorkbenchSettings::DefaultAppletHeight},
    {kEtc, "Default Applet Width", &TWorkbenchSettings::DefaultAppletWidth},
    {kEtc, "Console Closing", &TWorkbenchSettings::ConsoleClosing},
    {kEtc, "User Tool Name", &TWorkbenchSettings::UserToolName},
    {kEtc, "User Tool Working Dir", &TWorkbenchSettings::UserToolWorkingDir},
    {kEtc, "User Tool Options", &TWorkbenchSettings::UserToolOptions},
    {kEtc, "User Tool Argument", &TWorkbenchSettings::UserToolArgument},
    {kEditorFiles, "List", &TWorkbenchSettings::EditorFiles},
    {kReopenFiles, "List", &TWorkbenchSettings::ReopenFiles},
    {kKeyMap, "Filename", &TWorkbenchSettings::KeyMapFileName},
    {kComponentTemplate, "Filename", &TWorkbenchSettings::ComponentTemplateFileName},
};

void ReadDeskTop(const TIniFile& ini, TWorkbenchSettings& values) {
  for (const TStoredPlace& stored : kPlaces) {
    TWindowPlace& target = values.*stored.place;
    const platform::TPlaceKeys keys = KeysOf(stored);
    // Each read falls back to the field's current value, the TWorkbenchSettings default, so a
    // missing key leaves that coordinate unchanged.
    target.Left = ini.ReadInteger(kDeskTop, keys.left, target.Left);
    target.Top = ini.ReadInteger(kDeskTop, keys.top, target.Top);
    target.Width = ini.ReadInteger(kDeskTop, keys.width, target.Width);
    if (!keys.height.empty()) target.Height = ini.ReadInteger(kDeskTop, keys.height, target.Height);
  }
}

void ReadKey(const TIniFile& ini, const TSettingKey& k, TWorkbenchSettings& values) {
  // The variant's alternative picks the reader, and a missing key again keeps the field's current
  // value.
  if (auto text = std::get_if<std::string TWorkbenchSettings::*>(&k.field)) {
    values.**text = ini.ReadString(k.section, k.key, values.**text);
  } else if (auto flag = std::get_if<bool TWorkbenchSettings::*>(&k.field)) {
    values.**flag = ini.ReadBool(k.section, k.key, values.**flag);
  } else {
    int& number = values.*std::get<int TWorkbenchSettings::*>(k.field);
    // Only Tab Size and Font Size carry a largest value (1000), so only they are limited to
    // 1..1000. "Tab Size=0" or "Tab Size=5000" leaves the 8 the field starts with.
    number = k.largest > 0 ? ini.ReadIntegerWithin(k.section, k.key, number, 1, k.largest)
                           : ini.ReadInteger(k.section, k.key, number);
  }
}

// One section's entries in writing order: key and text.
using Entries = std::vector<std::pair<std::string, std::string>>;

std::string Number(int value) { return std::to_string(value); }

std::string TextOf(const TSettingKey& k, const TWorkbenchSettings& values) {
  if (auto text = std::get_if<std::string TWorkbenchSettings::*>(&k.field)) return values.**text;
  // Bools are written as "1" and "0", and numbers as plain decimal, with a minus sign for negative
  // ones.
  if (auto flag = std::get_if<bool TWorkbenchSettings::*>(&k.field)) return values.**flag ? "1" : "0";
  return Number(values.*std::get<int TWorkbenchSettings::*>(k.field));
}

// Produces the entries in the order ReadDeskTop reads them: three for MainForm and four each for
// the other two, eleven in all.
Entries DeskTopEntries(const TWorkbenchSettings& values) {
  Entries entries;
  for (const TStoredPlace& stored : kPlaces) {
    const TWindowPlace& place = values.*stored.place;
    const platform::TPlaceKeys keys = KeysOf(stored);
    entries.emplace_back(keys.left, Number(place.Left));
    entries.emplace_back(keys.top, Number(place.Top));
    entries.emplace_back(keys.width, Number(place.Width));
    if (!keys.height.empty()) entries.emplace_back(keys.height, Number(place.Height));
  }
  return entries;
}

}  // namespace

platform::TPlaceKeys DeskTopPlaceKeys(TWindowPlace TWorkbenchSettings::*place) {
  for (const TStoredPlace& stored : kPlaces)
    if (stored.place == place) return KeysOf(stored);
  // A member pointer that is not in kPlaces yields a value-initialized TPlaceKeys.
  return {};
}

std::string SettingsFileName() {
  // IncludeTrailingPathDelimiter separates the folder from the relative name whether or not the
  // folder already ends in a delimiter.
  return platform::IncludeTrailingPathDelimiter(platform::UserConfigFolder()) + "morvane/Morvane.ini";
}

TWorkbenchSettings ReadWorkbenchSettings(const TIniFile& ini, const std::string& fileFilter,
                                         const std::string& workingDir) {
  TWorkbenchSettings values = FirstRunSettings(workingDir);
  values.FileFilter = fileFilter;
  // -1 marks a missing key, so a file that holds "Save Desktop=-1" is also taken as a first run.
  int saveDesktop = ini.ReadInteger(kPreferences, "Save Desktop", -1);
  // On a first run no other key is read, and the result is FirstRunSettings plus the caller's
  // filter.
  if (saveDesktop == -1) return values;

  values.FirstRun = false;
  // Any nonzero Save Desktop selects the default layout and skips the "Desk Top" section; only 0
  // reads the stored places.
  values.DefaultLayout = saveDesktop != 0;
  if (!values.DefaultLayout) ReadDeskTop(ini, values);

  // Runs on every later start, whatever the layout. FileFilter and WorkingDir default to the
  // caller's values set above.
  for (const TSettingKey& k : kKeys) ReadKey(ini, k, values);
  return values;
}

void WriteWorkbenchSettings(TIniFile& ini, const TWorkbenchSettings& values) {
  // The "Desk Top" section is rewritten every time, even when the next start will use the default
  // layout.
  ini.RewriteSection(kDeskTop, DeskTopEntries(values));
  // The sections in the order of their first key, each with its keys in table order.
  std::vector<std::pair<std::string, Entries>> sections;
  for (const TSettingKey& k : kKeys) {
    // Groups consecutive table entries. The five Preferences keys form one group, then "Class
    // Path" opens the Compile group, giving nine groups from kKeys.
    if (sections.empty() || sections.back().first != k.section) sections.emplace_back(k.section, Entries());
    sections.back().second.emplace_back(k.key, TextOf(k, values));
  }
  for (const auto& [section, entries] : sections) ini.RewriteSection(section, entries);
}

std::string ToolClassPath(const std::string& classPath) {
  // "lib;." becomes "lib:.", and an empty path becomes ".".
  std::string path = classPath.empty() ? "." : classPath;
  for (char& c : path)
    if (c == ';') c = ':';
  return path;
}

}  // namespace workbench
