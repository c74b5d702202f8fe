/*
 * Works out on which whole page a scroll view should rest, glides it there, and derives from the
 * same offsets the pages in view. Offsets run negative: page n lies at -n times the page's length.
 * Both adjust functions share the choice of page and the glide, which leaves its target as the new
 * rest offset, and the next drag is measured from there. Arrows are shown by walking the whole
 * tree below a screen and comparing handler names.
 */
#include "uilogic/widgets/PageSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;

namespace {

constexpr float kPointsPerSecond = 2000;

/// Along one axis, where page n of the content lies at the offset -n * pageSize: the page on which to come to rest.
int pageToRestOn(float offset, float restOffset, float pageSize, int pageCount) {
  const int dragged = static_cast<int>(offset) - static_cast<int>(restOffset);
  const int quarter = std::max(static_cast<int>(pageSize) / 4, 1);
  // A positive drag uncovers the page before. With pages of 400 resting at -800, an offset of -700
  // is a drag of 100, a full quarter, and gives page 1; -701 falls back to page 2.
  const int turn = dragged >= quarter ? -1 : dragged <= -quarter ? 1 : 0;
  return std::clamp(static_cast<int>(std::lround(-restOffset / pageSize)) + turn, 0, pageCount - 1);
}

void showArrowsBelow(Node& node, std::string_view previous, std::string_view next, bool back, bool on) {
  for (Node* child : node.getChildren()) {
    if (auto* item = dynamic_cast<MenuItem*>(child)) {
      const std::string& handler = item->getHandlerName();
      if (handler == previous) item->setVisible(back);
      if (handler == next) item->setVisible(on);
    }
    showArrowsBelow(*child, previous, next, back, on);
  }
}

/// The seconds that it takes.
float glideTo(ScrollView& view, Point target) {
  const float seconds = view.getContentOffset().distanceTo(target) / kPointsPerSecond;
  view.stopScrolling();
  view.setContentOffsetInDuration(target, seconds);
  // Set at once, not when the glide ends, so that a drag that interrupts it is measured from the
  // target page.
  view.setRestOffset(target);
  return seconds;
}

}  // namespace

void PageSnap::adjustScrollView(ScrollView* view, int pageCount, int* page) {
  if (!view || pageCount < 1) return;
  const float width = view->getContainerSize().width / pageCount;
  if (width < 1) return;

  const int index = pageToRestOn(view->getContentOffset().x, view->getRestOffset().x, width, pageCount);
  glideTo(*view, {-index * width, view->getContentOffset().y});
  if (page) *page = index;
}

void PageSnap::adjustVerticalScrollView(ScrollView* view, int pageCount, int* page, float* seconds) {
  if (!view || pageCount < 1) return;
  const float height = view->getViewSize().height;
  if (height < 1) return;

  const int fromBottom = pageToRestOn(view->getContentOffset().y, view->getRestOffset().y, height, pageCount);
  const float duration = glideTo(*view, {view->getContentOffset().x, -fromBottom * height});
  if (page) *page = pageCount - fromBottom;
  if (seconds) *seconds = duration;
}

std::pair<int, int> PageSnap::pagesNear(const ScrollView& view, int pageCount, int spare) {
  if (pageCount < 1) return {0, -1};
  const bool vertical = view.getDirection() == ScrollDirection::Vertical;
  const float length = vertical ? view.getViewSize().height : view.getViewSize().width;
  if (length < 1) return {0, pageCount - 1};
  const float from = -(vertical ? view.getContentOffset().y : view.getContentOffset().x);  // the near edge
  const auto page = [&](float at) {
    // Clamped while still a float, since casting a value beyond int's range is undefined.
    return static_cast<int>(std::clamp(std::floor(at / length), -1.f, static_cast<float>(pageCount)));
  };
  // The far edge belongs to the page before it.
  const int first = page(from) - spare;
  // With a length of 400 and an offset of -800 the far edge is 1200; the float just below it still
  // gives page 2, not 3.
  const int last = page(std::nextafter(from + length, from)) + spare;
  return {std::clamp(first, 0, pageCount - 1), std::clamp(last, 0, pageCount - 1)};
}

void PageSnap::showArrows(Node& screen, std::string_view previous, std::string_view next, int page, int pageCount) {
  showArrowsBelow(screen, previous, next, page > 0, page < pageCount - 1);
}
