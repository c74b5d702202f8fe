// The red refusal, and the tip that stands as it does, asked over a dialog or a screen's frame: it stands inside that
// frame and off its words where the frame has room, in more lines where one would be wider than the room.

#include <set>
#include <string>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "core/Tips.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "features/activity/ActivityUI.h"
#include "features/charge/VipUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/enhance/EquipTransformationUI.h"
#include "features/petarena/PetArenaUI.h"
#include "features/teamup/TeamWithFriends.h"
#include "graph/Graph.h"
#include "graph/MapLayer.h"
#include "graph/ObjLayer.h"
#include "practice_server/Session.h"
#include "practice_server/features/Bag.h"
#include "protocol/messages/Copy.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Journey.h"
#include "support/game/Places.h"
#include "support/game/TeamCopies.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;
using namespace test::places;  // the hired allies, their camp and friends
using test::openTeamCopies;

namespace {

constexpr int kWoods = 503001;
constexpr int kWoodsNeverWon = 503002;
constexpr int kBaptismStone = 113;
constexpr int kTower = 65;
constexpr int kTextBagFull = 31106;
/// The strip along a frame's edge that holds its gilt.
constexpr float kGilt = 8;

engine::Rect cardOf(engine::Node& root, const engine::Node& node);
engine::Rect frameOf(engine::Node& root);

/// The tip at `tip` stands in the street of the town that no screen covers: off the HUD's words and buttons and the
/// names over heads, and off the hero's body and the faces of the townsfolk.
void expectOverTheBareTown(const std::string& text, const engine::Rect& tip) {
  for (engine::Node* node : test::allNodes(*engine::Director::get().getRunningScene())) {
    bool ofTheTips = false;
    for (const engine::Node* up = node; up && !ofTheTips; up = up->getParent())
      ofTheTips = dynamic_cast<const WritingTips*>(up) != nullptr;
    const bool words = dynamic_cast<engine::Label*>(node) && !test::visibleTexts(*node).empty();
    if (ofTheTips || !(words || dynamic_cast<engine::MenuItem*>(node)) || !test::isOnScreen(*node)) continue;
    const engine::Rect both = node->getWorldBoundingBox().intersection(tip);
    EXPECT_FALSE(both.size.width > 1 && both.size.height > 1)
        << "\"" << text << "\" at " << PrintToString(tip) << " over "
        << (words ? "\"" + test::visibleTexts(*node).front() + "\"" : std::string("a button")) << " at "
        << PrintToString(node->getWorldBoundingBox());
  }
  for (engine::Node* node : test::allNodes(*engine::Director::get().getRunningScene())) {
    auto* figure = dynamic_cast<Graph*>(node);
    if (!figure || !figure->isRunning() || !figure->isVisibleInTree()) continue;
    const bool hero = figure == Game::mMainRole;
    const engine::Rect body = hero ? figure->getFigureArea() : figure->getHeadArea();
    EXPECT_FALSE(body.size.width > 0 && body.intersects(tip))
        << "\"" << text << "\" at " << PrintToString(tip) << " over " << (hero ? "the hero's body" : "a face") << " at "
        << PrintToString(body);
  }
}

struct StandingTipsAtSize : Journey, WithParamInterface<engine::Size> {
  /// Taps the town's button that answers `handler`, and gives the screen that it opens.
  template <class Screen>
  Screen& openFromTheTown(const char* handler, const char* what) {
    press(*this, handler);
    waitUntil([] { return uiMgr().find<Screen>() != nullptr; }, what);
    return *uiMgr().find<Screen>();
  }

  /// The plate of the tip that stands, once it reads `text`.
  engine::Rect standingTip(const std::string& text) {
    waitForText(text);
    stage().step(1);
    engine::Rect plate;
    for (engine::Node* part : uiMgr().getWritingTips()->getChildren()) {
      if (dynamic_cast<engine::NineSlice*>(part) && part->isVisible()) plate = part->getWorldBoundingBox();
    }
    EXPECT_GT(plate.size.width, 0) << "the plate of \"" << text << "\"";
    return plate;
  }

