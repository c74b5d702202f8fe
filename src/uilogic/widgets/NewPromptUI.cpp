#include "uilogic/widgets/NewPromptUI.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "graph/Kit.h"
#include "uilogic/Huds.h"

using namespace engine;

namespace {

constexpr float kFontSize = 22;
constexpr float kPadding = 30;
constexpr float kSwing = 30;
constexpr float kSwingSeconds = 0.3f;
/// How close the bubble may come to the window's sides, and to a frame's: past its border and the edges of the panels
/// inside it.
constexpr float kWindowMargin = 8;
constexpr float kFrameMargin = 20;
/// The room that a bubble leaves between itself and its target, for its arrow.
constexpr float kTargetGap = 12;

struct Pose {
  Point restOffset;
  Point swing;
  float arrowRotation;
  Point arrowAnchor;
  Point arrowPosition;
};

std::optional<Pose> poseFor(int side, Size bubble, float arrowWidth) {
  const auto [width, height] = bubble;
  const float beside = (width + arrowWidth) / 2;
  switch (side) {
    case NewPromptUI::kRight: return Pose{{beside, 0}, {kSwing, 0}, 0, anchor::kTopRight, {-width / 2 + 4, height / 8}};
    case NewPromptUI::kLeft:
      return Pose{{-beside, 0}, {-kSwing, 0}, 90, anchor::kTopLeft, {width / 2 + 15, height / 8}};
    case NewPromptUI::kBelow:
      return Pose{
          {width / 2 - 20, -height / 2}, {0, -kSwing}, 90, anchor::kTopLeft, {-width / 2 + 40, height / 2 + 12}};
    case NewPromptUI::kAbove:
      return Pose{
          {width / 2 - 20, height / 2}, {0, -kSwing}, 180, anchor::kTopLeft, {-width / 2 + 40, -height / 2 - 12}};
    default: return std::nullopt;
  }
}

/// How far a bubble of `size` whose middle is at `middle` must move, away from `target` towards `side`, so that it
/// covers no part of the target anywhere on its swing. Only the bubble above swings towards its target.
Point clearOf(const Rect& target, Point middle, Size size, int side) {
  switch (side) {
    case NewPromptUI::kBelow: return {0, std::min(target.minY() - kTargetGap - (middle.y + size.height / 2), 0.f)};
    case NewPromptUI::kAbove:
      return {0, std::max(target.maxY() + kTargetGap + kSwing - (middle.y - size.height / 2), 0.f)};
    case NewPromptUI::kRight: return {std::max(target.maxX() + kTargetGap - (middle.x - size.width / 2), 0.f), 0};
    case NewPromptUI::kLeft: return {std::min(target.minX() - kTargetGap - (middle.x + size.width / 2), 0.f), 0};
    default: return {};
  }
}

}  // namespace

void NewPromptUI::showNewConfirmDialog(const std::string& text, int side, Node* parent, Point position, Point restPoint,
                                       const std::optional<Bounds>& bounds) {
  Node& container = addNode(*this, restPoint);
  Sprite& arrow = addSprite(container, "Newbie_tiparrow.png");
  Label& label = addLabel(container, text, kFontSize, {}, color::kYellow);
  const Size bubble(label.getContentSize().width + kPadding, label.getContentSize().height * 2);
  container.addChild(make<NineSlice>("TaskOptionBG.png", bubble));
  label.setDepth(1);

  const float arrowWidth = arrow.getContentSize().width;
  const auto worldAt = [&](Point rest) { return parent ? parent->convertToWorld(position + rest) : position + rest; };
  const auto middleAt = [&](Point rest) { return worldAt(rest).x; };
  // The sides between which the bubble stays: the window's, and the frame's where it is narrower.
  float left = kWindowMargin;
  float right = winSize().width - kWindowMargin;
  if (bounds && bounds->frame) {
    left = std::max(left, bounds->frame->minX() + kFrameMargin);
    right = std::min(right, bounds->frame->maxX() - kFrameMargin);
  }
  // How far a bubble with that middle must move to stay inside: 0 where it fits.
  const auto shiftInside = [&](float middle) {
    return std::max(left - (middle - bubble.width / 2), 0.0f) + std::min(right - (middle + bubble.width / 2), 0.0f);
  };
  // A bubble beside its target that lacks the room on that side takes the other, rather than cover the target.
  if (side == kLeft || side == kRight) {
    const int other = side == kLeft ? kRight : kLeft;
    const auto here = poseFor(side, bubble, arrowWidth);
    const auto there = poseFor(other, bubble, arrowWidth);
    if (shiftInside(middleAt(restPoint + here->restOffset)) != 0 &&
        shiftInside(middleAt(restPoint + there->restOffset)) == 0)
      side = other;
  }

  Point swingPoint;
  if (const auto pose = poseFor(side, bubble, arrowWidth)) {
    arrow.setRotation(pose->arrowRotation);
    arrow.setAnchorPoint(pose->arrowAnchor);
    arrow.setPosition(pose->arrowPosition);
    restPoint += pose->restOffset;
    // Beside the window's edge, the bubble moves inwards and its arrow stays on what it points at.
    const float shift = shiftInside(middleAt(restPoint));
    restPoint.x += shift;
    arrow.setPositionX(arrow.getPositionX() - shift);
    if (bounds) restPoint += clearOf(bounds->target, worldAt(restPoint), bubble, side);
    swingPoint = restPoint + pose->swing;
  }
  container.setPosition(restPoint);
  container.runAction(
      act::forever(act::sequence({act::moveTo(kSwingSeconds, swingPoint), act::moveTo(kSwingSeconds, restPoint)})));

  setPosition(position);
  if (parent) parent->addChild(this);
}

void NewPromptUI::setContent(const std::string& text, int side, Point position, Point restPoint,
                             const std::optional<Bounds>& bounds) {
  Node* hud = TownHud::current();
  if (!hud) return;
  if (text.empty()) {
    hud->addChild(this);
  } else {
    showNewConfirmDialog(text, side, hud, position, restPoint, bounds);
  }
}
