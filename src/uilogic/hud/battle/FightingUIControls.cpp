// The battle HUD's controls: joystick, skills, anger, auto battle and keys.

#include <algorithm>

#include "common/Clock.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pve/ZodiacCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/AutoBattleCfg.h"
#include "config/world/SkillCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Director.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "hooks/TestToolEvents.h"
#include "protocol/messages/Copy.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/battle/CDButton.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"
#include "uilogic/hud/battle/PetEliteSkillMgr.h"
#include "uilogic/hud/battle/SpecialSkill.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace engine;
using namespace fighting_ui;

namespace {

enum Text { kTextCancel = 10003, kTextAuto = 11704, kTextPetsAuto = 66335, kTextWavesPassed = 71770 };

// Offsets from the corner where InitJoyStick stands the skill bar, one for each slot. An entry's
// index is its slot number here and in kSlotKeys, so both lists keep the same order; an entry left
// out would silently become a zero.
constexpr Point kSlotPlaces[SpecialSkill::kSlots] = {{-133, -20}, {-75, 90}, {36, 129}, {-250, -20}};
constexpr int kSlotKeys[SpecialSkill::kSlots] = {kKeyButton1, kKeyButton2, kKeyButton3, kKeyButton4};
constexpr int kKeyTouchStride = 11111111;  // keeps the keys' touch ids apart from fingers
constexpr int kControlMaskDepth = 400;
constexpr float kAutoButtonScale = 0.65f;
// Matches the starting value of FightingUI::mMaxWave, so that after a pass of 1 the count begins
// again where it first began.
constexpr int kMostPassedWaves = 10;

/// Whether the fight runs from the first frame, with no count-down that would start the joystick.
bool startsAtOnce(SceneType type) {
  // InitJoyStick asks this while it builds the stick. The dungeons and the tower answer by a flag
  // of the core side: while it marks a first visit the stick stays off here, and something later
  // has to activate it, as castAnger does at the end of the anger lesson.
  switch (type) {
    case SceneType::Newbie:
    case SceneType::GuildTreasureFight:
    case SceneType::DailyPvp: return true;
    case SceneType::Dungeon:
    case SceneType::FriendDungeon:
    case SceneType::PetDungeon: return !coreSide().getIsFirstInDungeon();
    case SceneType::VientianeTower: return !coreSide().getIsFirstInVientianeTower();
    default: return false;
  }
}

bool isAngerSkill(int skillId) {
  // Takes the full id, level included. An id without a row counts as no anger skill.
  const SkillCfgDef* skill = SkillCfg::getCfg(skillId);
  return skill && skill->getSKillType() == SkillType::Anger;
}

/// 0 when none is learned.
int learnedAngerSkill() {
  for (const int skillId : World::mMainRole->mSkillList) {
    // An id is the skill's number times the factor plus its level, so a remainder of 0 is a skill
    // at level 0, not learned yet. The first match in the list's order wins.
    if (skillId % SKILLID_MOD_FACTOR > 0 && isAngerSkill(skillId)) return skillId;
  }
  return 0;
}

/// -1 for a key of no slot.
int slotOf(int key) {
  // The distance from the start of the list is the slot: kKeyButton3 is the third entry and gives
  // slot 2.
  const auto* found = std::find(std::begin(kSlotKeys), std::end(kSlotKeys), key);
  return found == std::end(kSlotKeys) ? -1 : static_cast<int>(found - std::begin(kSlotKeys));
}

void offer(MenuItem& item, bool offered) {
  // Both are set together because autoBattleButton reports the button only while it is enabled and
  // visible.
  item.setVisible(offered);
  item.setEnabled(offered);
}

void pulse(Node& node, float rest, float peak, bool on) {
  // Every action of the node is stopped, so a second call does not stack a second pulse. Stopping
  // may catch the node halfway between the sizes, hence the scale is set back to `rest` before a
  // new cycle of 0.4 s begins.
  node.stopAllActions();
  node.setScale(rest);
  if (on) node.runAction(act::forever(act::sequence({act::scaleTo(0.2f, peak), act::scaleTo(0.2f, rest)})));
}

}  // namespace

