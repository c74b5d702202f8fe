// The pop-ups that a new player meets in the first hour: the HUD's notices and requests open one at a time, the duel's
// invitation says what it is, and the month card goes on Escape as the other screens do.

#include <cmath>
#include <tuple>

#include <fmt/format.h>

#include "app/game/Game.h"
#include "config/role/RoleCfg.h"
#include "config/world/BattleFormulas.h"
#include "core/role/MainRole.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/charge/MonthCardUI.h"
#include "features/title/TitleTip.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Titles.h"
#include "protocol/messages/RealPvp.h"
#include "protocol/messages/WakeBoss.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/HudBeneath.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogUI.h"
#include "uilogic/dialogs/NewConfirmDialog.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kBossGroup = 1004;

/// The HUD's icon of that handler is there to be tapped.
bool iconShown(const std::string& handler) {
  MainUI* town = MainUI::current();
  const auto* icon = town ? dynamic_cast<engine::MenuItem*>(test::findByHandler(*town, handler)) : nullptr;
  return icon && test::isOnScreen(*icon) && icon->isEnabled();
}

void pushWake(Journey& journey) {
  notify_wake_boss_boss_waked notice;
  notice.waker.roleId = 9999;
  notice.waker.name = "Ysolde";
  notice.waker.serverName = "Frost Reach";
  notice.bossGroupId = kBossGroup;
  notice.secondsToRefresh = 600;
  journey.server().push(notice);
  journey.waitUntil([] { return iconShown("onMenuItemWakeBossNtyClicked"); }, "the woken boss's icon");
}

/// A hero of 14, one point of experience short of 15 and owed the titles of his level, comes into town to the tip of
/// the first.
void enterTownToTheTipOfAnOwedTitle(Journey& journey) {
  journey.addCharacter({.level = 14}, [](practice::Character& character) {
    character.exp = RoleCfg::getCfg(RoleType2Job(character.roleType), character.level)->getExp() - 1;
    practice::oweLevelTitles(character);
  });
  journey.enterTown();
  journey.waitUntil([&] { return journey.shows("A new title!"); }, "the title tip of the level owed");
}

}  // namespace

// Brann's request for an alliance waits behind its icon, and a boss woken elsewhere behind another. While one is open,
// its veil keeps a tap on the other's icon from the HUD: that one does not open over it, and its icon stays until it
// is tapped once the first is closed; then the other way round.
TEST_F(Journey, HudPopUpsOpenOneAtATimeInTheOrderTapped) {
  addCharacter({.level = 16});
  enterTown();
  waitUntil([] { return iconShown("onShowAllianceTipClicked"); }, "the request's icon");
  pushWake(*this);

  tapHandler("onShowAllianceTipClicked");
  EXPECT_TRUE(shows("An alliance"));
  tapHandler("onMenuItemWakeBossNtyClicked");
  stage().savePng("popups/two-asked.png");
  EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {}),
              Not(Contains(HasSubstr("is open over another pop-up"))));
  EXPECT_FALSE(shows("A boss is awake")) << "the request's veil keeps the tap from the notice's icon";
  EXPECT_TRUE(shows("An alliance"));
  EXPECT_TRUE(iconShown("onMenuItemWakeBossNtyClicked")) << "the notice is not read yet";
  tapHandler("onAllianceTipCloseClicked");
  EXPECT_FALSE(shows("An alliance"));
  EXPECT_FALSE(shows("A boss is awake")) << "a tap that reached nothing asked for nothing";
  tapHandler("onMenuItemWakeBossNtyClicked");
  EXPECT_TRUE(shows("A boss is awake"));
  EXPECT_FALSE(iconShown("onMenuItemWakeBossNtyClicked"));

  tapHandler("onShowAllianceTipClicked");
  EXPECT_FALSE(shows("An alliance")) << "the notice's veil keeps the tap from the request's icon";
  tapHandler("onMenuItemWakeBossNtyCloseClicked");
  EXPECT_FALSE(shows("A boss is awake"));
  EXPECT_FALSE(shows("An alliance"));
  tapHandler("onShowAllianceTipClicked");
  EXPECT_TRUE(shows("An alliance"));
  tapHandler("onAllianceTipCloseClicked");
  EXPECT_FALSE(shows("An alliance"));
}

