/*
 * Collects, for one message at startup, the settings-file values that had to be changed and the
 * settings files that could not be read. Each list lives in a function-local static vector. The
 * Note functions append to it, the Take functions move its contents out and leave it empty, and
 * SettingCorrectionsText joins the corrections with CR.
 */
#include "platform/SettingsReport.h"

#include "platform/SysUtils.h"

namespace platform {

namespace {

std::vector<TSettingCorrection>& Noted() {
  static std::vector<TSettingCorrection> noted;
  return noted;
}

// A size made larger was below the window's least one, one made smaller did not fit the screen.
std::string BoundBroken(TPlaceValue kind, bool number, int read, int used) {
  // The checks run in order. Example: a Width read as 300 with 400 used gives "is below the
  // window's least width", while 3000 read with 1920 used gives "does not fit a window on this
  // screen".
  if (!number) return "is not a whole number";
  if (kind == TPlaceValue::Place) return "leaves the window's title bar out of reach on this screen";
  if (kind == TPlaceValue::PlaceOfFitted || read > used) return "does not fit a window on this screen";
  return std::string("is below the window's least ") + (kind == TPlaceValue::Width ? "width" : "height");
}

std::vector<std::string>& Unread() {
  static std::vector<std::string> unread;
  return unread;
}

}  // namespace

void NoteSettingsFileUnread(const TIniFile& ini) {
  if (!ini.Unread().empty())
    Unread().push_back(ini.Unread() + "\rThe settings file is neither read nor written: the program starts with its defaults.");
}

std::vector<std::string> TakeUnreadSettingsFiles() {
  std::vector<std::string> taken = std::move(Unread());
  // A moved-from vector is valid but in an unspecified state, so it is cleared before the next
  // note.
  Unread().clear();
  return taken;
}

std::string AtLine(int line, const std::string& what) { return "line " + IntToStr(line) + ": " + what; }

std::string DoesNotFitOnScreen(const std::string& key, const std::string& value, const std::string& what) {
  return key + " = " + value + " does not fit " + what + " on this screen";
}

// A damaged file may hold a value of any length; the message shows its start, enough to find it.
constexpr size_t kShownValueLength = 40;

void NoteSettingUsed(const TIniFile& ini, const std::string& section, const std::string& key, int used,
                     TPlaceValue kind) {
  const int line = ini.LineOf(section, key);
  if (line == 0) return;
  const std::string value = Trim(ini.ReadString(section, key, {}));
  int read = 0;
  const bool number = TryStrToInt(value, read);
  // A value that parses to the number in use needs no note.
  if (number && read == used) return;
  const std::string shown = value.size() > kShownValueLength ? value.substr(0, kShownValueLength) + "..." : value;
  Noted().push_back({ini.FileName(), line, key, shown, used, BoundBroken(kind, number, read, used)});
}

std::vector<TSettingCorrection> TakeSettingCorrections() {
  std::vector<TSettingCorrection> taken = std::move(Noted());
  Noted().clear();
  return taken;
}

std::string SettingCorrectionsText(const std::vector<TSettingCorrection>& corrections) {
  std::string text = "The settings file holds places and sizes no window can take:";
  for (const TSettingCorrection& c : corrections)
    text += "\r" + c.fileName + ", " + AtLine(c.line, c.key + " = " + c.value + " " + c.bound) + "; " +
            IntToStr(c.used) + " is used instead";
  return text + "\rThe values used are written to the file when the program closes.";
}

}  // namespace platform
