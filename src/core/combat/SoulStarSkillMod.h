#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/object/SoulStarTypes.h"
#include "engine/base/Ref.h"

/// Names a soul-star skill at a stage and level.
struct SoulStarSkillParam {
  int skillId = 0;
  int stage = 0;
  int lvl = 0;
};

/// A creature's passive soul-star skills: which of them fire on an event, and which affects are running on it.
/// Only pets have skills; any creature may be under an affect. Main thread only.
class SoulStarSkillMod {
 public:
  struct Affect {
    engine::Weak<LivingObject> target;  ///< null while no callbacks are armed
    engine::Weak<engine::Node> graphic;
    SoulStarRemove remove = nullptr;
    SoulStarRevert revert = nullptr;
    int milliseconds = 0;  ///< left
    float factor = 0;
    int value = 0;
  };

  SoulStarSkillMod();

  /// Replaces the skills, all ready to fire. Those without a row are left out.
  void init(const std::vector<SoulStarSkillParam>& params);
  /// The skills that fire, which now cool down.
  std::vector<SoulStarSkillObj> onEvent(SkillAtkEventType event, int maxHp, int hp, int hurt);
  void update(float seconds);
  void setSkillCD(int skillId, int milliseconds) { mCooldowns[skillId] = milliseconds; }

  // An unknown affect type is ignored, and reads as 0.

  /// Undoes the running affect of that type first. Its callbacks must be set anew afterwards.
  void setSkillAffectDuration(SkillAffectType type, int milliseconds, float factor, int value);
  void setSkillAffectCallBack(SkillAffectType type, LivingObject* target, SoulStarRevert revert, engine::Node* graphic,
                              SoulStarRemove remove);
  int getSkillAffectDuration(SkillAffectType type) const;
  float getSkillAffectPercentFactor(SkillAffectType type) const;
  /// Those that have time left.
  std::map<SkillAffectType, Affect> getSkillAffectDurations() const;
  /// Undoes all affects now. Their times run out by themselves.
  void clearBuff();
  /// Does nothing: affects end by their time, or by clearBuff().
  void clearSkillEffects() {}

  static SkillTriggerType parseSkillTriggerType(std::string_view name);
  static SkillTargetType parseSkillTargetType(std::string_view name);
  static SkillAffectType parseSkillAffectType(std::string_view name);

 private:
  void initSkillList(const std::vector<SoulStarSkillParam>& params);
  void initSkillCD(const std::vector<SoulStarSkillParam>& params);
  void initSkillAffectDuration();
  std::vector<SoulStarSkillObj> getTriggerSkills(const std::vector<SkillTriggerType>& accepted, int maxHp, int hp,
                                                 int hurt);
  static void disarm(Affect& affect, bool revert);

  std::vector<SoulStarSkillObj> mSkills;
  std::map<int, int> mCooldowns;  // milliseconds left, by skill
  std::map<SkillAffectType, Affect> mAffects;
};
