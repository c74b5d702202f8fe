#pragma once

#include <vector>

#include "common/Poster.h"
#include "config/Property.h"
#include "core/combat/SkillButtons.h"
#include "engine/scene/Layer.h"

class CDButton;
class PetMonster;
struct SkillCfgDef;

namespace engine {
class ProgressBar;
}

/// One pet's panel in the pet elite copy: its portrait, its hit points and the skills that the player may cast for it.
/// The pet listens to it.
class PetEliteSkillMgr : public engine::Layer, public Poster, public PetSkillPanel {
 public:
  static PetEliteSkillMgr* create() { return engine::make<PetEliteSkillMgr>(); }
  PetEliteSkillMgr();

  ZORQ_PROPERTY(int, PetID)  // set before the panel enters the scene

  void onEnter() override;
  void onTouchesBegan(const engine::Touches& touches) override;
  void onTouchesEnded(const engine::Touches& touches) override;

  void freshPetHP() override;
  void playSkillCoolingEffect(int skillId) override;
  void releaseTouchSkill(int skillId) override;
  bool skillIsCoolding(int skillId) const override;

  void createSilenceEffect(float seconds) override;
  void refreshSilenceTime(float seconds) override;
  void endSilenceTime() override;
  void createControlEffect(float seconds) override;
  void endControlTime() override;

 private:
  PetMonster* pet() const;
  void createPetInfor(const PetMonster& pet);
  void addPetSkill(const SkillCfgDef& skill, engine::Point place);
  bool takesTouches() const;
  /// The skill under the finger, or -1.
  int skillAt(const engine::Touch& touch) const;

  std::vector<CDButton*> mButtons;
  std::vector<Node*> mLights;  // behind each button; these are what is touched
  engine::ProgressBar* mHpBar = nullptr;
  Node* mDeathMark = nullptr;
  Node* mDyingMask = nullptr;
  int mTouchedIndex = 0;  ///< the skill that the pressed finger went down on
  int mPressedTouch = -1;
};
