// Where a window opens: centred on the screen, and with its title bar within reach.
#include <gtest/gtest.h>

#include "platform/ScreenPlace.h"

using platform::TRect;

namespace {

// The rectangles read as left, top, right, bottom: below, {100, -20, 400, 280} moves to {100, 30,
// 400, 330} and keeps its width of 300 and height of 300, so this screen spans 1280 by 994 from
// row 30.
const TRect kScreen{0, 30, 1280, 1024};  // a panel takes the top 30 rows
// Height of a title bar: a window whose bar starts at 1010, below the screen's bottom at 1024 less
// this height, is pulled up to 1024 - 23 = 1001.
constexpr int kTitle = 23;

}  // namespace

TEST(ScreenPlace, ATitleBarOffTheScreenIsPulledBackAndOneOnItStays) {
  EXPECT_EQ(TitleBarOnScreen({100, -20, 400, 280}, kScreen, kTitle), (TRect{100, 30, 400, 330}));
  EXPECT_EQ(TitleBarOnScreen({100, 1010, 400, 1310}, kScreen, kTitle), (TRect{100, 1001, 400, 1301}));
  // At the left the right edge comes back to 100, leaving a 100-wide grip of the bar; at the right
  // the left edge goes to 1280 - 100 = 1180.
  EXPECT_EQ(TitleBarOnScreen({-900, 200, -600, 500}, kScreen, kTitle), (TRect{-200, 200, 100, 500}))
      << "a grip of the bar comes back, not the whole window";
  EXPECT_EQ(TitleBarOnScreen({1250, 200, 1550, 500}, kScreen, kTitle), (TRect{1180, 200, 1480, 500}));
  EXPECT_EQ(TitleBarOnScreen({-40, 200, 20, 260}, kScreen, kTitle), (TRect{0, 200, 60, 260}))
      << "a narrow bar comes back whole";
  // Its bar covers rows 900 to 923 and columns 1150 to 1280, 130 wide, which is already in reach,
  // so nothing moves.
  EXPECT_EQ(TitleBarOnScreen({1150, 900, 1350, 1100}, kScreen, kTitle), (TRect{1150, 900, 1350, 1100}))
      << "a window partly off the screen keeps its place while its bar can be taken";
}

TEST(ScreenPlace, ACentredWindowKeepsItsSizeAndItsTitleBarOnTheScreen) {
  // 300 by 200 on 1280 by 994: left (1280 - 300) / 2 = 490, top 30 + (994 - 200) / 2 = 427.
  EXPECT_EQ(CentredOnScreen({0, 0, 300, 200}, kScreen, kTitle), (TRect{490, 427, 790, 627}));
  // Centring 1200 rows would put the top above row 30, so the top is held at the screen's top and
  // the bottom runs off instead.
  EXPECT_EQ(CentredOnScreen({0, 0, 300, 1200}, kScreen, kTitle), (TRect{490, 30, 790, 1230}));
}

TEST(ScreenPlace, AWindowOpensOverItsOpenerWhollyOnTheScreen) {
  const TRect opener{100, 100, 900, 700};
  // The window is centred on the opener's centre (500, 400): left 500 - 150 = 350, top 400 - 100 =
  // 300.
  EXPECT_EQ(OverOpener({0, 0, 300, 200}, opener, kScreen), (TRect{350, 300, 650, 500}));
  EXPECT_EQ(OverOpener({0, 0, 300, 200}, {-50, 0, 150, 100}, kScreen), (TRect{0, 30, 300, 230}))
      << "an opener at the top-left corner";
  // Centred on (1140, 912) it would cross the right and bottom edges, so it is pushed in to 1280 -
  // 568 = 712 and 1024 - 447 = 577.
  EXPECT_EQ(OverOpener({0, 0, 568, 447}, {1000, 800, 1280, 1024}, kScreen), (TRect{712, 577, 1280, 1024}))
      << "an opener at the bottom-right corner";
  // When it cannot fit, the top-left corner wins and the window starts at the screen's left and
  // top.
  EXPECT_EQ(OverOpener({0, 0, 1400, 1100}, opener, kScreen), (TRect{0, 30, 1400, 1130}))
      << "a window larger than the screen";
}

// A stored bar is kept while some of it is on the screen: at top 19 the bar covers rows 19 to 42
// and keeps 12 of them, while at top 7 it ends at row 30 and is moved down.
TEST(ScreenPlace, AStoredPlaceWithinReachIsKeptAndOneOutOfReachComesBack) {
  const platform::TPoint least{100, 60};
  const struct {
    TRect stored, used;
    const char* what;
  } rows[] = {
      {{100, 19, 500, 319}, {100, 19, 500, 319}, "half the title bar above the screen, as a lower bar leaves it"},
      {{100, 7, 500, 307}, {100, 30, 500, 330}, "the title bar just above the screen"},
      {{100, -170, 500, 130}, {100, 30, 500, 330}, "a window in reach with its title bar far above the screen"},
      {{-392, 200, 8, 500}, {-392, 200, 8, 500}, "a strip as wide as a grip at the left"},
      {{100, 1017, 500, 1317}, {100, 1001, 500, 1301}, "a strip thinner than a grip at the bottom"},
      {{2000, 200, 2400, 500}, {1180, 200, 1580, 500}, "wholly off the screen"},
  };
  // The same least size and title height go into every row, so only the stored place decides
  // whether it moves.
  for (const auto& row : rows) EXPECT_EQ(UsableOnScreen(row.stored, kScreen, least, kTitle), row.used) << row.what;
}
