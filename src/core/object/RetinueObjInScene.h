#pragma once

#include <string>
#include <vector>

#include "core/object/Monster.h"

struct RetinueModDef;
struct obj_Retinue_base_info;
struct obj_retinueBattleProp;

/// One of the three places of the equipped retinue skills.
struct RetinueEquipSkill {
  int SkillId = 0;  ///< 0 for an empty place
  int Index = 0;    ///< the order of casting: lower first
};

/// A retinue in a scene: it follows its owner, a character, keeps a place beside and behind it, and casts the equipped
/// retinue skills when the battle HUD asks. It never picks a target by itself. Main thread only.
class RetinueObjInScene : public Monster, public BaseProp {
 public:
  static constexpr float mLightenOutTime = 1.0f;  ///< seconds hidden after a physical skill
  static constexpr int mIAKeepDistance = 100;     ///< behind the owner
  static constexpr int mIACheckDistance = 20;     ///< the tolerance before it moves
  static constexpr int kMountedExtraDistance = 50;

  // Each is null when the model row or its look for the level is missing, which is logged.

  /// The main character's fighting retinue.
  static RetinueObjInScene* create(int retinueId, const RetinueModDef* model, int level);
  /// Another player's retinue in a town.
  static RetinueObjInScene* create(const obj_Retinue_base_info& info);
  /// A copy's partner or opponent, with its battle properties and skills.
  static RetinueObjInScene* create(const obj_retinueBattleProp& info);

  RetinueObjInScene(ObjType type, int resId);

  /// The hit points, attack, defence, hit, dodge and crit and the base properties of the owned retinue; not the level.
  void setRetinueObjPro(const BattleProp& battle, const BaseProp& base);
  /// Takes the properties, and the equipped skills other than 0 in their order, as the skills to cast.
  void reLoadProAndEquipSkillIntoScence(const BattleProp& battle, const BaseProp& base,
                                        std::vector<RetinueEquipSkill> equipped);
  /// Beside the owner, visible, standing, in its scene, thinking again.
  void resetRetinueObjState();
  /// Beside the owner for the orientation, and turned to it.
  void setRetinueObjOrient(ObjOrientation orient);
  int getKeepDistance() const;

  const RetinueModDef* model() const { return mModel; }
  const std::vector<int>& skills() const { return mSkillList; }
  int getCanReleaseSkillIndex() const { return static_cast<int>(mReleased.size()); }
  /// Asked only while anCanReleaseSkill() is true.
  int getCanReleaseSkill() const;
  bool anCanReleaseSkill() const { return mReleased.size() < mSkillList.size(); }
  void clearSkillHasReleaseList() { mReleased.clear(); }
  void clearCurrentSkill();
  void startLightenOutWhenCastSkillEnd();
  void endLightenOutWhenCastSkillEnd(float = 0);
  void changeRetinueModel(int resId);

  /// It turns only with setRetinueObjOrient.
  void setOrient(ObjOrientation) override {}
  void runAnimation(const std::string& name, bool loop = true, bool force = false) override;
  void animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                        bool loop) override;
  void death(LivingObject* killer) override;
  void updateState(float seconds) override;
  bool MonsterFallow(LivingObject* owner) override;
  bool skill(int skillId) override;

  ZORQ_PROPERTY(int, NameColorIndex)

 private:
  void endOfLife();

  const RetinueModDef* mModel = nullptr;
  std::vector<bool> mReleased;
  std::vector<int> mSkillList;
};
