/*
 * Pure rectangle arithmetic for placing windows. PlaceUsableOnScreen keeps a frame that is in
 * reach and otherwise hands it to TitleBarOnScreen. UsableOnScreen first brings the size into
 * bounds, then places the frame the same way. CentredOnScreen and OverOpener work out a centred
 * place, then pull it back onto the area.
 */
#include "platform/ScreenPlace.h"

#include <algorithm>

namespace platform {

namespace {

// The value brought into [low, high]; low wins when the range is empty.
int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// Keeps the width and height and moves the top-left corner only.
TRect MovedTo(const TRect& window, int left, int top) {
  return {left, top, left + window.Right - window.Left, top + window.Bottom - window.Top};
}

}  // namespace

TRect TitleBarOnScreen(const TRect& window, const TRect& available, int titleHeight) {
  int width = window.Right - window.Left;
  int grip = std::min(width, kTitleBarGrip);
  // With width 800 and an area running from 0 to 1920, left may range from -700 to 1820. A window
  // 60 wide has a grip of 60, so all of it stays on the area.
  int left = Clamp(window.Left, available.Left + grip - width, available.Right - grip);
  int top = Clamp(window.Top, available.Top, available.Bottom - titleHeight);
  return MovedTo(window, left, top);
}

bool Reachable(const TRect& window, const TRect& available) {
  // In 64 bits: a place read from a damaged file may lie near the ends of the integers.
  using Wide = long long;
  // A negative span means the frame and the area do not overlap on that axis.
  Wide across = std::min<Wide>(window.Right, available.Right) - std::max<Wide>(window.Left, available.Left);
  Wide down = std::min<Wide>(window.Bottom, available.Bottom) - std::max<Wide>(window.Top, available.Top);
  return across >= kReachableGrip && down >= kReachableGrip;
}

bool TitleBarInReach(const TRect& window, const TRect& available, int titleHeight) {
  // With titleHeight 30, the top may lie up to 15 rows above the area. The subtraction is done in
  // 64 bits.
  return static_cast<long long>(window.Top) >= static_cast<long long>(available.Top) - titleHeight / 2;
}

TRect PlaceUsableOnScreen(const TRect& window, const TRect& available, int titleHeight) {
  if (Reachable(window, available) && TitleBarInReach(window, available, titleHeight)) return window;
  return TitleBarOnScreen(window, available, titleHeight);
}

TRect UsableOnScreen(const TRect& window, const TRect& available, TPoint least, int titleHeight) {
  int oldWidth = window.Right - window.Left, oldHeight = window.Bottom - window.Top;
  // When least is larger than the area, least wins. A stored width of 3000 on an area 1920 wide
  // gives 1920.
  int width = std::max(least.X, std::min(oldWidth, available.Right - available.Left));
  int height = std::max(least.Y, std::min(oldHeight, available.Bottom - available.Top));
  TRect sized{window.Left, window.Top, window.Left + width, window.Top + height};
  if (width < oldWidth || height < oldHeight)
    sized = MovedTo(sized, Clamp(window.Left, available.Left, available.Right - width),
                    Clamp(window.Top, available.Top, available.Bottom - height));
  return PlaceUsableOnScreen(sized, available, titleHeight);
}

// A frame larger than the area gets a negative offset, and TitleBarOnScreen then brings its title
// bar back.
TRect CentredOnScreen(const TRect& window, const TRect& available, int titleHeight) {
  int left = available.Left + (available.Right - available.Left - (window.Right - window.Left)) / 2;
  int top = available.Top + (available.Bottom - available.Top - (window.Bottom - window.Top)) / 2;
  return TitleBarOnScreen(MovedTo(window, left, top), available, titleHeight);
}

TRect OverOpener(const TRect& window, const TRect& opener, const TRect& available) {
  int width = window.Right - window.Left;
  int height = window.Bottom - window.Top;
  int left = opener.Left + (opener.Right - opener.Left - width) / 2;
  int top = opener.Top + (opener.Bottom - opener.Top - height) / 2;
  // When the window is larger than the area, Clamp's low bound wins, which keeps the top-left
  // corner on the area.
  left = Clamp(left, available.Left, available.Right - width);
  top = Clamp(top, available.Top, available.Bottom - height);
  return MovedTo(window, left, top);
}

}  // namespace platform