// Without `attack` the attack button stays null, and in the gift-catching copy the skill bar does
// too. The other methods therefore test each of these pointers before use.
void FightingUI::InitJoyStick(bool attack) {
  mJoystick = Joystick::createJoystick();
  if (startsAtOnce(mSceneType)) mJoystick->Active();
  addChild(mJoystick);
  if (mSceneType == SceneType::CatcherGiftCopy) return;

  // Shared by the attack picture and the skill bar, so that the slots lie around the attack
  // button. In a window of 1000 by 600 it is (900, 84).
  const Point corner(0.9f * engine::winSize().width, 0.14f * engine::winSize().height);
  if (attack) {
    auto* picture = make<Sprite>("Attack_Normal.png");
    picture->setScale(World::getAndroidScale());
    picture->setPosition(corner);
    mAttackButton = AttackButton::create(picture);
    mAttackButton->setPosition(20, -20);
    mJoystick->addChild(mAttackButton, 0, AttackButton::kTag);
    mJoystick->mAttackButton = mAttackButton;
  }

  mSkillBar = SpecialSkill::create();
  mSkillBar->setPosition(corner);
  for (int slot = 0; slot < SpecialSkill::kSlots; ++slot) {
    auto* frame = make<Sprite>("SkillFrame_iphone.png");
    frame->setPosition(kSlotPlaces[slot]);
    frame->setVisible(false);
    mSkillBar->setBG(frame, slot);
  }
  mJoystick->addChild(mSkillBar, 0, SpecialSkill::kTag);
  mJoystick->mSpecialSkill = mSkillBar;
}

// Skills

bool FightingUI::skillIsExits(int skillId, const std::vector<int>& list) {
  // Whole division drops the level: with a factor F, the ids 5F + 1 and 5F + 3 both give 5 and
  // count as the same skill.
  return std::any_of(list.begin(), list.end(),
                     [=](int other) { return other / SKILLID_MOD_FACTOR == skillId / SKILLID_MOD_FACTOR; });
}

bool FightingUI::isWornByZodiacCopy(int skillId) { return World::mMainRole->isWornByZodiacCopy(skillId); }

void FightingUI::loadEquipSkillsValue(const std::vector<RoleEquipSkill>& skills) {
  // The copy that shows the stick alone has no skill bar to fill.
  if (!mSkillBar) return;
  for (const RoleEquipSkill& equipped : skills) {
    const int skillId = equipped.getSkillid();
    const SkillCfgDef* skill = skillId != 0 ? SkillCfg::getCfg(skillId) : nullptr;
    // Passes over an entry of id 0, one without a row and one that the zodiac copy takes away.
    // Their slots are left as they are, not emptied.
    if (!skill || isWornByZodiacCopy(skillId)) continue;
    // A slot that has its button already keeps it and just takes the skill's row below, so the
    // list can be loaded again during a fight. The button is fetched after addSkill so that a new
    // one gets its row as well.
    if (!mSkillBar->getButtonSate(equipped.getIndex())) mSkillBar->addSkill(equipped.getIndex(), skillId);
    if (CDButton* button = mSkillBar->getCDBtton(equipped.getIndex())) button->takeSkill(*skill);
    checkIsShowSkillGuideEffect(equipped.getIndex(), skillId);
  }
}

void FightingUI::checkIsShowSkillGuideEffect(int index, int skillId) {
  const std::vector<int> guided = World::mMainRole->getSkillGuideVec();
  // Compares the whole id, level included, unlike skillIsExits. The skill bar is used untested:
  // the caller makes sure that there is one, as loadEquipSkillsValue does.
  if (std::find(guided.begin(), guided.end(), skillId) != guided.end()) mSkillBar->addSkillGuideEffect(index, skillId);
}

PetEliteSkillMgr* FightingUI::getPetEliteSkillMgr(int petId) const {
  // The panels are found among the HUD's direct children by their type; no list of them is kept
  // here, so a panel that is removed needs no further clearing.
  for (Node* child : getChildren()) {
    if (auto* panel = dynamic_cast<PetEliteSkillMgr*>(child); panel && panel->getPetID() == petId) return panel;
  }
  return nullptr;
}

// Anger

void FightingUI::createAngerFuntion() {
  // Leaves mAngerBar null and mAngerMasks empty for a character without an anger skill. The other
  // anger methods take these as the sign that there is no gauge.
  if (learnedAngerSkill() == 0) return;
  mAngerBar = UIMgr::createCProgressTimer("AngerProgress", node(kPlayer, kAngerBar).getPosition(), &node(kPlayer));
  mAngerMasks.emplace(node(kAnger), "SkillCoolDown.png", kControlMaskDepth);
  node(kPlayer, kAngerBar).setVisible(true);
  node(kAnger, kAngerMenu, kAngerButton).setVisible(true);
  node(kAnger, kAngerHint).setVisible(true);
  checkIsShowAngerGuideEffect(node(kAnger, kAngerHint).getPosition());
}

