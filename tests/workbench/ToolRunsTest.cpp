// The Java tool runs with real processes: the real javac and java where their results matter,
// and small fake tools (shell scripts first on PATH) that record what they were given.
#include <signal.h>
#include <sys/stat.h>

#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "Keys.h"
#include "WorkbenchFixture.h"
#include "designer/Lib.h"
#include "platform/ConsoleTerminal.h"
#include "platform/ShellWords.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "workbench/ArgApplet.h"
#include "workbench/ArgApplica.h"
#include "workbench/CompilerMsg_f.h"

using platform::FileExists;
using testsupport::ReadFile;
using testsupport::WriteFile;
using TextLines = std::vector<std::string>;

namespace {

// Prints each argument in brackets on standard error, and throws when the first is "throw".
constexpr const char* kArgsProgram =
    "public class Args {\n  public static void main(String[] args) {\n"
    "    for (String a : args) System.err.println(\"[\" + a + \"]\");\n"
    "    if (args.length > 0 && args[0].equals(\"throw\")) throw new IllegalStateException(\"boom\");\n  }\n}\n";

// Records its process id in "sleeper.pid" and sleeps for a minute.
constexpr const char* kSleeperProgram =
    "public class Sleeper {\n  public static void main(String[] args) throws Exception {\n"
    "    java.nio.file.Files.writeString(java.nio.file.Path.of(\"sleeper.pid\"),\n"
    "                                    ProcessHandle.current().pid() + \"\\n\");\n"
    "    Thread.sleep(60000);\n  }\n}\n";

// A process that has not ended; one that ended but was not yet reaped by its parent counts as ended.
bool ProcessRuns(pid_t pid) {
  // The state letter follows the command name, which is in parentheses and may itself contain ")
  // ". So the last ") " is searched, and the letter sits two characters after it. "Z" is a zombie,
  // which counts as ended.
  std::string stat = testsupport::ReadFile("/proc/" + std::to_string(pid) + "/stat");
  size_t state = stat.rfind(") ");
  // Without a ") " in what was read, the process counts as not running.
  return state != std::string::npos && stat[state + 2] != 'Z';
}

}  // namespace

// Puts a fresh fake-tool folder first on PATH, so a fake tool of a given name shadows the real
// program. It also keeps PATH and TERMINAL so TearDown can restore them.
class ToolRunsTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    const char* path = std::getenv("PATH");
    savedPath_ = path != nullptr ? path : "";
    const char* terminal = std::getenv("TERMINAL");
    savedTerminal_ = terminal != nullptr ? terminal : "";
    // Clearing TERMINAL makes the terminal search fall to the names found on PATH, where the fake
    // terminals are put.
    unsetenv("TERMINAL");
    // The trailing slash lets tool and file names be appended directly, as in bin_ + "args".
    bin_ = temp_.File("bin/");
    src_ = temp_.File("src/");
    std::filesystem::create_directories(bin_);
    std::filesystem::create_directories(src_);
    setenv("PATH", (bin_ + ":" + savedPath_).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", savedPath_.c_str(), 1);
    // TERMINAL is put back only when it held a non-empty value before SetUp.
    if (!savedTerminal_.empty()) setenv("TERMINAL", savedTerminal_.c_str(), 1);
    WorkbenchTest::TearDown();
  }
  // A shell script in the fake-tool folder; it finds that folder as $BIN.
  void FakeTool(const std::string& name, const std::string& body) {
    // The script takes its folder from its own path. So it writes its record files beside itself,
    // whatever current directory the run gives it.
    WriteFile(bin_ + name, "#!/bin/sh\nBIN=\"$(dirname \"$0\")\"\n" + body);
    // Mode 0755 makes the script executable, so the tool search on PATH can run it.
    chmod((bin_ + name).c_str(), 0755);
  }
  // Records its arguments, drops the first `skip` of them and runs the rest as the command.
  void FakeTerminal(const std::string& name, int skip) {
    // skip is the count of the terminal's own leading options. For "--wait -- sh run.sh", skip 2
    // leaves "sh run.sh" to exec.
    FakeTool(name, "echo \"$@\" > \"$BIN/terminal-args\"\nshift " + std::to_string(skip) + "\nexec \"$@\"\n");
  }
  // PATH holds the fake tools and only the real programs the runs need: no terminal of this machine.
  void IsolatePath() {
    // Links only sh and dirname, which the fake tools use, and java and javac from the saved PATH.
    // PATH then becomes the fake-tool folder plus these links, so no real terminal or viewer can
    // be found.
    std::string tools = temp_.File("tools/");
    std::filesystem::create_directories(tools);
    for (const char* name : {"sh", "dirname", "java", "javac"})
      std::filesystem::create_symlink(platform::FindProgram(name, savedPath_), tools + name);
    setenv("PATH", (bin_ + ":" + tools).c_str(), 1);
  }
  void OpenSource(const std::string& name, const std::string& text) {
    WriteFile(src_ + name, text);
    // The source is written to disk first and then opened as the user opens it, so the page has a
    // file name and a folder.
    OpenThroughDialog(src_ + name);
  }
  std::vector<std::string> Lines(const std::string& fileName) { return platform::SplitLines(ReadFile(fileName)); }
  std::vector<std::string> Messages() {
    std::vector<std::string> items;
    // Copies the message window's lines in order, so a test can compare them as a whole.
    for (int i = 0; i < Editor().MessageWindow->count(); ++i) items.push_back(Editor().MessageWindow->Items(i));
    return items;
  }
  // The main window is closed and all windows destroyed before the settings file is written.
  // Building the windows again then makes them read the settings as at start-up.
  void RestartWithSettings(const std::string& ini) {
    Main().close();
    workbench::DestroyWorkbenchWindows();
    WriteFile(temp_.File("config") + "/morvane/Morvane.ini", ini);
    workbench::CreateWorkbenchWindows();
    Main().Show();
  }

  std::string savedPath_;
  std::string savedTerminal_;
  std::string bin_;
  std::string src_;
};

