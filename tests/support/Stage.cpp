/*
 * Drives the engine's one director frame by frame for a test, and compares pictures of the window
 * to tell which pixels a node paints. Each input helper hands its event to the director's
 * dispatcher or keyboard and then goes through step(), where the frame count, the hook and the
 * director's update happen in that order. Screenshots draw the scene as it stands without
 * stepping, so two pictures taken in a row differ only by what was changed between them. The pixel
 * functions build on that: they hide a node, take another picture and put the node's visibility
 * back.
 */
#include "support/Stage.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>

#include "engine/app/Window.h"
#include "engine/render/GlRenderer.h"
#include "support/Folders.h"

using engine::Point;
using engine::TouchPhase;

namespace test {
namespace {

/// Writes `image` as a PNG, for speed before size: the tests' pictures are looked at, not shipped, and a journey takes
/// dozens of them, which at the usual compression cost a fifth of the longest journey's time.
bool writeQuickly(const engine::Image& image, const std::filesystem::path& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  // An empty picture, as screenshot() returns without a renderer, is refused here and ends as a
  // failed expectation in savePng(). The row stride is counted in components, which for 8-bit RGBA
  // is the same as bytes.
  return !image.rgba.empty() && png_image_write_to_file(&png, file.c_str(), 0, image.rgba.data(),
                                                        image.width * engine::Image::kBytesPerPixel, nullptr) != 0;
}

// Relaxed order is enough, because the count stands alone: no other data is published through it.
std::atomic<std::uint64_t> sFramesBegun{0};

// Rounds up to whole frames, so 0.03 s at 0.025 s a frame is 1.2 and gives 2. The small allowance
// keeps a quotient such as 40.000002, really 40, from costing a 41st frame. Zero seconds give zero
// frames.
int framesIn(float seconds, float frame) {
  constexpr float kRoundingError = 0.01f;
  return static_cast<int>(std::ceil(seconds / frame - kRoundingError));
}

}  // namespace

// The director outlives each stage, so it is reset before it gets this stage's size and scene. The
// update of no length comes last, before a test can call scene(), which dereferences the running
// scene.
Stage::Stage(engine::Size size) {
  director().reset();
  director().setFrameSize(size);
  director().replaceScene(engine::make<engine::Scene>());
  director().update(0);
}

Stage::~Stage() { director().reset(); }

// The count and the hook go on even while the director is not animating; only its own update is
// skipped then. The hook runs first, so the director's update sees what the hook has moved.
void Stage::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    sFramesBegun.fetch_add(1, std::memory_order_relaxed);
    if (mFrameHook) mFrameHook(mFrameLength);
    if (director().isAnimating()) director().update(mFrameLength);
  }
}

std::uint64_t Stage::framesBegun() { return sFramesBegun.load(std::memory_order_relaxed); }

void Stage::run(float seconds) { step(framesIn(seconds, mFrameLength)); }

// The condition is checked before the first frame and again after the last. With 0.05 s at 0.025 s
// a frame it is checked three times around two frames; with no time at all it is checked once and
// nothing is stepped.
bool Stage::runUntil(const std::function<bool()>& condition, float maxSeconds) {
  for (int left = framesIn(maxSeconds, mFrameLength); !condition(); --left) {
    if (left <= 0) return false;
    step();
  }
  return true;
}

void Stage::touch(TouchPhase phase, Point at, int finger) {
  director().getTouchDispatcher().dispatch(phase, at, finger);
  step();
}

void Stage::touchDown(Point at, int finger) { touch(TouchPhase::Began, at, finger); }

void Stage::touchMove(Point to, int finger) { touch(TouchPhase::Moved, to, finger); }

void Stage::touchUp(Point at, int finger) { touch(TouchPhase::Ended, at, finger); }

// A point off the screen fails the test and sends no touch. Otherwise a tap takes two frames, one
// for the press and one for the lift.
void Stage::tap(Point at) {
  if (!engine::Rect({}, engine::winSize()).contains(at)) {
    ADD_FAILURE() << "no finger can tap " << testing::PrintToString(at) << ", which is off the screen";
    return;
  }
  touchDown(at);
  touchUp(at);
}

void Stage::tap(const engine::Node& node) { tap(node.convertToWorld(node.getContentSize().center())); }

