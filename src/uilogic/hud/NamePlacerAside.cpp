// A town name beside the HUD's captions. Where a giver's name, with nobody but the hero near her, or the name of the
// one he came to talk to, finds its place over her head taken by the HUD, the steps aside that the search for room
// takes are a step apart and reckoned from an estimate of her head, so between two captions, or beside a button's ring,
// they may miss the one place where her name fits whole.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "uilogic/hud/NamePlacing.h"
#include "uilogic/hud/OverheadParts.h"

namespace nameplacing {

bool NamesPlacer::seekRoomBesideTheHudAlone(Placing& name) const {
  Overhead& overhead = name.overhead;
  if (!mSeek || overhead.liftOver || (!overhead.mark && !leftTheRoomOverHisHead(name))) return false;
  // As far as her letters' middle stays a small step off the middle of her figure, a gap inside it, where her name
  // still reads as hers. The search's own reach, a step at a time, is reckoned from an estimate of her head, a half of
  // what her bones draw with a staff or a flag beside her, which may stand off that middle: it has looked there.
  const Rect& area = overhead.area;
  const Rect letters = textsOf(*overhead.node);
  const float middle = letters.size.width > 0 ? letters.center().x : area.center().x;
  // Her figure held still as she breathes, as every label of the town reads it; the gap leaves room for the breath.
  const Rect& drawn = drawnOf(overhead);
  const float figure = (drawn.size.isEmpty() ? overhead.box : drawn).center().x;
  float nearest = figure;
  float farthest = figure;
  // Where the hero stands on her, his label stepped aside to leave her the room over his head, as far off his.
  if (leftTheRoomOverHisHead(name)) {
    const float his = headOf(*mHero).center().x;
    nearest = std::min(nearest, his);
    farthest = std::max(farthest, his);
  }
  constexpr float kSmallStep = kMostAside - kNameGap;
  const Reach wide{std::ceil(nearest - kSmallStep - middle), std::floor(farthest + kSmallStep - middle)};
  // Only where nobody stands near: between the heads of others a name a little farther aside would read as theirs. The
  // hero's own label, where it shows, tells his player that the name beside it is not his.
  const Rect span(area.minX() + wide.left, area.minY(), area.size.width + wide.right - wide.left, area.size.height);
  const bool alone = std::none_of(mOverheads.begin(), mOverheads.end(), [&](const Overhead& other) {
    if (other.liftOver && mHeroSpot) return false;
    return other.owner != overhead.owner && mayMeetFigure(span, other.box);
  });
  if (!alone) return false;
  // Pixel by pixel, the nearest first: what the HUD leaves may be no wider than her name and a pixel or two.
  const float most = std::max(-wide.left, wide.right);
  for (float aside = 1; aside <= most; ++aside) {
    for (const float across : {-aside, aside}) {
      if (across < wide.left || across > wide.right) continue;
      const Rect there = shifted(area, {across, 0});
      if (!inWindow(there) || underCaption(name, there)) continue;
      engine::Point by(across, 0);
      if (mayStandAt(name, by, 0)) {
        name.moved = by;
        return true;
      }
    }
  }
  return false;
}

}  // namespace nameplacing
