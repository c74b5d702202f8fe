/*
 * Keeps one canvas for the sprite's whole life and adds each painted node to it. After every
 * change showPainting() makes a new texture from the canvas's list and shows it, so successive
 * calls of paint() build on each other until clear() begins again.
 */
#include "engine/sprites/RenderTexture.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

RenderTexture::RenderTexture(Size size) : mCanvas(std::make_unique<Canvas>()) {
  // Whole pixels, at least one: 100.7 becomes 100, and 0.4 becomes 1.
  const auto pixels = [](float side) { return std::clamp<float>(std::floor(side), 1, Image::kMaxSide); };
  mCanvas->begin({pixels(size.width), pixels(size.height)});
  showPainting();
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::paint(Node& node) {
  node.visit(*mCanvas, {});
  showPainting();
}

void RenderTexture::clear(Color color, int opacity) {
  const Size size = mCanvas->getList().size;
  mCanvas->begin(size);
  mCanvas->fill({.color = color, .opacity = opacity}, {{}, size});
  showPainting();
}

void RenderTexture::showPainting() { setTexture(make<Texture>(mCanvas->getList().size, mCanvas->getList())); }

// Snapped as a label is, so that an outline stays around its text.
void RenderTexture::draw(Canvas& canvas, const Brush& brush) { Sprite::draw(canvas, brush.snapped()); }

}  // namespace engine