void Stage::drag(Point from, Point to, int steps) {
  touchDown(from);
  // Starts at 1 because the press already stands at `from`; the last step lands exactly on `to`.
  // From x 0 to 80 in 8 steps the finger goes 10, 20 and so on to 80, and the whole drag takes 10
  // frames.
  for (int i = 1; i <= steps; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  touchUp(to);
}

void Stage::keyDown(engine::Key key) {
  director().getKeyboard().press(key);
  step();
}

void Stage::keyUp(engine::Key key) {
  director().getKeyboard().release(key);
  step();
}

void Stage::moveStick(Point tilt) {
  director().getKeyboard().moveStick(tilt);
  step();
}

void Stage::type(std::string_view text) {
  // The expectation does not stop the test: the text is still sent and the frame still passes.
  EXPECT_TRUE(director().getKeyboard().getFocus()) << "no edit box has the focus to type \"" << text << '"';
  director().getKeyboard().type(text);
  step();
}

void Stage::pressEditKey(engine::EditKey key) {
  director().getKeyboard().edit(key);
  step();
}

engine::Image Stage::screenshot() {
  engine::GlRenderer* drawing = renderer();
  if (!drawing) return {};
  director().draw(*drawing);
  return drawing->readFrame(director().getFrameSize());
}

// The window is opened at the first need and kept while the director's frame size stays the same.
// A changed size closes it and opens another, so a renderer pointer from before the change must
// not be kept.
engine::GlRenderer* Stage::renderer() {
  const engine::Size pixels = director().getFrameSize();
  if (mWindow && mWindow->getPixelSize() != pixels) mWindow.reset();
  if (!mWindow) mWindow = engine::Window::open("stage", pixels, engine::Window::Mode::OffScreen);
  return mWindow ? &mWindow->getRenderer() : nullptr;
}

void Stage::savePng(const std::string& path) {
  // With an absolute `path` the operator drops everything to its left, so the picture goes exactly
  // there.
  const std::filesystem::path file = buildDir() / "screenshots" / path;
  std::filesystem::create_directories(file.parent_path());
  EXPECT_TRUE(writeQuickly(screenshot(), file)) << "cannot save " << file;
}

engine::Color colorAt(const engine::Image& image, Point point) {
  // Images count rows from the top and points count y from the bottom: in a picture 640 high, y 0
  // is row 639.
  return image.colorAt(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
}

// The size is taken from `one` alone, so both pictures must be of the same size.
std::vector<bool> changed(const engine::Image& one, const engine::Image& other) {
  std::vector<bool> pixels(static_cast<std::size_t>(one.width * one.height));
  for (int row = 0; row < one.height; ++row) {
    for (int x = 0; x < one.width; ++x) {
      pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(one.width) + static_cast<std::size_t>(x)] =
          one.colorAt(x, row) != other.colorAt(x, row);
    }
  }
  return pixels;
}

// A node that is hidden already, itself or through a parent, gives no pixels, since both pictures
// are then alike. One painted in the very colour behind it does not count either.
std::vector<bool> paintedBy(Stage& stage, engine::Node& node) {
  const engine::Image shown = stage.screenshot();
  const bool visible = node.isVisible();
  node.setVisible(false);
  const engine::Image hidden = stage.screenshot();
  node.setVisible(visible);
  return changed(shown, hidden);
}

// `over` is measured first, with `under` as it was, and then hidden, so that the parts of `under`
// beneath it show up in the second measure.
Covering covering(Stage& stage, engine::Node& over, engine::Node& under) {
  const bool shown = over.isVisible();
  const std::vector<bool> top = paintedBy(stage, over);
  over.setVisible(false);
  const std::vector<bool> beneath = paintedBy(stage, under);
  over.setVisible(shown);
  Covering result;
  for (std::size_t pixel = 0; pixel < beneath.size(); ++pixel) {
    if (!beneath[pixel]) continue;
    ++result.painted;
    if (top[pixel]) ++result.covered;
  }
  return result;
}

// Each node is measured with the other hidden, so neither can mask the other's pixels. That takes
// four pictures, and each visibility is restored before the next measure needs it.
std::size_t paintedOff(Stage& stage, engine::Node& node, engine::Node& ground) {
  const bool nodeShown = node.isVisible();
  const bool groundShown = ground.isVisible();
  ground.setVisible(false);
  const std::vector<bool> painted = paintedBy(stage, node);
  ground.setVisible(groundShown);
  node.setVisible(false);
  const std::vector<bool> under = paintedBy(stage, ground);
  node.setVisible(nodeShown);
  std::size_t off = 0;
  for (std::size_t pixel = 0; pixel < painted.size(); ++pixel) {
    if (painted[pixel] && !under[pixel]) ++off;
  }
  return off;
}

std::size_t paintedWithin(Stage& stage, engine::Node& node, Point centre, float radius) {
  const std::vector<bool> painted = paintedBy(stage, node);
  const engine::Size window = stage.director().getFrameSize();
  const auto width = static_cast<std::size_t>(window.width);
  std::size_t within = 0;
  for (std::size_t pixel = 0; pixel < painted.size(); ++pixel) {
    // Turns an index that runs row by row from the top into the pixel's middle, y up. In a window
    // of 960x640, pixel 0 is (0.5, 639.5) and pixel 960, the start of the next row, is (0.5,
    // 638.5).
    const Point at{static_cast<float>(pixel % width) + 0.5f, window.height - static_cast<float>(pixel / width) - 0.5f};
    if (painted[pixel] && at.distanceTo(centre) < radius) ++within;
  }
  return within;
}

}  // namespace test

namespace engine {

// GoogleTest finds these by argument-dependent lookup, so they must stay in the namespace of the
// types they print.
void PrintTo(const Point& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

// As the window option writes a size, "960x640", so that a test named by its window reads as one word.
void PrintTo(const Size& size, std::ostream* out) { *out << size.width << 'x' << size.height; }

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

// The unary plus turns a channel into an int; a byte-sized one would otherwise be written as a
// character.
void PrintTo(const Color& color, std::ostream* out) {
  *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

}  // namespace engine
