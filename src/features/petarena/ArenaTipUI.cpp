/*
 * Fills the tip that tells how a fight ended and sends the player on when its button is tapped. A
 * free function for each kind of fight opens the screen and hands the outcome to the matching
 * setter, which lets showOutcome write the win picture and then fills the figures inside one
 * panel. The tip keeps nothing of the fight: the button reads the main role's scene type at the
 * moment of the tap and picks the way out from that.
 */
#include "features/petarena/ArenaTipUI.h"

#include <cstdlib>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/world/SceneType.h"
#include "core/World.h"
#include "core/sync/SyncFightingMgr.h"
#include "features/arena/Arena.h"
#include "features/crosswar/CrossWar.h"
#include "features/petarena/PetArena.h"
#include "features/petarena/PetArenaMgr.h"
#include "uilogic/Screen.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/FightCues.h"
#include "uilogic/widgets/MaskingButton.h"

namespace {

enum Tag {
  kPanel = 1200,
  kResultImage = 1201,
  kResultText = 1202,
  kFirstValue = 1203,
  kSecondValue = 1204,
  kFirstCaption = 1213,
  kSecondCaption = 1214
};
enum Text {
  kTextWon = 10972,
  kTextPoints = 10973,
  kTextChange = 10974,
  kTextFightWon = 10975,
  kTextMedals = 66186,
  kTextHonour = 66178,
};

}  // namespace

ZORQ_SCREEN(ArenaTipUI, .layout = "ArenaTipUI.layout", .depth = 200, .mode = ScreenMode::Overlay);

void showPetArenaTipUI(bool won, int first, int second) {
  uiMgr().show<ArenaTipUI>([&](ArenaTipUI& tip) { tip.setPetArenaData(won, first, second); });
}

ArenaTipUI::ArenaTipUI() {
  on("onMenuItemGoCityClicked", &ArenaTipUI::onMenuItemGoCityClicked);
  answerKeys("onMenuItemGoCityClicked", "onMenuItemGoCityClicked");
  MaskingButton::createMaskingButton(this, screenCenter(), 0, kModalPriority);
}

void ArenaTipUI::onEnter() {
  UILayer::onEnter();
  stopFightControls();
}

void showSynPvpArenaTipUI(bool won, int first, int second) {
  uiMgr().show<ArenaTipUI>([&](ArenaTipUI& tip) { tip.setSynPvpData(won, first, second); });
}

void showCsPvpArenaTipUI(bool won, int first) {
  uiMgr().show<ArenaTipUI>([&](ArenaTipUI& tip) { tip.setCsPvpData(won, first); });
}

// Only a win writes anything. After a loss the picture and text stay as the layout has them, so
// the layout itself must carry the look of a defeat.
void ArenaTipUI::showOutcome(bool won, int winText) {
  if (!won) return;
  sprite(kPanel, kResultImage).setImage("BattleAcounts_Win.png");
  label(kPanel, kResultText).setString(localText(winText));
}

// The sign is written apart from the number: a change of -12 reads "- 12", 12 reads "+ 12" and 0
// reads "+ 0".
void ArenaTipUI::setPetArenaData(bool won, int value, int change) {
  showOutcome(won, kTextWon);
  label(kPanel, kFirstCaption).setString(localText(kTextPoints));
  label(kPanel, kFirstValue).setString(Utils::makeStr("%d", value));
  label(kPanel, kSecondCaption).setString(localText(kTextChange));
  label(kPanel, kSecondValue)
      .setString(change < 0 ? Utils::makeStr("- %d", std::abs(change)) : Utils::makeStr("+ %d", change));
}

// This kind of fight has one figure, so the second caption and its value are hidden together.
void ArenaTipUI::setCsPvpData(bool won, int value) {
  showOutcome(won, kTextWon);
  label(kPanel, kFirstCaption).setString(localText(kTextPoints));
  label(kPanel, kFirstValue).setString(Utils::makeStr("%d", value));
  for (const int tag : {kSecondCaption, kSecondValue}) node(kPanel, tag).setVisible(false);
}

// Outside a synchronised arena the panel is left untouched, with the layout's own texts.
void ArenaTipUI::setSynPvpData(bool won, int first, int second) {
  if (World::getMainRoleSceneType() != SceneType::SyncArena) return;
  showOutcome(won, kTextFightWon);
  label(kPanel, kFirstCaption).setString(localText(kTextMedals));
  label(kPanel, kFirstValue).setString(Utils::makeStr("%d", first));
  label(kPanel, kSecondCaption).setString(localText(kTextHonour));
  label(kPanel, kSecondValue).setString(Utils::makeStr("%d", second));
}

void ArenaTipUI::setData(bool won, int first, int second) {
  showOutcome(won, kTextFightWon);
  label(kPanel, kFirstValue).setString(Utils::makeStr("%d", first));
  label(kPanel, kSecondValue).setString(Utils::makeStr("%d", second));
}

// The pets are taken out before the arena is asked for again, because the answer to that request
// moves the player to town. In a scene of another kind the tap just closes the tip.
void ArenaTipUI::onMenuItemGoCityClicked() {
  switch (World::getMainRoleSceneType()) {
    case SceneType::Arena: PvPMgr::reqGetPvpData(1); break;
    case SceneType::CrossServerWar: CrossServiceWarMgr::reqRoleInfo(); break;
    case SceneType::PetArena:
      PetArenaMgr::mCurrent->takePetsOutOfScene();
      PetArenaMgr::reqGetPetArenaData();
      break;
    case SceneType::SyncPvp:
    case SceneType::SyncArena: World::mSyncFightingMgr->reqLeaveSyncScene(); break;
    default: break;
  }
  close();
}
