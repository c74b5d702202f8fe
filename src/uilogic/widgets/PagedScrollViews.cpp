/*
 * Lays out a grid of cells over pages, keeps nodes only for the cells near the visible pages, and
 * turns touches into page snaps and delegate calls. Entering the scene or a rebuild creates the
 * scroll view; from then on each scroll it reports leads to holdCellsInView, which moves cells
 * between the shown map and the spare list. A lifted finger goes through adjustAndSetCurrentpage,
 * where each subclass translates between its own page numbers and those of PageSnap. The current
 * page, counted from 1, drives the arrows and the dots.
 */
#include "uilogic/widgets/PagedScrollViews.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "engine/input/Touch.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "graph/Kit.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = 1;
constexpr Point kHiddenEffect{5000, 5000};
constexpr Point kHiddenDot{6000, 6000};

bool areImages(const std::string& first, const std::string& second) {
  return first != ScrollViewBase::kNoImage && second != ScrollViewBase::kNoImage;
}

}  // namespace

ScrollViewBase::ScrollViewBase(ScrollDirection direction, const Node* placeholder, const Grid& grid, Arrows arrows)
    : mOrigin(placeholder ? placeholder->getWorldPosition() : Point()),
      mGrid(grid),
      mDirection(direction),
      mArrows(std::move(arrows)) {
  // At least one of each, before the pages are counted, because cellsPerPage is a divisor here and
  // in cellCenter.
  mGrid.columns = std::max(mGrid.columns, 1);
  mGrid.rows = std::max(mGrid.rows, 1);
  calculateScrollViewPage();
  setTouchPriority(kTouchPriority);
  setTouchEnabled(true);
}

void ScrollViewBase::calculateScrollViewPage() {
  // Rounds up: with 6 cells a page, 12 cells give 11 / 6 + 1 = 2 pages and 13 give 3. No cells
  // give no pages.
  mPageCount = mGrid.cellCount > 0 ? (mGrid.cellCount - 1) / cellsPerPage() + 1 : 0;
}

ScrollViewBase::~ScrollViewBase() {
  // The scroll view holds a plain pointer back to this object and must not call it once it is
  // gone.
  if (mScrollView) mScrollView->setDelegate(nullptr);
}

void ScrollViewBase::onEnter() {
  Layer::onEnter();
  // Entering again keeps the content, the page and the arrows from the first time.
  if (mScrollView) return;
  buildScrollView();
  addArrows();
  showArrows();
}

void ScrollViewBase::buildScrollView() {
  if (mScrollView) mScrollView->setDelegate(nullptr);
  removeChild(mScrollView);
  mShown.clear();
  mSpare.clear();
  mTouchedIndex = -1;
  const Size page = mGrid.viewSize;
  mScrollView = make<ScrollView>(page);
  mScrollView->setContainerSize(isHorizontal() ? Size(page.width * mPageCount, page.height)
                                               : Size(page.width, page.height * mPageCount));
  mScrollView->setDirection(mDirection);
  mScrollView->setPosition(mOrigin);
  // Before setCurrentPage, whose onPageSet looks for the dots that a horizontal view makes here.
  onRebuilt();
  // Above every cell, also those that come in later.
  mSelectEffect = &addNode(*mScrollView->getContainer(), cellCenter(0));
  mSelectEffect->setDepth(1);
  mScrollView->setDelegate(this);
  setCurrentPage(isHorizontal() ? 1 : mPageCount);
  // Called outright, so that the first cells do not depend on the new offset being reported as a
  // scroll.
  holdCellsInView();
  if (mDelegate) mDelegate->createChoosedCellEffect(this, mSelectEffect);
  addChild(mScrollView);
}

Point ScrollViewBase::cellCenter(int index) const {
  const auto& [view, cell, count, columns, rows] = mGrid;
  // The space left over is shared among the gaps between cells and at both edges. A view 400 wide
  // with 3 columns of 100 has 4 gaps of 25, and its middle column is centred at 25 + 125 + 50 =
  // 200.
  const float gapX = (view.width - columns * cell.width) / (columns + 1);
  const float gapY = (view.height - rows * cell.height) / (rows + 1);
  const int column = index % columns;
  // With 3 columns and 2 rows, index 7 is cell 1 of page 1: row 0, column 1. Rows count from the
  // top, while y grows upwards, hence the subtraction below.
  const int row = index % cellsPerPage() / columns;
  const int page = index / cellsPerPage();

  const Point inPage(gapX + column * (gapX + cell.width) + cell.width / 2,
                     view.height - (gapY + row * (gapY + cell.height) + cell.height / 2));
  return inPage + (isHorizontal() ? Point(page * view.width, 0) : Point(0, (mPageCount - 1 - page) * view.height));
}

