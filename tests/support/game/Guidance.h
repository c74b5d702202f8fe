#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

class ForceGuidanceTips;

namespace test {

class Journey;
class Stage;

/// The control that a guidance tip points at, as a player sees it: the smallest button, control or list cell on
/// screen, other than the tip's own and a mask over the window, that lies under the middle of the tip's button, or
/// failing those the smallest picture there of a card's size, for a card that its screen's touches take. Null when the
/// tip lies over none.
engine::Node* guidedControl(ForceGuidanceTips& tip, engine::Node& scene);

/// Taps the middle of the control that the one tip under `root` points at, as a player does who reads the bubble,
/// and lets the tap's answers arrive. It fails the test when no tip is up, when the tip lies over no control, when the
/// tip's arrow stops short of it (expectTheArrowOnItsTarget, over one swing before the tap), or when the tap leaves the
/// tip up: the step would then take no tap that a player would think of. It fails it too when the tap brings up the
/// words that refuse a tap beside a tip, which would tell the player the right tap was wrong.
void tapWhatTheGuidanceNames(Journey& journey, engine::Node& root, const std::string& what);

/// The bubble's frame of a tip, in the window's space; empty when it has none.
engine::Rect bubbleOf(ForceGuidanceTips& tip);

/// Wherever the bubble of `tip` stands on its swing, over the frames of one swing out and back, it stays inside the
/// window and leaves every text of the screen that holds the tip to be read (a text that a panel drawn over it hides
/// already does not count), those of `target` and of the tip's copy of it among them, so that the player sees what the
/// tap will press and what stands round it. It fails the test at the first frame that covers one, naming each, but for
/// the texts of `hemmedIn`, which a screen may leave no place beside the target free of. `target` may be the whole
/// screen that holds the tip.
void expectBubbleLeavesTheWordsOf(Journey& journey, ForceGuidanceTips& tip, engine::Node& target,
                                  const std::string& text, const std::vector<std::string>& hemmedIn = {});

/// Wherever the bubble of `tip` stands on its swing, over the frames of one swing out and back, it leaves in view what
/// stands round what it points at, by the rule that the bubble's placer keeps where a row or grid leaves no free place:
/// it lies over the caption of no other button, control or list's cell of the screen that holds the tip, over no more
/// than NewPromptUI::kMostOfAPicture of any one's picture, or on the town's HUD, where the street beyond its rows
/// leaves room, NewPromptUI::kSmallPartOfAPicture (a clear button laid over a cell counts with the frame, icon and name
/// that its cell draws), over no red dot or title's ribbon, and across the edge of no panel
/// there (it stands inside a panel, NewPromptUI::kPanelMargin from its edges, or wholly outside it), its arrow across
/// the border of no panel but one on whose edge its target lies, but for what a panel drawn after them hides already.
/// It fails the test naming each.
void expectBubbleLeavesItsNeighboursInView(Journey& journey, ForceGuidanceTips& tip, const std::string& text);
/// The same on a stage of one's own, for a fixture.
void expectBubbleLeavesItsNeighboursInView(Stage& stage, ForceGuidanceTips& tip, const std::string& text);

/// The bubble of `tip` points at what the tip takes the tap on, the tip's button and the control under it: at the near
/// end of its swing, out and back, the point of its arrow comes within a swing of it
/// (NewPromptUI::arrowNamesItsTarget). A bubble that stands off past the neighbours, its arrow ending far from the
/// control, fails the test, which names how far it stopped; the few tips whose arrows still stop a little short, but
/// read as pointing at their control, may stop as far short as the gap listed for each, and no farther.
void expectTheArrowOnItsTarget(Stage& stage, ForceGuidanceTips& tip);

/// The words that the tip writes over the copy of its control read as the control's own caption, which the copy hides:
/// the player finds the button by them, and the bubble names it so.
void expectTheCopyReadsAsItsControl(Journey& journey, ForceGuidanceTips& tip);

/// Every text of the screen that shows `tip`, the tip of a lesson's step `step` (counted from 1), fits, as every
/// screen's does, its bubble's among them: the whole text-fit check, with the names over heads under the town's HUD,
/// each of which shows (expectTheTownsPeopleNamed).
void expectTheStepsTextsFit(ForceGuidanceTips& tip, std::size_t step);

/// The name over the head of each of the town's people whose figure stands whole in the window, with no button of the
/// HUD over the head, shows: a player who is led through the town must find them, also beside a lesson's bubble.
void expectTheTownsPeopleNamed();

/// The refusal that a tap beside `tip` brought up, standing now, covers no word or button of the screen that holds the
/// tip where that screen has room for it off them and off the tip's button and bubble
/// (expectTheStandingTipLeavesTheScreen): a name or a figure that the player reads it never covers for a picture. With
/// `icons`, it covers no icon or slot either where the screen has room off them all.
void expectTheRefusalLeavesTheScreen(ForceGuidanceTips& tip, bool icons = false);

/// The lesson's tip that the player sees under `root`: a lesson that waits its turn is hidden behind it.
ForceGuidanceTips* shownTip(engine::Node& root);

/// What a lesson checks of each tip as it comes up, before its tap: the tip and its words.
using TipCheck = std::function<void(ForceGuidanceTips&, const std::string&)>;

/// Follows a lesson's tips in turn, as a player who reads them: waits for each tip with its words (any tip for ""),
/// which may come up on the screen that the last tap led to, saves its picture as `picture`-N.png, counted from 1,
/// checks that its texts fit, that its bubble leaves its neighbours in view (expectBubbleLeavesItsNeighboursInView)
/// and that its arrow stands on the bubble's edge, runs `check` on it, and taps the middle of what it points at
/// (tapWhatTheGuidanceNames, which measures the arrow). It stops at the first fatal failure.
void followTips(Journey& journey, const std::vector<std::string>& tips, const std::string& picture,
                const TipCheck& check = {});

/// Follows a lesson's tips as followTips does but for the last, which it waits for, lets come in and leaves standing,
/// for a test of what the player may do instead of its tap.
void followTipsToTheLast(Journey& journey, std::vector<std::string> tips, const std::string& picture);

}  // namespace test
