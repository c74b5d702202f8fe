/*
 * Confines a node's drawing and its children's to its content rectangle, or to the shape its
 * stencil draws.
 */
#include "engine/scene/ClipNode.h"

#include "engine/render/Canvas.h"

namespace engine {

ClipNode::ClipNode(Size size) { setContentSize(size); }

void ClipNode::drawTree(Canvas& canvas, const Brush& brush) {
  if (mStencil) {
    canvas.beginClipShape();
    // Only the transform is passed on; the rest of the brush stays at its defaults.
    mStencil->visit(canvas, Brush{brush.transform});
    canvas.endClipShape();
  } else {
    canvas.pushClip(brush, {{}, getContentSize()});
  }
  Node::drawTree(canvas, brush);
  // Ends the clip of either branch.
  canvas.popClip();
}

}  // namespace engine
