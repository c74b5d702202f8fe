// The statue defence: from the activity hub to its list of dungeons, into the copy, through its waves, and what the
// server refuses; also its clock, which tests can read without a game.

#include <utility>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "common/DateTime.h"
#include "common/Format.h"
#include "config/world/SeparateResIDs.h"
#include "core/role/MainRole.h"
#include "features/activity/ActivityUI.h"
#include "features/dungeon/DefendStatueMgr.h"
#include "features/dungeon/Dungeon.h"
#include "features/dungeon/DungeonsUI.h"
#include "features/dungeon/Statue.h"
#include "features/dungeon/WaveCopy.h"
#include "features/worldboss/WorldBoss.h"
#include "features/worldboss/WorldBossResultUI.h"
#include "protocol/messages/Dungeon.h"
#include "support/Faults.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace testing;
using test::Journey;

namespace {

enum Activity { kStatueActivity = 11 };
constexpr int kStatueDungeon = 4;
constexpr int kSquare = 506131;
constexpr int kLevel = 1;
constexpr int kOtherEffect = 4002;  // an effect with a resource row that is not the statue's
constexpr int kNoEffect = 999999;

constexpr int kResultGoCity = 1213;  // the result panel's town button in the statue's mode
constexpr const char* kWavesPaid = "Each wave held has paid its kills.";

DefendStatueMgr& statues() { return *DefendStatueMgr::mCurrent; }
DungeonsUI* dungeons() { return uiMgr().find<DungeonsUI>(); }

Journey::Hero defender() { return {.name = "Robin", .level = 20}; }

/// From the town's activity button to the statue's list of dungeons.
void openStatueList(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() != nullptr; }, "the activity hub");
  press(journey, "onDescAwardTouchUpInsideClicked", kStatueActivity);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return dungeons() != nullptr; }, "the statue's dungeons");
}

/// The square is loaded, and its count-down has begun.
bool defending() {
  return Game::mMainRole && Game::mMainRole->getSceneID() == kSquare && FightingUI::current() &&
         statues().getStatue() != nullptr && statues().getCurWave() == 1;
}

void enterSquare(Journey& journey) {
  press(journey, "onMenuItemStartClicked", kStatueDungeon);
  journey.waitUntil(defending, "the statue's square");
}

int entriesOnServer(Journey& journey) {
  int used = 0;
  journey.server().withSession(
      [&](practice::Session& session) { used = session.character().saved["defendStatue"]["used"].asInt(); });
  return used;
}

struct Wave {
  int wave;
  int kills;
};

std::vector<Wave> reportedWaves(Journey& journey) {
  std::vector<Wave> waves;
  for (const req_tower_room_next_wave& report : journey.server().received<req_tower_room_next_wave>()) {
    EXPECT_EQ(report.level, kLevel);
    EXPECT_GE(report.secondsUsed, 0);
    waves.push_back({report.wave, report.monstersKilled});
  }
  return waves;
}

WorldBossResultUI* resultPanel() { return uiMgr().find<WorldBossResultUI>(); }

void waitForResult(Journey& journey) {
  journey.waitUntil([] { return resultPanel() != nullptr; }, "the result panel");
  journey.waitForAnswers();
}

auto isWave(int wave, int kills) { return AllOf(Field(&Wave::wave, wave), Field(&Wave::kills, kills)); }

}  // namespace

