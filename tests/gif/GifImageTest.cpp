// The animated image control in a real widget: loading, the first image, the animation timer and
// frames drawn at their offsets; and the progress window.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>

#include "GifSamples.h"
#include "TestSupport.h"
#include "gif/FmProgr.h"
#include "gif/GifImage.h"

using namespace gif;
using gifsamples::LzwStream;
using gifsamples::ReadPpm;
using gifsamples::SampleFile;
using gifsamples::SampleImage;

namespace {

// Sample files are read from the gif folder under the test data directory; the trailing slash lets
// a file name be appended directly.
const std::string SampleDir = std::string(TEST_DATA_DIR) + "/gif/";

// True when the w x h area of `picture` at (left, top) holds exactly the pixels of the PPM file.
bool AreaMatches(const QImage& picture, int left, int top, const std::string& ppmFile) {
  // A PPM that could not be read comes back with width 0. That case is refused here, because the
  // loops below would otherwise check no pixel and report a match.
  gifsamples::Ppm ppm = ReadPpm(ppmFile);
  if (ppm.width == 0) return false;
  for (int y = 0; y < ppm.height; ++y)
    for (int x = 0; x < ppm.width; ++x) {
      // The PPM's colours are stored as chars. Each byte is cast to uint8_t so that values above
      // 127 compare as the colours they are, whatever the signedness of char.
      const char* rgb = ppm.rgb.data() + 3 * (size_t(y) * ppm.width + x);
      // qRgb gives an opaque colour, so a pixel matches only when it is fully opaque and of the
      // same red, green and blue.
      if (picture.pixel(left + x, top + y) != qRgb(uint8_t(rgb[0]), uint8_t(rgb[1]), uint8_t(rgb[2]))) return false;
    }
  return true;
}

// Runs the event loop until `done` or the time is up; returns `done()`.
template <typename Condition>
bool WaitFor(Condition done, int milliseconds) {
  // The loop polls with processEvents, giving it at most 10 ms each time. The final done() lets a
  // condition that turns true exactly at the deadline still count.
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// Each test gets a fresh TGifImage widget and a counter for temporary file names. The temporary
// folder and the scripted modal answers come from the ScriptedTest base through temp_ and Modal().
class GifImageTest : public testsupport::ScriptedTest {
 protected:
  // A file of 2 x 2 images, each of one colour index, with the given delays (-1: none).
  std::string Animation(const std::vector<int>& delays) {
    SampleFile sample;
    sample.width = 2;
    sample.height = 2;
    // The table has two entries: index 0 is red (255, 0, 0) and index 1 is blue (0, 0, 255). Image
    // i is filled with index i % 2, so the third image (i = 2) is red.
    sample.globalTable = {255, 0, 0, 0, 0, 255};
    for (size_t i = 0; i < delays.size(); ++i) {
      // With a code size of 2, each image's data is a clear code, four root codes of one colour
      // index and the end code.
      LzwStream lzw(2);
      lzw.Clear();
      lzw.Roots(std::vector<uint8_t>(4, static_cast<uint8_t>(i % 2)));
      lzw.End();
      SampleImage image;
      image.width = image.height = 2;
      image.lzw = lzw.Bytes();
      image.delay = delays[i];
      sample.images.push_back(image);
    }
    // The counter gives every call a new file name, so a test that builds a second animation does
    // not overwrite a file it has already loaded.
    std::string fileName = temp_.File("animation" + std::to_string(fileCount_++) + ".gif");
    testsupport::WriteFile(fileName, gifsamples::WriteGif(sample));
    return fileName;
  }

  // Collects the text of every modal request the platform service has logged, in the order they
  // were shown. Modal().Reset() empties that log between loads.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& request : platform::ModalService::Instance().Log()) texts.push_back(request.text);
    return texts;
  }

  TGifImage image_;
  int fileCount_ = 0;
};

}  // namespace

TEST_F(GifImageTest, ShowsImageOneAndDrawsLaterFramesAtTheirOffsets) {
  // The widget is sized before the load; the picture takes the widget's 40 x 30 size rather than
  // the size of the first frame.
  image_.resize(40, 30);
  image_.LoadFromFile(SampleDir + "anim.gif");
  EXPECT_FALSE(image_.Loading());
  EXPECT_EQ(image_.CurrentFrame(), 1);
  // The interval is the file's delay in milliseconds. In the tests below, delays of 1 give 10 ms
  // and a delay of 10 gives 100 ms.
  EXPECT_EQ(image_.AnimationTimer().Interval(), 250);
  EXPECT_FALSE(image_.AnimationTimer().Enabled());
  ASSERT_EQ(image_.Picture().size(), QSize(40, 30));
  EXPECT_TRUE(AreaMatches(image_.Picture(), 0, 0, SampleDir + "anim.0.ppm"));
  // The corner pixel of a grab of the widget is compared with the picture, so the widget is shown
  // to draw the picture out to its full size.
  QImage screen = image_.grab().toImage();
  EXPECT_EQ(screen.pixel(39, 29), image_.Picture().pixel(39, 29));
  QRgb corner = image_.Picture().pixel(0, 0);
  int rowsDecoded = 0;
  // The row counter is hooked up only after the load, so it counts only decoding that stepping
  // through frames might cause.
  image_.GifFile()->OnRow = [&] { ++rowsDecoded; };

  image_.NextFrame();
  EXPECT_EQ(image_.CurrentFrame(), 2);
  EXPECT_TRUE(AreaMatches(image_.Picture(), 5, 7, SampleDir + "anim.1.ppm"));
  // Frame 2 is drawn only over its own area, so the pixel at (0, 0) left by frame 1 stays.
  EXPECT_EQ(image_.Picture().pixel(0, 0), corner);

  image_.NextFrame();
  EXPECT_TRUE(AreaMatches(image_.Picture(), 30, 20, SampleDir + "anim.2.ppm"));
  EXPECT_TRUE(AreaMatches(image_.Picture(), 5, 7, SampleDir + "anim.1.ppm")) << "earlier frames stay";

  // Stepping past the last frame wraps to frame 1, which is drawn again at (0, 0).
  image_.NextFrame();
  EXPECT_EQ(image_.CurrentFrame(), 1);
  EXPECT_TRUE(AreaMatches(image_.Picture(), 0, 0, SampleDir + "anim.0.ppm"));
  EXPECT_EQ(rowsDecoded, 0) << "the frames shown are those the load decoded";
}

