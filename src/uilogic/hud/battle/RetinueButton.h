#pragma once

#include "uilogic/hud/battle/CDButton.h"

class RetinueObjInScene;

/// The battle HUD's button of the fighting retinue: it walks through the retinue's equipped skills, one cast at a time,
/// each followed by its cool-down, and stays dark once they are all used. Main thread only.
class RetinueButton : public CDButton {
 public:
  /// Null for a retinue without skills, or whose first skill has no row.
  static RetinueButton* createRetinueButton(RetinueObjInScene* retinue);
  RetinueButton(RetinueObjInScene* retinue, float coolDown, const std::string& icon, int skillId);

  ZORQ_PROPERTY(int, SkillID)

  /// Has the retinue cast the skill of the button.
  void castSkill();
  /// Shows the retinue's next skill.
  void reSetRetinueButton();
  /// After each cast: the next skill with the cool-down of the one just cast, or the dark end of the list.
  void skillCastCallBack();
  void resetRetinueData();

 private:
  engine::Weak<RetinueObjInScene> mRetinue;
};
