#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class Window;

/// A program on this engine: derive from it and call run().
class Application {
 public:
  virtual ~Application() = default;

  /// Opens a window of `pixels` and runs frames until it is closed or Director::end() is called. Returns the exit
  /// status of the process: a failure when no window could be opened or onLaunch() refused.
  int run(const std::string& title, Size pixels);

  /// Runs once, before the first frame, when the director knows its frame size.
  virtual bool onLaunch() = 0;
  /// The window was minimised, or has come back.
  virtual void onBackground() {}
  virtual void onForeground() {}
  /// Runs after the last frame, while the scene is still there.
  virtual void onQuit() {}

 private:
  void runFrames(Window& window);
};

}  // namespace engine