  /// The tip that reads `text` stands inside `frame`, clear of its gilt, and over none of the words of `screen` but
  /// the word of `answered`, the button that it answers; a refusal stands off that button too.
  void expectInsideAndOffTheWords(const std::string& text, const engine::Rect& frame, engine::Node& screen,
                                  const std::string& picture, const engine::Node* answered = nullptr,
                                  bool refusal = false) {
    const engine::Rect tip = standingTip(text);
    stage().savePng(fmt::format("tips/{}-{}.png", picture, GetParam().width));
    EXPECT_TRUE(tip.minX() >= frame.minX() + kGilt && tip.maxX() <= frame.maxX() - kGilt &&
                tip.minY() >= frame.minY() + kGilt && tip.maxY() <= frame.maxY() - kGilt)
        << "\"" << text << "\" at " << PrintToString(tip) << " leaves the frame at " << PrintToString(frame);
    for (engine::Node* node : test::allNodes(screen)) {
      const auto* words = dynamic_cast<const engine::Label*>(node);
      if (!words || !test::isOnScreen(*words) || words->getString().find_first_not_of(' ') == std::string::npos)
        continue;
      if (answered && answered->getWorldBoundingBox().contains(words->getWorldBoundingBox().center())) continue;
      const engine::Rect both = words->getWorldBoundingBox().intersection(tip);
      EXPECT_FALSE(both.size.width > 1 && both.size.height > 1)
          << "\"" << text << "\" at " << PrintToString(tip) << " over \"" << words->getString() << "\"";
    }
    if (answered && refusal) {
      const engine::Rect both = answered->getWorldBoundingBox().intersection(tip);
      EXPECT_FALSE(both.size.width > 1 && both.size.height > 1)
          << "\"" << text << "\" at " << PrintToString(tip) << " over the button it answers at "
          << PrintToString(answered->getWorldBoundingBox());
    }
  }

  /// From the town to the equipment screen's baptism, whose Baptize refuses with `text`: the refusal, asked in the
  /// middle of the screen between its two panels, stands inside the screen's frame and off the piece's words.
  void expectTheBaptismRefused(const std::string& text, const std::string& picture) {
    enterTown();
    EquipTransformationUI& screen =
        openFromTheTown<EquipTransformationUI>("onMenuItemTransformClicked", "the equipment screen");
    press(*this, "onMenuItemBaptizeClicked");
    stage().step(2);
    press(*this, "onMenuItemBaptizeEquipClicked");
    expectInsideAndOffTheWords(text, frameOf(screen), screen, picture);
  }

  /// The tip that reads `text` lies on no panel's border of `screen`: each panel holds it inside its gilt, or lies
  /// wholly apart from it.
  void expectOffEveryBorder(const std::string& text, engine::Node& screen) {
    const engine::Rect tip = standingTip(text);
    for (engine::Node* node : test::allNodes(screen)) {
      if (!dynamic_cast<engine::NineSlice*>(node) || !test::isOnScreen(*node)) continue;
      const engine::Rect panel = node->getWorldBoundingBox();
      const engine::Rect both = panel.intersection(tip);
      if (!(both.size.width > 1 && both.size.height > 1)) continue;
      EXPECT_TRUE(tip.minX() >= panel.minX() + kGilt && tip.maxX() <= panel.maxX() - kGilt &&
                  tip.minY() >= panel.minY() + kGilt && tip.maxY() <= panel.maxY() - kGilt)
          << "\"" << text << "\" at " << PrintToString(tip) << " across the border of the panel at "
          << PrintToString(panel);
    }
  }

