// The settings file's values read over the values in force and written back in order.
#include "TestSupport.h"
#include "modeller/ui/SettingsFile.h"

using namespace modeller;
using platform::TIniFile;

namespace {

// IniWith writes the given text to zelvory.ini in the fixture's temp_ folder and opens a TIniFile
// on it, so each test reads exactly the text it names.
class SettingsFile : public testsupport::ScriptedTest {
 protected:
  TIniFile IniWith(const std::string& text) {
    testsupport::WriteFile(temp_.File("zelvory.ini"), text);
    return TIniFile(temp_.File("zelvory.ini"));
  }
};

TEST_F(SettingsFile, AStoredFontHeightWinsOverTheStoredSize) {
  // FontSize says 12 but FontHeight is -13, and the size read is 10, not 12: a stored height is
  // used over the stored size.
  TIniFile ini = IniWith("[Diagram Options]\nFontSize=12\nFontHeight=-13\nFontBold=1\n");
  TModellerOptions options;
  // The file has no italic key, so a false Italic after the read shows that the style was reset
  // rather than kept.
  options.DiagramFont.Italic = true;
  ReadModellerOptions(ini, options);
  EXPECT_EQ(options.DiagramFont.Size, 10);
  EXPECT_TRUE(options.DiagramFont.Bold);
  EXPECT_FALSE(options.DiagramFont.Italic) << "the style is cleared before the flags are read";
  // The pair 12 and -16 converts both ways; -13 is not the height of 12, so the size 10 checked
  // above cannot come from FontSize.
  EXPECT_EQ(FontHeightOfSize(12), -16);
  EXPECT_EQ(FontSizeOfHeight(-16), 12);
}

TEST_F(SettingsFile, NumbersBeyondTheirBoundsAreClampedWhenRead) {
  // Every value is out of range on one side: indentation and width clamp to their maxima, Height
  // -5 to the minimum, a BrowserFontHeight of -900000 to the largest font size and a FontHeight of
  // 0 to the smallest.
  TIniFile ini = IniWith("[Environment Options]\nIndentation=2000000000\nBrowserFontHeight=-900000\n"
                         "[Diagram Options]\nWidth=999999999\nHeight=-5\nFontHeight=0\n");
  TModellerOptions options;
  ReadModellerOptions(ini, options);
  EXPECT_EQ(options.Indentation, kMaxIndentation);
  EXPECT_EQ(options.BrowserFont.Size, kMaxFontSize);
  EXPECT_EQ(options.DiagramWidth, kMaxDiagramSize);
  EXPECT_EQ(options.DiagramHeight, kMinDiagramSize);
  EXPECT_EQ(options.DiagramFont.Size, kMinFontSize);
}

TEST_F(SettingsFile, AFontHeightAndAMissingColourAreWrittenBackAsRead) {
  TIniFile ini = IniWith("[Editor Options]\nFontSize=10\nFontHeight=-14\n");
  TModellerOptions options;
  // A read and a write with no change keep FontHeight -14 as stored instead of recomputing it, and
  // the absent FontColor is written as -2147483640.
  ReadModellerOptions(ini, options);
  WriteModellerOptions(ini, options);
  EXPECT_EQ(ini.ReadInteger("Editor Options", "FontHeight", 0), -14);
  EXPECT_EQ(ini.ReadInteger("Editor Options", "FontColor", 0), -2147483640);
  // Once the size differs from the one read, the height is derived from it: 12 gives -16, as
  // FontHeightOfSize(12) does above.
  options.EditorFont.Size = 12;
  WriteModellerOptions(ini, options);
  EXPECT_EQ(ini.ReadInteger("Editor Options", "FontHeight", 0), -16) << "a new size writes its own height";
}

TEST_F(SettingsFile, AMissingFileKeepsTheValuesInForce) {
  // none.ini does not exist, so both the values set here and the fresh defaults stay as they were,
  // and ReadMainFormPlace keeps the place passed in.
  TIniFile ini(temp_.File("none.ini"));
  TModellerOptions options;
  options.JavaCompilerPath = "/usr/bin/javac";
  options.Indentation = 4;
  ReadModellerOptions(ini, options);
  EXPECT_EQ(options.JavaCompilerPath, "/usr/bin/javac");
  EXPECT_EQ(options.Indentation, 4);
  EXPECT_EQ(options.DiagramWidth, 1500);
  EXPECT_EQ(options.EditorFont.Name, "Courier New");
  TMainFormPlace place{1, 2, 3, 4, false};
  ReadMainFormPlace(ini, place);
  EXPECT_EQ(place.Width, 3);
}

// A maximised window keeps the place of its last normal run, or, with none stored, writes the one it
// had before it was maximised; the keys stand in the order Left, Top, Width, Height, Maximized.
TEST_F(SettingsFile, AMaximisedWindowKeepsThePlaceOfItsLastNormalRun) {
  // Each row holds the file text before the write, the place written and the whole text expected.
  // The first row has a stored normal place, so only Maximized changes and [Other] follows after a
  // blank line; the others start empty and take the place given.
  const struct {
    std::string file;
    TMainFormPlace written;
    std::string text;
  } rows[] = {
      {"[MainForm]\nLeft=5\nTop=6\nWidth=700\nHeight=500\nMaximized=0\n[Other]\nKept=yes\n",
       {10, 20, 600, 400, true},
       "[MainForm]\nLeft=5\nTop=6\nWidth=700\nHeight=500\nMaximized=1\n\n[Other]\nKept=yes\n"},
      {"", {10, 20, 600, 400, true}, "[MainForm]\nLeft=10\nTop=20\nWidth=600\nHeight=400\nMaximized=1\n"},
      {"", {10, 20, 600, 400, false}, "[MainForm]\nLeft=10\nTop=20\nWidth=600\nHeight=400\nMaximized=0\n"},
  };
  for (const auto& row : rows) {
    TIniFile ini = IniWith(row.file);
    WriteMainFormPlace(ini, row.written);
    EXPECT_EQ(ini.Text(), row.text);
    TMainFormPlace place;
    ReadMainFormPlace(ini, place);
    EXPECT_EQ(place.Maximized, row.written.Maximized);
  }
}

TEST_F(SettingsFile, OptionsWrittenAreReadBackTheSame) {
  TModellerOptions written;
  written.JavaInterpreterPath = "java -Xmx64m";
  written.GenIncludeCmmt = false;
  written.Indentation = 2;
  written.BrowserFont = {"DejaVu Sans Mono", 14, 255, true, false, true, false};
  written.DiagramHeight = 3000;
  written.EditorColor = 0x00FFEE;
  TIniFile ini(temp_.File("out.ini"));
  // UpdateFile runs before a second TIniFile opens the same path, so the values checked are the
  // ones that reached the file.
  WriteModellerOptions(ini, written);
  ini.UpdateFile();
  TModellerOptions read;
  ReadModellerOptions(TIniFile(temp_.File("out.ini")), read);
  EXPECT_EQ(read.JavaInterpreterPath, "java -Xmx64m");
  EXPECT_FALSE(read.GenIncludeCmmt);
  EXPECT_EQ(read.Indentation, 2);
  EXPECT_EQ(read.BrowserFont.Name, "DejaVu Sans Mono");
  EXPECT_EQ(read.BrowserFont.Size, 14);
  EXPECT_EQ(read.BrowserFont.Color, 255);
  EXPECT_TRUE(read.BrowserFont.Bold);
  EXPECT_TRUE(read.BrowserFont.Underline);
  EXPECT_EQ(read.DiagramHeight, 3000);
  EXPECT_EQ(read.EditorColor, 0x00FFEE);
}

}  // namespace
