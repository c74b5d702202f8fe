// The names over the heads of the people, players and their companions, in towns and fights: the hero's own stands over
// his head, and a name that would meet it, the name of someone standing in front, or the hero's body, rises above it,
// and an NPC's quest mark with it, by a line at most, in town by two lines of names and a step: higher, it would stand
// over the head of another and read as his. In town no name stands less than two capitals over a label of two lines, as
// a title over a name, where it would read as that label's top line. Such a name waits until the two part; and what
// would then lie under a caption of the HUD or button, or across the figure of someone in front, is left out while it
// does: a caption has no backing to hide what passes beneath it, a button is drawn over the names and would leave only
// part of one to be read, and a name, which is drawn over every figure, would read across the figure in front as its
// own. The hero's own name is never left out for a figure: a player reads his own name whoever steps before him; a
// monster's figure hides the names behind it as anyone's does, though its own name, where it shows one, stays where it
// stands. In town, where a player looks for the people by their names, two names keep a capital's height apart, or more
// on one line, so that each reads as a label of its own, a name first looks for a place a little aside or lower where
// it would be left out, a name in a row of the HUD's buttons is left out as one more caption would read there, one in
// front keeps off the heads of those behind, over which it is drawn, but a name with a quest mark before a passer-by,
// whose name gives way to both, and a quest mark stays over its owner's head where it has room and its wide name has
// none, also over the hero a step behind, whose name rises over it; where the hero's label is all that takes that
// room, as beside the HUD's buttons, his title gives way to the mark while the two meet, and where the line of his
// name would meet it too, the mark stands beside her head, or else his whole label gives way and her name shows under
// the mark; and where that room is cut, as by a caption over her head or the hat of one in front, the mark stands
// beside her head, where his label gives way to it too if it alone takes every place there, or, where the line of
// his name would give way as well, and her name, waiting under his label, would show nowhere, a capital over his
// label. A step or more in front of one of the townsfolk, the hero's label whose letters find no place off her face
// gives way to it while he stands so; where the HUD takes her name's place, so that hers would not show, they keep off
// her face alone, under her helmet's brim. A giver's name that would rise a line
// or more onto the hero's label, over more than a few columns of his letters, would read as its first line: it waits,
// or steps aside; nor does a name, risen or looking for room, stand a line or more over its place on the head of one
// of the townsfolk behind it, where her name goes, nor a passer-by's beside the quest mark over such a head. Where the
// hero stands still on the one he came to talk to, as he stops where he reaches her, and her name finds no room by his
// label, his label steps aside, away from her head, as far as it still reaches over his own, so that hers shows.
//
//
// In a fight's crowd, where the heads stand closer than a name is wide, a fighter's name that would wait or be left
// out over its own head stands a step or a few aside instead, where it is clear and his head, as his bones draw it, is
// still the nearest under it.
//
// This file holds the entry points and the town's placing; the quest marks, the fight's rules and the heads kept off
// are in the files beside it, which share NamePlacing.h.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "core/World.h"
#include "core/object/NPC.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "uilogic/hud/NamePlacing.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/hud/OverheadParts.h"

using engine::Node;
using engine::Rect;
using nameplacing::NamesPlacer;
using nameplacing::scratch;
using overheads::Overhead;