  /// The refusal that reads `text` stands inside the card of the VIP page's `claim`, clear of its gilt, and off the
  /// Claim.
  void expectInsideTheCardOffItsClaim(const std::string& text, engine::Node& vip, const engine::Node& claim,
                                      const std::string& picture) {
    const engine::Rect tip = standingTip(text);
    stage().savePng(fmt::format("tips/{}-{}.png", picture, GetParam().width));
    const engine::Rect card = cardOf(vip, claim);
    EXPECT_TRUE(tip.minX() >= card.minX() + kGilt && tip.maxX() <= card.maxX() - kGilt &&
                tip.minY() >= card.minY() + kGilt && tip.maxY() <= card.maxY() - kGilt)
        << "\"" << text << "\" at " << PrintToString(tip) << " leaves the gift's card at " << PrintToString(card);
    EXPECT_FALSE(tip.intersects(claim.getWorldBoundingBox())) << "\"" << text << "\" over its Claim";
  }
};

/// The largest panel that `root` paints, but a veil over the whole window: its frame.
engine::Rect frameOf(engine::Node& root) {
  engine::Rect frame;
  for (engine::Node* node : test::allNodes(root)) {
    const engine::Rect box = node->getWorldBoundingBox();
    if (dynamic_cast<engine::NineSlice*>(node) && test::isOnScreen(*node) && box.size.width < engine::winSize().width &&
        box.size.width * box.size.height > frame.size.width * frame.size.height)
      frame = box;
  }
  return frame;
}

/// The smallest panel of `root` that holds `node` and is larger than it: its card.
engine::Rect cardOf(engine::Node& root, const engine::Node& node) {
  const engine::Rect held = node.getWorldBoundingBox();
  engine::Rect card;
  for (engine::Node* part : test::allNodes(root)) {
    const engine::Rect box = part->getWorldBoundingBox();
    if (dynamic_cast<engine::NineSlice*>(part) && test::isOnScreen(*part) && box.contains(held.center()) &&
        box.size.width > held.size.width && box.size.height > held.size.height &&
        (card.size.width == 0 || box.size.width * box.size.height < card.size.width * card.size.height))
      card = box;
  }
  return card;
}

LevelChooseDialog& copies() { return *uiMgr().find<LevelChooseDialog>(); }

/// From the town through the camp's popup to Take a Friend.
TeamWithFriends& openTheCampsPanel(Journey& journey) {
  journey.enterTown();
  openTeamCopies(journey);
  press(journey, "onGoLevelItemTouchUpInsideClicked", kBanditCamp);
  press(journey, "onMenuItemInviteFriends");
  journey.waitUntil([] { return uiMgr().find<TeamWithFriends>() != nullptr; }, "the team-up panel");
  journey.stage().step(2);
  return *uiMgr().find<TeamWithFriends>();
}

}  // namespace

// A copy never won: its Sweep's refusal, asked in the window's middle, stands inside the copy's window, which is
// narrower than its one line, and off its loot.
TEST_P(StandingTipsAtSize, CopysSweepRefusalStandsInsideTheCopysWindow) {
  setWindowSize(GetParam());
  addCharacter({.level = 5}, [](practice::Character& character) { character.saved["lastCopy"] = kWoods; });
  enterTown();
  Game::mMainRole->walkTo({1832, 215}, 0, "run");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies behind the gate");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoodsNeverWon);
  stage().step(2);
  engine::Node& window = *test::findByTags(copies(), {1700});
  press(*this, "onMenuItemWipeoutClicked");
  expectInsideAndOffTheWords("Pass the copy before you sweep it.", frameOf(window), window, "copy-sweep-refused");
}

// Take a Friend's Sweep Together before the camp is won: the refusal stands inside the panel, off the friends' cards.
TEST_P(StandingTipsAtSize, SweepTogethersRefusalStandsOffTheFriendsCards) {
  setWindowSize(GetParam());
  addCharacter({.level = 16}, [](practice::Character& character) {
    Json::Value& list = character.saved["social"]["friends"] = Json::Value(Json::arrayValue);
    for (const int id : {kPip, kAda}) list.append(id);
  });
  server().intercept<req_get_can_hangup_copys>(
      [](practice::Session& session, const req_get_can_hangup_copys&) { session.send(ack_get_can_hangup_copys()); });
  TeamWithFriends& panel = openTheCampsPanel(*this);
  test::tapTags(stage(), panel, {1700, 1790, 1793});
  expectInsideAndOffTheWords("Pass the copy before you sweep it.", frameOf(*test::findByTags(panel, {1700})), panel,
                             "sweep-together-refused");
}

// Take a Friend with every friend gone in with the hero today: Sweep Together's reason, wider than the panel on one
// line, stands inside it and off the friends' cards.
TEST_P(StandingTipsAtSize, EveryFriendFoughtsReasonStandsInsideThePanel) {
  setWindowSize(GetParam());
  addCharacter({.level = 16}, [](practice::Character& character) {
    Json::Value& list = character.saved["social"]["friends"] = Json::Value(Json::arrayValue);
    for (const int id : {kPip, kAda}) {
      list.append(id);
      character.saved["friendCopies"]["teamCopies"]["fought"].append(id);
    }
    character.saved["hireCopies"][std::to_string(kBanditCamp)] = kBanditCamp;
  });
  TeamWithFriends& panel = openTheCampsPanel(*this);
  press(*this, "onMenuItemSweepCopyClicked");
  expectInsideAndOffTheWords("Everyone on this list has already gone in with you today.",
                             frameOf(*test::findByTags(panel, {1700})), panel, "every-friend-fought");
}

