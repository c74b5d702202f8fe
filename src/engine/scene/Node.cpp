#include "engine/scene/Node.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Diagnostics.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

std::int64_t nextArrival() {
  static std::int64_t count = 0;
  return ++count;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
  stopAllActions();
  for (Node* child : mChildren) child->mParent = nullptr;
}

// Place and shape

// A setter that changes nothing leaves the transform as it is, so that what stands still is not recomputed.

void Node::setPosition(Point position) {
  if (position == mPosition) return;
  mPosition = position;
  mTransformStale = true;
}

void Node::setAnchorPoint(Point anchor) {
  if (anchor == mAnchor) return;
  mAnchor = anchor;
  mTransformStale = true;
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
  mIgnoreAnchor = ignore;
  mTransformStale = true;
}

void Node::setContentSize(Size size) {
  if (size == mSize) return;
  mSize = size;
  mTransformStale = true;
}

void Node::setScale(float x, float y) {
  if (Point(x, y) == mScale) return;
  mScale = {x, y};
  mTransformStale = true;
}

void Node::setRotation(float degrees) {
  if (degrees == mRotation) return;
  mRotation = degrees;
  mTransformStale = true;
}

void Node::setSkew(float x, float y) {
  if (Point(x, y) == mSkew) return;
  mSkew = {x, y};
  mTransformStale = true;
}

void Node::setTurn(float degrees) {
  if (degrees == mTurn) return;
  mTurn = degrees;
  mTransformStale = true;
}

const Transform& Node::getTransformToParent() const {
  if (mTransformStale) updateTransform();
  return mTransform;
}

void Node::updateTransform() const {
  Transform transform{.a = mScale.x, .d = mScale.y};
  if (mTurn != 0) transform.a *= std::cos(toRadians(mTurn));
  if (mSkew != Point()) {
    transform = transform * Transform{.b = std::tan(toRadians(mSkew.y)), .c = std::tan(toRadians(mSkew.x))};
  }
  if (mRotation != 0) {
    const float cosine = std::cos(toRadians(mRotation));
    const float sine = std::sin(toRadians(mRotation));
    transform = Transform{cosine, -sine, sine, cosine} * transform;
  }
  const Point anchor = getAnchorPointInPoints();
  const Point origin = (mIgnoreAnchor ? mPosition + anchor : mPosition) - transform.apply(anchor);
  transform.tx = origin.x;
  transform.ty = origin.y;
  mTransform = transform;
  mTransformStale = false;
}

Transform Node::getTransformToWorld() const {
  return mParent ? mParent->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

// Look

bool Node::isVisibleInTree() const { return mVisible && (!mParent || mParent->isVisibleInTree()); }

void Node::setOpacity(int opacity) { mOpacity = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque)); }

// The tree

void Node::addChild(Node* child) {
  if (child) attachChild(*child, child->mDepth, child->mTag);
}

void Node::addChild(Node* child, int depth) {
  if (child) attachChild(*child, depth, child->mTag);
}

void Node::addChild(Node* child, int depth, int tag) {
  if (child) attachChild(*child, depth, tag);
}

void Node::attachChild(Node& child, int depth, int tag) {
  for (const Node* above = this; above; above = above->mParent) {
    if (above == &child) return reportFault("the node tagged {} cannot be added below itself", child.mTag);
  }
  child.removeFromParent(Cleanup::No);
  child.mParent = this;
  child.mTag = tag;
  mChildren.emplace_back(&child);
  markTreeChanged();
  child.setDepth(depth);
  enterChild(child);
}

void Node::removeChild(Node* child, Cleanup cleanup) {
  if (!child || child->mParent != this) return;
  child->keepForFrame();
  exitChild(*child);
  if (child->mParent != this) return;  // its onExit() has moved it
  if (cleanup == Cleanup::Yes) child->cleanup();
  child->mParent = nullptr;
  std::erase_if(mChildren, [child](const Handle<Node>& other) { return other.get() == child; });
  markTreeChanged();
}

void Node::markTreeChanged() {
  for (Node* above = this; above; above = above->mParent) above->mTreeChanged = true;
}

void Node::removeAllChildren(Cleanup cleanup) {
  for (Node* child : getChildren()) removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
  if (mParent) mParent->removeChild(this, cleanup);
}

std::vector<Node*> Node::getChildren() const {
  sortChildren();
  return {mChildren.begin(), mChildren.end()};
}

const std::vector<Handle<Node>>& Node::children() const {
  sortChildren();
  return mChildren;
}

Node* Node::getChildByTag(int tag) const {
  sortChildren();
  for (const Handle<Node>& child : mChildren) {
    if (child->mTag == tag) return child;
  }
  return nullptr;
}

void Node::setDepth(int depth) {
  mDepth = depth;
  mArrival = nextArrival();
  if (!mParent) return;
  // A child that was just appended at the highest depth, the usual case, leaves the order as it is.
  const std::vector<Handle<Node>>& siblings = mParent->mChildren;
  const std::size_t count = siblings.size();
  const bool inPlace = siblings.back().get() == this && (count == 1 || siblings[count - 2]->mDepth <= depth);
  if (!inPlace) mParent->mOrderStale = true;
}

void Node::sortChildren() const {
  if (!mOrderStale) return;
  mOrderStale = false;
  std::sort(mChildren.begin(), mChildren.end(), [](const Handle<Node>& a, const Handle<Node>& b) {
    return a->mDepth != b->mDepth ? a->mDepth < b->mDepth : a->mArrival < b->mArrival;
  });
}

// Life in the scene

