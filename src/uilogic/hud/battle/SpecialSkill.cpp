/*
 * Turns touches on the joystick's buttons into attacks and skill casts. A touch that begins on a
 * button is remembered by its id and enlarges the frame; its release acts only if the finger is
 * still on the same button. Equipped skills sit in slots, each a frame that is touched and a
 * CDButton that casts, and the retinue has a separate pair beside them. Cool-downs come back from
 * the combat side through the playing and cancelling methods, by skill id. A slot needs its frame
 * from setBG before addSkill can fill it.
 */
#include "uilogic/hud/battle/SpecialSkill.h"

#include "config/world/SkillCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/RetinueObjInScene.h"
#include "core/role/MainRole.h"
#include "engine/sprites/Sprite.h"
#include "uilogic/Huds.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/battle/CDButton.h"
#include "uilogic/hud/battle/RetinueButton.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 1.1f;
constexpr engine::Point kRetinuePlace{36, 240};
enum Depth { kButtonDepth = 1, kGuideDepth = 3 };

bool isSlot(int index) { return index >= 0 && index < SpecialSkill::kSlots; }

}  // namespace

AttackButton::AttackButton(Sprite* sprite) : mSprite(sprite) { addChild(sprite); }

bool AttackButton::isTouchInside(const Touch& touch) const { return mSprite->containsWorldPoint(touch.location); }

// The first touch inside the sprite takes the button, and the rest of the batch is not looked at.
void AttackButton::onTouchesBegan(const Touches& touches) {
  for (const Touch& touch : touches) {
    if (!isTouchInside(touch)) continue;
    mPressedTouch = touch.id;
    mHeld = true;
    return btnTouchBeginByKeyboard();
  }
}

void AttackButton::onTouchesEnded(const Touches& touches) {
  for (const Touch& touch : touches) {
    if (touch.id != mPressedTouch) continue;
    // The attack comes on release, and only inside the sprite; sliding off before letting go
    // cancels it.
    if (isTouchInside(touch)) attackClickCallBack();
    letGo();
  }
  mHeld = false;
}

void AttackButton::letGo() {
  mPressedTouch = -1;
  mHeld = false;
  mSprite->setScale(1);
}

void AttackButton::btnTouchBeginByKeyboard() { mSprite->setScale(kPressedScale); }

// A key has no position, so the attack is sent without the inside test that a finger must pass.
void AttackButton::btnTouchEndedByKeyboard() {
  attackClickCallBack();
  letGo();
}

// The command goes out through the parent, which has to be a Poster; under any other parent
// nothing is sent.
void AttackButton::attackClickCallBack() {
  if (auto* poster = dynamic_cast<Poster*>(getParent())) poster->send(kInputAttack, 0, {});
}

SpecialSkill* SpecialSkill::current() {
  BattleHud* hud = BattleHud::current();
  return hud ? under(hud->GetJoyStickPointer()).find<SpecialSkill>(kTag) : nullptr;
}

void SpecialSkill::setBG(Sprite* frame, int index) {
  if (!isSlot(index)) return;
  mFrames[index] = frame;
  addChild(frame);
}

void SpecialSkill::addSkill(int index, int skillId) {
  const SkillCfgDef* skill = SkillCfg::getCfg(skillId);
  // A slot without a frame is refused, so a slot that has a button also has a frame. Later code
  // reads mFrames[index] after testing the button alone.
  if (!skill || !isSlot(index) || !mFrames[index]) return;
  removeChild(mButtons[index]);
  mButtons[index] = CDButton::createCDButton(1, "SkillCoolDown_iphone.png", "iphone_" + skill->SkillIcon);
  mButtons[index]->setPosition(mFrames[index]->getPosition());
  mFrames[index]->setVisible(true);
  addChild(mButtons[index], kButtonDepth);
}

void SpecialSkill::addSkillGuideEffect(int index, int /*skillId*/) {
  // The button test also covers an index out of range and ensures that the frame read below
  // exists.
  if (!getButtonSate(index)) return;
  removeChild(mGuides[index]);
  Node& guide = addNode(*this, mFrames[index]->getPosition());
  guide.setDepth(kGuideDepth);
  SpecialSkillEffect::startEffect(guide, {}, true);
  mGuides[index] = &guide;
}

CDButton* SpecialSkill::getCDBtton(int index) const { return isSlot(index) ? mButtons[index] : nullptr; }

// The frame is the touch area, but only while its slot holds a button: with skills in slots 0 and
// 2, a finger on frame 1 gives -1. Where frames overlap, the lowest index wins.
int SpecialSkill::slotAt(const Touch& touch) const {
  for (int index = 0; index < kSlots; ++index) {
    if (mButtons[index] && mFrames[index]->containsWorldPoint(touch.location)) return index;
  }
  return -1;
}

void SpecialSkill::onTouchesBegan(const Touches& touches) {
  for (const Touch& touch : touches) {
    // A touch on no filled slot passes -1, which touchBeganDothing ignores.
    touchBeganDothing(slotAt(touch), touch.id);
    if (retinueButtonIsTouchInside(touch)) {
      mRetinueTouch = touch.id;
      mRetinueFrame->setScale(kPressedScale);
    }
  }
}