// The cleared camp's card at a VIP level that allows no reset: the reason, wider than the Copies' frame on one line,
// stands inside it in two.
TEST_P(StandingTipsAtSize, NoResetAtThisVipLevelStandsInsideTheCopiesFrame) {
  setWindowSize(GetParam());
  addCharacter({.level = 16}, [](practice::Character& character) {
    character.saved["vip"]["level"] = 1;
    character.saved["friendCopies"]["teamCopies"]["finished"].append(kBanditCamp);
  });
  enterTown();
  openTeamCopies(*this);
  press(*this, "onGoLevelItemTouchUpInsideClicked", kBanditCamp);
  expectInsideAndOffTheWords("Your VIP level allows no more resets of friend copies today.", frameOf(copies()),
                             copies(), "no-reset-at-vip-1");
}

// The baptism with no stone chosen.
TEST_P(StandingTipsAtSize, BaptismsRefusalStandsInsideTheFrameOffThePiecesWords) {
  setWindowSize(GetParam());
  addCharacter({.level = 30}, [](practice::Character& character) {
    practice::stockSampleBag(character);
    Json::Value& grid = character.saved["bag"].append(Json::arrayValue);
    grid.append(kBaptismStone);
    grid.append(3);
  });
  expectTheBaptismRefused("Choose a baptism stone first.", "baptism-refused");
}

// With no baptism stone in the bag there is none to choose, and the refusal says so.
TEST_P(StandingTipsAtSize, BaptismWithNoStoneOwnedSaysSo) {
  setWindowSize(GetParam());
  addCharacter({.level = 30}, practice::stockSampleBag);
  expectTheBaptismRefused("You have no baptism stone.", "baptism-no-stone");
}

// A reset of the camp that the server refuses: the refusal stands in the frame's room, off the card's force.
TEST_P(StandingTipsAtSize, ResetsRefusalStandsOffTheCardsForce) {
  setWindowSize(GetParam());
  addCharacter({.level = 16}, [](practice::Character& character) {
    character.rmb = 100;
    character.saved["vip"]["level"] = 2;
    character.saved["friendCopies"]["teamCopies"]["finished"].append(kBanditCamp);
  });
  enterTown();
  server().withSession(
      [](practice::Session& session) { session.character().saved["friendCopies"]["teamCopies"]["resets"] = 2; });
  openTeamCopies(*this);
  press(*this, "onGoLevelItemTouchUpInsideClicked", kBanditCamp);
  tapText("OK");
  waitForAnswers();
  expectInsideAndOffTheWords("Your VIP level allows no more resets today.", frameOf(copies()), copies(),
                             "reset-refused");
}

// A Claim's gift taken: its tip stands by the button inside the gift's card, which its one line is wider than. The
// grey Claim of a level not reached, whose card has no room off its gift's figures: the refusal stands inside the card,
// over the gifts that it tells of, and off the button.
TEST_P(StandingTipsAtSize, VipClaimsTipsStandInsideTheFrame) {
  setWindowSize(GetParam());
  enterTown();
  VipUI& vip = openFromTheTown<VipUI>("onMenuItemVipClicked", "the VIP screen");
  const auto claim = [&vip](int level) { return vip.container()->getChildByTag(10000 * level); };
  stage().tap(*claim(1));
  expectInsideAndOffTheWords("The VIP gift is yours.", cardOf(vip, *claim(1)), vip, "vip-claimed", claim(1));
  stage().run(2);  // its time
  tapHandler("onMenuItemRightClicked");
  stage().run(1);
  stage().tap(*claim(2));
  expectInsideTheCardOffItsClaim("Reach VIP 2 to claim this gift.", vip, *claim(2), "vip-grey-claim");
}

// The server's refusal of a Claim, a full bag, stands as the reason of a grey Claim does, on any page.
TEST_P(StandingTipsAtSize, VipClaimRefusedForAFullBagStandsInsideTheGiftsCard) {
  setWindowSize(GetParam());
  addCharacter({}, [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(1021, 1)));
  });
  enterTown();
  VipUI& vip = openFromTheTown<VipUI>("onMenuItemVipClicked", "the VIP screen");
  engine::Node& claim = *vip.container()->getChildByTag(10000);
  stage().tap(claim);
  expectInsideTheCardOffItsClaim("Your bag is too full. Make some room first.", vip, claim, "vip-full-bag");
}