TEST_F(ToolRunsTest, CompileShowsTheCompilerMessagesAndJumpsToTheErrorLine) {
  OpenSource("Broken.java", "public class Broken {\n  void f() {\n    int x = 1\n  }\n}\n");
  Main().Compile1Click();
  std::vector<std::string> messages = Messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0].rfind("Broken.java:3: error:", 0), 0u) << messages[0];
  EXPECT_FALSE(Editor().MessageWindow->isHidden());
  Editor().MessageWindow->setCurrentRow(static_cast<int>(messages.size()) - 1);
  Editor().MessageWindowDblClick();
  EXPECT_EQ(Active().LineFromChar(Active().SelStart()), 2);
  // The compile leaves no "error" file in the source folder.
  EXPECT_FALSE(FileExists(src_ + "error"));
  EXPECT_EQ(Editor().StatusBar->PanelText(3), "");
  EXPECT_TRUE(Main().Compile1->Enabled());
  EXPECT_FALSE(Main().ToolRuns.Running());

  // Mended and compiled again: saved first, no messages, no compile-message window.
  Active().Lines().Put(2, "    int x = 1;");
  Main().Compile1Click();
  EXPECT_EQ(ReadFile(src_ + "Broken.java"), "public class Broken {\n  void f() {\n    int x = 1;\n  }\n}\n");
  EXPECT_TRUE(FileExists(src_ + "Broken.class"));
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Editor().MessageWindow->isHidden());
  EXPECT_FALSE(workbench::CompileMsgForm->isVisible());
}

TEST_F(ToolRunsTest, CompilerNameOptionsAndClassPathComeFromTheSettingsFromStartUp) {
  // The fake compiler records its arguments and CLASSPATH, and writes a warning to standard error
  // while it exits with 0.
  FakeTool("fakec",
           "echo \"$@\" > \"$BIN/args\"\necho \"$CLASSPATH\" > \"$BIN/classpath\"\n"
           "echo \"warning: be careful\" >&2\nexit 0\n");
  RestartWithSettings("[Preferences]\nSave Desktop=0\n[Compile]\nCompiler Name=" + bin_ +
                      "fakec\nCompile Option=-g -nowarn\nClass Path=.;/opt/lib\n");
  OpenSource("A.java", "class A {}\n");
  Main().Compile1Click();
  EXPECT_EQ(ReadFile(bin_ + "args"), "-g -nowarn A.java\n");
  // The setting's ";" separators become ":" in CLASSPATH, so ".;/opt/lib" becomes ".:/opt/lib".
  EXPECT_EQ(ReadFile(bin_ + "classpath"), ".:/opt/lib\n");
  // A successful compile that wrote to standard error shows it below the version line.
  EXPECT_TRUE(workbench::CompileMsgForm->isVisible());
  // The shown text is the version line, an empty line, then what the compiler wrote to standard
  // error.
  EXPECT_EQ(workbench::CompileMsgForm->RichEdit1->Lines().Text(), "Morvane 0.64\n\nwarning: be careful\n");
  EXPECT_EQ(workbench::CompileMsgForm->Top(), Editor().Top());  // beside the editor, below the strip
  EXPECT_GT(workbench::CompileMsgForm->Left(), Editor().Left());
  EXPECT_TRUE(Editor().MessageWindow->isHidden());

  // Any exit code ends the wait; only 0 is a successful compile.
  FakeTool("fakec", "echo \"A.java:1: trouble\" >&2\nexit 7\n");
  Main().Compile1Click();
  // A failing compile puts its standard error into the message window, not the compile-message
  // window.
  EXPECT_EQ(Messages(), std::vector<std::string>{"A.java:1: trouble"});
  EXPECT_FALSE(Editor().MessageWindow->isHidden());
  EXPECT_TRUE(Main().Compile1->Enabled());
}

TEST_F(ToolRunsTest, RunCompilesAnApplicationAndRunsItThroughRunShInATerminal) {
  // The fake terminal copies run.sh before running it, because the script is gone once the run
  // ends. shift drops "-e", leaving "sh run.sh".
  FakeTool("x-terminal-emulator", "echo \"$@\" > \"$BIN/terminal-args\"\ncp run.sh \"$BIN/run.sh.copy\"\nshift\nexec \"$@\"\n");
  OpenSource("Hello.java",
             "import java.io.*;\npublic class Hello {\n  public static void main(String[] args) throws IOException {\n"
             "    try (FileWriter out = new FileWriter(\"ran.txt\")) { out.write(String.join(\" \", args)); }\n  }\n}\n");
  workbench::ArgForApplicaForm->ArgComboBox->setEditText("one two");
  Main().Run2Click();
  EXPECT_EQ(ReadFile(bin_ + "terminal-args"), "-e sh " + src_ + "run.sh\n");
  // The script enters the source folder, records its shell's process id in run.pid, and runs the
  // class with the typed arguments. It appends standard error to "error" and then waits for Enter.
  std::vector<std::string> script = {"cd " + platform::ShellQuote(src_), "{ echo $$ > run.pid; } 2>/dev/null",
                                     "java Hello one two 2>>error",
                                     "echo \"Press Enter to continue . . .\"", "read answer"};
  EXPECT_EQ(Lines(bin_ + "run.sh.copy"), script);
  // ran.txt holds the arguments, which shows Hello was compiled and ran with "one two".
  EXPECT_EQ(ReadFile(src_ + "ran.txt"), "one two");
  EXPECT_FALSE(FileExists(src_ + "run.sh"));
  EXPECT_FALSE(FileExists(src_ + "error"));
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Main().Run2->Enabled());
}

