/*
 * Plays one timeline at a time by turning a clock into property values for nodes. play() samples
 * how the nodes stand and sets the clock to minus the tween length; a timer on the root then calls
 * advance(), which moves the clock and has apply() write the tracks' values. Below zero the values
 * blend from the samples to the first keys, later between the two keys around the clock. Samples
 * and tracks are matched by index, so a playing timeline's tracks must keep their order.
 */
#include "engine/layout/Timelines.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Diagnostics.h"
#include "engine/sprites/Sprite.h"

namespace engine {
namespace {

using Numbers = Timelines::Numbers;
using Property = Timelines::Property;

constexpr const char* kTimer = "timeline";

Numbers mix(const Numbers& from, const Numbers& to, float share) {
  return {std::lerp(from[0], to[0], share), std::lerp(from[1], to[1], share), std::lerp(from[2], to[2], share)};
}

Numbers currentValue(const Node& node, Property property) {
  switch (property) {
    case Property::Position: return {node.getPositionX(), node.getPositionY()};
    case Property::Scale: return {node.getScaleX(), node.getScaleY()};
    case Property::Rotation: return {node.getRotation()};
    case Property::Opacity: return {static_cast<float>(node.getOpacity())};
    case Property::Color: return Timelines::numbersOf(node.getColor());
    // Visible and Image have nothing to blend from; setValue() ignores the numbers for them and
    // takes the reached key instead.
    default: return {};
  }
}

/// `key` is the last one that has been reached, which is what the properties without a blend show.
void setValue(Node& node, Property property, const Numbers& value, const Timelines::Key& key) {
  // A blend leaves fractions: 127.6 becomes 128 here, where a bare cast would give 127.
  const auto whole = [&](int index) { return static_cast<int>(std::lround(value[index])); };
  switch (property) {
    case Property::Position: return node.setPosition(value[0], value[1]);
    case Property::Scale: return node.setScale(value[0], value[1]);
    case Property::Rotation: return node.setRotation(value[0]);
    case Property::Opacity: return node.setOpacity(whole(0));
    case Property::Color: return node.setColor({whole(0), whole(1), whole(2)});
    case Property::Visible: return node.setVisible(key.numbers[0] != 0);
    case Property::Image:
      // The same key stays reached over many ticks, so the image is set only when its name
      // changes.
      if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->getImageName() != key.image) {
        sprite->setImage(key.image);
      }
  }
}

}  // namespace

Numbers Timelines::numbersOf(Color color) {
  return {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)};
}

Timelines::Timelines(Node* root) : mRoot(root) {}

float Timelines::getDuration(const std::string& name) const {
  float duration = 0;
  if (!has(name)) return duration;
  // The longest track decides: last keys at 1 and 2.5 give 2.5. This relies on sorted keys and on
  // no track being empty.
  for (const Track& track : mTimelines.at(name)) duration = std::max(duration, track.keys.back().time);
  return duration;
}

void Timelines::play(const std::string& name, bool loop, float tweenSeconds) {
  if (!has(name)) return reportFault("the layout has no timeline '{}'", name);
  if (!mRoot) return;
  mPlaying = name;
  mLoop = loop;
  mTweenSeconds = std::max(0.0f, tweenSeconds);
  mTime = -mTweenSeconds;
  mTweenStarts.clear();
  for (const Track& track : mTimelines.at(name)) {
    // A track whose node is gone still takes a slot, or the later samples would belong to the
    // wrong tracks.
    mTweenStarts.push_back(track.target ? currentValue(*track.target, track.property) : Numbers());
  }
  apply();
  mRoot->schedule(kTimer, 0, [self = Handle<Timelines>(this)](float seconds) { self->advance(seconds); });
}

void Timelines::stop() {
  mPlaying.clear();
  keepForFrame();  // the timer may be all that holds this
  if (mRoot) mRoot->unschedule(kTimer);
}

void Timelines::advance(float seconds) {
  // A copy, since stop() clears mPlaying before the callback receives the name.
  const std::string name = mPlaying;
  const float duration = getDuration(name);
  mTime += seconds;
  const bool ended = mTime >= duration;
  // The overshoot is kept: with a duration of 2, a time of 2.1 goes on at 0.1. The clock never
  // falls below zero here, so a loop doesn't repeat the tween.
  if (ended && mLoop && duration > 0) mTime = std::fmod(mTime, duration);
  apply();
  if (!ended) return;
  // Stopping comes before the callback, so that a timeline which the callback starts is left
  // running.
  if (!mLoop) stop();
  if (const auto callback = mOnCompleted) callback(name);
}

void Timelines::apply() {
  const std::vector<Track>& tracks = mTimelines.at(mPlaying);
  for (size_t index = 0; index < tracks.size(); ++index) {
    const auto& [target, property, keys] = tracks[index];
    if (!target) continue;
    const auto next = std::find_if(keys.begin(), keys.end(), [this](const Key& key) { return key.time > mTime; });
    // Before the first key there is no earlier one, so the first stands in; after the last, the
    // last one holds.
    const Key& reached = next == keys.begin() ? *next : next[-1];
    Numbers value = reached.numbers;
    if (mTime < 0) {
      // With a tween of 0.5, the clock at -0.125 gives a share of 0.75.
      value = mix(mTweenStarts[index], value, 1 + mTime / mTweenSeconds);
    } else if (next != keys.begin() && next != keys.end()) {
      // Keys at 1 and 3 with the clock at 1.5 give 0.25. The divisor is above zero, because `next`
      // is later than the clock and `reached` is not.
      value = mix(value, next->numbers, (mTime - reached.time) / (next->time - reached.time));
    }
    setValue(*target, property, value, reached);
  }
}

}  // namespace engine
