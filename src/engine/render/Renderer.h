#pragma once

#include "engine/base/Geometry.h"

namespace engine {

struct DrawList;

/// Turns pictures into pixels. A frame comes in parts, so that its quads are never gathered into one list of the whole
/// frame on their way: beginFrame(), then each part as the canvas fills it, in the order of painting, then endFrame().
/// Main thread only.
class Renderer {
 public:
  virtual ~Renderer() = default;

  /// A frame of `size` points, to be painted on black and stretched over `area` of the window, in pixels from its
  /// lower left corner.
  virtual void beginFrame(Size size, Rect area) = 0;
  /// The next part of the frame. Its batches are whole: a batch never goes on into the next part. `part` is the
  /// caller's again once this returns.
  virtual void drawPart(const DrawList& part) = 0;
  /// Leaves the parts of this frame given so far unpainted: what comes next covers them.
  virtual void dropParts() = 0;
  /// Paints the frame.
  virtual void endFrame() = 0;
};

/// Draws nothing, and so never decodes an image or rasterises a text.
class NullRenderer final : public Renderer {
 public:
  void beginFrame(Size, Rect) override {}
  void drawPart(const DrawList&) override {}
  void dropParts() override {}
  void endFrame() override {}
};

}  // namespace engine