// Go on an activity above the hero's level, and Search with no pet in the formation: the reason stands by the button
// pressed, off the list's cards and the formation's, their words and their borders.
TEST_P(StandingTipsAtSize, ActivitysLevelAndAnEmptyFormationStandOffTheCards) {
  setWindowSize(GetParam());
  addCharacter({.level = 20});
  enterTown();
  ActivityUI& hub = openFromTheTown<ActivityUI>("onMenuItemActivityClicked", "the activity hub");
  for (int page = 0; page < 3 && !shows("Tower of Ten Thousand"); ++page) press(*this, "onMenuItemRightClicked");
  press(*this, "onDescAwardTouchUpInsideClicked", kTower);
  stage().step(2);
  const engine::Node& go = *test::findByTags(hub, {1400, 1410, 1411});
  const std::string tooLow = "Reach level 30 to join this activity.";
  press(*this, "onMenuItemGoToActivityClicked");
  expectInsideAndOffTheWords(tooLow, cardOf(hub, go), hub, "tower-too-low", &go, true);
  expectOffEveryBorder(tooLow, hub);
  stage().run(3);  // its time

  for (int page = 0; page < 3 && !shows("Pet Arena"); ++page) press(*this, "onMenuItemLeftClicked");
  press(*this, "onDescAwardTouchUpInsideClicked", kHubPetArena);
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return uiMgr().find<PetArenaUI>() != nullptr; }, "the pet arena");
  stage().step(2);
  PetArenaUI& arena = *uiMgr().find<PetArenaUI>();
  const std::string noPet = "Put a pet into the formation first.";
  press(*this, "onMenuItemShowMatchingPetClicked");
  expectInsideAndOffTheWords(noPet, frameOf(arena), arena, "pet-arena-no-pet");
  expectOffEveryBorder(noPet, arena);
}

// Use gold, then at once the grey Whetstones: the refusal comes while the figures that the level raised are about to
// rise over the screen, and every line of them and the refusal are read whole.
TEST_P(StandingTipsAtSize, RefusalAndTheRaisedFiguresKeepApart) {
  setWindowSize(GetParam());
  addCharacter({.level = 3});
  enterTown();
  EquipTransformationUI& screen =
      openFromTheTown<EquipTransformationUI>("onMenuItemTransformClicked", "the equipment screen");
  stage().step(2);
  const auto button = [&screen](int index) { return test::findByTags(screen, {1500, 8000 + index}); };
  stage().tap(*button(0));
  waitForAnswers();
  stage().tap(*button(1));
  const std::string refusal = "Copper Ring needs more whetstones.";
  const engine::Rect stands = standingTip(refusal);
  std::set<std::string> read;
  for (int frame = 0; frame < 120; ++frame) {
    stage().step(1);
    for (engine::Node* layer : engine::Director::get().getRunningScene()->getChildren()) {
      if (!dynamic_cast<WritingTips*>(layer) || layer == uiMgr().getWritingTips()) continue;
      for (engine::Node* line : layer->getChildren()) {
        const auto* words = dynamic_cast<const engine::Label*>(line);
        if (!words || !words->isVisible()) continue;
        read.insert(words->getString());
        const engine::Rect both = words->getWorldBoundingBox().intersection(stands);
        ASSERT_FALSE(both.size.width > 1 && both.size.height > 1)
            << "frame " << frame << ": \"" << words->getString() << "\" at "
            << PrintToString(words->getWorldBoundingBox()) << " over \"" << refusal << "\" at "
            << PrintToString(stands);
      }
    }
    if (frame == 40) stage().savePng(fmt::format("tips/whetstones-refused-{}.png", GetParam().width));
  }
  EXPECT_THAT(read, Contains(HasSubstr("Battle force"))) << "the raised figures rose";
}

