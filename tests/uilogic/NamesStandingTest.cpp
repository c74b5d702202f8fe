#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "uilogic/hud/NamePlacing.h"

using engine::Rect;

namespace {

/// The town as a frame's search for room reads it: two names, and two of the HUD's captions.
struct Street {
  std::vector<overheads::Overhead> names{{.area = Rect(300, 400, 120, 30)}, {.area = Rect(520, 380, 90, 30)}};
  std::vector<HudCaption> captions{{.area = Rect(20, 560, 80, 24)}, {.area = Rect(860, 560, 100, 24)}};
};

// A search for room that found none is not made again while the street stands as it stood. A name that moves, or takes
// a second line as a title is worn, makes it again, and so does a caption that comes or goes; a name's second line once
// did not. A button that swells and shrinks to call for a tap, its caption with it, does not, nor does the view's ease
// by a hundredth of a pixel: each would make the search every frame.
TEST(NamesStanding, TellsApartWhatMovesTheNames) {
  const Street street;
  const std::size_t before = nameplacing::standingOf(street.names, street.captions);
  struct Change {
    const char* what;
    std::function<void(Street&)> make;
    bool searchedAgain;
  };
  const Change changes[] = {
      {"the same street", [](Street&) {}, false},
      {"a name took a second line", [](Street& s) { s.names[0].area.size.height += 30; }, true},
      {"a name moved", [](Street& s) { s.names[1].area.origin.x += 12; }, true},
      {"a name widened", [](Street& s) { s.names[1].area.size.width += 12; }, true},
      {"a caption came", [](Street& s) { s.captions.push_back({.area = Rect(860, 500, 100, 24)}); }, true},
      {"a button swelled", [](Street& s) { s.captions[0].area = Rect(17, 557, 86, 30); }, false},
      {"the view eased", [](Street& s) { s.names[0].area.origin.y += 0.01f; }, false},
  };
  for (const Change& change : changes) {
    Street changed;
    change.make(changed);
    EXPECT_EQ(nameplacing::standingOf(changed.names, changed.captions) != before, change.searchedAgain) << change.what;
  }
}

}  // namespace
