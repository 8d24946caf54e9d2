// The design file's text without widgets: blocks read in the order the kind table gives their
// properties and written back line for line, and text refused where it alone shows the damage.
#include <gtest/gtest.h>

#include "LargeDesigns.h"
#include "designer/DesignText.h"
#include "designer/JfmText.h"

using namespace designer;
using platform::TStringList;

namespace {

// Each call loads the sample anew and returns it by value, so callers that change its lines all
// start from the same text.
TStringList EveryKind() {
  TStringList lines;
  lines.LoadFromFile(TEST_DATA_DIR "/fuzz/jfm/every-kind.jfm");
  return lines;
}

}  // namespace

TEST(DesignText, EveryKindOfBlockIsReadInItsOrderAndWrittenBackAsItWas) {
  const TStringList lines = EveryKind();
  const TDesign design = ReadDesignText(lines);
  // The written text must equal the loaded lines exactly, so the writer keeps every property order
  // and blank line that the reader met.
  EXPECT_EQ(WriteDesignText(design), lines);
  ASSERT_EQ(design.blocks.size(), 19u);
  const TDesignBlock& area = design.blocks[5];
  EXPECT_EQ(area.className, "TTextArea");
  EXPECT_EQ(area.line, 72);
  // The empty middle line is kept as an item, not dropped.
  EXPECT_EQ(area.items, (std::vector<std::string>{"first line", "", "third line"}));
  EXPECT_EQ(area.Value("FontName"), "Courier");
  EXPECT_EQ(design.blocks[2].events, (std::vector<std::string>{"OnAction = Button1_Action", "OnGotFocus = Button1_GotFocus"}));
  EXPECT_EQ(design.blocks[12].properties[6], (TDesignLine{"Items[1]", "MenuBar1Edit", 4}));
}

TEST(DesignText, DamageThatTheTextAloneShowsIsRefusedWithItsLine) {
  auto with = [](size_t at, const std::string& line) {
    std::vector<std::string> lines = EveryKind().Lines();
    lines[at] = line;
    return TStringList(lines);
  };
  // Appends whole blocks after the sample's last line, so the damage is a component that the
  // sample did not hold.
  auto plus = [](const std::vector<std::string>& block) {
    std::vector<std::string> lines = EveryKind().Lines();
    lines.insert(lines.end(), block.begin(), block.end());
    return TStringList(lines);
  };
  const std::vector<std::pair<TStringList, std::string>> damaged = {
      {with(15, "MMB : TPanel"), "line 16: a second component named MMB"},
      {with(182, "MenuBar1Edit : TJMenuItem"), "line 183: a second component named MenuBar1Edit"},
      {with(15, "Panel1 : TFrame"), "line 17: a second frame"},
      {with(15, "Panel1 : TJMenuItem"), "line 17: a menu item before its menu bar"},
      {with(216, "  Left = x"), "line 217: Left holds \"x\", which is no number"},
      {plus({"MenuBar2 : TMenuBar", "  Owner = Form1", "  Items[0]", ""}), "line 228: a second menu bar"},
      {plus({"OpenDlg2 : TOpenDlg", "  FileName = ", "  InitialDir = ", "  Left = 0", "  Top = 0", ""}),
       "line 228: a second file dialog"},
  };
  // ADD_FAILURE is not fatal, so a damaged text that is read anyway is reported and the loop still
  // tries the rest.
  for (const auto& [lines, reason] : damaged) {
    try {
      ReadDesignText(lines);
      ADD_FAILURE() << "accepted: " << reason;
    } catch (const EDesignFileError& error) {
      EXPECT_EQ(error.Message(), reason);
    }
  }
}

// The reader stops at the first component past a limit, before it reads any further.
TEST(DesignText, ADesignPastItsLimitsIsRefusedAtTheFirstComponentPastThem) {
  using namespace largedesigns;
  // A panel block is 13 lines and a menu-item block is 8, so panels.begin() + 101 * 13 keeps
  // Panel1 to Panel101 and menus.end() - 8 drops M101. Design puts 14 frame lines first, hence 14
  // + LineNumberOf.
  const Lines panels = NestedPanels("Big", 10000), menus = NestedMenus("Big", 101);
  const struct {
    const char* what;
    Lines lines;
    std::string refusal;  // "" when the design is read
  } rows[] = {
      {"10,000 Buttons", Design("Big", Buttons("Big", 10000)), ""},
      {"100,000 Buttons", Design("Big", Buttons("Big", 100000)),
       "line 120015: Button10001 is one component more than the 10000 a design may hold"},
      {"9,999 Buttons and a menu bar with a menu", Design("Big", Joined(Buttons("Big", 9999), NestedMenus("Big", 0)), true),
       "line 120006: M0 is one component more than the 10000 a design may hold"},
      {"101 nested Panels", Design("Big", Lines(panels.begin(), panels.begin() + 101 * 13)), ""},
      {"10,000 nested Panels", Design("Big", panels),
       "line " + Number(14 + LineNumberOf(panels, "  Parent = Panel101")) +
           ": Panel102 lies within 101 panels, more than the 100 a design may nest"},
      {"menu items within 100 menus", Design("Big", Lines(menus.begin(), menus.end() - 8), true), ""},
      {"menu items within 101 menus", Design("Big", menus, true),
       "line " + Number(14 + LineNumberOf(menus, "  Parent = M100")) +
           ": M101 lies within 101 menus, more than the 100 a design may nest"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    try {
      const TDesign design = ReadDesignText(TStringList(row.lines));
      EXPECT_EQ(row.refusal, "") << "read";
      // A design within its limits must also come back line for line.
      EXPECT_EQ(WriteDesignText(design), TStringList(row.lines));
    } catch (const EDesignFileError& error) {
      EXPECT_EQ(error.Message(), row.refusal);
    }
  }
}
