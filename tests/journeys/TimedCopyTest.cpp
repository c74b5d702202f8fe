// The timed and score copies of the town: the hall of fame from the HUD, the torture copy and the dragon trial from
// the trials screen.

#include <optional>

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/famoushall/FamousHall.h"
#include "features/famoushall/FamousHallUI.h"
#include "features/worldboss/WorldBossResultUI.h"
#include "graph/Graph.h"
#include "practice_server/Session.h"
#include "protocol/messages/FamesHall.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kHallScene = 501224;

FamousDungeMgr& hall() { return *FamousDungeMgr::mCurrent; }
FamousHallUI* hallScreen() { return uiMgr().find<FamousHallUI>(); }
WorldBossResultUI* result() { return uiMgr().find<WorldBossResultUI>(); }
bool inHall() { return Game::getMainRoleSceneType() == SceneType::FamousDungeon && FightingUI::current(); }

Journey::Hero levelTwenty() { return {.name = "Robin", .level = 20}; }

std::string hallText(std::initializer_list<int> tags) {
  return test::findByTags<engine::Label>(*hallScreen(), tags)->getString();
}

bool startIsEnabled() { return test::findByTags<engine::MenuItem>(*hallScreen(), {10002, 1001, 1002})->isEnabled(); }

/// The figures of the chosen wave, once their skeletons are in.
int standingFigures() {
  int count = 0;
  for (engine::Node* node : test::allNodes(*hallScreen())) {
    if (const auto* figure = dynamic_cast<Graph*>(node); figure && figure->getArmature()) ++count;
  }
  return count;
}

void openHall(Journey& journey) {
  press(journey, "onMenuItemFamousHallClicked");
  journey.waitUntil([] { return hallScreen() != nullptr; }, "the hall of fame");
}

/// The famous players of every wave's cells, by wave.
std::vector<int> listedWaves() {
  std::vector<int> waves;
  engine::TableView* table = hallScreen()->waveList()->table();
  for (int i = 0; i < table->getCellCount(); ++i) {
    if (const engine::TableViewCell* cell = table->cellAtIndex(i)) waves.push_back(cell->getTag());
  }
  return waves;
}

}  // namespace

