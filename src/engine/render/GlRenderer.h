#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class HelperThread;
class Texture;
struct Batch;
struct Image;

/// Draws with OpenGL ES 2. A context with a stencil buffer must be current for as long as this lives.
class GlRenderer final : public Renderer {
 public:
  GlRenderer();
  ~GlRenderer() override;

  void render(const DrawList& list, Rect area) override;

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

  void uploadTextures(const DrawList& list);
  void upload(Texture& texture);
  void paintInto(unsigned textureName, const DrawList& list);
  /// Clears the whole target and paints `list` over `area` of it.
  void paint(const DrawList& list, Rect area, Target target);
  void applyState(const Batch& batch);
  void applyState(const Batch& batch, unsigned textureName);

  /// Shared with the textures, which must not delete their names once the context has gone.
  std::shared_ptr<Objects> mObjects;
  std::unique_ptr<WarmUp> mWarmUp;  ///< while the states are being drawn
  /// Decodes a frame's small new pictures with this thread; its thread ends with the renderer.
  std::unique_ptr<HelperThread> mHelper;
  bool mWarm = false;
};

}  // namespace engine
