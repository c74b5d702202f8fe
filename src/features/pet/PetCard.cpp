#include "features/pet/PetCard.h"

#include "app/game/Game.h"
#include "common/Format.h"
#include "common/Log.h"
#include "config/system/SeparateValues.h"
#include "config/world/MonsterCfg.h"
#include "config/world/ResCfg.h"
#include "core/object/GameObject.h"
#include "core/object/ObjMgr.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "uilogic/UIMgr.h"

namespace petcard {

const MonsterCfgDef* monsterOf(const PetMonster& pet) {
  const MonsterCfgDef* row = MonsterCfg::getCfg(pet.getMonterTpltID());
  if (!row) Log::error("pet {} has no monster row {}", pet.getServerInstID(), pet.getMonterTpltID());
  return row;
}

std::string frameOf(const PetMonster& pet) {
  const MonsterCfgDef* row = monsterOf(pet);
  return UIMgr::getPetMonsterDegreeStr(row ? row->degree : 0);
}

std::string headOf(const PetMonster& pet) {
  const MonsterCfgDef* row = monsterOf(pet);
  return row ? row->monsterHead : std::string();
}

engine::Color colourOf(const PetMonster& pet) { return UIMgr::getColorfromInI(pet.mQuality); }

std::string levelText(int level) {
  return Utils::makeStr(SeparateValues::isGovernmentVersion() ? "等级%d" : "Lv%d", level);
}

void playOnce(engine::Node& parent, int resourceId, engine::Point position) {
  if (!ResCfg::getCfg(resourceId)) return;
  GameObject* effect = ObjMgr::create(ObjType::UIEffect, resourceId);
  if (!effect) return;
  parent.addChild(effect);
  effect->setPosition(position);
  if (Game::mMainRole) effect->setSceneID(Game::mMainRole->getSceneID());
  effect->runAnimation(effect->getResCfg()->getAnimationName(), false, false);
}

}  // namespace petcard