void FightingUI::checkIsShowAngerGuideEffect(Point place) {
  const std::vector<int> guided = World::mMainRole->getSkillGuideVec();
  if (std::none_of(guided.begin(), guided.end(), isAngerSkill)) return;
  // Held weakly by mAngerGuide; castAnger removes it with the first cast.
  mAngerGuide = &addNode(node(kAnger), place);
  SpecialSkillEffect::startEffect(*mAngerGuide, {}, true);
}

void FightingUI::setAngerValue(int anger) {
  if (!mAngerBar) return;
  const int full = World::mMainRole->getMaxAnger();
  // Below full just the bar moves: 30 of 120 fills a quarter. The ready state set up below is not
  // undone here but in castAnger.
  if (anger < full) return showShare(mAngerBar, anger, full);

  mAngerBar->setPercentage(100);
  node(kAnger, kAngerHint).setVisible(false);
  menuItem(kAnger, kAngerMenu, kAngerButton).setEnabled(true);
  // Anger may be reported again while the gauge is full; the blinking that already runs then keeps
  // its rhythm.
  if (!isScheduled(&FightingUI::blinkAnger)) schedule(&FightingUI::blinkAnger, 0.1f);
}

void FightingUI::blinkAnger() {
  // The full picture takes the bar's visibility before the bar flips, so one of the two shows at a
  // time: bar on gives picture on and bar off, and the next tick gives the reverse. Swapping the
  // lines would show and hide them together.
  node(kPlayer, kFullAnger).setVisible(mAngerBar->isVisible());
  mAngerBar->setVisible(!mAngerBar->isVisible());
}

void FightingUI::castAnger() {
  MainRole& role = *World::mMainRole;
  // A refused cast changes nothing: no request goes out, and during the lesson the tutorial flag
  // stays set, so the player can press again.
  if (!role.mayCast() || role.getIsInvincibleState()) return;
  req_add_anger request;
  // The whole gauge is spent: with a maximum of 100 the change sent is -100.
  request.change = -role.getMaxAnger();
  Tcp::send(request);

  // Clears the flag as it reads it, so the fight is started once. This comes before the test for a
  // learned skill, because the lesson also runs for a character without one and the fight must
  // start for it too.
  if (std::exchange(mIsAngerTutorial, false)) {
    World::chgState(GameState::Playing);
    World::mUsedTime = Clock::now();  // the tutorial stood in for the count-down, which starts the copy's clock
    if (mJoystick) mJoystick->Active();
  }

  const int skillId = learnedAngerSkill();
  if (skillId == 0 || !mAngerBar) return;
  role.emitAngerSkill(skillId);
  role.removeSkillGuideVec(skillId);
  // The blinking may stop in either phase, so the bar and the full picture are both set outright
  // below. Left running, it would hide the bar again at its next tick.
  unschedule(&FightingUI::blinkAnger);
  mAngerBar->setSprite(make<Sprite>("FightUI_FullAnger_1.png"));
  mAngerBar->setPercentage(0);
  mAngerBar->setVisible(true);
  node(kPlayer, kFullAnger).setVisible(false);
  // Stays off until setAngerValue finds the gauge full again.
  menuItem(kAnger, kAngerMenu, kAngerButton).setEnabled(false);
  node(kAnger, kAngerHint).setVisible(true);
  node(kAnger).removeChild(mAngerGuide);
}

void FightingUI::showReleaseAnger() {
  const Newguidance* guidance = NewguidanceCfg::getCfgByName("anger");
  if (!guidance) return;
  MainRole& role = *World::mMainRole;
  // Adds just what is missing: at 30 of 100 it adds 70.
  role.addAnger(role.getMaxAnger() - role.getCurAnger());
  // The tip lies over the anger button itself, so that its bubble stands beside the whole button, which the player is
  // to see and press, rather than over its left side, where the button's hint stands.
  Node& button = node(kAnger, kAngerMenu, kAngerButton);
  ForceGuidanceTips* lesson;
  // A button that is hidden, itself or through a parent, or that has no size gives the tip nothing
  // to lie over. Both branches call castAnger on a press, which ends the lesson.
  if (button.isVisibleInTree() && !button.getBoundingBox().size.isEmpty()) {
    lesson =
        ForceGuidanceTips::over(button, {this, &FightingUI::castAnger}, guidance->content, guidance->direction, true);
  } else {
    // Without an anger skill the button does not show: the bubble is placed from the hint, as the hot spot is.
    const Point hint = node(kAnger, kAngerHint).getWorldPosition();
    lesson =
        UIMgr::createGuidanceTipsByTransparentIcon({64, 64}, {this, &FightingUI::castAnger}, hint, nullptr,
                                                   guidance->content, guidance->direction, hint, {15, 15}, 0, true);
  }
  // Its bubble keeps off the stick's ring and the skill buttons, whose pictures the fight draws beside the button.
  std::vector<Node*> pictures;
  if (mJoystick && mJoystick->ring()) pictures.push_back(mJoystick->ring());
  // Without a skill bar the loop does not run, and slots without a button are skipped.
  for (int slot = 0; mSkillBar && slot < SpecialSkill::kSlots; ++slot) {
    if (CDButton* skill = mSkillBar->getCDBtton(slot)) pictures.push_back(skill);
  }
  lesson->keepBubbleOffAllOf(pictures);
  addChild(lesson);
  // A weak handle, so once the lesson is gone keyMenuDownClicked sees null and treats the special
  // key as usual.
  mAngerLesson = lesson;
  mIsAngerTutorial = true;
}

