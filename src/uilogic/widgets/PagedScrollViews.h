#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ScrollView.h"

class ScrollViewBase;
namespace engine {
class MenuItem;
}  // namespace engine

/// The owner of a paged view, who fills its cells and hears of its touches. A cell's origin is its centre.
class ScrollBaseDelegate {
 public:
  using Node = engine::Node;

  virtual void createContainerContent(ScrollViewBase* view, Node* cell, int index) = 0;
  /// The cell's tag is its index.
  virtual void refreshContainerContent(ScrollViewBase* view, Node* cell, bool rebuilt) = 0;
  /// A cell of the current page was tapped.
  virtual void onPointAndClickCallBack(ScrollViewBase* view, int index, Node* button) = 0;

  virtual void onPointAndTouchDownClickCallBack(ScrollViewBase*, int /*index*/, Node* /*button*/) {}
  virtual void onPointAndDragInsideClickCallBack(ScrollViewBase*, Node* /*button*/) {}
  virtual void onPointAndTouchUpOutsideClickCallBack(ScrollViewBase*, Node* /*button*/) {}
  /// Only a horizontal view calls these three; an arrow reports each tap, after the page turns.
  virtual void onMenuItemLeftClickedCallBack(ScrollViewBase*, Node* /*sender*/) {}
  virtual void onMenuItemRightClickedCallBack(ScrollViewBase*, Node* /*sender*/) {}
  virtual void adjustAndSetCurrentpageCallBack(ScrollViewBase*, int /*page*/) {}
  /// Decorates the empty node that marks the chosen cell.
  virtual void createChoosedCellEffect(ScrollViewBase*, Node* /*effect*/) {}

 protected:
  ~ScrollBaseDelegate() = default;
};

class CItemButton;

/// Equal cells in a grid, shown a page at a time. It stands at the world position of a placeholder, so it belongs in a
/// parent whose origin is the window's. Its content is built when it enters the scene.
///
/// It holds only the cells of the pages in view and of a page on either side, so that a list of any length costs what
/// a few pages do. A cell that scrolls out is emptied and filled again for the index that scrolls in; the delegate
/// builds a cell from its index alone, and finds no cell for an index out of view.
class ScrollViewBase : public engine::Layer, private engine::ScrollViewDelegate {
 public:
  /// In place of an image's name, leaves the arrows or the dots out.
  static constexpr const char* kNoImage = "0";
  /// The handler names of the view's own arrows, to the page before and the page after; no layout uses them. Each
  /// arrow shows only where its page is: neither on a single page.
  static constexpr const char* kArrowBack = "onListPageBackClicked";
  static constexpr const char* kArrowOn = "onListPageOnClicked";

  struct Grid {
    engine::Size viewSize;
    engine::Size cellSize;
    int cellCount = 0;
    int columns = 1;
    int rows = 1;
  };
  struct Arrows {
    std::string image = kNoImage;
    std::string pressedImage = kNoImage;
    int offset = 0;  ///< from the view's edges
  };

  /// Not owned; may be null.
  void setDelegate(ScrollBaseDelegate* delegate) { mDelegate = delegate; }
  /// These two take effect on entering. The shift is across the direction of scrolling.
  void setArrowScale(float scale) { mArrowScale = scale; }
  void setArrowShift(float shift) { mArrowShift = shift; }

  /// Null before the view has entered.
  engine::ScrollView* getScrollView() const { return mScrollView; }
  /// Null for a cell that is not held: out of range, or too far from the pages in view.
  Node* getContainerRootNodeByIndex(int index) const;

  /// Pages count from 1: from the left, or from the bottom.
  int getCurrentPage() const { return mCurrentPage; }
  void setCurrentPage(int page);
  int getPageCount() const { return mPageCount; }
  virtual int getPageByIndex(int index) const { return index / cellsPerPage() + 1; }
  void calculateScrollViewPage();

  /// Has the delegate refresh every cell held. With `rebuild` there are first `count` new ones, from their first page.
  void refreshContainerContent(bool rebuild, int count);

  void setScrollViewTouchEnableSwitch(bool enabled);
  void setSelectEffectPos(engine::Point position);
  void setSelectedCellEffectInVisible();

