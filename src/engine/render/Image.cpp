#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>

#include <mutex>

#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kPngEnd = "IEND\xae\x42\x60\x82";

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(offset, sizeof value)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

bool isUsable(Size size) { return !size.isEmpty() && size.width <= Image::kMaxSide && size.height <= Image::kMaxSide; }

/// Multiplies the colours of `straight`, four bytes a pixel with the alpha last, into a new image of its size.
Image premultiplied(int width, int height, const void* straight, int pitch) {
  // SDL multiplies only this format, which like ours has its alpha in the last byte.
  constexpr Uint32 kAlphaLast = SDL_PIXELFORMAT_BGRA32;
  Image image = Image::blank(width, height);
  SDL_PremultiplyAlpha(width, height, kAlphaLast, straight, pitch, kAlphaLast, image.rgba.data(),
                       width * Image::kBytesPerPixel);
  return image;
}

/// libpng keeps all of a read's state in `file`, so PNGs decode side by side on any threads.
std::optional<Image> decodePng(std::string_view bytes) {
  png_image file{};
  file.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&file, bytes.data(), bytes.size())) return std::nullopt;  // freed on failure
  if (file.width > Image::kMaxSide || file.height > Image::kMaxSide ||
      !isUsable({static_cast<int>(file.width), static_cast<int>(file.height)})) {
    png_image_free(&file);
    return std::nullopt;
  }
  file.format = PNG_FORMAT_RGBA;
  const int width = static_cast<int>(file.width);
  const int height = static_cast<int>(file.height);
  std::vector<std::uint8_t> straight(PNG_IMAGE_SIZE(file));
  if (!png_image_finish_read(&file, nullptr, straight.data(), 0, nullptr)) return std::nullopt;  // freed either way
  return premultiplied(width, height, straight.data(), width * Image::kBytesPerPixel);
}

/// Other formats go through SDL_image, whose loaders set its shared state on each call: one at a time.
std::optional<Image> decodeOther(std::string_view bytes) {
  static std::mutex loading;
  const std::scoped_lock lock(loading);
  const Surface file(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
  if (!file || !isUsable({file->w, file->h})) return std::nullopt;
  const Surface plain(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!plain) return std::nullopt;
  return premultiplied(plain->w, plain->h, plain->pixels, plain->pitch);
}

}  // namespace

Surface surfaceOver(Image& image) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                    image.width * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
}

Image Image::blank(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kBytesPerPixel)};
}

std::optional<Image> Image::decode(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  constexpr std::size_t kSignatureBytes = 8;
  return bytes.starts_with(kPngStart.substr(0, kSignatureBytes)) ? decodePng(bytes) : decodeOther(bytes);
}

std::optional<Size> Image::measure(std::string_view bytes) {
  constexpr std::size_t kSideBytes = 4;
  if (bytes.starts_with(kPngStart) && bytes.ends_with(kPngEnd)) {
    const Size size(bigEndianAt(bytes, kPngStart.size()), bigEndianAt(bytes, kPngStart.size() + kSideBytes));
    return isUsable(size) ? std::optional(size) : std::nullopt;
  }
  const std::optional<Image> image = decode(bytes);
  return image ? std::optional(Size(image->width, image->height)) : std::nullopt;
}

Color Image::colorAt(int x, int row) const {
  if (x < 0 || x >= width || row < 0 || row >= height) return color::kBlack;
  const std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(row) * width + x) * kBytesPerPixel];
  return {pixel[0], pixel[1], pixel[2]};
}

bool Image::savePng(const std::string& path) const {
  const Surface surface = surfaceOver(const_cast<Image&>(*this));  // only read
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
