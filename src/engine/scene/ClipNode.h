#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside its own content, or inside a stencil. Clips nest, and follow any transform.
class ClipNode : public Node {
 public:
  explicit ClipNode(Size size = {});

  /// Clips to what `stencil` would draw as a child, leaving out what is less than half opaque. Null clips to the
  /// content.
  void setStencil(Node* stencil) { mStencil = stencil; }
  Node* getStencil() const { return mStencil; }

 protected:
  void drawTree(Canvas& canvas, const Brush& brush) override;

 private:
  Handle<Node> mStencil;
};

}  // namespace engine
