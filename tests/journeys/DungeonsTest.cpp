// The dungeons' list: the normal dungeons from the trials, energy bought where it is short, a refused start that
// loses nothing, a run through the first dungeon's floor to its award and home, pages, the first guidance, and the
// pet dungeons, from the activity hub, with the choice of a friend.

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/activity/ActivityUI.h"
#include "features/copy/CityAwardUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/dailyactivity/OrdinaryActivityUIContainer.h"
#include "features/dungeon/Dungeon.h"
#include "features/dungeon/DungeonsUI.h"
#include "features/guide/Guide.h"
#include "features/teamup/TeamTableView.h"
#include "features/teamup/TeamWithFriends.h"
#include "practice_server/Session.h"
#include "practice_server/features/Days.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Purchase.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace testing;
using test::Journey;

namespace {

enum Trial { kUnderground = 3 };
constexpr int kOldMine = 1;
constexpr int kOldMineFloor = 506101;

DungeonsUI* dungeons() { return uiMgr().find<DungeonsUI>(); }

/// From the town's trials button to the list of normal dungeons.
void openDungeons(Journey& journey) {
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil(
      [] {
        const OrdinaryActivityUI* trials = uiMgr().find<OrdinaryActivityUI>();
        return trials && trials->container() && trials->container()->getParent();
      },
      "the trials' grid");
  journey.stage().step(2);
  press(journey, "onDescAwardTouchUpInsideClicked", kUnderground);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return dungeons() != nullptr; }, "the dungeons");
  EXPECT_EQ(dungeons()->sceneType(), SceneType::Dungeon);
}

/// From the town's activity hub, paged to the pet dungeons' entry, to their list.
void openPetDungeons(Journey& journey) {
  constexpr int kPetDungeons = 1;
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() != nullptr; }, "the activity hub");
  const auto entry = [] {
    engine::Node* cell =
        test::findByHandler(*uiMgr().find<ActivityUI>(), "onDescAwardTouchUpInsideClicked", kPetDungeons);
    return cell && test::isOnScreen(*cell) ? cell : nullptr;
  };
  for (int page = 1; page < uiMgr().find<ActivityUI>()->pageCount() && !entry(); ++page) {
    journey.tapHandler("onMenuItemRightClicked");
    journey.stage().run(0.5f);
  }
  ASSERT_NE(entry(), nullptr) << "the pet dungeons among the activities";
  press(journey, "onDescAwardTouchUpInsideClicked", kPetDungeons);
  journey.stage().savePng("dungeons/pet-dungeons-in-the-hub.png");
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return dungeons() != nullptr; }, "the pet dungeons");
  EXPECT_EQ(dungeons()->sceneType(), SceneType::PetDungeon);
}

Journey::Hero hero() { return {.name = "Robin", .level = 20}; }

int energyOnServer(Journey& journey) {
  int energy = 0;
  journey.server().withSession([&](practice::Session& session) { energy = session.character().energy; });
  return energy;
}

void setLevelOnServer(Journey& journey, int level) {
  journey.server().withSession([&](practice::Session& session) { session.character().level = level; });
}

}  // namespace

