// The actions that change one property of their node, and those without a length.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/actions/Actions.h"
#include "engine/base/Diagnostics.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine::act {
namespace {

/// `Begin` reads the node as it is at the start, and gives the function that shows each progress of this run. That is
/// stored in place, so that a loop starts its next round without allocating.
template <typename Begin>
class Tween final : public TimedAction {
 public:
  Tween(float seconds, Begin begin) : TimedAction(seconds), mBegin(std::move(begin)) {}
  // Needs a start first: mUpdate is empty until onStart() has filled it.
  void update(float progress) override { (*mUpdate)(progress); }

 private:
  void onStart() override { mUpdate.emplace(mBegin(target())); }

  Begin mBegin;
  std::optional<std::invoke_result_t<Begin&, Node&>> mUpdate;
};

// Has no length, so a sequence gives it one update, at its turn, and the progress carries nothing.
class Call final : public TimedAction {
 public:
  explicit Call(std::function<void(Node&)> function) : TimedAction(0), mFunction(std::move(function)) {}
  void update(float) override { mFunction(target()); }

 private:
  std::function<void(Node&)> mFunction;
};

template <typename Begin>
TimedAction* over(float seconds, Begin begin) {
  return make<Tween<Begin>>(seconds, std::move(begin));
}

/// For an action that needs a node of a certain class.
template <typename T, typename Begin>
TimedAction* overOn(float seconds, const char* className, Begin begin) {
  // The class is checked at each start, as the node is not known before. On a node of another
  // class the action reports the fault, then changes nothing but still takes its full time, so
  // that a sequence around it keeps its timing.
  return over(seconds, [className, begin = std::move(begin)](Node& node) {
    auto* typed = dynamic_cast<T*>(&node);
    if (!typed)
      reportFault("an action for a {} was run on the node tagged {}, which is none", className, node.getTag());
    return [update = typed ? std::optional(begin(*typed)) : std::nullopt](float progress) {
      if (update) (*update)(progress);
    };
  });
}

Point between(Point from, Point to, float progress) {
  return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

/// Moves the node along `path`, whose points are offsets from its start, on top of what else moves it.
template <typename Path>
auto follow(Node& node, Path path) {
  // `start` takes up whatever else has moved the node since the last update. If the path put it at
  // x = 10 and something moved it to 13, `start` shifts by 3, and a path offset of 20 then gives
  // 23. This lets several such actions run on one node and add up.
  return [&node, path, start = node.getPosition(), last = node.getPosition()](float progress) mutable {
    start += node.getPosition() - last;
    node.setPosition(start + path(progress));
    last = node.getPosition();
  };
}

auto jump(Node& node, Point offset, float height, int jumps) {
  return follow(node, [=](float progress) {
    // Each jump is a parabola that peaks at `height` in its middle: with 2 jumps, progress 0.25
    // gives phase 0.5 and 4 * 0.5 * 0.5 = 1 times the height. At progress 1 the phase is 0, so the
    // node lands on `offset`.
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.f);
    return offset * progress + Point(0, 4 * height * phase * (1 - phase));
  });
}

auto bezier(Node& node, Point control1, Point control2, Point end) {
  return follow(node, [=](float t) {
    const float u = 1 - t;
    // A cubic curve whose first point is the origin, so the term in u * u * u drops out.
    return control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
  });
}

auto scale(Node& node, Point to) {
  return [&node, from = Point(node.getScaleX(), node.getScaleY()), to](float progress) {
    const Point now = between(from, to, progress);
    node.setScale(now.x, now.y);
  };
}

auto rotate(Node& node, float from, float to) {
  return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

auto fade(Node& node, int from, int to) {
  return [&node, from, to](float progress) { node.setOpacity(mix(from, to, progress)); };
}

auto fill(ProgressBar& bar, float from, float to) {
  return [&bar, from, to](float progress) { bar.setPercentage(std::lerp(from, to, progress)); };
}

}  // namespace

TimedAction* moveTo(float seconds, Point position) {
  return over(seconds, [=](Node& node) {
    // Positions are absolute: each update overwrites what else has moved the node, whereas the
    // actions built on follow() add to it.
    return [&node, from = node.getPosition(), position](float t) { node.setPosition(between(from, position, t)); };
  });
}

TimedAction* moveBy(float seconds, Point offset) {
  return over(seconds, [=](Node& node) { return follow(node, [offset](float t) { return offset * t; }); });
}

TimedAction* jumpTo(float seconds, Point position, float height, int jumps) {
  // The target becomes an offset when the action starts. If something else moves the node
  // meanwhile, it lands away from `position` by that much.
  return over(seconds, [=](Node& node) { return jump(node, position - node.getPosition(), height, jumps); });
}

TimedAction* jumpBy(float seconds, Point offset, float height, int jumps) {
  return over(seconds, [=](Node& node) { return jump(node, offset, height, jumps); });
}

TimedAction* bezierTo(float seconds, Point control1, Point control2, Point end) {
  return over(seconds, [=](Node& node) {
    // The control points are given in the same space as the node's position, and follow() needs
    // them as offsets from its start.
    const Point start = node.getPosition();
    return bezier(node, control1 - start, control2 - start, end - start);
  });
}

TimedAction* bezierBy(float seconds, Point control1, Point control2, Point end) {
  return over(seconds, [=](Node& node) { return bezier(node, control1, control2, end); });
}

TimedAction* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

TimedAction* scaleTo(float seconds, float x, float y) {
  return over(seconds, [=](Node& node) { return scale(node, {x, y}); });
}

TimedAction* scaleBy(float seconds, float factor) { return scaleBy(seconds, factor, factor); }

TimedAction* scaleBy(float seconds, float x, float y) {
  // The goal is worked out from the scale at the start, so repeated rounds multiply: a factor of 2
  // run twice makes a scale of 1 into 4.
  return over(seconds, [=](Node& node) { return scale(node, {node.getScaleX() * x, node.getScaleY() * y}); });
}

TimedAction* rotateTo(float seconds, float degrees) {
  return over(seconds, [=](Node& node) {
    // Turns the short way, by 180 degrees at most, and ends on exactly `degrees`. From 350 to 10
    // the difference is -340, whose remainder is 20, so the turn runs from -10 to 10.
    return rotate(node, degrees - std::remainder(degrees - node.getRotation(), 360.f), degrees);
  });
}

TimedAction* rotateBy(float seconds, float degrees) {
  // The angle is not wrapped, so 720 gives two full turns.
  return over(seconds, [=](Node& node) { return rotate(node, node.getRotation(), node.getRotation() + degrees); });
}

TimedAction* skewTo(float seconds, float x, float y) {
  return over(seconds, [=](Node& node) {
    return [&node, from = Point(node.getSkewX(), node.getSkewY()), to = Point(x, y)](float progress) {
      const Point now = between(from, to, progress);
      node.setSkew(now.x, now.y);
    };
  });
}

TimedAction* flipCard(float seconds, float fromDegrees, float byDegrees) {
  return over(seconds, [=](Node& node) {
    // The node's present turn is not read: each run begins at `fromDegrees`.
    return [=, &node](float progress) { node.setTurn(fromDegrees + byDegrees * progress); };
  });
}

TimedAction* fadeTo(float seconds, int opacity) {
  return over(seconds, [=](Node& node) { return fade(node, node.getOpacity(), opacity); });
}

TimedAction* fadeIn(float seconds) {
  // Begins at 0 whatever the node's opacity is, so a half faded node jumps to transparent first;
  // fadeTo() goes on from the present value.
  return over(seconds, [](Node& node) { return fade(node, 0, kOpaque); });
}

TimedAction* fadeOut(float seconds) {
  return over(seconds, [](Node& node) { return fade(node, kOpaque, 0); });
}

TimedAction* tintTo(float seconds, Color color) {
  return over(seconds, [=](Node& node) {
    return [&node, from = node.getColor(), color](float progress) { node.setColor(mix(from, color, progress)); };
  });
}

TimedAction* blink(float seconds, int times) {
  return over(seconds, [=](Node& node) {
    return [&node, times, wasVisible = node.isVisible()](float progress) {
      // Each blink is hidden for its first half and shown for its second: with 2 blinks the node
      // is hidden up to progress 0.25, then shown until 0.5. The end puts back the visibility
      // found at the start, so a hidden node is hidden again.
      node.setVisible(progress >= 1 ? wasVisible : std::fmod(progress * static_cast<float>(times), 1.f) > 0.5f);
    };
  });
}

TimedAction* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame, bool restore) {
  // Without frames the clamp below would have an upper bound of -1, and there would be no frame to
  // show.
  if (frames.empty()) return delay(0);
  // The runs share one list, so a new round copies a pointer and not the frames' handles.
  const auto held = std::make_shared<const std::vector<Handle<SpriteFrame>>>(frames.begin(), frames.end());
  const auto count = static_cast<float>(frames.size());
  return overOn<Sprite>(count * secondsPerFrame, "Sprite", [=](Sprite& sprite) {
    return [=, &sprite, own = Handle<SpriteFrame>(sprite.getFrame())](float progress) {
      // With 4 frames, progress 0.5 shows index 2, and progress 1 would give 4 but is held to 3.
      // The clamp comes before the cast because a negative float has no valid unsigned value.
      const auto index = static_cast<std::size_t>(std::clamp(progress * count, 0.f, count - 1));
      sprite.setFrame(restore && progress >= 1 ? own : (*held)[index]);
    };
  });
}

