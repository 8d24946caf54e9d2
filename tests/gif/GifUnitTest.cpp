// The decoder against hand-made LZW streams and files: format errors, table limits, interlace,
// truncated data, the bitmap layout and the animation delay.
#include <gtest/gtest.h>

#include <cstring>

#include "GifSamples.h"
#include "gif/GifUnit.h"

using namespace gif;
using gifsamples::GreedyLzw;
using gifsamples::LzwStream;
using gifsamples::OneImageGif;
using gifsamples::SampleFile;
using gifsamples::SampleImage;
using gifsamples::WriteGif;

namespace {

// Rows are numbered from 1 to RowCount. The bytes of each row are appended in row order to give
// one flat vector.
std::vector<uint8_t> Bytes(const TByteArray2D& pixels) {
  std::vector<uint8_t> out;
  for (uint32_t row = 1; row <= pixels.RowCount(); ++row)
    out.insert(out.end(), pixels.RowData(row), pixels.RowData(row) + pixels.RowLength());
  return out;
}

// The colour indexes as shown, which the load kept; a decode anew must give the same.
std::vector<uint8_t> PixelsOf(TGifFile& file, int index = 1) {
  // Images are numbered from 1. The first check proves that the load kept exactly width x height
  // bytes, one per pixel.
  const TGifSubImage& image = file.GetSubImage(index);
  EXPECT_EQ(image.KeptPixelBytes(), uint64_t(image.Width()) * uint64_t(image.Height()));
  std::vector<uint8_t> shown = Bytes(*image.Pixels());
  // DecodeLzw decodes the stored data again, so this compares a fresh decode with what the load
  // kept.
  EXPECT_EQ(shown, Bytes(image.DecodeLzw())) << "decoded anew";
  return shown;
}

std::string LzwOfRoots(const std::vector<uint8_t>& pixels) {
  // The data holds only root codes, one per pixel, with no table entries used. Pixel values must
  // therefore be below 4, the number of roots of a 2-bit stream.
  LzwStream lzw(2);
  lzw.Clear();
  lzw.Roots(pixels);
  lzw.End();
  return lzw.Bytes();
}

// Pixels 0, 1, 0, 1, ... of the given count.
std::vector<uint8_t> Alternating(size_t count) {
  std::vector<uint8_t> pixels(count);
  for (size_t i = 0; i < count; ++i) pixels[i] = static_cast<uint8_t>(i % 2);
  return pixels;
}

template <typename E>
std::string ErrorOf(const std::string& bytes) {
  // Only exceptions of type E are caught. An exception of another type passes on and fails the
  // test; a load that succeeds gives "no error".
  try {
    TGifFile file;
    file.LoadFromBytes(bytes);
  } catch (const E& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace

TEST(ColorTable, DefaultPalettesForTwoSixteenAndTwoHundredFiftySixColours) {
  TColorTable table;
  // For two colours, entry 0 sums to 0, so it is black, and entry 1 has 255 in every channel, so
  // it is white.
  MakeColorTable(table, 2);
  EXPECT_EQ(table.Count, 2);
  EXPECT_EQ(table.Entries[0][0] + table.Entries[0][1] + table.Entries[0][2], 0);
  EXPECT_EQ(table.Entries[1][0] & table.Entries[1][1] & table.Entries[1][2], 255);

  MakeColorTable(table, 16);
  const uint8_t olive[3] = {128, 128, 0}, silver[3] = {192, 192, 192}, fuchsia[3] = {255, 0, 255};
  EXPECT_EQ(std::memcmp(table.Entries[3], olive, 3), 0);
  EXPECT_EQ(std::memcmp(table.Entries[8], silver, 3), 0);
  EXPECT_EQ(std::memcmp(table.Entries[13], fuchsia, 3), 0);

  MakeColorTable(table, 256);
  EXPECT_EQ(table.Entries[77][0], 77);
  EXPECT_EQ(table.Entries[77][2], 77);

  // Entry 5 is changed by hand first. MakeColorTable with 64 sets Count, and that entry keeps the
  // 9 written into it.
  table.Entries[5][1] = 9;
  MakeColorTable(table, 64);
  EXPECT_EQ(table.Count, 64);
  EXPECT_EQ(table.Entries[5][1], 9);
}

TEST(GifHeader, VersionsAndExtensionBlocks) {
  std::string lzw = LzwOfRoots({1});
  std::string upper = OneImageGif(1, 1, lzw);
  // Bytes 3 to 5 hold the version after "GIF". An upper-case "89A" loads, and Version keeps it as
  // written.
  upper.replace(3, 3, "89A");
  TGifFile file;
  file.LoadFromBytes(upper);
  EXPECT_EQ(file.ImageCount(), 1);
  EXPECT_EQ(file.Version, "89A");

  std::string wrong = OneImageGif(1, 1, lzw);
  wrong.replace(3, 3, "88a");
  EXPECT_EQ(ErrorOf<EGifException>(wrong), "Gif Version must be 87a or 89a");

  SampleFile sample;
  sample.images.push_back({});
  sample.images[0].lzw = lzw;
  std::string bytes = WriteGif(sample);
  // The comment extension holds two sub-blocks, of 3 and 2 bytes ("one" and "zz"), each led by its
  // size byte, and a zero size byte ends it.
  std::string comment = std::string("\x21\xFE\x03one\x02zz", 9) + '\0';
  std::string application = std::string("\x21\xFF\x0bNETSCAPE2.0\x03\x01", 16) + std::string(2, '\0') + '\0';
  bytes.insert(13 + 6, comment + application);
  file.LoadFromBytes(bytes);
  ASSERT_EQ(file.ImageCount(), 1);
  // Extensions read before an image are kept on that image, in the order they appear in the file.
  const auto& extensions = file.GetSubImage(1).Extensions;
  ASSERT_EQ(extensions.size(), 2u);
  EXPECT_EQ(extensions[0].Kind, ekComment);
  EXPECT_EQ(extensions[0].SubBlocks, (std::vector<std::string>{"one", "zz"}));
  EXPECT_EQ(extensions[1].Kind, ekApplication);
  // The identifier starts one character into Header, so substr(1, 8) reads it.
  EXPECT_EQ(extensions[1].Header.substr(1, 8), "NETSCAPE");
  EXPECT_EQ(PixelsOf(file), (std::vector<uint8_t>{1}));

  // An extension label of 0x21 is not a known kind, and the error names it in hex as "$21".
  bytes.insert(13 + 6, std::string("\x21\x21\x00", 3));
  EXPECT_EQ(ErrorOf<EGifException>(bytes), "Unrecognized extension block.\r\nCode = $21");
}

// An extension is read by its sub-blocks' size bytes, whatever size its kind should have, and the
// image after it is read; a graphic control shorter than its four bytes gives no delay.
TEST(GifHeader, ExtensionsAreReadByTheirSubBlockSizes) {
  struct Case {
    const char* name;
    std::string extension;
    int delay;
  };
  // Each case's graphic control holds its delay, low byte first, two bytes into the block. The
  // block of 3 ends before both delay bytes are read, so its delay is 0. The block of 5 still
  // gives its delay, 0x0b = 11.
  const Case cases[] = {
      {"graphic control of 4", std::string("\x21\xF9\x04\x00\x0a\x00\x00\x00", 8), 10},
      {"graphic control of 5", std::string("\x21\xF9\x05\x00\x0b\x00\x00\x07\x00", 9), 11},
      {"graphic control of 3", std::string("\x21\xF9\x03\x00\x0c\x00\x00", 7), 0},
      {"graphic control and a further block", std::string("\x21\xF9\x04\x00\x0d\x00\x00\x02" "ab\x00", 11), 13},
      {"empty graphic control", std::string("\x21\xF9\x00", 3), 0},
      {"application of 10", std::string("\x21\xFF\x0aNETSCAPE2.\x03\x01\x00\x00\x00", 18), 0},
      {"application of 12", std::string("\x21\xFF\x0cNETSCAPE2.0x\x00", 16), 0},
      {"empty application", std::string("\x21\xFF\x00", 3), 0},
      {"plain text of 11", std::string("\x21\x01\x0b") + std::string(11, '\x01') + std::string("\x01z\x00", 3), 0},
  };
  for (const Case& c : cases) {
    SampleFile sample;
    // Each case starts from a fresh one-image file, so an extension left by an earlier case cannot
    // change the result.
    sample.images.push_back({});
    sample.images[0].lzw = LzwOfRoots({1});
    std::string bytes = WriteGif(sample);
    bytes.insert(13 + 6, c.extension);
    TGifFile file;
    file.LoadFromBytes(bytes);
    ASSERT_EQ(file.ImageCount(), 1) << c.name;
    EXPECT_EQ(file.GetSubImage(1).Extensions.size(), 1u) << c.name;
    EXPECT_EQ(file.GetSubImage(1).Delay(), c.delay) << c.name;
    EXPECT_EQ(PixelsOf(file), (std::vector<uint8_t>{1})) << c.name;
  }
}

TEST(GifHeader, ShortFilesFailWithTheReadError) {
  std::string whole = OneImageGif(2, 2, LzwOfRoots({0, 1, 1, 0}));
  // The cuts fall within the 6-byte signature, within the first 13 bytes, 4 bytes before the end
  // and at the last byte. Each gives the same EInOutError text.
  for (size_t length : {size_t{3}, size_t{12}, whole.size() - 4, whole.size() - 1})
    EXPECT_EQ(ErrorOf<EInOutError>(whole.substr(0, length)), "Read beyond end of file") << length;
}

TEST(GifHeader, UnknownByteBetweenBlocksEndsTheFile) {
  SampleFile sample;
  sample.images.push_back({});
  sample.images[0].lzw = LzwOfRoots({1});
  // After the image, a byte that opens no block ends the reading. The image read before it is
  // kept, and no error is raised.
  sample.betweenBlocks = std::string("\x00\x07", 2);
  TGifFile file;
  file.LoadFromBytes(WriteGif(sample));
  EXPECT_EQ(file.ImageCount(), 1);
}

TEST(GifSubImage, ImageWithoutPixelsLoadsEmpty) {
  TGifFile file;
  // An image of width 0 still has 3 rows. Its bitmap is 1078 bytes: the two BMP headers (14 + 40
  // bytes) and a palette of 256 four-byte entries, with no pixel bytes.
  file.LoadFromBytes(OneImageGif(0, 3, LzwOfRoots({1, 1})));
  ASSERT_EQ(file.ImageCount(), 1);
  EXPECT_EQ(file.GetSubImage(1).DecodeLzw().RowCount(), 3u);
  EXPECT_EQ(file.GetSubImage(1).GetBitmap().size(), 1078u);
}

TEST(GifSubImage, ColourCountAndCodeSizeChecks) {
  TGifFile owner;
  try {
    TGifSubImage image(12, &owner);
    FAIL();
  } catch (const EGifException& error) {
    // 12 colours are refused because 12 is not a power of 2.
    EXPECT_STREQ(error.what(), "Number of colors (12) wrong; must be a power of 2");
  }
  // Two colours give an LZW minimum code size of 2, and 64 colours give 6 bits per pixel.
  EXPECT_EQ(TGifSubImage(2, &owner).LzwMinimumCodeSize, 2);
  EXPECT_EQ(TGifSubImage(64, &owner).BitsPerPixel, 6);

  SampleFile sample;
  sample.images.push_back({});
  sample.images[0].lzw = LzwOfRoots({1});
  sample.images[0].minimumCodeSize = 1;
  // Minimum code sizes of 1 and 10 are both refused with the same message.
  EXPECT_EQ(ErrorOf<EGifException>(WriteGif(sample)), "Bad code Size");
  sample.images[0].minimumCodeSize = 10;
  EXPECT_EQ(ErrorOf<EGifException>(WriteGif(sample)), "Bad code Size");

  sample.images[0].lzw.clear();
  sample.images[0].minimumCodeSize = 2;
  // Image data that is empty, with a valid code size, fails with a platform exception instead of a
  // GIF error.
  EXPECT_EQ(ErrorOf<platform::Exception>(WriteGif(sample)), "List index out of bounds (0)");
}

TEST(Lzw, ClearCodesAndBadCodes) {
  LzwStream repeated(2);
  repeated.Clear();
  // Several clear codes in a row before the data are accepted; each one only resets the table.
  repeated.Clear();
  repeated.Clear();
  repeated.Roots({1, 0, 1, 1});
  repeated.End();
  TGifFile file;
  file.LoadFromBytes(OneImageGif(2, 2, repeated.Bytes()));
  EXPECT_EQ(PixelsOf(file), (std::vector<uint8_t>{1, 0, 1, 1}));

  LzwStream endAfterClear(2);
  endAfterClear.Clear();
  endAfterClear.End();
  // A stream that ends right after its clear code, before any pixel, is a bad code.
  EXPECT_EQ(ErrorOf<EGifException>(OneImageGif(2, 2, endAfterClear.Bytes())), "Bad code");

  LzwStream beyondTable(2);
  beyondTable.Clear();
  beyondTable.Code(1);
  // NextCode() is the entry about to be defined, so NextCode() + 1 is past even that entry and
  // must be refused.
  beyondTable.Code(beyondTable.NextCode() + 1);
  beyondTable.End();
  EXPECT_EQ(ErrorOf<EGifException>(OneImageGif(2, 2, beyondTable.Bytes())), "Bad code");
}

// With a code size of 9 the root codes run to 511: those past 255 name colours no table holds and
// are refused as bad codes, never shown as the colour of their low 8 bits.
TEST(Lzw, CodesNamingColoursPastTheTableAreBadCodes) {
  struct Case {
    std::vector<int> codes;
    const char* error;
  };
  // With a code size of 9, the clear code is 512 and roots run from 0 to 511. Root 255 is
  // accepted; roots from 256 upward are refused. The error is reported against the last code of
  // each case.
  const Case cases[] = {{{1, 255, 0}, "no error"}, {{1, 256}, "Bad code"}, {{300}, "Bad code"}, {{511}, "Bad code"}};
  for (const Case& c : cases) {
    LzwStream lzw(9);
    lzw.Clear();
    for (int code : c.codes) lzw.Code(code);
    lzw.End();
    SampleFile sample;
    sample.images.push_back({});
    // One code per pixel, so the image is as wide as the list of codes and one row high.
    sample.images[0].width = static_cast<int>(c.codes.size());
    sample.images[0].minimumCodeSize = 9;
    sample.images[0].lzw = lzw.Bytes();
    sample.width = sample.images[0].width;
    EXPECT_EQ(ErrorOf<EGifException>(WriteGif(sample)), c.error) << c.codes.back();
  }
}

TEST(Lzw, TableEntriesIncludingTheCodeBeingDefined) {
  // 1; then code 6, which defines entry 6 as "1 1" by its own use; 6 again; 0.
  LzwStream lzw(2);
  lzw.Clear();
  lzw.Code(1);
  // In a 2-bit stream, 4 is the clear code, 5 is the end code and 6 is the first table entry. Code
  // 6 arrives while it is being defined, so it is the previous string "1" plus its own first
  // pixel, which gives "1 1". The second 6 then defines entry 7.
  lzw.Code(6);
  lzw.Code(6);
  lzw.Code(0);
  lzw.End();
  TGifFile file;
  file.LoadFromBytes(OneImageGif(3, 2, lzw.Bytes()));
  EXPECT_EQ(PixelsOf(file), (std::vector<uint8_t>{1, 1, 1, 1, 1, 0}));
}

TEST(Lzw, FullTableEndsOrWaitsForTheClearCode) {
  // 4096 - 6 entries fill the table of a 2-bit stream; one more root makes the table full.
  const int fill = 4096 - 6 + 1;
  std::vector<uint8_t> pixels = Alternating(fill);

  LzwStream endAtFull(2);
  endAtFull.Clear();
  endAtFull.Roots(pixels);
  ASSERT_EQ(endAtFull.NextCode(), 4096);
  endAtFull.End();
  TGifFile file;
  file.LoadFromBytes(OneImageGif(fill, 1, endAtFull.Bytes()));
  EXPECT_EQ(PixelsOf(file), pixels);

  // The encoder defers the clear code: data codes, one of them a table entry, then clear.
  LzwStream deferred(2);
  deferred.Clear();
  deferred.Roots(pixels);
  // Once the table is full, no entry is added. Code 6 still means "0 1", from the first two
  // alternating pixels, and the clear code that follows starts the table again for the roots 1 1.
  deferred.Code(1);
  deferred.Code(6);  // "0 1"
  deferred.Clear();
  deferred.Roots({1, 1});
  deferred.End();
  std::vector<uint8_t> expected = pixels;
  expected.insert(expected.end(), {1, 0, 1, 1, 1});
  file.LoadFromBytes(OneImageGif(static_cast<int>(expected.size()), 1, deferred.Bytes()));
  EXPECT_EQ(PixelsOf(file), expected);
}

TEST(Lzw, FirstCodeNotClearStartsAsAfterAClearCode) {
  LzwStream lzw(2);
  // Without a leading clear code, the table starts as after one. The roots 1 0 0 1 define entry 6
  // as "1 0".
  lzw.Roots({1, 0, 0, 1});
  lzw.Code(6);  // "1 0"
  lzw.End();
  TGifFile file;
  file.LoadFromBytes(OneImageGif(3, 2, lzw.Bytes()));
  EXPECT_EQ(PixelsOf(file), (std::vector<uint8_t>{1, 0, 0, 1, 1, 0}));
}

TEST(Lzw, ShortDataKeepsDecodedRowsAndSurplusDataIsIgnored) {
  LzwStream cut(2);
  cut.Clear();
  // No end code follows the data. The two whole rows are kept; the one pixel of the third row is
  // dropped, and the third and fourth rows stay 0.
  cut.Roots({1, 1, 1, 1, 1, 0, 1});  // two rows of 3 and one pixel of the third
  TGifFile file;
  file.LoadFromBytes(OneImageGif(3, 4, cut.Bytes()));
  EXPECT_EQ(PixelsOf(file), (std::vector<uint8_t>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));

  LzwStream surplus(2);
  surplus.Clear();
  surplus.Roots(Alternating(40));
  surplus.End();
  file.LoadFromBytes(OneImageGif(2, 3, surplus.Bytes()));
  EXPECT_EQ(PixelsOf(file), Alternating(6));
  // With interlacing, the rows arrive in the order 0, 2, 1. Every row of the alternating data is
  // "0 1", so the result is the same as before.
  file.LoadFromBytes(OneImageGif(2, 3, surplus.Bytes(), true));
  EXPECT_EQ(PixelsOf(file), Alternating(6));
}

TEST(Lzw, InterlacedRowsArriveInPassOrder) {
  int pass = 1;
  std::vector<int> order = {0};
  // NextInterlaceRow updates pass and returns a negative row once every pass is done. For 3 rows,
  // pass 1 stops after row 0, pass 2 (starting at row 4) has no rows, pass 3 gives row 2 and pass
  // 4 gives row 1.
  for (int row = NextInterlaceRow(0, 3, pass); row >= 0; row = NextInterlaceRow(row, 3, pass)) order.push_back(row);
  EXPECT_EQ(order, (std::vector<int>{0, 2, 1}));

  pass = 1;
  order = {0};
  for (int row = NextInterlaceRow(0, 10, pass); row >= 0; row = NextInterlaceRow(row, 10, pass)) order.push_back(row);
  EXPECT_EQ(order, (std::vector<int>{0, 8, 4, 2, 6, 1, 3, 5, 7, 9}));

  // Rows sent in pass order 0, 2, 1 land where they belong.
  TGifFile file;
  // The rows "0 0", "1 1", "0 1" land on rows 0, 2 and 1, so the image reads 0 0, 0 1, 1 1.
  file.LoadFromBytes(OneImageGif(2, 3, LzwOfRoots({0, 0, 1, 1, 0, 1}), true));
  EXPECT_EQ(PixelsOf(file), (std::vector<uint8_t>{0, 0, 0, 1, 1, 1}));
}

TEST(Lzw, LongStringsLandWholeAcrossRowsInEitherRowOrder) {
  // A repeating pattern gives strings of 1 to 10 pixels, which end at nearly every offset of a
  // row; no pixel is 0, the byte a string's table entry holds past its end. The image holds more
  // pixels than the decoder writes between two counts of the rows filled, and the data cut off in
  // a row leaves that row and the ones after it empty.
  const int width = 97, height = 61;
  const int wholeRows = 45;
  // The cut comes 50 pixels into the row after the 45 whole rows, so 45 rows are filled and the
  // partial row stays empty.
  const int cutAt = wholeRows * width + 50;
  std::vector<uint8_t> sent(width * height);
  // The values cycle through 1 to 3 and are never 0, so a stray 0 written past the end of a string
  // would show up as a difference.
  for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<uint8_t>((i / 3 + i / 7) % 3 + 1);
  for (bool interlaced : {false, true})
    for (int pixelsSent : {width * height, cutAt}) {
      const int rowsFilled = pixelsSent / width;
      std::vector<uint8_t> expected(sent.size());
      // The expected image puts the n-th row sent on the row that the row order gives for step n.
      // Rows that are never filled stay 0.
      for (int n = 0, row = 0, pass = 1; n < rowsFilled; ++n) {
        std::copy_n(sent.begin() + n * width, width, expected.begin() + row * width);
        row = interlaced ? NextInterlaceRow(row, height, pass) : row + 1;
      }
      TGifFile file;
      int rowsTold = 0;
      file.OnRow = [&] { ++rowsTold; };
      const std::vector<uint8_t> data(sent.begin(), sent.begin() + pixelsSent);
      file.LoadFromBytes(OneImageGif(width, height, GreedyLzw(data), interlaced));
      // OnRow fires once for each complete row, so the count equals the number of whole rows sent,
      // with nothing for the cut-off row.
      EXPECT_EQ(rowsTold, rowsFilled) << "interlaced " << interlaced << ", pixels " << pixelsSent;
      EXPECT_EQ(PixelsOf(file), expected) << "interlaced " << interlaced << ", pixels " << pixelsSent;
    }
}

TEST(ImageMemory, ArraysCheckBoundsAndHugeImagesAreRefused) {
  TBigByteArray array(3);
  // Items are numbered from 1, so a size of 3 allows indexes 1 to 3. Index 0 and index 4 both
  // throw.
  array.SetItem(3, 7);
  EXPECT_EQ(array.GetItem(3), 7);
  EXPECT_THROW(array.SetItem(0, 1), EIndexOutOfBounds);
  EXPECT_THROW(array.SetItem(4, 1), EIndexOutOfBounds);

  TByteArray2D matrix(2, 2);
  TBigByteArray row(2);
  row.SetItem(1, 9);
  matrix.SetRow(2, row);
  EXPECT_EQ(matrix.GetRow(2).GetItem(1), 9);
  EXPECT_THROW(matrix.SetRow(3, row), EIndexOutOfBounds);
  try {
    // A row whose length differs from the matrix's row length is refused with a platform
    // exception.
    matrix.SetRow(1, TBigByteArray(3));
    FAIL();
  } catch (const platform::Exception& error) {
    EXPECT_EQ(error.Message(), "Row doesn't have equal number of elements as Matrix row");
  }

  try {
    // A request for 2^40 bytes is refused with ENotEnoughMemory, and the message gives the byte
    // count.
    TBigByteArray huge(uint64_t{1} << 40);
    FAIL();
  } catch (const ENotEnoughMemory& error) {
    EXPECT_EQ(error.Message(),
              "error in TBigByteArray.create: Not enough contiguous memory available\r\n"
              " requested memory block: 1099511627776 bytes");
  }

  // An image is refused by its size, named with the limit, before any of its memory is taken; an
  // image at the limit costs nothing until it is decoded.
  EXPECT_EQ(ErrorOf<EGifException>(OneImageGif(16000, 16000, LzwOfRoots({1}))),
            "The image is 16000 x 16000 pixels: larger than the 4096 x 4096 pixels (16777216 in all) an image may have");
  // 65535 x 1025 is 67,173,375 pixels, far past 16,777,216, even though the height is below 4096.
  EXPECT_EQ(ErrorOf<EGifException>(OneImageGif(65535, 1025, LzwOfRoots({1}))),
            "The image is 65535 x 1025 pixels: larger than the 4096 x 4096 pixels (16777216 in all) an image may have");
  // 4096 x 4096 is exactly 16,777,216 pixels, and the load accepts it.
  EXPECT_EQ(ErrorOf<EGifException>(OneImageGif(4096, 4096, LzwOfRoots({1}))), "no error");
}

TEST(Bitmap, HeaderPaletteAndBottomUpPaddedRows) {
  SampleFile sample;
  sample.width = 5;
  sample.height = 2;
  sample.globalTable = {10, 20, 30, 40, 50, 60};
  SampleImage image;
  image.width = 5;
  image.height = 2;
  image.lzw = LzwOfRoots({1, 0, 0, 0, 1, 0, 1, 1, 1, 0});
  sample.images.push_back(image);
  TGifFile file;
  file.LoadFromBytes(WriteGif(sample));
  std::string bmp = file.GetSubImage(1).GetBitmap();

  auto u32 = [&](size_t at) {
    return uint32_t(uint8_t(bmp[at])) | uint32_t(uint8_t(bmp[at + 1])) << 8 | uint32_t(uint8_t(bmp[at + 2])) << 16 |
           uint32_t(uint8_t(bmp[at + 3])) << 24;
  };
  auto u16 = [&](size_t at) { return uint32_t(uint8_t(bmp[at])) | uint32_t(uint8_t(bmp[at + 1])) << 8; };
  // Rows of 5 pixels are padded to 8 bytes, so two rows add 16 bytes after the 1078 bytes of
  // headers and palette.
  ASSERT_EQ(bmp.size(), 1078u + 2 * 8);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(u32(2), 5u * 2 + 819);
  EXPECT_EQ(u32(6), 0u);
  EXPECT_EQ(u32(10), 1078u);
  EXPECT_EQ(u32(14), 40u);
  EXPECT_EQ(u32(18), 5u);
  EXPECT_EQ(u32(22), 2u);
  EXPECT_EQ(u16(26), 1u);
  EXPECT_EQ(u16(28), 8u);
  EXPECT_EQ(u32(30), 0u);
  EXPECT_EQ(u32(34), 0u);
  EXPECT_EQ(u32(38), 143u);
  EXPECT_EQ(u32(42), 143u);
  EXPECT_EQ(u32(46), 0u);
  EXPECT_EQ(u32(50), 0u);
  // Palette entries are written as blue, green, red and then a zero byte. So the table entry 10,
  // 20, 30 becomes 0x1e, 0x14, 0x0a, 0.
  EXPECT_EQ(bmp.substr(54, 8), std::string("\x1e\x14\x0a\x00\x3c\x32\x28\x00", 8));
  // Rows are stored bottom up. The first row stored is the image's second row, 0 1 1 1 0, followed
  // by three padding bytes.
  EXPECT_EQ(bmp.substr(1078, 8), std::string("\x00\x01\x01\x01\x00\x00\x00\x00", 8));
  EXPECT_EQ(bmp.substr(1086, 8), std::string("\x01\x00\x00\x00\x01\x00\x00\x00", 8));

  TByteArray2D fourByTwo(4, 2);
  // The size field follows the same width x height + 819 rule checked above: 4 x 2 + 819 = 827,
  // stored low byte first.
  EXPECT_EQ(MakeBitmapFile(fourByTwo, file.GlobalColorTable).substr(2, 4), std::string("\x3b\x03\x00\x00", 4));

  // A local colour table wins over the global one.
  sample.images[0].localTable = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  file.LoadFromBytes(WriteGif(sample));
  // Each local entry is reversed in the same way, so 1, 2, 3 becomes 3, 2, 1, 0.
  EXPECT_EQ(file.GetSubImage(1).GetBitmap().substr(54, 8), std::string("\x03\x02\x01\x00\x06\x05\x04\x00", 8));
}

TEST(AnimationDelay, LastNonzeroDelayWithOneWarningPerFile) {
  auto delayOf = [](std::vector<int> delays, std::vector<std::string>& warnings) {
    SampleFile sample;
    for (int delay : delays) {
      SampleImage image;
      image.lzw = LzwOfRoots({1});
      image.delay = delay;
      sample.images.push_back(image);
    }
    TGifFile file;
    file.LoadFromBytes(WriteGif(sample));
    warnings.clear();
    // AnimationDelay returns the delay and passes each warning text to the callback; the lambda
    // collects them.
    return file.AnimationDelay([&](const std::string& text) { warnings.push_back(text); });
  };
  const std::string missing = "Multiple subimages; no animation time interval found";
  const std::string unequal = "Multiple subimages; animation time intervals not equal";
  std::vector<std::string> warnings;
  EXPECT_EQ(delayOf({10, 10, 10}, warnings), 10);
  EXPECT_TRUE(warnings.empty());
  // A file with a single image gives a delay of 0 and no warning, even though it has a delay of 7.
  EXPECT_EQ(delayOf({7}, warnings), 0);
  EXPECT_TRUE(warnings.empty());

  EXPECT_EQ(delayOf(std::vector<int>(3000, -1), warnings), 0);
  EXPECT_EQ(warnings, (std::vector<std::string>{missing}));
  // The result is the last nonzero delay (20). Because the delays differ, there is one warning.
  EXPECT_EQ(delayOf({10, 20, 30, 20}, warnings), 20);
  EXPECT_EQ(warnings, (std::vector<std::string>{unequal}));
  EXPECT_EQ(delayOf({10, -1, 0, 20, 30}, warnings), 30);
  // Missing delays (-1 and 0) and unequal delays together give one callback call, whose text joins
  // both warnings with "\r\n".
  EXPECT_EQ(warnings, (std::vector<std::string>{missing + "\r\n" + unequal}));
}
