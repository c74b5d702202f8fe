#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Timers.h"

namespace engine {

class Action;
class Canvas;
struct Brush;

inline constexpr int kNoTag = -1;

/// Whether a removed node and its descendants lose their timers and actions, or keep them for when they are added
/// again.
enum class Cleanup { No, Yes };

/// An element of the scene: a place, a size, children, timers and actions. Main thread only.
///
/// A node's own space has its origin at the lower left corner of its content. The anchor point, a fraction of the
/// content size, is what stands at the position and what the node scales and turns about. A removed node lives until
/// the end of the frame, so any callback may remove any node, its own too, and go on running.
///
/// A node starts on a cache line of its own, so that the fields that a frame touches span as few lines as they can.
class alignas(64) Node : public Ref {
 public:
  Node();
  ~Node() override;

  // Place and shape

  virtual void setPosition(Point position);
  void setPosition(float x, float y) { setPosition(Point(x, y)); }
  void setPositionX(float x) { setPosition(Point(x, mPosition.y)); }
  void setPositionY(float y) { setPosition(Point(mPosition.x, y)); }
  Point getPosition() const { return mPosition; }
  float getPositionX() const { return mPosition.x; }
  float getPositionY() const { return mPosition.y; }

  void setAnchorPoint(Point anchor);
  Point getAnchorPoint() const { return mAnchor; }
  Point getAnchorPointInPoints() const { return {mAnchor.x * mSize.width, mAnchor.y * mSize.height}; }
  /// When set, as it is for layers, the position is that of the lower left corner; the anchor is still the pivot.
  void setIgnoreAnchorForPosition(bool ignore);
  bool isIgnoringAnchorForPosition() const { return mIgnoreAnchor; }

  virtual void setContentSize(Size size);
  Size getContentSize() const { return mSize; }

  /// A negative scale mirrors.
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float x, float y);
  void setScaleX(float x) { setScale(x, mScale.y); }
  void setScaleY(float y) { setScale(mScale.x, y); }
  float getScale() const { return mScale.x; }
  float getScaleX() const { return mScale.x; }
  float getScaleY() const { return mScale.y; }

  /// Degrees, clockwise.
  void setRotation(float degrees);
  float getRotation() const { return mRotation; }

  /// Degrees. Skew comes before scale and rotation: x' = x + y tan(skewX), y' = y + x tan(skewY).
  void setSkew(float x, float y);
  void setSkewX(float x) { setSkew(x, mSkew.y); }
  void setSkewY(float y) { setSkew(mSkew.x, y); }
  float getSkewX() const { return mSkew.x; }
  float getSkewY() const { return mSkew.y; }

  /// Degrees about the upright axis, as a card is turned over: at 90 the node is seen edge on.
  void setTurn(float degrees);
  float getTurn() const { return mTurn; }

  const Transform& getTransformToParent() const;
  Transform getTransformToWorld() const;
  Point convertToWorld(Point local) const { return getTransformToWorld().apply(local); }
  Point convertToLocal(Point world) const { return getTransformToWorld().inverted().apply(world); }
  /// The position, in the window's space.
  Point getWorldPosition() const { return mParent ? mParent->convertToWorld(mPosition) : mPosition; }
  /// The upright box around the content, in the parent's space.
  Rect getBoundingBox() const { return getTransformToParent().apply(Rect({}, mSize)); }
  Rect getWorldBoundingBox() const { return getTransformToWorld().apply(Rect({}, mSize)); }
  bool containsWorldPoint(Point world) const { return Rect({}, mSize).contains(convertToLocal(world)); }

  // Look

  virtual void setVisible(bool visible) { mVisible = visible; }
  bool isVisible() const { return mVisible; }
  /// Whether this node and all above it are visible.
  bool isVisibleInTree() const;

  /// A raised node, with all below it, is drawn after everything else that the nearest node above it which draws its
  /// raised nodes last (drawTreeRaisingLast) draws, in the place and tint that its parent hands it, but outside any
  /// clip between the two: as the names over the heads of a crowd, which no figure in front of their owners hides.
  /// Under no such node it is drawn as any other.
  void setRaised(bool raised) { mRaised = raised; }
  bool isRaised() const { return mRaised; }

