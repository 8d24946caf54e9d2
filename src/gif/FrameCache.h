#pragma once
// The frames of an animation as 32-bit pixels, made when asked for. The budget covers the colour
// indexes the file's load kept and the frames kept here: a frame is kept while it fits, in place
// of its image's colour indexes; beyond the budget a frame is made again at each request, from the
// kept colour indexes or a new decode. An animation so costs at most its budget and one frame in
// flight, whatever its frame count and sizes. Free of Qt.
#include <cstdint>
#include <memory>
#include <vector>

#include "gif/GifUnit.h"

namespace gif {

// Leaves the elements a vector grows by unset: a frame's pixels are all written as it is made, and
// setting them to 0 before would write a large frame twice.
template <typename T>
struct TUnsetAllocator : std::allocator<T> {
  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
};

// One image as 0xffRRGGBB pixels, row after row, the layout of a 32-bit RGB picture.
struct TRgbFrame {
  int Width = 0, Height = 0;
  std::vector<uint32_t, TUnsetAllocator<uint32_t>> Pixels;
};

// Looks each colour index of the image (as kept by the load, else decoded) up in its palette.
TRgbFrame MakeRgbFrame(const TGifSubImage& image);

class TFrameCache {
 public:
  // What an animated image keeps of its frames.
  static constexpr uint64_t DefaultBudget = DefaultPixelBudget;

  // The colour indexes the load kept count against the budget; taken first to last, those that
  // do not fit are released.
  TFrameCache(std::unique_ptr<TGifFile> file, uint64_t budget = DefaultBudget);
  TGifFile& File() { return *file_; }
  // 1-based; a frame beyond the budget lives as long as the caller holds it.
  std::shared_ptr<const TRgbFrame> Frame(int index);
  // The colour indexes and frames kept.
  uint64_t KeptBytes() const { return kept_; }

 private:
  std::unique_ptr<TGifFile> file_;
  uint64_t budget_;
  uint64_t kept_ = 0;
  std::vector<std::shared_ptr<const TRgbFrame>> frames_;
};

}  // namespace gif
