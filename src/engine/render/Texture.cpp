#include "engine/render/Texture.h"

#include <chrono>
#include <future>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

/// The textures whose pixels were begun ahead, oldest first, until a renderer has them.
std::vector<Weak<Texture>>& madeAhead() {
  static std::vector<Weak<Texture>> textures;
  return textures;
}

bool allOpaque(const Image& image) {
  if (image.rgba.empty()) return false;
  for (std::size_t alpha = Image::kBytesPerPixel - 1; alpha < image.rgba.size(); alpha += Image::kBytesPerPixel) {
    if (image.rgba[alpha] != kOpaque) return false;
  }
  return true;
}

}  // namespace

struct Texture::Ahead {
  struct Made {
    Image image;
    bool opaque = false;
  };

  /// The pixels are looked over on the making thread too: a large picture takes a while.
  static Made make(const std::function<Image()>& makePixels) {
    Image image = makePixels();
    const bool opaque = allOpaque(image);
    return {std::move(image), opaque};
  }

  std::future<Made> making;
  std::optional<Made> made;
  /// Made by a task that another thread may have begun: rather than wait for a thread that the machine may keep from
  /// running, the pixels are then made again where they are needed.
  bool helped = false;
};

Texture::Texture(Size size, std::function<Image()> makePixels, Maker maker)
    : mSize(size), mMakePixels(std::move(makePixels)), mMaker(maker) {}

Texture::Texture(Size size, const DrawList& drawing) : mSize(size), mDrawing(std::make_unique<DrawList>(drawing)) {}

Texture::~Texture() = default;

Image Texture::makePixels() const {
  collect(!mAhead || !mAhead->helped);
  if (mAhead && mAhead->made) {
    Image image = std::move(mAhead->made->image);
    mAhead.reset();
    return image;
  }
  mAhead.reset();
  Image image = mMakePixels ? mMakePixels() : Image();
  mOpaque = allOpaque(image);
  return image;
}

void Texture::makePixelsAhead() {
  if (!canMakeAhead()) return;
  mAhead = std::make_unique<Ahead>();
  mAhead->making = std::async(std::launch::async, [make = mMakePixels] { return Ahead::make(make); });
  madeAhead().emplace_back(this);
}

Texture* Texture::nextMadeAhead() {
  std::vector<Weak<Texture>>& textures = madeAhead();
  // Those that have gone, or that a renderer has had since, are done with; the others keep their order.
  std::erase_if(textures,
                [](const Weak<Texture>& texture) { return !texture || texture->mUpload || !texture->mAhead; });
  for (auto ready = textures.begin(); ready != textures.end(); ++ready) {
    Texture& texture = **ready;
    texture.collect(false);
    if (!texture.mAhead->made) continue;
    textures.erase(ready);
    return &texture;
  }
  return nullptr;
}

void Texture::finishMakingAhead() {
  for (const Weak<Texture>& texture : madeAhead()) {
    if (texture && texture->mAhead && !texture->mAhead->helped) texture->collect(true);
  }
}

std::function<void()> Texture::makePixelsTask() {
  if (!canMakeAhead()) return {};
  auto task = std::make_shared<std::packaged_task<Ahead::Made()>>([make = mMakePixels] { return Ahead::make(make); });
  mAhead = std::make_unique<Ahead>();
  mAhead->making = task->get_future();
  mAhead->helped = true;
  return [task] { (*task)(); };
}

bool Texture::canMakeAhead() const { return mMakePixels && mMaker == Maker::AnyThread && !mAhead && !mOpaque; }

bool Texture::isOpaque() const {
  if (!mOpaque) collect(false);
  return mOpaque.value_or(false);
}

bool Texture::isOpaqueOnceMade() const {
  if (!mOpaque) collect(!mAhead || !mAhead->helped);
  return mOpaque.value_or(false);
}

void Texture::collect(bool wait) const {
  if (!mAhead || !mAhead->making.valid()) return;
  if (!wait && mAhead->making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  mAhead->made = mAhead->making.get();
  mOpaque = mAhead->made->opaque;
}

}  // namespace engine
