#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/Property.h"
#include "config/world/SceneType.h"
#include "graph/ObjType.h"
#include "uilogic/Huds.h"
#include "uilogic/hud/battle/CDButton.h"

class AttackButton;
class ForceGuidanceTips;
class HitsShow;
class LivingObject;
class PetEliteSkillMgr;
class RoleEquipSkill;
class SpecialSkill;
struct MonsterCfgDef;

/// Fills the bar to `value` of `max`. Without a bar, or for a maximum of 0, nothing happens.
void showShare(engine::ProgressBar* bar, std::int64_t value, std::int64_t max);

/// The HUD of every scene but the towns. It is built anew for each scene, and suits itself to that scene's type.
class FightingUI : public BattleHud {
 public:
  /// Null in towns.
  static FightingUI* current();

  FightingUI();

  Joystick* GetJoyStickPointer() override { return mJoystick; }
  void setChatButtonToggle(bool opens) override { mChatButtonOpens = opens; }
  bool isShowingWatchTip() const override { return mIsWatchingOthers; }
  HitsShow* getHitsShow() const { return mHitsShow; }

  // The panels

  void setPlayHP();
  void setPetHP(std::int64_t hp, std::int64_t max);
  void setFriendHP(std::int64_t hp, std::int64_t max);

  /// Shows the target's panel; unless `keep`, only for a few seconds.
  void setBlameHP(std::int64_t hp, std::int64_t max, bool keep);
  /// For a second after an opposing player's hit points, those of a pet do not take their place.
  void setBlameHP4PVP(std::int64_t hp, std::int64_t max, bool keep, ObjType type);
  /// The target's portrait, level and name. `id` is a monster's, in the modes that do not know their opponent.
  void setBlameFixedAttribute(int id, SceneType type);
  void setBlameFixedAttribute(const LivingObject* target);
  void setBlameFixedAttribute4PVP(const LivingObject* target);

  /// An empty name is that of the scene's row.
  void setSceneName(const std::string& name);
  void showPing(float milliseconds);
  void refreshPing(float milliseconds);
  void showWatchOthersFightTips();
  void starPopupVictoryBoxSchedule();

  /// The seconds that a timed mode gives, against which its timer counts its ticks.
  ZORQ_PROPERTY(int, AllTime)

  /// The hand that shows a new player the joystick.
  void showHandMove();
  void stopHandShow();
  bool handIsShow() const { return mHand && mHand->getParent(); }

  // The controls (FightingUIControls.cpp)

  void loadEquipSkillsValue(const std::vector<RoleEquipSkill>& skills);
  /// Whether the list holds that skill, at any level.
  static bool skillIsExits(int skillId, const std::vector<int>& list);
  /// Whether the zodiac copy that the main role is in takes that skill off its buttons.
  static bool isWornByZodiacCopy(int skillId);
  /// Null for a pet without a panel.
  PetEliteSkillMgr* getPetEliteSkillMgr(int petId) const;

  void setAngerValue(int anger);
  void castAnger();
  /// The tutorial: fills the gauge, and holds the fight until the player casts.
  void showReleaseAnger();

  /// These cover the anger button and the skills.
  void createSilenceEffect(float seconds);
  void refreshSilenceTime(float seconds);
  void endSilenceTime();
  void createControlEffect(float seconds);
  void endControlTime();

  void setAutobattleLabelStata(bool on);
  void setAutoFightingImageIsFlicker(bool on);
  void resetHanging();

  void keyMenuDownClicked(int key) override;
  void keyMenuUpClicked(int key) override;
  void handleTouchBegin(float x, float y) override;
  void handleTouchEnd(float x, float y) override;

 private:
  void onLoaded() override;
  void Init();
  void InitJoyStick(bool attack);
  void createRoleInfor();
  void setRoleInforIsShow(bool show);
  void createPetProgress();
  void createFriendsProgress();
  void showTarget(int level, const std::string& name, const std::string& portrait, engine::Point scale);
  void showMonsterAsTarget(const MonsterCfgDef* row, int level, const std::string& name);
  bool holdsRoleBar() const;
  void showNetworkState(const char* format, float milliseconds);
  void showMainRoleVictoryBox();
  void onMenuItemGotoCityClicked();
  /// Opens or closes the chat, in the copies that show its button.
  void onMenuItemChartClicked();

  void checkIsShowSkillGuideEffect(int index, int skillId);
  void createAngerFuntion();
  void checkIsShowAngerGuideEffect(engine::Point place);
  void blinkAnger();
  void isVipToOutboarmotor();
  void onMenuIteMoutboarmotorClicked();
  bool KeyboardIsEnable() const;

  SceneType mSceneType = SceneType::Unknown;
  bool mChatButtonOpens = true;
  Joystick* mJoystick = nullptr;
  AttackButton* mAttackButton = nullptr;
  SpecialSkill* mSkillBar = nullptr;
  HitsShow* mHitsShow = nullptr;
  engine::ProgressBar* mPlayerBar = nullptr;
  engine::ProgressBar* mTargetBar = nullptr;
  engine::ProgressBar* mAngerBar = nullptr;
  engine::ProgressBar* mPetBar = nullptr;
  engine::ProgressBar* mPartnerBar = nullptr;
  engine::Weak<Node> mTargetPortrait;
  engine::Weak<Node> mHand;
  engine::Weak<Node> mAngerGuide;
  engine::Weak<ForceGuidanceTips> mAngerLesson;  ///< while the anger lesson shows
  std::optional<StateMasks> mAngerMasks;         // only with an anger button
  bool mIsAngerTutorial = false;
  bool mIsWatchingOthers = false;
};
