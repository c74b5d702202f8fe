#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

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

 private:
  struct Objects;
  struct GlTexture;
  enum class Target { Window, Texture };

  void uploadTextures(const DrawList& list);
  void upload(Texture& texture);
  void paintInto(unsigned textureName, const DrawList& list);
  /// Clears the whole target and paints `list` over `area` of it.
  void paint(const DrawList& list, Rect area, Target target);
  void applyState(const Batch& batch);

  /// Shared with the textures, which must not delete their names once the context has gone.
  std::shared_ptr<Objects> mObjects;
};

}  // namespace engine