TEST_F(ToolRunsTest, RunShowsAnAppletOnTheTemporaryPageAndDeletesIt) {
  FakeTool("appletviewer", "echo \"$@\" > \"$BIN/viewer-args\"\ncp \"$1\" \"$BIN/page.copy\"\n");
  OpenSource("Hi.java", "import java.applet.Applet;\npublic class Hi extends Applet {\n}\n");
  // An empty class file written after the source is newer than it, so the run skips the compile.
  WriteFile(src_ + "Hi.class", "");  // up to date: no compile
  workbench::ArgForAppletForm->ArgGrid->SetCells(1, 0, "   Arg 1");
  workbench::ArgForAppletForm->ArgGrid->SetCells(1, 1, "color");
  workbench::ArgForAppletForm->ArgGrid->SetCells(1, 2, "red");
  // The grid and FArgCount are set directly, as an OK would leave them: one argument, which
  // becomes one PARAM line.
  workbench::ArgForAppletForm->FArgCount = 1;
  Main().Run2Click();
  // The viewer gets the bare page name, so it runs with the source folder as current directory.
  EXPECT_EQ(ReadFile(bin_ + "viewer-args"), "MorvaneTemp.html\n");
  std::vector<std::string> page = {"<HTML>",
                                   "<HEAD>",
                                   "<TITLE> Morvane 0.64 temporary HTML file. </TITLE>",
                                   "</HEAD>",
                                   "<BODY>",
                                   "<APPLET CODE = Hi WIDTH = 300 HEIGHT = 400",
                                   ">",
                                   "<PARAM NAME = color VALUE = \"red\" >",
                                   "</APPLET>",
                                   "</BODY>",
                                   "</HTML>"};
  // Without a design frame, the page uses a width of 300 and a height of 400.
  EXPECT_EQ(Lines(bin_ + "page.copy"), page);
  EXPECT_FALSE(FileExists(src_ + "MorvaneTemp.html"));
  EXPECT_EQ(ReadFile(src_ + "Hi.class"), "");  // not compiled again
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ToolRunsTest, AUsersOwnPageOfTheTemporaryNameSurvives) {
  FakeTool("appletviewer", "echo \"$@\" > \"$BIN/viewer-args\"\n");
  // A page of the user's own with the temporary page's name is run as it is, and it is neither
  // rewritten nor removed.
  OpenSource("MorvaneTemp.html", "<HTML>mine</HTML>\n");
  Main().Run2Click();
  EXPECT_EQ(ReadFile(bin_ + "viewer-args"), "MorvaneTemp.html\n");
  EXPECT_EQ(ReadFile(src_ + "MorvaneTemp.html"), "<HTML>mine</HTML>\n");

  // An applet run beside it neither overwrites it nor starts the viewer.
  std::filesystem::remove(bin_ + "viewer-args");
  OpenSource("Hi.java", "public class Hi extends java.applet.Applet {}\n");
  WriteFile(src_ + "Hi.class", "");
  Modal().Queue(platform::mrOk);
  // For the applet, the page file already exists, so creating the temporary page fails. The viewer
  // is not started and the user's page is left as it was.
  Main().Run2Click();
  EXPECT_EQ(LastMessage(), "Temporary HTML: file creation Error");
  EXPECT_FALSE(FileExists(bin_ + "viewer-args"));
  EXPECT_EQ(ReadFile(src_ + "MorvaneTemp.html"), "<HTML>mine</HTML>\n");
}

TEST_F(ToolRunsTest, ResetEndsARunningToolWhileThePageAndTheWindowStayOpen) {
  // The viewer sleeps 30 seconds, far past the 10-second bound checked below, so only Reset can
  // end the run in time.
  FakeTool("appletviewer", "exec sleep 30\n");
  OpenSource("Page.html", "<HTML></HTML>\n");
  bool runGroupOff = false, resetOn = false, pageKept = false, windowKept = false;
  // Run2Click waits for the tool with events still handled, so this timer fires during the run. It
  // records the menu and window state, then resets.
  QTimer::singleShot(300, [&] {
    runGroupOff = !Main().Run2->Enabled();
    Main().Run1Click();
    resetOn = Main().Reset1->Enabled();
    int pages = Editor().GetPageCount();
    // Closing the page is refused while the tool runs; the page count is compared before and
    // after.
    Main().CloseFile1Click();
    pageKept = Editor().GetPageCount() == pages;
    // close() returns false when the main window refuses to close.
    windowKept = !Main().close();
    Main().Reset1Click();
  });
  auto started = std::chrono::steady_clock::now();
  Main().Run2Click();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_TRUE(runGroupOff);
  EXPECT_TRUE(resetOn);
  EXPECT_TRUE(pageKept);
  EXPECT_TRUE(windowKept);
  EXPECT_EQ(Messages(), std::vector<std::string>{"User Break while running Applet"});
  EXPECT_FALSE(Editor().MessageWindow->isHidden());
  // FUserBreak is cleared once the break is reported, so the next run starts without it.
  EXPECT_FALSE(Main().FUserBreak);
  EXPECT_TRUE(Main().Run2->Enabled());
  EXPECT_TRUE(Main().isVisible());
}