/// The middle across of the letters of each half of the rows that `label` inks, upper first, in its picture's pixels:
/// for a label of two lines, where each line stands.
std::pair<float, float> middlesOfTheHalves(engine::Label& label) {
  const engine::Image image = label.getTexture()->makePixels();
  const auto inked = [&image](int row, int x) {
    const std::size_t at =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x);
    return image.rgba[at * engine::Image::kBytesPerPixel + 3] >= 128;
  };
  int top = image.height;
  int bottom = -1;
  for (int row = 0; row < image.height; ++row) {
    for (int x = 0; x < image.width; ++x) {
      if (!inked(row, x)) continue;
      top = std::min(top, row);
      bottom = std::max(bottom, row);
    }
  }
  const auto middle = [&](int from, int to) {
    int left = image.width;
    int right = -1;
    for (int row = from; row < to; ++row) {
      for (int x = 0; x < image.width; ++x) {
        if (!inked(row, x)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    return static_cast<float>(left + right) / 2;
  };
  const int half = (top + bottom + 1) / 2;
  return {middle(top, half), middle(half, bottom + 1)};
}

// A card's drops stand each in the middle of the card, as the word "Drops" over them does.
TEST_F(Journey, DungeonsNameTheirDropsInTheMiddleOfTheCard) {
  addCharacter(hero());
  enterTown();
  openDungeons(*this);
  engine::Label* drops = nullptr;
  for (engine::Node* node : test::allNodes(*dungeons())) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (label && test::isOnScreen(*label) && label->getString().starts_with("Iron Ore")) drops = label;
  }
  ASSERT_NE(drops, nullptr);
  const auto [upper, lower] = middlesOfTheHalves(*drops);
  EXPECT_NEAR(upper, lower, 2) << "Iron Ore over Ember Shard";
}

TEST_F(Journey, DungeonsBuyTheEnergyThatIsShortAndRunTheFirstFloorHome) {
  addCharacter(hero(), [](practice::Character& character) {
    character.energy = 5;
    character.rmb = 100;
  });
  enterTown();
  openDungeons(*this);
  EXPECT_THAT(texts(), IsSupersetOf({"Old Mine", "Level 10 and above", "Cost", "10", "5/120", "1/1", "100"}));
  stage().savePng("dungeons/normal-list.png");

  // Too little energy: the start offers energy for diamonds, and the list shows what was bought.
  press(*this, "onMenuItemStartClicked", kOldMine);
  EXPECT_THAT(server().received<req_begin_normal_dunge>(), IsEmpty());
  tapText("OK");
  waitForAnswers();
  EXPECT_THAT(server().received<req_buy_fat>(), SizeIs(1));
  EXPECT_EQ(energyOnServer(*this), 55);
  EXPECT_TRUE(shows("55/120"));
  EXPECT_TRUE(shows("80"));

  // The server's refusal keeps the list and the energy, and lets go of the request's lock.
  setLevelOnServer(*this, 1);
  press(*this, "onMenuItemStartClicked", kOldMine);
  waitForText("Your level is too low.");
  EXPECT_NE(dungeons(), nullptr);
  EXPECT_TRUE(Game::mainRoleIsInTown());
  EXPECT_EQ(energyOnServer(*this), 55);
  setLevelOnServer(*this, 20);

  // A dungeon not started begins at its first map; its one floor cleared pays and leads home.
  press(*this, "onMenuItemStartClicked", kOldMine);
  waitUntil([] { return Game::mMainRole->getSceneID() == kOldMineFloor && !Game::mainRoleIsInTown(); }, "the Old Mine");
  EXPECT_THAT(server().received<req_begin_normal_dunge>(),
              ElementsAre(Field(&req_begin_normal_dunge::sceneId, kOldMineFloor),
                          Field(&req_begin_normal_dunge::sceneId, kOldMineFloor)));
  EXPECT_EQ(dungeons(), nullptr);
  EXPECT_EQ(energyOnServer(*this), 45);
  const std::int64_t goldBefore = Game::mMainRole->getGold();
  test::fightUntil(*this, [] { return uiMgr().find<CityAwardUI>() != nullptr; });
  waitForAnswers();
  EXPECT_THAT(server().received<req_finish_dungecopy>(),
              ElementsAre(AllOf(Field(&req_finish_dungecopy::result, 2),
                                Field(&req_finish_dungecopy::sceneId, kOldMineFloor))));
  EXPECT_EQ(Game::mMainRole->getGold(), goldBefore + 250);
  waitForText("OK");  // once the figures have counted up
  EXPECT_THAT(texts(), IsSupersetOf({"Old Mine", "120", "250", "Floor", "1"}));
  stage().savePng("dungeons/normal-award.png");
  press(*this, "onMenuItemConfirmClicked");
  waitForTown();
}

namespace {

/// A hero who cleared the Old Mine's one floor on an earlier day, and has diamonds for its resets.
void clearedTheOldMineBefore(practice::Character& character) {
  Json::Value& record = character.saved["dungeons"][std::to_string(kOldMine)];
  record["day"] = practice::today() - 1;
  record["level"] = -1;
  record["progress"] = 1;
  character.rmb = 100;
  character.saved["vip"]["level"] = 2;  // one reset a day
}

engine::MenuItem& resetOfTheOldMine() {
  auto* button =
      dynamic_cast<engine::MenuItem*>(test::findByHandler(*dungeons(), "onMenuItemTheResetClicked", kOldMine));
  EXPECT_NE(button, nullptr) << "the Old Mine's reset";
  static engine::MenuItem none;
  return button ? *button : none;
}

/// The caption of the Old Mine's sweep or reset control.
std::string controlOfTheOldMine() {
  engine::Node* button = test::findByHandler(*dungeons(), "onMenuItemTheResetClicked", kOldMine);
  if (!button || !button->isVisibleInTree()) return {};
  return test::textAt(*button->getParent()->getParent(), {30021});
}

}  // namespace

// A dungeon cleared on an earlier day is swept on a new one, up to the floor cleared, for the energy of a run and the
// floor's award; cleared so, it offers its reset, and reset it is swept again. Past the day's resets of the VIP level,
// a reset says why and asks nothing.
TEST_F(Journey, DungeonsClearedBeforeAreSweptToTheirFloorAndResetForDiamonds) {
  addCharacter(hero(), clearedTheOldMineBefore);
  enterTown();
  openDungeons(*this);
  EXPECT_EQ(controlOfTheOldMine(), "Sweep to floor 1");
  for (const engine::Size window : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    if (window.width != 1136) {
      press(*this, "onMenuItemCloseClicked");
      setWindowSize(window);
      enterTown();
      openDungeons(*this);
    }
    stage().step();
    stage().savePng(fmt::format("dungeons/sweep-control-{}.png", window.width));
    EXPECT_THAT(test::textFitFindings(*dungeons(), "DungeonsUI", {}), IsEmpty());
    // The rule under the drops runs across its card's inner panel, not half of it.
    for (engine::Node* node : test::allNodes(*dungeons())) {
      const auto* rule = dynamic_cast<engine::Sprite*>(node);
      if (!rule || rule->getImageName() != "Attri_CutoffLine.png") continue;
      const auto* card = test::findByType<engine::NineSlice>(*rule->getParent());
      ASSERT_NE(card, nullptr);
      EXPECT_GE(rule->getWorldBoundingBox().size.width, card->getWorldBoundingBox().size.width - 40);
    }
  }

  const int energyBefore = energyOnServer(*this);
  const std::int64_t goldBefore = Game::mMainRole->getGold();
  press(*this, "onMenuItemTheResetClicked", kOldMine);
  waitForText("The dungeon is swept.");
  EXPECT_THAT(server().received<req_dungcopy_sweeping>(),
              ElementsAre(Field(&req_dungcopy_sweeping::dungeonId, kOldMine)));
  EXPECT_TRUE(Game::mainRoleIsInTown()) << "a sweep fights nothing";
  EXPECT_EQ(energyOnServer(*this), energyBefore - 10);
  waitUntil([] { return uiMgr().find<CityAwardUI>() != nullptr; }, "the floor's award");
  EXPECT_EQ(Game::mMainRole->getGold(), goldBefore + 250) << "the floor's gold, as a run gives";
  waitForText("OK");
  stage().savePng("dungeons/swept-award.png");
  press(*this, "onMenuItemConfirmClicked");
  ASSERT_NE(dungeons(), nullptr);
  EXPECT_EQ(controlOfTheOldMine(), "Reset") << "every floor is cleared for today";
  EXPECT_TRUE(shows("Cleared"));

  // Reset for the first price of the row, it may be swept again.
  press(*this, "onMenuItemTheResetClicked", kOldMine);
  EXPECT_TRUE(shows("Reset 1 floor for 10 diamonds? Resets left today: 1."));
  stage().savePng("dungeons/reset-dialog.png");
  tapText("OK");
  waitForText("The dungeon has been reset.");
  waitUntil([] { return controlOfTheOldMine() == "Sweep to floor 1"; }, "the sweep again");
  EXPECT_EQ(Game::mMainRole->getRmb(), 90);
  stage().run(0.5f);
  stage().savePng("dungeons/reset.png");
  EXPECT_EQ(uiMgr().find<CityAwardUI>(), nullptr) << "a reset pays nothing: no panel of an award";

  // Swept again with the day's reset used, the next reset says why, and asks nothing.
  stage().run(1);  // after the tip of the reset
  press(*this, "onMenuItemTheResetClicked", kOldMine);
  waitForText("The dungeon is swept.");
  waitUntil([] { return uiMgr().find<CityAwardUI>() != nullptr; }, "the floor's award");
  waitForText("OK");
  press(*this, "onMenuItemConfirmClicked");
  waitUntil([] { return controlOfTheOldMine() == "Reset"; }, "the reset control");
  EXPECT_FALSE(resetOfTheOldMine().isEnabled()) << "grey once the day's reset is used";
  press(*this, "onMenuItemTheResetClicked", kOldMine);
  waitForText("No resets left today. A higher VIP level gives more.");
  EXPECT_THAT(server().received<req_dungcopy_reset>(), SizeIs(1));
  EXPECT_THAT(server().received<req_dungcopy_sweeping>(), SizeIs(2));
}

namespace {

/// A hero of that VIP level who cleared the Old Mine's one floor today, with diamonds for its resets.
std::function<void(practice::Character&)> clearedTheOldMineToday(int vipLevel) {
  return [vipLevel](practice::Character& character) {
    Json::Value& record = character.saved["dungeons"][std::to_string(kOldMine)];
    record["day"] = practice::today();
    record["level"] = -1;
    record["progress"] = 1;
    character.rmb = 100;
    character.saved["vip"]["level"] = vipLevel;
  };
}

}  // namespace

// The VIP table gives no dungeon reset below VIP 2, on the client as on the server: at VIP 1 the reset shows its price
// on a grey button, and each tap of a double tap on its middle says why and asks nothing.
TEST_F(Journey, DungeonsResetBeyondTheVipLevelIsGreyAndSaysWhyAtEachTap) {
  addCharacter(hero(), clearedTheOldMineToday(1));
  enterTown();
  for (const engine::Size window : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    openDungeons(*this);
    EXPECT_EQ(controlOfTheOldMine(), "Reset");
    EXPECT_FALSE(resetOfTheOldMine().isEnabled()) << "a live button would reset";
    EXPECT_TRUE(shows("10")) << "the next reset's price";
    auto* start = dynamic_cast<engine::MenuItem*>(test::findByHandler(*dungeons(), "onMenuItemStartClicked", kOldMine));
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->isEnabled()) << "a cleared dungeon's start, which starts nothing";
    stage().step();
    stage().savePng(fmt::format("dungeons/reset-grey-{}.png", window.width));
    EXPECT_THAT(test::textFitFindings(*dungeons(), "DungeonsUI", {}), IsEmpty());

    stage().tap(resetOfTheOldMine());
    stage().tap(resetOfTheOldMine());
    waitForText("No resets left today. A higher VIP level gives more.");
    EXPECT_FALSE(uiMgr().isOpen("CommonDialogUI"));
    EXPECT_THAT(server().received<req_dungcopy_reset>(), IsEmpty());
    stage().run(2.5f);  // the tips go
    stage().tap(*start);
    waitForText("Every floor of this dungeon is cleared.");
    EXPECT_THAT(server().received<req_begin_normal_dunge>(), IsEmpty());
    stage().run(2.5f);
    press(*this, "onMenuItemCloseClicked");
  }
}

