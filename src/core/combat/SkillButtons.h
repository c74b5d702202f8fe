#pragma once

// The skill buttons of the battle HUD through which a fighter of the player's side casts, so that the player sees its
// cool-downs as if he had touched them. The HUD builds and owns them; a fighter asks CoreSide for them each time it
// casts, since they go with the HUD.

/// The hero's bar of equipped skills, by slot, and the button of its fighting retinue.
class SkillBar {
 public:
  /// True for an empty slot too.
  virtual bool skillIsCoolding(int slot) const = 0;
  /// Casts the slot's skill without any test.
  virtual void AutoTouchSkill(int slot) = 0;
  virtual void playSkillCoolingEffect(int skillId) = 0;
  virtual void cancelSkillCooling(int skillId) = 0;
  virtual void cancelRetinueButtonSkillCooling() = 0;
  /// After each cast of the retinue.
  virtual void playRetinueSkillEffect() = 0;

 protected:
  ~SkillBar() = default;
};

/// One pet's panel in the pet elite copy, whose pets fight without the hero: its hit points, its skills and what
/// hinders it.
class PetSkillPanel {
 public:
  virtual void freshPetHP() = 0;
  /// The common cool-down does not count.
  virtual bool skillIsCoolding(int skillId) const = 0;
  virtual void playSkillCoolingEffect(int skillId) = 0;
  virtual void releaseTouchSkill(int skillId) = 0;

  virtual void createSilenceEffect(float seconds) = 0;
  virtual void refreshSilenceTime(float seconds) = 0;
  virtual void endSilenceTime() = 0;
  virtual void createControlEffect(float seconds) = 0;
  virtual void endControlTime() = 0;

 protected:
  ~PetSkillPanel() = default;
};
