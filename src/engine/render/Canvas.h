#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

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
  /// Starts a new picture of `size` points.
  void begin(Size size);
  const DrawList& getList() const { return mList; }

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
  /// Whether the quad, drawn now, replaces every pixel of the canvas with its own.
  bool hidesAll(const Quad& quad, const Texture* texture, Blend blend) const;

  DrawList mList;
  std::vector<Rect> mClipBounds;  // one for each open clip; nothing outside it can show
  ClipStep mClipStep = ClipStep::Draw;
  int mClipLevel = 0;
};

}  // namespace engine
