/*
 * Converts a GIF file's images into 0xffRRGGBB frames and keeps them within a byte budget that the
 * load's kept colour indexes share. The constructor releases the kept indexes that do not fit.
 * Frame then keeps a frame only if it fits once its own image's indexes are released.
 */
#include "gif/FrameCache.h"

#include <new>

namespace gif {

TRgbFrame MakeRgbFrame(const TGifSubImage& image) {
  const std::shared_ptr<const TByteArray2D> indexes = image.Pixels();
  uint32_t colors[256];
  const TColorTable& palette = image.Palette();
  for (int i = 0; i < 256; ++i) {
    const uint8_t* entry = palette.Entries[i];
    // Packs each entry as opaque 0xffRRGGBB: red 255, green 128, blue 0 gives 0xFFFF8000.
    colors[i] = 0xFF000000u | uint32_t{entry[0]} << 16 | uint32_t{entry[1]} << 8 | entry[2];
  }
  TRgbFrame frame;
  frame.Width = image.Width();
  frame.Height = image.Height();
  const uint64_t count = uint64_t(frame.Width) * uint64_t(frame.Height);
  try {
    frame.Pixels.resize(count);
  } catch (const std::bad_alloc&) {
    RaiseNotEnoughMemory(count * sizeof(uint32_t));
  }
  uint32_t* out = frame.Pixels.data();
  for (int row = 1; row <= frame.Height; ++row) {
    const uint8_t* in = indexes->RowData(row);
    for (int x = 0; x < frame.Width; ++x) *out++ = colors[in[x]];
  }
  return frame;
}

TFrameCache::TFrameCache(std::unique_ptr<TGifFile> file, uint64_t budget)
    : file_(std::move(file)), budget_(budget), frames_(file_->ImageCount()) {
  for (int index = 1; index <= file_->ImageCount(); ++index) {
    TGifSubImage& image = file_->GetSubImage(index);
    const uint64_t bytes = image.KeptPixelBytes();
    if (bytes > budget_ - kept_) image.ReleasePixels();
    else kept_ += bytes;
  }
}

std::shared_ptr<const TRgbFrame> TFrameCache::Frame(int index) {
  TGifSubImage& image = file_->GetSubImage(index);
  std::shared_ptr<const TRgbFrame>& kept = frames_[index - 1];
  if (kept) return kept;
  auto frame = std::make_shared<const TRgbFrame>(MakeRgbFrame(image));
  const uint64_t bytes = frame->Pixels.size() * sizeof(uint32_t);
  const uint64_t indexes = image.KeptPixelBytes();
  // The frame replaces its image's indexes, so their bytes come off the count first. With a budget
  // of 100 and 90 bytes kept, 20 of them this image's, a 30-byte frame fits (30 <= 100 - 70) and
  // kept_ becomes 100.
  if (bytes > budget_ - (kept_ - indexes)) return frame;
  image.ReleasePixels();
  kept_ = kept_ - indexes + bytes;
  kept = frame;
  return frame;
}

}  // namespace gif
