/*
 * Offers a retinue's skills one after another on a single button. A cast uses the skill id held
 * here; skillCastCallBack then asks the retinue for its next skill and either shows that one
 * cooling or leaves the button dark. The retinue is held weakly, so it is fetched and tested for
 * null before use.
 */
#include "uilogic/hud/battle/RetinueButton.h"

#include "config/role/RetinueCfg.h"
#include "config/world/SkillCfg.h"
#include "core/object/RetinueObjInScene.h"

namespace {

constexpr const char* kMask = "SkillCoolDown_iphone.png";
constexpr const char* kIconPrefix = "iphone_";

// Integer division drops the remainder, so ids within one block share a row: with a factor of 100,
// 1203 would look up 1200.
const RetinueSkillDef* rowOf(int skillId) {
  return RetinueCfg::getRetinueSkillCfg(skillId / SKILLID_MOD_FACTOR * SKILLID_MOD_FACTOR);
}

}  // namespace

RetinueButton* RetinueButton::createRetinueButton(RetinueObjInScene* retinue) {
  if (!retinue || retinue->skills().empty()) return nullptr;
  const int first = retinue->skills().front();
  const RetinueSkillDef* row = rowOf(first);
  if (!row) return nullptr;
  return engine::make<RetinueButton>(retinue, row->getCoolingTime(), kIconPrefix + row->skillicon, first);
}

RetinueButton::RetinueButton(RetinueObjInScene* retinue, float coolDown, const std::string& icon, int skillId)
    : CDButton(coolDown, kMask, icon), mSkillID(skillId), mRetinue(retinue) {}

void RetinueButton::castSkill() {
  if (RetinueObjInScene* retinue = mRetinue) retinue->skill(mSkillID);
}

void RetinueButton::reSetRetinueButton() {
  RetinueObjInScene* retinue = mRetinue;
  if (!retinue || !retinue->anCanReleaseSkill()) return;
  mSkillID = retinue->getCanReleaseSkill();
  if (const RetinueSkillDef* row = rowOf(mSkillID)) showIcon(kIconPrefix + row->skillicon);
}

void RetinueButton::skillCastCallBack() {
  RetinueObjInScene* retinue = mRetinue;
  if (!retinue || !retinue->anCanReleaseSkill()) {
    showIcon(kMask);
    setColding(true);
    return;
  }
  reSetRetinueButton();
  // Runs before setCDTime, so the wait is that of the skill just cast; the next skill's time is
  // stored for the following round.
  setSkillCoolingEffect(getCDTime());
  if (const RetinueSkillDef* row = rowOf(mSkillID)) setCDTime(row->getCoolingTime());
}

void RetinueButton::resetRetinueData() {
  if (RetinueObjInScene* retinue = mRetinue) retinue->clearCurrentSkill();
  reset();
  reSetRetinueButton();
}
