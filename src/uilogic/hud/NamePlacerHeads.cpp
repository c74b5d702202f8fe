// The heads that the names placer keeps a name off: those near it, the faces that the bones draw round the hero, and in
// town a head that the name of one in front already stands over.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "core/object/LivingObject.h"
#include "engine/scene/Node.h"
#include "uilogic/hud/NamePlacing.h"
#include "uilogic/hud/OverheadParts.h"

namespace nameplacing {

float NamesPlacer::keepOffTheHeadsNear(std::size_t index, const Rect& own) {
  const Overhead& overhead = mOverheads[index];
  mHeadsNear.clear();
  std::optional<Rect> heroHeadBehind;
  float heroOverAMark = 0;
  if (mSeek) {
    for (const std::size_t other : figuresNear(own, overhead.liftOver ? 0 : index + 1)) {
      Overhead& figure = mOverheads[other];
      if (figure.owner == overhead.owner || !mayMeetFigure(own, figure.box)) continue;
      if (overhead.mark && figure.liftOver) {
        heroHeadBehind = headOf(figure);
      } else if (!overhead.mark || figure.owner->getObjType() != ObjType::Role) {
        // Another's name keeps off the head that the bones draw behind it, beard and hat and all, lower and narrower
        // than the box's top where a staff or a flag stands over it. The hero's own keeps off the box's estimate, and
        // first off the drawn head too: a drawn head with a helmet and its plume is wider, and may leave his label no
        // room aside within his reach, where it would then lie across the face rather than beside it; the estimate
        // holds what the drawn head leaves out behind it, as a knot of hair over it.
        if (overhead.liftOver) mHeadsNear.push_back(headOf(figure));
        if (!overhead.liftOver || mHeroOffTheFaces) mHeadsNear.push_back(faceOf(figure));
      }
      // The hero's own keeps a space off the sign of the quest mark of one in front of him, which stays over that
      // one's head where his name finds no room there, wherever the mark may show.
      if (overhead.liftOver && other < mHeroAt && figure.mark && !markCutByTheHud(figure.mark->getWorldBoundingBox())) {
        const Rect sign = markSignOf(figure.mark->getWorldBoundingBox());
        mHeadsNear.emplace_back(sign.minX() - kNameSpace, sign.minY(), sign.size.width + 2 * kNameSpace,
                                sign.size.height + kNameSpace);
        if (mHeadsNear.back().intersects(own)) heroOverAMark = kHeroOverAQuestMark;
      }
    }
  }
  clearOfThePlaced();
  mClearOf.insert(mClearOf.end(), mHeadsNear.begin(), mHeadsNear.end());
  if (heroHeadBehind) mClearOf.push_back(*heroHeadBehind);
  return heroOverAMark;
}

bool NamesPlacer::seekRoomOffTheFaces(std::size_t index, Placing& name, Reach reach) {
  // Where it stood last frame off the estimates of the heads alone, his label stays while that place is still good
  // there: a breath of one beside him may open a place off her face for a frame or two, and his label would hop there
  // and back.
  const std::optional<NameLifts::Held>& held = mLifts.herosLabel;
  if (held && !held->offTheFaces) {
    keepOffTheHeadsNear(index, name.own);
    if (standsWhereItStood(name, reach)) return true;
  }
  mHeroOffTheFaces = true;
  keepOffTheHeadsNear(index, name.own);
  const bool found = seekRoom(name, reach);
  mHeroOffTheFaces = false;
  mHeroFoundOffTheFaces = found;
  if (!found) keepOffTheHeadsNear(index, name.own);
  return found;
}

namespace {

/// How far down the street the hero stands before one of the townsfolk, at least, where his label over his head comes
/// down across her face: a step. Level with her, or nearly, it stands over her crown, a helmet's plume or a hat's
/// peak, and reads as his over his own head.
constexpr float kStraightInFront = 2 * kNameStep;
/// How much of the letters of the hero's label a giver's name risen over it may stand over and still read as a label
/// of its own: a few columns at the end of his name.
constexpr float kFewOfTheHerosColumns = 0.25f;

/// How near another player's face comes to a player's, at most, where the two stand in one crowd: in faces of hers,
/// across and up or down the street, between the edges of the two. Within a face's breadth the names over the two
/// already meet and rise over each other.
constexpr float kCrowdedWithinFaces = 1;

/// Whether another player's face, not the hero's, stands near the face of `her`, a player, as kCrowdedWithinFaces
/// has it: she stands in a crowd of players. Each face there meets others' names and faces, and the player reads his
/// own name among theirs; alone behind him, hers is the face he looks at.
bool inACrowdOfPlayers(std::vector<Overhead>& overheads, Overhead& her) {
  const Rect face = faceOf(her);
  const float across = face.size.width * kCrowdedWithinFaces;
  const float up = face.size.height * kCrowdedWithinFaces;
  const Rect near(face.minX() - across, face.minY() - up, face.size.width + 2 * across, face.size.height + 2 * up);
  return std::any_of(overheads.begin(), overheads.end(), [&](Overhead& other) {
    return &other != &her && !other.liftOver && other.owner->getObjType() == ObjType::Role &&
           mayMeetFigure(near, other.box) && near.intersects(faceOf(other));
  });
}

/// The face of `figure` as its bones draw it, eyes, brows and mouth, without the helmet, hair or hat about it, in the
/// window; empty where they draw none. It holds every place that it took with her breaths, so that a label kept off it
/// stands still while she breathes; a quest mark beside her head keeps off the same face.
Rect drawnFaceOf(const Overhead& figure) { return figure.owner->getFaceArea(); }

}  // namespace

std::optional<Rect> NamesPlacer::faceHisLabelKeepsOff(Overhead& figure, const Rect& letters) {
  const ObjType type = figure.owner->getObjType();
  if (figure.liftOver || (type != ObjType::Npc && type != ObjType::Role) || !mayMeetFigure(letters, figure.box) ||
      figure.box.minY() - mHero->box.minY() < kStraightInFront || !isAcrossFigure(letters, faceOf(figure)))
    return {};
  // A player straight behind him is looked at as a giver is, while she stands alone; in a crowd his label keeps its
  // place.
  if (type == ObjType::Role && inACrowdOfPlayers(mOverheads, figure)) return {};
  // Behind his own head, of her face only what shows beside his hat or over it is hers to the player.
  if (faceHiddenBehindTheHero(figure)) return drawnFaceOf(figure);
  if (!underCaption(figure.area)) return faceOf(figure);
  // Her name, whose place a caption of the HUD takes, would not show where his label gave way; but her face, under
  // her helmet's brim, still tells him whom he has come to.
  const Rect face = drawnFaceOf(figure);
  if (face.size.isEmpty()) return {};
  return face;
}

bool NamesPlacer::acrossAFaceOfTheTown(const Rect& letters) {
  if (mHero == mOverheads.end()) return false;
  return std::any_of(mOverheads.begin(), mOverheads.end(), [&](Overhead& figure) {
    const std::optional<Rect> face = faceHisLabelKeepsOff(figure, letters);
    return face && isAcrossFigure(letters, *face);
  });
}

Rect NamesPlacer::herosLettersAt(engine::Point moved) const { return shifted(textsOf(*mHero->node), moved); }

bool NamesPlacer::risesOntoATownsHeadBehind(std::size_t index, const Rect& area, float rise) const {
  if (!mSeek || rise <= kMostRiseOver) return false;
  for (std::size_t other = index + 1; other < mOverheads.size(); ++other) {
    Overhead& figure = mOverheads[other];
    if (figure.owner == mOverheads[index].owner || figure.liftOver || figure.owner->getObjType() != ObjType::Npc ||
        !mayMeetFigure(area, figure.box))
      continue;
    const Rect head = headOf(figure);
    if (over(area, head.center().x) && area.minY() >= head.minY()) return true;
  }
  return false;
}

bool NamesPlacer::risesBesideAMarkBehind(std::size_t index, const Rect& area, float rise) const {
  // A passer-by's: the townsfolk's names keep to the rules of their own, with their marks.
  if (!mSeek || mOverheads[index].owner->getObjType() != ObjType::Role) return false;
  if (overAMarkAloneInFront(index, area)) return true;
  if (rise <= kMostRiseOver) return false;
  // Those behind are placed later: their marks still stand at their own places over their heads.
  for (std::size_t other = index + 1; other < mOverheads.size(); ++other) {
    const Overhead& figure = mOverheads[other];
    if (!figure.mark || !figure.mark->isVisible() || figure.owner == mOverheads[index].owner) continue;
    const Rect mark = figure.mark->getWorldBoundingBox();
    const bool level = area.minY() < mark.maxY() && mark.minY() < area.maxY();
    if (level && std::max(mark.minX() - area.maxX(), area.minX() - mark.maxX()) < kNamesApartAcross) return true;
  }
  return false;
}

bool NamesPlacer::seeksOntoATownsHeadBehind(const Placing& name, const Rect& area, engine::Point by) const {
  // A step aside from where it rose too high, as over the hero's label, may bring it over her head there.
  if (name.overhead.liftOver) return false;
  const auto index = static_cast<std::size_t>(&name.overhead - mOverheads.data());
  return risesOntoATownsHeadBehind(index, area, by.y) || risesBesideAMarkBehind(index, area, by.y);
}

bool NamesPlacer::risesOntoTheHerosLabel(std::size_t index, const Rect& area, float rise) const {
  if (!mSeek || rise <= kMostRiseOver || !readsAsTheHerosTitleOverHim(index) || !mHeroSpot) return false;
  // Sharing a few columns with his letters, at the end of his label, it still reads as a label of its own.
  const Rect letters = textsOf(*mHero->node);
  const float across = std::min(area.maxX(), letters.maxX()) - std::max(area.minX(), letters.minX());
  return across > letters.size.width * kFewOfTheHerosColumns && area.minY() >= letters.maxY();
}

bool NamesPlacer::overATownsHead(const Placing& name, const Rect& area) const {
  const Rect letters = shifted(textsOf(*name.overhead.node), area.origin - name.overhead.area.origin);
  return std::any_of(mOverheads.begin(), mOverheads.end(), [&](Overhead& figure) {
    return !figure.liftOver && figure.owner->getObjType() == ObjType::Npc && mayMeetFigure(letters, figure.box) &&
           over(letters, headOf(figure).center().x);
  });
}

bool NamesPlacer::namesLineOffTheTownsFaces(std::size_t index, Placing& name, Reach reach) {
  if (const std::optional<bool> found = offTheFacesUnderCaptions(index, name, reach)) return *found;
  mHeroOffTheFaces = true;
  keepOffTheHeadsNear(index, name.own);
  const bool found = seekRoomForTheNamesLine(name, reach);
  mHeroOffTheFaces = false;
  keepOffTheHeadsNear(index, name.own);
  return found && !acrossAFaceOfTheTown(herosLettersAt(name.moved));
}

std::optional<bool> NamesPlacer::offTheFacesUnderCaptions(std::size_t index, Placing& name, Reach reach) {
  const Rect letters = herosLettersAt(name.moved);
  bool underCaptions = false;
  for (Overhead& figure : mOverheads) {
    const std::optional<Rect> face = faceHisLabelKeepsOff(figure, letters);
    if (!face || !isAcrossFigure(letters, *face)) continue;
    if (!underCaption(figure.area)) return {};
    underCaptions = true;
  }
  if (!underCaptions) return {};
  // He keeps off the estimates of the heads near him, as where he found no room off the heads that the bones draw, and
  // off those faces: over a helmet's brim, beside a face, his label still reads as his over his own head.
  keepOffTheHeadsNear(index, name.own);
  const Rect within(name.own.minX() + reach.left, name.own.minY(), name.own.size.width + reach.right - reach.left,
                    name.own.size.height + kMostRiseOver);
  for (Overhead& figure : mOverheads) {
    if (const std::optional<Rect> face = faceHisLabelKeepsOff(figure, within)) mClearOf.push_back(*face);
  }
  const bool found = seekRoom(name, reach) || seekRoomForTheNamesLine(name, reach);
  keepOffTheHeadsNear(index, name.own);
  return found && !acrossAFaceOfTheTown(herosLettersAt(name.moved));
}

std::pair<std::optional<Rect>, bool> NamesPlacer::headTakenInTown(std::size_t index, const Rect& own) {
  Overhead& overhead = mOverheads[index];
  std::optional<Rect> underTheirName;
  bool overTheirHead = false;
  if (mSeek && !overhead.liftOver) {
    for (const auto& [name, owner] : mShownNames) {
      const Rect near = mOverheads[owner].mark ? Rect(name.minX(), name.minY() - kNamesApartUp, name.size.width,
                                                      name.size.height + 2 * kNamesApartUp)
                                               : name;
      if (!near.intersects(own)) continue;
      if (name.intersects(own) && over(name, headOf(overhead).center().x)) {
        underTheirName = name;
        break;
      }
      overTheirHead = overTheirHead || over(own, headOf(mOverheads[owner]).center().x);
    }
  }
  return {underTheirName, overTheirHead};
}

}  // namespace nameplacing