TEST_F(ToolRunsTest, F9AndCtrlF2TypedInTheEditorRunThePageAndStopTheRun) {
  FakeTool("appletviewer", "exec sleep 30\n");
  OpenSource("Page.html", "<HTML></HTML>\n");
  Main().Run1Click();  // the Run menu opened before the run turns Reset off
  // Ctrl+F2 arrives 300 ms into the run that F9 starts, while F9's run is still waiting.
  QTimer::singleShot(300, [&] { testsupport::TypeKey(Editor(), Qt::Key_F2, Qt::ControlModifier); });
  auto started = std::chrono::steady_clock::now();
  testsupport::TypeKey(Editor(), Qt::Key_F9);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_EQ(Messages(), std::vector<std::string>{"User Break while running Applet"});
}

TEST_F(ToolRunsTest, ResetEndsTheJavaProgramOfATerminalThatRunsItOutOfItsOwnReach) {
  // As a terminal that hands its command to a server: the command runs in a session of its own,
  // which ending the terminal does not reach, and the terminal waits until it ends.
  FakeTool("x-terminal-emulator", "shift\nsetsid \"$@\" < /dev/null > /dev/null 2>&1 &\nwait\n");
  OpenSource("Sleeper.java", kSleeperProgram);
  for (bool closing : {false, true}) {
    SCOPED_TRACE(closing ? "console closing" : "through run.sh");
    Main().SetConsoleClosing(closing);
    // A stale pid file from the previous pass would have Reset fire at once.
    std::filesystem::remove(src_ + "sleeper.pid");
    Editor().MessageWindow->clear();
    pid_t program = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      const std::string record = ReadFile(src_ + "sleeper.pid");
      // The trailing newline shows the whole number has been written. The check on program makes
      // Reset fire only once.
      if (program > 0 || !record.ends_with("\n")) return;
      program = static_cast<pid_t>(std::atol(record.c_str()));
      Main().Reset1Click();
    });
    poll.start(100);
    Main().Run2Click();
    poll.stop();
    ASSERT_GT(program, 0) << "the program did not start";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The program gets up to 10 seconds to end after Reset, checked every 50 ms.
    while (ProcessRuns(program) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(ProcessRuns(program));
    // A program still running is killed, so it does not outlive the test.
    if (ProcessRuns(program)) kill(program, SIGKILL);
    EXPECT_EQ(Messages(), std::vector<std::string>{"User Break while running Application"});
    // run.pid is gone after the reset, in both modes.
    EXPECT_FALSE(FileExists(src_ + "run.pid"));
  }
}

TEST_F(ToolRunsTest, ToolsMissingFromThePathGiveTheCanNotRunMessage) {
  // PATH holds only the fake-tool folder, which is empty here, so none of the tools can be found.
  setenv("PATH", bin_.c_str(), 1);
  OpenSource("N.java", "public class N {\n  public static void main(String[] a) {}\n}\n");
  WriteFile(src_ + "N.class", "");
  WriteFile(src_ + "N.h", "old header");
  Modal().Queue(platform::mrOk);
  Main().Javah1Click();
  EXPECT_EQ(LastMessage(), "Javah : Can not run this program (not found in the PATH)");
  // The failed javah run leaves the existing header as it was.
  EXPECT_EQ(ReadFile(src_ + "N.h"), "old header");
  Modal().Queue(platform::mrOk);
  Main().ManualAppletViewer();
  EXPECT_EQ(LastMessage(), "Appletviewer : Can not run this program (not found in the PATH)");
  Modal().Queue(platform::mrOk);
  Main().Run2Click();
  // The message lists the terminals in the order they are searched, with "\r" between its parts.
  // It also names TERMINAL as the way to pick one.
  EXPECT_EQ(LastMessage(),
            "Java : No terminal program was found to run the console in.\rLooked for: x-terminal-emulator, "
            "gnome-terminal, konsole, xfce4-terminal, kitty, alacritty, xterm.\rInstall one of them, or name yours in "
            "the TERMINAL environment variable.");
  EXPECT_FALSE(FileExists(src_ + "run.sh"));
  EXPECT_FALSE(FileExists(src_ + "error"));
  EXPECT_EQ(Editor().StatusBar->PanelText(3), "");
  EXPECT_TRUE(Main().Run2->Enabled());

  Modal().Queue(platform::mrOk);
  Main().SimanticPrototyper1Click();
  EXPECT_NE(LastMessage().find("zelvory/zelvory was not found."), std::string::npos);
  Modal().Queue(platform::mrOk);
  // RunScanner reports the failure through its result as well as through the message.
  EXPECT_FALSE(Main().ToolRuns.RunScanner());
  EXPECT_EQ(LastMessage(), "Can't run Tovik.exe !  Check the PATH.");
}

