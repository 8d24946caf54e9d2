// The load and the frame cache share one budget: what the load decoded is shown without decoding it
// again, every image's LZW data runs once unless the budget is spent, and what is kept stays within
// the budget.
#include <gtest/gtest.h>

#include "GifSamples.h"
#include "gif/FrameCache.h"

using namespace gif;

namespace {

// Three 4 x 4 images; image i is all colour index i: black, red, green.
std::string ThreeImages() {
  gifsamples::SampleFile sample;
  sample.width = sample.height = 4;
  sample.globalTable = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
  for (uint8_t index = 0; index < 3; ++index) {
    gifsamples::SampleImage image;
    image.width = image.height = 4;
    image.lzw = gifsamples::GreedyLzw(std::vector<uint8_t>(16, index));
    sample.images.push_back(image);
  }
  return gifsamples::WriteGif(sample);
}

constexpr uint64_t Indexes = 16, Frame = 64;  // the bytes of one image's colour indexes, of its frame
constexpr uint32_t Colors[3] = {0xFF000000u, 0xFFFF0000u, 0xFF00FF00u};

struct TBudgetCase {
  const char* name;
  uint64_t loadBudget, cacheBudget;
  uint64_t keptAtStart;
  int rowsAtLoad, rowsShown;  // rows decoded while loading, while showing every frame twice
  uint64_t keptAtEnd;
};

}  // namespace

TEST(FrameCache, ShowsWhatTheLoadDecodedWithinOneBudget) {
  const uint64_t all = DefaultPixelBudget;
  const TBudgetCase cases[] = {
      {"everything fits", all, all, 3 * Indexes, 12, 0, 3 * Frame},
      {"no frame fits beside the colour indexes", all, 3 * Indexes, 3 * Indexes, 12, 0, 3 * Indexes},
      {"one frame fits beside the others' colour indexes", all, 2 * Indexes + Frame, 3 * Indexes, 12, 0,
       2 * Indexes + Frame},
      {"the third image's colour indexes do not fit", all, 2 * Indexes + 8, 2 * Indexes, 12, 8, 2 * Indexes},
      {"the load keeps nothing", 0, all, 0, 0, 12, 3 * Frame},
      {"the load keeps the first image only", Indexes, all, Indexes, 4, 8, 3 * Frame},
  };
  for (const TBudgetCase& test : cases) {
    SCOPED_TRACE(test.name);
    int rows = 0;
    auto file = std::make_unique<TGifFile>();
    file->OnRow = [&] { ++rows; };
    file->PixelBudget = test.loadBudget;
    file->LoadFromBytes(ThreeImages());
    EXPECT_EQ(rows, test.rowsAtLoad);
    TFrameCache cache(std::move(file), test.cacheBudget);
    EXPECT_EQ(cache.KeptBytes(), test.keptAtStart);
    rows = 0;
    for (int pass = 1; pass <= 2; ++pass)
      for (int index = 1; index <= 3; ++index) {
        const std::shared_ptr<const TRgbFrame> frame = cache.Frame(index);
        EXPECT_EQ(std::vector<uint32_t>(frame->Pixels.begin(), frame->Pixels.end()),
                  std::vector<uint32_t>(16, Colors[index - 1]))
            << "frame " << index;
        EXPECT_LE(cache.KeptBytes(), test.cacheBudget);
      }
    EXPECT_EQ(rows, test.rowsShown);
    EXPECT_EQ(cache.KeptBytes(), test.keptAtEnd);
  }
}