  /// Multiplies what the node draws; white leaves it as it is.
  virtual void setColor(Color color) { mColor = color; }
  Color getColor() const { return mColor; }
  /// Clamped to 0..255.
  virtual void setOpacity(int opacity);
  int getOpacity() const { return mOpacity; }
  /// Whether all that is below this node is tinted and faded with it. Both are off unless a class says otherwise.
  void setCascadeColor(bool cascade) { mCascadeColor = cascade; }
  void setCascadeOpacity(bool cascade) { mCascadeOpacity = cascade; }
  bool isCascadingOpacity() const { return mCascadeOpacity; }
  /// Draws this node and all below it in shades of grey.
  void setGrey(bool grey) { mGrey = grey; }
  bool isGrey() const { return mGrey; }

  // The tree

  /// Without a depth or a tag the child keeps its own. A child of a running node enters at once; one that has a parent
  /// is moved here. Null, which a failed load gives, is ignored.
  void addChild(Node* child);
  void addChild(Node* child, int depth);
  void addChild(Node* child, int depth, int tag);

  /// Ignores null and nodes that are not its children.
  virtual void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
  void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Yes) { removeChild(getChildByTag(tag), cleanup); }
  void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
  void removeFromParent(Cleanup cleanup = Cleanup::Yes);

  Node* getParent() const { return mParent; }
  /// A copy, back to front, so the loop over it may add and remove children.
  std::vector<Node*> getChildren() const;
  /// The children themselves, back to front, for a walk that neither adds nor removes any below this node.
  const std::vector<Handle<Node>>& children() const;
  int getChildCount() const { return static_cast<int>(mChildren.size()); }

  /// The first child with this tag; null when there is none or it is not a T.
  Node* getChildByTag(int tag) const;
  template <typename T>
  T* getChildByTag(int tag) const {
    return dynamic_cast<T*>(getChildByTag(tag));
  }

  void setTag(int tag) { mTag = tag; }
  int getTag() const { return mTag; }

  /// Children are drawn by rising depth, the negative ones behind their parent. At equal depth, the one that was added
  /// or given its depth last is in front.
  void setDepth(int depth);
  int getDepth() const { return mDepth; }
  /// Rises with each addChild() and setDepth(): the order among siblings of equal depth.
  std::int64_t getArrival() const { return mArrival; }
  /// Whether a node has joined or left the tree below this one, at any depth, since the last call; true at the first.
  /// Each call clears it, so that one owner, which keeps a list of the nodes below, finds them again only then.
  bool takeTreeChange() const {
    const bool changed = mTreeChanged;
    mTreeChanged = false;
    return changed;
  }

  // Life in the scene

  /// Called when the node becomes part of the running scene, and when it stops being so. An override must call the
  /// base, which starts or halts the timers, actions and children; calling it twice is harmless.
  virtual void onEnter();
  virtual void onExit();
  bool isRunning() const { return mRunning; }

  /// Ends the timers and actions of this node and of all below it.
  virtual void cleanup();

  /// Halts and continues this node's own timers and actions. Entering the scene continues them too.
  void pause() { setPaused(true); }
  void resume() { setPaused(false); }
  bool isPaused() const { return mPaused; }

  // Timers, which wait while the node is not running. See Timers for the rules.

  /// `schedule(&Clock::refresh, 1)`; the member function takes the elapsed seconds, or nothing.
  template <typename T, typename Function>
  void schedule(Function T::*method, float interval = 0) {
    activity().timers.schedule(method, interval, bindTimer(method));
  }
  template <typename T, typename Function>
  void scheduleOnce(Function T::*method, float delay) {
    activity().timers.scheduleOnce(method, delay, bindTimer(method));
  }
  /// `schedule("blink", 0.5, [this] { ... })`
  void schedule(const TimerKey& key, float interval, TimerCallback callback);
  void scheduleOnce(const TimerKey& key, float delay, TimerCallback callback);
  void unschedule(const TimerKey& key) {
    if (mActivity) mActivity->timers.unschedule(key);
  }
  void unscheduleAll() {
    if (mActivity) mActivity->timers.unscheduleAll();
  }
  bool isScheduled(const TimerKey& key) const { return mActivity && mActivity->timers.isScheduled(key); }

  /// Calls update() every frame. A class may do so elsewhere than in a timer of its own (the armatures).
  virtual void scheduleUpdate();
  virtual void unscheduleUpdate();
  virtual void update(float /*seconds*/) {}

  // Actions, which wait while the node is not running. Actions.h has the stock of them.

  /// An action runs on one node at a time. Without a tag it keeps its own.
  Action* runAction(Action* action);
  Action* runAction(Action* action, int tag);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActions();
  Action* getActionByTag(int tag) const;
  int getActionCount() const { return mActivity ? static_cast<int>(mActivity->actions.size()) : 0; }

  // Drawing

  /// Draws this node and all below it; `parent` is the brush that the parent hands down.
  void visit(Canvas& canvas, const Brush& parent);

 protected:
  /// Draws the node's own content, in its own space.
  virtual void draw(Canvas& /*canvas*/, const Brush& /*brush*/) {}
  /// Draws the content and the children in depth order. Override it to wrap them, as clipping does.
  virtual void drawTree(Canvas& canvas, const Brush& brush);
  /// Draws the content and the children as a plain node's drawTree() does, and then, in the order met, the raised
  /// nodes found below (setRaised). Main thread only, as all drawing.
  void drawTreeRaisingLast(Canvas& canvas, const Brush& brush);
  /// Every addChild() ends here. Override it to send children elsewhere or to check them.
  virtual void attachChild(Node& child, int depth, int tag);
  /// For a class that draws nothing of its own and its children as a node does, and so makes draw() and drawTree()
  /// final: it is then visited as a plain node, without a call through its class.
  void drawChildrenOnly() {
    mPlain = true;
    mKindKnown = true;
  }

 private:
  template <typename T, typename Function>
  TimerCallback bindTimer(Function T::*method) {
    return [self = static_cast<T*>(this), method]([[maybe_unused]] float seconds) {
      if constexpr (std::is_invocable_v<Function T::*, T*, float>) {
        (self->*method)(seconds);
      } else {
        (self->*method)();
      }
    };
  }

  /// The timers and actions, which most nodes never have: made for the first of them.
  struct Activity {
    Activity(Ref& owner, bool paused) : timers(owner, paused) {}

    std::vector<Handle<Action>> actions;
    Timers timers;
  };

  Activity& activity();
  void setPaused(bool paused);
  void enterChild(Node& child);
  static void exitChild(Node& child);
  void sortChildren() const;
  /// Tells this node and all above it that their trees have changed.
  void markTreeChanged();
  void updateTransform() const;
  /// Whether the node is an engine::Node and no more. Asked once, as a node's class never changes.
  bool isPlain() const;

  // What every frame reads to draw the node lies in its first two cache lines: after the base's fields, what makes its
  // transform; then the transform, the children, the tint and the depth, which is all that a visit reads of a node
  // that stands still. The third line holds the rest of what makes the transform, and what serves changes of the tree.
  Point mPosition;
  Point mAnchor;
  Point mScale{1, 1};
  Point mSkew;
  mutable Transform mTransform;
  mutable std::vector<Handle<Node>> mChildren;
  Color mColor = color::kWhite;
  std::uint8_t mOpacity = kOpaque;
  bool mIgnoreAnchor : 1 = false;
  bool mVisible : 1 = true;
  bool mCascadeColor : 1 = false;
  bool mCascadeOpacity : 1 = false;
  bool mGrey : 1 = false;
  bool mRaised : 1 = false;
  bool mRunning : 1 = false;
  bool mPaused : 1 = true;
  bool mLeaving : 1 = false;
  mutable bool mTransformStale : 1 = false;
  mutable bool mOrderStale : 1 = false;
  mutable bool mKindKnown : 1 = false;
  mutable bool mPlain : 1 = false;  // of no class of its own, so it draws nothing but its children
  mutable bool mTreeChanged : 1 = true;
  int mDepth = 0;
  float mRotation = 0;
  Size mSize;
  float mTurn = 0;
  int mTag = kNoTag;
  Node* mParent = nullptr;
  std::int64_t mArrival = 0;
  std::unique_ptr<Activity> mActivity;
};

}  // namespace engine