// A reset confirmed by a double tap asks once; a tap on the reset while its answer is on its way asks nothing more, and
// the answer, late, resets the card.
TEST_F(Journey, DungeonsResetTappedAgainWhileItsAnswerComesAsksOnce) {
  addCharacter(hero(), clearedTheOldMineToday(2));
  enterTown();
  openDungeons(*this);
  ASSERT_TRUE(resetOfTheOldMine().isEnabled());
  press(*this, "onMenuItemTheResetClicked", kOldMine);
  ASSERT_TRUE(shows("Reset 1 floor for 10 diamonds? Resets left today: 1."));

  // The answer and the new state of the dungeon are kept back, as a slow link would.
  std::vector<std::shared_ptr<INetPacket>> late;
  server().withSession([&late](practice::Session& session) {
    session.filterOutgoing([&late](INetPacket& message) {
      if (message.key() == ack_dungcopy_reset::kKey) {
        late.push_back(std::make_shared<ack_dungcopy_reset>(static_cast<const ack_dungcopy_reset&>(message)));
      } else if (message.key() == notify_dungeon_state::kKey) {
        late.push_back(std::make_shared<notify_dungeon_state>(static_cast<const notify_dungeon_state&>(message)));
      } else {
        return true;
      }
      return false;
    });
  });
  const engine::Node* ok = test::findByText(scene(), "OK");
  ASSERT_NE(ok, nullptr);
  const engine::Point okAt = ok->convertToWorld(ok->getContentSize().center());
  stage().tap(okAt);
  stage().tap(okAt);
  waitForAnswers();
  EXPECT_THAT(server().received<req_dungcopy_reset>(), SizeIs(1));
  stage().tap(resetOfTheOldMine());
  waitForAnswers();
  EXPECT_FALSE(uiMgr().isOpen("CommonDialogUI")) << "no second reset is offered while the first is on its way";
  EXPECT_THAT(server().received<req_dungcopy_reset>(), SizeIs(1));

  server().withSession([](practice::Session& session) { session.filterOutgoing({}); });
  ASSERT_THAT(late, SizeIs(2));
  for (const std::shared_ptr<INetPacket>& message : late) server().push(*message);
  waitForText("The dungeon has been reset.");
  waitUntil([] { return controlOfTheOldMine() == "Sweep to floor 1"; }, "the sweep after the reset");
  EXPECT_EQ(Game::mMainRole->getRmb(), 90);
  EXPECT_THAT(server().received<req_dungcopy_reset>(), SizeIs(1));
}