// The request's icon pulses where, at the top of its pulse, it stays inside the window and off the stick's ring and
// off the HUD's other buttons and their captions, in a narrow window too, whose stick stands nearer the edge; a tap on
// it opens the request.
class HudPopUpsInWindow : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(HudPopUpsInWindow, TheRequestsIconKeepsOffTheStickAndTheButtons) {
  constexpr float kPulse = 1.3f;
  setWindowSize(GetParam());
  addCharacter({.level = 16});
  enterTown();
  waitUntil([] { return iconShown("onShowAllianceTipClicked"); }, "the request's icon");
  MainUI& town = *MainUI::current();
  auto& icon = dynamic_cast<engine::MenuItem&>(*test::findByHandler(town, "onShowAllianceTipClicked"));
  const engine::Rect ring = town.GetJoyStickPointer()->ring()->getWorldBoundingBox();
  const engine::Point middle = icon.getWorldPosition();
  const float reach = icon.getContentSize().width * kPulse / 2;
  const engine::Rect pulse(middle - engine::Point(reach, reach), engine::Size(2 * reach, 2 * reach));
  stage().savePng(fmt::format("popups/request-icon-{}.png", GetParam().width));
  EXPECT_GE(middle.distanceTo(ring.center()), ring.size.width / 2 + reach) << fmt::format(
      "the icon at ({}, {}) and the ring about ({}, {})", middle.x, middle.y, ring.center().x, ring.center().y);
  EXPECT_GE(pulse.minX(), 0);
  EXPECT_LE(pulse.maxX(), GetParam().width);
  EXPECT_GE(pulse.minY(), 0);
  for (engine::Node* node : test::allNodes(town)) {
    const auto* button = dynamic_cast<const engine::MenuItem*>(node);
    if (!button || button == &icon || !test::isOnScreen(*button) || !button->getCaption()) continue;
    const engine::Rect under =
        pulse.intersection(button->getWorldBoundingBox().united(button->getCaption()->getWorldBoundingBox()));
    EXPECT_FALSE(under.size.width > 1 && under.size.height > 1)
        << "the icon over the button \"" << button->getCaption()->getString() << "\"";
  }
  tapHandler("onShowAllianceTipClicked");
  EXPECT_TRUE(shows("An alliance"));
}
INSTANTIATE_TEST_SUITE_P(Journey, HudPopUpsInWindow, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);

// The invitation to a duel opens under a ribbon that names it, as the team copy's does.
TEST_F(Journey, HudPopUpsNameTheDuelsInvitation) {
  addCharacter({.level = 15});
  enterTown();
  notify_duel_invite_notice duel;
  duel.inviterId = 123;
  duel.inviterName = "Brann";
  duel.invitationNumber = 9;
  server().push(duel);
  waitUntil([] { return iconShown("onMenuItemMakeDuleTipsClicked"); }, "the duel's icon");
  press(*this, "onMenuItemMakeDuleTipsClicked");
  EXPECT_TRUE(shows("Brann invites you to a duel."));
  ASSERT_NE(uiMgr().find<CommonDialogUI>(), nullptr);
  EXPECT_THAT(texts(), Contains("A duel")) << "the ribbon's title";
  stage().savePng("popups/duel.png");
}

class HudPopUpsAtSize : public Journey, public WithParamInterface<engine::Size> {};

// The icon of a duel's invitation names what it opens, as the HUD's other round buttons do, and its caption fits.
TEST_P(HudPopUpsAtSize, HudPopUpsCaptionTheDuelsIcon) {
  setWindowSize(GetParam());
  addCharacter({.level = 15});
  enterTown();
  notify_duel_invite_notice duel;
  duel.inviterId = 123;
  duel.inviterName = "Fen";
  duel.invitationNumber = 9;
  server().push(duel);
  waitUntil([] { return iconShown("onMenuItemMakeDuleTipsClicked"); }, "the duel's icon");
  auto* icon =
      dynamic_cast<engine::MenuItem*>(test::findByHandler(*MainUI::current(), "onMenuItemMakeDuleTipsClicked"));
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->getCaption(), nullptr) << "a caption";
  EXPECT_EQ(icon->getCaption()->getString(), "Duel");
  stage().savePng("popups/duel-icon-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {}), IsEmpty());
}

