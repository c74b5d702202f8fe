#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class Window;

/// A program on this engine: derive from it and call run().
class Application {
 public:
  virtual ~Application() = default;

  struct Options {
    std::string title;
    Size pixels;
    Size leastPixels;        ///< the smallest that the window may be made, at launch or later; 0 for any size
    bool headless = false;   ///< no window and no input; nothing is drawn but for the screenshot
    int frames = 0;          ///< ends after so many; 0 is no limit
    std::string screenshot;  ///< a PNG file for the last frame
  };

  /// Opens a window and runs frames until it is closed or Director::end() is called. Returns the exit status of the
  /// process: a failure when no window could be opened, onLaunch() refused or the screenshot could not be saved.
  int run(const Options& options);

  /// Runs once, before the first frame, when the director knows its frame size.
  virtual bool onLaunch() = 0;
  /// The window was minimised, or has come back.
  virtual void onBackground() {}
  virtual void onForeground() {}
  /// The window was given a new size and has kept it for a moment. The director has shown the frames in between with
  /// the picture's proportions kept, between bars.
  virtual void onResize(Size /*pixels*/) {}
  /// Runs after the last frame, while the scene is still there.
  virtual void onQuit() {}

 private:
  /// `window` is null in a headless run.
  void runFrames(Window* window, int frames);
};

}  // namespace engine
