/*
 * Places what hangs on a creature: an anchor over the head, another at the feet, the name, and the
 * count-down of invincibility. The anchors are empty child nodes, and the init methods must have
 * made them before the others move or replace them. The count-down runs on mInvincibleTimes, which
 * has to be set before it starts, and on a one-second timer that puts up a new label at each tick.
 */
#include <algorithm>

#include "common/Format.h"
#include "config/world/ResCfg.h"
#include "core/World.h"
#include "core/object/LivingObject.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/widgets/OutlinedLabel.h"

using engine::Node;
using engine::Point;

namespace {

constexpr int kFootAnchorDepth = -20;
/// A rider's head anchor rises by as much as the saddle is higher than this.
constexpr float kLowSaddle = 50;

constexpr int kCountDownOffset = 105;
constexpr engine::Color kCountDownColor{255, 255, 0};
constexpr int kCountDownFontSize = 22;

/// How high the figure of `object` is drawn above its feet.
float drawnHeight(const LivingObject& object) {
  // A missing row or a realHeight of 0 or less falls back on the height of the bounding box.
  const ResCfg* row = object.getResCfg();
  return row && row->realHeight > 0 ? static_cast<float>(row->realHeight) : object.getBoundingBox().size.height;
}

Node* addAnchor(Graph& parent, Point position, int depth) {
  auto* anchor = engine::make<Node>();
  anchor->setPosition(position);
  parent.addChild(anchor, Graph::kVisibleChildTag, depth);
  return anchor;
}

/// What hangs over the head, the name above all, is drawn over every figure of the scene: one who steps in front,
/// however tall, hides none of it.
Node* addHeadAnchor(Graph& parent, Point position) {
  Node* anchor = addAnchor(parent, position, 0);
  anchor->setRaised(true);
  return anchor;
}

}  // namespace

Point LivingObject::headAnchorPosition(int yOffset) const {
  // A saddle landmark at 80 lifts the anchor by 30, one at 50 or lower by nothing, so a low saddle
  // never pulls the anchor down.
  const float raise = std::max(getMountLandmarkPos().y - kLowSaddle, 0.0f);
  return {0, static_cast<float>(yOffset) + drawnHeight(*this) + raise};
}

void LivingObject::initHeadStuffNode(int yOffset) {
  mHeadStuffNode = addHeadAnchor(*this, headAnchorPosition(yOffset));
}

void LivingObject::resetHeadStuffNode(int yOffset) { mHeadStuffNode->setPosition(headAnchorPosition(yOffset)); }

// Puts a new node in place of the old one, so whatever hung on the old anchor goes with it, and
// the saddle is not counted. resetHeadStuffNode() moves the same node and keeps its children.
void LivingObject::refreshHeadStuffNodeHeigh(int yOffset) {
  mHeadStuffNode->removeFromParent();
  mHeadStuffNode = addHeadAnchor(*this, {0, static_cast<float>(yOffset) + drawnHeight(*this)});
}

void LivingObject::initFootStuffNode(int yOffset) { mFootStuffNode = addAnchor(*this, {0, yOffset}, kFootAnchorDepth); }

void LivingObject::refreshFootStuffNode(int yOffset) {
  mFootStuffNode->removeFromParent();
  initFootStuffNode(yOffset);
}

Node* LivingObject::addOverheadLabel(const std::string& text, int yOffset, engine::Color color, int fontSize) {
  auto* label = engine::make<engine::OutlinedLabel>(text, "Helvetica-Bold", static_cast<float>(fontSize));
  label->setColor(color);
  label->setPosition({0, yOffset + getBoundingBox().size.height});
  label->setRaised(true);  // as the head's anchor
  addChild(label, kVisibleChildTag, 0);
  return label;
}

// Once the label exists only its colour changes; the name, offset and font size are read at the
// first call alone.
void LivingObject::showObjName(int yOffset, engine::Color color, int fontSize) {
  if (mNameLabel) {
    mNameLabel->setColor(color);
  } else {
    mNameLabel = addOverheadLabel(getName(), yOffset, color, fontSize);
  }
}

void LivingObject::showNameOverHead(engine::Color color, int fontSize) {
  showObjName(0, color, fontSize);
  // showObjName() places a new label by the bounding box and leaves an old one where it was, so
  // the position is set here every time, with drawn height and saddle counted.
  mNameLabel->setPosition(headAnchorPosition(kHeadAnchorOffset));
}

// The count-down of invincibility

void LivingObject::showInvincibleSatrtState() {
  mIsInvincibleState = true;
  showInvincibleStateCountDown(kCountDownOffset, kCountDownColor, kCountDownFontSize);
  schedule(&LivingObject::showInvincibleStateChange, 1);
}

void LivingObject::showInvincibleStateCountDown(int yOffset, engine::Color color, int fontSize) {
  if (mInvincibleLabel) mInvincibleLabel->removeFromParent();
  mInvincibleLabel = addOverheadLabel(Utils::makeStr("%d s", mInvincibleTimes), yOffset, color, fontSize);
}

void LivingObject::showInvincibleStateChange() {
  // From 3 the label reads 3 s at the start, then 2 s and 1 s, and the third tick ends the state.
  // A count of 1 or less ends on the first tick.
  if (--mInvincibleTimes > 0) {
    showInvincibleStateCountDown(kCountDownOffset, kCountDownColor, kCountDownFontSize);
    return;
  }
  removeInvincibleStateCountDown();
  // The request goes out only when the count runs out; removeInvincibleStateCountDown() called by
  // itself sends nothing.
  if (SyncFightingMgr* sync = World::mSyncFightingMgr) sync->reqEndInvincibleState(this);
}

void LivingObject::removeInvincibleStateCountDown() {
  mIsInvincibleState = false;
  unschedule(&LivingObject::showInvincibleStateChange);
  if (mInvincibleLabel) mInvincibleLabel->removeFromParent();
  // showInvincibleStateCountDown() detaches whatever label this points to, so it must not keep one
  // already removed.
  mInvincibleLabel = nullptr;
}
