/*
 * Connects the settings file to the live windows. LoadSettingsFile reads the file into a
 * TWorkbenchSettings, and HandOut passes each value to the main window, the editor, the object
 * inspector or the tool choices. SaveSettingsFile goes the other way: Collect queries the same
 * objects and WriteWorkbenchSettings stores the result. MainForm, EditorForm and
 * designer::ObjInsForm are dereferenced without checks, so both calls need these windows to exist.
 */
#include "workbench/SettingsExchange.h"

#include <filesystem>
#include <utility>

#include "designer/ObjIns.h"
#include "platform/IniFile.h"
#include "platform/SysUtils.h"
#include "workbench/Editor.h"
#include "workbench/Main.h"

namespace workbench {

namespace {

std::string CurrentFolder() {
  // The error_code overload avoids an exception; when the current folder cannot be found, the
  // working-folder default becomes an empty string.
  std::error_code failed;
  std::string folder = std::filesystem::current_path(failed).string();
  return failed ? std::string() : folder;
}

// The stored places, each made usable on the screen; the values no window could take are noted.
void PlaceWindows(const TWorkbenchSettings& values, const platform::TIniFile& ini) {
  // With the default layout no stored place is applied and KeepStoredPlaceUsable is not called.
  if (values.DefaultLayout) {
    MainForm->SetDefaultLayout();
    return;
  }
  // The main window takes only left, top and width, never a stored height.
  MainForm->SetLeft(values.MainForm.Left);
  MainForm->SetTop(values.MainForm.Top);
  MainForm->SetWidth(values.MainForm.Width);
  PlaceInspector(values.ObjInsForm);
  EditorForm->SetFormLeft(values.EditorForm.Left);
  EditorForm->SetFormTop(values.EditorForm.Top);
  EditorForm->SetFormWidth(values.EditorForm.Width);
  EditorForm->SetFormHeight(values.EditorForm.Height);
  const std::pair<platform::TForm*, TWindowPlace TWorkbenchSettings::*> stored[] = {
      {MainForm, &TWorkbenchSettings::MainForm},
      {designer::ObjInsForm, &TWorkbenchSettings::ObjInsForm},
      {EditorForm, &TWorkbenchSettings::EditorForm}};
  // Runs after all three forms have taken their values. DeskTopPlaceKeys gives each call its own
  // key names, so MainForm's call carries no height key.
  for (const auto& [form, place] : stored) platform::KeepStoredPlaceUsable(*form, ini, DeskTopPlaceKeys(place));
}

void HandOut(const TWorkbenchSettings& v, const platform::TIniFile& ini) {
  PlaceWindows(v, ini);
  // On a first run the filter, the open files and the reopen list stay as the windows already have
  // them.
  if (!v.FirstRun) EditorForm->SetFileFilter(v.FileFilter);
  EditorForm->SetWorkingDir(v.WorkingDir);
  EditorForm->SetDesktopMode(v.SaveDesktop);
  EditorForm->SetTabSize(v.TabSize);
  EditorForm->SetGridSize(v.GridSize);
  EditorForm->SetClassPath(v.ClassPath);
  EditorForm->SetCompilerName(v.CompilerName);
  EditorForm->SetShowCompileProgress(v.ShowCompileProgress);
  EditorForm->SetFontName(v.FontName);
  EditorForm->SetFontSize(v.FontSize);
  EditorForm->SetUseSmartTab(v.UseSmartTab);
  // Colors are stored as int and handed over as unsigned, and Collect casts them back, so each
  // value round-trips unchanged.
  EditorForm->SetTextColor(static_cast<unsigned>(v.ForegroundColor));
  EditorForm->SetBackgroundColor(static_cast<unsigned>(v.BackgroundColor));
  EditorForm->SetCommentColor(static_cast<unsigned>(v.CommentColor));
  EditorForm->SetAppletHeight(v.DefaultAppletHeight);
  EditorForm->SetAppletWidth(v.DefaultAppletWidth);
  MainForm->SetConsoleClosing(v.ConsoleClosing);
  // Replaces the whole choices aggregate, so members not named here, such as JavahStub, are reset
  // to their default initialization on every load. UserToolWorkingDir feeds UserToolVariable.
  MainForm->ToolRuns.Choices = {.CompileOptions = v.CompileOption,
                                .UserToolName = v.UserToolName,
                                .UserToolVariable = v.UserToolWorkingDir,
                                .UserToolOptions = v.UserToolOptions,
                                .UserToolArgument = v.UserToolArgument};
  if (!v.FirstRun) {
    EditorForm->SetOpenFileList(v.EditorFiles);
    MainForm->StringToReopenList(v.ReopenFiles);
  }
  EditorForm->SetKeyMapFileName(v.KeyMapFileName);
  // Called after SetKeyMapFileName, so the key map name it can see is already the stored one.
  EditorForm->LoadKeyMacrosAtStart();
  EditorForm->SetComponentTemplateFileName(v.ComponentTemplateFileName);
}

TWorkbenchSettings Collect() {
  // FirstRun and DefaultLayout stay at their defaults because they are not written. The next read
  // derives them from Save Desktop, which is taken here from the editor's desktop mode.
  TWorkbenchSettings v;
  const platform::TRect main = MainForm->NormalFrame();
  // NormalFrame gives a rectangle, so width and height are differences: Left 10 and Right 810 give
  // 800. The height is collected, but DeskTopEntries never writes MainForm's.
  v.MainForm = {main.Left, main.Top, main.Right - main.Left, main.Bottom - main.Top};
  const designer::TObjInsForm& inspector = *designer::ObjInsForm;
  v.ObjInsForm = {inspector.GetInspectorLeft(), inspector.GetInspectorTop(), inspector.GetInspectorWidth(),
                  inspector.GetInspectorHeight()};
  v.EditorForm = {EditorForm->GetFormLeft(), EditorForm->GetFormTop(), EditorForm->GetFormWidth(),
                  EditorForm->GetFormHeight()};
  v.FileFilter = EditorForm->GetFileFilter();
  v.WorkingDir = EditorForm->GetWorkingDir();
  v.SaveDesktop = EditorForm->GetDesktopMode();
  v.GridSize = EditorForm->GetGridSize();
  v.TabSize = EditorForm->GetTabSize();
  v.ClassPath = EditorForm->GetClassPath();
  v.CompilerName = EditorForm->GetCompilerName();
  const TToolChoices& tool = MainForm->ToolRuns.Choices;
  v.CompileOption = tool.CompileOptions;
  v.ShowCompileProgress = EditorForm->GetShowCompileProgress();
  v.FontName = EditorForm->GetFontName();
  v.FontSize = EditorForm->GetFontSize();
  v.UseSmartTab = EditorForm->GetUseSmartTab();
  v.ForegroundColor = static_cast<int>(EditorForm->GetTextColor());
  v.BackgroundColor = static_cast<int>(EditorForm->GetBackgroundColor());
  v.CommentColor = static_cast<int>(EditorForm->GetCommentColor());
  v.DefaultAppletHeight = EditorForm->GetAppletHeight();
  v.DefaultAppletWidth = EditorForm->GetAppletWidth();
  v.ConsoleClosing = MainForm->GetConsoleClosing();
  v.UserToolName = tool.UserToolName;
  v.UserToolWorkingDir = tool.UserToolVariable;
  v.UserToolOptions = tool.UserToolOptions;
  v.UserToolArgument = tool.UserToolArgument;
  v.EditorFiles = EditorForm->GetOpenFileList();
  v.ReopenFiles = MainForm->ReopenListToString();
  v.KeyMapFileName = EditorForm->GetKeyMapFileName();
  v.ComponentTemplateFileName = EditorForm->GetComponentTemplateFileName();
  return v;
}

}  // namespace

void PlaceInspector(const TWindowPlace& place) {
  designer::TObjInsForm& inspector = *designer::ObjInsForm;
  inspector.SetInspectorLeft(place.Left);
  inspector.SetInspectorTop(place.Top);
  inspector.SetInspectorWidth(place.Width);
  inspector.SetInspectorHeight(place.Height);
}

void LoadSettingsFile() {
  platform::TIniFile ini(SettingsFileName());
  // The editor's current filter serves as the filter key's default, and the current folder is
  // taken at load time as the working-folder default.
  HandOut(ReadWorkbenchSettings(ini, EditorForm->GetFileFilter(), CurrentFolder()), ini);
  // These two platform calls come after HandOut, once every value, the window places included, has
  // been handed out.
  platform::NoteSettingsFileUnread(ini);
  platform::ReportSettingCorrections();
}

void SaveSettingsFile() {
  platform::TIniFile ini(SettingsFileName());
  // Every section the workbench knows is rewritten from the live windows, and UpdateFile is called
  // once afterwards.
  WriteWorkbenchSettings(ini, Collect());
  ini.UpdateFile();
}

}  // namespace workbench
