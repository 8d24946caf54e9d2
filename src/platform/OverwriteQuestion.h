#pragma once
// One rule for both programs: a file the user did not open in the page or model being saved is
// never replaced without their word. Each existing file that a save would replace and that the
// saver does not hold is asked about with "There exists ... Overwrite it ?".
#include <functional>
#include <string>
#include <vector>

#include "platform/FileDialogs.h"

namespace platform {

// Whether a file is one the saver holds (read or written it in this page or model): such a file
// is replaced without a question. None: every existing file is asked about.
using THeldFile = std::function<bool(const std::string& fileName)>;

// True when every file may be written: it does not exist, the saver holds it, or the user answers
// Yes. The first No ends the asking.
bool MayReplaceFiles(const std::vector<std::string>& fileNames, const THeldFile& held = nullptr);

// Runs the save dialog until the user chooses a name whose files may be written, or cancels; No
// to the question runs the dialog again. The files a save under the chosen name writes are that
// name and, when given, the files written beside it.
bool ChooseFileToSave(TSaveDialog& dialog, const THeldFile& held = nullptr,
                      const std::function<std::vector<std::string>(const std::string& chosen)>& besides = nullptr);

}  // namespace platform
