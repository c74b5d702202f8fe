#include "uilogic/widgets/FightCues.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/NineSlice.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

constexpr const char* kCountImages[] = {"battle_go.png", "countdown_1.png", "countdown_2.png", "countdown_3.png"};
constexpr float kPulseSeconds = 0.1f;

enum HudTag { kFightState = 1800, kFightStateText = 1150 };
constexpr int kTextAutoBattle = 66336;
constexpr int kTextPetsFighting = 66337;

/// A cue's figure at the window's middle, where the hero's head often stands. It is drawn as a plate, at its picture's
/// size, as the HUD's panels are: a name over a head that it would cut is left out while it shows (HudCaptions).
NineSlice& addCueFigure(Node& cue, const char* image) {
  auto* figure = make<NineSlice>(image);
  figure->setPosition(screenCenter());
  cue.addChild(figure);
  return *figure;
}

void setJoystickActive(bool active) {
  BattleHud* hud = BattleHud::current();
  if (Joystick* stick = hud ? hud->GetJoyStickPointer() : nullptr) active ? stick->Active() : stick->Inactive();
}

/// Holds every touch while the count runs, but for those on the auto battle's button: auto battle chosen then starts
/// with the fight.
class CountDownBlocker : public Layer {
 public:
  CountDownBlocker() {
    setTouchPriority(kModalPriority);
    setTouchEnabled(true);
  }

  bool onTouchBegan(const Touch& touch) override {
    const BattleHud* hud = BattleHud::current();
    const Node* button = hud ? hud->autoBattleButton() : nullptr;
    return !(button && button->containsWorldPoint(touch.location));
  }
};

}  // namespace

CNumShow::CNumShow(int startCount) : mCount(std::clamp(startCount, 0, kMaxCount)) {
  addChild(make<CountDownBlocker>());
  mCountFigure = &addCueFigure(*this, kCountImages[mCount]);
  schedule(&CNumShow::RefreshData, 1);
}

void CNumShow::RefreshData() {
  if (mCount > 0) {
    mCountFigure->setImage(kCountImages[--mCount]);
    mCountFigure->setContentSize(mCountFigure->getOriginalSize());
    return;
  }
  stopCount();
  if (coreSide().isPlaying()) World::startFighting();
}

void CNumShow::stopCount() {
  World::chgState(GameState::Playing);
  setJoystickActive(true);
  removeFromParent();
}

CGoShow::CGoShow() {
  MaskingButton::createMaskingButton(this, screenCenter(), 0, kModalPriority);
  addCueFigure(*this, kCountImages[0])
      .runAction(act::forever(act::sequence({act::scaleTo(kPulseSeconds, 1.2f), act::scaleTo(kPulseSeconds, 1)})));
}

void stopFightControls() { setJoystickActive(false); }

void UIMgr::showReady(int count) {
  BattleHud* hud = BattleHud::current();
  if (hud && count >= 0 && count <= CNumShow::kMaxCount) hud->addChild(make<CNumShow>(count), 0, CNumShow::kTag);
}

void UIMgr::showGoGo() {
  BattleHud* hud = BattleHud::current();
  if (!hud) return;
  hud->addChild(make<CGoShow>(), 0, CGoShow::kTag);
  setJoystickActive(false);
}

void UIMgr::stopGoGo() {
  Node* cue = under(BattleHud::current()).find(CGoShow::kTag);
  if (!cue) return;
  cue->removeFromParent();
  setJoystickActive(true);
}

void UIMgr::showFightState(bool show) {
  BattleHud* hud = BattleHud::current();
  Node* state = under(hud).find(kFightState);
  if (!state || hud->isShowingWatchTip()) return;

  state->setVisible(show);
  if (!show) return;
  const bool pets = coreSide().getMainRoleSceneType() == SceneType::PetEliteCopy;
  outline(under(state).label(kFightStateText)).setString(localText(pets ? kTextPetsFighting : kTextAutoBattle));
}
