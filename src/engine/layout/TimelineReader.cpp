/*
 * Builds the timelines of a layout from the "timeline" children of its root element. For each of
 * their children, readTrack() looks up the target node by id and splits the keys, and readKey()
 * turns each value into what the animated property needs. A track with an unknown target or
 * malformed keys is reported and left out, while the others are still added. The targets must be
 * complete beforehand, as ids are looked up at once.
 */
#include "engine/layout/TimelineReader.h"

#include "engine/layout/Theme.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using Property = Timelines::Property;

/// `key` is an element with the attributes "time" and "value".
Timelines::Key readKey(const LayoutElement& key, Property property, const TimelineTarget& target, const Theme& theme) {
  Timelines::Key result;
  result.time = key.number("time");
  // A point uses the first two numbers and leaves the third at 0.
  const auto setPoint = [&](Point point) { result.numbers = {point.x, point.y, 0}; };
  switch (property) {
    // Read against the target's own frame, since the same text can mean another place under
    // another parent.
    case Property::Position: setPoint(key.position("value", target.frame)); break;
    case Property::Scale: setPoint(key.pair("value", {1, 1})); break;
    case Property::Rotation:
    case Property::Opacity: result.numbers[0] = key.number("value"); break;
    // Stored as 1 or 0.
    case Property::Visible: result.numbers[0] = key.flag("value"); break;
    case Property::Image: result.image = key.text("value"); break;
    case Property::Color: result.numbers = Timelines::numbersOf(theme.color(key, "value")); break;
  }
  return result;
}

std::optional<Timelines::Track> readTrack(const LayoutElement& element, const TimelineTargets& targets,
                                          const Theme& theme) {
  const auto target = targets.find(element.text("target"));
  if (target == targets.end()) {
    element.fault("no node has the id '" + element.text("target") + "'");
    return std::nullopt;
  }
  Timelines::Track track;
  track.target = target->second.node;
  // The index is cast, so the names must follow the order of the Property enumerators.
  track.property = static_cast<Property>(
      element.choice("property", {"at", "scale", "rotation", "opacity", "color", "visible", "image"}));
  for (const std::string& text : splitTrimmed(element.text("keys"), ';')) {
    const std::vector<std::string> parts = splitTrimmed(text, ':');
    // The copy keeps where the element stands, so faults in a key's value point to the track. Its
    // attributes are then replaced by the two that readKey() expects.
    LayoutElement key = element;
    key.attributes = {{"time", parts.front()}, {"value", parts.back()}};
    // "0.5: 10,20" gives time 0.5 and value "10,20". The count is tested first, so a text without
    // a colon is never read as a time. The first time may not be negative; equal times pass, but 1
    // followed by 0.5 rejects the whole track.
    if (parts.size() != 2 || key.number("time") < (track.keys.empty() ? 0 : track.keys.back().time)) {
      element.fault("keys are \"seconds: value\", by rising time");
      return std::nullopt;
    }
    track.keys.push_back(readKey(key, track.property, target->second, theme));
  }
  element.reportUnread();
  return track;
}

}  // namespace

Timelines* readTimelines(const LayoutElement& rootElement, Node& root, const TimelineTargets& targets,
                         const Theme& theme) {
  auto* timelines = make<Timelines>(&root);
  for (const LayoutElement& element : rootElement.children) {
    if (element.name != "timeline") continue;
    std::vector<Timelines::Track> tracks;
    for (const LayoutElement& child : element.children) {
      if (auto track = readTrack(child, targets, theme)) tracks.push_back(std::move(*track));
    }
    timelines->add(element.text("name"), std::move(tracks));
    // Read even without "autoplay", so that it is not left unread when reportUnread() runs.
    const bool loop = element.flag("loop");
    // Playing goes by name, so the timeline has to be added first.
    if (element.flag("autoplay")) timelines->play(element.text("name"), loop);
    element.reportUnread();
  }
  return timelines;
}

}  // namespace engine
