/*
 * Finds a terminal emulator to run a console command in, builds its arguments, and later stops the
 * program by the process id its shell recorded. `FindTerminal` tries the program TERMINAL names,
 * then a fixed list of known terminals, each looked up along a colon-separated search path.
 * `TerminalAt` then resolves links and ".wrapper" names to choose the arguments that go before the
 * command. `CommandKeptOpen` wraps the command in an sh script that enters a folder, runs the
 * command and waits for Enter. `RecordConsolePid` writes the shell's id to `ConsolePidFile`, and
 * `EndConsoleProgram` reads it, removes it and signals the process.
 */
#include "platform/ConsoleTerminal.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/SysUtils.h"

namespace platform {

namespace {

struct TTerminalKind {
  const char* name;
  // Words placed ahead of the command's own words, as `TTerminal::Arguments` joins them.
  std::vector<std::string> beforeCommand;
};

// In the order they are looked for after TERMINAL. gnome-terminal, konsole and xfce4-terminal
// would otherwise hand the window to a running server and return at once.
const std::array<TTerminalKind, 7>& KnownTerminals() {
  static const std::array<TTerminalKind, 7> kinds = {{{"x-terminal-emulator", {"-e"}},
                                                      {"gnome-terminal", {"--wait", "--"}},
                                                      {"konsole", {"--nofork", "-e"}},
                                                      {"xfce4-terminal", {"--disable-server", "-x"}},
                                                      {"kitty", {}},
                                                      {"alacritty", {"-e"}},
                                                      {"xterm", {"-e"}}}};
  return kinds;
}

bool IsExecutableFile(const std::string& fileName) {
  std::error_code failed;
  // The error_code form gives false instead of throwing for a missing or unreadable path. The file
  // must be regular and executable by this process.
  return std::filesystem::is_regular_file(fileName, failed) && access(fileName.c_str(), X_OK) == 0;
}

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives the same empty string as an empty one.
  return value != nullptr ? value : "";
}

// x-terminal-emulator or the program TERMINAL names is often a link to a known terminal, or to a
// distribution's wrapper of one: that terminal then runs the command and waits in its own way. Any
// other terminal is handed the command after "-e", which most of them accept.
TTerminal TerminalAt(const std::string& program, const std::string& searchPath) {
  std::error_code failed;
  std::filesystem::path target = std::filesystem::canonical(program, failed);
  // `canonical` resolves links; when it fails, the path is used as given.
  std::string real = failed ? program : target.string();
  std::string name = std::filesystem::path(real).filename().string();
  bool wrapper = name.ends_with(".wrapper");
  // "konsole.wrapper" becomes "konsole".
  if (wrapper) name.erase(name.size() - std::string(".wrapper").size());
  for (const TTerminalKind& kind : KnownTerminals()) {
    if (name != kind.name) continue;
    // For a wrapper, the terminal of the bare name is looked up so that its own arguments apply.
    // If it is not found, no other entry matches the name and the "-e" fallback below is used.
    std::string known = wrapper ? FindProgram(kind.name, searchPath) : real;
    if (!known.empty()) return {known, kind.beforeCommand};
  }
  return {program, {"-e"}};
}

}  // namespace

std::vector<std::string> TTerminal::Arguments(const std::vector<std::string>& command) const {
  std::vector<std::string> arguments = BeforeCommand;
  arguments.insert(arguments.end(), command.begin(), command.end());
  return arguments;
}

std::string FindProgram(const std::string& name, const std::string& searchPath) {
  if (name.empty()) return {};
  // A name with a slash is a path to check, not a name to search for.
  if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : std::string();
  size_t start = 0;
  for (;;) {
    size_t colon = searchPath.find(':', start);
    std::string folder = searchPath.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    // An empty entry stands for the current folder: "/usr/bin::/bin" tries /usr/bin/name, ./name,
    // then /bin/name.
    std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    if (colon == std::string::npos) return {};
    start = colon + 1;
  }
}

std::string FindProgram(const std::string& name) { return FindProgram(name, EnvironmentValue("PATH")); }

std::optional<TTerminal> FindTerminal(const std::string& terminalVariable, const std::string& searchPath) {
  // An empty TERMINAL gives an empty result here, so the known list is searched.
  std::string named = FindProgram(terminalVariable, searchPath);
  if (!named.empty()) return TerminalAt(named, searchPath);
  for (const TTerminalKind& kind : KnownTerminals()) {
    std::string found = FindProgram(kind.name, searchPath);
    if (!found.empty()) return TerminalAt(found, searchPath);
  }
  return std::nullopt;
}

std::optional<TTerminal> FindTerminal() { return FindTerminal(EnvironmentValue("TERMINAL"), EnvironmentValue("PATH")); }

// $$ is the shell's own id. Errors from the group go to /dev/null, so a write that fails prints
// nothing in the console.
std::string RecordConsolePid() { return std::string("{ echo $$ > ") + ConsolePidFile + "; } 2>/dev/null"; }

bool EndConsoleProgram(const std::string& pidFile) {
  long id = 0;
  try {
    // A file with no leading number leaves `id` at 0.
    std::istringstream(ReadFileBytes(pidFile)) >> id;
  } catch (const EFOpenError&) {
    // No record, or none a shell of ours made: nothing to end.
  }
  std::error_code failed;
  // The record is removed whether or not it was read, so an id from an earlier run is not
  // signalled later.
  std::filesystem::remove(pidFile, failed);
  // kill on 0 would address this process's own group, and 1 is init, so neither is signalled.
  if (id <= 1) return false;
  const auto shell = static_cast<pid_t>(id);
  const pid_t group = getpgid(shell);
  // `getpgid` fails when no process has that id.
  if (group < 0) return true;  // the shell has ended already
  // A negative id signals the whole group, reaching what the shell started. This program's own
  // group and group 1 are left alone, and then only the shell is signalled.
  kill(group > 1 && group != getpgrp() ? -group : shell, SIGTERM);
  return true;
}

const std::vector<std::string>& WaitForEnterLines() {
  static const std::vector<std::string> lines = {"echo \"Press Enter to continue . . .\"", "read answer"};
  return lines;
}

std::vector<std::string> CommandKeptOpen(const std::string& folder, const std::vector<std::string>& command) {
  // "$1" is the folder, and `shift` leaves the command in "$@", quoted so words with spaces stay
  // whole. The "sh" word after the script becomes $0. The lines joined with ";" run even when the
  // command fails.
  std::string script = "cd \"$1\" && shift && \"$@\"";
  for (const std::string& line : WaitForEnterLines()) script += "; " + line;
  std::vector<std::string> words = {"sh", "-c", script, "sh", folder};
  words.insert(words.end(), command.begin(), command.end());
  return words;
}

std::string NoTerminalMessage(const std::string& terminalVariable) {
  std::string names = terminalVariable.empty() ? std::string() : "TERMINAL (" + terminalVariable + "), ";
  for (const TTerminalKind& kind : KnownTerminals()) names += std::string(kind.name) + ", ";
  // Drops the last ", ". The list always has the seven known names, so `names` is never shorter
  // than two characters.
  names.erase(names.size() - 2);
  // "\r" breaks the message into lines.
  return "No terminal program was found to run the console in.\rLooked for: " + names +
         ".\rInstall one of them, or name yours in the TERMINAL environment variable.";
}

std::string NoTerminalMessage() { return NoTerminalMessage(EnvironmentValue("TERMINAL")); }

}  // namespace platform