// The icon of a request for an alliance names what it is, as the duel's does; the panel that it opens reads in one
// type, its buttons as large as its lines, and every text inside its frame.
TEST_P(HudPopUpsAtSize, HudPopUpsCaptionTheAlliancesRequestAndSetItsPanelInOneType) {
  setWindowSize(GetParam());
  addCharacter({.level = 16});
  enterTown();
  waitUntil([] { return iconShown("onShowAllianceTipClicked"); }, "the request's icon");
  auto& icon = dynamic_cast<engine::MenuItem&>(*test::findByHandler(*MainUI::current(), "onShowAllianceTipClicked"));
  ASSERT_NE(icon.getCaption(), nullptr) << "a caption";
  EXPECT_EQ(icon.getCaption()->getString(), "Ally");

  tapHandler("onShowAllianceTipClicked");
  ASSERT_TRUE(shows("An alliance"));
  stage().savePng(fmt::format("popups/alliance-request-{}.png", GetParam().width));
  // The type that the player sees: the size it is set in, scaled as the nodes above it scale it.
  const auto shownType = [](const std::string& text) {
    for (engine::Node* node : test::allNodes(*MainUI::current())) {
      const auto* label = dynamic_cast<const engine::Label*>(node);
      if (label && label->getString() == text && test::isOnScreen(*label)) {
        const engine::Transform world = label->getTransformToWorld();
        return test::setSizeOf(*label) * std::hypot(world.c, world.d);
      }
    }
    ADD_FAILURE() << "no \"" << text << "\"";
    return 0.f;
  };
  const float line = shownType("asks you for an alliance.");
  for (const char* button : {"Accept", "Refuse"}) EXPECT_GE(shownType(button), line) << button;
  EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {}), IsEmpty());
}

// A hero made at 15 comes into town from his opening fight to the card of the waking boss, just opened, and to the tip
// of the title that his level earned: the card goes first, with nothing over it or beside it (neither the tip nor the
// guidance bubble that points at the boss's icon), and the tip and the bubble come when a tap has sent it away.
TEST_P(HudPopUpsAtSize, HudPopUpsLetAFunctionsCardGoBeforeTheTitleTipAndTheBubble) {
  setWindowSize(GetParam());
  test::playIntoTownAHeroMadeAt(*this, 15);
  waitUntil([] { return uiMgr().find<NewConfirmDialog>() != nullptr; }, "the card of a function just opened");
  waitForAnswers();
  stage().run(2);
  stage().savePng(fmt::format("popups/card-first-{}.png", GetParam().width));
  const auto tipsShown = [] {
    const TitleTip* tip = uiMgr().find<TitleTip>();
    return tip ? tip->shownCount() : 0;
  };
  const auto bubblesShown = [] {
    std::vector<std::string> shown;
    for (engine::Node* node : test::allNodes(*MainUI::current())) {
      if (dynamic_cast<NewPromptUI*>(node) && test::isOnScreen(*node)) {
        for (engine::Node* part : test::allNodes(*node)) {
          if (const auto* words = dynamic_cast<const engine::Label*>(part)) shown.push_back(words->getString());
        }
      }
    }
    return shown;
  };
  EXPECT_TRUE(shows("The waking boss"));
  EXPECT_EQ(tipsShown(), 0) << "a title tip over the card";
  EXPECT_FALSE(shows("A new title!"));
  EXPECT_THAT(bubblesShown(), IsEmpty()) << "a guidance bubble beside the card";

  test::putAwayAnnouncements(*this);
  waitUntil([&] { return tipsShown() > 0; }, "the title tip, after the card");
  EXPECT_TRUE(shows("A new title!"));
  EXPECT_THAT(bubblesShown(), Contains("The waking boss")) << "the bubble, back after the card";
  stage().savePng(fmt::format("popups/tip-after-card-{}.png", GetParam().width));
}

