/*
 * Maps file names to shared textures. load() reads a file and measures it at once, but leaves
 * decoding to a function handed to the texture; prepare() gets that work going early. Failed loads
 * are not stored, so asking again reads the file and reports the fault again.
 */
#include "engine/sprites/TextureCache.h"

#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

constexpr int kPlaceholderSide = 32;

Image placeholderPixels() {
  constexpr int kSquare = 8;
  Image image{kPlaceholderSide, kPlaceholderSide, {}};
  for (int row = 0; row < image.height; ++row) {
    for (int x = 0; x < image.width; ++x) {
      // Squares of 8 pixels alternate: x = 0 in row 0 is magenta, x = 8 is black, and row 8 starts
      // with black.
      const Color color = (row / kSquare + x / kSquare) % 2 ? color::kBlack : color::kMagenta;
      image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, kOpaque});
    }
  }
  return image;
}

}  // namespace

TextureCache& TextureCache::get() {
  static auto* cache = new TextureCache;  // never destroyed, like the director
  return *cache;
}

Texture* TextureCache::load(const std::string& file) {
  if (Texture* texture = find(file)) return texture;

  std::optional<std::string> bytes = FileUtils::read(file);
  const std::optional<Size> size = bytes ? Image::measure(*bytes) : std::nullopt;
  if (!size) {
    reportFault("the image \"{}\" is {}", file, bytes ? "corrupt" : "missing");
    return nullptr;
  }
  // The function owns the name and the encoded bytes, because it may run after load() has returned
  // and on another thread. It cannot return null, so a failed decode yields the placeholder's
  // pixels.
  return mTextures[file] = make<Texture>(
             *size,
             [file, encoded = std::move(*bytes)] {
               std::optional<Image> image = Image::decode(encoded);
               if (!image) reportFault("the image \"{}\" is corrupt", file);
               return image ? std::move(*image) : placeholderPixels();
             },
             Texture::Maker::AnyThread);
}

void TextureCache::prepare(const std::string& file) {
  Texture* texture = find(file);
  // Checking first keeps a name that is no file from being reported as a fault by load().
  if (!texture && FileUtils::exists(file)) texture = load(file);
  if (texture && !texture->upload()) texture->makePixelsAhead();
}

Texture* TextureCache::find(const std::string& file) const {
  const auto found = mTextures.find(file);
  return found == mTextures.end() ? nullptr : found->second.get();
}

void TextureCache::removeUnused() {
  // A count of 1 is the cache's own handle.
  std::erase_if(mTextures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

Texture* TextureCache::getPlaceholder() {
  // Made on first need and kept outside mTextures, so removeAll() and getCount() pass it by.
  if (!mPlaceholder) mPlaceholder = make<Texture>(Size(kPlaceholderSide, kPlaceholderSide), placeholderPixels);
  return mPlaceholder;
}

}  // namespace engine
