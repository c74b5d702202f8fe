// The copies fought against a clock: the mystical copies from the activity hub, with their timed monsters, the boss
// offer and the awards; and the time-limited monster copy, its accounts and its card flop.

#include "app/game/Game.h"
#include "core/object/SpecialMonsters.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/activity/ActivityUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/mysticalcopy/FailAwardUI.h"
#include "features/mysticalcopy/MysticalCopyMgr.h"
#include "features/mysticalcopy/MysticalCopyTipsUI.h"
#include "features/mysticalcopy/MysticalCopyUI.h"
#include "practice_server/Session.h"
#include "protocol/messages/MysticalCopy.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogUI.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kMysticalActivity = 12;
constexpr int kGlade = 506201;
constexpr int kThicket = 506202;
constexpr int kHeart = 506203;
constexpr int kMarsh = 506204;
constexpr int kTimedSlime = 1001;
constexpr int kOgre = 1004;

MysticalCopyMgr& copies() { return *Game::mActivityMgr->mMysticalCopyMgr; }
MysticalCopyUI* copyList() { return uiMgr().find<MysticalCopyUI>(); }
MysticalCopyTipsUI* tips() { return uiMgr().find<MysticalCopyTipsUI>(); }
bool dialogIsOpen() { return copyList() && test::findByTags(*copyList(), {1700})->getPositionX() < 3000; }
bool inCopy() { return Game::getMainRoleSceneType() == SceneType::MysticalCopy; }

Journey::Hero levelTwenty() { return {.name = "Robin", .level = 20}; }

void openMysticalCopies(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  const auto cell = [] {
    ActivityUI* hub = uiMgr().find<ActivityUI>();
    return hub ? test::findByHandler(*hub, "onDescAwardTouchUpInsideClicked", kMysticalActivity) : nullptr;
  };
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() != nullptr; }, "the activity hub");
  for (int page = 1; page < uiMgr().find<ActivityUI>()->pageCount() && !cell(); ++page) {
    press(journey, "onMenuItemRightClicked");
  }
  press(journey, "onDescAwardTouchUpInsideClicked", kMysticalActivity);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return copyList() != nullptr; }, "the mystical copies");
}

/// Taps the column of `scene` in the list.
void tapCopy(Journey& journey, int scene) { press(journey, "onTouchUpInside", scene); }

int energy() { return Game::mMainRole->getFat(); }

}  // namespace

TEST_F(Journey, TimedCopyMysticalIsClearedWithItsTimedMonsterAndItsBoss) {
  addCharacter(levelTwenty());
  enterTown();
  openMysticalCopies(*this);
  EXPECT_THAT(server().received<req_get_mystical_copylist>(), SizeIs(1));
  EXPECT_EQ(uiMgr().find<ActivityUI>(), nullptr) << "the list takes the hub's place";
  // The open boss first, then the one whose copies wait, on one page; every column names its first drop and cost.
  EXPECT_EQ(copyList()->pageCount(), 1);
  EXPECT_THAT(texts(), IsSupersetOf({"Ogre of the Mists", "Wraith of the Marsh", "Not yet open", "Normal", "Hard",
                                     "Nightmare", "Energy: 5", "Ember Shard", "100%", "1/1"}));
  stage().savePng("mysticalcopy/list.png");

  // The wraith's copies are not open: a tap on them opens nothing.
  tapCopy(*this, kMarsh);
  EXPECT_FALSE(dialogIsOpen());

  tapCopy(*this, kGlade);
  ASSERT_TRUE(dialogIsOpen());
  EXPECT_TRUE(shows("Misty Glade"));
  EXPECT_THAT(texts(), IsSupersetOf({"Iron Ore", "Moon Dust", "Energy Tonic"}));
  EXPECT_FALSE(
      test::findByHandler(*copyList(), "onMenuItemSweepCopyClicked")->isVisible() &&
      static_cast<engine::MenuItem*>(test::findByHandler(*copyList(), "onMenuItemSweepCopyClicked"))->isEnabled())
      << "a copy not yet passed cannot be swept";
  stage().savePng("mysticalcopy/entry.png");

  const int energyBefore = energy();
  press(*this, "onMenuItemGotoCityClicked");
  waitUntil(inCopy, "the mystical copy");
  EXPECT_EQ(copyList(), nullptr);
  EXPECT_EQ(Game::mMainRole->getSceneID(), kGlade);
  EXPECT_THAT(
      server().received<req_enter_mysticalcopy>(),
      ElementsAre(AllOf(Field(&req_enter_mysticalcopy::listId, 1), Field(&req_enter_mysticalcopy::sceneId, kGlade),
                        Field(&req_enter_mysticalcopy::again, 0))));
  waitUntil([this, energyBefore] { return energy() == energyBefore - 5; }, "the copy's energy");
  ASSERT_EQ(copies().mTimeMonsterList.size(), 1u);

  // The first area is fought; the timed monster waits in the second, whose countdown starts when the hero gets there.
  test::fightUntil(*this, [] { return tips() != nullptr && copies().mCurTimeMonster.get() != nullptr; });
  EXPECT_EQ(copies().getCurTimer(), 60);
  EXPECT_TRUE(shows("Runs off in"));
  stage().savePng("mysticalcopy/countdown.png");

  // Killed in time: the countdown stops and the kill is counted.
  test::fightUntil(*this, [] { return !copies().mKilledMonsterList.empty(); });
  EXPECT_THAT(copies().mKilledMonsterList, ElementsAre(kTimedSlime));
  EXPECT_TRUE(shows("x1"));

  // The copy is cleared: the pass reports the kill, and the server offers its boss.
  waitUntil([] { return uiMgr().isOpen("CommonDialogUI"); }, "the boss offer");
  EXPECT_THAT(server().received<req_pass_mysticalcopy>(),
              ElementsAre(AllOf(Field(&req_pass_mysticalcopy::passed, 1),
                                Field(&req_pass_mysticalcopy::killedMonsterIds, ElementsAre(kTimedSlime)))));
  EXPECT_TRUE(shows("A boss appears!"));
  stage().savePng("mysticalcopy/boss-offer.png");
  tapText("Challenge");
  waitForAnswers();
  EXPECT_TRUE(copies().mBossChallenged);

  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  EXPECT_EQ(copies().getKillBossTypeID(), kOgre);
  EXPECT_THAT(server().received<req_leave_mysticalcopy>(),
              ElementsAre(AllOf(Field(&req_leave_mysticalcopy::sceneId, kGlade),
                                Field(&req_leave_mysticalcopy::killedBossId, kOgre))));
  server().withSession(
      [](practice::Session& session) { EXPECT_EQ(session.character().saved["mysticalCopy"]["entries"].asInt(), 1); });
  test::takeTheAwardHome(*this, "mysticalcopy/victory.png");
  EXPECT_EQ(tips(), nullptr);
}
