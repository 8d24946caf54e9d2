#pragma once
// Design files of a chosen size, line by line as the workbench writes them: an applet frame
// holding Buttons side by side, Panels each lying in the one before, or menu items each in the
// one before.
#include <algorithm>
#include <string>
#include <vector>

namespace largedesigns {

using Lines = std::vector<std::string>;

inline std::string Number(int n) { return std::to_string(n); }

// The frame block, the given blocks, and the menu-bar marker (shown while there is a menu bar).
inline Lines Design(const std::string& frame, const Lines& blocks, bool menuBar = false) {
  Lines lines = {frame + " : TFrame", "  Background = lightGray", "  Caption = Big", "  FontName = Dialog",
                 "  FontSize = 12", "  FontStyle = []", "  Foreground = black", "  FrameId = 201",
                 "  Height = 327", "  Left = 200", "  Tag = 1111", "  Top = 120", "  Width = 408", ""};
  lines.insert(lines.end(), blocks.begin(), blocks.end());
  Lines marker = {"MMB : TBBTN", "  Left = 0", "  Top = 0", menuBar ? "  Visible = True" : "  Visible = False", ""};
  lines.insert(lines.end(), marker.begin(), marker.end());
  return lines;
}

// n Buttons on the frame, overlapping across its client area.
inline Lines Buttons(const std::string& frame, int n) {
  Lines lines;
  for (int i = 1; i <= n; ++i) {
    Lines block = {"Button" + Number(i) + " : TButton", "  Caption = Button" + Number(i), "  FontName = Dialog",
                   "  FontSize = 10", "  FontStyle = []", "  Height = 25", "  Left = " + Number(i % 40 * 9),
                   "  Parent = " + frame, "  Tag = 11", "  Top = " + Number(i / 40 % 12 * 25), "  Width = 75", ""};
    lines.insert(lines.end(), block.begin(), block.end());
  }
  return lines;
}

// n Panels, each one pixel inside the one before, so that a corner of each stays in sight.
inline Lines NestedPanels(const std::string& frame, int n) {
  Lines lines;
  for (int i = 1; i <= n; ++i) {
    Lines block = {"Panel" + Number(i) + " : TPanel", "  Background = lightGray", "  FontName = Dialog",
                   "  FontSize = 10", "  FontStyle = []", "  Foreground = black",
                   "  Height = " + Number(std::max(300 - 2 * i, 10)), "  Left = 1",
                   "  Parent = " + (i == 1 ? frame : "Panel" + Number(i - 1)), "  Tag = 11", "  Top = 1",
                   "  Width = " + Number(std::max(400 - 2 * i, 10)), ""};
    lines.insert(lines.end(), block.begin(), block.end());
  }
  return lines;
}

// A menu bar with the menu M0 and the items M1 to Mn, each in the one before.
inline Lines NestedMenus(const std::string& frame, int n) {
  Lines lines = {"MenuBar1 : TMenuBar", "  Owner = " + frame, "  Items[1]", "    Items[0] = M0",
                 "      Caption = M0", "      Enabled = True", "      Tag = 11", ""};
  for (int i = 1; i <= n; ++i) {
    Lines block = {"M" + Number(i) + " : TJMenuItem", "  Caption = M" + Number(i), "  Checkable = False",
                   "  Checked = False", "  Enabled = True", "  Parent = M" + Number(i - 1), "  Tag = -1", ""};
    lines.insert(lines.end(), block.begin(), block.end());
  }
  return lines;
}

inline Lines Joined(Lines first, const Lines& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The 1-based number of the first line that reads so; 0 when none does.
inline int LineNumberOf(const Lines& lines, const std::string& line) {
  auto at = std::find(lines.begin(), lines.end(), line);
  return at == lines.end() ? 0 : static_cast<int>(at - lines.begin()) + 1;
}

}  // namespace largedesigns
