#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"

namespace engine {
class SpriteFrame;
}

/// The stock of actions. Times are in seconds, angles in degrees, opacities from 0 to 255.
///
///     tip->runAction(act::sequence({act::moveBy(0.5, {0, 40}), act::fadeOut(0.2), act::removeSelf()}));
namespace engine::act {

TimedAction* moveTo(float seconds, Point position);
/// Adds to whatever else moves the node meanwhile, as jumpBy() and bezierBy() do.
TimedAction* moveBy(float seconds, Point offset);
TimedAction* jumpTo(float seconds, Point position, float height, int jumps = 1);
TimedAction* jumpBy(float seconds, Point offset, float height, int jumps = 1);
TimedAction* bezierTo(float seconds, Point control1, Point control2, Point end);
/// The three points are offsets from where the node starts.
TimedAction* bezierBy(float seconds, Point control1, Point control2, Point end);

TimedAction* scaleTo(float seconds, float scale);
TimedAction* scaleTo(float seconds, float x, float y);
TimedAction* scaleBy(float seconds, float factor);
TimedAction* scaleBy(float seconds, float x, float y);
/// Takes the shorter way round.
TimedAction* rotateTo(float seconds, float degrees);
TimedAction* rotateBy(float seconds, float degrees);
TimedAction* skewTo(float seconds, float x, float y);
/// Turns the node like a card: from 0 by 90 turns it away, from 270 by 90 turns it into view.
TimedAction* flipCard(float seconds, float fromDegrees, float byDegrees);

TimedAction* fadeTo(float seconds, int opacity);
/// These two start from fully clear and fully opaque, whatever the node's opacity is.
TimedAction* fadeIn(float seconds);
TimedAction* fadeOut(float seconds);
TimedAction* tintTo(float seconds, Color color);
/// Ends with the visibility that it started with.
TimedAction* blink(float seconds, int times);

/// For a Sprite: shows the frames in turn. The last one stays, unless the sprite's own is to be restored.
TimedAction* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame, bool restore = false);
/// For a ProgressBar, in per cent.
TimedAction* progressTo(float seconds, float percentage);
TimedAction* progressFromTo(float seconds, float from, float to);
/// Calls `apply` with the progress, from 0 to 1, every frame.
TimedAction* tween(float seconds, std::function<void(float)> apply);

TimedAction* delay(float seconds);
TimedAction* call(std::function<void()> function);
/// Like call(), and hands over the node that runs the action.
TimedAction* callWithNode(std::function<void(Node&)> function);
TimedAction* show();
TimedAction* hide();
TimedAction* place(Point position);
TimedAction* removeSelf();

/// One after the other. When a step stops the sequence, as by removing the node, the steps without a length that
/// follow it directly still run.
TimedAction* sequence(const std::vector<TimedAction*>& steps);
/// All at once, for as long as the longest.
TimedAction* spawn(const std::vector<TimedAction*>& parts);
TimedAction* repeat(TimedAction* action, int times);
Action* forever(TimedAction* action);
/// `act::eased(act::scaleTo(0.3, 1), ease::backOut)`
TimedAction* eased(TimedAction* action, Easing easing);

}  // namespace engine::act