namespace nameplacing {

bool NamesPlacer::mayRise(const Placing& name, const Rect& area, float& lift, bool exactly) const {
  // In town a name may stand on the very edge of the room kept about another, which already holds a capital's height;
  // in a fight, where names move every frame and a line is all they rise, it keeps a gap over it too.
  static const std::vector<Rect> noLabels;
  // In a crowd the rest of the rise would climb the whole stack of names over the place. A point past the most, which
  // no rounding of the check below takes back, is far enough to tell that it may not stand there.
  const float most = exactly || !mSeek ? std::numeric_limits<float>::infinity()
                                       : name.own.origin.y + kMostRiseInTown + 1 - area.origin.y;
  lift = liftClearOfThoseNear(area, mSeek ? mPlacedLabels : noLabels, most);
  if (!mSeek) return true;
  const Rect risen = shifted(area, {0, lift});
  return risen.origin.y - name.own.origin.y <= kMostRiseInTown && !onATallLabel(risen);
}

bool NamesPlacer::underFigureInFront(const Placing& name, const Rect& area) const {
  // Only a figure that stands near is asked where its bones are.
  if (name.overhead.liftOver) return false;  // the hero's own
  return std::any_of(mInFront.begin(), mInFront.end(), [&](Overhead* figure) {
    return mayMeetFigure(area, figure->box) && isAcrossFigure(area, bodyOf(*figure));
  });
}

bool NamesPlacer::underFigure(const Placing& name, const Rect& area) const {
  if (underFigureInFront(name, area)) return true;
  if (name.overhead.liftOver || mHeroPlaced || !mayMeetFigure(area, mHero->box)) return false;
  const Rect& heroFigure = drawnOf(*mHero);
  return !heroFigure.size.isEmpty() && isAcrossFigure(area, heroFigure);
}

void NamesPlacer::moveBy(Node& node, engine::Point by) {
  Node& parent = *node.getParent();
  const engine::Point local = parent.convertToLocal(by) - parent.convertToLocal({});
  node.setPosition(node.getPosition() + local);
  mLifts.moves.emplace_back(&node, local);
}

Reach NamesPlacer::herosReach(Overhead& overhead) {
  const Rect head = headOf(overhead);
  const float middle = overhead.area.center().x;
  const float half = overhead.area.size.width / 2;
  const Rect figure = bodyOf(overhead);
  const Rect texts = textsOf(*overhead.node);
  const float letters = texts.size.width > 0 ? texts.center().x : middle;
  return {std::min(0.0f, std::max(head.center().x - half - middle, figure.minX() - letters)),
          std::max(0.0f, std::min(head.center().x + half - middle, figure.maxX() - letters))};
}

bool NamesPlacer::seekRoomForTheNamesLine(Placing& name, Reach reach) {
  Overhead& overhead = name.overhead;
  std::vector<Node*>& title = scratch().title;
  const Rect line = overheads::namesLineOf(*overhead.node, title);
  if (title.empty() || line.size.width <= 0) return false;
  const Rect label = overhead.area;
  overhead.area = line;
  name.own = line;
  mSeekingTheLine = overhead.liftOver;
  const bool found = seekRoom(name, reach);
  mSeekingTheLine = false;
  if (!found) {
    overhead.area = label;
    name.own = label;
    return false;
  }
  mHerosLineAlone = mHerosLineAlone || overhead.liftOver;
  for (Node* part : title) {
    if (!part->isVisible()) continue;
    part->setVisible(false);
    mLifts.hidden.emplace_back(part);
  }
  return true;
}

bool NamesPlacer::mayStandAt(const Placing& name, engine::Point& by, int down) const {
  const Rect& own = name.own;
  if (down == 0) {
    // A giver's name whose mark alone meets the room kept about a name placed before stays at its height there, as
    // at its own place: stepped aside off the figure behind it that it would lie across.
    const float across = by.x;
    if (!mayRise(name, shifted(own, by), by.y, false)) {
      by = {across, 0};
      if (!nameStaysUnderItsMark(name, by)) return false;
    }
  } else if (meets(shifted(own, by)) || onATallLabel(shifted(own, by))) {
    return false;
  }
  const Rect area = shifted(name.overhead.area, by);
  return nearItsPlace(name, by, std::max(kMostRiseOver, name.heroOverAMark)) && inWindow(area) &&
         !underCaption(name, area) && !underFigure(name, area) && (by.x == 0 || !overAHeadInFront(name, area)) &&
         !seeksOntoATownsHeadBehind(name, area, by);
}

std::size_t NamesPlacer::whereTheyStand() const {
  std::size_t where = mOverheads.size();
  for (const Overhead& one : mOverheads) {
    const engine::Point at = one.owner->getPosition();
    for (const float x : {at.x, at.y}) where = where * 1000003 ^ std::hash<float>()(x);
  }
  return where;
}

std::optional<engine::Point> NamesPlacer::heldPlaceOf(const Placing& name, Reach reach) const {
  const std::optional<NameLifts::Held>& held = mLifts.herosLabel;
  if (!mSeek || !name.overhead.liftOver || mHeroAside != 0 || !held || held->moved == engine::Point() ||
      held->lineAlone != mSeekingTheLine || held->standing != whereTheyStand() || held->moved.x < reach.left ||
      held->moved.x > reach.right)
    return {};
  return held->moved;
}

bool NamesPlacer::standsWhereItStood(Placing& name, Reach reach) const {
  const std::optional<engine::Point> held = heldPlaceOf(name, reach);
  if (!held) return false;
  // Its own place over his head comes first; a place lower comes down by as many half steps as it came then.
  engine::Point home;
  if (mayStandAt(name, home, 0) && home == engine::Point()) return false;
  const int down = held->y < 0 ? static_cast<int>(std::lround(-held->y / (kNameStep / 2))) : 0;
  engine::Point by(held->x, -static_cast<float>(down) * kNameStep / 2);
  const float lowest = bodyOf(name.overhead).maxY() - kHeroHairUnderName;
  if (down > kHeroStepsDown || (down > 0 && name.overhead.area.minY() + by.y < lowest)) return false;
  const bool stays = mayStandAt(name, by, down);
  if (stays) name.moved = by;
  return stays;
}

bool NamesPlacer::seekRoom(Placing& name, Reach reach) const {
  const Overhead& overhead = name.overhead;
  // The foot of the name keeps over its own head; the hero's may come down onto his hair.
  const float lowest = bodyOf(name.overhead).maxY() - (overhead.liftOver ? kHeroHairUnderName : kHeadGraze);
  const int mostDown = overhead.liftOver ? kHeroStepsDown : kStepsDown;
  if (standsWhereItStood(name, reach)) return true;
  for (int down = 0; down <= mostDown; ++down) {
    const float drop = static_cast<float>(down) * kNameStep / 2;
    if (down > 0 && overhead.area.minY() - drop < lowest) break;
    for (int aside = 0;; ++aside) {
      const std::optional<float> across = stepAside(aside, reach);
      if (!across) break;
      engine::Point by(*across, -drop);
      if (mayStandAt(name, by, down)) {
        name.moved = by;
        return true;
      }
    }
  }
  // Higher: over the caption, the rim of a button or a plate that would hide it, no further than near the head.
  engine::Point by = name.moved;
  for (std::size_t tries = 0; tries < mCaptions.size(); ++tries) {
    const Rect area = shifted(overhead.area, by);
    const auto hiding = std::find_if(mCaptions.begin(), mCaptions.end(), [&](const HudCaption& caption) {
      return hides(area, caption, !overhead.liftOver);
    });
    if (hiding == mCaptions.end()) break;  // under a figure in front, which no rise leaves
    by.y += hiding->area.maxY() + kNameGap - area.minY();
    float lift = 0;
    const bool mayStand = mayRise(name, shifted(name.own, by), lift, false);
    by.y += lift;
    if (!mayStand || !nearItsPlace(name, by, kMostRiseOver)) break;
    const Rect over = shifted(overhead.area, by);
    if (inWindow(over) && !underCaption(name, over) && !underFigure(name, over) &&
        !seeksOntoATownsHeadBehind(name, over, by)) {
      name.moved = by;
      return true;
    }
  }
  return false;
}

std::optional<engine::Point> NamesPlacer::stepAsideRatherThanRise(const Placing& name, float rise) const {
  // A name that meets only the room kept beside another's letters, as Wren's beside the end of the hero's label, would
  // rise over it by that label's height and more, far over her own hat: a step aside keeps it on its line, apart.
  if (!mSeek || name.overhead.liftOver || rise <= kMostRiseOver) return {};
  const Rect head = headOf(name.overhead);
  const float middle = name.overhead.area.center().x;
  const float nearHead = std::min(head.size.width / 2, kMostAside);
  const Reach reach{std::min(0.0f, head.center().x - nearHead - middle),
                    std::max(0.0f, head.center().x + nearHead - middle)};
  for (int aside = 1;; ++aside) {
    const std::optional<float> across = stepAside(aside, reach);
    if (!across) return {};
    const engine::Point by(*across, 0);
    const Rect own = shifted(name.own, by);
    const Rect area = shifted(name.overhead.area, by);
    if (!meets(own) && !onATallLabel(own) && inWindow(area) && !underCaption(name, area) && !underFigure(name, area) &&
        !overAHeadInFront(name, area))
      return by;
  }
}

void NamesPlacer::place(std::size_t index) {
  Overhead& overhead = mOverheads[index];
  // In town his label's place may stand aside of his head, to leave the room over the head of one he stands on to her
  // name: it keeps off the heads and the HUD from there, as from over his head.
  if (overhead.liftOver && mSeek && mHeroAside != 0) {
    moveBy(*overhead.node, {mHeroAside, 0});
    overhead.area.origin.x += mHeroAside;
    std::vector<Node*>& title = scratch().title;
    const Rect line = mHerosLineAside ? overheads::namesLineOf(*overhead.node, title) : Rect();
    if (!title.empty() && line.size.width > 0) {
      overhead.area = line;
      mHerosLineAlone = true;
      for (Node* part : title) {
        if (!part->isVisible()) continue;
        part->setVisible(false);
        mLifts.hidden.emplace_back(part);
      }
    }
  }
  Placing name{.overhead = overhead};
  // A mark rises with its name, and what stands behind keeps clear of both; the name alone hides under a caption.
  name.markAtItsPlace = overhead.mark ? overhead.mark->getWorldBoundingBox() : Rect();
  name.own = overhead.mark ? overhead.area.united(name.markAtItsPlace) : overhead.area;
  const Rect& own = name.own;
  const Rect& markAtItsPlace = name.markAtItsPlace;
  name.heroOverAMark = keepOffTheHeadsNear(index, own);
  // In a fight, a name that the window's side would cut moves in whole, as the fight's numbers do, and is read
  // there; one over a fighter out of sight stays with him.
  engine::Point& moved = name.moved;
  moved = {mRoom == NameRoom::Rise ? intoTheWindow(overhead.area, mWindow) : 0, 0};
  if (overhead.liftOver) moved.x += herosStepInAFight(name);
  // The hero's own rises over nothing before it looks for room: it holds its place over his head.
  bool tooHigh = false;
  if (!overhead.liftOver) tooHigh = !mayRise(name, shifted(own, moved), moved.y);
  // A giver's name whose mark alone takes the room kept about a name beside, clear of it by the marks' own room, stays.
  if (tooHigh && nameStaysUnderItsMark(name)) {
    tooHigh = false;
    moved = {};
  }
  // Risen onto the head of one of the townsfolk behind, it would stand where her name goes; a giver's, risen far over
  // his head onto the hero's label, would read as its first line: it waits, or steps aside, and his mark looks for
  // room of its own.
  const Rect risen = shifted(overhead.area, moved);
  const bool ontoAHead =
      !tooHigh && (risesOntoATownsHeadBehind(index, risen, moved.y) || risesOntoTheHerosLabel(index, risen, moved.y) ||
                   risesBesideAMarkBehind(index, risen, moved.y));
  if (ontoAHead) tooHigh = true;
  if (const std::optional<engine::Point> aside = stepAsideRatherThanRise(name, moved.y)) {
    moved = *aside;
    tooHigh = false;
  }
  bool shown = !tooHigh && !underCaption(name, shifted(overhead.area, moved)) &&
               !underFigure(name, shifted(overhead.area, moved));
  // In town, a name that the window's side would cut, as over one who walks in, looks for room as one under the HUD
  // does: it moves in whole no further than keeps it over its owner's head, and is left out while there is none.
  const Rect atItsPlace = shifted(overhead.area, moved);
  if (mSeek && atItsPlace.intersects(mWindow) && !inWindow(atItsPlace)) shown = false;
  name.rise = ontoAHead ? 0 : moved.y;
  const auto [underTheirName, overTheirHead] = headTakenInTown(index, own);
  const bool headTaken = underTheirName || overTheirHead;
  if (headTaken) shown = false;
  // The hero behind a fighter's name is another's: that name is left out while it lies across any of his figure
  // (underFigure), not only across its middle.
  bool waits = waitsInAFight(index, own, moved);
  if (waits) shown = false;
  // Where a fight's placing looks ahead, a name may leave its own place to those behind it and stand aside.
  if (shown && placesPassed(index) > 0) {
    shown = false;
    waits = true;
  }
  // In a crowd, a fighter's name that would wait or be left out over its own head stands a step aside where its
  // owner's head is still the nearest under it.
  if (!shown && mRoom == NameRoom::Rise && !overhead.liftOver && standAsideInAFight(index, name)) {
    shown = true;
    waits = false;
  }
  // A fighter's name shown well off his head, over a staff or a spear held out beside him, stands nearer it where it
  // can.
  if (shown && mRoom == NameRoom::Rise && !overhead.liftOver) nearerItsHeadInAFight(index, name);
  // In a fight the hero's own name that a caption or a panel of the HUD beside his head would cut steps off it.
  if (!shown && mRoom == NameRoom::Rise && overhead.liftOver) shown = seekRoom(name, herosReach(overhead));
  // The hero's name, which no figure hides, would lie across the face of someone near him.
  const bool acrossAHead = mSeek && overhead.liftOver && shown && meets(shifted(own, moved));
  if ((!shown || acrossAHead || overhead.liftOver) && !headTaken && mSeek) {
    // The name's middle keeps over its owner's head, as far to either side of its middle as the most: a name that
    // stands off the middle, over a figure that holds a spear or a flag beside it, may step the farther towards it.
    // The hero's may step farther, as long as the middle of his head stays under his name and the middle of its
    // letters over his figure (the badge before them may stand beside it): his player knows it, the names of those
    // around him make room for it, and it keeps off their heads.
    const Rect head = headOf(overhead);
    const float middle = overhead.area.center().x;
    const float nearHead = std::min(head.size.width / 2, kMostAside);
    const Reach reach = overhead.liftOver ? herosReach(overhead)
                                          : Reach{std::min(0.0f, head.center().x - nearHead - middle),
                                                  std::max(0.0f, head.center().x + nearHead - middle)};
    // His label keeps off the faces that the bones draw around him too where it finds room so; else off the estimates
    // of their heads alone, which leave the chin of one under a flag or a spear out, as before.
    const bool clear = shown && !acrossAHead;
    shown = (overhead.liftOver && seekRoomOffTheFaces(index, name, reach)) || clear || seekRoom(name, reach) ||
            acrossAHead || seekRoomBesideTheHudAlone(name);
    // Where he finds no room off the heads around him, his name rather lies across one than leaves him. Where his
    // whole label finds none even so, as under a button of the HUD that leaves no place near his head for a title's
    // ribbon over his name, the line of his name shows alone: his title is the part of it that he can do without.
    if (!shown && overhead.liftOver) {
      clearOfThePlaced();
      shown = seekRoom(name, reach);
      if (!shown) {
        keepOffTheHeadsNear(index, name.own);
        shown = seekRoomForTheNamesLine(name, reach);
      }
      if (!shown) {
        clearOfThePlaced();
        shown = seekRoomForTheNamesLine(name, reach);
      }
    }
    // A step or more in front of one of the townsfolk, as he comes to her for a quest, where no place within his reach
    // keeps his letters off her face, which they would hide from the player who looks at her: the line of his name
    // alone stands where it has room off it, else his label gives way until he steps off. He knows his own name; her
    // face tells him whom he has come to, and her name and mark over her head stand clear.
    if (shown && overhead.liftOver && acrossAFaceOfTheTown(herosLettersAt(moved)))
      shown = namesLineOffTheTownsFaces(index, name, reach);
  }
  // A quest mark, narrower than its name, stays over its owner's head where the name finds no room, as long as it
  // meets nothing of the HUD, no name and no head there, and no one in front: read beside the HUD's buttons, or
  // over another's name or on its line just after its letters, it would read as theirs. Its sign keeps a space off the
  // names and off the figures in front; the faint glow round it may lie over that space, as beside the end of the name
  // of one a step in front, or over the top of the box of a figure in front, which is wider than what it draws there.
  // A mark that rises with its name onto a picture or caption of the HUD, as under an icon of the row above the name,
  // is left out while it would lie there, where the HUD is drawn over it and only a sliver of it shows. The mark is
  // what tells the player that its owner has something for him: where it has room over her own head, her name gives
  // way to it rather than show without it.
  bool markUnder = mSeek && overhead.mark && shown && markUnderTheHud(shifted(markAtItsPlace, moved));
  if (markUnder && moved != engine::Point() && markHasRoomAlone(name)) {
    shown = false;
    markUnder = false;
  }
  // Where the HUD cuts the mark's own place too, as under a button's caption over her head, the mark stands beside
  // her head, and her name, which would show without it, gives way to it.
  std::optional<engine::Point> besideTheHead;
  if (markUnder && markCutByTheHud(markAtItsPlace)) besideTheHead = markBesideItsHead(name);
  if (besideTheHead) {
    shown = false;
    markUnder = false;
  }
  // Where the name of one in front stands over its owner's head, or her mark over her head would stand beside the end
  // of a name on its line, the mark would read as his: it stands beside his label on her side instead, where it has
  // room there, so that a player sees that she has something for him.
  std::optional<engine::Point> markAside;
  bool markAlone = false;
  if (mSeek && overhead.mark && !shown) {
    if (!underTheirName && markHasRoomAlone(name)) {
      markAlone = true;
    } else {
      // The hero's figure in front takes her mark's place as his label would: it too stands beside his label.
      std::optional<Rect> label = underTheirName ? underTheirName : nameBesideTheMark(name);
      if (!label) label = herosLabelOverTheMark(name);
      if (label) markAside = markBesideTheLabelOver(name, *label);
      if (!markAside) markAside = heroGivesWayToTheMark(name);
      markAlone = markAside.has_value();
      // Where his whole label gave way to it, her name, which waited under his, shows at its place under the mark.
      const std::optional<engine::Point> nameAtItsPlace =
          markAside == engine::Point() ? nameWhereTheHeroGaveWay(name) : std::nullopt;
      if (nameAtItsPlace) {
        shown = true;
        moved = *nameAtItsPlace;
        markAside.reset();
        markAlone = false;
      }
    }
    // Where it has no room there either, as under a caption or across the hat of one in front, it stands beside
    // her head, off his side.
    if (!markAlone) {
      if (!besideTheHead) besideTheHead = markBesideItsHead(name);
      if (!besideTheHead) besideTheHead = markBesideItsHeadPastTheHero(name);
      markAside = besideTheHead;
      markAlone = besideTheHead.has_value();
    }
  }
  if (moved != engine::Point()) {
    moveBy(*overhead.node, moved);
    if (overhead.mark && !markAlone) moveBy(*overhead.mark, moved);
    overhead.area.origin += moved;
  }
  if (markAside && *markAside != engine::Point()) moveBy(*overhead.mark, *markAside);
  overhead.node->setVisible(shown);
  if (overhead.mark) overhead.mark->setVisible((shown && !markUnder) || markAlone);
  // What comes after keeps clear of it across by the room that tells two names on one line apart, and up and down by
  // a capital. In town a name that is left out takes no room: the name behind it would rise over a place where
  // nothing shows, as over one beside the HUD's buttons whose name is left out, and float there; it keeps to its
  // owner's head or looks for room as others do.
  takeRoom(index, shifted(own, moved), shown, waits, markAlone,
           shifted(markAtItsPlace, markAside.value_or(engine::Point())));
  if (overhead.liftOver && mSeek) {
    mLifts.herosLabel.reset();
    if (shown)
      mLifts.herosLabel = NameLifts::Held{whereTheyStand(), moved + engine::Point(mHeroAside, 0), mHerosLineAlone,
                                          mHeroFoundOffTheFaces};
  }
}

void NamesPlacer::takeRoom(std::size_t index, const Rect& spot, bool shown, bool waits, bool markAlone,
                           const Rect& markAtItsPlace) {
  const Overhead& overhead = mOverheads[index];
  const engine::Size apart(kNamesApartAcross, kNamesApartUp);
  if (mSeek ? shown : !waits) {
    // In town, where a title's ribbon over the hero's name reaches past his words, its tails keep less room across.
    const std::optional<Rect> words = mSeek && overhead.liftOver ? herosWordsAcross(overhead, spot) : std::nullopt;
    mPlaced.push_back(words ? grown(spot, {kNameOffTheTails, kNamesApartUp}) : grown(spot, apart));
    mPlacedLabels.push_back(overhead.area);  // moved with the name
    mTallLabels = mTallLabels || overhead.area.size.height > kTallestLabelToStandOn;
    if (shown && overhead.liftOver) mHerosRoom = mPlacedMarks.size();
    mPlacedMarks.push_back(marksRoomOf(spot));
    if (words) {
      mHerosWords = mPlaced.size();
      mPlaced.push_back(grown(*words, apart));
      mPlacedLabels.push_back(overhead.area);
      mPlacedMarks.emplace_back();  // the marks keep off his label as a whole, above
    }
  }
  if (markAlone) {
    mPlaced.push_back(markAtItsPlace);
    mPlacedLabels.emplace_back();
    mPlacedMarks.push_back(markAtItsPlace);
  }
  // The hero's, placed first, stands over the heads of those behind him alone.
  if (shown && !overhead.liftOver) mShownNames.emplace_back(spot, index);
  if (shown && overhead.liftOver) mHeroSpot = {spot, index};
}

void NamesPlacer::placeAll() {
  // The hero's name holds its place over his head, where his player looks for it: it is placed first, and the names
  // of those in front of him, as of those behind, make room for it.
  // Where it gives way to the name of the one he stands on, it takes no room this time.
  if (!mHeroPlaced && mHero->node && mSeek && mHeroYields && mHero->node->isVisible()) {
    mHero->node->setVisible(false);
    mLifts.hidden.emplace_back(mHero->node);
  } else if (!mHeroPlaced && mHero->node) {
    place(mHeroAt);
  }
  for (std::size_t index = 0; index < mOverheads.size(); ++index) {
    Overhead& overhead = mOverheads[index];
    if (overhead.liftOver) {
      mHerosBody = mPlaced.size();
      mPlaced.push_back(bodyOf(overhead));
      mPlacedLabels.emplace_back();
      mPlacedMarks.push_back(mPlaced.back());
      if (mHeroSpot) mShownNames.push_back(*mHeroSpot);
      mHeroPlaced = true;
    } else if (overhead.node) {
      place(index);
    }
    mInFront.push_back(&overhead);
  }
}

std::size_t namesShown(const std::vector<Overhead>& overheads) {
  return static_cast<std::size_t>(std::ranges::count_if(
      overheads, [](const Overhead& one) { return one.node && !one.liftOver && one.node->isVisible(); }));
}

void takeBack(std::vector<Overhead>& overheads, const std::vector<Rect>& areas, NameLifts& lifts, std::size_t moves,
              std::size_t hidden) {
  for (std::size_t at = lifts.moves.size(); at > moves; --at) {
    auto& [name, lift] = lifts.moves[at - 1];
    if (Node* node = name.get()) node->setPosition(node->getPosition() - lift);
  }
  lifts.moves.erase(lifts.moves.begin() + static_cast<std::ptrdiff_t>(moves), lifts.moves.end());
  for (std::size_t at = hidden; at < lifts.hidden.size(); ++at) {
    if (Node* part = lifts.hidden[at].get()) part->setVisible(true);
  }
  lifts.hidden.erase(lifts.hidden.begin() + static_cast<std::ptrdiff_t>(hidden), lifts.hidden.end());
  for (std::size_t at = 0; at < overheads.size(); ++at) overheads[at].area = areas[at];
}

namespace {

/// How many quest marks of those about the hero show.
std::size_t marksShown(const std::vector<Overhead>& overheads) {
  return static_cast<std::size_t>(
      std::ranges::count_if(overheads, [](const Overhead& one) { return one.mark && one.mark->isVisible(); }));
}

}  // namespace

std::size_t standingOf(const std::vector<Overhead>& overheads, const std::vector<HudCaption>& captions) {
  std::size_t standing = overheads.size() * 1009 + captions.size();
  const auto mix = [&standing](float value) { standing = standing * 1000003 ^ std::hash<float>()(std::round(value)); };
  for (const Overhead& one : overheads) {
    const engine::Point at = one.owner ? one.owner->getPosition() : engine::Point();
    for (const float value : {at.x, at.y, one.area.minX(), one.area.minY(), one.area.size.width, one.area.size.height})
      mix(value);
    mix(one.mark && one.mark->isVisible() ? 1 : 0);
  }
  return standing;
}

namespace {

std::size_t laidOut = 0;

}  // namespace

void placeTownsNames(std::vector<Overhead>& overheads, const std::vector<HudCaption>& captions, NameLifts& lifts) {
  const std::size_t moves = lifts.moves.size();
  const std::size_t hidden = lifts.hidden.size();
  const std::optional<NameLifts::Held> held = lifts.herosLabel;
  std::vector<Rect>& areas = scratch().fightsAreas;
  areas.clear();
  for (const Overhead& one : overheads) areas.push_back(one.area);
  const NPC* spokenTo = NPC::lastSpokenTo();
  const auto placeAll = [&](float heroAside, bool lineAlone, bool yields = false) {
    ++laidOut;
    lifts.herosLabel = held;
    NamesPlacer placer(overheads, captions, lifts, NameRoom::Seek);
    placer.heroStepsAside(heroAside, lineAlone, spokenTo);
    if (yields) placer.heroYieldsTo(spokenTo);
    placer.placeAll();
  };
  const auto hero = std::ranges::find_if(overheads, [](const Overhead& one) { return one.liftOver && one.node; });
  const bool still = hero != overheads.end() && hero->owner && hero->owner->getState() != ObjState::Walk;
  // Where the line of his name lies under his title, at its place.
  const Rect line = still ? overheads::namesLineOf(*hero->node, scratch().title) : Rect();
  const std::optional<NameLifts::Aside> stoodAside = std::exchange(lifts.herosAside, std::nullopt);
  const std::size_t standing = standingOf(overheads, captions) ^ std::hash<const void*>()(spokenTo);
  placeAll(0, false);
  if (!still || !spokenTo || !hero->node->isVisible()) return;
  if (lifts.noStepHelped == standing) return;
  lifts.noStepHelped.reset();
  // She whom he came to talk to, whose name gave way: their boxes at the feet meet where he reached her.
  const auto onHers = std::ranges::find_if(overheads, [&](const Overhead& one) {
    return one.owner == spokenTo && one.node && !one.node->isVisible() && grown(one.box, {1, 1}).intersects(hero->box);
  });
  if (onHers == overheads.end()) return;
  const std::size_t her = static_cast<std::size_t>(onHers - overheads.begin());
  const Rect hisHead = headOf(*hero);
  const float side = hisHead.center().x >= headOf(*onHers).center().x ? 1 : -1;
  const std::size_t names = namesShown(overheads);
  const std::size_t marks = marksShown(overheads);
  const auto keeps = [&](float across, bool lineAlone, bool yields = false) {
    takeBack(overheads, areas, lifts, moves, hidden);
    placeAll(across, lineAlone, yields);
    const bool better = overheads[her].node->isVisible() && (yields || hero->node->isVisible()) &&
                        namesShown(overheads) > names && marksShown(overheads) >= marks;
    if (better) lifts.herosAside = NameLifts::Aside{across, lineAlone, yields};
    return better;
  };
  // Where it stood aside last frame first, as a breath of hers may turn which of two places comes first.
  if (stoodAside && stoodAside->yields && keeps(0, false, true)) return;
  if (stoodAside && stoodAside->across * side > 0 && keeps(stoodAside->across, stoodAside->lineAlone)) return;
  // His label, then the line of his name alone, steps aside as far as it still reaches over his head.
  const Rect label = areas[static_cast<std::size_t>(hero - overheads.begin())];
  for (const bool lineAlone : {false, true}) {
    if (lineAlone && line.size.width <= 0) break;  // no title over his name
    const Rect& own = lineAlone ? line : label;
    const float farthest = side > 0 ? hisHead.maxX() - own.minX() : own.maxX() - hisHead.minX();
    for (float across = kNameStep; across < farthest; across += kNameStep) {
      if (keeps(side * across, lineAlone)) return;
    }
  }
  // Where no step leaves her room, as where his label would step under the HUD, or a caption takes her place and his
  // label stands on the line just under it, his whole label gives way to her name while he stands on her: he knows
  // his own name, and she is the one he just spoke to. It comes back as soon as he steps off.
  if (keeps(0, false, true)) return;
  takeBack(overheads, areas, lifts, moves, hidden);
  placeAll(0, false);
  lifts.noStepHelped = standing;
}

}  // namespace nameplacing

