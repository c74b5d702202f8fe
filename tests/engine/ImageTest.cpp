// Decoding pictures: what SDL_image makes of a file is what the game must see, also side by side on threads.

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/render/Image.h"
#include "engine/render/Surface.h"
#include "support/Folders.h"

namespace engine {
namespace {

/// The image as SDL_image decodes it, multiplied as the game multiplies it.
std::optional<Image> decodedBySdl(std::string_view bytes) {
  // SDL_TRUE lets SDL_image close the stream. The stream reads straight from `bytes`, which
  // therefore have to live until the load is done.
  const Surface file(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
  if (!file) return std::nullopt;
  const Surface plain(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Image image = Image::blank(plain->w, plain->h);
  // The pixels are in RGBA order though both formats say BGRA. Alpha is the fourth byte in either,
  // and the three colours are multiplied alike, so taking red for blue changes nothing in the
  // result.
  SDL_PremultiplyAlpha(plain->w, plain->h, SDL_PIXELFORMAT_BGRA32, plain->pixels, plain->pitch, SDL_PIXELFORMAT_BGRA32,
                       image.rgba.data(), plain->w * Image::kBytesPerPixel);
  return image;
}

/// A PNG `width` pixels wide and 5 high in `format`, its channels running through all values, its alpha too.
std::string pngOf(png_uint_32 format, png_uint_32 width = 7) {
  // libpng wants the structure zeroed before its version and the picture's measures are filled in.
  png_image file{};
  file.version = PNG_IMAGE_VERSION;
  file.width = width;
  file.height = 5;
  file.format = format;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(file));
  // The cast keeps the low byte, so the values wrap: i = 7 gives 259 + 2 = 261, stored as 5.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 37 + i / 3);
  std::vector<std::uint8_t> colormap;
  if (format & PNG_FORMAT_FLAG_COLORMAP) {
    // With a palette each pixel byte is an index. All 256 entries exist, so no byte from the loop
    // above can point past the end.
    file.colormap_entries = 256;
    colormap.resize(PNG_IMAGE_COLORMAP_SIZE(file));
    for (std::size_t i = 0; i < colormap.size(); ++i) colormap[i] = static_cast<std::uint8_t>(i * 11);
  }
  png_alloc_size_t size = 0;
  // A macro that takes the addresses of `file` and `size` itself. This pass only works out the
  // size, and the next one writes; the row stride of 0 stands for tightly packed rows.
  EXPECT_TRUE(png_image_write_get_memory_size(file, size, 0, pixels.data(), 0, colormap.data()));
  std::string bytes(size, '\0');
  EXPECT_TRUE(png_image_write_to_memory(&file, bytes.data(), &size, 0, pixels.data(), 0, colormap.data()));
  bytes.resize(size);
  return bytes;
}

std::vector<std::string> contentPictures() {
  std::vector<std::string> pictures;
  // Looks at the folder itself and not at those within it. The order is whatever the file system
  // gives, so a picture's number in a failure message holds for that run only.
  for (const auto& entry : std::filesystem::directory_iterator(test::buildDir() / "content")) {
    if (entry.path().extension() != ".png") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    pictures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return pictures;
}

void expectSame(const std::optional<Image>& decoded, const std::optional<Image>& expected, std::string_view what) {
  // A failed ASSERT leaves only this helper, before the empty optionals are read; the calling test
  // goes on with its next picture.
  ASSERT_TRUE(decoded && expected) << what;
  EXPECT_EQ(decoded->width, expected->width) << what;
  EXPECT_EQ(decoded->height, expected->height) << what;
  // Compared inside EXPECT_TRUE, so a mismatch does not print the pixel bytes.
  EXPECT_TRUE(decoded->rgba == expected->rgba) << what;
}

TEST(ImageTest, EveryKindOfPngDecodesAsSdlImageDecodesIt) {
  const std::pair<png_uint_32, std::string_view> kKinds[] = {{PNG_FORMAT_GRAY, "grey"},
                                                             {PNG_FORMAT_GA, "grey and alpha"},
                                                             {PNG_FORMAT_RGB, "colour"},
                                                             {PNG_FORMAT_RGBA, "colour and alpha"},
                                                             {PNG_FORMAT_RGB_COLORMAP, "palette"},
                                                             {PNG_FORMAT_RGBA_COLORMAP, "palette with alpha"}};
  for (const auto& [format, what] : kKinds) {
    const std::string bytes = pngOf(format);
    expectSame(Image::decode(bytes), decodedBySdl(bytes), what);
  }
  const std::vector<std::string> pictures = contentPictures();
  // Without this an empty content folder would let the loop below pass without comparing anything.
  ASSERT_GT(pictures.size(), 100U);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    expectSame(Image::decode(pictures[i]), decodedBySdl(pictures[i]), "picture " + std::to_string(i));
  }
}

TEST(ImageTest, BrokenOrOversizedPngsDecodeToNothing) {
  const std::string good = pngOf(PNG_FORMAT_RGBA);
  std::string badSum = good;
  // The signature takes 8 bytes, the chunk's length and type 4 each and the header's data 13, so
  // the checksum starts at byte 29.
  badSum[29] ^= 1;  // the header's checksum
  // The signature alone, a file cut in half, a wrong checksum, and a picture one pixel wider than
  // the limit.
  const std::string cases[] = {good.substr(0, 8), good.substr(0, good.size() / 2), badSum,
                               pngOf(PNG_FORMAT_RGBA, Image::kMaxSide + 1)};
  for (const std::string& bytes : cases) EXPECT_FALSE(Image::decode(bytes)) << bytes.size();
}

TEST(ImageTest, PicturesDecodedOnSeveralThreadsAtOnceAreTheSame) {
  const std::vector<std::string> pictures = contentPictures();
  std::vector<std::optional<Image>> expected;
  for (const std::string& bytes : pictures) expected.push_back(Image::decode(bytes));
  constexpr int kThreads = 4;
  // Sized before the threads start and not resized after, so the reference each thread holds to
  // its own list stays valid and no two threads write to the same one.
  std::vector<std::vector<std::optional<Image>>> decoded(kThreads);
  {
    // Leaving this block joins the threads, so the lists are complete before they are compared.
    std::vector<std::jthread> threads;
    for (auto& mine : decoded) {
      threads.emplace_back([&pictures, &mine] {
        for (const std::string& bytes : pictures) mine.push_back(Image::decode(bytes));
      });
    }
  }
  for (const auto& mine : decoded) {
    ASSERT_EQ(mine.size(), expected.size());
    for (std::size_t i = 0; i < mine.size(); ++i) expectSame(mine[i], expected[i], "picture " + std::to_string(i));
  }
}

}  // namespace
}  // namespace engine
