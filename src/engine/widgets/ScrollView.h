#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

enum class ScrollDirection { Horizontal, Vertical, Both };

class ScrollViewDelegate {
 public:
  /// After every change of the content offset.
  virtual void scrollViewDidScroll(ScrollView* /*view*/) {}

 protected:
  ~ScrollViewDelegate() = default;
};

/// A window onto a larger container, which a finger drags and flings. It is placed by its lower left corner, takes
/// touches at priority 0 and does not swallow them. addChild() adds to the container.
///
/// The content offset is the container's position: (0, 0) shows its lower left corner, and minContentOffset() its upper
/// right one. A container smaller than the view rests at the top left.
class ScrollView : public Layer {
 public:
  /// Without a container it makes an empty one.
  explicit ScrollView(Size viewSize = {200, 200}, Node* container = nullptr);

  /// The nearest scroll view above `node`; null when there is none.
  static ScrollView* around(const Node& node);

  void setViewSize(Size size) { Layer::setContentSize(size); }
  Size getViewSize() const { return getContentSize(); }

  void setContainer(Node* container);
  Node* getContainer() const { return mContainer; }
  /// The size of the content that scrolls.
  void setContainerSize(Size size) { mContainer->setContentSize(size); }
  Size getContainerSize() const { return mContainer->getContentSize(); }

  virtual void setDirection(ScrollDirection direction) { mDirection = direction; }
  ScrollDirection getDirection() const { return mDirection; }
  /// Whether the content can be pulled past its ends, and springs back. On by default.
  void setBounceable(bool bounceable) { mBounceable = bounceable; }
  bool isBounceable() const { return mBounceable; }
  void setClipping(bool clipping) { mClipping = clipping; }
  /// Not owned.
  void setDelegate(ScrollViewDelegate* delegate) { mDelegate = delegate; }

  /// These end any gliding. A view that does not bounce keeps the offset within its limits.
  void setContentOffset(Point offset, bool animated = false);
  void setContentOffsetInDuration(Point offset, float seconds);
  Point getContentOffset() const { return mContainer->getPosition(); }
  Point minContentOffset() const;
  Point maxContentOffset() const { return {}; }
  /// The nearest offset at which the content can rest.
  Point clampOffset(Point offset) const;
  /// Shows the top left of the content.
  void scrollToStart() { setContentOffset({0, minContentOffset().y}); }
  /// Ends a fling, a bounce or a timed move where it is.
  void stopScrolling();

  /// A point that the view only keeps for its owner: where the content last came to rest.
  void setRestOffset(Point offset) { mRestOffset = offset; }
  Point getRestOffset() const { return mRestOffset; }

  /// Whether a finger is down on it, and whether that finger has begun to scroll.
  bool isDragging() const { return mFinger.has_value(); }
  bool isTouchMoved() const { return mTouchMoved; }

  void setTouchEnabled(bool enabled) override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 protected:
  /// After every change of the content offset, before the delegate hears of it.
  virtual void onScrolled() {}
  void attachChild(Node& child, int depth, int tag) override;
  void drawTree(Canvas& canvas, const Brush& brush) override;

 private:
  /// Hidden, because a caller must say which size it means: setViewSize() or setContainerSize().
  void setContentSize(Size size) override { setViewSize(size); }

  Point alongDirection(Point offset) const;
  Point overshoot() const;
  void moveContainer(Point offset);
  void endDrag();
  void glide(float seconds);

  Handle<Node> mContainer;
  ScrollViewDelegate* mDelegate = nullptr;
  ScrollDirection mDirection = ScrollDirection::Both;
  Point mRestOffset;
  std::optional<int> mFinger;
  Point mVelocity;  // points a second
  double mLastMoveTime = 0;
  Point mLastMoveOffset;
  bool mTouchMoved = false;
  bool mBounceable = true;
  bool mClipping = true;
};

/// Whether `node` is visible and covers the point, and no scroll view above it has cut it off there.
bool isShownAt(const Node& node, Point world);

}  // namespace engine
