/*
 * Runs the cues that stand on the battle HUD around a fight: a countdown that ends by starting it,
 * a pulsing "go" that stays until it is taken down, and the line that tells who is fighting. The
 * UIMgr methods find the current HUD and hang a cue on it under a fixed tag, by which stopGoGo()
 * later finds its own. Each cue carries its own touch blocker as a child, so removing the cue also
 * lifts the block.
 */
#include "uilogic/widgets/FightCues.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "engine/actions/Actions.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/battle/HitsShow.h"

using namespace engine;

namespace {

// Indexed by the count left, so it needs kMaxCount + 1 entries, with "go" at 0.
constexpr const char* kCountImages[] = {"battle_go.png", "countdown_1.png", "countdown_2.png", "countdown_3.png"};
constexpr float kPulseSeconds = 0.1f;

enum HudTag { kFightState = 1800, kFightStateText = 1150 };
constexpr int kTextAutoBattle = 66336;
constexpr int kTextPetsFighting = 66337;

void setJoystickActive(bool active) {
  BattleHud* hud = BattleHud::current();
  if (Joystick* stick = hud ? hud->GetJoyStickPointer() : nullptr) active ? stick->Active() : stick->Inactive();
}

/// Holds every touch while a cue stands, but for those on the door out of the fight, which opens its question at once
/// as it does in the fight, and during the count for those on the auto battle's button: auto battle chosen then starts
/// with the fight.
class CueBlocker : public Layer {
 public:
  explicit CueBlocker(bool autoBattlePasses) : mAutoBattlePasses(autoBattlePasses) {
    setTouchPriority(kModalPriority);
    setTouchEnabled(true);
  }

  bool onTouchBegan(const Touch& touch) override {
    const BattleHud* hud = BattleHud::current();
    if (!hud) return true;
    const auto on = [&touch](const Node* button) { return button && button->containsWorldPoint(touch.location); };
    // True claims the touch and so holds it; false lets it pass to the button below.
    return !(on(hud->leaveButton()) || (mAutoBattlePasses && on(hud->autoBattleButton())));
  }

 private:
  bool mAutoBattlePasses;
};

}  // namespace

CNumShow::CNumShow(int startCount) : mCount(std::clamp(startCount, 0, kMaxCount)) {
  addChild(make<CueBlocker>(true));
  mCountSprite = &addSprite(*this, kCountImages[mCount], screenCenter());
  schedule(&CNumShow::RefreshData, 1);
}

void CNumShow::RefreshData() {
  // From 3, successive calls show 2, 1 and "go"; the fourth ends the count, so "go" also stands
  // for a full interval.
  if (mCount > 0) {
    mCountSprite->setImage(kCountImages[--mCount]);
    return;
  }
  // This may release the node, so the line after it touches no member.
  stopCount();
  if (coreSide().isPlaying()) World::startFighting();
}

void CNumShow::stopCount() {
  World::chgState(GameState::Playing);
  setJoystickActive(true);
  removeFromParent();
}

CGoShow::CGoShow() {
  addChild(make<CueBlocker>(false));
  addSprite(*this, kCountImages[0], screenCenter())
      .runAction(act::forever(act::sequence({act::scaleTo(kPulseSeconds, 1.2f), act::scaleTo(kPulseSeconds, 1)})));
}

bool isFightCueFigure(const Node& node) {
  const Node* cue = node.getParent();
  // The blocker is a child of the cue too, but no Sprite, so it doesn't count; a node without a
  // parent gives false.
  return dynamic_cast<const Sprite*>(&node) &&
         (dynamic_cast<const CNumShow*>(cue) || dynamic_cast<const CGoShow*>(cue));
}

void stopFightControls() {
  setJoystickActive(false);
  if (HitsShow* combo = HitsShow::current()) combo->endFight();
}

void UIMgr::showReady(int count) {
  BattleHud* hud = BattleHud::current();
  // A count out of range shows nothing here, though the constructor would clamp it: 4 gives no
  // cue, not a 3.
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
  // Without a "go" the stick stays as it is, so a stray call can't wake one that
  // stopFightControls() put to rest.
  if (!cue) return;
  cue->removeFromParent();
  setJoystickActive(true);
}

void UIMgr::showFightState(bool show) {
  BattleHud* hud = BattleHud::current();
  Node* state = under(hud).find(kFightState);
  // While the watch tip shows, calls to hide are ignored as well as calls to show.
  if (!state || hud->isShowingWatchTip()) return;

  state->setVisible(show);
  if (!show) return;
  const bool pets = coreSide().getMainRoleSceneType() == SceneType::PetEliteCopy;
  outline(under(state).label(kFightStateText)).setString(localText(pets ? kTextPetsFighting : kTextAutoBattle));
}
