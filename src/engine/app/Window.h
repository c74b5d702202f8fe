#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace engine {

class GlRenderer;

/// A desktop window with its OpenGL ES 2 context. There is at most one at a time.
class Window {
 public:
  enum class Mode { OnScreen, OffScreen };

  /// Null, after a fault that says why, when there is no display or no such context. Off screen needs no display.
  /// `least` is the smallest size that the player may give it; 0 for any.
  static std::unique_ptr<Window> open(const std::string& title, Size size, Mode mode, Size least = {});
  ~Window();

  Size getPixelSize() const;
  /// The smallest size that the player may give it; empty for any.
  Size getLeastSize() const { return mLeast; }
  void setPixelSize(Size size);
  GlRenderer& getRenderer() const { return *mRenderer; }
  /// Shows what was rendered.
  void present();

 private:
  Window() = default;

  SDL_Window* mWindow = nullptr;
  void* mContext = nullptr;
  Size mLeast;
  std::unique_ptr<GlRenderer> mRenderer;
};

}  // namespace engine