TEST_F(ToolRunsTest, TheUserToolRunsOnLedFilesWithItsVariableAndOptions) {
  FakeTool("x-terminal-emulator", "echo \"$@\" > \"$BIN/terminal-args\"\nshift\nexec \"$@\"\n");
  FakeTool("ledc", "echo \"$@ $LEDHOME\" > \"$BIN/ledc-args\"\n");
  workbench::TToolChoices& tool = Main().ToolRuns.Choices;
  tool.UserToolName = "ledc";
  // The variable setting is a name, a space and a value. The fake tool sees LEDHOME as /opt/led in
  // its environment.
  tool.UserToolVariable = "LEDHOME /opt/led";
  tool.UserToolOptions = "-v";
  tool.UserToolArgument = "out";
  OpenSource("X.led", "led text\n");
  Main().Run2Click();
  EXPECT_EQ(ReadFile(bin_ + "terminal-args"), "-e sh " + src_ + "run.sh\n");
  // The options come before the file name and the argument after it, followed by the variable's
  // value that the fake tool echoes.
  EXPECT_EQ(ReadFile(bin_ + "ledc-args"), "-v X.led out /opt/led\n");
  // With the console closing, the tool starts directly in the terminal.
  Main().SetConsoleClosing(true);
  Main().Run2Click();
  // With the console closing, the terminal gets the source folder and the tool's own command line
  // after "sh", not run.sh.
  EXPECT_TRUE(ReadFile(bin_ + "terminal-args").ends_with(" sh " + src_ + " ledc -v X.led out\n"));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ToolRunsTest, AFolderThatTakesNoNewFileNeitherHangsNorStartsTheViewer) {
  FakeTool("fakec", "exit 0\n");
  FakeTool("appletviewer", "echo \"$@\" > \"$BIN/viewer-args\"\n");
  Editor().SetCompilerName(bin_ + "fakec");
  OpenSource("Hi.java", "public class Hi extends java.applet.Applet {}\n");
  // The test is skipped when the helper cannot make the folder read-only.
  if (!testsupport::MakeFolderReadOnly(src_)) GTEST_SKIP() << "the folder cannot be made read-only here";
  Modal().Queue(platform::mrOk);
  Main().Run2Click();
  // The folder is made writable again right after the run, before the checks, so it can be cleaned
  // up however they turn out.
  testsupport::MakeFolderWritable(src_);
  EXPECT_EQ(LastMessage(), "Temporary HTML: file creation Error");
  EXPECT_FALSE(FileExists(bin_ + "viewer-args"));
  EXPECT_FALSE(FileExists(src_ + "MorvaneTemp.html"));
  EXPECT_TRUE(Main().Run2->Enabled());
}

TEST_F(ToolRunsTest, OpeningChecksRefuseEmptyPagesSecondaryFramesAndOtherFiles) {
  Modal().Queue(platform::mrOk);
  // The untitled page that exists at start is empty, and the compile refuses it.
  Main().Compile1Click();  // the untitled page of the start has no line
  EXPECT_EQ(LastMessage(), "Sorry, this file has no content.");

  OpenSource("F.java", "class F {}\n");
  // The page's tag is set to a design frame made with this kind, and PageChange has the editor
  // take the new tag. With that kind, Run reports the page as neither application nor applet.
  Editor().Page->Pages(Editor().Page->currentIndex())->SetTag(Main().CreateDesignFrame("F", 202));
  Editor().PageChange();
  Modal().Queue(platform::mrOk);
  Main().Run2Click();
  EXPECT_EQ(LastMessage(), "This is neigther Application nor Applet.");

  OpenSource("P.html", "<HTML>\n");
  Modal().Queue(platform::mrOk);
  Main().Compile1Click();
  // Compile and Java refuse a file without the ".java" extension, each with its own message.
  EXPECT_EQ(LastMessage(), "This is not a valid source file!\rSource file should have the extension of \".java\".");
  Modal().Queue(platform::mrOk);
  Main().ManualJava();
  EXPECT_EQ(LastMessage(), "This is not a Java Source !\rSource file should have the extension of \".java\".");
  EXPECT_TRUE(Main().Run2->Enabled());
}

TEST_F(ToolRunsTest, TheAppletPageTakesTheSizeOfTheDesignFrame) {
  FakeTool("appletviewer", "cp \"$1\" \"$BIN/page.copy\"\n");
  OpenSource("Hi.java", "public class Hi extends java.applet.Applet {}\n");
  WriteFile(src_ + "Hi.class", "");
  // The design frame's size, 320 by 200, replaces the page's 300 by 400.
  designer::TFrame* frame = Main().CreateDesignFrame("Hi", 201);
  frame->resize(320, 200);
  Editor().Page->Pages(Editor().Page->currentIndex())->SetTag(frame);
  Editor().PageChange();
  Main().ManualAppletViewer();
  std::vector<std::string> page = Lines(bin_ + "page.copy");
  // The page has 10 lines, one fewer than the 11 with a PARAM line, because no argument is set.
  ASSERT_EQ(page.size(), 10u);  // no applet argument, no PARAM line
  EXPECT_EQ(page[5], "<APPLET CODE = Hi WIDTH = 320 HEIGHT = 200");
  EXPECT_FALSE(FileExists(src_ + "MorvaneTemp.html"));
}

TEST_F(ToolRunsTest, HeaderDocumentAndDebuggerRunsTakeTheirCommandLines) {
  FakeTool("javah", "echo \"$@\" > \"$BIN/javah-args\"\n");
  FakeTool("javadoc", "echo \"$@\" > \"$BIN/javadoc-args\"\necho \"N.java:2: warning: no comment\" >&2\nexit 1\n");
  FakeTool("x-terminal-emulator", "echo \"$@\" > \"$BIN/terminal-args\"\n");
  OpenSource("N.java", "public class N {\n  int n;\n}\n");
  WriteFile(src_ + "N.class", "");
  Editor().SetClassPath(".;/opt/lib");
  // JavahStub adds "-stubs". The class path goes in with its ";" turned to ":".
  Main().ToolRuns.Choices.JavahStub = true;
  Main().Javah1Click();
  EXPECT_EQ(ReadFile(bin_ + "javah-args"), "-stubs -classpath .:/opt/lib N\n");

  Main().Javadoc1Click();
  // javadoc writes into a folder named after the class. Its exit code 1 with standard error fills
  // the message window.
  EXPECT_EQ(ReadFile(bin_ + "javadoc-args"), "-d N-javadoc N.java\n");
  EXPECT_EQ(Messages(), std::vector<std::string>{"N.java:2: warning: no comment"});
  EXPECT_FALSE(Editor().MessageWindow->isHidden());

  // The page is unmodified and its class file is newer, so jdb starts in the terminal without a
  // compile. The message window is emptied and hidden.
  Main().JDB1Click();  // not modified: no compile first
  EXPECT_TRUE(ReadFile(bin_ + "terminal-args").ends_with(" sh " + src_ + " jdb N\n"));
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Editor().MessageWindow->isHidden());
}

