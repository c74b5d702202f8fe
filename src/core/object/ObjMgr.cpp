/*
 * Maps an object type to the class that implements it, and takes objects out of the scene again.
 * Creation gives an object without a parent, so the caller has to add it to the scene to keep it;
 * removal goes by way of that parent.
 */
#include "core/object/ObjMgr.h"

#include "core/object/CutePetObjInScene.h"
#include "core/object/Effects.h"
#include "core/object/Monster.h"
#include "core/object/NPC.h"
#include "core/object/NumberEffects.h"
#include "core/object/PetMonster.h"
#include "core/object/Portal.h"
#include "core/object/RetinueObjInScene.h"
#include "core/role/MainRole.h"

using engine::make;

GameObject* ObjMgr::create(ObjType type, int resId, int arg) {
  switch (type) {
    case ObjType::Role: return make<Role>(type, resId, 0, false);
    case ObjType::MainRole: return make<MainRole>(type, resId, 0);
    case ObjType::Monster: return make<Monster>(type, resId);
    case ObjType::Pet: return make<PetMonster>(type, resId);
    case ObjType::Retinue: return make<RetinueObjInScene>(type, resId);
    case ObjType::CutePet: return make<CutePetObjInScene>(type, resId);
    case ObjType::Npc: return make<NPC>(type, resId);
    case ObjType::Portal: return make<Portal>(type, resId);
    case ObjType::WordNumberEffect: return make<WordNumberEffect>(type, resId, arg);
    case ObjType::FlyEffect: return make<FlyEffect>(type, resId, arg);
    case ObjType::HitEffect: return make<HitEffect>(type, resId, arg);
    case ObjType::SkillEffect: return make<SkillEffect>(type, resId, arg);
    case ObjType::UIEffect: return make<UIEffect>(type, resId, arg, true);
    // createAs() passes this null on through its cast, so callers have to check for it there too.
    default: return nullptr;
  }
}

void ObjMgr::remove(GameObject* obj) {
  if (!obj) return;
  // Skill actions are ended while the creature is still in its scene. Objects that aren't living
  // have none, and go straight to the removal.
  if (auto* creature = dynamic_cast<LivingObject*>(obj)) creature->removeAllSkillAction();
  obj->removeFromParent();
}
