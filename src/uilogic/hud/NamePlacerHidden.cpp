// The faces that stand behind the hero's own head: the player sees his head there, not them.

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

}  // namespace nameplacing
