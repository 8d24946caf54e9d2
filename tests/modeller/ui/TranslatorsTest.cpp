/*
 * Tests of the Translators window and the code viewer it fills. Each language button runs a
 * generator and shows its Generate Log, which a queued answer closes. The viewer then holds the
 * same lines the generator functions return. The viewer saves and copies its text unchanged and
 * takes its font and colours from the browser options when Options closes with OK. Both windows
 * read their place from the settings ini when constructed and write it when closed, and the
 * Translators window has one size however it is opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "ModellerFixture.h"
#include "modeller/codegen/CppGen.h"
#include "modeller/codegen/JavaGen.h"
#include "modeller/codegen/EfflGen.h"
#include "modeller/ui/CodeView.h"
#include "modeller/ui/GenLog.h"
#include "modeller/ui/ToolPlace.h"
#include "modeller/ui/Translators.h"
#include "platform/Clipboard.h"

using namespace modeller;
using platform::ModalAnswer;
using platform::mrOk;

namespace {

class Translators : public ModellerTest {
 protected:
  // Adds a named class box to the graph with its corner at (left, top).
  TJavaClass* AddClass(const std::string& name, int left, int top) {
    auto* cls = Make<TJavaClass>(&Graph());
    cls->Place(left, top, left, top);
    cls->SetName(name);
    return cls;
  }
  static std::vector<std::string> ViewerLines() {
    return CodeViewerForm()->CodeViewMemo->Lines().ToStringList().Lines();
  }
  // True when a line of the viewer begins with the text.
  static bool ViewerShows(const std::string& text) {
    std::vector<std::string> lines = ViewerLines();
    // rfind from position 0 matches only at the start, so this is a prefix test on each line.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(text, 0) == 0; });
  }
};

}  // namespace

TEST_F(Translators, AButtonShowsTheLogThenTheTextInTheViewer) {
  // "bad name" is not a valid identifier and gives the one warning expected. The warning added
  // before the run is gone afterwards, so each run clears the list.
  AddClass("Shape", 40, 40);
  AddClass("bad name", 240, 40);
  GenerateWarnings.Add("left from an earlier run");
  Main().ToolsTranslators->Click();
  ASSERT_TRUE(TranslatorsForm()->isVisible());
  EXPECT_EQ(TranslatorsForm()->Caption(), "Translators");
  EXPECT_EQ(TranslatorsForm()->CppButton->text().toStdString(), "C++");
  EXPECT_EQ(TranslatorsForm()->DelphiButton->text().toStdString(), "Delphi Object Pascal");

  // Each button opens the Generate Log modally. The queued OK closes it, and the modal log records
  // its kind and caption.
  Modal().Queue(mrOk);
  TranslatorsForm()->CppButton->Click();
  EXPECT_EQ(Modal().Log().back().kind, "Form");
  EXPECT_EQ(Modal().Log().back().caption, "Generate Log");
  EXPECT_EQ(GenerateWarnings.Lines(), std::vector<std::string>{"warning : \"bad name\" is invalid identifier."});
  EXPECT_TRUE(CodeViewerForm()->isVisible());
  platform::TStringList expected;
  GenerateCppPrototypes(expected);
  EXPECT_EQ(ViewerLines(), expected.Lines());
  EXPECT_TRUE(ViewerShows("class Shape {"));

  Modal().Queue(mrOk);
  TranslatorsForm()->EiffelButton->Click();
  // The Eiffel run leaves exactly one warning, not two, so the list is rebuilt rather than added
  // to.
  EXPECT_EQ(GenerateWarnings.Count(), 1) << GenerateWarnings.Text();
  expected.Clear();
  GenerateEiffelPrototypes(expected);
  EXPECT_EQ(ViewerLines(), expected.Lines());

  // "Java" shows the text Generate All would write, and its log lists the warnings.
  Modal().Queue(mrOk);
  // The Java button shows what GeneratePackageSource produces, and its log begins with the Java
  // generator's heading.
  TranslatorsForm()->JavaButton->Click();
  expected.Clear();
  GeneratePackageSource(expected);
  EXPECT_EQ(ViewerLines(), expected.Lines());
  EXPECT_TRUE(ViewerShows("class Shape {"));
  EXPECT_EQ(GenerateLogForm()->LogListBox->Items(0), "Messages : Java Code Generator");
}

TEST_F(Translators, TheViewerSavesAndCopiesItsTextUnchanged) {
  CodeViewerForm()->CodeViewMemo->Lines().Assign(platform::TStringList({"class A {", "};"}));
  // The queued answer supplies the file name for the save dialog.
  Modal().Queue(ModalAnswer{mrOk, temp_.File("a.h"), 0, {}});
  CodeViewerForm()->SaveButton->Click();
  EXPECT_EQ(Modal().Log().back().kind, "SaveDialog");
  platform::TStringList saved;
  saved.LoadFromFile(temp_.File("a.h"));
  EXPECT_EQ(saved.Lines(), (std::vector<std::string>{"class A {", "};"}));

  CodeViewerForm()->CopyButton->Click();
  // The clipboard holds the lines joined by "\n" with a final newline. The memo itself stays as it
  // was and read-only.
  EXPECT_EQ(platform::Clipboard().AsText(), "class A {\n};\n");
  EXPECT_EQ(ViewerLines(), (std::vector<std::string>{"class A {", "};"}));
  EXPECT_TRUE(CodeViewerForm()->CodeViewMemo->isReadOnly());
}

TEST_F(Translators, TheViewerTakesTheCodeViewerFontFromTheOptions) {
  // OK in Options copies the browser font and colour to the viewer: family, point size 14, a
  // yellow base and red text.
  BrowserFont = platform::TFont{"DejaVu Sans Mono", 14, platform::clRed};
  BrowserColor = platform::RGB(255, 255, 0);
  Modal().Queue(mrOk);
  Main().ToolsOptionsClick();
  QWidget& memo = *CodeViewerForm()->CodeViewMemo;
  EXPECT_EQ(memo.font().family().toStdString(), "DejaVu Sans Mono");
  EXPECT_EQ(memo.font().pointSize(), 14);
  EXPECT_EQ(memo.palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_EQ(memo.palette().color(QPalette::Text), QColor(255, 0, 0));

  // The platform's default text colour is taken before the change. A font colour of -2147483640
  // must leave the memo with that colour rather than a fixed RGB.
  QColor platformText = QPalette().color(QPalette::Text);
  BrowserFont.Color = -2147483640;
  Modal().Queue(mrOk);
  Main().ToolsOptionsClick();
  EXPECT_EQ(memo.palette().color(QPalette::Text), platformText);
}

TEST_F(Translators, PlacesAreReadWhenMadeAndWrittenWhenClosed) {
  // Places are read when a window is constructed, so they are written to the shared ini before
  // either window exists. The viewer has Visible=true stored and starts shown; the Translators
  // window has no Visible key and starts hidden.
  platform::TIniFile& ini = SettingsIniFile();
  ini.WriteInteger("CodeViewer", "Left", 30);
  ini.WriteInteger("CodeViewer", "Top", 40);
  ini.WriteInteger("CodeViewer", "Width", 500);
  ini.WriteInteger("CodeViewer", "Height", 300);
  ini.WriteBool("CodeViewer", "Visible", true);
  ini.WriteInteger("Translators", "Left", 60);
  ini.WriteInteger("Translators", "Top", 70);
  TCodeViewerForm viewer;
  TTranslatorsForm translators;
  EXPECT_EQ(viewer.Left(), 30);
  EXPECT_EQ(viewer.Top(), 40);
  EXPECT_EQ(viewer.Width(), 500);
  EXPECT_EQ(viewer.Height(), 300);
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_EQ(translators.Left(), 60);
  EXPECT_EQ(translators.Top(), 70);
  EXPECT_FALSE(translators.isVisible());

  viewer.SetBounds(35, 45, 520, 310);
  translators.Show();
  translators.SetBounds(65, 75, translators.Width(), translators.Height());
  // A close by the user saves the viewer as hidden. A close while the main window is closing saves
  // Translators as visible, with its position and no Width key.
  viewer.close();  // the user's close box
  SetMainWindowClosing(true);
  translators.close();
  SetMainWindowClosing(false);
  SettingsIniFile().UpdateFile();  // as the closing main window does, once for all its windows
  platform::TIniFile written(SettingsFileName());
  EXPECT_EQ(written.ReadInteger("CodeViewer", "Left", 0), 35);
  EXPECT_EQ(written.ReadInteger("CodeViewer", "Top", 0), 45);
  EXPECT_EQ(written.ReadInteger("CodeViewer", "Width", 0), 520);
  EXPECT_EQ(written.ReadInteger("CodeViewer", "Height", 0), 310);
  EXPECT_FALSE(written.ReadBool("CodeViewer", "Visible", true)) << "closed by the user, saved closed";
  EXPECT_EQ(written.ReadInteger("Translators", "Left", 0), 65);
  EXPECT_EQ(written.ReadInteger("Translators", "Top", 0), 75);
  EXPECT_TRUE(written.ReadBool("Translators", "Visible", false)) << "open when the main window closed it";
  EXPECT_FALSE(written.ValueExists("Translators", "Width"));
}

// The window keeps the size its buttons give it however it is made: from the menu or its tool
// button with or without a stored place, or restored at start-up.
TEST_F(Translators, TheWindowHasOneSizeHoweverItIsMade) {
  // Tears down the windows and globals, writes the given settings file (creating its folder if
  // needed), then rebuilds everything and shows the main window, so each way starts from its own
  // file.
  auto startWith = [this](const std::string& settings) {
    DestroyModellerWindows();
    DoneGlobals();
    std::filesystem::create_directories(std::filesystem::path(SettingsFileName()).parent_path());
    testsupport::WriteFile(SettingsFileName(), settings);
    InitGlobals();
    CreateModellerWindows();
    Main().Show();
  };
  const std::string placed = "[Translators]\nLeft=60\nTop=70\n";
  auto fromTheMenu = [&](const std::string& settings) {
    // settings is captured by value because this step runs later in the loop, after the argument
    // it came from is gone.
    return [&, settings] {
      startWith(settings);
      Main().ToolsTranslators->Click();
    };
  };
  const std::pair<std::string, std::function<void()>> ways[] = {
      {"from the menu", fromTheMenu("")},
      {"from the tool button", [&] {
         startWith("");
         Main().TranslatorsButton->Click();
       }},
      {"from the menu with a stored place", fromTheMenu(placed + "Visible=0\n")},
      {"restored at start-up", [&] { startWith(placed + "Visible=1\n"); }},
  };

  std::vector<std::pair<int, int>> sizes;
  // Every size is compared with the first one, the menu with no stored place.
  for (const auto& [way, make] : ways) {
    make();
    ASSERT_TRUE(TranslatorsForm()->isVisible()) << way;
    sizes.emplace_back(TranslatorsForm()->Width(), TranslatorsForm()->Height());
    EXPECT_EQ(sizes.back(), sizes.front()) << way;
  }
}