void ScrollViewBase::scrollViewDidScroll(ScrollView* /*view*/) { holdCellsInView(); }

std::pair<int, int> ScrollViewBase::cellsToHold() const {
  if (!mScrollView || mPageCount < 1 || mGrid.cellCount < 1) return {};
  // The pages beyond those in view on either side, so that the page that a drag brings in is ready.
  constexpr int kSparePages = 1;
  auto [low, high] = PageSnap::pagesNear(*mScrollView, mPageCount, kSparePages);
  // A vertical view's pages count from its top, and those of its content from the bottom.
  if (!isHorizontal()) std::tie(low, high) = std::pair(mPageCount - 1 - high, mPageCount - 1 - low);
  const std::int64_t perPage = cellsPerPage();
  // Cut to the cells there are: 13 cells at 6 a page end at 13 on the third page, not 18. The
  // product is taken in 64 bits because it can pass the count, and so int's range, before the cut.
  const auto end = std::min<std::int64_t>((high + std::int64_t{1}) * perPage, mGrid.cellCount);
  return {static_cast<int>(low * perPage), static_cast<int>(end)};
}

void ScrollViewBase::holdCellsInView() {
  if (!mScrollView) return;
  const auto [first, end] = cellsToHold();
  // Letting go comes before adding, so that the cells just emptied can be filled again below
  // instead of new ones being made.
  for (auto it = mShown.begin(); it != mShown.end();) {
    const int index = it->first;
    if ((index >= first && index < end) || (index == mTouchedIndex && index < mGrid.cellCount)) {
      ++it;
      continue;
    }
    Cell cell = std::move(it->second);
    it = mShown.erase(it);
    recycleCell(std::move(cell));
  }
  for (int index = first; index < end; ++index) {
    if (!mShown.contains(index)) addCell(index);
  }
}

ScrollViewBase::Cell ScrollViewBase::makeCell() {
  CItemButton* button = CItemButton::create("Transparent.png");
  const Size size = button->getContentSize();
  button->setScale(mGrid.cellSize.width / size.width, mGrid.cellSize.height / size.height);
  // The handlers read the index from the sender's tag when they run and do not capture it, because
  // the same button later serves other indices.
  button->addHandler(ControlEvent::TouchDown, [this](Node* sender) {
    mTouchedIndex = sender->getTag();
    if (!mDragged && mDelegate) mDelegate->onPointAndTouchDownClickCallBack(this, sender->getTag(), sender);
  });
  button->addHandler(ControlEvent::DragInside, [this](Node* sender) {
    mDragged = true;
    if (mDelegate) mDelegate->onPointAndDragInsideClickCallBack(this, sender);
  });
  button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel, [this](Node* sender) {
    mTouchedIndex = -1;
    adjustAndSetCurrentpage();
    mDragged = false;
    if (mDelegate) mDelegate->onPointAndTouchUpOutsideClickCallBack(this, sender);
    // The touch may have been all that kept this cell. With no further scroll, nothing else would
    // let it go.
    holdCellsInView();
  });
  button->addHandler(ControlEvent::TouchUpInside, {this, &ScrollViewBase::onCellReleased});

  auto* node = make<Node>();
  node->addChild(button, 0);
  return {node, button};
}

void ScrollViewBase::addCell(int index) {
  Cell cell;
  if (mSpare.empty()) {
    cell = makeCell();
  } else {
    cell = std::move(mSpare.back());
    mSpare.pop_back();
  }
  cell.node->setTag(index);
  cell.node->setPosition(cellCenter(index));
  cell.button->setTag(index);
  // The tag and position are already set, so the delegate can read them. The cell enters the map
  // only afterwards: until then getContainerRootNodeByIndex does not find it.
  if (mDelegate) mDelegate->createContainerContent(this, cell.node, index);
  mScrollView->addChild(cell.node);
  mShown.emplace(index, std::move(cell));
}

// Strips a cell down to its node and button and puts it by for another index. The handles in
// `cell` keep both alive once the node has left its parent. Only actions and visibility are reset;
// any other property that a delegate changes on the node is not put back here.
void ScrollViewBase::recycleCell(Cell cell) {
  Node& node = *cell.node;
  for (Node* child : node.getChildren()) {
    if (child != cell.button.get()) node.removeChild(child);
  }
  node.stopAllActions();
  node.removeFromParent(Cleanup::No);
  node.setVisible(true);
  mSpare.push_back(std::move(cell));
}

