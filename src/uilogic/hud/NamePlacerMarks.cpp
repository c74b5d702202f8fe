// Where the names placer puts an NPC's quest mark whose name finds no room: alone over her head, beside the label of
// one in front, over the hero's title, which gives way to it, or beside her head, where the hero's label gives way to
// it as well.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/object/LivingObject.h"
#include "engine/scene/Node.h"
#include "uilogic/hud/NamePlacing.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/hud/OverheadParts.h"

namespace nameplacing {

namespace {

float distanceToBox(engine::Point point, const Rect& box) {
  const engine::Point nearest(std::clamp(point.x, box.minX(), box.maxX()), std::clamp(point.y, box.minY(), box.maxY()));
  return (point - nearest).length();
}

// What the face of `owner` draws, in the window: the eyes, the brows and the mouth, under the brim of a helmet or a hat
// and apart from its crest or plume, held still as she breathes; none where the figure has no face of its own, as a
// slime.
std::optional<Rect> eyesOf(const LivingObject& owner) {
  const Rect face = owner.getFaceArea();
  if (face.size.isEmpty()) return {};
  return face;
}

// The head of `overhead` as a quest mark beside it reckons it: from its figure's box held whole as it breathes, for
// the breath sways the sides of the box with a spear held over the head, and a mark at the edge of the head's reach
// would come and go with them.
Rect stillHeadOf(Overhead& overhead) {
  return headOf(drawnOf(overhead).size.isEmpty() ? overhead.box : overhead.stillFigure);
}

}  // namespace

bool NamesPlacer::markHasRoomAlone(const Placing& name) const {
  const Rect sign = markSignOf(name.markAtItsPlace);
  return !markCutByTheHud(name.markAtItsPlace) && !markMeets(sign) && !labelOnTheSignsLine(sign) &&
         !underFigureInFront(name, sign);
}

bool NamesPlacer::nameStaysUnderItsMark(const Placing& name, engine::Point by) const {
  // Its mark, narrower than a name, keeps the marks' own room off the names beside it, a space: beside the end of a
  // label a line under it, it reads as hers over her name, and neither has to rise for the room that keeps two names
  // on one line apart.
  if (!mSeek || !name.overhead.mark || name.overhead.liftOver) return false;
  const Rect area = shifted(name.overhead.area, by);
  return !meets(area) && !onATallLabel(area) && markMayStandAt(name, by);
}

std::optional<Rect> NamesPlacer::labelOnTheSignsLine(const Rect& sign) const {
  // As on a caption's line: the rule is the HUD's, for the two read alike.
  const auto onItsLine = [&](const Rect& label) { return isOnCaption(sign, HudCaption{label}); };
  if (mHeroSpot && !mPastTheHero && onItsLine(mHeroSpot->first)) return mHeroSpot->first;
  for (const auto& [label, owner] : mShownNames) {
    if (onItsLine(label) && !(mPastTheHero && owner == mHeroAt)) return label;
  }
  return {};
}

std::optional<Rect> NamesPlacer::nameBesideTheMark(const Placing& name) const {
  const Rect sign = markSignOf(name.markAtItsPlace);
  const Rect spaced = grown(sign, {kNameSpace, 0});
  for (const auto& [label, owner] : mShownNames) {
    if (label.intersects(spaced)) return label;
  }
  return labelOnTheSignsLine(sign);
}

std::optional<Rect> NamesPlacer::herosLabelOverTheMark(const Placing& name) const {
  if (!mHeroPlaced || !mHeroSpot || mHero == mOverheads.end()) return {};
  return bodyOf(*mHero).intersects(markSignOf(name.markAtItsPlace)) ? std::optional(mHeroSpot->first) : std::nullopt;
}

std::optional<engine::Point> NamesPlacer::markBesideTheLabelOver(const Placing& name, const Rect& label) const {
  const Rect sign = markSignOf(name.markAtItsPlace);
  const Rect head = stillHeadOf(name.overhead);
  // To her side of his label, the sign a space clear of its end and a capital over its letters, a line over the label
  // and beside it rather than on its line ("V1 Korara !") or over its letters, where it would read as his.
  const bool right = head.center().x >= label.center().x;
  const float apart = kNameSpace + kNameGap;
  const float up = std::max(0.0f, label.maxY() + kNamesApartUp - sign.minY());
  const engine::Point beside(
      right ? std::max(0.0f, label.maxX() + apart - sign.minX()) : std::min(0.0f, label.minX() - apart - sign.maxX()),
      up);
  if (markMayStandAt(name, beside)) return beside;
  // Where she stands right behind the hero, her head under his label and its end too far aside of it, the mark stands
  // a capital over the label straight over her head: no other place near her head is clear, and over his head too it
  // reads as hers, as his label tells him who he is and no quest mark is his.
  if (mHeroSpot && mHeroSpot->first == label) return markOverTheHerosLabel(name, false);
  return {};
}

bool NamesPlacer::markMayStandAt(const Placing& name, engine::Point by, bool overTheHero, float fartherAside,
                                 bool byBoth, float nearerBy) const {
  Overhead& overhead = name.overhead;
  const Rect head = stillHeadOf(overhead);
  const Rect moved = shifted(markSignOf(name.markAtItsPlace), by);
  // Nearer her head than anyone else's, as far aside of it as a name steps past its edge (or `fartherAside`), no higher
  // than a name rises in town.
  if (by.y > kMostRiseInTown ||
      std::abs(moved.center().x - head.center().x) > head.size.width / 2 + kMostAside + fartherAside)
    return false;
  // From the sign's foot to the top of each head; but beside her head, its foot lower than her head's top, and a head
  // a step in front of her, lower than hers, from the sign's middle to the nearest edge of each: that head's top comes
  // level with the sign's foot though the sign stands by her face and off his side.
  const bool beside = moved.minY() < head.maxY();
  const auto distance = [&](const Rect& to, bool edge) {
    if (edge) return distanceToBox(moved.center(), to);
    return (engine::Point(moved.center().x, moved.minY()) - engine::Point(to.center().x, to.maxY())).length();
  };
  // Only the figures whose bones may reach the sign are asked, in their order, as the grid files them.
  for (const std::size_t at : figuresNear(moved, 0)) {
    Overhead& other = mOverheads[at];
    if (other.owner == overhead.owner || (overTheHero && other.liftOver) || !mayMeetFigure(moved, other.box)) continue;
    // Over the face of one beside or behind her, as a fox's name pushes it aside, it reads as theirs however near her
    // head it stands.
    if (moved.intersects(faceOf(other))) return false;
    const bool edge = beside && other.box.minY() < overhead.box.minY();
    if (distance(stillHeadOf(other), edge) <= distance(head, edge) + nearerBy) return false;
    if (byBoth && distance(stillHeadOf(other), !edge) <= distance(head, !edge) + nearerBy) return false;
  }
  return !markCutByTheHud(shifted(name.markAtItsPlace, by)) && !markMeets(moved) && !labelOnTheSignsLine(moved) &&
         !underFigureInFront(name, moved);
}

std::optional<engine::Point> NamesPlacer::heroGivesWayToTheMark(const Placing& name) {
  // The mark is how a player finds the quest that its owner has for him; his own label he knows, and his name shows
  // again as soon as the two part.
  if (!heroMayGiveWay()) return {};
  const Rect sign = markSignOf(name.markAtItsPlace);
  const engine::Size along(kNameSpace, 0);
  if (!takesTheSign(mHeroSpot->first, sign, along) || markCutByTheHud(name.markAtItsPlace) ||
      underFigureInFront(name, sign))
    return {};
  if (meetsAMarksRoom(sign, true) ||
      std::any_of(mHeadsNear.begin(), mHeadsNear.end(), [&](const Rect& head) { return head.intersects(sign); }))
    return {};
  // Where his whole label would go, her name waits under it, as with him at her feet, and neither would show: the mark
  // stands beside her head instead where it has room there, and his label stays.
  if (!herosNamesLineClearOf(sign, along)) {
    if (const std::optional<engine::Point> beside = markBesideItsHead(name)) return beside;
  }
  heroGivesWayTo(sign, along);
  return engine::Point();
}

std::optional<engine::Point> NamesPlacer::nameWhereTheHeroGaveWay(const Placing& name) const {
  if (!mHerosRoom || !mHerosBody || mHero->node->isVisible()) return {};
  // Over his figure as over anyone's in front, a gap clear of it, and near its place: a step in front, his hair comes
  // up to the foot of her name.
  const Rect body = bodyOf(*mHero);
  const engine::Point by(0, std::max(0.0f, body.maxY() + kNameGap - name.own.minY()));
  if (by.y > kMostRiseOver) return {};
  const Rect own = shifted(name.own, by);
  const Rect area = shifted(name.overhead.area, by);
  const auto his = [&](std::size_t at) { return at == *mHerosRoom || at == mHerosWords || at == *mHerosBody; };
  for (std::size_t at = 0; at < mClearOf.size(); ++at) {
    if (!his(at) && mClearOf[at].intersects(own)) return {};
  }
  for (std::size_t at = 0; mTallLabels && at < mPlacedLabels.size(); ++at) {
    if (!his(at) && rightOver(own, mPlacedLabels[at])) return {};
  }
  const bool underAName = std::any_of(mShownNames.begin(), mShownNames.end(), [&](const auto& shown) {
    return shown.second != mHeroAt && shown.first.intersects(own);
  });
  if (underAName || !inWindow(area) || underCaption(name, area) || underFigure(name, area) ||
      markUnderTheHud(shifted(name.markAtItsPlace, by)))
    return {};
  return by;
}

bool NamesPlacer::heroMayGiveWay() const {
  return mHeroSpot && mHero != mOverheads.end() && mHero->node && mHero->node->isVisible();
}

bool NamesPlacer::takesTheSign(const Rect& label, const Rect& sign, engine::Size space) {
  return grown(label, space).intersects(sign) || isOnCaption(sign, HudCaption{label});
}

bool NamesPlacer::meetsAMarksRoom(const Rect& sign, bool pastTheHero) const {
  for (std::size_t at = 0; at < mPlacedMarks.size(); ++at) {
    if (pastTheHero && at == mHerosRoom) continue;
    if (mPlacedMarks[at].intersects(sign)) return true;
  }
  return false;
}

bool NamesPlacer::herosNamesLineClearOf(const Rect& sign, engine::Size space) {
  std::vector<Node*>& title = scratch().title;
  const Rect line = overheads::namesLineOf(*mHero->node, title);
  return !title.empty() && line.size.width > 0 && !takesTheSign(line, sign, space);
}

void NamesPlacer::heroGivesWayTo(const Rect& sign, engine::Size space) {
  const bool lineClear = herosNamesLineClearOf(sign, space);
  const std::vector<Node*>& title = scratch().title;
  const auto hide = [&](Node& part) {
    if (!part.isVisible()) return;
    part.setVisible(false);
    mLifts.hidden.emplace_back(&part);
  };
  if (lineClear) {
    for (Node* part : title) hide(*part);
  } else {
    hide(*mHero->node);
  }
}

std::optional<engine::Point> NamesPlacer::markBesideItsHeadPastTheHero(const Placing& name) {
  // As at the mark's own place: a player knows his own label, and finds his quest by the mark.
  if (!heroMayGiveWay()) return {};
  mPastTheHero = true;
  const std::optional<engine::Point> by = markBesideItsHead(name);
  mPastTheHero = false;
  if (!by) return {};
  const Rect sign = shifted(markSignOf(name.markAtItsPlace), *by);
  const engine::Size space(kNameSpace, kNameSpace);
  // Where the line of his name would give way too, her name, which waits under his label, would not show either: the
  // mark stands a capital over his label, near her head's column, where it has room there, and his label stays.
  if (!herosNamesLineClearOf(sign, space)) {
    if (const std::optional<engine::Point> over = markOverTheHerosLabel(name, true)) return over;
  }
  heroGivesWayTo(sign, space);
  return by;
}

std::optional<engine::Point> NamesPlacer::markOverTheHerosLabel(const Placing& name, bool aside) const {
  if (!mHeroSpot) return {};
  const Rect& label = mHeroSpot->first;
  const Rect sign = markSignOf(name.markAtItsPlace);
  const Rect head = stillHeadOf(name.overhead);
  if (!over(label, head.center().x)) return {};
  const float up = std::max(0.0f, label.maxY() + kNamesApartUp - sign.minY());
  if (!aside) return markMayStandAt(name, {0, up}, true) ? std::optional(engine::Point(0, up)) : std::nullopt;
  // As far aside as a mark beside her head stands, over his label still.
  const float most = head.size.width / 2 + kMostAside;
  const Reach reach{head.center().x - most - sign.center().x, head.center().x + most - sign.center().x};
  for (int step = 0;; ++step) {
    const std::optional<float> across = stepAside(step, reach);
    if (!across) return {};
    const engine::Point by(*across, up);
    if (over(label, sign.center().x + by.x) && markMayStandAt(name, by, true)) return by;
  }
}

std::optional<engine::Point> NamesPlacer::markBesideItsHead(const Placing& name) const {
  // Beside her head rather than over it, from its place down to where the sign's middle is level with her chin, the
  // nearest to its place first: a step down, a step across, at its own height or level with her face before the
  // heights between and under. Beside a button's caption over her head it would read as the button's, so it stands
  // no higher than its place.
  const Rect sign = markSignOf(name.markAtItsPlace);
  const Rect head = stillHeadOf(name.overhead);
  const Rect face = faceOf(name.overhead);
  const float lowest = head.minY() - sign.center().y;
  // Where the HUD leaves no place beside the head's estimate, which a spear or a staff held over her lifts over her
  // own chin, lower, down to her own chin: her face is in the open, and the mark is how a player finds her quest.
  // Her face is what she shows under her helmet's brim, and a caption over her crest and brim leaves it in the open
  // while it stays clear of the middle of her eyes: down to where the mark's glow comes no higher than that middle,
  // beside her chin, so that where her face is in the open, the mark has a place beside it under the caption.
  float lowestBesideHerFace = std::min(lowest, face.minY() - sign.center().y);
  const std::optional<Rect> eyes = name.overhead.owner ? eyesOf(*name.overhead.owner) : std::nullopt;
  if (eyes) lowestBesideHerFace = std::min(lowestBesideHerFace, eyes->center().y - name.markAtItsPlace.maxY());
  // Lower than its place, it reads as hers level with the face that she shows: its middle between her brow and her
  // chin, or over or under them by no more than its glow. Higher, beside her helmet's crest, or lower, at her
  // shoulder, it stands in the gap between her and what is beside her: it stands there only where no place at its own
  // height or level with her face is clear.
  const float glow = sign.minY() - name.markAtItsPlace.minY();
  const auto levelWithHerFace = [&](float down) {
    const float middle = sign.center().y - down;
    return eyes && middle >= eyes->minY() - glow && middle <= eyes->maxY() + glow;
  };
  // As far aside as a name steps past the head's edge, or a space off the side of the face that the bones draw, which
  // a helmet's plume makes wider than the head.
  const float faceAside = std::max(face.maxX() - head.center().x, head.center().x - face.minX()) + kNameSpace +
                          sign.size.width / 2 - (head.size.width / 2 + kMostAside);
  const float fartherAside = std::max(0.0f, faceAside);
  const float most = head.size.width / 2 + kMostAside + fartherAside;
  const Reach reach{head.center().x - most - sign.center().x, head.center().x + most - sign.center().x};
  // Lower than its place it may come to the foot of a name beside, as the hero's in front: it keeps a space off the
  // letters there too, or the two read as one label.
  const auto offTheNames = [&](const Rect& at) {
    const Rect spaced = grown(at, {kNameSpace, kNameSpace});
    return (!mHeroSpot || mPastTheHero || !mHeroSpot->first.intersects(spaced)) &&
           std::none_of(mShownNames.begin(), mShownNames.end(), [&](const auto& shown) {
             return shown.first.intersects(spaced) && !(mPastTheHero && shown.second == mHeroAt);
           });
  };
  // Level with her face, it is asked to be the nearer her head by both measures, and by a margin: her head and the
  // others' are reckoned from their steadied boxes, which a breath holds a pixel or two over what is drawn, and a
  // place on the line between two heads would read as either's.
  constexpr float kNearerByAtHerFace = kNameStep / 2;
  const auto rowAt = [&](float down, bool atHerFace) -> std::optional<engine::Point> {
    // Under her head's estimate, its foot far under the top of her head, it is asked to be the nearer hers from both.
    const bool byBoth = atHerFace || -down < lowest;
    const float nearerBy = atHerFace ? kNearerByAtHerFace : 0;
    for (int aside = 0;; ++aside) {
      const std::optional<float> across = stepAside(aside, reach);
      if (!across) return {};
      const engine::Point by(*across, -down);
      const Rect at = shifted(sign, by);
      if (!at.intersects(face) && offTheNames(at) && markMayStandAt(name, by, false, fartherAside, byBoth, nearerBy))
        return by;
    }
  };
  // At its own height, where its foot comes under the top of her head as drawn, every place there clear of her head
  // stands beside her helmet's crest: with no one else near her head, it comes after the heights level with her face.
  // With another near, a place level with her face may lie on the line between the two heads; it keeps the old order.
  const auto aloneNearHerHead = [&] {
    const Rect around = grown(face, {kMostAside + sign.size.width, kMostAside + sign.size.height});
    for (const std::size_t at : figuresNear(around, 0)) {
      if (mOverheads[at].owner != name.overhead.owner && mayMeetFigure(around, mOverheads[at].box)) return false;
    }
    return true;
  };
  const bool ownHeightFirst = sign.minY() >= face.maxY() || !aloneNearHerHead();
  if (ownHeightFirst) {
    if (const std::optional<engine::Point> by = rowAt(0, false)) return by;
  }
  // Then level with her face, from the middle of her eyes up and down.
  if (eyes) {
    // On the steps of the search, so that it keeps its place as her eyes move by a hair.
    const float atHerEyes = std::round((sign.center().y - eyes->center().y) / (kNameStep / 2)) * (kNameStep / 2);
    for (float off = 0; off <= eyes->size.height / 2 + glow; off += kNameStep / 2) {
      for (const float down : {atHerEyes - off, atHerEyes + off}) {
        if (down <= 0 || -down < lowestBesideHerFace || !levelWithHerFace(down)) continue;
        if (const std::optional<engine::Point> by = rowAt(down, true)) return by;
        if (off == 0) break;
      }
    }
  }
  // Then every height down from its place, each place nearer her head than anyone's alone, as before the rows level
  // with her face were asked: where none of those is clear by the margin, the first that is clear at all.
  for (float down = ownHeightFirst ? kNameStep / 2 : 0; - down >= lowestBesideHerFace; down += kNameStep / 2) {
    if (const std::optional<engine::Point> by = rowAt(down, false)) return by;
  }
  return {};
}

}  // namespace nameplacing