// A reset whose diamonds were spent elsewhere while its dialog asked: the server's refusal names diamonds, not gold,
// and the dungeon stays cleared.
TEST_F(Journey, DungeonsResetRefusedForDiamondsNamesDiamonds) {
  addCharacter(hero(), clearedTheOldMineToday(2));
  enterTown();
  openDungeons(*this);
  press(*this, "onMenuItemTheResetClicked", kOldMine);
  ASSERT_TRUE(shows("Reset 1 floor for 10 diamonds? Resets left today: 1."));
  server().withSession([](practice::Session& session) { session.character().rmb = 5; });
  tapText("OK");
  waitForText("You do not have enough diamonds.");
  EXPECT_FALSE(shows("gold"));
  EXPECT_EQ(controlOfTheOldMine(), "Reset");
  server().withSession([](practice::Session& session) { EXPECT_EQ(session.character().rmb, 5); });
}

namespace {

engine::MenuItem& startOfTheOldMine() {
  auto* button = dynamic_cast<engine::MenuItem*>(test::findByHandler(*dungeons(), "onMenuItemStartClicked", kOldMine));
  EXPECT_NE(button, nullptr) << "the Old Mine's start";
  static engine::MenuItem none;
  return button ? *button : none;
}

/// The caption on the Old Mine's start.
std::string startCaptionOfTheOldMine() {
  engine::MenuItem& start = startOfTheOldMine();
  return start.getParent() ? test::textAt(*start.getParent()->getParent(), {30032}) : std::string();
}

}  // namespace

// A dungeon reset today starts again: its start reads so and begins a run at the first floor, the sweep beside it
// offers the floor cleared before, and a sweep, which clears the floors again, turns the start back to a grey
// "Cleared". The dialog counts one floor as one.
TEST_F(Journey, DungeonsResetTodayStartAgainAtTheirFirstFloor) {
  addCharacter(hero(), clearedTheOldMineToday(4));  // three resets a day
  enterTown();
  struct Step {
    engine::Size window;
    const char* question;
  };
  for (const Step step : {Step{{1136, 640}, "Reset 1 floor for 10 diamonds? Resets left today: 3."},
                          Step{{960, 640}, "Reset 1 floor for 20 diamonds? Resets left today: 2."}}) {
    SCOPED_TRACE(fmt::format("{}x{}", step.window.width, step.window.height));
    setWindowSize(step.window);
    enterTown();
    openDungeons(*this);
    EXPECT_EQ(startCaptionOfTheOldMine(), "Cleared");
    EXPECT_FALSE(startOfTheOldMine().isEnabled());

    stage().tap(resetOfTheOldMine());
    waitForText(step.question);
    tapText("OK");
    waitForText("The dungeon has been reset.");
    waitUntil([] { return controlOfTheOldMine() == "Sweep to floor 1"; }, "the sweep after the reset");
    EXPECT_EQ(startCaptionOfTheOldMine(), "Start") << "a reset dungeon is not cleared";
    EXPECT_TRUE(startOfTheOldMine().isEnabled());
    stage().run(2.5f);  // the tip goes
    stage().savePng(fmt::format("dungeons/reset-start-{}.png", step.window.width));
    EXPECT_THAT(test::textFitFindings(*dungeons(), "DungeonsUI", {}), IsEmpty());
    if (step.window.width != 1136) break;

    stage().tap(resetOfTheOldMine());
    waitForText("The dungeon is swept.");
    waitForText("OK");
    press(*this, "onMenuItemConfirmClicked");
    waitUntil([] { return startCaptionOfTheOldMine() == "Cleared"; }, "the start cleared by the sweep");
    EXPECT_FALSE(startOfTheOldMine().isEnabled());
    stage().run(2.5f);
    press(*this, "onMenuItemCloseClicked");
  }

  stage().tap(startOfTheOldMine());
  waitUntil([] { return Game::mMainRole->getSceneID() == kOldMineFloor && !Game::mainRoleIsInTown(); }, "the Old Mine");
  EXPECT_THAT(server().received<req_begin_normal_dunge>(),
              ElementsAre(Field(&req_begin_normal_dunge::sceneId, kOldMineFloor)));
  EXPECT_THAT(server().received<req_dungcopy_reset>(), SizeIs(2));
}

// Midnight gives the day's floors back to a dungeon cleared today, with the screen open: its start reads so at once.
TEST_F(Journey, DungeonsClearedTodayStartAgainWhenTheNewDayComes) {
  addCharacter(hero(), clearedTheOldMineToday(2));
  enterTown();
  openDungeons(*this);
  EXPECT_EQ(startCaptionOfTheOldMine(), "Cleared");
  Clock::advance(std::chrono::hours(12));
  waitUntil([] { return controlOfTheOldMine() == "Sweep to floor 1"; }, "the new day's sweep");
  EXPECT_EQ(startCaptionOfTheOldMine(), "Start");
  EXPECT_TRUE(startOfTheOldMine().isEnabled());
}

// The client offers energy by what it last heard; the server, which knows better, refuses, and the player reads why.
TEST_F(Journey, DungeonsEnergyThatTheServerWillNotSellIsRefusedWithItsReason) {
  addCharacter(hero(), [](practice::Character& character) {
    character.energy = 5;
    character.rmb = 100;
  });
  enterTown();
  openDungeons(*this);
  const struct {
    const char* what;
    std::function<void(practice::Character&)> onServer;
    const char* tip;
  } refusals[] = {
      {"a bar that filled meanwhile", [](practice::Character& character) { character.energy = 120; },
       "Your energy is full."},
      {"the day's purchases made elsewhere",
       [](practice::Character& character) {
         character.energy = 5;
         character.saved["energyPurchases"][std::to_string(practice::today())] = 2;
       },
       "You cannot buy more energy today."},
  };
  for (const auto& refusal : refusals) {
    server().withSession([&](practice::Session& session) { refusal.onServer(session.character()); });
    const int energy = energyOnServer(*this);
    press(*this, "onMenuItemStartClicked", kOldMine);
    tapText("OK");
    waitForText(refusal.tip);
    EXPECT_EQ(energyOnServer(*this), energy) << refusal.what;
    server().withSession([&](practice::Session& session) { EXPECT_EQ(session.character().rmb, 100) << refusal.what; });
    stage().run(2.5f);  // the fail tip goes
  }
  EXPECT_THAT(server().received<req_buy_fat>(), SizeIs(2));
  EXPECT_THAT(server().received<req_begin_normal_dunge>(), IsEmpty());
}

