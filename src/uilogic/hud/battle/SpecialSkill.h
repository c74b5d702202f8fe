#pragma once

// The buttons that ride on the battle HUD's joystick, which hands them its touches and posts their commands.

#include <array>

#include "core/combat/SkillButtons.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "uilogic/hud/Joystick.h"

class CDButton;
class RetinueButton;
class RetinueObjInScene;

namespace engine {
class Sprite;
}

class AttackButton : public engine::Node, public JoystickButtons {
 public:
  static constexpr int kTag = 1001;

  static AttackButton* create(engine::Sprite* sprite) { return engine::make<AttackButton>(sprite); }
  explicit AttackButton(engine::Sprite* sprite);

  void onTouchesBegan(const engine::Touches& touches) override;
  void onTouchesEnded(const engine::Touches& touches) override;
  void onTouchesCancelled(const engine::Touches&) override { letGo(); }
  bool hasTouch() const override { return mHeld; }

  void btnTouchBeginByKeyboard();
  void btnTouchEndedByKeyboard();

 private:
  bool isTouchInside(const engine::Touch& touch) const;
  void attackClickCallBack();
  void letGo();

  engine::Sprite* mSprite;
  int mPressedTouch = -1;
  bool mHeld = false;
};

/// The four slots of the equipped skills. An index outside them counts as an empty slot.
class SpecialSkill : public engine::Node, public JoystickButtons, public SkillBar {
 public:
  static constexpr int kTag = 1002;
  static constexpr int kSlots = 4;

  static SpecialSkill* create() { return engine::make<SpecialSkill>(); }
  /// That of the battle HUD; null when there is none.
  static SpecialSkill* current();

  void setBG(engine::Sprite* frame, int index);
  /// Does nothing for a skill without a row.
  void addSkill(int index, int skillId);
  void addSkillGuideEffect(int index, int skillId);
  bool getButtonSate(int index) const { return getCDBtton(index) != nullptr; }
  CDButton* getCDBtton(int index) const;

  // The button of the fighting retinue, beside the slots; nothing without a retinue that has skills.

  void addRetinueSkill(RetinueObjInScene* retinue);
  RetinueButton* getRetinueButton() const { return mRetinueButton; }
  bool retinueButtonIsTouchInside(const engine::Touch& touch) const;
  /// True without a retinue button.
  bool RetinueButtonIsCoolding() const;
  /// Casts without any test.
  void AutoTouchRetinueSkill(int skillId);
  void cancelRetinueButtonSkillCooling() override;
  void playRetinueSkillEffect() override;

  void onTouchesBegan(const engine::Touches& touches) override;
  void onTouchesEnded(const engine::Touches& touches) override;
  void onTouchesCancelled(const engine::Touches&) override { letGo(); }
  bool hasTouch() const override { return mHeld; }
  void touchBeganDothing(int index, int touchId);
  void touchEndDothing(int index, int touchId);

  bool skillIsCoolding(int index) const override;
  void AutoTouchSkill(int index) override;
  void playSkillCoolingEffect(int skillId) override;
  void cancelSkillCooling(int skillId) override;
  void resetAllSkillButton();
  void stopAllSkillButton();
  void restoreSkillButton();

  void createSilenceEffect(float seconds);
  void refreshSilenceTime(float seconds);
  void endSilenceTime();
  void createControlEffect(float seconds);
  void endControlTime();

 private:
  /// The filled slot under the finger, or -1.
  int slotAt(const engine::Touch& touch) const;
  void letGo();
  void forEachButton(const std::function<void(CDButton&)>& visit);

  std::array<engine::Sprite*, kSlots> mFrames{};
  std::array<CDButton*, kSlots> mButtons{};
  std::array<engine::Weak<Node>, kSlots> mGuides;
  RetinueButton* mRetinueButton = nullptr;
  engine::Sprite* mRetinueFrame = nullptr;
  int mRetinueTouch = -1;
  int mActiveTouch = -1;
  int mPressedSlot = -1;
  bool mHeld = false;
};
