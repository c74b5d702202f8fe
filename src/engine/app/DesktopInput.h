#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "engine/base/Geometry.h"
#include "engine/input/TouchDispatcher.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

namespace engine {

/// Turns a desktop's events into a phone's: the mouse is a finger, the arrows and WASD are the analog stick, and Space
/// or J, 1 to 4 or K L U I, and 5 or O are the buttons of a game pad.
class DesktopInput {
 public:
  DesktopInput();
  ~DesktopInput();
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  void handle(const SDL_Event& event);

  /// Lets go of every finger and key, for when their release would not be heard.
  void releaseAll();

  /// Switches the input method on and off as the text focus comes and goes. Call it once a frame, after the frame's
  /// events.
  void followFocus();

 private:
  void handleMouse(TouchPhase phase, std::uint32_t device, int x, int y);
  void handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
  void handleKeyDown(const SDL_KeyboardEvent& event);
  void releaseKeys();
  void publishKeys();

  bool mTyping = false;  // whether an input had the focus at the last followFocus()
  std::set<int> mHeld;   // scan codes
  int mButtons = 0;
  Point mTilt;
  std::map<std::int64_t, int> mFingerIds;
  int mLastFingerId = 0;
};

}  // namespace engine
