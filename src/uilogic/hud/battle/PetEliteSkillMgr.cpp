/*
 * Shows a pet's panel in the battle HUD, with its portrait, level, health and skills, and casts a
 * skill when the player taps it. The panel is built the first time the layer is entered while the
 * pet can be found; later entries only refresh the health. Each skill gets a light and a button at
 * the same index of mLights and mButtons: the light catches the touch, the button keeps the
 * cool-down and casts. The pet is looked up by mPetID at each use, so it may be missing at any
 * call.
 */
#include "uilogic/hud/battle/PetEliteSkillMgr.h"

#include "config/world/MonsterCfg.h"
#include "config/world/SkillCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "graph/Kit.h"
#include "hooks/Events.h"
#include "hooks/PetEliteEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/CDButton.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = 20;
// The number of places is also the limit of skills that the player can tap.
constexpr Point kSkillPlaces[] = {{7, -10}, {90, -10}};
/// Where the skills wait that the pet casts by itself: they still need their cool-downs.
constexpr Point kOffScreen{100000, 100000};
constexpr Point kHpPlace{46.5f, 37.2f};
constexpr Point kLevelPlace{-16.8f, -33.5f};

}  // namespace

PetEliteSkillMgr::PetEliteSkillMgr() {
  setTouchMode(TouchMode::Multi);
  setTouchPriority(kTouchPriority);
  setTouchEnabled(true);
}

PetMonster* PetEliteSkillMgr::pet() const { return World::mMainRole ? World::mMainRole->getPetByID(mPetID) : nullptr; }

void PetEliteSkillMgr::onEnter() {
  Layer::onEnter();
  // mDyingMask is the last part that createPetInfor makes, so it doubles as the sign that the
  // panel stands; without this check a second entry would add everything again.
  if (pet() && !mDyingMask) createPetInfor(*pet());
  freshPetHP();
}

void PetEliteSkillMgr::createPetInfor(const PetMonster& pet) {
  addChild(make<NineSlice>("CommonToolTip_BG.png", Size(280, 110)));
  Sprite& divider = addSprite(*this, "Attri_CutoffLine.png", {-45.1f, 4.4f});
  divider.setScaleX(0.25f);
  divider.setRotation(90);
  addSprite(*this, "PetTrain_HP_Frame.png", kHpPlace);
  mHpBar = UIMgr::createCProgressTimer("PetHpProgress", kHpPlace, this);

  Node& head = addNode(*this, {-102.1f, 8.6f});
  constexpr float kPortraitScale = 0.7f;  // the heads are drawn for the full-sized frame, as on the HUD's pet panel
  addSprite(head, "MainUI_Player_Frame.png", {5.8f, -4}).setScale(kPortraitScale);
  if (const MonsterCfgDef* row = MonsterCfg::getCfg(pet.getMonterTpltID()))
    addSprite(head, row->monsterHead, {6, -3.7f}).setScale(kPortraitScale);
  addSprite(head, "MainUI_PlayerFrame_Level.png", kLevelPlace).setScale(0.8f);
  addLabel(head, std::to_string(pet.getLvl()), 20, kLevelPlace).setScale(0.8f);
  mDeathMark = &addLabel(head, "x", 60, {6.1f, -2.8f}, {255, 0, 0});
  mDeathMark->setScaleX(1.5f);
  mDeathMark->setVisible(false);

  for (const Point place : kSkillPlaces) addSprite(*this, "PetUI_SkillFrame.png", place).setScale(0.85f);
  // Counts only the skills placed in the panel. With controlled skills A, B and C and a self-cast
  // D, A and B take the two places, C gets no button and D waits off screen. A skill without a
  // config row is left out.
  std::size_t shown = 0;
  for (const MonsterSkills& entry : pet.mSkills) {
    const SkillCfgDef* skill = SkillCfg::getCfg(entry.getSkillid());
    if (!skill) continue;
    if (!skill->getIsControl()) {
      addPetSkill(*skill, kOffScreen);
    } else if (shown < std::size(kSkillPlaces)) {
      addPetSkill(*skill, kSkillPlaces[shown++]);
    }
  }

  mDyingMask = make<NineSlice>("gray_for_dieing.png", Size(280, 106));
  mDyingMask->setPosition(0, 1);
  mDyingMask->setColor(color::kBlack);
  mDyingMask->setOpacity(150);
  mDyingMask->setVisible(false);
  // The higher order lays the mask over the portrait and the skills, which are added without one.
  addChild(mDyingMask, 10);
}