TEST_F(Journey, DungeonsStayShutWhileTheBagHasNoRoomForTheLoot) {
  addCharacter(hero(), [](practice::Character& character) {
    character.energy = 50;
    Json::Value grid(Json::arrayValue);
    grid.append(906);
    grid.append(1);
    for (int i = 0; i < 57; ++i) character.saved["bag"].append(grid);  // three grids left free
  });
  enterTown();
  openDungeons(*this);
  press(*this, "onMenuItemStartClicked", kOldMine);
  waitForText("Your bag is too full");
  EXPECT_THAT(server().received<req_begin_normal_dunge>(), IsEmpty());
  EXPECT_NE(dungeons(), nullptr);
  EXPECT_EQ(energyOnServer(*this), 50);
}

TEST_F(Journey, DungeonsOfAnEmptyListCostNothing) {
  overrideTable("dungeon.ini", "[Normal_Dungeons]\ndungeon_list=\n");
  setWindowSize({960, 640});
  addCharacter(hero());
  enterTown();
  openDungeons(*this);
  EXPECT_EQ(dungeons()->pageCount(), 1);
  EXPECT_THAT(texts(), IsSupersetOf({"Cost", "0", "1/1"}));
  EXPECT_THAT(texts(), Not(Contains("-1")));
  stage().savePng("dungeons/normal-empty.png");
}

TEST_F(Journey, DungeonsTurnTheirPagesOfThree) {
  std::string table = "[Normal_Dungeons]\ndungeon_list=1;2;3;4\n";
  for (int id = 1; id <= 4; ++id) {
    table += "[" + std::to_string(id) + "]\ndungeonid=" + std::to_string(id) + "\ndungeonname=Mine " +
             std::to_string(id) + "\nfloor=1\nfirstmap=506101\nminlvl=" + (id == 2 ? "30" : "5") +
             "\nenergy_consumption=10\nrmbcost=10\n";
  }
  overrideTable("dungeon.ini", table);
  addCharacter(hero());
  enterTown();
  openDungeons(*this);
  EXPECT_EQ(dungeons()->pageCount(), 2);
  EXPECT_TRUE(shows("1/2"));
  const auto startOnScreen = [](int dungeonId) {
    const engine::Node* item = test::findByHandler(*dungeons(), "onMenuItemStartClicked", dungeonId);
    return item ? item->getWorldPosition().x : -1.0f;
  };
  // A dungeon above the hero's level cannot be started.
  const auto startItem = [](int dungeonId) {
    return dynamic_cast<engine::MenuItem*>(test::findByHandler(*dungeons(), "onMenuItemStartClicked", dungeonId));
  };
  ASSERT_NE(startItem(2), nullptr);
  EXPECT_TRUE(startItem(1)->isEnabled());
  EXPECT_FALSE(startItem(2)->isEnabled());
  const float firstPlace = startOnScreen(1);
  EXPECT_EQ(startOnScreen(4), -1.0f) << "the fourth card waits on the second page";

  stage().drag({800, 300}, {200, 300});
  waitUntil([] { return dungeons()->currentPage() == 2; }, "the second page");
  stage().step(60);  // the list glides onto the page
  // The second page shows the fourth card where the first one stood.
  EXPECT_EQ(startOnScreen(4), firstPlace);
  EXPECT_TRUE(shows("2/2"));
  stage().drag({200, 300}, {800, 300});
  waitUntil([] { return dungeons()->currentPage() == 1; }, "the first page again");
  EXPECT_TRUE(shows("1/2"));
}

// The Elder's Old Mine starts the guidance as it is taken: the town leads to the trials, the trials to the underground
// and its Go, and the dungeons to the first dungeon's way down.
TEST_F(Journey, DungeonsUnderTheFirstGuidanceStartTheFirstDungeon) {
  addCharacter(hero(), [](practice::Character& character) {
    character.energy = 50;
    test::finishTheQuestsUpTo(character, 3505);
  });
  enterTown();
  // The captain's side quests of the levels past the forge are on offer beside it.
  test::takeTheQuest(*this, "The Old Mine", {"[Side] The Old Mine (New)", "How do I get there?", "I will go down."});
  for (const char* screen : {"the town", "the trials' underground", "the trials' Go"}) {
    waitUntil([this] { return test::findByType<ForceGuidanceTips>(scene()) != nullptr; }, screen);
    stage().run(1);
    test::tapWhatTheGuidanceNames(*this, scene(), screen);
    ASSERT_FALSE(HasFatalFailure());
  }
  waitUntil([] { return dungeons() != nullptr; }, "the dungeons");
  EXPECT_THAT(texts(), IsSupersetOf({"Old Mine", "Tap here to enter the dungeon.", "Cost", "10", "50/120"}));
  // A dungeon never started shows no reset or sweep button.
  EXPECT_THAT(texts(), Not(Contains("Reset")));
  EXPECT_TRUE(NewGuildMgr::mCurrent->mTwistEggGuide) << "the capsule toy's guidance comes next";

  press(*this, "onMenuItemStartClicked", 1);
  EXPECT_THAT(server().received<req_begin_normal_dunge>(),
              ElementsAre(Field(&req_begin_normal_dunge::sceneId, 506101)));
  // The first floor is to open with its count-down; entering it takes the flag, which may already have happened.
  EXPECT_TRUE(Game::current()->getIsFirstInDungeon() || !Game::mainRoleIsInTown());
  waitUntil([] { return dungeons() == nullptr && !Game::mainRoleIsInTown(); }, "the first dungeon");
  EXPECT_FALSE(NewGuildMgr::mCurrent->mDungeonEntryGuide);

  // A run given up pays nothing and leads home.
  const std::int64_t gold = Game::mMainRole->getGold();
  waitUntil([] { return Game::getState() == GameState::Playing && FightingUI::current(); }, "the battle's HUD");
  tapHandler("onMenuItemGotoCityClicked");
  tapText("OK");
  waitForText("OK");
  waitForAnswers();
  EXPECT_THAT(server().received<req_finish_dungecopy>(), ElementsAre(Field(&req_finish_dungecopy::result, 3)));
  press(*this, "onMenuItemConfirmClicked");
  waitForTown();
  EXPECT_EQ(Game::mMainRole->getGold(), gold);
}

