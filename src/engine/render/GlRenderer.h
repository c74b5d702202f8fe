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

  /// Each part's quads go to the driver as they come, after those before them in a buffer that the driver keeps from
  /// frame to frame; the draw calls wait for the frame's end, so that parts that a later one covers are never
  /// rasterised, nor their new pictures decoded.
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

  /// Parts that lie one after another in one buffer, and their batches in `mBatches`. A frame takes one run, unless it
  /// holds more quads than the first buffer: it then goes on in another, and the first is made large enough for all
  /// from the next frame on.
  struct Run {
    std::size_t buffer;  ///< in `mBuffers`
    std::size_t quads;
    std::size_t firstBatch;
    std::size_t batchCount;
  };
  struct Buffer {
    unsigned name;
    std::size_t capacity;  ///< in quads
  };

  /// Of the frame's runs.
  std::size_t quadsSoFar() const;
  /// Starts a run in the next buffer, which then holds at least `quads`.
  void startRun(std::size_t quads);
  /// Gives `buffer` new storage of `quads`.
  static void allocate(Buffer& buffer, std::size_t quads);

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

  Size mFrameSize;
  Rect mFrameArea;
  std::vector<Run> mRuns;  ///< of the frame, the parts dropped left out
  std::vector<Batch> mBatches;
  /// Kept from frame to frame, so that a frame no larger than those before it takes no storage of the driver: the
  /// frame's runs are in the first ones, and between frames there is only one.
  std::vector<Buffer> mBuffers;
  std::size_t mFrameMostQuads = 0;  ///< the most that the frame has held, the parts dropped counted
};

}  // namespace engine