void SpecialSkill::onTouchesEnded(const Touches& touches) {
  for (const Touch& touch : touches) {
    // A finger that went down on slot 2 and lifts over slot 1 passes -1: the press is still let
    // go, but nothing is cast.
    if (touch.id == mActiveTouch) touchEndDothing(slotAt(touch) == mPressedSlot ? mPressedSlot : -1, touch.id);
  }
  for (const Touch& touch : touches) {
    // The inside test also guarantees that the retinue's frame and button exist before they are
    // used below.
    if (touch.id != mRetinueTouch || !retinueButtonIsTouchInside(touch)) continue;
    mRetinueTouch = -1;
    mRetinueFrame->setScale(1);
    const auto* retinue = dynamic_cast<const RetinueObjInScene*>(World::mMainRole->getRetinue());
    if (!mRetinueButton->isReady() || !retinue || !retinue->canChangeToState(ObjState::Skill) ||
        World::mMainRole->getIsInvincibleState()) {
      continue;
    }
    // Set before the cast, so that a skillCastCallBack arriving during castSkill has the last word
    // on the button's state.
    mRetinueButton->setColding(true);
    mRetinueButton->castSkill();
  }
  mHeld = false;
}

void SpecialSkill::addRetinueSkill(RetinueObjInScene* retinue) {
  // Made before the old pair is removed: if the retinue gives no button, the present button and
  // frame stay as they are.
  RetinueButton* button = RetinueButton::createRetinueButton(retinue);
  if (!button) return;
  removeChild(mRetinueButton);
  removeChild(mRetinueFrame);
  mRetinueFrame = &addSprite(*this, "SkillFrame_iphone.png", kRetinuePlace);
  mRetinueButton = button;
  button->setPosition(kRetinuePlace);
  addChild(button, kButtonDepth);
}

bool SpecialSkill::retinueButtonIsTouchInside(const Touch& touch) const {
  return mRetinueFrame && mRetinueButton && mRetinueFrame->containsWorldPoint(touch.location);
}

bool SpecialSkill::RetinueButtonIsCoolding() const { return !mRetinueButton || !mRetinueButton->isReady(); }

void SpecialSkill::AutoTouchRetinueSkill(int skillId) {
  if (!mRetinueButton) return;
  // castSkill takes its skill from the button, so the id has to be set first.
  mRetinueButton->setSkillID(skillId);
  mRetinueButton->castSkill();
}

void SpecialSkill::cancelRetinueButtonSkillCooling() {
  if (mRetinueButton) mRetinueButton->reset();
}

void SpecialSkill::playRetinueSkillEffect() {
  if (mRetinueButton) mRetinueButton->skillCastCallBack();
}

// mPressedSlot keeps its old value, which is harmless because it is read only for a touch that
// matches mActiveTouch.
void SpecialSkill::letGo() {
  mActiveTouch = -1;
  mHeld = false;
  for (Sprite* frame : mFrames) {
    if (frame) frame->setScale(1);
  }
}

void SpecialSkill::touchBeganDothing(int index, int touchId) {
  if (!getButtonSate(index)) return;
  mActiveTouch = touchId;
  mPressedSlot = index;
  mHeld = true;
  mFrames[index]->setScale(kPressedScale);
}

// Letting go comes first, so the frames shrink back whatever follows. An index of -1 finds no
// button and ends there.
void SpecialSkill::touchEndDothing(int index, int /*touchId*/) {
  letGo();
  CDButton* button = getCDBtton(index);
  if (!button) return;

  if (button->isReady()) {
    const LivingObject* caster = coreSide().getCameraControlObj();
    if (!caster || !caster->mayCast() || World::mMainRole->getIsInvincibleState()) return;
    // The cast itself starts the cool-down, so one that is refused leaves the button ready.
    button->skillClickCallBack();
  }
  // Reached after a cast or a tap on a cooling button; a ready skill that was refused has already
  // returned, so its guide stays. The guide is held weakly and may be gone or detached by now.
  if (Node* guide = mGuides[index]; guide && guide->getParent()) {
    guide->removeFromParent();
    World::mMainRole->removeSkillGuideVec(button->getSkillid());
  }
}

// An empty slot counts as cooling, and testing it first keeps a null button from being asked.
bool SpecialSkill::skillIsCoolding(int index) const { return !getButtonSate(index) || !mButtons[index]->isReady(); }

// Skips the readiness and caster tests that touchEndDothing makes, so the caller has to make those
// it needs.
void SpecialSkill::AutoTouchSkill(int index) {
  if (CDButton* button = getCDBtton(index)) button->skillClickCallBack();
}

void SpecialSkill::playSkillCoolingEffect(int skillId) { CDButton::playSkillCoolingEffect(mButtons, skillId); }

// Stops at the first slot with this skill.
void SpecialSkill::cancelSkillCooling(int skillId) {
  for (CDButton* button : mButtons) {
    if (button && button->getSkillid() == skillId) return button->reset();
  }
}

// Skips empty slots, so the callers below can be used however many slots are filled.
void SpecialSkill::forEachButton(const std::function<void(CDButton&)>& visit) {
  for (CDButton* button : mButtons) {
    if (button) visit(*button);
  }
}

void SpecialSkill::resetAllSkillButton() { forEachButton(&CDButton::reset); }

void SpecialSkill::stopAllSkillButton() { forEachButton(&CDButton::stopAction); }

void SpecialSkill::restoreSkillButton() { forEachButton(&CDButton::restoreAction); }

void SpecialSkill::createSilenceEffect(float seconds) {
  forEachButton([=](CDButton& button) { button.masks().createSilenceEffect(seconds); });
}

void SpecialSkill::refreshSilenceTime(float seconds) {
  forEachButton([=](CDButton& button) { button.masks().refreshSilenceTime(seconds); });
}

void SpecialSkill::endSilenceTime() {
  forEachButton([](CDButton& button) { button.masks().endSilenceTime(); });
}

// The duration is not handed to the masks, unlike that of a silence; endControlTime tells them
// when it is over.
void SpecialSkill::createControlEffect(float /*seconds*/) {
  forEachButton([](CDButton& button) { button.masks().createControlEffect(); });
}

void SpecialSkill::endControlTime() {
  forEachButton([](CDButton& button) { button.masks().endControlTime(); });
}
