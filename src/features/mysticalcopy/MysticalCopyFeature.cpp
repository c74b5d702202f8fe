// The one place that joins the mystical copies to the game.

#include "core/World.h"
#include "features/activity/Activity.h"
#include "features/copy/Copy.h"
#include "features/mysticalcopy/FailAwardUI.h"
#include "features/mysticalcopy/MysticalCopy.h"
#include "features/mysticalcopy/MysticalCopyMgr.h"
#include "features/mysticalcopy/MysticalCopyTipsUI.h"
#include "features/quest/Quest.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/CopyResultEvents.h"
#include "hooks/Feature.h"
#include "hooks/ModeEvents.h"
#include "hooks/TestToolEvents.h"
#include "uilogic/UIMgr.h"

namespace {

// Gives the pointer itself by reference, so its holder can be replaced through it, and the
// handlers below read whichever manager is current when their event comes.
MysticalCopyMgr*& manager() { return MysticalCopyMgr::mCurrent; }

}  // namespace

ZORQ_FEATURE(MysticalCopy) {
  addActivityHubEntry(kMysticalCopiesActivity, [](int) { manager()->reqGetCopyIndex(); });
  feature.manager(
      +[]() -> MysticalCopyMgr*& { return manager(); }, ManagerRank::MysticalCopy);
  feature.outsideTown<MysticalCopyTipsUI>(ScreenPlace::Battle);
  feature.outsideTown<FailAwardUI>(ScreenPlace::Battle);
  feature.on<TimeMonsterKilled>([](const TimeMonsterKilled& killed) {
    if (killed.type == SceneType::MysticalCopy) manager()->stopReciprocal();
  });
  feature.on<CutSceneEnded>([](const CutSceneEnded& ended) {
    // The order of the tests matters: the scene type keeps other copies out, and
    // isRandomMonsterInArea also picks the monster and the seconds that beginReciprocal then
    // shows.
    if (ended.type == SceneType::MysticalCopy && manager()->isRandomMonsterInArea()) manager()->beginReciprocal();
  });
  feature.on<CopyCleared>([](const CopyCleared& cleared) {
    if (cleared.type == SceneType::MysticalCopy) manager()->allMonsterClear();
  });
  feature.on<TestToolOneKeyPassed>([](const TestToolOneKeyPassed& pass) {
    // This leaves mPassed as it is; ackPassMysticalcopy sets it when the server's answer comes.
    if (pass.type == SceneType::MysticalCopy) manager()->reqPassAtOnce();
  });
  feature.on<PetCampLed>([](const PetCampLed&) {
    // Set before the request, because openScreenIfAsked reads and clears it when the list arrives.
    manager()->mAskedByQuest = true;
    manager()->reqGetCopyIndex();
  });
  feature.on<MysticalBossDialogEnded>([](const MysticalBossDialogEnded&) { manager()->dialogEnd(); });
  feature.on<MainRoleDefeated>([](const MainRoleDefeated& defeated) {
    if (defeated.type == SceneType::MysticalCopy) manager()->mysticalCopyDead();
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (given.sceneType == static_cast<int>(SceneType::MysticalCopy)) manager()->mysticalCopyGiveUp();
  });
  feature.on<AwardSentByMail>([](const AwardSentByMail& mailed) {
    // In the boss stage every end, a death or a give-up too, leaves by the pass screen, which tells the notice.
    if (World::getMainRoleSceneType() == SceneType::MysticalCopy && manager())
      holdAwardMailedForThePass(mailed, manager()->mPassed);
  });
  feature.on<CopyResultLeft>([](const CopyResultLeft&) { MysticalCopyTipsUI::closeTips(); });
  feature.on<CopyPlayAgain>([](const CopyPlayAgain& again) {
    if (again.type != SceneType::MysticalCopy) return;
    // The tips still show the last run's kills, so they go before the copy is entered again.
    uiMgr().close<MysticalCopyTipsUI>();
    // The last list index is used again, and `true` lets ackEnterMysticalCopy take an answer that
    // finds the character outside town.
    manager()->reqEnterMysticalCopy(manager()->getIndex(), again.sceneId, true);
  });
}