  void onEnter() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch&) override { adjustAndSetCurrentpage(); }
  void onTouchCancelled(const engine::Touch&) override { adjustAndSetCurrentpage(); }

 protected:
  ScrollViewBase(engine::ScrollDirection direction, const Node* placeholder, const Grid& grid, Arrows arrows);
  ~ScrollViewBase() override;

  /// Snaps to a page.
  virtual void adjustAndSetCurrentpage() = 0;
  virtual void onRebuilt() {}
  virtual void onPageSet() {}
  virtual void onArrow(int /*step*/, Node* /*sender*/) {}
  /// Only the arrows that lead to a page: none to a page before the first or past the last.
  void showArrows();

  ScrollBaseDelegate* mDelegate = nullptr;
  engine::ScrollView* mScrollView = nullptr;
  engine::Point mOrigin;
  Grid mGrid;
  int mPageCount = 0;
  int mCurrentPage = 1;

 private:
  /// A cell and the transparent button over it, which takes its touches and is tagged with its index.
  struct Cell {
    engine::Handle<Node> node;
    engine::Handle<CItemButton> button;
  };

  bool isHorizontal() const { return mDirection == engine::ScrollDirection::Horizontal; }
  int cellsPerPage() const { return mGrid.columns * mGrid.rows; }
  engine::Point cellCenter(int index) const;
  void buildScrollView();
  void scrollViewDidScroll(engine::ScrollView* view) override;
  /// The indices, from the first to one past the last, of the cells to hold at the present offset.
  std::pair<int, int> cellsToHold() const;
  /// Holds the cells near the pages in view, and lets go of the others.
  void holdCellsInView();
  Cell makeCell();
  void addCell(int index);
  void recycleCell(Cell cell);
  void addArrows();
  void addArrow(int step, engine::Point position, float rotation);
  void onCellReleased(Node* button);

  engine::ScrollDirection mDirection;
  Arrows mArrows;
  float mArrowScale = 1;
  float mArrowShift = 0;
  Node* mSelectEffect = nullptr;
  engine::MenuItem* mPreviousArrow = nullptr;  ///< in the layer's tree, once it has entered; null without arrows
  engine::MenuItem* mNextArrow = nullptr;
  std::map<int, Cell> mShown;  ///< by index
  std::vector<Cell> mSpare;    ///< emptied, and out of the container
  int mTouchedIndex = -1;      ///< a cell that a finger holds is kept until it lifts, wherever the view scrolls
  bool mDragged = false;
};

class HorizontalScrollView : public ScrollViewBase {
 public:
  struct Dots {
    std::string image;
    std::string currentImage;
    int spacing;
    int offset;  ///< above the view's lower edge
  };

  static HorizontalScrollView* create(const Node* placeholder, engine::Size viewSize, engine::Size cellSize,
                                      int cellCount, int columns, int rows, const std::string& arrowImage = kNoImage,
                                      const std::string& arrowPressedImage = kNoImage, int arrowOffset = 0,
                                      const std::string& dotImage = kNoImage,
                                      const std::string& currentDotImage = kNoImage, int dotSpacing = 0,
                                      int dotsOffset = 0);

  HorizontalScrollView(const Node* placeholder, const Grid& grid, Arrows arrows, Dots dots);

 private:
  void adjustAndSetCurrentpage() override;
  void onRebuilt() override;
  void onPageSet() override;
  void onArrow(int step, Node* sender) override;

  Dots mDots;
  Node* mDotsNode = nullptr;
};

/// It starts on its top page, which holds the first cell and has the highest number.
class VerticalScrollView : public ScrollViewBase {
 public:
  static VerticalScrollView* create(const Node* placeholder, engine::Size viewSize, engine::Size cellSize,
                                    int cellCount, int columns, int rows, const std::string& arrowImage = kNoImage,
                                    const std::string& arrowPressedImage = kNoImage, int arrowOffset = 0);

  VerticalScrollView(const Node* placeholder, const Grid& grid, Arrows arrows);

  int getPageByIndex(int index) const override { return mPageCount + 1 - ScrollViewBase::getPageByIndex(index); }

 private:
  void adjustAndSetCurrentpage() override;
};
