#pragma once

#include "engine/base/Geometry.h"

namespace engine {

struct DrawList;

/// Turns draw lists into pixels.
class Renderer {
 public:
  virtual ~Renderer() = default;

  /// Paints `list` on black, stretched over `area` of the frame, in pixels from its lower left corner.
  virtual void render(const DrawList& list, Rect area) = 0;
};

/// Draws nothing, and so never decodes an image or rasterises a text.
class NullRenderer final : public Renderer {
 public:
  void render(const DrawList&, Rect) override {}
};

}  // namespace engine