void PetEliteSkillMgr::addPetSkill(const SkillCfgDef& skill, Point place) {
  // Light and button must be added together: a touch finds an index in mLights, and that index
  // then picks the button from mButtons.
  mLights.push_back(&addSprite(*this, "PetTrain_Light.png", place));
  CDButton* button = mButtons.emplace_back(CDButton::createCDButton(1, "SkillCoolDown.png", skill.SkillIcon));
  button->takeSkill(skill);
  button->setPosition(place);
  addChild(button);
}

void PetEliteSkillMgr::freshPetHP() {
  if (!pet() || !mDyingMask) return;
  showShare(mHpBar, pet()->getHp(), pet()->getMaxHp());
  // Only a health of exactly 0 brings up the death marks; any other value leaves them as they are.
  if (pet()->getHp() != 0) return;
  mDeathMark->setVisible(true);
  mDyingMask->setVisible(true);
}

bool PetEliteSkillMgr::takesTouches() const {
  if (World::getState() != GameState::Playing && World::getState() != GameState::Won) return false;
  bool dead = !pet() || pet()->isDead();  // without the copy's feature
  // Listeners may overwrite the verdict through the pointer to this local, so it holds only during
  // the call, and the answer is read right after it.
  events::publish(PetEliteDeathAsked{mPetID, &dead});
  return !dead;
}

int PetEliteSkillMgr::skillAt(const Touch& touch) const {
  for (int index = 0; index < std::ssize(mLights); ++index) {
    // The light's box decides the hit, so the skills parked off screen are out of a finger's
    // reach. The result is -1 when no light is touched.
    if (mLights[index]->containsWorldPoint(touch.location)) return index;
  }
  return -1;
}

void PetEliteSkillMgr::onTouchesBegan(const Touches& touches) {
  if (!takesTouches()) return;
  for (const Touch& touch : touches) {
    const int index = skillAt(touch);
    if (index < 0) continue;
    // One press is remembered at a time: a second finger on a skill replaces the first, whose
    // lifting then casts nothing.
    mTouchedIndex = index;
    mPressedTouch = touch.id;
    mLights[index]->setScale(1.1f);
  }
}

void PetEliteSkillMgr::onTouchesEnded(const Touches& touches) {
  if (!takesTouches()) return;
  for (const Touch& touch : touches) {
    if (touch.id != mPressedTouch) continue;
    const bool onASkill = skillAt(touch) >= 0;
    mPressedTouch = -1;
    // All the lights are reset, since an earlier finger whose press was replaced may have left
    // another one enlarged.
    for (Node* light : mLights) light->setScale(1);
    // A finger that slid onto the other skill still casts the one it pressed.
    const CDButton* pressed = mButtons[mTouchedIndex];
    // The press is already forgotten here, so a finger lifted off the skills, a skill still
    // cooling or a pet that may not cast simply drops the tap.
    if (!onASkill || !pressed->isReady() || !pet()->mayCast()) continue;
    playSkillCoolingEffect(pressed->getSkillid());
    releaseTouchSkill(pressed->getSkillid());
  }
}

void PetEliteSkillMgr::playSkillCoolingEffect(int skillId) { CDButton::playSkillCoolingEffect(mButtons, skillId); }

void PetEliteSkillMgr::releaseTouchSkill(int skillId) {
  for (CDButton* button : mButtons) {
    if (button->getSkillid() == skillId) button->skillClickCallBack();
  }
}

// Answers for the self-cast skills too, as their buttons exist off screen; an id without a button
// counts as not cooling.
bool PetEliteSkillMgr::skillIsCoolding(int skillId) const {
  for (const CDButton* button : mButtons) {
    if (button->getSkillid() == skillId) return button->getColding();
  }
  return false;
}

// Covers every button, including those off screen.
void PetEliteSkillMgr::createSilenceEffect(float seconds) {
  for (CDButton* button : mButtons) button->masks().createSilenceEffect(seconds);
}

void PetEliteSkillMgr::refreshSilenceTime(float seconds) {
  for (CDButton* button : mButtons) button->masks().refreshSilenceTime(seconds);
}

void PetEliteSkillMgr::endSilenceTime() {
  for (CDButton* button : mButtons) button->masks().endSilenceTime();
}

// Unlike the silence, the control effect gets no duration: the seconds are ignored, and
// endControlTime is the call that ends it.
void PetEliteSkillMgr::createControlEffect(float /*seconds*/) {
  for (CDButton* button : mButtons) button->masks().createControlEffect();
}

void PetEliteSkillMgr::endControlTime() {
  for (CDButton* button : mButtons) button->masks().endControlTime();
}