// Silence and control

void FightingUI::createSilenceEffect(float seconds) {
  // The bar and the masks are tested apart, since either can exist without the other: the masks
  // need a learned anger skill, the bar a scene that shows skills.
  if (mSkillBar) mSkillBar->createSilenceEffect(seconds);
  if (mAngerMasks) mAngerMasks->createSilenceEffect(seconds, node(kAnger, kAngerMenu).getPosition());
}

void FightingUI::refreshSilenceTime(float seconds) {
  if (mSkillBar) mSkillBar->refreshSilenceTime(seconds);
  if (mAngerMasks) mAngerMasks->refreshSilenceTime(seconds);
}

void FightingUI::endSilenceTime() {
  if (mSkillBar) mSkillBar->endSilenceTime();
  if (mAngerMasks) mAngerMasks->endSilenceTime();
}

void FightingUI::createControlEffect(float seconds) {
  if (mSkillBar) mSkillBar->createControlEffect(seconds);
  // The masks are given a place but no duration; endControlTime takes them off.
  if (mAngerMasks) mAngerMasks->createControlEffect(node(kAnger, kAngerMenu).getPosition());
}

void FightingUI::endControlTime() {
  if (mSkillBar) mSkillBar->endControlTime();
  if (mAngerMasks) mAngerMasks->endControlTime();
}

// Auto battle

void FightingUI::isVipToOutboarmotor() {
  const MainRole& role = *World::mMainRole;
  const AutoBattleDef* rule = autoBattleCfg::getOpenBattleVipLvl(mSceneType);
  // The scene needs a row that is not closed, and the character both the VIP level and the role
  // level of that row. `allowed` being true also proves that `rule` is not null, on which the
  // flicker's test below relies.
  const bool allowed = rule && rule->need_viplvl != AutoBattleDef::kClosed && role.getVipLvl() >= rule->need_viplvl &&
                       role.getLvl() >= rule->need_rolelvl;
  if (mSceneType == SceneType::PetEliteCopy) {
    node(kPetAuto).setVisible(allowed);
  } else {
    offer(menuItem(kPlayer, kAutoMenu, kAutoButton), allowed);
    node(kPlayer, kAutoLabel).setVisible(allowed);
    // Draws the eye at the very level that opens auto battle: with a needed level of 20, the
    // button pulses at 20, rests at 21 and is not offered at 19.
    setAutoFightingImageIsFlicker(allowed && role.getLvl() == rule->need_rolelvl);
  }
  const bool tester = testToolOpen();
  node(kPlayer, kDeveloperFrame).setVisible(tester);
  offer(menuItem(kPlayer, kAutoMenu, kOneKeyPass), tester);
  setAutobattleLabelStata(World::getAutoBatIsOPen());
}

const engine::Node* FightingUI::autoBattleButton() const {
  // The visibility is asked of the whole tree, so a hidden panel or menu counts as well as a
  // hidden button.
  const auto* button = find<MenuItem>(kPlayer, kAutoMenu, kAutoButton);
  return button && button->isEnabled() && button->isVisibleInTree() ? button : nullptr;
}

void FightingUI::onMenuItemOneKeyPassClicked() {
  // A copy is passed once: a second tap would report it again. The next scene's HUD offers the button anew.
  menuItem(kPlayer, kAutoMenu, kOneKeyPass).setEnabled(false);
  int waves = 0;
  if (mSceneType == SceneType::DefendStatue) {
    waves = mMaxWave;
    successTip(kTextWavesPassed, waves);
    mMaxWave = waves > 1 ? waves - 1 : kMostPassedWaves;
  }
  World::mMainRole->stand("stand");
  events::publish(TestToolOneKeyPassed{mSceneType, waves});
}