// A hero who goes down the Old Mine on his own and gives up at once is given its quest by that run, and its lesson
// waits for him in the trials. It leads him to the dungeons' list again, where its close button still closes the list:
// he is not made to pay for a second run.
TEST_F(Journey, DungeonsLessonAfterARunGivenUpLeavesTheCloseButtonFree) {
  addCharacter(hero(), [](practice::Character& character) {
    character.energy = 100;
    test::finishTheQuestsUpTo(character, 3505);
  });
  enterTown();
  openDungeons(*this);
  press(*this, "onMenuItemStartClicked", kOldMine);
  waitUntil([] { return Game::getState() == GameState::Playing && FightingUI::current(); }, "the battle's HUD");
  tapHandler("onMenuItemGotoCityClicked");
  tapText("OK");
  waitForText("OK");
  press(*this, "onMenuItemConfirmClicked");
  waitForTown();
  ASSERT_THAT(server().received<req_begin_normal_dunge>(), SizeIs(1));

  // Trials, where the lesson now waits.
  press(*this, "OnMenuItemEquipPetclicked");
  for (const char* screen : {"the trials' underground", "the trials' Go"}) {
    waitUntil([this] { return test::findByType<ForceGuidanceTips>(scene()) != nullptr; }, screen);
    stage().run(1);
    test::tapWhatTheGuidanceNames(*this, scene(), screen);
    ASSERT_FALSE(HasFatalFailure());
  }
  waitUntil([] { return dungeons() != nullptr; }, "the dungeons");
  waitForText("Tap here to enter the dungeon.");
  tapHandler("onMenuItemCloseClicked");
  waitUntil([] { return dungeons() == nullptr; }, "the dungeons closed by their button");
  EXPECT_THAT(server().received<req_begin_normal_dunge>(), SizeIs(1)) << "no second run";
  EXPECT_FALSE(NewGuildMgr::mCurrent->mDungeonEntryGuide) << "the lesson is over";
}

TEST_F(Journey, DungeonsOfPetsStartWithTheChoiceOfAFriend) {
  addCharacter(hero(), [](practice::Character& character) { character.energy = 50; });
  enterTown();
  openPetDungeons(*this);
  EXPECT_THAT(texts(), IsSupersetOf({"Beast Den", "50/120"}));
  press(*this, "onMenuItemStartClicked", 3);
  waitUntil([] { return uiMgr().find<TeamWithFriends>() != nullptr; }, "the choice of a friend");
}

namespace {

constexpr int kBeastDenFloor = 506121;

constexpr int kAda = 900002;
enum Item { kIronOre = 101, kEmberShard = 103 };

/// A hero with three friends, in town, to the choice of a friend before the Beast Den; with `adaFought`, Ada went down
/// with him today.
void openTakeAFriend(Journey& journey, bool adaFought = false) {
  journey.addCharacter(hero(), [adaFought](practice::Character& character) {
    for (const int id : {900001, kAda, 900003}) character.saved["social"]["friends"].append(id);
    if (adaFought) character.saved["friendCopies"]["petDungeons"]["fought"].append(kAda);
  });
  journey.enterTown();
  openPetDungeons(journey);
  press(journey, "onMenuItemStartClicked", 3);
  journey.waitUntil([] { return uiMgr().find<TeamWithFriends>() != nullptr; }, "the choice of a friend");
  journey.stage().step(2);
}

}  // namespace

// The card that opens ticked is the friend taken: its OK goes down at once, with that friend.
TEST_F(Journey, DungeonsOfPetsGoDownWithTheFriendWhoseCardOpensTicked) {
  openTakeAFriend(*this);
  const int ticked = TeamTableView::mCellClickedIndex;
  ASSERT_NE(ticked, TeamTableView::kNone) << "a card opens ticked";
  const int tickedFriend = uiMgr().find<TeamWithFriends>()->table().cards().at(ticked).roleId;
  press(*this, "onMenuItemGoToItemCopyClicked");
  EXPECT_THAT(texts(), Not(Contains("Choose a friend first.")));
  waitUntil([] { return Game::mMainRole->getSceneID() == kBeastDenFloor; }, "the Beast Den");
  ASSERT_THAT(server().received<req_begin_pet_dunge>(), SizeIs(1));
  EXPECT_EQ(server().received<req_begin_pet_dunge>().front().partnerId, tickedFriend);
  test::giveUpTheDungeonRun(*this, 1);
}

// A friend who went down once today keeps his card, greyed: a tap on it says why, and the tick stays where it was.
TEST_F(Journey, DungeonsOfPetsSayWhyAFoughtFriendsCardIsNotTaken) {
  setWindowSize({960, 640});
  openTakeAFriend(*this);
  const teamInfor first = uiMgr().find<TeamWithFriends>()->table().cards().at(TeamTableView::mCellClickedIndex);
  press(*this, "onMenuItemGoToItemCopyClicked");
  waitUntil([] { return Game::mMainRole->getSceneID() == kBeastDenFloor; }, "the Beast Den");
  test::giveUpTheDungeonRun(*this, 1);

  openPetDungeons(*this);
  press(*this, "onMenuItemStartClicked", 3);
  waitUntil([] { return uiMgr().find<TeamWithFriends>() != nullptr; }, "the choice of a friend again");
  stage().step(2);
  const TeamTableView& table = uiMgr().find<TeamWithFriends>()->table();
  ASSERT_THAT(table.cards(), Contains(AllOf(Field(&teamInfor::roleId, first.roleId), Field(&teamInfor::fought, true))))
      << first.name << " went down once today";
  const int ticked = TeamTableView::mCellClickedIndex;
  ASSERT_NE(ticked, TeamTableView::kNone);
  tapText(first.name);
  waitForText("You have already gone in with this friend today.");
  stage().savePng("dungeons/take-a-friend-fought-refused.png");
  EXPECT_EQ(TeamTableView::mCellClickedIndex, ticked) << "the tick stays on the friend not yet fought";
  EXPECT_NE(table.cards().at(ticked).roleId, first.roleId);
}