// The other order: a hero of 14 comes into town to the tip of the title that he is owed, and while it shows, the
// experience of a feat that the world counts brings him the level that opens the waking boss (an NPC's dialog would
// have taken the tip away with the other layers). The tip hides behind the card for as long as the card stands, and
// shows again for the seconds that it had left once a tap has sent the card away.
TEST_P(HudPopUpsAtSize, HudPopUpsHideATitleTipBehindAFunctionsCardThatComesOverIt) {
  setWindowSize(GetParam());
  enterTownToTheTipOfAnOwedTitle(*this);
  const auto tipShown = [this] { return shows("A new title!"); };
  const auto now = [this] { return static_cast<float>(test::Stage::framesBegun()) * stage().frameLength(); };
  const float tipCame = now();
  stage().run(1);

  server().withSession([](practice::Session& session) { practice::giveExp(session, 1); });
  waitUntil([] { return uiMgr().find<NewConfirmDialog>() != nullptr; }, "the card of the waking boss");
  const float cardCame = now();
  ASSERT_NE(uiMgr().find<TitleTip>(), nullptr);
  ASSERT_GT(uiMgr().find<TitleTip>()->shownCount(), 0)
      << "the tip had gone before the card came, after " << cardCame - tipCame << " s";
  // The card stands until it is tapped: the tip's seconds would have run out in that time.
  bool tipOverCard = false;
  for (int frame = 0; frame < 180; ++frame) {
    stage().step();
    if (tipShown()) {
      tipOverCard = true;
      if (frame % 30 == 0) stage().savePng(fmt::format("popups/tip-over-card-{}.png", GetParam().width));
    }
  }
  stage().savePng(fmt::format("popups/card-over-tip-{}.png", GetParam().width));
  EXPECT_FALSE(tipOverCard) << "a title tip over the card";
  EXPECT_TRUE(shows("The waking boss"));

  test::putAwayAnnouncements(*this);
  EXPECT_TRUE(tipShown()) << "the tip, back once the card has gone";
  stage().savePng(fmt::format("popups/tip-back-after-card-{}.png", GetParam().width));
  const float backAt = now();
  waitUntil([&] { return !tipShown(); }, "the tip, gone in its own time");
  const float shownInAll = (cardCame - tipCame) + (now() - backAt);
  EXPECT_NEAR(shownInAll, 5, 0.5f) << "seconds on screen before and after the card";
}

// The tips' layer may leave the scene and come back with its tips and their seconds, as any node that moves does:
// a card that comes over them after that still finds them watched, and they wait behind it.
TEST_F(Journey, HudPopUpsHideATitleTipThatLeftAndCameBackBehindACard) {
  enterTownToTheTipOfAnOwedTitle(*this);
  const engine::Handle<TitleTip> tips(uiMgr().find<TitleTip>());
  ASSERT_TRUE(tips);
  engine::Node* scene = tips->getParent();
  const int depth = tips->getDepth();
  tips->removeFromParent(engine::Cleanup::No);
  scene->addChild(tips.get(), depth);
  stage().run(0.5f);
  ASSERT_TRUE(shows("A new title!")) << "the tip, back with its layer";

  server().withSession([](practice::Session& session) { practice::giveExp(session, 1); });
  waitUntil([] { return uiMgr().find<NewConfirmDialog>() != nullptr; }, "the card of the waking boss");
  bool tipOverCard = false;
  for (int frame = 0; frame < 60; ++frame) {
    stage().step();
    tipOverCard = tipOverCard || shows("A new title!");
  }
  EXPECT_FALSE(tipOverCard) << "a title tip over the card";
  test::putAwayAnnouncements(*this);
  EXPECT_TRUE(shows("A new title!")) << "the tip, back once the card has gone";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudPopUpsAtSize, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);

// The month card, opened from the HUD's "Card", closes on Escape and leaves the town as it was.
TEST_F(Journey, HudPopUpsMonthCardClosesOnEscape) {
  enterTown();
  press(*this, "onMenuItemMonthCardClicked");
  waitUntil([] { return uiMgr().find<MonthCardUI>() != nullptr; }, "the month card");
  stage().pressEditKey(engine::EditKey::Escape);
  waitForAnswers();
  stage().step();
  EXPECT_EQ(uiMgr().find<MonthCardUI>(), nullptr);
  EXPECT_NE(MainUI::current(), nullptr);
}