TEST_F(Journey, TimedCopyHallOfFameWaveIsFoughtFromTheHudToItsResultAndBack) {
  addCharacter(levelTwenty());
  enterTown();
  openHall(*this);
  // With no famous players held, their list comes first, and its answer asks for the waves.
  EXPECT_THAT(server().received<req_fameshall_fameslist>(), SizeIs(1));
  EXPECT_THAT(server().received<req_fameshall_player_data>(),
              ElementsAre(Field(&req_fameshall_player_data::listVersion, 0)));
  EXPECT_EQ(hall().getCurWave(), 1);
  EXPECT_THAT(listedWaves(), ElementsAre(1, 2, 3));
  EXPECT_EQ(hallText({10002, 1402}), "Hall of Aldric");
  EXPECT_TRUE(shows("Aldric"));
  EXPECT_TRUE(shows("Dagny"));
  EXPECT_TRUE(startIsEnabled());
  waitUntil([] { return standingFigures() == 4; }, "the four famous players");
  stage().step(30);
  stage().savePng("famoushall/hall.png");
  EXPECT_THAT(test::textFitFindings(*hallScreen(), "FamousHallUI", {}), IsEmpty())
      << "the wave's name once, and the texts between the pillars";
  {
    // Fight stands on the stage between the pillars, which take the picture's outer fifths (their bases 9% wide).
    engine::Rect picture;
    for (engine::Node* node : test::allNodes(*hallScreen())) {
      const auto* sprite = dynamic_cast<engine::Sprite*>(node);
      if (sprite && sprite->getImageName() == "FamousHall_bg.png") picture = node->getWorldBoundingBox();
    }
    ASSERT_GT(picture.size.width, 0);
    const float inner = picture.size.width * (0.4f - 0.09f);
    const engine::Rect fight = test::findByHandler(*hallScreen(), "onMenuItemPVPGotoClicked")->getWorldBoundingBox();
    EXPECT_GE(fight.minX(), picture.center().x - inner);
    EXPECT_LE(fight.maxX(), picture.center().x + inner);
    EXPECT_GE(fight.minY(), picture.minY());
  }

  // Another wave shows its players, but only the current one may be started.
  tapText("Hall of Brenna");
  EXPECT_EQ(hallText({10002, 1402}), "Hall of Brenna");
  EXPECT_FALSE(startIsEnabled());
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(hallScreen(), nullptr);
  openHall(*this);
  EXPECT_THAT(server().received<req_fameshall_fameslist>(), SizeIs(1)) << "the list is held";
  EXPECT_THAT(server().received<req_fameshall_player_data>(), SizeIs(2));
  EXPECT_TRUE(startIsEnabled());

  press(*this, "onMenuItemPVPGotoClicked");
  waitUntil(inHall, "the hall's copy");
  EXPECT_THAT(server().received<req_fameshall_beginBattle>(),
              ElementsAre(AllOf(Field(&req_fameshall_beginBattle::wave, 1),
                                Field(&req_fameshall_beginBattle::sceneId, kHallScene))));
  EXPECT_EQ(hallScreen(), nullptr);
  EXPECT_EQ(hall().getCurTimeLimit(), 90);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight");
  waitUntil([this] { return shows("01:2"); }, "the countdown");

  test::fightUntil(*this, [] { return result() != nullptr; });
  EXPECT_THAT(server().received<req_finish_famesHall>(),
              ElementsAre(AllOf(Field(&req_finish_famesHall::outcome, 2), Field(&req_finish_famesHall::wave, 1))));
  EXPECT_TRUE(shows("Your awards:"));
  EXPECT_TRUE(shows("500")) << "the wave's gold";
  // The wave pays the shard and the gold: two slots, each holding its award, in the middle of the row.
  float shownX = 0;
  int shown = 0;
  for (int slot = 1401; slot <= 1403; ++slot) {
    const auto* frame = test::findByTags<engine::Node>(*result(), {1200, 1300, slot});
    ASSERT_NE(frame, nullptr) << slot;
    if (!frame->isVisible()) continue;
    ++shown;
    shownX += frame->getPositionX();
    const auto* holder = test::findByTags<engine::Node>(*result(), {1200, 1300, slot + 100});
    EXPECT_TRUE(holder && !holder->getChildren().empty()) << "an empty frame among the awards at " << slot;
  }
  EXPECT_EQ(shown, 2);
  EXPECT_NEAR(shownX, 0, 1) << "the awards off the middle of the row";
  stage().savePng("famoushall/result.png");

  // The panel's button asks for the waves again, whose answer brings the player home to the hall.
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  waitUntil([] { return hallScreen() != nullptr; }, "the hall again");
  EXPECT_EQ(hall().getCurWave(), 2);
  EXPECT_EQ(hall().getTopWave(), 1);
  EXPECT_FALSE(shows("00:"));
  // The passed wave wears its mark inside its cell, off its name's letters.
  engine::TableViewCell* passed = hallScreen()->waveList()->table()->cellAtIndex(0);
  ASSERT_NE(passed, nullptr);
  const engine::Node* mark = passed->getChildByTag(1002);
  auto* name = passed->getChildByTag<engine::Label>(1001);
  ASSERT_TRUE(mark && name);
  EXPECT_TRUE(mark->isVisible());
  const std::optional<engine::Rect> letters = test::inkInWindow(*name);
  ASSERT_TRUE(letters);
  const engine::Rect markBox = mark->getWorldBoundingBox();
  EXPECT_FALSE(letters->intersects(markBox))
      << "the mark over \"Hall of Aldric\": " << markBox.minX() << "," << markBox.minY() << " over letters to "
      << letters->maxX() << "," << letters->maxY();
  EXPECT_LE(mark->getBoundingBox().maxX(), FamousWave::kCellSize.width);
  EXPECT_LE(mark->getBoundingBox().maxY(), FamousWave::kCellSize.height);
  stage().savePng("famoushall/passed.png");
  server().withSession(
      [](practice::Session& session) { EXPECT_EQ(session.character().saved["famesHall"]["current"].asInt(), 2); });
}

TEST_F(Journey, TimedCopyHallOfFameClimbedToTheTopOffersNoWave) {
  addCharacter(levelTwenty(), [](practice::Character& character) {
    character.saved["famesHall"]["current"] = 4;
    character.saved["famesHall"]["top"] = 3;
  });
  enterTown();
  openHall(*this);
  // The highest wave is chosen, and the start stays shut, as the current one lies beyond the hall.
  EXPECT_TRUE(shows("You have climbed every wave"));
  EXPECT_EQ(hallScreen()->waveList()->selectedWave(), 3);
  EXPECT_FALSE(startIsEnabled());
  EXPECT_THAT(listedWaves(), ElementsAre(1, 2, 3));
}

TEST(FamousDungeMgr, CountdownShowsTwoDigitMinutesAndSeconds) {
  const std::pair<int, const char*> cases[] = {{-3, "00:00"}, {0, "00:00"},   {1, "00:01"},
                                               {65, "01:05"}, {600, "10:00"}, {6000, "100:00"}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(FamousDungeMgr::timeText(seconds), shown) << seconds;
}