// Given up on its first floor, a pet dungeon's panel names that floor and pays nothing.
TEST_F(Journey, DungeonsOfPetsGivenUpNameTheirFloor) {
  openTakeAFriend(*this);
  tapText("Ada");
  press(*this, "onMenuItemGoToItemCopyClicked");
  waitUntil([] { return Game::mMainRole->getSceneID() == kBeastDenFloor; }, "the Beast Den");
  test::giveUpTheDungeonRun(*this, 1);
}

// The Beast Den won pays what its card names under "Drops", one of each into the bag, with the floor's gold, and the
// award panel lists them.
TEST_F(Journey, DungeonsOfPetsWonPayTheDropsThatTheirCardNames) {
  openTakeAFriend(*this);
  const std::int64_t goldBefore = Game::mMainRole->getGold();
  const auto count = [](int item) { return Game::mMainRole->mBackBag->GetItemNum(item); };
  const int oreBefore = count(kIronOre);
  const int shardsBefore = count(kEmberShard);
  press(*this, "onMenuItemGoToItemCopyClicked");
  waitUntil([] { return Game::mMainRole->getSceneID() == kBeastDenFloor && !Game::mainRoleIsInTown(); },
            "the Beast Den");
  test::fightUntil(*this, [] { return uiMgr().find<CityAwardUI>() != nullptr; });
  waitForAnswers();
  EXPECT_THAT(server().received<req_finish_pet_dunge>(),
              ElementsAre(AllOf(Field(&req_finish_pet_dunge::result, 2),
                                Field(&req_finish_pet_dunge::sceneId, kBeastDenFloor))));
  waitForText("OK");  // once the figures have counted up
  EXPECT_THAT(texts(), IsSupersetOf({"Beast Den", "Iron Ore", "Ember Shard", "200", "100", "Floor", "1"}));
  EXPECT_FALSE(shows("No loot this time."));
  EXPECT_EQ(count(kIronOre), oreBefore + 1);
  EXPECT_EQ(count(kEmberShard), shardsBefore + 1);
  EXPECT_EQ(Game::mMainRole->getGold(), goldBefore + 200);
  stage().savePng("dungeons/pet-award.png");
  press(*this, "onMenuItemConfirmClicked");
  waitForTown();
}

class DungeonsOfPetsTakeAFriend : public Journey, public WithParamInterface<engine::Size> {};

