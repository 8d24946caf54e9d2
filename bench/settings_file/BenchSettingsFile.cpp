// Reads and writes settings files of 10,000, 100,000 and 1,000,000 lines (or the line counts
// given) the way both programs do at start-up and close, and prints each time and its time per
// line, which stays about the same as the files grow. Two shapes of file: one section holding
// every key (the workbench rewrites each of its sections at close) and one section per key pair.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "modeller/ui/SettingsFile.h"
#include "platform/FileSave.h"
#include "platform/IniFile.h"
#include "platform/SysUtils.h"
#include "workbench/Settings.h"

namespace fs = std::filesystem;

namespace {

// Lines of user keys in one of the workbench's own sections, which its writer rewrites key by key.
std::string OneSection(int lines) {
  std::string text = "[Preferences]\nSave Desktop=0\n";
  for (int i = 0; i < lines; ++i) text += "Key" + std::to_string(i) + "=Value " + std::to_string(i) + "\n";
  return text;
}

// A section header and a key for every two lines.
std::string ManySections(int lines) {
  std::string text = "[Preferences]\nSave Desktop=0\n";
  for (int i = 0; i < lines / 2; ++i) text += "[Section " + std::to_string(i) + "]\nKey=" + std::to_string(i) + "\n";
  return text;
}

double Seconds(const std::function<void()>& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The workbench's start and close, then the modeller's, on one file.
void ReadAndWrite(const std::string& fileName) {
  {
    platform::TIniFile ini(fileName);
    workbench::TWorkbenchSettings values = workbench::ReadWorkbenchSettings(ini, "", "/home");
    workbench::WriteWorkbenchSettings(ini, values);
    ini.UpdateFile();
  }
  platform::TIniFile ini(fileName);
  modeller::TMainFormPlace place;
  modeller::TModellerOptions options;
  modeller::ReadMainFormPlace(ini, place);
  modeller::ReadModellerOptions(ini, options);
  modeller::WriteMainFormPlace(ini, place);
  modeller::WriteModellerOptions(ini, options);
  ini.UpdateFile();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {10000, 100000, 1000000};
  const fs::path folder = fs::temp_directory_path() / ("bench_settings_file." + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string fileName = (folder / "Morvane.ini").string();
  struct Shape {
    const char* name;
    std::string (*make)(int);
  };
  for (const Shape& shape : {Shape{"one section", OneSection}, Shape{"many sections", ManySections}}) {
    for (int lines : counts) {
      platform::WriteFileAtomic(fileName, shape.make(lines));
      const double seconds = Seconds([&] { ReadAndWrite(fileName); });
      std::printf("%-14s %9d lines: read and written in %8.3f s, %6.2f us per line\n", shape.name, lines, seconds,
                  seconds * 1e6 / lines);
    }
  }
  fs::remove_all(folder);
  return 0;
}
