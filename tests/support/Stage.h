#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
class GlRenderer;
class Window;
}  // namespace engine

namespace test {

/// A fresh director with an empty running scene, driven by the test: time passes only in step(), and input goes
/// through the real dispatchers. Nothing is drawn until a screenshot is asked for; that opens an off-screen GL window.
///
/// Every call that acts as a player ends with a frame, and a frame frees the nodes that nothing holds.
class Stage {
 public:
  /// The length of a frame, in seconds.
  static constexpr float kFrame = 0.025f;

  explicit Stage(engine::Size size = {1136, 640});
  ~Stage();

  engine::Director& director() const { return engine::Director::get(); }
  engine::Scene& scene() const { return *director().getRunningScene(); }

  /// Makes a node and adds it to the scene.
  template <typename T, typename... Args>
  T* add(Args&&... args) {
    T* node = engine::make<T>(std::forward<Args>(args)...);
    scene().addChild(node);
    return node;
  }

  void step(int frames = 1);
  /// The length of the frames that step() makes from now on; kFrame unless a test sets another.
  void setFrameLength(float seconds) { mFrameLength = seconds; }
  float frameLength() const { return mFrameLength; }
  /// How many frames the stages of this process have begun, all told. Any thread may read it: a watchdog tells by it
  /// whether the game moves on.
  static std::uint64_t framesBegun();
  /// Steps the frames that cover `seconds`.
  void run(float seconds);
  /// Steps until `condition` holds; false when it still does not after `maxSeconds` of frames.
  [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float maxSeconds = 10);
  /// `hook` is called before each frame with its length: the place to move another clock along.
  void setFrameHook(std::function<void(float seconds)> hook) { mFrameHook = std::move(hook); }
  const std::function<void(float seconds)>& getFrameHook() const { return mFrameHook; }

  void touchDown(engine::Point at, int finger = 0);
  void touchMove(engine::Point to, int finger = 0);
  void touchUp(engine::Point at, int finger = 0);
  void tap(engine::Point at);
  /// Taps the screen at the centre of `node`; whatever takes touches there gets it.
  void tap(const engine::Node& node);
  /// Comes down, moves in `steps` even steps of one frame each, and lifts.
  void drag(engine::Point from, engine::Point to, int steps = 8);

  void keyDown(engine::Key key);
  void keyUp(engine::Key key);
  /// x goes right and y goes down; zero lets go.
  void moveStick(engine::Point tilt);
  /// These two reach the edit box that has the focus.
  void type(std::string_view text);
  void pressEditKey(engine::EditKey key);

  /// What OpenGL draws of the scene now.
  engine::Image screenshot();
  /// The renderer of the screenshots, its window opened if need be; null without OpenGL.
  engine::GlRenderer* renderer();
  /// Saves a screenshot, making folders as needed. A relative path is taken from screenshots/ in the build folder.
  void savePng(const std::string& path);

 private:
  void touch(engine::TouchPhase phase, engine::Point at, int finger);

  std::function<void(float)> mFrameHook;
  std::unique_ptr<engine::Window> mWindow;
  float mFrameLength = kFrame;
};

/// While it lasts, the stage's frames are `seconds` long; then they are as long as before.
class FrameLength {
 public:
  FrameLength(Stage& stage, float seconds) : mStage(stage), mBefore(stage.frameLength()) {
    stage.setFrameLength(seconds);
  }
  ~FrameLength() { mStage.setFrameLength(mBefore); }
  FrameLength(const FrameLength&) = delete;
  FrameLength& operator=(const FrameLength&) = delete;

 private:
  Stage& mStage;
  float mBefore;
};

/// The colour of a screenshot's pixel whose lower left corner is at `point`, y up.
engine::Color colorAt(const engine::Image& image, engine::Point point);

/// The pixels that differ between two pictures of the window, row by row from the top, as a screenshot holds them.
std::vector<bool> changed(const engine::Image& one, const engine::Image& other);

/// The pixels of the window that `node` paints: those that change when it is hidden. It is left shown or hidden as it
/// was.
std::vector<bool> paintedBy(Stage& stage, engine::Node& node);

/// What `over` hides of `under`, pixel by pixel: how many pixels `under` paints (those that change when it is hidden)
/// while `over` is hidden, and how many of those `over` paints when shown.
struct Covering {
  std::size_t painted = 0;
  std::size_t covered = 0;
};
Covering covering(Stage& stage, engine::Node& over, engine::Node& under);

/// How many pixels that `node` paints (with `ground` hidden) lie outside those that `ground` paints (with `node`
/// hidden), as a word that should keep to its ribbon. Both are left shown or hidden as they were.
std::size_t paintedOff(Stage& stage, engine::Node& node, engine::Node& ground);

/// How many pixels of the window that `node` paints lie within `radius` of `centre`, as a mark over a round face.
std::size_t paintedWithin(Stage& stage, engine::Node& node, engine::Point centre, float radius);

}  // namespace test

namespace engine {

// How GoogleTest prints them.
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);

}  // namespace engine
