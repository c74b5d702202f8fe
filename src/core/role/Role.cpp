/*
 * Builds a role in two stages and answers a few questions about its state. The factory picks the
 * figure and constructs the object, then gives it what the constructor leaves out: its instance
 * id, template and sounds. Two separate sets hold the ranking boards marked stale; the setters
 * take in whatever board they are given, and the getters leave out those that their ranking does
 * not have.
 */
#include "core/role/Role.h"

#include "config/role/ItemCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/SceneCfg.h"
#include "core/object/ObjAudio.h"

namespace {

void mark(std::set<SortType>& boards, SortType type, bool stale) {
  if (stale) {
    boards.insert(type);
  } else {
    boards.erase(type);
  }
}

}  // namespace

Role* Role::create(int serverInstID, const RoleTpltCfg* tplt, int bodyItemID, int awakeLightResID, bool inTown) {
  if (!tplt) return nullptr;
  auto* role = engine::make<Role>(ObjType::Role, bodyResID(*tplt, bodyItemID), awakeLightResID, inTown);
  role->takeIdentity(serverInstID, *tplt);
  return role;
}

Role::Role(ObjType type, int resID, int awakeLightResID, bool inTown) : LivingObject(type, resID, awakeLightResID) {
  setSpeed(kBaseSpeed);
  if (!inTown) loadAttackLight(type, awakeLightResID);
  stand(animateNames[kAnimStand]);
  mCombo.mMaxCombo = SeparateValues::sRoleMaxCombo;
}

Role::~Role() = default;

int Role::bodyResID(const RoleTpltCfg& tplt, int bodyItemID) {
  return bodyItemID != 0 ? ItemCfg::readInt(bodyItemID, "res_id", tplt.res_id) : tplt.res_id;
}

void Role::takeIdentity(int serverInstID, const RoleTpltCfg& tplt) {
  setServerInstID(serverInstID);
  createRoleSkeletonDataCopy(serverInstID);
  // Kept as a pointer, so the template must outlive the role.
  mRoleTplt = &tplt;
  mAudio = std::make_unique<ObjAudio>();
  mAudio->setObjAudios(tplt.attack_audios, tplt.hitted_audios, tplt.attack_scream_audios, tplt.hitted_scream_audios,
                       tplt.walk_audio, tplt.dead_audio, tplt.ko_scream_audio);
}

SceneType Role::getSceneType() const {
  const SceneCfgDef* scene = SceneCfg::getCfg(getSceneID());
  return scene ? scene->getSceneType() : SceneType::Unknown;
}

void Role::setRankNeedfreshByType(SortType type, bool stale) { mark(mStaleRanks, type, stale); }

bool Role::getRankNeedfreshByType(SortType type) const {
  return type >= SortType::BattleForce && type <= SortType::Arena && mStaleRanks.contains(type);
}

void Role::setCsRankNeedfreshByType(SortType type, bool stale) { mark(mStaleCsRanks, type, stale); }

bool Role::getCsRankNeedfreshByType(SortType type) const {
  // The boards here are 1, 3, 5 and 6, so a range test like the one above would also let in Level
  // and Arena.
  const bool exists = type == SortType::BattleForce || type == SortType::Pet || type == SortType::Recharge ||
                      type == SortType::Consumption;
  return exists && mStaleCsRanks.contains(type);
}

bool Role::checkHasSampleEquipSkills() const {
  std::set<int> seen;
  for (const RoleEquipSkill& equipped : mEquipSkills) {
    // The second part of what insert returns is false for an id already in the set. With skills 7,
    // 0, 0, 7 the empty buttons are passed over and the last 7 gives true.
    if (equipped.getSkillid() != 0 && !seen.insert(equipped.getSkillid()).second) return true;
  }
  return false;
}