// The panel's pictures keep to their places: a fought card's shade covers that card and no other, its corner mark
// keeps off the friend's face with its word inside it, and no rule of the panel runs under the cards, where one half
// of a pair would hide and the other stand alone.
TEST_P(DungeonsOfPetsTakeAFriend, ShadesTheFoughtCardAloneAndDrawsNoRuleUnderTheCards) {
  setWindowSize(GetParam());
  openTakeAFriend(*this, true);
  TeamWithFriends& panel = *uiMgr().find<TeamWithFriends>();
  stage().savePng(fmt::format("dungeons/take-a-friend-{}.png", GetParam().width));
  EXPECT_THAT(test::textFitFindings(panel, "TeamWithFriends", {}), IsEmpty());
  std::vector<engine::Rect> cards;
  engine::Rect shade;
  for (engine::Node* node : test::allNodes(panel.table())) {
    if (!test::isOnScreen(*node)) continue;
    if (const auto* card = dynamic_cast<engine::NineSlice*>(node);
        card && card->getFrame() && card->getFrame()->getName() == "TaskOptionBG.png")
      cards.push_back(card->getWorldBoundingBox());
    if (node->getTag() == 1004) shade = node->getWorldBoundingBox();
  }
  ASSERT_THAT(cards, SizeIs(3));
  std::ranges::sort(cards, {}, &engine::Rect::minX);
  ASSERT_EQ(panel.table().cards().at(1).roleId, kAda);
  ASSERT_GT(shade.size.width, 0) << "Ada's card is shaded";
  const auto box = [](const engine::Rect& area) {
    return fmt::format("{}x{} at ({}, {})", area.size.width, area.size.height, area.minX(), area.minY());
  };
  // Ada, the strongest, stands second: the first friend who may still go down is brought to the front.
  EXPECT_TRUE(cards[1].contains(shade.origin) && cards[1].contains({shade.maxX(), shade.maxY()}))
      << "the shade at " << box(shade) << ", Ada's card at " << box(cards[1]);
  // Her face is her picture's middle, inside the ring round it: the fought corner's triangle keeps off it. (Its word
  // runs along the triangle's long side, over the ring's upper left rim.)
  constexpr float kFaceShare = 0.75f;
  const auto onAdasCard = [&](int tag) -> engine::Node* {
    for (engine::Node* node : test::allNodes(panel.table())) {
      if (node->getTag() == tag && test::isOnScreen(*node) && cards[1].contains(node->getWorldPosition())) return node;
    }
    return nullptr;
  };
  const engine::Node* head = onAdasCard(1001);
  engine::Node* corner = onAdasCard(1005);
  ASSERT_TRUE(head && corner) << "Ada's head and her card's fought corner";
  const engine::Point face = head->getWorldBoundingBox().center();
  const float faceRadius = head->getWorldBoundingBox().size.width / 2 * kFaceShare;
  EXPECT_EQ(test::paintedWithin(stage(), *corner, face, faceRadius), 0U)
      << "pixels of the fought corner over Ada's face, within " << faceRadius << " of " << face.x << " " << face.y;
  engine::Node* word = onAdasCard(1006);
  ASSERT_NE(word, nullptr) << "the fought corner's word";
  EXPECT_EQ(test::paintedOff(stage(), *word, *corner), 0U) << "pixels of the word off its red corner";
  for (engine::Node* node : test::allNodes(panel)) {
    const auto* rule = dynamic_cast<engine::Sprite*>(node);
    if (!rule || rule->getImageName() != "ui_rule.png" || !test::isOnScreen(*rule)) continue;
    for (const engine::Rect& card : cards) {
      EXPECT_FALSE(rule->getWorldBoundingBox().intersects(card))
          << "rule " << rule->getTag() << " at " << box(rule->getWorldBoundingBox()) << " under a card at "
          << box(card);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Journey, DungeonsOfPetsTakeAFriend, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

class DungeonsSweepingHelp : public Journey, public WithParamInterface<engine::Size> {
 protected:
  /// The help beside the energy, on the dungeons' list opened in town.
  const engine::Node* openTheListsHelp() {
    setWindowSize(GetParam());
    addCharacter(hero());
    enterTown();
    openDungeons(*this);
    return test::findByHandler(*dungeons(), "onSweepingTipsTochDownClicked", kOldMine);
  }
};

// The help beside the energy shows while a finger holds it, over the list: its heading and its words lie inside its
// panel, apart, and the panel goes as the finger lifts.
TEST_P(DungeonsSweepingHelp, HeldShowsItsWordsInsideItsPanel) {
  const engine::Node* help = openTheListsHelp();
  ASSERT_NE(help, nullptr);
  const engine::Point at = help->getWorldPosition();
  stage().touchDown(at);
  stage().run(1);
  EXPECT_TRUE(shows("Sweeping"));
  EXPECT_THAT(test::textFitFindings(*dungeons(), "DungeonsUI", {}), IsEmpty());
  stage().savePng(fmt::format("dungeons/sweeping-help-{}.png", GetParam().width));
  stage().touchUp(at);
  stage().step(2);
  EXPECT_FALSE(shows("Sweeping"));
}

// A tap on the help leaves its words up to be read; the next tap, wherever it lands, only puts them away, and so does
// Escape, which leaves the list open.
TEST_P(DungeonsSweepingHelp, TappedStaysUntilTheNextTap) {
  const engine::Node* help = openTheListsHelp();
  ASSERT_NE(help, nullptr);
  stage().tap(*help);
  stage().run(2);
  EXPECT_TRUE(shows("Sweeping"));
  EXPECT_THAT(test::textFitFindings(*dungeons(), "DungeonsUI", {}), IsEmpty());

  stage().tap(*test::findByHandler(*dungeons(), "onMenuItemStartClicked", kOldMine));
  waitForAnswers();
  EXPECT_FALSE(shows("Sweeping"));
  EXPECT_THAT(server().received<req_begin_normal_dunge>(), IsEmpty()) << "the tap that put the words away";

  stage().tap(*help);
  stage().step(2);
  EXPECT_TRUE(shows("Sweeping")) << "the help answers again";
  stage().pressEditKey(engine::EditKey::Escape);
  stage().step(2);
  EXPECT_FALSE(shows("Sweeping"));
  EXPECT_NE(dungeons(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Journey, DungeonsSweepingHelp, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

class DungeonsSwept : public Journey, public WithParamInterface<engine::Size> {};

// A sweep's award reads its floor as it is from the first frame, and says there is no loot only where there is none;
// the sweep's tip rises clear of the figures and the hero's name; and the list's energy follows what the sweep took.
TEST_P(DungeonsSwept, ShowTheirFloorTipAndEnergyAsTheyStand) {
  setWindowSize(GetParam());
  addCharacter(hero(), clearedTheOldMineBefore);
  enterTown();
  openDungeons(*this);
  const int energyBefore = energyOnServer(*this);
  EXPECT_EQ(test::textAt(*dungeons(), {1400, 1402}), fmt::format("{}/120", energyBefore));

  press(*this, "onMenuItemTheResetClicked", kOldMine);
  waitUntil([] { return uiMgr().find<CityAwardUI>() != nullptr; }, "the floor's award");
  EXPECT_EQ(test::textAt(*dungeons(), {1400, 1402}), fmt::format("{}/120", energyBefore - 10))
      << "the balance under the list, as the server took the run's energy";

  CityAwardUI& panel = *uiMgr().find<CityAwardUI>();
  const engine::Node& confirm = *test::findByTags(panel, {1300, 1307, 1308});
  bool tipSeen = false;
  for (int frame = 0; frame < 600 && !test::isOnScreen(confirm); ++frame) {
    SCOPED_TRACE(fmt::format("frame {}", frame));
    ASSERT_EQ(test::textAt(panel, {1200, 1201}), "1") << "the floor swept";
    ASSERT_FALSE(test::isOnScreen(*test::findByTags(panel, {1300, 1306}))) << "the words for no loot";
    if (engine::Node* tip = test::findByText(stage().scene(), "The dungeon is swept.")) {
      tipSeen = true;
      const engine::Node* plate = tip->getChildren().empty() ? tip : tip->getChildren().front();
      for (const int row : {1, 2, 3, 1302, 1303, 1304, 1305}) {
        ASSERT_FALSE(
            plate->getWorldBoundingBox().intersects(test::findByTags(panel, {1300, row})->getWorldBoundingBox()))
            << "the tip lies over the panel's " << test::textAt(panel, {1300, row});
      }
    }
    if (frame == 20) stage().savePng(fmt::format("dungeons/swept-tip-{}.png", GetParam().width));
    stage().step();
  }
  EXPECT_TRUE(tipSeen);
  EXPECT_THAT(texts(), IsSupersetOf({"Floor", "1", "120", "250", "Iron Ore", "Ember Shard"}));
  EXPECT_THAT(test::textFitFindings(panel, "CityAwardUI", {}), IsEmpty());
  stage().savePng(fmt::format("dungeons/swept-award-{}.png", GetParam().width));
  press(*this, "onMenuItemConfirmClicked");
  EXPECT_EQ(test::textAt(*dungeons(), {1400, 1402}), fmt::format("{}/120", energyBefore - 10));
}

INSTANTIATE_TEST_SUITE_P(Journey, DungeonsSwept, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// A run given up on the first floor by the battle's Leave pays nothing, and its panel names the floor where it ended.
TEST_F(Journey, DungeonsGivenUpOnTheFirstFloorNameThatFloor) {
  addCharacter(hero());
  enterTown();
  openDungeons(*this);
  press(*this, "onMenuItemStartClicked", kOldMine);
  waitUntil([] { return Game::mMainRole->getSceneID() == kOldMineFloor && !Game::mainRoleIsInTown(); }, "the Old Mine");
  test::giveUpTheDungeonRun(*this, 1, "dungeons/normal-given-up.png");
}
