// What lies over what in the town and on its screens, and what Escape closes: one thing at a time, the frontmost.

#include <fmt/core.h>

#include "app/login/ChooseCharacterUI.h"
#include "app/login/LoginUI.h"
#include "engine/sprites/Sprite.h"
#include "features/bag/BagUI.h"
#include "features/pet/PetChooseTableView.h"
#include "features/pet/PetMonsterUI.h"
#include "features/social/ChatingUI.h"
#include "features/social/SocialPanel.h"
#include "practice_server/Store.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Journey.h"
#include "uilogic/Huds.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/MainUITags.h"

using namespace testing;
using test::Journey;

namespace {

void escape(Journey& journey) {
  journey.stage().pressEditKey(engine::EditKey::Escape);
  journey.waitForAnswers();
  journey.stage().run(0.3f);  // what slides away has gone
}

/// The place of the first text `text` that shows, in the order of painting; -1 when none does.
long paintedAt(Journey& journey, const std::string& text) {
  const std::vector<engine::Node*> nodes = test::allNodes(journey.scene());  // children come in the order of depth
  for (std::size_t at = 0; at < nodes.size(); ++at) {
    const auto* label = dynamic_cast<engine::Label*>(nodes[at]);
    if (label && label->getString() == text && test::isOnScreen(*label)) return static_cast<long>(at);
  }
  return -1;
}

bool friendsAreOut() { return SocialPanel::current() && !SocialPanel::current()->isPanelHidden(); }

TEST_F(Journey, FriendsPanelCoversTheHudAndGoesAwayOnEscapeOrATapOnTheTown) {
  addCharacter({.level = 5});
  enterTown();
  press(*this, "onMenuItemFriendClicked");
  waitForText("Ada");
  stage().run(0.3f);
  stage().savePng("layers/friends.png");
  ASSERT_TRUE(friendsAreOut());
  // It hides the HUD's line button under its top: there the panel looks as it does where nothing lies beneath.
  EXPECT_GT(paintedAt(*this, "Pip"), paintedAt(*this, "1. Line"));
  const engine::Image shot = stage().screenshot();
  const engine::Node* line = test::findByText(scene(), "1. Line");
  ASSERT_NE(line, nullptr);
  const engine::Color overLine = test::colorAt(shot, line->convertToWorld(line->getContentSize().center()));
  const engine::Color bare = test::colorAt(shot, {engine::winSize().width - 40, 20});
  EXPECT_LE(std::abs(overLine.r - bare.r) + std::abs(overLine.g - bare.g) + std::abs(overLine.b - bare.b), 12)
      << testing::PrintToString(overLine) << " over the line button, " << testing::PrintToString(bare) << " bare";
  escape(*this);
  EXPECT_FALSE(friendsAreOut());
  EXPECT_TRUE(TownHud::current()) << "Escape put the panel away and left the town alone";

  press(*this, "onMenuItemFriendClicked");
  waitForText("Ada");
  stage().tap(engine::Point(400, 250));  // the street, beside the panel
  stage().run(0.3f);
  EXPECT_FALSE(friendsAreOut());

  // A tap on the panel itself leaves it out.
  press(*this, "onMenuItemFriendClicked");
  waitForText("Ada");
  stage().tap(engine::Point(engine::winSize().width - 60, 100));
  stage().run(0.3f);
  EXPECT_TRUE(friendsAreOut());
}

/// The holders of the rings that the HUD draws around highlighted icons, in the window.
std::vector<engine::Node*> iconRings() {
  const engine::Rect window({}, engine::winSize());
  std::vector<engine::Node*> rings;
  for (engine::Node* child : MainUI::current()->getChildren()) {
    if (child->getDepth() == townhud::kRingDepth && !child->getChildren().empty() && child->isVisible() &&
        window.contains(child->getWorldPosition())) {
      rings.push_back(child);
    }
  }
  return rings;
}

// The role menu that a friend's row opens lies over the icons at the panel's left, whose rings a new hero of this
// level sees lit: the menu and its buttons are painted over the rings, at both widths.
class FriendsRoleMenu : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(FriendsRoleMenu, LiesOverTheRingsOfTheHighlightedIcons) {
  setWindowSize(GetParam());
  addCharacter({.level = 30});
  enterTown();
  stage().run(0.5f);  // the icons slide to their places
  ASSERT_THAT(iconRings(), Not(IsEmpty())) << "lit icons, or the menu lies over nothing";
  press(*this, "onMenuItemFriendClicked");
  waitForText("Pip");
  stage().run(0.3f);
  tapText("Pip");
  waitForText("Remove friend");
  stage().savePng("layers/friend-menu-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");

  const std::vector<engine::Node*> painted = test::allNodes(scene());
  const long menu = paintedAt(*this, "Remove friend");
  for (engine::Node* ring : iconRings()) {
    const long at = std::find(painted.begin(), painted.end(), ring) - painted.begin();
    const engine::Point place = ring->getChildren().front()->getWorldPosition();
    EXPECT_LT(at, menu) << "the ring at " << place.x << "," << place.y << " is painted over the menu";
  }