void FightingUI::onMenuIteMoutboarmotorClicked() {
  // The switch lives in World, not in this HUD, which is why the next scene's HUD can set its
  // label from it in isVipToOutboarmotor.
  const bool on = !World::getAutoBatIsOPen();
  World::setAutoBatIsOPen(on);
  World::setAutoBatStateIsMark(on);
  setAutobattleLabelStata(on);
  // In the pet elite copy the main role's own AI is left alone.
  if (mSceneType != SceneType::PetEliteCopy) on ? World::mMainRole->RolesAIStart() : World::mMainRole->RolesAIStop();
  uiMgr().showFightState(on);
  setAutoFightingImageIsFlicker(false);
}

void FightingUI::setAutobattleLabelStata(bool on) {
  // Writes both labels in every scene, whichever of them shows. The words name what a tap will do,
  // so they offer to cancel while auto battle is on.
  label(kPlayer, kAutoLabel).setString(localText(on ? kTextCancel : kTextAuto));
  label(kPetAuto, kPetAutoLabel).setString(localText(on ? kTextCancel : kTextPetsAuto));
}

// Changes the words alone; the switch in World and the role's AI stay as they are.
void FightingUI::resetHanging() { label(kPlayer, kAutoLabel).setString(localText(kTextAuto)); }

void FightingUI::setAutoFightingImageIsFlicker(bool on) {
  // The button rests at 0.65 of its picture's size and the label at full size, so each needs its
  // own resting scale to come back to when the pulse ends.
  pulse(node(kPlayer, kAutoMenu, kAutoButton), kAutoButtonScale, 0.78f, on);
  pulse(node(kPlayer, kAutoLabel), 1, 1.2f, on);
}

// Keys and the analog stick

bool FightingUI::KeyboardIsEnable() const {
  const GameState state = World::getState();
  // After a win the character may still be moved, except in the mystical copy.
  const bool isLive = state == GameState::Playing || (state == GameState::Won && mSceneType != SceneType::MysticalCopy);
  // A stick that is off, before a fight's count or after its end, takes no keys either: no step and no blow. Nor does
  // the fight behind a dialog, such as the question before a summon or before giving up: it takes no taps there.
  return mJoystick && mJoystick->isActive() && isLive && !World::mMainRole->isDead() && mJoystick->takesKeys();
}

void FightingUI::keyMenuDownClicked(int key) {
  // The anger lesson holds the fight before it starts; its key does what a tap on the lesson's button does.
  if (ForceGuidanceTips* lesson = mAngerLesson; lesson && key == kKeySpecial && mIsAngerTutorial)
    return lesson->press();
  if (!KeyboardIsEnable()) return;
  mJoystick->pressKey(key);
  // Asked after the key has reached the stick, so the hint of the hand goes once the stick is
  // really held, not at a press of some other key.
  if (mJoystick->isHeld()) stopHandShow();
  if (key == kKeyAction && mAttackButton) {
    mAttackButton->btnTouchBeginByKeyboard();
  } else if (key == kKeySpecial && menuItem(kAnger, kAngerMenu, kAngerButton).isEnabled()) {
    castAnger();
  } else if (const int slot = slotOf(key); slot >= 0 && mSkillBar) {
    // The slots get the touch ids 11111111, 22222222, 33333333 and 44444444. keyMenuUpClicked
    // works out the same id, by which the release is matched to its press.
    mSkillBar->touchBeganDothing(slot, (slot + 1) * kKeyTouchStride);
  }
}

void FightingUI::keyMenuUpClicked(int key) {
  // A direction is let go in any state: else the character would run on by itself in the next area.
  if (mJoystick) mJoystick->releaseKey(key);
  if (!KeyboardIsEnable()) {
    // A blow or a skill held down when the fight stops taking keys is cancelled rather than ended
    // as a normal release.
    if (mAttackButton) mAttackButton->onTouchesCancelled({});
    if (mSkillBar) mSkillBar->onTouchesCancelled({});
    return;
  }
  // The special key has no branch here, since anger is cast on the press.
  if (key == kKeyAction && mAttackButton) {
    mAttackButton->btnTouchEndedByKeyboard();
  } else if (const int slot = slotOf(key); slot >= 0 && mSkillBar) {
    mSkillBar->touchEndDothing(slot, (slot + 1) * kKeyTouchStride);
  }
}

void FightingUI::handleTouchBegin(float x, float y) {
  // Also makes sure that there is a stick, so it is used below without a test; handleTouchEnd
  // skips this check and tests the pointer itself.
  if (!KeyboardIsEnable()) return;
  mJoystick->tilt(x, y);
  stopHandShow();
}

void FightingUI::handleTouchEnd(float x, float y) {
  if (mJoystick) mJoystick->handlePosSet({x, y}, false);  // in any state, as a direction key is
}
