#pragma once

namespace engine {
class ScrollView;
}

/// Brings a paged scroll view to rest on a whole page when a finger lifts. A drag of a quarter page or more from the
/// view's rest offset turns one page, but never past an end. Code that jumps to a page sets the rest offset too.
/// A null view, or one without pages, is left alone.
namespace PageSnap {

/// For a horizontal view whose content is `pageCount` pages wide. `page` receives the page's index, from 0.
void adjustScrollView(engine::ScrollView* view, int pageCount, int* page = nullptr);

/// For a vertical view whose pages are as high as itself. `page` receives the page's number, from 1 at the top.
void adjustVerticalScrollView(engine::ScrollView* view, int pageCount, int* page = nullptr, float* seconds = nullptr);

}  // namespace PageSnap
