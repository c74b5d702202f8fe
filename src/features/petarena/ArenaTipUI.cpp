#include "features/petarena/ArenaTipUI.h"

#include <cstdlib>

#include "app/game/Game.h"
#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/world/SceneType.h"
#include "features/petarena/PetArenaMgr.h"
#include "uilogic/Screen.h"
#include "uilogic/UIMgr.h"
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
enum Text { kTextWon = 10972, kTextPoints = 10973, kTextChange = 10974 };

}  // namespace

ZORQ_SCREEN(ArenaTipUI, .layout = "ArenaTipUI.layout", .depth = 200, .mode = ScreenMode::Overlay);

void UIMgr::showPetArenaTipUI(bool won, int first, int second) {
  show<ArenaTipUI>([&](ArenaTipUI& tip) { tip.setPetArenaData(won, first, second); });
}

ArenaTipUI::ArenaTipUI() {
  on("onMenuItemGoCityClicked", &ArenaTipUI::onMenuItemGoCityClicked);
  answerKeys("onMenuItemGoCityClicked", "onMenuItemGoCityClicked");
  MaskingButton::createMaskingButton(this, screenCenter(), 0, kModalPriority);
}

void ArenaTipUI::setPetArenaData(bool won, int value, int change) {
  if (won) {
    sprite(kPanel, kResultImage).setImage("BattleAcounts_Win.png");
    label(kPanel, kResultText).setString(localText(kTextWon));
  }
  label(kPanel, kFirstCaption).setString(localText(kTextPoints));
  label(kPanel, kFirstValue).setString(Utils::makeStr("%d", value));
  label(kPanel, kSecondCaption).setString(localText(kTextChange));
  label(kPanel, kSecondValue)
      .setString(change < 0 ? Utils::makeStr("- %d", std::abs(change)) : Utils::makeStr("+ %d", change));
}

void ArenaTipUI::onMenuItemGoCityClicked() {
  if (Game::getMainRoleSceneType() == SceneType::PetArena) {
    Game::mActivityMgr->mPetArenaMgr->takePetsOutOfScene();
    PetArenaMgr::reqGetPetArenaData();
  }
  close();
}