namespace {

/// The hero's name is placed first and holds its place over his head, or in town steps a little off the heads of
/// those around him; then each other name, from the front backwards, rises clear of the names before it, of the hero's
/// body and of the heads of the figures behind it (in town it waits instead while the shown name of someone in front
/// stands over its own place), and is then shown unless it meets one of the captions or lies under the figure of
/// someone in front, who is drawn over it; `lifts` notes how far it and its mark moved, in their parent. One pass does
/// both, while the name is at hand. With NameRoom::Seek, a name that would be left out where it rises is tried aside
/// and lower (stepAside), and then a little over what would hide it, and stands at the first place that is clear and
/// near its owner's head; where none is, it is left out rather than moved onto the HUD or over a lesson's bubble away
/// from its owner, and an NPC's quest mark, which is narrow, stays over the head where it has room of its own.
void placeNames(std::vector<Overhead>& overheads, const std::vector<HudCaption>& captions, NameLifts& lifts,
                NameRoom room) {
  if (room == NameRoom::Rise) {
    nameplacing::placeFightsNames(overheads, captions, lifts);
  } else {
    nameplacing::placeTownsNames(overheads, captions, lifts);
  }
}

/// A dialog over the street is drawn over the figures under it: the name and mark of one whose head lies wholly under
/// one of its plates (`boxes[from]` on) hide with the figure, until the next frame, rather than stand over the dialog
/// with no one under them. The figure still counts as one whose head the other names keep off.
void hideNamesUnderTheBoard(std::vector<Overhead>& overheads, const std::vector<HudCaption>& boxes, std::size_t from,
                            NameLifts& lifts) {
  for (Overhead& overhead : overheads) {
    if (!overhead.node) continue;
    const Rect head = overheads::headOf(overhead);
    const bool covered =
        std::any_of(boxes.begin() + static_cast<std::ptrdiff_t>(from), boxes.end(), [&head](const HudCaption& plate) {
          return plate.panel && plate.area.contains(head.origin) && plate.area.contains({head.maxX(), head.maxY()});
        });
    if (!covered) continue;
    for (Node* part : {overhead.node, overhead.mark}) {
      if (!part || !part->isVisible()) continue;
      part->setVisible(false);
      lifts.hidden.emplace_back(part);
    }
    overhead.node = nullptr;
    overhead.mark = nullptr;
  }
}

/// A dialog over the street, as the friends' search, is drawn over the figures, and the names keep the places that
/// they have without it (its plate is no caption of the HUD): a label that it would cut, the hero's too, gives way
/// whole, its title and mark with it, until the next frame, rather than show a sliver beside its rim or step aside for
/// it; the labels that it leaves in view stay as they were.
void hideNamesUnderAStreetDialog(const std::vector<Overhead>& overheads, const std::vector<Rect>& dialogs,
                                 NameLifts& lifts) {
  if (dialogs.empty()) return;
  const auto cut = [&dialogs](const Rect& area) {
    return std::any_of(dialogs.begin(), dialogs.end(), [&area](const Rect& dialog) { return dialog.intersects(area); });
  };
  for (const Overhead& overhead : overheads) {
    const bool named = overhead.node && overhead.node->isVisible();
    const bool marked = overhead.mark && overhead.mark->isVisible();
    if (!named && !marked) continue;
    bool under = marked && cut(overhead.mark->getWorldBoundingBox());
    // Where the name stands now: the placer moved its area with it this frame.
    if (named && !under) under = cut(overhead.area);
    if (!under) continue;
    for (Node* part : {overhead.node, overhead.mark}) {
      if (!part || !part->isVisible()) continue;
      part->setVisible(false);
      lifts.hidden.emplace_back(part);
    }
  }
}

/// In town the labels stand still while nobody moves: each figure of the scene is read held still as it breathes, on
/// all four sides, wherever the placer reckons a head, a body or a reach from it (drawnOf).
void holdTheFiguresStill(std::vector<Overhead>& overheads) {
  for (Overhead& overhead : overheads) overhead.heldStill = true;
}

}  // namespace

