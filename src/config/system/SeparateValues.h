#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/world/SceneType.h"

class Section;

/// "separate_values.ini": the tunable values that belong to no other table. Times are seconds unless named otherwise.
class SeparateValues {
 public:
  static void load(const std::string& path);

  /// Whether this client's channel and platform run the government edition.
  static bool isGovernmentVersion();
  /// Whether this client's channel and platform offer binding a phone number.
  static bool isPhoneBindingOpen();

  // Combat.
  static inline int sRoleMaxCombo = 4;
  static inline float sCombeTime = 1;  ///< after an attack input, until the combo is cleared
  static inline float sDefaultAttackMoveDistance = 20;
  static inline float sDefaultAttackMoveTime = 0.25f;
  static inline float sDeadMoveDistance = 200;
  static inline float sDeadMoveTime = 0.3f;
  static inline float sKOSlowMotionTime = 3;
  static inline float sKOSlowMotionScale = 0.15f;
  static inline int sIncrHpFrequency = 0;         ///< of monsters' and pets' regeneration
  static inline int mStoreSkillActionCount = 10;  ///< beyond this many, finished skill actions are dropped
  static inline int mInvincibleMs = 5000;
  static inline int sWorldbossWaitTime = 10;

  // Scenes and screens.
  static inline int sEachFrameCreateObj = 3;
  static inline float sLoadingShortestTime = 1;
  static inline std::vector<SceneType> mNoLoagingScenes;  ///< entered without a loading screen
  static inline std::vector<SceneType> mOpenChatInCopy;
  static inline float sJoystickResetTime = 0;  ///< 0 also switches the border check off
  static inline float sJoystickLeftBorder = 0;
  static inline float sJoystickBelowtBorder = 0;
  static inline float sTipsIntervalTime = 0;
  static inline float sFootPrintStartTime = 0.1f;
  static inline float sFootPrintCircleTime = 0.3f;
  static inline bool sIsShowTouristsLoginImage = false;
  static inline int isShowAd = 0;

  // Features.
  static inline int sWorldChatCd = 0;
  static inline int sPaihangFreshPeriod = 600;
  static inline std::array<int, 2> sPetEliteLimitLv{};  ///< the levels that open the second and third training slot
  static inline std::vector<int> mPetSwallowBlacklist;
  static inline std::vector<int> lvlUpCollect;
  static inline std::vector<std::string> sInvalidCurrencyCode;

  // Web addresses.
  static inline std::string sOfficalBBSUrl = "http://forum.zorq.example/";
  static inline std::string platformNoticeURL;
  static inline std::string jumpWebsiteURL;
  static inline std::string chargeURL;
  static inline std::string sPhoneCodeURL;
  static inline std::string sPhoneAwardURL;

  // Two lists of channels, each as flags (true: on iOS) and tags kept in step.
  static inline std::vector<bool> mIsIosPlatform;  ///< with the phone binding
  static inline std::vector<std::string> mPlatformTag;
  static inline std::vector<bool> mGovernmentPlatform;
  static inline std::vector<std::string> mGovernmentPlatformTag;

 private:
  static void readCombat(const Section& row);
  static void readScreens(const Section& row);
  static void readFeatures(const Section& row);
  static void readAddresses(const Section& row);
};
