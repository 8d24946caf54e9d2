/*
 * Asks before saving over files that already exist. MayReplaceFiles asks about each existing file
 * the held callback does not claim and stops at the first answer other than Yes. ChooseFileToSave
 * shows the save dialog again until the chosen file and its companions may be replaced, or the
 * dialog is cancelled.
 */
#include "platform/OverwriteQuestion.h"

#include "platform/Dialogs.h"
#include "platform/SysUtils.h"

namespace platform {

bool MayReplaceFiles(const std::vector<std::string>& fileNames, const THeldFile& held) {
  for (const std::string& fileName : fileNames) {
    // An empty held callback means every existing file is asked about.
    if (!FileExists(fileName) || (held && held(fileName))) continue;
    if (MessageDlg(FormatText("There exists\r %s .\rOverwrite it ?", {fileName}), mtWarning, mbYesNo) != mrYes)
      return false;
  }
  return true;
}

bool ChooseFileToSave(TSaveDialog& dialog, const THeldFile& held,
                      const std::function<std::vector<std::string>(const std::string& chosen)>& besides) {
  for (;;) {
    // Cancelling returns false, while a No to any file brings the dialog back.
    if (!dialog.Execute()) return false;
    std::vector<std::string> files{dialog.FileName};
    if (besides)
      for (std::string& beside : besides(dialog.FileName)) files.push_back(std::move(beside));
    if (MayReplaceFiles(files, held)) return true;
  }
}

}  // namespace platform