std::size_t townsNamesLaidOut() { return nameplacing::laidOut; }

void putNamesBack(NameLifts& lifts) {
  for (auto& [name, lift] : lifts.moves) {
    if (Node* node = name.get()) node->setPosition(node->getPosition() - lift);
  }
  for (engine::Weak<Node>& part : lifts.hidden) {
    if (Node* node = part.get()) node->setVisible(true);
  }
  lifts.moves.clear();
  lifts.hidden.clear();
}

void keepNamesClear(const Node* hud, HudCaptions& captions, NameLifts& lifts, const Node* board,
                    HudCaptions* boardCaptions, NameRoom room) {
  // Each frame starts from the names' own places.
  putNamesBack(lifts);
  const MainRole* hero = World::mMainRole;
  const Scene* scene = hero ? hero->getScene() : nullptr;
  if (!scene) return;
  std::vector<Overhead>& overheads = scratch().overheads;
  overheadsOf(*scene, *hero, overheads, true);
  if (room == NameRoom::Seek) holdTheFiguresStill(overheads);
  std::vector<HudCaption>& boxes = scratch().captions;
  boxes.clear();
  if (hud && hud->isVisible()) captions.collect(*hud, boxes, room == NameRoom::Seek);
  if (board && boardCaptions && board->isVisible() && board->getParent()) {
    const std::size_t boardsOwn = boxes.size();
    boardCaptions->collect(*board, boxes, false, true);
    hideNamesUnderTheBoard(overheads, boxes, boardsOwn, lifts);
  }
  placeNames(overheads, boxes, lifts, room);
  if (hud && hud->isVisible()) {
    std::vector<Rect> dialogs;  // none but while one shows, which asks no allocation of the other frames
    captions.collectDialogs(dialogs);
    hideNamesUnderAStreetDialog(overheads, dialogs, lifts);
  }
}