TimedAction* progressTo(float seconds, float percentage) {
  return overOn<ProgressBar>(seconds, "ProgressBar",
                             [=](ProgressBar& bar) { return fill(bar, bar.getPercentage(), percentage); });
}

TimedAction* progressFromTo(float seconds, float from, float to) {
  return overOn<ProgressBar>(seconds, "ProgressBar", [=](ProgressBar& bar) { return fill(bar, from, to); });
}

TimedAction* tween(float seconds, std::function<void(float)> apply) {
  // The reference points at the function kept inside the action, which outlives each run. Any
  // state in `apply` therefore carries over from one round to the next. `apply` must not be empty.
  return over(seconds, [apply = std::move(apply)](Node&) { return std::cref(apply); });
}

TimedAction* delay(float seconds) {
  return tween(seconds, [](float) {});
}

TimedAction* call(std::function<void()> function) {
  // An empty function is accepted here and does nothing; callWithNode() needs one that can be
  // called.
  return callWithNode([function = std::move(function)](Node&) {
    if (function) function();
  });
}

TimedAction* callWithNode(std::function<void(Node&)> function) { return make<Call>(std::move(function)); }

TimedAction* show() {
  return callWithNode([](Node& node) { node.setVisible(true); });
}

TimedAction* hide() {
  return callWithNode([](Node& node) { node.setVisible(false); });
}

TimedAction* place(Point position) {
  // A moveBy() under way on the node goes on from the new position, since follow() counts this as
  // outside movement.
  return callWithNode([position](Node& node) { node.setPosition(position); });
}

TimedAction* removeSelf() {
  return callWithNode([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine::act
