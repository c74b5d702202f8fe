#include "engine/render/Image.h"

#include <SDL_image.h>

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
  const Surface file(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
  if (!file || !isUsable({file->w, file->h})) return std::nullopt;
  const Surface plain(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!plain) return std::nullopt;

  // SDL multiplies only this format, which like ours has its alpha in the last byte.
  constexpr Uint32 kAlphaLast = SDL_PIXELFORMAT_BGRA32;
  Image image = blank(plain->w, plain->h);
  SDL_PremultiplyAlpha(image.width, image.height, kAlphaLast, plain->pixels, plain->pitch, kAlphaLast,
                       image.rgba.data(), image.width * kBytesPerPixel);
  return image;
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
