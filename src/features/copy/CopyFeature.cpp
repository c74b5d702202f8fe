// The one place that joins the copies to the game.

#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/copy/BattleFaileUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/copy/CityAwardUI.h"
#include "features/copy/Copy.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/copy/TreasureBoxUI.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/BattleHudScreenEvents.h"
#include "hooks/CopyEvents.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/ModeEvents.h"
#include "hooks/ScreenAskEvents.h"
#include "hooks/SyncScreenEvents.h"
#include "hooks/TestToolEvents.h"
#include "protocol/messages/Copy.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

namespace {

// Passed to showFail with an empty string for each scene type that endsInPlainDefeat accepts.
constexpr int kPlainDefeat = 10;  // the count that the failure panel shows
constexpr int kCopyPassed = 2;
constexpr int kOneKeyStars = 2;

// Null while the dialog is not open. The handlers look it up at each event instead of keeping a
// pointer, so an energy, potion or entry change with no dialog open does nothing.
LevelChooseDialog* chooser() { return uiMgr().find<LevelChooseDialog>(); }

/// The copies whose defeat is the plain failure panel.
bool endsInPlainDefeat(SceneType type) {
  using enum SceneType;
  return type == NormalCopy || type == EliteCopy || type == HireCopy || type == BlueprintCopy || type == PetEliteCopy ||
         type == PetAdventure;
}

// The dialog is looked up again after the opening call, and filled only if it is there. The energy
// value comes last, since it is taken from the copy that the dialog shows once its list is in.
void openAtPortal(const CopyPortalReached& portal) {
  showLevelChooseDialog(SceneType::NormalCopy);
  LevelChooseDialog* opened = chooser();
  if (!opened) return;
  opened->setCityName(portal.townSceneId);
  opened->AddLevelDate(portal.copies);
  opened->setEnergyValueShow(opened->shownCopy());
}

/// The copies whose end is the plain report, which the test tool's one-key pass sends as a win.
bool endsInPlainReport(SceneType type) {
  using enum SceneType;
  return type == NormalCopy || type == EliteCopy || type == HireCopy || type == BlueprintCopy;
}

// Needs a hero in the world. Sending changes nothing locally: the game state turns to Won in
// hander_ack_finishcopy, once the answer accepts the report.
void reportPassedAtOnce() {
  const MainRole& role = *World::mMainRole;
  req_finishcopy request;
  request.sceneId = role.getSceneID();
  request.stars = kOneKeyStars;
  request.maxCombo = role.getMaxHitStatistics();
  request.monstersKilled = role.getMonsterDeadNum();
  request.outcome = kCopyPassed;
  Tcp::send(request);
}

}  // namespace

ZORQ_FEATURE(Copies) {
  feature.on<CopyPortalReached>(openAtPortal);
  feature.on<CopyChooserOpenAsked>(
      [](const CopyChooserOpenAsked& asked) { *asked.open = uiMgr().find<LevelChooseDialog>() != nullptr; });
  // The publisher in CopyResults.cpp lends a pointer to a local flag, valid only until its publish
  // returns, and shows a notice of its own if the flag is still false. Scene types other than
  // these two are left to that notice, unless another listener sets the flag.
  feature.on<AwardSentByMail>([](const AwardSentByMail& mailed) {
    const SceneType type = World::getMainRoleSceneType();
    if (type == SceneType::NormalCopy || type == SceneType::EliteCopy) holdAwardMailedForThePass(mailed);
  });
  feature.on<BattleHudBuilt>([](const BattleHudBuilt&) { BattleSuccessUI::noVictoryFollows(false); });
  // Only town turns the flag on; entering another scene leaves it as it was, until a battle HUD is
  // built and clears it.
  feature.on<SceneEntered>([](const SceneEntered& entered) {
    if (entered.sceneType == static_cast<int>(SceneType::Town)) BattleSuccessUI::noVictoryFollows(true);
  });
  feature.on<DefeatDetailsEnded>([](const DefeatDetailsEnded&) { uiMgr().close<BattleFaileUI>(); });
  // The failure panel goes in either case, the victory screen only when the event asks for it.
  feature.on<SyncResultsClosing>([](const SyncResultsClosing& closing) {
    uiMgr().close<BattleFaileUI>();
    if (closing.passToo) uiMgr().close<BattleSuccessUI>();
  });
  feature.on<MainRoleDefeated>([](const MainRoleDefeated& defeat) {
    if (endsInPlainDefeat(defeat.type)) showFail("", kPlainDefeat);
  });
  // Narrower than the defeat list: PetEliteCopy and PetAdventure show the plain failure panel, yet
  // a one-key pass there sends no req_finishcopy from here.
  feature.on<TestToolOneKeyPassed>([](const TestToolOneKeyPassed& pass) {
    if (endsInPlainReport(pass.type)) reportPassedAtOnce();
  });
  feature.on<EnergyChanged>([](const EnergyChanged&) {
    if (LevelChooseDialog* open = chooser()) open->setMyEnergyFValueShow();
  });
  feature.on<DoublePotionsChanged>([](const DoublePotionsChanged&) {
    if (LevelChooseDialog* open = chooser()) open->setPotionNum();
  });
  feature.on<CopyEntriesChanged>([](const CopyEntriesChanged& changed) {
    if (LevelChooseDialog* open = chooser()) open->setRemainingNum(changed.entries);
  });
  // What a copy shows as it ends: the player is still in it.
  feature.outsideTown<BattleFaileUI>(ScreenPlace::Battle);
  feature.outsideTown<BattleSuccessUI>(ScreenPlace::Battle);
  feature.outsideTown<CityAwardUI>(ScreenPlace::Battle);
  feature.outsideTown<TreasureBoxUI>(ScreenPlace::Battle);
}
