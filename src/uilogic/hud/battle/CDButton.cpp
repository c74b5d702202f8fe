/*
 * Draws the cool-downs of a skill's button, the masks of a hindered caster and the flash of a
 * button that is ready again. A cast goes through playSkillCoolingEffect, which starts the cast
 * button's own sweep and then the common one on the buttons still idle. Each sweep is an action on
 * a progress bar, and the call at its end clears the flag that isReady reads. Stopping a sweep
 * drops that call too, so whoever stops one early has to clear the flag itself, as reset does.
 */
#include "uilogic/hud/battle/CDButton.h"

#include <algorithm>
#include <cmath>

#include "common/Poster.h"
#include "common/Saturating.h"
#include "config/world/SkillCfgDef.h"
#include "core/CoreSide.h"
#include "core/object/LivingObject.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "graph/Kit.h"

using namespace engine;

namespace {

enum Depth { kIconDepth = -100, kSmallFlashDepth = 10, kSweepDepth = 100, kMaskDepth = 200, kSecondsDepth = 210 };
constexpr float kNoTime = 0.000001f;

// Null is let through: a mask may be ended that was never begun, as each create function does
// first.
void remove(Node* node) {
  if (node) node->removeFromParent();
}

}  // namespace

// Ends a former silence first, so that a second one replaces the mask and its number rather than
// stack on them.
void StateMasks::createSilenceEffect(float seconds, Point place) {
  endSilenceTime();
  mSilence = &addSprite(mHost, mImage, place);
  mSilence->setDepth(kMaskDepth);
  mSeconds = &addLabel(mHost, std::to_string(saturatedInt(seconds)), 28, place);
  mSeconds->setDepth(kSecondsDepth);
}

void StateMasks::refreshSilenceTime(float seconds) {
  if (mSeconds && saturatedInt(seconds) != 0) mSeconds->setString(std::to_string(saturatedInt(seconds)));
}

void StateMasks::endSilenceTime() {
  remove(mSilence);
  remove(mSeconds);
}

void StateMasks::createControlEffect(Point place) {
  endControlTime();
  mControl = &addSprite(mHost, mImage, place);
  mControl->setDepth(mControlDepth);
}

void StateMasks::endControlTime() { remove(mControl); }

CDButton* CDButton::createCDButton(float cooldown, const std::string& mask, const std::string& icon) {
  return make<CDButton>(cooldown, mask, icon);
}

CDButton::CDButton(float cooldown, const std::string& mask, const std::string& icon)
    : mCDTime(cooldown), mMaskImage(mask), mMasks(*this, "SkillCoolDown_iphone.png", kMaskDepth) {
  mIcon = &addSprite(*this, icon);
  mIcon->setDepth(kIconDepth);
  mOwnSweep = addSweep(mask, icon);
  mCommonSweep = addSweep(mask, icon);
}

// The sweep is built stopped and hidden, so a new button looks ready.
CDButton::Sweep CDButton::addSweep(const std::string& mask, const std::string& icon) {
  const Sweep sweep{&addSprite(*this, mask), make<ProgressBar>(icon, ProgressType::Radial)};
  addChild(sweep.icon, kSweepDepth);
  sweep.stop();
  return sweep;
}

// The actions of a former run are stopped first; otherwise its end would call back in the middle
// of the new run and end that too early.
void CDButton::Sweep::start(float seconds, std::function<void()> done) const {
  icon->stopAllActions();
  mask->setVisible(true);
  icon->setVisible(true);
  icon->runAction(act::sequence({act::progressFromTo(seconds, 0, 100), act::call(std::move(done))}));
}

void CDButton::Sweep::stop() const {
  icon->stopAllActions();
  icon->setPercentage(0);
  icon->setVisible(false);
  mask->setVisible(false);
}

void CDButton::takeSkill(const SkillCfgDef& skill) {
  mSkillid = skill.getSkillID();
  mCDTime = skill.getSkillCD();
  mComCDTime = skill.getComCD();
}

// The order matters: once the cast button cools, isReady is false for it and the loop passes it
// by. Say skill 2 is cast with 8 seconds of its own and 1 in common, while skill 3 still cools:
// button 2 sweeps for 8 seconds, button 1 for 1, and button 3 keeps its own sweep. Null entries
// are skipped, and an unknown skill changes nothing.
void CDButton::playSkillCoolingEffect(std::span<CDButton* const> buttons, int skillId) {
  const auto cast = std::find_if(buttons.begin(), buttons.end(),
                                 [=](const CDButton* button) { return button && button->mSkillid == skillId; });
  if (cast == buttons.end()) return;
  (*cast)->setSkillCoolingEffect((*cast)->mCDTime);

  const float common = (*cast)->mComCDTime;
  if (std::abs(common) < kNoTime) return;
  for (CDButton* other : buttons) {
    if (other && other->isReady()) other->setComSkillCoolingEffect(common);
  }
}

