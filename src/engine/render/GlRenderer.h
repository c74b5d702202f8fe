#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class HelperThread;
class Texture;
struct Image;

/// Draws with OpenGL ES 2. A context with a stencil buffer must be current for as long as this lives.
class GlRenderer final : public Renderer {
 public:
  GlRenderer();
  ~GlRenderer() override;

  /// The parts are kept until the frame's end, and go to the driver and are drawn then, so that parts that a later one
  /// covers are never rasterised, nor their new pictures decoded.
  void beginFrame(Size size, Rect area) override;
  void drawPart(const DrawList& part) override;
  void dropParts() override;
  void endFrame() override;

  /// The frame that was just rendered.
  Image readFrame(Size pixels) const;

  /// Does one more piece of the work that a later frame would otherwise do, so that the frame does not stall on it:
  /// draws, off the picture, one of the states that a frame can bring, so that the driver has prepared it; once all are
  /// drawn, copies into the driver a picture whose pixels were made ahead and are ready. A frame painted after this is
  /// as it would have been. Meant for the time between frames, from the first one on. False when nothing was left to
  /// do.
  bool warmUp();

 private:
  struct Objects;
  struct GlTexture;
  class WarmUp;
  enum class Target { Window, Texture };

  void uploadTextures(std::span<const Batch> batches);
  void upload(Texture& texture);
  void paintInto(unsigned textureName, const DrawList& list);
  /// Clears the whole target and sets the viewport to `area` of it, and the view to `size` points.
  void clear(Size size, Rect area, Target target);
  /// Clears the whole target and paints `list` over `area` of it.
  void paint(const DrawList& list, Rect area, Target target);
  /// Draws `batches`, whose quads lie one after another from the start of the bound vertex buffer.
  void drawBatches(std::span<const Batch> batches);
  void applyState(const Batch& batch);
  void applyState(const Batch& batch, unsigned textureName);

  /// Shared with the textures, which must not delete their names once the context has gone.
  std::shared_ptr<Objects> mObjects;
  std::unique_ptr<WarmUp> mWarmUp;  ///< while the states are being drawn
  /// Decodes a frame's small new pictures with this thread; its thread ends with the renderer.
  std::unique_ptr<HelperThread> mHelper;
  bool mWarm = false;

  DrawList mFrame;  ///< the parts of this frame so far, those dropped left out
  Rect mFrameArea;
};

}  // namespace engine
