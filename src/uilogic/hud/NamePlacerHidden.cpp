// What a name behind the hero's head would read as: the faces there, which his head hides, and the names of the
// townsfolk risen onto his label.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/object/LivingObject.h"
#include "uilogic/hud/NamePlacing.h"
#include "uilogic/hud/OverheadParts.h"

namespace nameplacing {

bool NamesPlacer::faceHiddenBehindTheHero(const Overhead& figure) const {
  if (mHero == mOverheads.end()) return false;
  // Her eyes, brows and mouth, as her bones draw them, within his head as drawn with its hat or helmet, which is drawn
  // over hers; what still shows of them over his hat, his letters keep off.
  const Rect face = figure.owner->getFaceArea();
  if (face.size.isEmpty()) return false;
  const Rect head = overheads::faceOf(*mHero);
  return head.contains(face.center()) && head.minX() <= face.minX() && face.maxX() <= head.maxX();
}

bool NamesPlacer::readsAsTheHerosTitleOverHim(std::size_t index) const {
  const Overhead& name = mOverheads[index];
  // A giver's with her mark, behind him; one of the townsfolk's without one too, as once her quest is taken, behind him
  // or level with him, where which of the two is drawn in front is only which came first. A step behind him, her name
  // over his rises clear of his head as it always did.
  if (name.mark) return mHeroPlaced;
  if (name.owner->getObjType() != ObjType::Npc || mHero == mOverheads.end()) return false;
  return mHeroPlaced || std::abs(name.box.minY() - mHero->box.minY()) < kLevelWithTheHero;
}

bool NamesPlacer::overAMarkAloneInFront(std::size_t index, const Rect& area) const {
  // Those in front are placed already: a mark shown without its name stands where it was placed.
  for (std::size_t other = 0; other < index; ++other) {
    const Overhead& figure = mOverheads[other];
    if (!figure.mark || !figure.mark->isVisible() || (figure.node && figure.node->isVisible())) continue;
    const Rect mark = figure.mark->getWorldBoundingBox();
    const float shared = std::min(area.maxX(), mark.maxX()) - std::max(area.minX(), mark.minX());
    if (shared > 0 && area.minY() >= mark.minY() && area.minY() - mark.maxY() < kNamesApartUp) return true;
  }
  return false;
}

}  // namespace nameplacing
