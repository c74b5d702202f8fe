#include "engine/app/DesktopInput.h"

#include <SDL.h>

#include <optional>

#include "engine/input/Keyboard.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;

struct Binding {
  SDL_Scancode first;
  SDL_Scancode second;
  int button;
  Point tilt;
};

constexpr Binding kBindings[] = {
    {SDL_SCANCODE_UP, SDL_SCANCODE_W, 0, {0, -1}},    {SDL_SCANCODE_DOWN, SDL_SCANCODE_S, 0, {0, 1}},
    {SDL_SCANCODE_LEFT, SDL_SCANCODE_A, 0, {-1, 0}},  {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D, 0, {1, 0}},
    {SDL_SCANCODE_SPACE, SDL_SCANCODE_J, kKeyAction}, {SDL_SCANCODE_1, SDL_SCANCODE_K, kKeyButton1},
    {SDL_SCANCODE_2, SDL_SCANCODE_L, kKeyButton2},    {SDL_SCANCODE_3, SDL_SCANCODE_U, kKeyButton3},
    {SDL_SCANCODE_4, SDL_SCANCODE_I, kKeyButton4},    {SDL_SCANCODE_5, SDL_SCANCODE_O, kKeySpecial},
};

Keyboard& keyboard() { return Director::get().getKeyboard(); }

/// The game's point at `x` and `y`, fractions of the window from its top left corner; none while the picture fills
/// nothing of the window. The picture may fill only a part of it.
std::optional<Point> gamePoint(float x, float y) {
  const Director& director = Director::get();
  const Size frame = director.getFrameSize();
  const Rect shown = director.getViewport();
  if (shown.size.isEmpty()) return std::nullopt;
  const Size size = winSize();
  const Point pixel(x * frame.width - shown.minX(), (1 - y) * frame.height - shown.minY());
  return Point(pixel.x / shown.size.width * size.width, pixel.y / shown.size.height * size.height);
}

void touch(TouchPhase phase, float x, float y, int finger) {
  if (const std::optional<Point> at = gamePoint(x, y))
    Director::get().getTouchDispatcher().dispatch(phase, *at, finger);
}

/// The game's point of a mouse's position, in the window's pixels.
std::optional<Point> mousePoint(int x, int y) {
  const Size frame = Director::get().getFrameSize();
  return gamePoint(static_cast<float>(x) / frame.width, static_cast<float>(y) / frame.height);
}

void edit(SDL_Keycode key) {
  if (key == SDLK_BACKSPACE) keyboard().edit(EditKey::Backspace);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) keyboard().edit(EditKey::Return);
  if (key == SDLK_ESCAPE) keyboard().edit(EditKey::Escape);
}

/// Where the event puts a finger down or lifts it, in the game: none for any other event.
std::optional<Point> tapPoint(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mousePoint(event.button.x, event.button.y);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;  // a pad
      return gamePoint(event.tfinger.x, event.tfinger.y);
    default: return std::nullopt;
  }
}

/// Sees each event as it is read from the window system's queue, before any is handled; the window system's events
/// are read on the main thread, which pumps them between frames.
///
/// The window system gives a key its typed text as it reads the key from its queue, and only while the text input is
/// on; the frame handles the events after it has read them all. A tap that gives an input the focus is handled then,
/// too late for the keys typed just after it in the same frame. So a tap on an input turns the text input on as it is
/// read, and the keys after it carry their text; followFocus() turns it off again if the tap gave it no focus. A tap
/// anywhere else leaves it off, so that an input method that composes does not take the movement and skill keys
/// pressed after it.
int typeAfterTaps(void* /*input*/, SDL_Event* event) {
  if (SDL_IsTextInputActive()) return 0;
  const std::optional<Point> at = tapPoint(*event);
  if (at && Director::get().getTouchDispatcher().hasTextInputAt(*at)) SDL_StartTextInput();
  return 0;
}

}  // namespace

DesktopInput::DesktopInput() { SDL_AddEventWatch(&typeAfterTaps, this); }

DesktopInput::~DesktopInput() { SDL_DelEventWatch(&typeAfterTaps, this); }

void DesktopInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.which,
                         event.button.x, event.button.y);
    case SDL_MOUSEMOTION: return handleMouse(TouchPhase::Moved, event.motion.which, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN: return handleFinger(TouchPhase::Began, event.tfinger);
    case SDL_FINGERMOTION: return handleFinger(TouchPhase::Moved, event.tfinger);
    case SDL_FINGERUP: return handleFinger(TouchPhase::Ended, event.tfinger);
    case SDL_KEYDOWN: return handleKeyDown(event.key);
    case SDL_KEYUP: mHeld.erase(event.key.keysym.scancode); return publishKeys();
    case SDL_TEXTINPUT: return keyboard().type(event.text.text);
    case SDL_TEXTEDITING: return keyboard().compose(event.edit.text);
    default: return;
  }
}

void DesktopInput::releaseAll() {
  Director::get().getTouchDispatcher().cancelAll();
  mFingerIds.clear();
  releaseKeys();
}

void DesktopInput::followFocus() {
  const bool typing = keyboard().getFocus() != nullptr;
  if (std::exchange(mTyping, typing) != typing && typing) releaseKeys();
  if (typing == static_cast<bool>(SDL_IsTextInputActive())) return;
  if (typing) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void DesktopInput::handleMouse(TouchPhase phase, std::uint32_t device, int x, int y) {
  if (device == SDL_TOUCH_MOUSEID) return;  // the echo of a real finger
  if (const std::optional<Point> at = mousePoint(x, y))
    Director::get().getTouchDispatcher().dispatch(phase, *at, kMouseFinger);
}

void DesktopInput::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad
  if (phase == TouchPhase::Began) mFingerIds[event.fingerId] = ++mLastFingerId;
  const auto finger = mFingerIds.find(event.fingerId);
  if (finger == mFingerIds.end()) return;
  const int id = finger->second;
  if (phase == TouchPhase::Ended) mFingerIds.erase(finger);
  touch(phase, event.x, event.y, id);
}

void DesktopInput::handleKeyDown(const SDL_KeyboardEvent& event) {
  if (keyboard().getFocus()) return edit(event.keysym.sym);
  if (event.repeat) return;
  // Without an input they answer the dialog in front.
  if (const SDL_Keycode key = event.keysym.sym; key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
    return edit(key);
  }
  mHeld.insert(event.keysym.scancode);
  publishKeys();
}

void DesktopInput::releaseKeys() {
  mHeld.clear();
  publishKeys();
}

/// Tells the keyboard what has changed.
void DesktopInput::publishKeys() {
  Point tilt;
  for (const Binding& binding : kBindings) {
    const bool down = mHeld.contains(binding.first) || mHeld.contains(binding.second);
    if (down) tilt += binding.tilt;
    if (binding.button == 0 || down == ((mButtons & binding.button) != 0)) continue;
    mButtons ^= binding.button;
    if (down) {
      keyboard().press(binding.button);
    } else {
      keyboard().release(binding.button);
    }
  }
  if (std::exchange(mTilt, tilt) != tilt) keyboard().moveStick(tilt.normalized());
}

}  // namespace engine
