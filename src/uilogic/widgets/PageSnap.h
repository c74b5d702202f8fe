#pragma once

#include <string_view>
#include <utility>

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

/// Brings a paged scroll view to rest on a whole page when a finger lifts. A drag of a quarter page or more from the
/// view's rest offset turns one page, but never past an end. Code that jumps to a page sets the rest offset too.
/// A null view, or one without pages, is left alone.
namespace PageSnap {

/// For a horizontal view whose content is `pageCount` pages wide. `page` receives the page's index, from 0.
void adjustScrollView(engine::ScrollView* view, int pageCount, int* page = nullptr);

/// For a vertical view whose pages are as high as itself. `page` receives the page's number, from 1 at the top.
void adjustVerticalScrollView(engine::ScrollView* view, int pageCount, int* page = nullptr, float* seconds = nullptr);

/// The pages of a view whose pages are as long as itself, along its direction, that it shows at its present offset, and
/// `spare` more on either side: {first, last}, counted from 0 at the content's origin (its left, or its bottom) and
/// within the `pageCount` pages; {0, -1} when there are none. What a long paged list holds of its content.
std::pair<int, int> pagesNear(const engine::ScrollView& view, int pageCount, int spare);

/// Shows a screen's page arrows only where they lead to a page: no arrow back on the first page, none on at the last,
/// neither on a single page. The arrows are the menu items below `screen` whose layout binds them to the handlers
/// `previous` and `next`. `page` is the page's index, from 0. Call it wherever the page or the count of pages changes.
void showArrows(engine::Node& screen, std::string_view previous, std::string_view next, int page, int pageCount);

}  // namespace PageSnap
