#pragma once

#include "engine/app/Application.h"
#include "engine/base/Geometry.h"

/// The client as the engine sees it: sets up the director and the log, and hands over to GameMgr.
class AppDelegate : public engine::Application {
 public:
  /// The points that fill a frame of these pixels: between 640 and 768 high, and of the frame's shape.
  static engine::Size designSizeFor(engine::Size frame);

  ~AppDelegate() override;

  bool onLaunch() override;
  void onBackground() override;
  void onForeground() override;
  void onResize(engine::Size pixels) override;
  void onQuit() override;
};
