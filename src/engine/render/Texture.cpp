#include "engine/render/Texture.h"

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

Texture::Texture(Size size, std::function<Image()> makePixels) : mSize(size), mMakePixels(std::move(makePixels)) {}

Texture::Texture(Size size, const DrawList& drawing) : mSize(size), mDrawing(std::make_unique<DrawList>(drawing)) {}

Texture::~Texture() = default;

Image Texture::makePixels() const { return mMakePixels ? mMakePixels() : Image(); }

}  // namespace engine
