#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

class Renderer;

/// Where and in which tint a node draws.
struct Brush {
  Transform transform;  ///< from the node's space to the canvas
  Color color = color::kWhite;
  int opacity = kOpaque;
  bool grey = false;
  /// The tint that goes on to the node's children: what it was handed, and its own if that cascades.
  Color childColor = color::kWhite;
  int childOpacity = kOpaque;

  /// This brush, further tinted and faded.
  Brush tinted(Color tint, int alpha) const;
  /// This brush, moved to the nearest whole point unless it scales or turns, so that text stays sharp.
  Brush snapped() const;
  VertexColor vertexColor() const;
};

/// The corners of `area` in one colour, with no texture coordinates.
Quad quadOf(const Rect& area, VertexColor color);

/// What nodes draw on. It collects their quads in a draw list, leaves out those that are off the canvas, and joins
/// neighbours of one texture and blend in a batch. Once it has grown to a scene's size it allocates no more.
class Canvas {
 public:
  /// The quads that a canvas with a renderer holds before it hands them over, 5 KB: the part is written again over
  /// the same lines, which stay in the first-level cache beside what the nodes read as they draw, where a crowd's
  /// megabyte of quads would not. A crowd's frame missed that cache as little with half as many, and more with twice.
  static constexpr std::size_t kPartQuads = 64;

  /// Starts a new picture of `size` points. With a renderer, whose frame has begun, the canvas hands it the picture in
  /// parts as they fill, each ending where a batch ends; without one it keeps the whole picture.
  void begin(Size size, Renderer* renderer = nullptr);
  /// Hands the renderer what is left of the picture, and lets go of the renderer. Without one it does nothing.
  void finish();
  /// What the canvas holds: without a renderer the whole picture, with one the part not yet handed over.
  const DrawList& getList() const { return mList; }
  /// The picture's quads and batches so far, those handed over included.
  int getQuadCount() const { return mHandedQuads + static_cast<int>(mList.quads.size()); }
  int getBatchCount() const { return mHandedBatches + static_cast<int>(mList.batches.size()); }

  /// Fills `area` with the brush's colour.
  void fill(const Brush& brush, const Rect& area);
  /// Stretches the part `source` of the texture, in pixels from its top left corner, over `area`.
  void drawImage(const Brush& brush, const Rect& area, Texture& texture, const Rect& source, Blend blend = {});
  /// Any quad, with its corners in the brush's space and its own colours. A null texture is plain white.
  void drawQuad(const Brush& brush, Quad quad, Texture* texture, Blend blend = {});

  /// Until the matching popClip(), only what lies inside `area` shows.
  void pushClip(const Brush& brush, const Rect& area);
  /// The same for any shape: what is drawn between these two calls.
  void beginClipShape();
  void endClipShape();
  void popClip();

 private:
  Rect visibleArea() const { return mClipLevel > 0 ? mClipBounds[mClipLevel - 1] : Rect({}, mList.size); }
  void append(const Quad& quad, Texture* texture, Blend blend, bool grey);
  void handOver();
  /// Whether the quad, drawn now, replaces every pixel of the canvas with its own.
  bool hidesAll(const Quad& quad, const Texture* texture, Blend blend) const;

  DrawList mList;
  Renderer* mRenderer = nullptr;
  int mHandedQuads = 0;  // of this picture, in parts that the renderer has
  int mHandedBatches = 0;
  std::vector<Rect> mClipBounds;  // one for each open clip; nothing outside it can show
  ClipStep mClipStep = ClipStep::Draw;
  int mClipLevel = 0;
};

}  // namespace engine
