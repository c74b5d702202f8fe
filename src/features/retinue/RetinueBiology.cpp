/*
 * Holds an owned retinue's figures, copied from server records: create sets identity, model,
 * fighting state, hit points and property value, then leaves the growth values to refresh, which
 * later records reuse.
 */
#include "features/retinue/RetinueBiology.h"

#include "config/role/RetinueCfg.h"
#include "protocol/records/Pet.h"

std::unique_ptr<RetinueBiology> RetinueBiology::create(const obj_retinue_info& info) {
  auto retinue = std::make_unique<RetinueBiology>();
  retinue->mRetinueBiologyID = info.retinueId;
  retinue->mModel = RetinueCfg::getRetinueModCfg(info.modelId);
  retinue->mIsFighting = info.fighting;
  retinue->setHp(info.hp);
  retinue->mRetinueProp = info.propKind;
  retinue->refresh(info);
  return retinue;
}

void RetinueBiology::refresh(const obj_retinue_info& info) {
  setLvl(info.level);
  mStar = info.star;
  mExp = info.exp;
  mExpNeeded = info.expNeeded;
  mStarMaterialsNeeded = info.starMaterialsNeeded;
  setAtk(info.attack);
  setDef(info.defence);
  setHit(info.hit);
  setCri(info.crit);
  setDodge(info.dodge);
}

// Compares the outline rows themselves, not their contents, so levels that share a row count as
// the same look. Without a model there is nothing to rebuild, hence false.
bool RetinueBiology::setRetinueBiologyNewLvl(int oldLevel, int newLevel) const {
  if (!mModel) return false;
  return mModel->getOutlineData(oldLevel) != mModel->getOutlineData(newLevel);
}

int RetinueBiology::modelId() const { return mModel ? mModel->id : 0; }
int RetinueBiology::steps() const { return mModel ? mModel->steps : 0; }
int RetinueBiology::position() const { return mModel ? mModel->position : 0; }
