#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

class ArenaResultUI;
class LivingObject;
class CDButton;

namespace test {

class Journey;
class Stage;

/// The notice whose plate lies at `tip` stands inside the victory panel of `result`, over none of its words but the
/// outcome's and over none of its awards' pictures: the figures, the awards and the way home stay in view.
void expectTheNoticeInsideTheResult(ArenaResultUI& result, const engine::Rect& tip);

/// What the fail tip's plate, as it stands now over a fight, lies across: the battle HUD's buttons, words and panels,
/// the other tips that rise, and the figures of those in the hero's scene, each with where. Empty while it lies clear
/// of them all, or shows no more.
std::vector<std::string> whatTheNoticeCoversInTheFight();

/// One move of a player at the keys in a copy: read on through a story dialog, walk up to the nearest enemy, or strike.
void playOneMove(Journey& journey);

/// Plays until `done` holds, and fails the test when the fight stands still.
void fightUntil(Journey& journey, const std::function<bool()>& done);

/// Walks to the right and strikes at the keys for a while, as a player would who goes on after the fight's end.
void goOnAtTheKeys(Journey& journey);

/// Once the fight is under way, walks the hero to the right (`toRight`) or left end of the area it stands in, lets the
/// view glide after it, and tells whether the hero's body then stands whole in the window, and at the right end clear
/// of the skill buttons in its corner.
bool walkToAreaEnd(Journey& journey, bool toRight);

/// Where the hero's dash took him, as a gap measured ahead of him to what he dashed at (negative once he is past it).
struct DashTaken {
  float from = 0;     ///< where he set out, across
  float nearest = 0;  ///< the least gap while he dashed
};

/// Waits until `gap` is well within the dash's `length` with the hero at rest and facing right, taps `button`, his
/// dash's, and follows the dash for at most two seconds to its end, checking that it began and ended; saves the window
/// as `picture` once it has.
DashTaken tapTheDashWithin(Journey& journey, const CDButton& button, float length, const std::function<float()>& gap,
                           const std::string& picture);

/// Waits for a fight's count-down, before anyone moves, with at least `foes` foes in the hero's area.
void waitForTheCountdown(Journey& journey, std::size_t foes);

/// The foes of the hero's area that do not stand whole in the window, or that lie across the picture of a skill button,
/// by their bodies or their drawn figures, each with where it stands; empty when every one stands in the open, as a
/// fight's foes should while it counts down.
std::string foesOutOfView();

/// Follows the open victory screen frame by frame to the end of its count-up and says where a figure of its award
/// panel was not one that the count reaches on its way to the award: a "0" of a row that ends above it, a figure that
/// went down, or a row that came or went while the panel showed. Empty when every figure rose to its end. Calls
/// `eachFrame`, if any, with every frame that it looks at.
std::vector<std::string> victoryFigureFindings(Journey& journey, const std::function<void()>& eachFrame = {});

/// Waits for the count-up of a won copy to end, saves the victory screen as `picture` unless that is null, and leaves
/// for the town.
void takeTheAwardHome(Journey& journey, const char* picture = "copies/victory.png");

/// Gives the dungeon run up by the fight's HUD, and checks that its result's panel names the `floor` of its dungeon
/// where it stands (1 for the dungeon's first), pays nothing, and leads home; the panel is saved as `picture` unless
/// that is null.
void giveUpTheDungeonRun(Journey& journey, int floor, const char* picture = nullptr);

/// What the text-fit check finds of the mode's timer over the fight's HUD, as it shows now: each finding that names
/// the timer's words ("Time left" and its count) or another text over them. Saves the window as `picture`. Empty
/// when none does; one finding when the HUD shows no timer. A mode whose target's panel shows beside the timer is
/// looked at once the panel shows: hidden, its frame cuts nothing.
std::vector<std::string> modeTimerFindings(Journey& journey, const std::string& picture);

/// What the hero's rising numbers did as he stood under words of the fight's HUD.
struct NumbersUnderWords {
  std::string firstOver;    ///< where a number first met the words; empty where none did
  std::size_t shown = 0;    ///< frames of a number drawn, summed over his numbers
  std::size_t besides = 0;  ///< of those, its top over the words' foot: beside them or over them
};

/// Stands the hero, in the fight under way, in the window under the middle of `words` (in the window, as they show
/// each frame), at each height of his area in turn, and strikes him every few frames, as the view glides after him.
/// Saves `picture` as the first of his numbers shows beside or over the words.
NumbersUnderWords strikeTheHeroUnder(Journey& journey, const std::function<engine::Rect()>& words,
                                     const std::string& picture);

/// A fault of the names over the fighters' heads: what is amiss, and where in the window.
struct NameFault {
  std::string what;
  std::string where;
};

/// What is amiss with the names over the heads of the fighters of the hero's scene that stand whole in the window: a
/// name shown aside of its owner, two names over each other or stacked one on the other over one figure, two names
/// level with each other too near across to read as two, or a name but
/// the hero's across the figure of one in front, with a name of his own or none, where it reads as his. Empty when
/// none is.
std::vector<NameFault> fightNameFaults();
/// Where the head of `owner` is drawn now, face, hair, hat, horns and beard: the pictures of its face and of what it
/// wears on its head, in the window; nothing for a figure whose bones draw neither, as a slime.
std::optional<engine::Rect> drawnHeadOf(const LivingObject& owner);

/// Those of fightNameFaults that are there still a frame later, as a player reads them. The names are laid out before
/// the fighters take their frame's step, so one who walks or swings may stand a frame ahead of the names. Steps a
/// frame where it finds a fault.
std::vector<std::string> lastingFightNameFaults(Stage& stage);

}  // namespace test