TEST_F(ToolRunsTest, JavadocWritesItsPagesIntoAFolderOfTheirOwnAndSaysWhere) {
  // The test needs the real javadoc and is skipped without one.
  if (platform::FindProgram("javadoc").empty()) GTEST_SKIP() << "no javadoc on PATH";
  const std::string ownPage = "<html><body>My own page about Hello.</body></html>\n";
  WriteFile(src_ + "Hello.html", ownPage);
  WriteFile(src_ + "index.html", "mine\n");
  OpenSource("Hello.java", "/** Greets. */\npublic class Hello {\n  /** Says hello. */\n  public void greet() {}\n}\n");
  Main().Javadoc1Click();
  EXPECT_EQ(ReadFile(src_ + "Hello.html"), ownPage);
  EXPECT_EQ(ReadFile(src_ + "index.html"), "mine\n");
  EXPECT_TRUE(FileExists(src_ + "Hello-javadoc/Hello.html"));
  EXPECT_TRUE(FileExists(src_ + "Hello-javadoc/index.html"));
  // Only Hello.java, Hello.html, index.html and the Hello-javadoc folder are in the source folder,
  // so nothing was written beside the sources.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(src_), {}), 4) << "the sources, the two pages, the folder";
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), "Javadoc : the HTML documents are in " + src_ + "Hello-javadoc");
  EXPECT_FALSE(Editor().MessageWindow->isHidden());
}

TEST_F(ToolRunsTest, EachCommonTerminalTakesTheProgramItsOwnWayWithTheArgumentsAsGrouped) {
  IsolatePath();
  OpenSource("Args.java", kArgsProgram);
  // Each terminal gets the options it needs to run the command and wait for it. kitty takes the
  // command with no option.
  const std::pair<const char*, std::string> terminals[] = {
      {"x-terminal-emulator", "-e "}, {"gnome-terminal", "--wait -- "}, {"konsole", "--nofork -e "},
      {"xfce4-terminal", "--disable-server -x "}, {"kitty", ""}, {"alacritty", "-e "}, {"xterm", "-e "}};
  for (const auto& [terminal, before] : terminals) {
    // The number of spaces in the options is the number of them to shift. For example,
    // "--disable-server -x " gives 2, and "" gives 0.
    FakeTerminal(terminal, static_cast<int>(std::count(before.begin(), before.end(), ' ')));
    // Double quotes group words, a single quote inside double quotes stays literal, a backslash
    // escapes a space, and '' is an empty argument. That makes five arguments.
    workbench::ArgForApplicaForm->ArgComboBox->setEditText("one \"two three\" \"it's\" a\\ b ''");
    Main().Run2Click();
    EXPECT_EQ(ReadFile(bin_ + "terminal-args"), before + "sh " + src_ + "run.sh\n") << terminal;
    EXPECT_EQ(Messages(), (TextLines{"[one]", "[two three]", "[it's]", "[a b]", "[]"})) << terminal;
    // The fake terminal is removed, so the next pass finds the next name in the search order.
    std::filesystem::remove(bin_ + terminal);
  }
}

TEST_F(ToolRunsTest, AThrownExceptionReachesTheMessageWindowThroughRunShAndDirectly) {
  FakeTerminal("x-terminal-emulator", 1);
  OpenSource("Args.java", kArgsProgram);
  for (bool closing : {false, true}) {
    Main().SetConsoleClosing(closing);
    workbench::ArgForApplicaForm->ArgComboBox->setEditText("throw \"x y\"");
    Main().Run2Click();
    TextLines messages = Messages();
    // Only the first four lines are compared; resize pads with empty strings when fewer lines
    // came.
    messages.resize(4);
    EXPECT_EQ(messages, (TextLines{"[throw]", "[x y]", "Exception in thread \"main\" java.lang.IllegalStateException: boom",
                                "\tat Args.main(Args.java:4)"}))
        << closing;
    EXPECT_FALSE(Editor().MessageWindow->isHidden());
  }
  // After the console-closing pass, the terminal got java with the arguments already split: "x y"
  // arrives as two words on the command line.
  EXPECT_TRUE(ReadFile(bin_ + "terminal-args").ends_with(" sh " + src_ + " java Args throw x y\n"));
  // A line with an unclosed quote is refused with a message naming the line, and nothing runs.
  workbench::ArgForApplicaForm->ArgComboBox->setEditText("\"open");
  Modal().Queue(platform::mrOk);
  Main().Run2Click();
  EXPECT_EQ(LastMessage(), "Java : a quote is not closed in\r\"open");
}