TEST_F(GifImageTest, TimerStepsThroughTheFramesOnlyWhenSwitchedOn) {
  std::string fileName = Animation({1, 1, 1});
  image_.LoadFromFile(fileName);
  EXPECT_EQ(image_.AnimationTimer().Interval(), 10);
  // With a 10 ms interval, a running timer would step through several frames within the 100 ms
  // wait.
  EXPECT_FALSE(WaitFor([&] { return image_.CurrentFrame() != 1; }, 100)) << "no animation before SetAnimate";

  image_.SetAnimate(true);
  EXPECT_TRUE(WaitFor([&] { return image_.CurrentFrame() == 3; }, 5000));
  // Frame 3 is the image built with i = 2, whose colour index 0 is red in the table above.
  EXPECT_EQ(image_.Picture().pixel(0, 0), qRgb(255, 0, 0));
  image_.SetAnimate(false);
  EXPECT_FALSE(image_.AnimationTimer().Running());

  TGifImage immediate;
  // StartImmediately makes the load itself start the timer, with no call to SetAnimate.
  immediate.StartImmediately = true;
  immediate.LoadFromFile(fileName);
  EXPECT_TRUE(immediate.AnimationTimer().Running());
  EXPECT_TRUE(WaitFor([&] { return immediate.CurrentFrame() != 1; }, 5000));
}

TEST_F(GifImageTest, SingleImageNeverAnimates) {
  image_.StartImmediately = true;
  image_.LoadFromFile(SampleDir + "mono.gif");
  EXPECT_TRUE(AreaMatches(image_.Picture(), 0, 0, SampleDir + "mono.0.ppm"));
  EXPECT_FALSE(image_.AnimationTimer().Enabled());
  // A file with one image leaves the timer disabled, and SetAnimate(true) cannot start it.
  image_.SetAnimate(true);
  EXPECT_FALSE(image_.AnimationTimer().Running());
}

// A file of thousands of frames without delays asks for one OK, not one for each frame.
TEST_F(GifImageTest, MissingDelaysWarnOncePerFileAndNeverTick) {
  // One OK is queued for the warning box; if the load showed more than one box, the message list
  // below would hold more than one entry.
  Modal().Queue(platform::mrOk);
  image_.LoadFromFile(Animation(std::vector<int>(3000, -1)));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Multiple subimages; no animation time interval found"}));
  EXPECT_EQ(image_.AnimationTimer().Interval(), 0);
  image_.SetAnimate(true);
  // The timer is enabled with an interval of 0, yet the frame still does not change within 100 ms.
  EXPECT_TRUE(image_.AnimationTimer().Enabled());
  EXPECT_FALSE(WaitFor([&] { return image_.CurrentFrame() != 1; }, 100));

  Modal().Reset();
  Modal().Queue(platform::mrOk);
  // A delay of 0 counts as missing, which brings the same warning. The interval comes from the
  // nonzero delay of 10, giving 100 ms.
  image_.LoadFromFile(Animation({10, 0, 10}));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Multiple subimages; no animation time interval found"}));
  EXPECT_EQ(image_.AnimationTimer().Interval(), 100);
  // Animation had been switched on for the previous file; loading another file switches the timer
  // off again.
  EXPECT_FALSE(image_.AnimationTimer().Enabled()) << "a load switches the timer off";
}

TEST_F(GifImageTest, FileWithoutImageOrBadFileFailsAndTheTimerRests) {
  // A default SampleFile is written without images, so the load must fail with an error naming the
  // file.
  SampleFile empty;
  testsupport::WriteFile(temp_.File("empty.gif"), gifsamples::WriteGif(empty));
  try {
    image_.LoadFromFile(temp_.File("empty.gif"));
    FAIL() << "no error";
  } catch (const EGifException& error) {
    EXPECT_EQ(error.Message(), "No image in GIF file " + temp_.File("empty.gif"));
  }

  image_.LoadFromFile(Animation({1, 1}));
  image_.SetAnimate(true);
  QImage shown = image_.Picture();
  // The truncated file fails with a read error. The widget stays in its loading state, its timer
  // does not tick, and it keeps the picture of the previous good load.
  EXPECT_THROW(image_.LoadFromFile(SampleDir + "truncated.gif"), EInOutError);
  EXPECT_TRUE(image_.Loading());
  EXPECT_FALSE(WaitFor([&] { return image_.CurrentFrame() != 1; }, 100)) << "ticks wait for a good load";
  EXPECT_EQ(image_.Picture(), shown);
}

TEST_F(GifImageTest, ProgressWindowShowsTheFractionAndHidesWhenDone) {
  // 0.426 is shown as 43 on the gauge, so the fraction is rounded to whole percent (42.6 becomes
  // 43).
  ShowProgress(0.426);
  EXPECT_EQ(ProgressForm()->Caption(), "Progress");
  EXPECT_TRUE(ProgressForm()->isVisible());
  EXPECT_EQ(ProgressForm()->Gauge1->value(), 43);
  ShowProgress(1.0);
  EXPECT_FALSE(ProgressForm()->isVisible());
}
