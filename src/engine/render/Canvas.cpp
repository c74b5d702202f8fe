/*
 * Turns drawing calls into quads in canvas space, grouped in batches that share their state.
 * Fills, images and rectangular clips go through drawQuad(), which transforms them and drops what
 * can't be seen, and on to append(), which extends or opens a batch, discards what has become
 * hidden and hands full parts to the renderer. Clips nest as a stack: a shape is drawn between
 * beginClipShape() and endClipShape(), then its content, then popClip(). begin() resets all of
 * this for a picture, and finish() hands over the rest.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr VertexColor kSolid{255, 255, 255, 255};

/// The product of two values that run from 0 to 255 for 0 to 1.
constexpr std::uint8_t times(int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

// Looks at all four corners, since a transform may turn or mirror the quad so that its first
// corner is no longer the lowest.
Rect boundsOf(const Quad& quad) {
  Point low = quad[0].position;
  Point high = low;
  for (const Vertex& vertex : quad) {
    low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
    high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
  }
  return {low, Size(high.x - low.x, high.y - low.y)};
}

/// Whether the quad is a rectangle upright on the canvas that covers all of `size`.
bool coversAll(const Quad& quad, Size size) {
  const auto& [lowLeft, lowRight, highLeft, highRight] = quad;
  // A picture given a quarter turn fails this test even if it covers the canvas, which only
  // forgoes a saving. A mirrored one passes, as the bounds put its sides in order.
  const bool upright = lowLeft.position.x == highLeft.position.x && lowRight.position.x == highRight.position.x &&
                       lowLeft.position.y == lowRight.position.y && highLeft.position.y == highRight.position.y;
  const Rect bounds = boundsOf(quad);
  return upright && bounds.minX() <= 0 && bounds.minY() <= 0 && bounds.maxX() >= size.width &&
         bounds.maxY() >= size.height;
}

}  // namespace

Brush Brush::tinted(Color tint, int alpha) const {
  Brush brush = *this;
  if (tint != color::kWhite) brush.color = {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b)};
  // Fading multiplies: an opacity of 128 faded by 128 gives 64.
  brush.opacity = times(opacity, alpha);
  return brush;
}

Brush Brush::snapped() const {
  Brush brush = *this;
  if (transform.a == 1 && transform.b == 0 && transform.c == 0 && transform.d == 1) {
    // Halves go up on both sides of zero: 10.5 becomes 11 and -10.5 becomes -10.
    brush.transform.tx = std::floor(transform.tx + 0.5f);
    brush.transform.ty = std::floor(transform.ty + 0.5f);
  }
  return brush;
}

VertexColor Brush::vertexColor() const {
  // The colours are multiplied by the opacity, as the blend factors expect: a red of 200 at
  // opacity 128 is stored as 100.
  return {times(color.r, opacity), times(color.g, opacity), times(color.b, opacity),
          static_cast<std::uint8_t>(opacity)};
}

Quad quadOf(const Rect& area, VertexColor color) {
  return {{{{area.minX(), area.minY()}, {}, color},
           {{area.maxX(), area.minY()}, {}, color},
           {{area.minX(), area.maxY()}, {}, color},
           {{area.maxX(), area.maxY()}, {}, color}}};
}

void Canvas::begin(Size size, Renderer* renderer) {
  mList.size = size;
  mList.quads.clear();
  mList.batches.clear();
  mRenderer = renderer;
  mHandedQuads = 0;
  mHandedBatches = 0;
  mClipBounds.clear();
  mClipStep = ClipStep::Draw;
  mClipLevel = 0;
}

void Canvas::finish() {
  if (!mRenderer) return;
  // The list is empty here only if nothing was drawn, since append() adds a quad after each
  // hand-over.
  if (!mList.quads.empty()) handOver();
  mRenderer = nullptr;
}

void Canvas::fill(const Brush& brush, const Rect& area) { drawQuad(brush, quadOf(area, brush.vertexColor()), nullptr); }

void Canvas::drawImage(const Brush& brush, const Rect& area, Texture& texture, const Rect& source, Blend blend) {
  const Size size = texture.getSize();
  if (size.isEmpty()) return;
  // Scales pixels to the range 0 to 1: pixel 16 of a texture 64 wide becomes 0.25. The check for
  // an empty size keeps this from dividing by zero.
  const Rect uv = Transform{.a = 1 / size.width, .d = 1 / size.height}.apply(source);
  Quad quad = quadOf(area, brush.vertexColor());
  // Texture coordinates run down from the top while the canvas runs up, so the lower corners take
  // the larger v.
  quad[0].uv = {uv.minX(), uv.maxY()};
  quad[1].uv = {uv.maxX(), uv.maxY()};
  quad[2].uv = {uv.minX(), uv.minY()};
  quad[3].uv = {uv.maxX(), uv.minY()};
  drawQuad(brush, quad, &texture, blend);
}

// The corners' colours are used as they come. The brush's opacity serves only to skip the quad
// when it is 0, so a caller must have worked the fade into the colours.
void Canvas::drawQuad(const Brush& brush, Quad quad, Texture* texture, Blend blend) {
  if (brush.opacity == 0) return;
  for (Vertex& vertex : quad) vertex.position = brush.transform.apply(vertex.position);
  const Rect bounds = boundsOf(quad);
  if (!bounds.intersects(visibleArea())) return;
  if (mClipStep == ClipStep::Raise) {
    Rect& shape = mClipBounds.back();
    // A default Rect marks a shape without quads so far; the first quad's bounds replace it.
    shape = shape == Rect() ? bounds : shape.united(bounds);
  }
  append(quad, texture, blend, brush.grey);
}

void Canvas::pushClip(const Brush& brush, const Rect& area) {
  beginClipShape();
  // Only the transform is taken over. A shape counts where it is at least half opaque, so the fade
  // of a faint brush would leave nothing to show through.
  fill(Brush{brush.transform}, area);
  endClipShape();
}

void Canvas::beginClipShape() {
  // The level isn't raised yet, so visibleArea() still gives the enclosing clip while the shape is
  // drawn.
  mClipBounds.emplace_back();
  mClipStep = ClipStep::Raise;
}

void Canvas::endClipShape() {
  // This must come before the level goes up, after which visibleArea() would return this very
  // entry instead of the enclosing clip's.
  mClipBounds.back() = mClipBounds.back().intersection(visibleArea());
  mClipStep = ClipStep::Draw;
  ++mClipLevel;
}

void Canvas::popClip() {
  // With a margin, since a pixel on the edge may have been rounded into the shape.
  const Rect shape = mClipBounds.back();
  const Rect around(shape.minX() - 1, shape.minY() - 1, shape.size.width + 2, shape.size.height + 2);
  mClipBounds.pop_back();
  // Lowered before the quad is added, because the batch carries the level to return to: leaving
  // level 2 brings the pixels down to 1.
  --mClipLevel;
  mClipStep = ClipStep::Lower;
  // Goes past drawQuad(), as the bounds are in canvas space already and this step must not be
  // culled.
  append(quadOf(around, kSolid), nullptr, {}, false);
  mClipStep = ClipStep::Draw;
}

void Canvas::append(const Quad& quad, Texture* texture, Blend blend, bool grey) {
  // What an opaque picture over the whole canvas hides need not be painted: it would leave no trace.
  if (hidesAll(quad, texture, blend)) {
    mList.quads.clear();
    mList.batches.clear();
    // Parts already handed over are hidden as well, so the renderer has to forget them too.
    if (mHandedQuads > 0) mRenderer->dropParts();
    mHandedQuads = 0;
    mHandedBatches = 0;
  }
  const auto fits = [&](const Batch& batch) {
    return batch.texture == texture && batch.blend == blend && batch.grey == grey && batch.clipStep == mClipStep &&
           batch.clipLevel == mClipLevel && batch.quadCount < DrawList::kMaxQuadsPerBatch;
  };
  // Only the last batch may take the quad: joining an earlier one would paint it beneath what came
  // between. A long batch is never split by kPartQuads, so a part can hold far more quads than
  // that.
  if (mList.batches.empty() || !fits(mList.batches.back())) {
    // A part is cut only between batches, so that the renderer makes the draw calls that one whole list would make.
    if (mRenderer && mList.quads.size() >= kPartQuads) handOver();
    mList.batches.push_back({texture, blend, grey, mClipStep, mClipLevel});
  }
  ++mList.batches.back().quadCount;
  mList.quads.push_back(quad);
}

void Canvas::handOver() {
  mRenderer->drawPart(mList);
  // Counted before the list is cleared, so that the totals still cover the whole picture.
  mHandedQuads += static_cast<int>(mList.quads.size());
  mHandedBatches += static_cast<int>(mList.batches.size());
  mList.quads.clear();
  mList.batches.clear();
}

bool Canvas::hidesAll(const Quad& quad, const Texture* texture, Blend blend) const {
  // At full alpha the destination factor of both blends is zero, so nothing of what lies beneath
  // remains.
  const bool replaces = (blend == kBlendNormal || blend == Blend{BlendFactor::SourceAlpha, kBlendNormal.destination});
  // Inside a clip or its shape nothing may be dropped: the quad reaches only part of the canvas,
  // and the batches that raised the level are still needed.
  return mClipLevel == 0 && mClipStep == ClipStep::Draw && replaces && getQuadCount() > 0 &&
         std::all_of(quad.begin(), quad.end(), [](const Vertex& vertex) { return vertex.color.a == kOpaque; }) &&
         coversAll(quad, mList.size) && (!texture || texture->isOpaque());  // the texture last: it is seldom asked
}

}  // namespace engine