// The page's own class file decides, and so does every other Java source of its folder: one
// without a class file, or newer than it, has the page compiled.
TEST_F(ToolRunsTest, EveryCommandThatCompilesWhenNeededCompilesAMissingOrOlderClassFile) {
  // The fake compiler appends each call's arguments, so the file stays absent when nothing
  // compiled.
  FakeTool("fakec", "echo \"$@\" >> \"$BIN/compiled\"\n");
  FakeTool("appletviewer", "exit 0\n");
  FakeTool("x-terminal-emulator", "exit 0\n");
  Editor().SetCompilerName(bin_ + "fakec");
  const std::string application = "public class Hello {\n  public static void main(String[] a) {}\n}\n";
  const std::string applet = "public class Hi extends java.applet.Applet {\n}\n";
  enum TClassFile { kOlder, kMissing, kNewer, kNewerBesideASourceWithout };
  struct TCase {
    const char* command;
    std::function<void()> run;
    const std::string& source;
    TClassFile classFile;
    bool compiles;
  };
  const TCase cases[] = {
      {"Run on an application", [&] { Main().Run2Click(); }, application, kOlder, true},
      {"Run on an application", [&] { Main().Run2Click(); }, application, kMissing, true},
      {"Run on an application", [&] { Main().Run2Click(); }, application, kNewer, false},
      {"Run on an applet", [&] { Main().Run2Click(); }, applet, kOlder, true},
      {"Run on an applet", [&] { Main().Run2Click(); }, applet, kMissing, true},
      {"Java", [&] { Main().ManualJava(); }, application, kOlder, true},
      {"Java", [&] { Main().ManualJava(); }, application, kMissing, true},
      {"Java", [&] { Main().ManualJava(); }, application, kNewer, false},
      {"Jdb", [&] { Main().JDB1Click(); }, application, kOlder, true},
      {"Jdb", [&] { Main().JDB1Click(); }, application, kMissing, true},
      {"Jdb", [&] { Main().JDB1Click(); }, application, kNewerBesideASourceWithout, true},
      {"Appletviewer", [&] { Main().ManualAppletViewer(); }, applet, kOlder, true},
      {"Appletviewer", [&] { Main().ManualAppletViewer(); }, applet, kMissing, true},
      {"Appletviewer", [&] { Main().ManualAppletViewer(); }, applet, kNewer, false},
      {"Appletviewer", [&] { Main().ManualAppletViewer(); }, applet, kNewerBesideASourceWithout, true},
  };
  const char* const kinds[] = {"older", "missing", "newer", "newer, beside a source without one"};
  for (const TCase& c : cases) {
    // The two sources are told apart by address, because each case refers to one of the two
    // strings.
    const std::string name = &c.source == &applet ? "Hi" : "Hello";
    SCOPED_TRACE(std::string(c.command) + ", " + kinds[c.classFile]);
    Main().CloseAll1Click();
    std::filesystem::remove(bin_ + "compiled");
    for (const char* file : {"Hello.java", "Hello.class", "Hi.java", "Hi.class", "Other.java"})
      std::filesystem::remove(src_ + file);
    // Other.java gets no class file, so it is a source of the folder without one.
    if (c.classFile == kNewerBesideASourceWithout) WriteFile(src_ + "Other.java", "class Other {}\n");
    // The page is changed and saved: the class file left from before is older than the source.
    OpenSource(name + ".java", c.source);
    // The page is changed and saved, so the source's time is later than that of any class file
    // left from the pass before.
    Active().Lines().Add("// changed");
    Main().SaveFile1Click();
    ASSERT_FALSE(Active().Modified());
    if (c.classFile != kMissing) {
      WriteFile(src_ + name + ".class", "");
      const auto saved = std::filesystem::last_write_time(src_ + name + ".java");
      // The class file's time is set one hour before or after the source's. Times set this way
      // don't depend on the file system's time resolution.
      std::filesystem::last_write_time(src_ + name + ".class",
                                       saved + std::chrono::hours(c.classFile == kOlder ? -1 : 1));
    }
    c.run();
    // A compile shows up as the page's file name in the record.
    EXPECT_EQ(ReadFile(bin_ + "compiled"), c.compiles ? name + ".java\n" : "");
  }
}

// Run and Java compile an unmodified page when a Java source of its folder is newer than its class
// file or has none: the caller's page runs the callee as last saved on its own page, after a run
// and after a compile that failed in the callee (showing why, running nothing) and so wrote the
// caller's class but not the callee's.
TEST_F(ToolRunsTest, AnUnmodifiedPageRunsTheClassesItUsesAsLastSaved) {
  // The fake terminal shifts "-e" away. With the console closing, it runs java directly, so the
  // program's standard error reaches the message window.
  FakeTerminal("x-terminal-emulator", 1);
  Main().SetConsoleClosing(true);
  auto util = [](const std::string& body) {
    return "public class Util {\n  static void greet() { " + body + " }\n}\n";
  };
  const std::string printsOld = util("System.err.println(\"old\");"), broken = util("int x = \"s\";");
  const std::string failed = "./Util.java:2: error: incompatible types: String cannot be converted to int";
  auto run = [&] { Main().Run2Click(); };
  auto java = [&] { Main().ManualJava(); };
  auto compile = [&] { Main().Compile1Click(); };
  const struct {
    const char* before;
    const std::string& util;
    std::function<void()> first;
    std::string firstMessage;
    const char* command;
    std::function<void()> run;
  } cases[] = {
      {"after a run", printsOld, run, "old", "Run", run},
      {"after a run", printsOld, java, "old", "Java", java},
      {"after a failed compile", broken, compile, failed, "Run", run},
      {"after a failed compile", broken, java, failed, "Java", java},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.before);
    Main().CloseAll1Click();
    // Class files from the previous case are removed, so each case starts with neither class
    // compiled.
    for (const char* stale : {"Shop.class", "Util.class"}) std::filesystem::remove(src_ + stale);
    OpenSource("Util.java", c.util);
    OpenSource("Shop.java", "public class Shop {\n  public static void main(String[] a) { Util.greet(); }\n}\n");
    c.first();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().front(), c.firstMessage);
    // Util.class exists only after a run of the printing version; the broken Util leaves none.
    EXPECT_EQ(FileExists(src_ + "Util.class"), &c.util == &printsOld);
    OpenThroughDialog(src_ + "Util.java");
    // Line index 1 gets the new body, and saving makes Util.java newer than any Util.class.
    Active().Lines().Put(1, "  static void greet() { System.err.println(\"new\"); }");
    Main().SaveFile1Click();
    ASSERT_EQ(ReadFile(src_ + "Util.java"), util("System.err.println(\"new\");"));
    // Shop's page is unmodified, so only the newer or class-less Util.java leads to a compile
    // before the run.
    OpenThroughDialog(src_ + "Shop.java");
    ASSERT_FALSE(Active().Modified());
    c.run();
    // "new" alone shows the callee ran as last saved, not the version the earlier run compiled.
    EXPECT_EQ(Messages(), std::vector<std::string>{"new"});
  }
}

