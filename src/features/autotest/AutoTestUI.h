#pragma once

#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "engine/widgets/EditBox.h"
#include "uilogic/UILayer.h"

/// The copy that the test tool entered last, for its log, its tips and its report.
struct EnteredCopy {
  int cityId = 0;
  std::string cityName;
  int copyId = 0;
  std::string copyName;
  int lastCopyId = 0;
};

/// The developer test tool: the server switches it on for a tester's account, and its screen, opened from the town
/// HUD, walks the copies of one kind one after another and keeps a report of what each fight brought. The class-wide
/// values are the tool's state, which the game's answers and result screens read; a plain instance that is never
/// shown holds the server's switch.
class AutoTestUI : public UILayer, public engine::EditBoxDelegate {
 public:
  AutoTestUI();
  void onEnter() override;
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

  // The switch
  static bool getIsOpenAutoTestTool();
  void setOpenAutoTest(int type) { mOpenAutoTest = type; }
  int getOpenAutoTest() const { return mOpenAutoTest; }
  /// The client never asks for the tool.
  static void reqAutoTesttool() {}
  /// At a role selection: the first only records the role; every later one ends the run and empties the report.
  static void clearData();

  // The copy walk
  static void goNextCopy();
  static std::string getCopyOperateTyeName(int kind);
  /// The scenes of `scenes` that the main character may enter, in order.
  static std::vector<int> getOpenScene(const std::vector<int>& scenes);

  // The report
  static void addAward(const std::vector<ItemGroup>& items, int exp, int gold, int batPoint, int consVal, int petExp);
  /// Whether a fight's award goes to the report: the tool is open and in use.
  static bool isRecording() { return getIsOpenAutoTestTool() && isAutoTest; }

  // Conversions
  static std::string getStringFromInt(int value) { return std::to_string(value); }
  static int getIntFromString(const std::string& text);
  static std::string trim(const std::string& text);
  static bool isNum(const std::string& text);
  static std::string getItemNameByTag(int itemId);

  static inline bool isAutoTestGMBack = false;
  static inline AutoTestUI* mAutoTestInstance = nullptr;

  static inline bool isAutoTest = false;
  static inline bool mIsCopyCycle = false;
  static inline int mCopyOperateType = -1;
  static inline int mSelectedCopyId = 0;
  static inline int mLastRoleId = 0;
  static inline std::string mInputCopyid = "-1";
  static inline std::string mInputCopyCycleNum = "-1";
  static inline std::vector<std::string> awardLogs;
  static inline std::vector<int> mStCopyTargetScenes;
  static inline std::vector<int> mCurrCopyTargetScenes;
  static inline std::vector<int> mELiteCopyTargetScenes;
  static inline std::vector<int> mEnDrawingCopyTargetScenes;
  static inline std::vector<int> mDailyUndergroundCityTargetScenes;

  static inline EnteredCopy mEntered;

 private:
  static void walkKind(int kind);

  void onMenuItemCloseClicked();
  void onMenuItemTestReadyClicked();
  void onMenuItemAntoFightingClicked();
  void onMenuItemAwardAccountClicked();
  void onMenuItemCopyCycleClicked();
  void onMenuItemCopyCycleConfirmClicked();
  void onMenuItemCopyCycleCancelmClicked();
  void removeCycleBoxes();

  int mOpenAutoTest = 0;
  engine::EditBox* mCopyIdEditBox = nullptr;
  engine::EditBox* mCycleNumEditBox = nullptr;
};