void Node::onEnter() {
  if (mRunning) return;
  mRunning = true;
  setPaused(false);
  for (Node* child : getChildren()) enterChild(*child);
}

void Node::enterChild(Node& child) {
  if (!mRunning || child.mParent != this || child.mRunning) return;
  child.onEnter();
  // It may have been taken out of the scene before its override came to call the base.
  if (!child.mParent || !child.mParent->mRunning) exitChild(child);
}

void Node::onExit() {
  if (!mRunning) return;
  mRunning = false;
  setPaused(true);
  for (Node* child : getChildren()) {
    if (child->mParent == this) exitChild(*child);
  }
}

void Node::exitChild(Node& child) {
  if (!child.mRunning || child.mLeaving) return;
  child.mLeaving = true;
  child.onExit();
  child.mLeaving = false;
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  for (Node* child : getChildren()) child->cleanup();
}

Node::Activity& Node::activity() {
  if (!mActivity) mActivity = std::make_unique<Activity>(*this, bool{mPaused});
  return *mActivity;
}

void Node::setPaused(bool paused) {
  mPaused = paused;
  if (mActivity) mActivity->timers.setPaused(paused);
}

// Timers

void Node::schedule(const TimerKey& key, float interval, TimerCallback callback) {
  activity().timers.schedule(key, interval, std::move(callback));
}

void Node::scheduleOnce(const TimerKey& key, float delay, TimerCallback callback) {
  activity().timers.scheduleOnce(key, delay, std::move(callback));
}

void Node::scheduleUpdate() {
  // The same timer as schedule(&Node::update), with a callback small enough to lie inside its function object.
  activity().timers.schedule(&Node::update, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() { unschedule(&Node::update); }

// Actions

Action* Node::runAction(Action* action, int tag) {
  if (action) action->setTag(tag);
  return runAction(action);
}

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  if (action->mRunning) {
    reportFault("the node tagged {} was given an action that is already running", mTag);
    return action;
  }
  activity().actions.emplace_back(action);
  action->mRunning = true;
  Director::get().getScheduler().add(*action);
  action->start(*this);
  return action;
}

void Node::stopAction(Action* action) {
  if (!mActivity) return;
  std::vector<Handle<Action>>& actions = mActivity->actions;
  const auto found = std::find(actions.begin(), actions.end(), action);
  if (found == actions.end()) return;
  action->mRunning = false;
  actions.erase(found);
  Director::get().getScheduler().noteStop();
}

void Node::stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }

void Node::stopAllActions() {
  if (!mActivity || mActivity->actions.empty()) return;
  for (Action* action : mActivity->actions) action->mRunning = false;
  mActivity->actions.clear();
  Director::get().getScheduler().noteStop();
}

Action* Node::getActionByTag(int tag) const {
  if (!mActivity) return nullptr;
  for (Action* action : mActivity->actions) {
    if (action->getTag() == tag) return action;
  }
  return nullptr;
}

// Drawing

namespace {

/// A raised node met while drawTreeRaisingLast() draws the tree above it, with the brush that its parent handed it.
struct Raised {
  Node* node;
  Brush parent;
};

/// The raised nodes met so far while a drawTreeRaisingLast() draws its tree; null at other times. Kept from frame to
/// frame, so that it allocates nothing once it has grown to a scene's names.
std::vector<Raised>* gRaised = nullptr;

}  // namespace

void Node::visit(Canvas& canvas, const Brush& parent) {
  if (!mVisible) return;
  if (mRaised && gRaised) {
    gRaised->push_back({this, parent});
    return;
  }
  // A plain node, as an anchor or a holder of other nodes, draws nothing of its own, and without children nothing at
  // all. It is passed by, or its children drawn, without a call through its class, so that its visit reads the one
  // line that holds what a still node's drawing needs.
  const bool plain = isPlain();
  if (plain && mChildren.empty()) return;
  const Brush handed{.transform = parent.transform * getTransformToParent(),
                     .color = parent.childColor,
                     .opacity = parent.childOpacity,
                     .grey = parent.grey || mGrey};
  Brush brush = handed.tinted(mColor, mOpacity);
  brush.childColor = mCascadeColor ? brush.color : handed.color;
  brush.childOpacity = mCascadeOpacity ? brush.opacity : handed.opacity;
  if (plain) {
    Node::drawTree(canvas, brush);
  } else {
    drawTree(canvas, brush);
  }
}

bool Node::isPlain() const {
  if (!mKindKnown) {
    mPlain = typeid(*this) == typeid(Node);
    mKindKnown = true;
  }
  return mPlain;
}

void Node::drawTreeRaisingLast(Canvas& canvas, const Brush& brush) {
  static std::vector<Raised> raised;
  static bool drawing = false;  // the raised nodes of one tree: one below them that raises too draws as a plain node
  if (drawing || gRaised) {
    Node::drawTree(canvas, brush);
    return;
  }
  raised.clear();
  gRaised = &raised;
  Node::drawTree(canvas, brush);
  gRaised = nullptr;
  drawing = true;
  for (const Raised& one : raised) one.node->visit(canvas, one.parent);
  drawing = false;
}

void Node::drawTree(Canvas& canvas, const Brush& brush) {
  sortChildren();
  std::size_t i = 0;
  for (; i < mChildren.size() && mChildren[i]->mDepth < 0; ++i) mChildren[i]->visit(canvas, brush);
  if (!mPlain) draw(canvas, brush);
  for (; i < mChildren.size(); ++i) mChildren[i]->visit(canvas, brush);
}

}  // namespace engine
