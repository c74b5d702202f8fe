// The town HUD's lists of icons that the expand button unfolds, after the screens that their icons open have closed:
// the lists come back as they were left, and one tap on the expand button folds them out of sight; and under a screen
// that leaves the HUD in its place, no button of the HUD answers a tap, from the frame in which the screen opens.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "config/system/NewguidanceCfg.h"
#include "core/role/MainRole.h"
#include "engine/input/Keyboard.h"
#include "engine/layout/Theme.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "graph/ObjLayer.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace testing;
using test::Journey;

namespace {

/// The longest slide of the lists' icons, the farthest along them.
constexpr float kLongestSlide = 0.6f;

MainRole& hero() { return *Game::mMainRole; }

engine::Point centre(const engine::Node& node) { return node.convertToWorld(node.getContentSize().center()); }

/// A screen that a button of the HUD opens while the lists are out, an icon of theirs or the hero's portrait, with the
/// button that leads on from it to the screen that is closed.
struct Opened {
  const char* button;
  const char* screen;
  const char* leadsOn = nullptr;
};

const Opened kScreens[] = {
    {"onMenuItemWakeBossSysClicked", "WakeBossUI"},
    {"onMenuItemGuildClicked", "GuildList"},
    {"onMenuItemSortClicked", "RankUI", "onMenuItemArenaPKClicked"},
    {"onMenuItemRetinueClicked", "RetinueUI"},
    {"onMenuItemPetCollectClicked", "PetCollect"},
    {"onMenuItemPeopleClicked", "BagUI"},
};

/// Screens drawn over the HUD that leave it where it stands, and the HUD's buttons that open them.
const Opened kOverTheHud[] = {
    {"onMenuItemSortClicked", "RankEntry"},
    {"onMenuItemQueenBlessingClicked", "QueenBlessingUI"},
    {"onMenuItemHelperClicked", "HelperUI"},
    {"onMenuItemChargeActClicked", "ChargeActivityUI"},
    {"onMenuItemChargeRebateClicked", "ChargeRebateUI"},
};

/// Icons of each of the three lists: the row's, the column's and the mitre's.
std::vector<engine::MenuItem*> listIcons() {
  std::vector<engine::MenuItem*> icons;
  for (const char* key : {"guild", "retinue", "petCollect", "settingUI", "rank", "wakeBossUI", "wingsUI"}) {
    if (engine::MenuItem* icon = MainUI::current()->getOpenImagesByString(key)) icons.push_back(icon);
  }
  return icons;
}

/// A point in the lower half of the window, where the street lies, that no shown button of `screen` covers.
engine::Point backdropOf(engine::Node& screen, engine::Size window) {
  std::vector<engine::Rect> buttons;
  test::forEachShown(screen, [&](engine::Node& node) {
    if (dynamic_cast<engine::MenuItem*>(&node)) buttons.push_back(node.getWorldBoundingBox());
    return false;
  });
  for (const float across : {0.75f, 0.25f, 0.9f, 0.1f, 0.5f}) {
    const engine::Point point{window.width * across, window.height * 0.33f};
    if (std::ranges::none_of(buttons, [&](const engine::Rect& box) { return box.contains(point); })) return point;
  }
  ADD_FAILURE() << "no empty place on the screen";
  return {};
}

class TownFold : public Journey, public WithParamInterface<engine::Size> {
 protected:
  /// A level-30 hero in the town at the window's size, with every screen of the lists open to him.
  void enterTheTownOfEveryScreen() {
    setWindowSize(GetParam());
    addCharacter({.name = "Elwmund", .level = 30});
    enterTown();
  }
  /// Unfolds the lists by a tap on the + and says where Rankings then stands.
  engine::Point unfold(const engine::Node& rank) {
    tapHandler("onMenuItemHandClicked");
    stage().run(kLongestSlide);
    return rank.getPosition();
  }
};

TEST_P(TownFold, ListsFoldAtOneTapAfterTheScreensOfTheirIconsClose) {
  setWindowSize(GetParam());
  addCharacter({.name = "Elwmund", .level = 30});
  enterTown();
  const engine::Rect folded = test::findByHandler(*MainUI::current(), "onMenuItemHandClicked")->getWorldBoundingBox();
  ASSERT_THAT(listIcons(), SizeIs(7));

  for (const Opened& opened : kScreens) {
    SCOPED_TRACE(opened.screen);
    tapHandler("onMenuItemHandClicked");
    stage().run(kLongestSlide);
    engine::MenuItem& icon = *MainUI::current()->getOpenImagesByString("rank");
    ASSERT_FALSE(folded.contains(centre(icon))) << "unfolded";

    press(*this, opened.button);
    if (opened.leadsOn) press(*this, opened.leadsOn);
    waitUntil([&] { return uiMgr().isOpen(opened.screen); }, opened.screen);
    for (int taps = 0; taps < 3 && uiMgr().isOpen(opened.screen); ++taps) press(*this, "onMenuItemCloseClicked");
    waitUntil([] { return MainUI::current()->getPosition() == engine::Point(); }, "the town again");
    stage().savePng(fmt::format("town_fold/after-{}-{}.png", opened.screen, GetParam().width));
    EXPECT_TRUE(test::isOnScreen(icon) && !folded.contains(centre(icon))) << "the lists as they were left";

    // One tap folds them out of sight.
    tapHandler("onMenuItemHandClicked");
    stage().run(kLongestSlide);
    for (engine::MenuItem* each : listIcons()) {
      EXPECT_TRUE(folded.contains(centre(*each))) << each->getHandlerName() << " out from under the + button";
      const engine::Label* caption = each->getCaption();
      EXPECT_FALSE(caption && caption->isVisibleInTree()) << each->getHandlerName() << "'s caption";
    }
  }
}

// These screens are drawn over the HUD, which they leave where it stands: a tap on such a screen where nothing of its
// own lies, over the HUD's expand button, leaves the lists as they were, as it leaves a button that the HUD gains under
// the screen; one on its backdrop over the street leaves the hero where he stood.
TEST_P(TownFold, NoButtonOfTheHudAnswersUnderAScreenDrawnOverIt) {
  enterTheTownOfEveryScreen();
  const engine::Node& expand = *test::findByHandler(*MainUI::current(), "onMenuItemHandClicked");
  const engine::Point plus = centre(expand);
  const engine::Node& rank = *MainUI::current()->getOpenImagesByString("rank");
  for (const Opened& opened : kOverTheHud) {
    SCOPED_TRACE(opened.screen);
    const engine::Point unfolded = unfold(rank);
    press(*this, opened.button);
    waitUntil([&] { return uiMgr().isOpen(opened.screen); }, opened.screen);
    // Its backdrop's picture is made on a thread of its own, as quick as the machine is.
    waitUntil([&] { return uiMgr().hides(expand); }, "the screen's backdrop drawn over the HUD");
    ASSERT_EQ(MainUI::current()->getPosition(), engine::Point()) << "the HUD under it";

    stage().tap(plus);
    stage().run(kLongestSlide);
    EXPECT_EQ(rank.getPosition(), unfolded) << "the lists folded under the screen";
    // A button that the HUD gains while the screen covers it, as a notice's icon, does not answer either.
    int answered = 0;
    auto* block = engine::make<engine::Node>();
    block->setContentSize({100, 100});
    auto* notice = engine::make<engine::MenuItem>(block, nullptr, nullptr, [&answered] { ++answered; });
    notice->setPosition(MainUI::current()->convertToLocal(plus) - engine::Point(50, 50));
    auto* joined = engine::make<engine::Menu>(notice);
    MainUI::current()->addChild(joined);
    ASSERT_TRUE(notice->containsWorldPoint(plus));
    stage().step();
    stage().tap(plus);
    stage().step();
    EXPECT_EQ(answered, 0) << "a button that joined the covered HUD answered";
    joined->removeFromParent();

    const engine::Point stood = hero().getPosition();
    stage().tap(backdropOf(*uiMgr().find(opened.screen), GetParam()));
    stage().run(1);
    EXPECT_LT(hero().getPosition().distanceTo(stood), 1) << "the hero walked under the screen";
    uiMgr().closeAllScreens();
    uiMgr().moveTownHud({});
    stage().step();
    tapHandler("onMenuItemHandClicked");  // the HUD answers again
    stage().run(kLongestSlide);
    EXPECT_EQ(rank.getPosition(), engine::Point()) << "folded once the screen is gone";
  }
}

// The first frames of such a screen, while its backdrop's picture is still being made, as after the town has just been
// entered: the screen covers the HUD already, and a tap over the + at once leaves the lists as they were; and the tap
// right after the screen has closed works them again.
TEST_P(TownFold, NoButtonOfTheHudAnswersUnderAScreenWhileItsBackdropIsStillBeingMade) {
  enterTheTownOfEveryScreen();
  const engine::Node& expand = *test::findByHandler(*MainUI::current(), "onMenuItemHandClicked");
  const engine::Point plus = centre(expand);
  const engine::Node& rank = *MainUI::current()->getOpenImagesByString("rank");
  for (const Opened& opened : kOverTheHud) {
    SCOPED_TRACE(opened.screen);
    const engine::Point unfolded = unfold(rank);
    for (const std::string& picture : engine::Theme::load().imagesOf("screen")) {
      engine::TextureCache::get().remove(picture);  // made anew for the screen, as after the town is entered
    }
    tapHandler(opened.button);
    waitUntil([&] { return uiMgr().isOpen(opened.screen); }, opened.screen);
    ASSERT_FALSE(uiMgr().hides(expand)) << "the backdrop made before the screen opened";

    stage().tap(plus);
    stage().run(kLongestSlide);
    EXPECT_EQ(rank.getPosition(), unfolded) << "the lists folded under the screen as it opened";
    waitForAnswers();
    for (int taps = 0; taps < 3 && uiMgr().isOpen(opened.screen); ++taps) press(*this, "onMenuItemCloseClicked");
    ASSERT_FALSE(uiMgr().isOpen(opened.screen));
    ASSERT_EQ(MainUI::current()->getPosition(), engine::Point()) << "the HUD where it stood";
    stage().tap(plus);
    stage().run(kLongestSlide);
    EXPECT_EQ(rank.getPosition(), engine::Point()) << "folded at the first tap after the screen closed";
  }
}

INSTANTIATE_TEST_SUITE_P(Journey, TownFold, Values(engine::Size{1136, 640}, engine::Size{960, 640}), test::namedBySize);

}  // namespace

