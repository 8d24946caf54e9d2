#include "modeller/ui/ToolPlace.h"

#include "modeller/model/Globals.h"
#include "modeller/ui/Main.h"
#include "modeller/ui/SettingsFile.h"
#include "platform/SysUtils.h"

namespace modeller {

namespace {

bool mainWindowClosing = false;

}  // namespace

// A window with no place of its own yet is left where the window manager puts it.
void ReadToolPlace(platform::TForm& form, const TToolPlace& place) {
  const platform::TIniFile& ini = SettingsIniFile();
  if (ini.ValueExists(place.section, kLeftKey) || ini.ValueExists(place.section, kTopKey)) {
    int left = ini.ReadInteger(place.section, kLeftKey, form.Left());
    int top = ini.ReadInteger(place.section, kTopKey, form.Top());
    int width = place.withSize ? ini.ReadInteger(place.section, kWidthKey, form.Width()) : form.Width();
    int height = place.withSize ? ini.ReadInteger(place.section, kHeightKey, form.Height()) : form.Height();
    form.SetBounds(left, top, width, height);
    platform::KeepStoredPlaceUsable(form, ini, {place.section, kLeftKey, kTopKey, place.withSize ? kWidthKey : "",
                                                place.withSize ? kHeightKey : ""});
    // A window made after start-up tells of its own place; at start-up the main window tells of all.
    if (MainForm != nullptr && MainForm->isVisible()) platform::ReportSettingCorrections();
  }
  if (ini.ReadBool(place.section, kVisibleKey, form.isVisible())) form.Show();
}

void SetMainWindowClosing(bool closing) { mainWindowClosing = closing; }

// A window placed neither from the file nor by its showing has no place yet: the one it holds is
// none the user saw, nor one the window could take. A maximised window keeps its normal place.
void WriteToolPlace(const platform::TForm& form, const TToolPlace& place) {
  platform::TIniFile& ini = SettingsIniFile();
  if (form.testAttribute(Qt::WA_Moved)) {
    const platform::TRect frame = form.NormalFrame();
    ini.WriteInteger(place.section, kLeftKey, frame.Left);
    ini.WriteInteger(place.section, kTopKey, frame.Top);
    if (place.withSize) {
      ini.WriteInteger(place.section, kWidthKey, frame.Right - frame.Left);
      ini.WriteInteger(place.section, kHeightKey, frame.Bottom - frame.Top);
    }
  }
  ini.WriteBool(place.section, kVisibleKey, mainWindowClosing && form.isVisible());
  if (!mainWindowClosing) ini.UpdateFile();  // the closing main window writes the file for all
}

bool ToolPlaceVisible(const TToolPlace& place) {
  return SettingsIniFile().ReadBool(place.section, kVisibleKey, false);
}

}  // namespace modeller
