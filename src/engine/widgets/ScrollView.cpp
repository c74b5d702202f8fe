/*
 * Moves a container node behind a clipped window. A drag goes through setContentOffset(), a fling
 * through glide() and an animated move through a tween, and all of them end in moveContainer(),
 * which tells the subclass and the delegate. When the finger lifts, endDrag() schedules glide(),
 * which runs the speed down and then springs back whatever lies past the ends. One finger at a
 * time drives the view.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kTimedMoveTag = -1000;
constexpr float kBounceSeconds = 0.15f;
constexpr float kDragThreshold = 7;       // points that a finger may wander and still tap
constexpr float kOvershootDrag = 0.5f;    // how closely the content follows a finger past its end
constexpr float kMaxGlideOvershoot = 40;  // points
constexpr float kSpeedLeftAfterASecond = 0.05f;
constexpr float kMinSpeed = 40;       // points a second
constexpr double kRestSeconds = 0.1;  // a finger that stood still for this long does not fling

}  // namespace

bool isShownAt(const Node& node, Point world) {
  if (!node.isVisibleInTree() || !node.containsWorldPoint(world)) return false;
  const ScrollView* view = ScrollView::around(node);
  return !view || isShownAt(*view, world);
}

ScrollView::ScrollView(Size viewSize, Node* container) {
  setViewSize(viewSize);
  setContainer(container);
  setSwallowsTouches(false);
  setTouchEnabled(true);
}

ScrollView* ScrollView::around(const Node& node) {
  for (Node* above = node.getParent(); above; above = above->getParent()) {
    if (auto* view = dynamic_cast<ScrollView*>(above)) return view;
  }
  return nullptr;
}

void ScrollView::setContainer(Node* container) {
  removeChild(mContainer);
  // mContainer is assigned before addChild(), because attachChild() knows the container by
  // comparing with it. Any other child is passed on to the container.
  mContainer = container ? container : make<Node>();
  mContainer->setAnchorPoint(anchor::kBottomLeft);
  addChild(mContainer);
}

void ScrollView::attachChild(Node& child, int depth, int tag) {
  if (&child == mContainer) {
    Layer::attachChild(child, depth, tag);
  } else {
    mContainer->addChild(&child, depth, tag);
  }
}

void ScrollView::drawTree(Canvas& canvas, const Brush& brush) {
  if (mClipping) canvas.pushClip(brush, Rect({}, getViewSize()));
  Layer::drawTree(canvas, brush);
  if (mClipping) canvas.popClip();
}

Point ScrollView::minContentOffset() const {
  // With a view 200 high, content of 500 at scale 1 gives -300, and content of 100 gives +100.
  const Size content = getContainerSize();
  return {getViewSize().width - content.width * mContainer->getScaleX(),
          getViewSize().height - content.height * mContainer->getScaleY()};
}

Point ScrollView::clampOffset(Point offset) const {
  const Point least = minContentOffset();
  // The order of min and max differs on purpose for content smaller than the view, where the least
  // offset is positive. With a least offset of 100 on both axes, x ends at 0, the left edge, and y
  // at 100, the top. An axis that does not scroll is passed through unchanged below.
  const Point clamped{std::min(std::max(offset.x, least.x), 0.0f), std::max(std::min(offset.y, 0.0f), least.y)};
  return {mDirection == ScrollDirection::Vertical ? offset.x : clamped.x,
          mDirection == ScrollDirection::Horizontal ? offset.y : clamped.y};
}

void ScrollView::setContentOffset(Point offset, bool animated) {
  if (animated) return setContentOffsetInDuration(offset, kBounceSeconds);
  stopScrolling();
  moveContainer(offset);
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
  stopScrolling();
  const Point way = offset - getContentOffset();
  // Going from -100 to -300, `way` is -200, and half the progress gives -200. The tween calls
  // moveContainer() directly, since setContentOffset() would stop the tween itself.
  runAction(act::tween(seconds, [=, this](float progress) { moveContainer(offset - way * (1 - progress)); }),
            kTimedMoveTag);
}

void ScrollView::stopScrolling() {
  unschedule(&ScrollView::glide);
  stopActionByTag(kTimedMoveTag);
}

void ScrollView::moveContainer(Point offset) {
  mContainer->setPosition(mBounceable ? offset : clampOffset(offset));
  onScrolled();
  if (mDelegate) mDelegate->scrollViewDidScroll(this);
}

Point ScrollView::alongDirection(Point offset) const {
  return {mDirection == ScrollDirection::Vertical ? 0 : offset.x,
          mDirection == ScrollDirection::Horizontal ? 0 : offset.y};
}

Point ScrollView::overshoot() const { return getContentOffset() - clampOffset(getContentOffset()); }

void ScrollView::setTouchEnabled(bool enabled) {
  if (!enabled) endDrag();
  Layer::setTouchEnabled(enabled);
}

void ScrollView::onExit() {
  endDrag();
  Layer::onExit();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  if (mFinger || !isShownAt(*this, touch.location)) return false;
  // Only the glide stops here. A timed move runs on until the finger really scrolls, when
  // setContentOffset() ends it.
  unschedule(&ScrollView::glide);
  mFinger = touch.id;
  mVelocity = {};
  mLastMoveTime = Director::get().getTime();
  mLastMoveOffset = getContentOffset();
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  if (mFinger != touch.id) return;
  // Until the drag begins, the step is measured from where the finger came down, so slow moves add
  // up to the threshold. The first step then covers the whole distance.
  const Point from = mTouchMoved ? touch.previous : touch.start;
  Point step = alongDirection(convertToLocal(touch.location) - convertToLocal(from));
  if (!mTouchMoved && step.length() < kDragThreshold) return;
  mTouchMoved = true;

  // The product is positive only when the step leads further out. At 10 points past the end, a
  // step of 8 moves the content 4, while a step of -8 moves it the full 8.
  if (overshoot().x * step.x > 0) step.x *= kOvershootDrag;
  if (overshoot().y * step.y > 0) step.y *= kOvershootDrag;
  setContentOffset(getContentOffset() + step);

  // A mouse may move several times within one frame.
  if (const double now = Director::get().getTime(); now > mLastMoveTime) {
    // Moving 12 points in 0.016 seconds gives 750 points a second. Moves without a newer time
    // leave the stored offset alone, so the next measurement includes them.
    mVelocity = (getContentOffset() - mLastMoveOffset) / static_cast<float>(now - mLastMoveTime);
    mLastMoveTime = now;
    mLastMoveOffset = getContentOffset();
  }
}

void ScrollView::onTouchEnded(const Touch&) {
  if (Director::get().getTime() - mLastMoveTime > kRestSeconds) mVelocity = {};
  endDrag();
}

void ScrollView::onTouchCancelled(const Touch&) {
  mVelocity = {};
  endDrag();
}

void ScrollView::endDrag() {
  // Without a finger there is nothing to end, so disabling touches or leaving the scene starts no
  // glide. A cancelled drag still schedules one at zero speed, which brings overshot content back.
  if (!mFinger) return;
  mFinger.reset();
  mTouchMoved = false;
  // An owner that heard of the release first may already be snapping to a page.
  if (!getActionByTag(kTimedMoveTag)) schedule(&ScrollView::glide);
}

void ScrollView::glide(float seconds) {
  const Point before = getContentOffset();
  if (mVelocity.length() >= kMinSpeed && overshoot().length() < kMaxGlideOvershoot) {
    const Point wanted = before + mVelocity * seconds;
    const Point limit = clampOffset(wanted);
    const Point beyond = wanted - limit;
    const bool tooFar = beyond.length() > kMaxGlideOvershoot;
    // The power makes the slowdown independent of the frame rate. From 600 points a second, about
    // 134 are left after half a second and 30 after a whole one, which is below kMinSpeed and ends
    // the fling.
    mVelocity = tooFar ? Point() : mVelocity * std::pow(kSpeedLeftAfterASecond, seconds);
    moveContainer(tooFar ? limit + beyond.normalized() * kMaxGlideOvershoot : wanted);
    // An offset that did not change means a view without bounce has reached its end, so the glide
    // stops instead of running on unseen.
    if (getContentOffset() != before) return;
  }
  unschedule(&ScrollView::glide);
  if (overshoot() != Point()) setContentOffset(clampOffset(getContentOffset()), true);
}

}  // namespace engine