TEST_F(ToolRunsTest, TheTemporaryAppletPageGoesOnEveryEndingOfTheViewer) {
  IsolatePath();  // no applet viewer but the fake one
  OpenSource("Hi.java", "public class Hi extends java.applet.Applet {}\n");
  WriteFile(src_ + "Hi.class", "");
  struct TCase {
    const char* viewer;  // the fake viewer's script; none: no viewer at all
    std::function<void()> run;
    int messageBoxes;
  };
  const TCase cases[] = {
      {nullptr, [&] { Main().Run2Click(); }, 1},
      {nullptr, [&] { Main().ManualAppletViewer(); }, 1},
      {"[ -s \"$1\" ] && echo given > \"$BIN/page-given\"\nexit 1\n", [&] { Main().Run2Click(); }, 1},
      {"[ -s \"$1\" ] && echo given > \"$BIN/page-given\"\necho \"no applet\" >&2\n", [&] { Main().ManualAppletViewer(); }, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.viewer != nullptr ? c.viewer : "no viewer");
    std::filesystem::remove(bin_ + "appletviewer");
    std::filesystem::remove(bin_ + "page-given");
    if (c.viewer != nullptr) FakeTool("appletviewer", c.viewer);
    // One mrOk is queued for each message box the case should raise.
    for (int i = 0; i < c.messageBoxes; ++i) Modal().Queue(platform::mrOk);
    c.run();
    // Nothing left pending means each queued answer was used, so the case raised exactly that many
    // message boxes.
    EXPECT_EQ(Modal().Pending(), 0);
    // The fake viewer records only a page that exists and is not empty, which shows the page was
    // there while it ran.
    EXPECT_EQ(FileExists(bin_ + "page-given"), c.viewer != nullptr) << "the viewer had no page";
    // The temporary page is removed whether the viewer is missing, fails or ends normally.
    EXPECT_FALSE(FileExists(src_ + "MorvaneTemp.html"));
  }
}

TEST_F(ToolRunsTest, AnErrorLineInAnotherFileTakesTheUserToThatFilesPage) {
  // InfoFrame.java is written but not opened. The compile of HandDemo, which uses it, reports the
  // error in that file.
  WriteFile(src_ + "InfoFrame.java", "public class InfoFrame {\n  void f() {\n    int x = 1\n  }\n}\n");
  OpenSource("HandDemo.java", "public class HandDemo {\n  InfoFrame info;\n}\n");
  // A double-click on the first message, as the hand gives it.
  auto doubleClickFirstMessage = [&] {
    QListWidget& list = *Editor().MessageWindow;
    const QPoint at = list.visualItemRect(list.item(0)).center();
    // The item's centre is mapped from the list's viewport to the editor window, so the
    // double-click goes through the window as a real click does.
    QTest::mouseDClick(Editor().windowHandle(), Qt::LeftButton, Qt::NoModifier, list.viewport()->mapTo(&Editor(), at));
  };
  const std::string handDemo = src_ + "HandDemo.java", infoFrame = src_ + "InfoFrame.java";
  const int pages = Editor().GetPageCount();
  for (bool openBefore : {false, true}) {
    SCOPED_TRACE(openBefore ? "its page open behind" : "no page of it");
    if (openBefore) {
      Editor().OpenFileByName(infoFrame);
      // With InfoFrame already open behind, HandDemo's page is selected again before the compile.
      Editor().SelectPage(Editor().FindOpenFile(handDemo));
    }
    Main().Compile1Click();
    const std::vector<std::string> messages = Messages();
    ASSERT_FALSE(messages.empty());
    ASSERT_EQ(messages[0].rfind("./InfoFrame.java:3: error:", 0), 0u) << messages[0];
    doubleClickFirstMessage();
    EXPECT_EQ(Editor().ActiveFileName(), infoFrame);
    // One page more than at start in both passes: the open InfoFrame page is reused, or a new one
    // is made.
    EXPECT_EQ(Editor().GetPageCount(), pages + 1);
    EXPECT_EQ(Active().LineFromChar(Active().SelStart()), 2);
    // The InfoFrame page is closed, so the next pass starts from the same page count.
    Main().CloseFile1Click();
  }
  // A file that is gone is named, and no page is made for it.
  std::filesystem::remove(infoFrame);
  Modal().Queue(platform::mrOk);
  doubleClickFirstMessage();
  // The message names the missing file between "\r" breaks, and HandDemo stays the active page.
  EXPECT_EQ(LastMessage(), "There is no\r " + infoFrame + " .\r");
  EXPECT_EQ(Editor().ActiveFileName(), handDemo);
  EXPECT_EQ(Editor().GetPageCount(), pages);
}