TEST(DefendStatueClock, CountsMinutesAndSeconds) {
  const std::pair<int, const char*> cases[] = {
      {-3, "00:00"}, {0, "00:00"}, {1, "00:01"}, {59, "00:59"}, {125, "02:05"}, {600, "10:00"}, {6000, "100:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(waves::clockText(seconds), text) << seconds;
}

TEST(DefendStatueWaves, PlaceMonstersInTheAreaUnlessTheRowFixesThem) {
  const engine::Rect area{{100.5f, 40}, {300, 200}};
  for (int i = 0; i < 50; ++i) {
    const engine::Point free = waves::randomPosInArea(area, -1, -1);
    EXPECT_GE(free.x, 100);
    EXPECT_LT(free.x, 400);
    EXPECT_GE(free.y, 40);
    EXPECT_LT(free.y, 240);
  }
  EXPECT_EQ(waves::randomPosInArea(area, 800, 150), engine::Point(800, 150));
  EXPECT_EQ(waves::randomPosInArea(area, 5, -1).x, 5);
  EXPECT_EQ(waves::randomPosInArea(area, -1, 7).y, 7);
  // An area without width or height gives its corner.
  EXPECT_EQ(waves::randomPosInArea({{10, 20}, {0, 0}}, -1, -1), engine::Point(10, 20));
}

TEST_F(Journey, ActivityHubStatueIsDefendedThroughThreeWaves) {
  addCharacter(defender());
  enterTown();
  openStatueList(*this);
  EXPECT_THAT(server().received<req_get_towerdefense_data>(), SizeIs(1));
  EXPECT_THAT(texts(), IsSupersetOf({"Statue Square", "Level 5 and above", "Drops", "Entries left today", "3", "1/1"}));
  EXPECT_EQ(statues().getEnterTimes(), 3);
  stage().savePng("dungeons/statue-list.png");

  enterSquare(*this);
  EXPECT_EQ(dungeons(), nullptr);
  EXPECT_THAT(
      server().received<req_enter_tower_room>(),
      ElementsAre(AllOf(Field(&req_enter_tower_room::level, kLevel), Field(&req_enter_tower_room::sceneId, kSquare),
                        Field(&req_enter_tower_room::again, 0))));
  EXPECT_EQ(entriesOnServer(*this), 1);
  const Statue& statue = *statues().getStatue();
  EXPECT_EQ(statue.getName(), "Ancient Statue");
  EXPECT_EQ(statue.standPose(), Statue::kWhole);
  EXPECT_EQ(statues().getWaveSum(), 3);
  EXPECT_EQ(statues().getCurWave(), 1);
  // The clock waits through three ticks of 00:00, then counts; the wave label follows the waves.
  EXPECT_LE(statues().getUsedTime(), 0);
  waitUntil([] { return statues().getUsedTime() == 0; }, "the lead-in's third tick");
  EXPECT_EQ(statues().labels().timeText(), "00:00");
  waitUntil([] { return statues().getUsedTime() == 1; }, "the fourth tick");
  EXPECT_EQ(statues().labels().timeText(), "00:01");
  EXPECT_EQ(statues().labels().waveText(), "1/3");
  stage().step(12);  // the number of the wave swells and stays
  stage().savePng("dungeons/statue-wave-1.png");

  waitUntil([] { return Game::getState() == GameState::Playing; }, "the end of the count-down");
  test::fightUntil(*this, [] { return statues().getCurWave() == 2; });
  EXPECT_EQ(Game::getState(), GameState::Playing);
  test::fightUntil(*this, [] { return statues().getCurWave() == 3; });
  EXPECT_TRUE(statues().lastWaveLaunched());
  test::fightUntil(*this, [] { return Game::getState() == GameState::Won; });
  waitForAnswers();
  // Each report holds its own wave's kills: four slimes, then three wolves and two raiders, then the ogre.
  EXPECT_THAT(reportedWaves(*this), ElementsAre(isWave(1, 4), isWave(2, 5), isWave(3, 1)));
  // ... and its own wave's seconds, which add up to the clock.
  const int timeAtTheEnd = statues().getUsedTime();
  int secondsReported = 0;
  for (const req_tower_room_next_wave& report : server().received<req_tower_room_next_wave>()) {
    secondsReported += report.secondsUsed;
  }
  EXPECT_EQ(secondsReported, timeAtTheEnd);
  EXPECT_THAT(server().received<req_leave_tower_room>(), SizeIs(1));
  stage().step(120);
  EXPECT_EQ(statues().getUsedTime(), timeAtTheEnd) << "the clock stops with the copy";

  // The result panel tells the waves and the time, and asks for the entries left.
  waitForResult(*this);
  EXPECT_TRUE(shows(Utils::makeStr("Waves held: 3, in %d min %d s.", timeAtTheEnd / 60, timeAtTheEnd % 60)));
  EXPECT_TRUE(shows(kWavesPaid));
  EXPECT_THAT(server().received<req_get_towerdefense_data>(), SizeIs(2));
  EXPECT_EQ(statues().getEnterTimes(), 2);
  stage().savePng("dungeons/statue-won.png");

  // Once more: the same square again, from the copy, with its waves and clock from the start; the words under the
  // button take the tap as the button does.
  tapText("Again");
  waitForAnswers();
  waitUntil([] { return statues().getUsedTime() <= 0 && defending(); }, "the square again");
  EXPECT_EQ(resultPanel(), nullptr);
  EXPECT_THAT(server().received<req_enter_tower_room>(),
              ElementsAre(Field(&req_enter_tower_room::again, 0), Field(&req_enter_tower_room::again, 1)));
  EXPECT_EQ(entriesOnServer(*this), 2);
  EXPECT_EQ(statues().getCurWave(), 1);
  EXPECT_FALSE(statues().lastWaveLaunched());
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the second count-down");
  test::fightUntil(*this, [] { return statues().getCurWave() == 2; });
  EXPECT_THAT(reportedWaves(*this), ElementsAre(isWave(1, 4), isWave(2, 5), isWave(3, 1), isWave(1, 4)));

  // Left alone, the second wave brings the worn statue down: the first wave counts as held.
  statues().getStatue()->setHp(30);
  waitUntil([] { return resultPanel() != nullptr; }, "the statue's fall", 120);
  EXPECT_EQ(Game::getState(), GameState::Lost);
  EXPECT_EQ(statues().getStatue()->getHp(), 0);
  EXPECT_TRUE(shows("Waves held: 1, in"));
  EXPECT_TRUE(shows(kWavesPaid));
  waitForAnswers();
  EXPECT_THAT(server().received<req_leave_tower_room>(), SizeIs(2));
  EXPECT_THAT(server().received<req_tower_room_next_wave>(), SizeIs(4));
}

TEST_F(Journey, ActivityHubStatueFallsAndShowsItsWounds) {
  addCharacter(defender());
  enterTown();
  openStatueList(*this);
  enterSquare(*this);
  Statue& statue = *statues().getStatue();
  const auto most = statue.getMaxHp();
  statue.damage(static_cast<int>(most / 2), nullptr, false);
  EXPECT_EQ(statue.standPose(), Statue::kCracked);
  statue.damage(static_cast<int>(most * 3 / 10), nullptr, false);
  EXPECT_EQ(statue.standPose(), Statue::kCrumbling);
  statue.damage(1, nullptr, false);
  EXPECT_EQ(statue.standPose(), Statue::kCrumbling);

  // A hit sparks with the statue's own effect; without that effect's row the statue only flashes.
  constexpr int kSparkTag = 13;
  const int godHit = std::exchange(SeparateResIDs::sGodHit, kOtherEffect);
  statue.hittedLight(Game::mMainRole);
  const auto* spark = statue.getChildByTag<GameObject>(kSparkTag);
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->getResID(), kOtherEffect);
  statue.removeChildByTag(kSparkTag);
  SeparateResIDs::sGodHit = kNoEffect;
  statue.hittedLight(Game::mMainRole);
  EXPECT_EQ(statue.getChildByTag(kSparkTag), nullptr);
  SeparateResIDs::sGodHit = godHit;

  statue.damage(static_cast<int>(statue.getHp()), nullptr, false);
  EXPECT_EQ(Game::getState(), GameState::Lost);
  waitForAnswers();
  EXPECT_THAT(server().received<req_leave_tower_room>(), SizeIs(1));
  EXPECT_THAT(server().received<req_tower_room_next_wave>(), IsEmpty());
  // A second fall after the end changes nothing.
  statues().defendFail();
  waitForAnswers();
  EXPECT_THAT(server().received<req_leave_tower_room>(), SizeIs(1));

  // No wave held, and the clock had not begun: the panel's text has no suffix and no time. Its town button leads home
  // without the copy's labels.
  waitForResult(*this);
  EXPECT_EQ(resultPanel()->resultText(), "Waves held: 0, in 0 min 0 s. ");
  // The panel already open takes no second result, nor asks again for the entries.
  showDefendStatue(true, 3, 40);
  waitForAnswers();
  EXPECT_EQ(resultPanel()->resultText(), "Waves held: 0, in 0 min 0 s. ");
  EXPECT_THAT(server().received<req_get_towerdefense_data>(), SizeIs(2));
  stage().savePng("dungeons/statue-fallen.png");
  tapHandler("onMenuItemGoCityClicked", kResultGoCity);
  waitForTown();
  EXPECT_EQ(statues().labels().waveText(), "");
  EXPECT_THAT(statues().preloads().files(), IsEmpty());
}

TEST_F(Journey, ActivityHubStatueIsLeftThroughTheBattleHud) {
  // The last entry of the day.
  addCharacter(defender(), [](practice::Character& character) {
    character.saved["defendStatue"]["day"] = static_cast<int>(Clock::now() / kSecondsPerDay);
    character.saved["defendStatue"]["used"] = 2;
  });
  setWindowSize({960, 640});
  enterTown();
  openStatueList(*this);
  EXPECT_EQ(statues().getEnterTimes(), 1);
  enterSquare(*this);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the end of the count-down");
  test::fightUntil(*this, [] { return statues().getCurWave() == 2; });
  tapHandler("onMenuItemGotoCityClicked");
  tapText("OK");
  waitForResult(*this);
  EXPECT_EQ(Game::getState(), GameState::Lost);
  EXPECT_THAT(server().received<req_leave_tower_room>(), SizeIs(1));
  EXPECT_TRUE(shows("Waves held: 1, in"));
  EXPECT_TRUE(shows(kWavesPaid));
  stage().savePng("dungeons/statue-given-up-960.png");
  // No entry is left: the panel's once-more only tells why.
  EXPECT_EQ(statues().getEnterTimes(), 0);
  press(*this, "onMenuItemOnceMore");
  EXPECT_TRUE(shows("You have no entries left today."));
  EXPECT_THAT(server().received<req_enter_tower_room>(), SizeIs(1));
  EXPECT_NE(resultPanel(), nullptr);
}

TEST_F(Journey, ActivityHubStatueRefusalsLoseNothing) {
  addCharacter(defender(), [](practice::Character& character) { character.energy = 100; });
  enterTown();
  openStatueList(*this);
  server().intercept<req_enter_tower_room>([](practice::Session& session, const req_enter_tower_room&) {
    ack_enter_tower_room answer;
    answer.errorCode = 91;
    session.send(answer);
  });
  press(*this, "onMenuItemStartClicked", kStatueDungeon);
  waitForText("Your level is too low for this copy.");
  EXPECT_NE(dungeons(), nullptr);
  EXPECT_TRUE(Game::mainRoleIsInTown());
  // The lock was let go: the next press asks again, and an unknown refusal says nothing.
  server().intercept<req_enter_tower_room>([](practice::Session& session, const req_enter_tower_room&) {
    ack_enter_tower_room answer;
    answer.errorCode = 7;
    session.send(answer);
  });
  press(*this, "onMenuItemStartClicked", kStatueDungeon);
  EXPECT_THAT(server().received<req_enter_tower_room>(), SizeIs(2));
  EXPECT_NE(dungeons(), nullptr);
  EXPECT_EQ(entriesOnServer(*this), 0);
  EXPECT_EQ(Game::mMainRole->getFat(), 100);

  // Without entries the button tells why and asks nothing.
  statues().setEnterTimes(0);
  press(*this, "onMenuItemStartClicked", kStatueDungeon);
  EXPECT_TRUE(shows("You have no entries left today."));
  EXPECT_THAT(server().received<req_enter_tower_room>(), SizeIs(2));

  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(dungeons(), nullptr);
}

TEST_F(Journey, ActivityHubStatueTakesOddLists) {
  // Seven defences, one named in CJK with a % sign, one whose square has no scene.
  std::string table = "[God_Dungeons]\ndungeon_list=11;12;13;14;15;16;17\n";
  for (int id = 11; id <= 17; ++id) {
    const std::string name = id == 12 ? "雕像 100% 广场" : "Square " + std::to_string(id);
    const int map = id == 13 ? 599999 : kSquare;
    table += "[" + std::to_string(id) + "]\ndungeonid=" + std::to_string(id) + "\ndungeonname=" + name +
             "\ndifficulty=1\nfloor=1\nfirstmap=" + std::to_string(map) +
             "\nminlvl=5\nenergy_consumption=10\ndropname=Iron Ore|%s Shard\nicon=Dungeon_4.png\n";
  }
  overrideTable("dungeon.ini", table);
  setWindowSize({960, 640});
  addCharacter(defender());
  enterTown();
  openStatueList(*this);
  EXPECT_EQ(dungeons()->pageCount(), 3);
  EXPECT_THAT(texts(), IsSupersetOf({"雕像 100% 广场", "1/3"}));
  EXPECT_TRUE(shows("%s Shard"));
  stage().savePng("dungeons/statue-long-list.png");

  // The square without a scene is refused by the server, and nothing is entered.
  press(*this, "onMenuItemStartClicked", 13);
  EXPECT_THAT(server().received<req_enter_tower_room>(), SizeIs(1));
  EXPECT_TRUE(Game::mainRoleIsInTown());
  EXPECT_NE(dungeons(), nullptr);
  press(*this, "onMenuItemCloseClicked");

  // An empty list still opens, on one page.
  showDungeonsUI(SceneType::Dungeon);
  waitUntil([] { return dungeons() != nullptr; }, "the empty list");
  EXPECT_EQ(dungeons()->pageCount(), 1);
  EXPECT_TRUE(shows("1/1"));
}
