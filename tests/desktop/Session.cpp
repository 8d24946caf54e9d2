/*
 * Runs the desktop programs under test in a throwaway session: a temporary folder with its own
 * home, config, runtime, work and logs, and fake shell tools placed first on PATH that log how
 * they were started. Launch forks each program into its own process group with a fixed environment
 * and its stderr in a log file. Start then waits for the main window, for the splash to close, and
 * for Settle. Every wait goes through WaitFor, which polls until a deadline and fails early if any
 * launched program ends without Quit. The destructor kills every process group and removes the
 * folder.
 */
#include "Session.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace desktop {

namespace {

// How long a user waits for a program to answer before calling it broken; generous, because the
// stage shares its machine with builds.
constexpr auto kPatience = std::chrono::seconds(10);
// With kPatience, one wait checks its condition at most about 500 times (10 s / 20 ms) before it
// times out.
constexpr auto kPollInterval = std::chrono::milliseconds(20);

// Qt's messages are marked by their kind, so that its warnings can be told from other output.
constexpr const char* kMessagePattern =
    "%{if-warning}qt-warning: %{endif}%{if-critical}qt-critical: %{endif}%{if-fatal}qt-fatal: %{endif}"
    "%{if-category}%{category}: %{endif}%{message}";
// QtWarnings matches these at the start of each stderr line, so they must stay equal to the
// prefixes kMessagePattern writes.
constexpr const char* kWarningMarks[] = {"qt-warning: ", "qt-critical: ", "qt-fatal: "};

struct ProgramKind {
  const char* name;
  const char* binary;  // under the build's bin folder
  const char* mainTitle;
  const char* settingsFile;  // under XDG_CONFIG_HOME
};

// Start and Launch look programs up by name here; mainTitle is the window title Start waits for.
constexpr ProgramKind kPrograms[] = {
    {"morvane", "morvane", "Morvane 0.64", "morvane/Morvane.ini"},
    {"zelvory", "zelvory/zelvory", "Zelvory 1.0", "zelvory/zelvory.ini"},
};

// An unknown name throws, so Start, Launch and SettingsFile fail before anything is forked or a
// path is built.
const ProgramKind& KindOf(const std::string& name) {
  for (const ProgramKind& kind : kPrograms)
    if (name == kind.name) return kind;
  throw std::runtime_error("no program named " + name);
}

// The fake tools leading PATH. Each records how it was started, one line per start, in its log.
struct FakeTool {
  const char* name;
  const char* body;  // after "#!/bin/sh" and LOG=its log
};

// WriteFakeTools puts each body after a shebang and a LOG line. "$*" joins all arguments with
// spaces, so each start gives one log line. The terminal drops a leading -e and feeds its command
// from a pipe that a 300 s sleep keeps open. It logs "closed" and kills the command on TERM or
// HUP, and logs "ended" when the command finishes by itself.
constexpr FakeTool kFakeTools[] = {
    // The desktop's opener: records the document it was asked to open.
    {"xdg-open", "printf '%s\\n' \"$*\" >> \"$LOG\"\n"},
    // A terminal as TERMINAL names it: runs its command with a keyboard nobody types on, so a
    // console program that waits for Enter waits until the terminal is closed, as a user's does.
    {"terminal",
     "[ \"$1\" = -e ] && shift\n"
     "printf '%s\\n' \"$*\" >> \"$LOG\"\n"
     "sleep 300 | \"$@\" &\n"
     "trap 'echo closed >> \"$LOG\"; kill $! 2>/dev/null; exit 0' TERM HUP\n"
     "wait $!\n"
     "echo ended >> \"$LOG\"\n"},
    // The Java interpreter and compiler: record their arguments and succeed.
    {"java", "printf '%s\\n' \"$*\" >> \"$LOG\"\n"},
    {"javac", "printf '%s\\n' \"$*\" >> \"$LOG\"\n"},
};

// A file that cannot be opened reads as empty instead of failing, so polling a log that is not yet
// written simply finds nothing.
std::string Slurp(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A trailing newline adds no empty last line, and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Only meaningful once Reap has set ended and filled status; a program ended by SIGSEGV, for
// example, reads "killed by signal 11".
std::string EndOf(const Program& program) {
  if (WIFSIGNALED(program.status)) return program.name + " was killed by signal " + std::to_string(WTERMSIG(program.status));
  return program.name + " ended with exit code " + std::to_string(WEXITSTATUS(program.status));
}

}  // namespace

Session::Session() : x(XDesktop::Instance()) {
  // mkdtemp rewrites the XXXXXX in place, which is why it gets the string's writable buffer.
  std::string pattern = (std::filesystem::temp_directory_path() / "desktop-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  root_ = pattern;
  for (const char* folder : {"home", "config", "runtime", "tools", "work", "logs"})
    std::filesystem::create_directory(root_ + "/" + folder);
  // The XDG base directory spec requires the runtime folder to be reachable only by its owner.
  chmod((root_ + "/runtime").c_str(), 0700);
  WriteFakeTools();
  x.ClearClipboard();
}

Session::~Session() {
  for (const auto& program : programs_) {
    kill(-program->pid, SIGKILL);  // the program and whatever it started
    // Only the direct child can be waited for; one already reaped by Reap is skipped so its pid is
    // not waited on twice.
    if (!program->ended) waitpid(program->pid, nullptr, 0);
  }
  // The error code keeps the destructor from throwing when removal fails.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void Session::WriteFakeTools() const {
  for (const FakeTool& tool : kFakeTools) {
    std::string fileName = root_ + "/tools/" + tool.name;
    // LOG is single-quoted inside the script, and each tool gets its own log under logs.
    WriteFile(fileName, std::string("#!/bin/sh\nLOG='") + root_ + "/logs/" + tool.name + "'\n" + tool.body);
    // Mode 0755 lets PATH lookup from the programs execute the script.
    chmod(fileName.c_str(), 0755);
  }
}

std::string Session::Work(const std::string& name) const { return root_ + "/work/" + name; }

void Session::WriteFile(const std::string& fileName, const std::string& text) const {
  // Parent folders are made first, so a path under a folder that does not exist yet still works.
  std::filesystem::create_directories(std::filesystem::path(fileName).parent_path());
  std::ofstream out(fileName, std::ios::binary);
  out << text;
  // The stream state is checked after writing, so both a failed open and a failed write throw.
  if (!out) throw std::runtime_error("cannot write " + fileName);
}

std::string Session::ReadFile(const std::string& fileName) const { return Slurp(fileName); }

std::string Session::ToolLog(const std::string& tool) const { return Slurp(root_ + "/logs/" + tool); }

std::string Session::ToolPath(const std::string& tool) const { return root_ + "/tools/" + tool; }

std::string Session::SettingsFile(const std::string& program) const {
  // For "zelvory" this gives root/config/zelvory/zelvory.ini, the place the program finds through
  // XDG_CONFIG_HOME.
  return root_ + "/config/" + KindOf(program).settingsFile;
}

std::string Session::Environment(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  // Unset and empty look the same, so an unset DISPLAY is passed as "DISPLAY=".
  return value != nullptr ? value : "";
}

Program& Session::Start(const std::string& name) {
  Program& started = Launch(name);
  WaitUntilStarted(started);
  return started;
}

Program& Session::Launch(const std::string& name) {
  const ProgramKind& kind = KindOf(name);
  auto program = std::make_unique<Program>();
  program->name = name;
  // The suffix is the count of programs launched so far, so two starts of morvane get separate
  // logs such as morvane-0 and morvane-2.
  program->errorFile = root_ + "/logs/" + name + "-" + std::to_string(programs_.size()) + ".stderr";
  std::string binary = std::string(DESKTOP_BIN_DIR) + "/" + kind.binary;
  // The environment is built from nothing; only these variables and the sanitizer options reach
  // the program.
  std::vector<std::string> environment = {
      "DISPLAY=" + Environment("DISPLAY"),
      "XAUTHORITY=" + Environment("XAUTHORITY"),
      "HOME=" + root_ + "/home",
      "XDG_CONFIG_HOME=" + root_ + "/config",
      "XDG_RUNTIME_DIR=" + root_ + "/runtime",
      "PATH=" + root_ + "/tools:" + Environment("PATH"),
      "TERMINAL=" + root_ + "/tools/terminal",
      "LANG=C.UTF-8",
      "QT_QPA_PLATFORM=xcb",
      std::string("QT_MESSAGE_PATTERN=") + kMessagePattern,
  };
  // A sanitizer build's programs report as the headless suite's do.
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
    if (std::getenv(name) != nullptr) environment.push_back(std::string(name) + "=" + Environment(name));
  // envp points into the strings in environment, which must outlive execve; it is built before
  // fork, so the child only redirects, changes folder and execs.
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string work = root_ + "/work";
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot start " + name);
  if (pid == 0) {
    // Both parent and child set the group, so the group exists before either the destructor's
    // kill(-pid) or the exec, whichever process runs first.
    setpgid(0, 0);
    int quiet = open("/dev/null", O_RDWR);
    int errors = open(program->errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(quiet, 0);
    dup2(quiet, 1);
    dup2(errors, 2);
    // 126 and 127 follow the shell's codes for "cannot run" and "not found"; WaitFor reports them
    // through EndOf.
    if (chdir(work.c_str()) != 0) _exit(126);
    char* argv[] = {binary.data(), nullptr};
    execve(binary.c_str(), argv, envp.data());
    _exit(127);
  }
  setpgid(pid, pid);
  program->pid = pid;
  // Programs are held by pointer, so references returned by Launch and Start stay valid when the
  // vector grows.
  programs_.push_back(std::move(program));
  return *programs_.back();
}

// Started as a user sees it: the main window up, the splash gone, the start-up's events handled.
void Session::WaitUntilStarted(Program& started) {
  // main is None until this returns, so WaitForWindow skips Settle here; Settle needs main to be
  // set.
  started.main = WaitForWindow(started, KindOf(started.name).mainTitle);
  WaitFor("the splash window of " + started.name + " to close", [&] { return !x.SplashShown(started.pid); });
  Settle(started);
}

void Session::Reap(Program& program) {
  if (program.ended) return;
  // WNOHANG keeps this from blocking; ended latches, so a reaped pid is never waited on again and
  // status keeps the first result.
  if (waitpid(program.pid, &program.status, WNOHANG) == program.pid) program.ended = true;
}

bool Session::Running(Program& program) {
  Reap(program);
  return !program.ended;
}

void Session::Quit(Program& program) {
  // Set before closing, so WaitFor does not treat the expected end as a failure.
  program.quitting = true;
  x.Close(program.main);
  WaitFor(program.name + " to end after its main window was closed", [&] { return !Running(program); });
}

// The condition is checked before the programs, so a wait that is already satisfied returns even
// if a program has ended. Any program that ends unasked aborts every wait, not only waits about
// that program. The deadline is checked only after a failed check.
void Session::WaitFor(const std::string& what, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    if (done()) return;
    for (const auto& program : programs_) {
      Reap(*program);
      if (program->ended && !program->quitting)
        throw std::runtime_error(EndOf(*program) + " while waiting for " + what);
    }
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("timed out after " + std::to_string(kPatience.count()) + " s waiting for " + what);
    std::this_thread::sleep_for(kPollInterval);
  }
}

void Session::WaitForFile(const std::string& what, const std::string& fileName,
                          const std::function<bool(const std::string& text)>& holds) {
  std::string text;
  try {
    // text keeps the last content read, so a failure message shows what the file held at the end.
    WaitFor(what, [&] { return holds(text = Slurp(fileName)); });
  } catch (const std::runtime_error& failure) {
    throw std::runtime_error(std::string(failure.what()) + "\n" + fileName + " holds:\n" + text);
  }
}

void Session::WaitForLog(const std::string& what, const std::string& tool, const std::string& text) {
  WaitForFile(what, root_ + "/logs/" + tool,
              [&](const std::string& log) { return log.find(text) != std::string::npos; });
}

std::vector<Window> Session::WindowsOf(const Program& program, const std::string& title) {
  std::vector<Window> found;
  // Stacking lists windows from bottom to top, as Activate also assumes, so the last match is the
  // topmost.
  for (Window window : x.Stacking())
    if (x.Pid(window) == program.pid && x.Title(window) == title) found.push_back(window);
  return found;
}

bool Session::HasWindow(const Program& program, const std::string& title) {
  return !WindowsOf(program, title).empty();
}

Window Session::WaitForWindow(const Program& program, const std::string& title) {
  WaitFor("the window \"" + title + "\" of " + program.name, [&] { return HasWindow(program, title); });
  if (program.main != None) Settle(program);
  // With several windows of the same title, the topmost one is returned.
  return WindowsOf(program, title).back();
}

void Session::WaitForNoWindow(const Program& program, const std::string& title) {
  WaitFor("the window \"" + title + "\" of " + program.name + " to close", [&] { return !HasWindow(program, title); });
  Settle(program);
}

void Session::Activate(Window window) {
  std::string title = x.Title(window);
  std::vector<Window> stack = x.Stacking();
  auto own = std::find(stack.begin(), stack.end(), window);
  if (own == stack.end()) throw std::runtime_error("the window \"" + title + "\" is not managed");
  std::vector<Rect> above;
  // Every window after this one in the stacking order lies above it and may cover its title bar.
  for (auto it = own + 1; it != stack.end(); ++it) above.push_back(x.Frame(*it));
  Rect frame = x.Frame(window);
  Rect client = x.ClientArea(window);
  int titleBar = client.y - frame.y;
  if (titleBar <= 0) throw std::runtime_error("the window \"" + title + "\" has no title bar");
  // Along the middle of the title bar, clear of the buttons at its ends.
  Rect screen = x.Screen();
  // Tries points 4 px apart across the middle half of the title bar. For a frame at x=100 that is
  // 400 wide, it tries x = 200, 204, … up to 296, at half the title bar's height.
  for (int left = frame.x + frame.width / 4; left < frame.x + frame.width * 3 / 4; left += 4) {
    Point at{left, frame.y + titleBar / 2};
    if (screen.Contains(at) &&
        std::none_of(above.begin(), above.end(), [&](const Rect& other) { return other.Contains(at); })) {
      x.Click(at);
      WaitFor("\"" + title + "\" to have the focus after a click on its title bar",
              [&] { return x.Active() == window; });
      return;
    }
  }
  throw std::runtime_error("no part of the title bar of \"" + title + "\" is on the screen and uncovered");
}

void Session::OpenMenu(const Program& program, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    // Popups already shown are recorded first, so a key only counts as working when it opens a
    // popup that is new.
    std::vector<Window> before = x.Popups(program.pid);
    x.Key(key);
    WaitFor("a menu to open on " + std::string(key), [&] {
      std::vector<Window> now = x.Popups(program.pid);
      return std::any_of(now.begin(), now.end(), [&](Window popup) {
        return std::find(before.begin(), before.end(), popup) == before.end();
      });
    });
  }
}

void Session::Choose(const Program& program, const std::string& key) {
  x.Key(key);
  // The final key must close every popup of the program before the wait ends.
  WaitFor("the menus to close after " + key, [&] { return x.Popups(program.pid).empty(); });
  Settle(program);
}

void Session::ChooseFromMenu(const Program& program, std::initializer_list<const char*> keys) {
  // Every key except the last opens one menu level, and the last chooses the item.
  for (auto key = keys.begin(); key + 1 != keys.end(); ++key) OpenMenu(program, {*key});
  Choose(program, *(keys.end() - 1));
}

void Session::Settle(const Program& program, const std::string& after) {
  // Two ping rounds are run in turn, and each must be answered before the next is sent.
  for (int round = 0; round < 2; ++round) {
    long stamp = x.Ping(program.main);
    WaitFor(program.name + " to handle " + after, [&] { return x.Ponged(stamp); });
  }
}

std::vector<std::string> Session::QtWarnings() const {
  std::vector<std::string> warnings;
  for (const auto& program : programs_) {
    for (const std::string& line : Lines(Slurp(program->errorFile))) {
      bool warning = std::any_of(std::begin(kWarningMarks), std::end(kWarningMarks),
                                 [&](const char* mark) { return line.rfind(mark, 0) == 0; });
      if (warning) warnings.push_back(program->name + ": " + line);
    }
  }
  return warnings;
}

std::string Session::ErrorOutput() const {
  std::string output;
  for (const auto& program : programs_)
    for (const std::string& line : Lines(Slurp(program->errorFile))) output += program->name + ": " + line + "\n";
  return output;
}

}  // namespace desktop