// A refusal told over the town that no screen covers stands in the street, off the HUD's words and buttons and the
// names over heads, and off the hero's body and the faces of the townsfolk where the street leaves room, as it does
// here: it once stood in the window's middle in one line across the HUD's buttons and the hero's name, and then over
// the Elder's face, as icons and faces weighed alike. It ends as a screen is opened on the town.
TEST_P(StandingTipsAtSize, ARefusalOverTheBareTownStandsOffTheHudAndTheNames) {
  setWindowSize(GetParam());
  addCharacter({.level = 20});
  enterTown();
  stage().run(1);
  const std::string text = localText(kTextBagFull);
  failTip(text);
  const engine::Rect tip = standingTip(text);
  stage().savePng(fmt::format("tips/refusal-over-the-town-{}.png", GetParam().width));
  expectOverTheBareTown(text, tip);
  // It told of the town: a screen opened on it ends it, and it is not told again as that screen closes.
  openFromTheTown<VipUI>("onMenuItemVipClicked", "the VIP screen");
  stage().step();
  EXPECT_FALSE(shows(text)) << "over the screen opened on the town";
  tapHandler("onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<VipUI>() == nullptr; }, "the VIP screen to close");
  stage().run(0.5f);
  EXPECT_FALSE(shows(text)) << "again in town";
}

// The gifts' Take on a full bag, and the screen closed while its refusal still stands in the gift's card: the refusal
// moves into the town that the screen leaves bare, off the HUD, the names, the hero and the faces, for what is left of
// its seconds. It once stood on where the screen had it (over the Elder's robe), and before the refusal stood in the
// card, over Chat, Friends, the stick's ring and Quests.
TEST_P(StandingTipsAtSize, AScreensRefusalLeavesWithTheScreenForTheTownsRoom) {
  setWindowSize(GetParam());
  addCharacter({.level = 20}, [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(1021, 1)));
  });
  enterTown();
  stage().run(1);
  VipUI& vip = openFromTheTown<VipUI>("onMenuItemVipClicked", "the VIP screen");
  stage().tap(*vip.container()->getChildByTag(10000));
  const std::string text = localText(kTextBagFull);
  waitForText(text);
  stage().run(0.3f);
  const std::optional<engine::Rect> inTheCard = uiMgr().getWritingTips()->failPlate();
  ASSERT_TRUE(inTheCard);
  tapHandler("onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<VipUI>() == nullptr; }, "the VIP screen to close");
  stage().step(2);
  ASSERT_TRUE(shows(text)) << "the refusal with what is left of its seconds";
  const engine::Rect tip = standingTip(text);
  EXPECT_GT(tip.center().distanceTo(inTheCard->center()), 1)
      << "\"" << text << "\" at " << PrintToString(tip) << ", where the gift's card had it";
  stage().savePng(fmt::format("tips/refusal-carried-over-the-town-{}.png", GetParam().width));
  expectOverTheBareTown(text, tip);
  int frames = 3;
  for (; shows(text) && frames < 400; ++frames) stage().step();
  EXPECT_LE(static_cast<float>(frames) * test::Stage::kFrame, 1.8f)
      << "in town for " << frames << " frames, after 0.3 s of its two in the screen";
}

// The hero at the town's left end, where the view stops and he stands off the window's middle, and the townsfolk away:
// the middle then covers nothing that a refusal of a line must keep clear of, and the gifts' refusal of a grey Take,
// the screen closed while it stands in the gift's card, moves into the town there too, as it does where the middle is
// covered, off the HUD's words and buttons. With no place found for a clear middle, it once stood on where the card
// had been.
TEST_F(Journey, AScreensRefusalLeavesForAClearMiddleWithTheHeroAtTheTownsEnd) {
  setWindowSize({1136, 640});
  addCharacter({.level = 20});
  enterTown();
  MainRole& hero = *Game::mMainRole;
  const engine::Rect town = Game::mMapLayer->getCurArea();
  hero.setPosition({town.minX() + 20, hero.getPositionY()});
  // The townsfolk at the other end, out of sight.
  for (engine::Node* node : Game::mObjLayer->getChildren()) {
    if (node != &hero && dynamic_cast<Graph*>(node)) node->setPosition({town.maxX() - 20, town.minY() + 10});
  }
  stage().run(3);  // the view glides after him
  press(*this, "onMenuItemVipClicked");
  waitUntil([] { return uiMgr().find<VipUI>() != nullptr; }, "the VIP screen");
  VipUI& vip = *uiMgr().find<VipUI>();
  tapHandler("onMenuItemRightClicked");
  stage().run(1);
  stage().tap(*vip.container()->getChildByTag(20000));
  const std::string text = "Reach VIP 2 to claim this gift.";
  waitForText(text);
  stage().step();
  const std::optional<engine::Rect> inTheCard = uiMgr().getWritingTips()->failPlate();
  ASSERT_TRUE(inTheCard);
  tapHandler("onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<VipUI>() == nullptr; }, "the VIP screen to close");
  stage().step(2);
  ASSERT_TRUE(shows(text));
  const std::optional<engine::Rect> tip = uiMgr().getWritingTips()->failPlate();
  ASSERT_TRUE(tip);
  EXPECT_GT(tip->center().distanceTo(inTheCard->center()), 1)
      << "\"" << text << "\" at " << PrintToString(*tip) << ", where the gift's card had it";
  stage().savePng("tips/refusal-carried-to-a-clear-middle-1136.png");
  expectOverTheBareTown(text, *tip);
}

INSTANTIATE_TEST_SUITE_P(Journey, StandingTipsAtSize, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);