// Climbs the parents and stops at the first poster; under none, the click does nothing.
void CDButton::skillClickCallBack() {
  for (Node* above = getParent(); above; above = above->getParent()) {
    if (auto* poster = dynamic_cast<Poster*>(above)) return poster->send(kInputSkill, mSkillid, {});
  }
}

void CDButton::setSkillCoolingEffect(float seconds) {
  mColding = true;
  mOwnSweep.start(seconds, [this] { skillCoolDownCallBack(); });
}

void CDButton::skillCoolDownCallBack() {
  mColding = false;
  mOwnSweep.stop();
  // The flash becomes a child of the button's parent, at the button's place in it, so a button
  // without a parent shows none.
  if (getParent()) SpecialSkillEffect::startEffect(*getParent(), getPosition(), false);
}

void CDButton::setComSkillCoolingEffect(float seconds) {
  mComCding = true;
  mCommonSweep.start(seconds, [this] { ComCoolDownCallBack(); });
}

void CDButton::ComCoolDownCallBack() {
  mComCding = false;
  mCommonSweep.stop();
}

// Its own cool-down is cleared by hand, as skillCoolDownCallBack would flash; the common one has
// no flash, so its callback serves as it is.
void CDButton::reset() {
  mColding = false;
  mOwnSweep.stop();
  ComCoolDownCallBack();
}

void CDButton::showIcon(const std::string& icon) {
  mIcon->setImage(icon);
  mOwnSweep.stop();
  // The sweep shows the icon too, so it is built anew from the new picture and the mask's name
  // kept since construction.
  remove(mOwnSweep.mask);
  remove(mOwnSweep.icon);
  mOwnSweep = addSweep(mMaskImage, icon);
}

void CDButton::stopAction() { mOwnSweep.icon->pause(); }

void CDButton::restoreAction() { mOwnSweep.icon->resume(); }

void SpecialSkillEffect::startEffect(Node& host, Point place, bool loop) {
  auto* effect = make<SpecialSkillEffect>(loop);
  effect->setPosition(place);
  host.addChild(effect, kSmallFlashDepth);
}

SpecialSkillEffect::SpecialSkillEffect(bool loop)
    : mBig(addSprite(*this, "SkillCoolUp.png")), mSmall(addSprite(*this, "SkillCoolUp.png")), mLoops(loop) {
  // The larger flash is 1.3 times the usual: 3.6 becomes 4.68, and 5.5 becomes 7.15. Both sizes
  // have to be set before startRunActoin, which scales to them.
  const bool large = engine::winSize().height == 640 && isScaleMaxMultiple();
  mPeak = large ? 4.68f : 3.6f;
  mBurst = large ? 7.15f : 5.5f;
  mBig.setScale(mPeak);
  startRunActoin();
}

bool SpecialSkillEffect::isScaleMaxMultiple() { return coreSide().getMainRoleSceneType() != SceneType::PetEliteCopy; }

void SpecialSkillEffect::startRunActoin() {
  mBig.setVisible(false);
  mSmall.setOpacity(148);
  mSmall.runAction(act::sequence({act::scaleTo(0.25f, mPeak), act::call([this] { effectCallBack1(); })}));
}

// The big picture takes 0.15 + 0.35 = 0.5 seconds and the small one 0.6, so the big one is done
// when effectCallBack2 ends or repeats the flash. Both finish at the scale they began with, which
// lets a loop start over without setting it.
void SpecialSkillEffect::effectCallBack1() {
  mBig.setVisible(true);
  mBig.setOpacity(102);
  mBig.runAction(act::sequence({act::spawn({act::scaleTo(0.15f, mBurst), act::fadeTo(0.15f, 255)}),
                                act::spawn({act::scaleTo(0.35f, mPeak), act::fadeTo(0.35f, 0)})}));
  mSmall.runAction(act::sequence(
      {act::spawn({act::scaleTo(0.6f, 1), act::fadeTo(0.6f, 0)}), act::call([this] { effectCallBack2(); })}));
}

void SpecialSkillEffect::effectCallBack2() { mLoops ? startRunActoin() : removeFromParent(); }
