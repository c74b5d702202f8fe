#include "engine/render/Texture.h"

#include <chrono>
#include <future>

#include "engine/base/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

bool allOpaque(const Image& image) {
  if (image.rgba.empty()) return false;
  for (std::size_t alpha = Image::kBytesPerPixel - 1; alpha < image.rgba.size(); alpha += Image::kBytesPerPixel) {
    if (image.rgba[alpha] != kOpaque) return false;
  }
  return true;
}

}  // namespace

struct Texture::Ahead {
  std::future<Image> making;
  std::optional<Image> made;
};

Texture::Texture(Size size, std::function<Image()> makePixels, Maker maker)
    : mSize(size), mMakePixels(std::move(makePixels)), mMaker(maker) {}

Texture::Texture(Size size, const DrawList& drawing) : mSize(size), mDrawing(std::make_unique<DrawList>(drawing)) {}

Texture::~Texture() = default;

Image Texture::makePixels() const {
  collect(true);
  Image image = mAhead ? std::move(*mAhead->made) : mMakePixels ? mMakePixels() : Image();
  mAhead.reset();
  mOpaque = allOpaque(image);
  return image;
}

void Texture::makePixelsAhead() {
  if (!mMakePixels || mMaker != Maker::AnyThread || mAhead || mOpaque) return;
  mAhead = std::make_unique<Ahead>();
  mAhead->making = std::async(std::launch::async, mMakePixels);
}

bool Texture::isOpaque() const {
  if (!mOpaque) collect(false);
  return mOpaque.value_or(false);
}

void Texture::collect(bool wait) const {
  if (!mAhead || !mAhead->making.valid()) return;
  if (!wait && mAhead->making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  mAhead->made = mAhead->making.get();
  mOpaque = allOpaque(*mAhead->made);
}

}  // namespace engine