void ScrollViewBase::onCellReleased(Node* button) {
  mTouchedIndex = -1;
  adjustAndSetCurrentpage();
  const int index = button->getTag();
  // The snap above may have turned the page, so the comparison uses the page now current. A drag,
  // or a cell of another page, is no tap. The exchange stands first so that the drag flag is
  // cleared either way.
  if (std::exchange(mDragged, false) || getPageByIndex(index) != mCurrentPage) return holdCellsInView();

  // The delegate may move the effect itself: a horizontal view lets that stand, a vertical one does not.
  if (isHorizontal()) setSelectEffectPos(cellCenter(index));
  if (mDelegate) mDelegate->onPointAndClickCallBack(this, index, button);
  if (!isHorizontal()) setSelectEffectPos(cellCenter(index));
  holdCellsInView();
}

void ScrollViewBase::addArrows() {
  if (!areImages(mArrows.image, mArrows.pressedImage)) return;
  const Size view = mGrid.viewSize;
  if (isHorizontal()) {
    const float y = view.height / 2 + mArrowShift;
    // Step -1 leads to the lower page number, which is on the left here and at the bottom in a
    // vertical view. One image serves all four places by rotation; unrotated it is the right-hand
    // arrow.
    addArrow(-1, {-mArrows.offset, y}, 180);
    addArrow(1, {view.width + mArrows.offset, y}, 0);
  } else {
    const float x = view.width / 2 + mArrowShift;
    addArrow(-1, {x, -mArrows.offset}, 90);
    addArrow(1, {x, view.height + mArrows.offset}, 270);
  }
  showArrows();
}

void ScrollViewBase::showArrows() {
  if (mPreviousArrow) mPreviousArrow->setVisible(mCurrentPage > 1);
  if (mNextArrow) mNextArrow->setVisible(mCurrentPage < mPageCount);
}

void ScrollViewBase::addArrow(int step, Point position, float rotation) {
  auto* arrow = make<MenuItem>(mArrows.image, mArrows.pressedImage, mArrows.image);
  arrow->setHandler(
      [this, step](Node* sender) {
        const int page = mCurrentPage + step;
        if (page >= 1 && page <= mPageCount) setCurrentPage(page);
        // Reported even when the page stayed where it was.
        onArrow(step, sender);
      },
      step < 0 ? kArrowBack : kArrowOn);
  arrow->setScale(mArrowScale);
  arrow->setRotation(rotation);
  (step < 0 ? mPreviousArrow : mNextArrow) = arrow;
  auto* menu = make<Menu>(arrow);
  menu->setPosition(mOrigin + position);
  addChild(menu);
}

// Jumps without a glide, and does not report the turn through adjustAndSetCurrentpageCallBack.
// Page 3 of a view 400 wide lies at 400 * (1 - 3) = -800. The page is not checked against the
// count, so callers keep it in range. Before the view has entered, the call does nothing and the
// page is not remembered.
void ScrollViewBase::setCurrentPage(int page) {
  if (!mScrollView) return;
  mCurrentPage = page;
  const Size view = mGrid.viewSize;
  const Point offset = (isHorizontal() ? Point(view.width, 0) : Point(0, view.height)) * (1 - page);
  mScrollView->setContentOffset(offset);
  mScrollView->setRestOffset(offset);
  onPageSet();
  showArrows();
}

void ScrollViewBase::refreshContainerContent(bool rebuild, int count) {
  if (rebuild) {
    mGrid.cellCount = count;
    calculateScrollViewPage();
    // Before entering, only the count is kept, and onEnter builds from it. Afterwards the new
    // cells are filled by createContainerContent here and then also refreshed below.
    if (mScrollView) buildScrollView();
  }
  if (!mDelegate) return;
  // The delegate may scroll or rebuild from within its callback, which changes mShown. Handles in
  // a separate list keep the loop and its nodes valid.
  std::vector<engine::Handle<Node>> held;
  for (const auto& [index, cell] : mShown) held.push_back(cell.node);
  for (Node* cell : held) mDelegate->refreshContainerContent(this, cell, rebuild);
}

Node* ScrollViewBase::getContainerRootNodeByIndex(int index) const {
  if (!mScrollView) return nullptr;
  const auto found = mShown.find(index);
  return found == mShown.end() ? nullptr : found->second.node.get();
}

void ScrollViewBase::setScrollViewTouchEnableSwitch(bool enabled) {
  if (mScrollView) mScrollView->setTouchEnabled(enabled);
}

// The position is in the container's coordinates, like that of cellCenter, so the effect scrolls
// along with its cell.
void ScrollViewBase::setSelectEffectPos(Point position) {
  if (mSelectEffect) mSelectEffect->setPosition(position);
}

// Moves the effect far away and leaves its visibility alone, so the next setSelectEffectPos is
// enough to bring it back.
void ScrollViewBase::setSelectedCellEffectInVisible() { setSelectEffectPos(kHiddenEffect); }

