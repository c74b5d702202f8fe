#pragma once

#include <memory>

#include "engine/sprites/Sprite.h"

namespace engine {

/// A sprite whose picture is painted from other nodes. It starts clear.
class RenderTexture : public Sprite {
 public:
  explicit RenderTexture(Size size);
  ~RenderTexture() override;

  /// Paints `node` and its children, as they are now, over what is there. The node's position counts from the
  /// picture's lower left corner; its parent plays no part.
  void paint(Node& node);
  void clear(Color color = color::kBlack, int opacity = 0);

 protected:
  void draw(Canvas& canvas, const Brush& brush) override;

 private:
  void showPainting();

  std::unique_ptr<Canvas> mCanvas;
};

}  // namespace engine