  // Put away (Escape takes the menu, then the panel), the panel stands under the rings again, as its chat ticker does.
  escape(*this);
  ASSERT_TRUE(friendsAreOut()) << "the panel under the menu";
  escape(*this);
  ASSERT_FALSE(friendsAreOut());
  EXPECT_LT(SocialPanel::current()->getDepth(), townhud::kRingDepth);
}

INSTANTIATE_TEST_SUITE_P(Journey, FriendsRoleMenu, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// In the narrow window the chat's panel reaches over the HUD's left column and its expand button: it covers them, and
// a tap on the panel stays there.
TEST_F(Journey, ChatPanelCoversTheHudInTheNarrowWindow) {
  setWindowSize({960, 640});
  addCharacter({.level = 15});
  enterTown();
  press(*this, "onMenuItemChartClicked");
  waitForText("World");
  stage().run(0.3f);
  stage().savePng("layers/chat-960.png");
  ASSERT_TRUE(uiMgr().find<ChatingUI>());
  for (const char* hud : {"Gear", "Skills", "Mail"}) {
    EXPECT_GT(paintedAt(*this, "World"), paintedAt(*this, hud)) << hud << " lies over the chat";
  }

  engine::Node* expand = test::findByHandler(scene(), "onMenuItemHandClicked");
  ASSERT_NE(expand, nullptr);
  const engine::Point corner = expand->convertToWorld(expand->getContentSize().center());
  const float folded = expand->getRotation();
  stage().tap(corner);
  stage().run(0.5f);
  EXPECT_EQ(expand->getRotation(), folded) << "the tap on the chat reached the expand button under it";
  EXPECT_TRUE(uiMgr().find<ChatingUI>());
}

// The money of the hero's and the equipment screens stands beside the title's ribbon, as the merchant's does: none of
// it lies over the ribbon's tail, in either window.
TEST_F(Journey, MoneyOfTheHeroAndEquipmentScreensLiesBesideTheirTitles) {
  struct Shown {
    const char* button;
    const char* screen;
    int money;  // the node of the icons and figures
  };
  constexpr Shown kScreens[] = {{"onMenuItemPeopleClicked", "BagUI", 1600},
                                {"onMenuItemTransformClicked", "EquipTransformationUI", 1800}};
  addCharacter({.level = 15}, [](practice::Character& character) { character.rmb = 2000; });
  for (const engine::Size window : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    setWindowSize(window);
    enterTown();
    for (const Shown& shown : kScreens) {
      SCOPED_TRACE(fmt::format("{} in {}x{}", shown.screen, window.width, window.height));
      press(*this, shown.button);
      waitUntil([&] { return uiMgr().find(shown.screen) != nullptr; }, shown.screen);
      stage().step();
      engine::Node& screen = *uiMgr().find(shown.screen);
      stage().savePng(fmt::format("layers/{}-{}.png", shown.screen, window.width));
      engine::Sprite* ribbon = test::titleRibbon(screen);
      ASSERT_NE(ribbon, nullptr);
      EXPECT_TRUE(shows("2000"));
      const test::Covering title = test::covering(stage(), *test::findByTags(screen, {shown.money}), *ribbon);
      EXPECT_GT(title.painted, 1000u);
      EXPECT_EQ(title.covered, 0u) << "pixels of the title's ribbon under the money";
      escape(*this);
    }
  }
}

TEST_F(Journey, EscapeOnTheHeroScreenClosesTheTipBeforeTheScreen) {
  enterTown();
  press(*this, "onMenuItemPeopleClicked");
  ASSERT_TRUE(uiMgr().find<BagUI>());
  test::tapTags(stage(), *uiMgr().find<BagUI>(), {1700, 1710, 30002, 30002});  // the cap
  waitForAnswers();
  ASSERT_TRUE(uiMgr().find<BagUI>()->isShowingEquipmentTip());
  escape(*this);
  ASSERT_TRUE(uiMgr().find<BagUI>());
  EXPECT_FALSE(uiMgr().find<BagUI>()->isShowingEquipmentTip());
  escape(*this);
  EXPECT_FALSE(uiMgr().find<BagUI>());
}

TEST_F(Journey, EscapeOnThePetScreenClosesThePopUpBeforeTheScreen) {
  addCharacter({.level = 5});
  enterTown();
  tapHandler("onMenuItemHandClicked");
  stage().run(0.5f);
  press(*this, "onMenuItemPetClicked");
  waitForText("Storm Owl");
  press(*this, "onMenuItemCheerPetsClicked");
  tapText("Open");  // the list of pets to choose comes out
  waitForAnswers();
  ASSERT_TRUE(uiMgr().find<PetMonsterUI>());
  ASSERT_FALSE(isParked(uiMgr().find<PetMonsterUI>()->pickList()));
  escape(*this);
  ASSERT_TRUE(uiMgr().find<PetMonsterUI>());
  EXPECT_TRUE(isParked(uiMgr().find<PetMonsterUI>()->pickList()));
  escape(*this);
  EXPECT_FALSE(uiMgr().find<PetMonsterUI>());
}

TEST_F(Journey, EscapeOnTheHeroListGoesBackToTheLogin) {
  addCharacter({});
  launchToLogin();
  logIn();
  ASSERT_TRUE(ChooseCharacterUI::current());
  escape(*this);
  waitUntil([] { return LoginUI::current() && LoginUI::current()->isRunning(); }, "the login screen");
}

}  // namespace