bool ScrollViewBase::onTouchBegan(const Touch& touch) {
  return mScrollView && !isParked(*this) && isShownAt(*mScrollView, touch.location);
}

HorizontalScrollView* HorizontalScrollView::create(const Node* placeholder, Size viewSize, Size cellSize, int cellCount,
                                                   int columns, int rows, const std::string& arrowImage,
                                                   const std::string& arrowPressedImage, int arrowOffset,
                                                   const std::string& dotImage, const std::string& currentDotImage,
                                                   int dotSpacing, int dotsOffset) {
  return make<HorizontalScrollView>(placeholder, Grid{viewSize, cellSize, cellCount, columns, rows},
                                    Arrows{arrowImage, arrowPressedImage, arrowOffset},
                                    Dots{dotImage, currentDotImage, dotSpacing, dotsOffset});
}

HorizontalScrollView::HorizontalScrollView(const Node* placeholder, const Grid& grid, Arrows arrows, Dots dots)
    : ScrollViewBase(ScrollDirection::Horizontal, placeholder, grid, std::move(arrows)), mDots(std::move(dots)) {}

void HorizontalScrollView::adjustAndSetCurrentpage() {
  // Preset to the present page, because PageSnap leaves it untouched when there is no view or no
  // page.
  int index = mCurrentPage - 1;
  PageSnap::adjustScrollView(mScrollView, mPageCount, &index);
  const bool turned = std::exchange(mCurrentPage, index + 1) != index + 1;
  // The new page is already stored, so the delegate reads it from getCurrentPage too. If it jumps
  // to another page here, the dots and arrows below follow that one.
  if (turned && mDelegate) mDelegate->adjustAndSetCurrentpageCallBack(this, mCurrentPage);
  onPageSet();
  showArrows();
}

void HorizontalScrollView::onRebuilt() {
  if (!areImages(mDots.image, mDots.currentImage)) return;
  removeChild(mDotsNode);
  // A child of the layer, not of the scroll view, so the dots stay put while the content moves.
  mDotsNode = &addNode(*this);
  mDotsNode->setDepth(1);
  for (int page = 1; page <= mPageCount; ++page) {
    Sprite& dot = addSprite(*mDotsNode, mDots.image);
    const float step = mDots.spacing + dot.getContentSize().width;
    // Centres the row on the view: with 4 pages and a step of 20 the dots stand at -30, -10, 10
    // and 30 from the middle.
    dot.setPosition(mOrigin + Point(mGrid.viewSize.width / 2 + (page - (mPageCount + 1) / 2.f) * step, mDots.offset));
    dot.setTag(page);
  }
  // Its tag is one past the last page's, so it never collides with a page's dot. It waits out of
  // sight until onPageSet lays it over the current one.
  addSprite(*mDotsNode, mDots.currentImage, kHiddenDot).setTag(mPageCount + 1);
}

void HorizontalScrollView::onPageSet() {
  const Node* dot = mDotsNode ? mDotsNode->getChildByTag(mCurrentPage) : nullptr;
  Node* current = dot ? mDotsNode->getChildByTag(mPageCount + 1) : nullptr;
  if (current) current->setPosition(dot->getPosition());
}

void HorizontalScrollView::onArrow(int step, Node* sender) {
  if (!mDelegate) return;
  if (step > 0) {
    mDelegate->onMenuItemRightClickedCallBack(this, sender);
  } else {
    mDelegate->onMenuItemLeftClickedCallBack(this, sender);
  }
}

VerticalScrollView* VerticalScrollView::create(const Node* placeholder, Size viewSize, Size cellSize, int cellCount,
                                               int columns, int rows, const std::string& arrowImage,
                                               const std::string& arrowPressedImage, int arrowOffset) {
  return make<VerticalScrollView>(placeholder, Grid{viewSize, cellSize, cellCount, columns, rows},
                                  Arrows{arrowImage, arrowPressedImage, arrowOffset});
}

VerticalScrollView::VerticalScrollView(const Node* placeholder, const Grid& grid, Arrows arrows)
    : ScrollViewBase(ScrollDirection::Vertical, placeholder, grid, std::move(arrows)) {}

void VerticalScrollView::adjustAndSetCurrentpage() {
  // PageSnap numbers pages from the top, this class from the bottom: of 5 pages, 5 becomes 1, and
  // a snap to 2 comes back as 4. As in the horizontal view, the preset value stands if nothing
  // snaps.
  int fromTop = mPageCount + 1 - mCurrentPage;
  PageSnap::adjustVerticalScrollView(mScrollView, mPageCount, &fromTop);
  mCurrentPage = mPageCount + 1 - fromTop;
  showArrows();
}