namespace {

/// Where the hero walks from the place where the Election's button comes: onto the street just over its row, left of
/// it, or level with the row and farther left.
constexpr engine::Point kOverTheRow{-30, -60};
constexpr engine::Point kLeftOfTheRow{-200, 0};

/// The bubble that announces the Election, reached at its level in town, once the lists are spread out: it points at
/// the Election's button from where it leaves the people in the street, their faces and names, and the captions and
/// pictures of the HUD's other buttons in view, and stands near enough to the button to read as naming it, its arrow
/// reaching the button across nobody but one who stands over it. With
/// `walk`, the hero first walks onto the street that far from the place where the button comes.
void expectTheOpenedFunctionsBubbleClear(Journey& journey, std::optional<engine::Point> walk) {
  const char* const walked = walk == kOverTheRow ? "-hero-over-the-row" : walk ? "-hero-left-of-the-row" : "";
  journey.addCharacter({.name = "Elwmund", .level = 15});
  journey.enterTown();
  const std::string size = std::to_string(static_cast<int>(engine::winSize().width));
  std::optional<engine::Point> walkedTo;
  if (walk) {
    // The Election comes at the head of the upper row, which starts this far right of and over the lower row's head.
    constexpr engine::Point kRowsHeads{160, 80};
    journey.tapHandler("onMenuItemHandClicked");
    journey.stage().run(kLongestSlide + 1);
    engine::Node* totems = test::findByHandler(*MainUI::current(), "onMenuItemPetTotemClicked");
    ASSERT_NE(totems, nullptr);
    const engine::Point place = totems->getWorldPosition() + kRowsHeads;
    journey.tapHandler("onMenuItemHandClicked");
    journey.stage().run(kLongestSlide + 1);
    // The stick walks him there, along the street and then across it, as a player steers; he stands once he stood
    // where he was a frame before, the hero's classes telling no walk.
    walkedTo = place + *walk;
    for (const bool along : {true, false}) {
      const auto gap = [&] {
        const engine::Point at = hero().convertToWorld({});
        return along ? walkedTo->x - at.x : walkedTo->y - at.y;
      };
      constexpr float kThere = 4;
      if (std::abs(gap()) < kThere) continue;
      const bool onwards = gap() > 0;
      const engine::Key key =
          along ? (onwards ? engine::kKeyRight : engine::kKeyLeft) : (onwards ? engine::kKeyUp : engine::kKeyDown);
      journey.stage().keyDown(key);
      journey.waitUntil([&] { return (gap() > 0) != onwards || std::abs(gap()) < kThere; }, "the walk", 10);
      journey.stage().keyUp(key);
    }
    journey.waitUntil(
        [last = engine::Point(-1, -1)]() mutable {
          const engine::Point now = hero().getPosition();
          const bool stoodStill = now == last;
          last = now;
          return stoodStill;
        },
        "the hero standing");
    journey.stage().run(0.5f);
  }
  test::reachLevel(journey, NewguidanceCfg::getLevelByName("electionUI"));
  const std::string words = NewguidanceCfg::getCfgByName("electionUI")->content;
  journey.tapHandler("onMenuItemHandClicked");
  journey.stage().run(kLongestSlide + 1);
  journey.stage().savePng(fmt::format("town_fold/opened-function-{}{}.png", size, walked));
  NewPromptUI* bubble = nullptr;
  for (engine::Node* node : test::allNodes(*MainUI::current())) {
    auto* prompt = dynamic_cast<NewPromptUI*>(node);
    if (prompt && test::isOnScreen(*prompt) && std::ranges::count(test::visibleTexts(*prompt), words) > 0)
      bubble = prompt;
  }
  ASSERT_NE(bubble, nullptr) << "the bubble saying " << words;
  const auto* frame = test::findByType<engine::NineSlice>(*bubble);
  ASSERT_NE(frame, nullptr);
  const engine::Rect plate = frame->getWorldBoundingBox();
  const engine::Node* announced = test::findByHandler(*MainUI::current(), "onMenuItemElectionSysClicked");
  ASSERT_NE(announced, nullptr);
  // Its arrow's tip stands near the button, as a lesson's does, whatever stands on the street around.
  const auto* arrow = test::findByType<engine::Sprite>(*bubble);
  ASSERT_NE(arrow, nullptr);
  {
    const engine::Rect tip = arrow->getWorldBoundingBox();
    const engine::Rect button = announced->getWorldBoundingBox();
    const float across = std::max({0.0f, tip.minX() - button.maxX(), button.minX() - tip.maxX()});
    const float up = std::max({0.0f, tip.minY() - button.maxY(), button.minY() - tip.maxY()});
    EXPECT_LE(std::hypot(across, up), NewPromptUI::kFarthestFromItsButton)
        << "the arrow at " << PrintToString(tip) << " of the button at " << PrintToString(button);
  }
  if (walkedTo) {
    // The walk took him there.
    const engine::Rect body = hero().getFigureArea();
    const float across = std::max({0.0f, body.minX() - walkedTo->x, walkedTo->x - body.maxX()});
    const float up = std::max({0.0f, body.minY() - walkedTo->y, walkedTo->y - body.maxY()});
    EXPECT_LE(std::hypot(across, up), plate.size.height)
        << "the hero at " << PrintToString(body) << " after a walk to " << PrintToString(*walkedTo);
  }
  if (walk == kOverTheRow) {
    // The walk brought him beside the button where it came, within a bubble's height of it.
    const engine::Rect body = hero().getFigureArea();
    const engine::Rect button = announced->getWorldBoundingBox();
    const float across = std::max({0.0f, body.minX() - button.maxX(), button.minX() - body.maxX()});
    const float up = std::max({0.0f, body.minY() - button.maxY(), button.minY() - body.maxY()});
    EXPECT_LE(std::hypot(across, up), plate.size.height)
        << "the hero at " << PrintToString(body) << " beside the button at " << PrintToString(button);
  }
  // The faces and the names stay in view; a bubble near its button with no room free of everyone there lies over the
  // edge of a figure at most, such as the rim of the hero's shield, a few hundredths of his figure's box.
  constexpr float kEdgeOfAFigure = 0.04f;
  std::vector<engine::Rect> people = facesInWindow();
  std::ranges::copy(namesInWindow(), std::back_inserter(people));
  for (const engine::Rect& someone : people) {
    EXPECT_FALSE(plate.intersects(someone))
        << "the bubble at " << PrintToString(plate) << " over someone at " << PrintToString(someone);
  }
  std::vector<engine::Rect> figures = figuresInWindow();
  figures.push_back(hero().getFigureArea());
  {
    // The arrow reaches its button across nobody, who would read as the one it names, but one who stands over the
    // button, whom every arrow crosses.
    const engine::Rect tip = arrow->getWorldBoundingBox();
    const engine::Rect button = announced->getWorldBoundingBox();
    const engine::Point from = tip.center();
    const engine::Point to(std::clamp(from.x, button.minX(), button.maxX()),
                           std::clamp(from.y, button.minY(), button.maxY()));
    const int steps = static_cast<int>(from.distanceTo(to) / 2) + 1;
    for (const engine::Rect& someone : figures) {
      if (someone.intersects(button)) continue;
      for (int step = 0; step <= steps; ++step) {
        const engine::Point at = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
        if (!someone.contains(at)) continue;
        ADD_FAILURE() << "the arrow at " << PrintToString(tip) << " points across the figure at "
                      << PrintToString(someone) << " at the button at " << PrintToString(button);
        break;
      }
    }
  }
  for (const engine::Rect& someone : figures) {
    const engine::Rect under = plate.intersection(someone);
    EXPECT_LE(under.size.width * under.size.height, kEdgeOfAFigure * someone.size.width * someone.size.height)
        << "the bubble at " << PrintToString(plate) << " over the figure at " << PrintToString(someone);
  }
  for (engine::Node* node : test::allNodes(*MainUI::current())) {
    auto* caption = dynamic_cast<engine::Label*>(node);
    if (!caption || !test::isOnScreen(*caption) || caption->getString() == words) continue;
    EXPECT_FALSE(plate.intersects(caption->getWorldBoundingBox()))
        << "the bubble at " << PrintToString(plate) << " over " << caption->getString();
  }
  // The pictures of the HUD's other open buttons stay in view too.
  for (engine::Node* node : test::allNodes(*MainUI::current())) {
    auto* button = dynamic_cast<engine::MenuItem*>(node);
    if (!button || button == announced || !button->isEnabled() || !test::isOnScreen(*button)) continue;
    for (engine::Node* part : test::allNodes(*button)) {
      const auto* picture = dynamic_cast<engine::Sprite*>(part);
      if (!picture || dynamic_cast<engine::Label*>(part) || !picture->getFrame() ||
          picture->getFrame()->getName() == "Transparent.png" || !test::isOnScreen(*picture))
        continue;
      const engine::Rect under = plate.intersection(picture->getWorldBoundingBox());
      EXPECT_FALSE(under.size.width > 1 && under.size.height > 1)
          << "the bubble at " << PrintToString(plate) << " over the picture of a button at "
          << PrintToString(picture->getWorldBoundingBox());
    }
  }
}
}  // namespace

// A function that opens at a level reached in town is announced at the expand button; the lists spread out, the bubble
// points at its button from where it leaves the hero, the people in the street and the captions of the HUD in view.
TEST_P(TownFold, BubbleOfAnOpenedFunctionLeavesTheStreetAndTheCaptionsInView) {
  setWindowSize(GetParam());
  expectTheOpenedFunctionsBubbleClear(*this, std::nullopt);
}

// The same with the hero standing on the street just over the row where the button comes: the bubble stands near the
// button still, over none of him but the edge of his figure, its arrow crossing only him on its way.
TEST_P(TownFold, BubbleOfAnOpenedFunctionStaysNearItsButtonUnderTheHero) {
  setWindowSize(GetParam());
  expectTheOpenedFunctionsBubbleClear(*this, kOverTheRow);
}

// The same with the hero standing level with the button's row, left of it: the bubble stands beside its button still,
// over as little of him as it can, rather than far off over the street.
TEST_P(TownFold, BubbleOfAnOpenedFunctionStaysBesideItsButtonAmongPeople) {
  setWindowSize(GetParam());
  expectTheOpenedFunctionsBubbleClear(*this, kLeftOfTheRow);
}
