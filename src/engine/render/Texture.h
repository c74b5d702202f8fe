#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

struct DrawList;
struct Image;

/// A picture that can be drawn. It knows its size at once, but makes its pixels only when a renderer first needs them,
/// so what is never seen costs next to nothing.
class Texture : public Ref {
 public:
  /// What a renderer keeps with the texture.
  struct Upload {
    virtual ~Upload() = default;
  };

  /// Where `makePixels` may run.
  enum class Maker { MainThread, AnyThread };

  Texture(Size size, std::function<Image()> makePixels, Maker maker = Maker::MainThread);
  /// A texture whose pixels are what `drawing` draws.
  Texture(Size size, const DrawList& drawing);
  ~Texture() override;

  Size getSize() const { return mSize; }

  /// Null unless the texture was made from a drawing.
  const DrawList* getDrawing() const { return mDrawing.get(); }
  /// The pixels: those made ahead, once they are ready, or else made now.
  Image makePixels() const;
  /// Starts making the pixels on a thread of their own, unless they are being made or have been or may be made only on
  /// the main thread, so that a renderer finds them ready.
  void makePixelsAhead();
  /// The same making of the pixels, as a task for a thread of the caller's choosing. Pixels that the task has not
  /// finished when they are needed are made then, and the task's are dropped. Empty where makePixelsAhead would start
  /// nothing.
  std::function<void()> makePixelsTask();
  /// The oldest texture whose pixels makePixelsAhead began and has finished, not yet given to a renderer; null when
  /// none is ready. The others wait for a later call. Main thread.
  static Texture* nextMadeAhead();
  /// Waits until the pixels that makePixelsAhead began are made, and their threads have ended. For a moment that must
  /// find no picture half made, such as a count of the heap. Main thread.
  static void finishMakingAhead();
  /// Whether every pixel is opaque; false until the pixels have been made.
  bool isOpaque() const;
  /// The same, but waiting for the thread of makePixelsAhead where it makes them still: for an answer that follows what
  /// the program has done, not how soon that thread has run. The task of makePixelsTask is not waited for, as the
  /// pixels are not either. Main thread.
  bool isOpaqueOnceMade() const;
  std::unique_ptr<Upload>& upload() { return mUpload; }

 private:
  struct Ahead;

  bool canMakeAhead() const;
  /// Keeps the pixels made ahead, once they are ready; with `wait`, waits for them.
  void collect(bool wait) const;

  Size mSize;
  std::function<Image()> mMakePixels;
  Maker mMaker = Maker::MainThread;
  std::unique_ptr<DrawList> mDrawing;
  std::unique_ptr<Upload> mUpload;
  mutable std::unique_ptr<Ahead> mAhead;  ///< while pixels made ahead wait for a renderer
  mutable std::optional<bool> mOpaque;
};

}  // namespace engine
