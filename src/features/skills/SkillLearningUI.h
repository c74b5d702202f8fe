#pragma once

#include <vector>

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}
class CItemButton;
class NewPromptUI;
class SkillContainer;

/// The three lists of the skill screen.
enum class SkillList { Active = 0, Passive = 1, Guild = 2 };

/// The role's skills on a paged grid, the selected one's effect and cost, learning and upgrading, and the four
/// equipped active skills of the battle HUD. The upgrade button asks for one level on a tap; held, it raises the
/// level here step by step and asks for the level reached with one request. The role's skill list and the server's
/// answers (messages 17 and 18 of the UI poster) are the only state it reads. Main thread only.
class SkillLearningUI : public UILayer {
 public:
  /// The active skills in list order, then the last anger skill once the role may have it.
  static std::vector<int> getInitiativeSkillList();
  static std::vector<int> getInitiativeSkillWithOutAnger();
  static std::vector<int> getPassiveSkillList();
  /// The first free equip slot 0 to 3, or -1. Needs no open screen.
  static int getEquipSkillPos();
  /// Whether the role has learned more than four active skills, the anger skill not counted.
  static bool checkIsLearn4InitiativeSkill();

  SkillLearningUI();
  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const engine::Touch&) override { snapGrid(); }
  void onTouchCancelled(const engine::Touch&) override { snapGrid(); }
  /// The server set a skill's level (0: every skill's); `studied` by the player's own study.
  void showSkillLevel(int skillId, bool studied);

  // For the skill answers

  void setEquipSkillsShow();
  void showEquipSkillByServer(int skillId);
  void setSelectEffectPos(int slot);
  /// The equip answer to the automatic equip of a learned skill shows no tip.
  bool mIsShowEquipTips = true;

  // For the grid

  SkillList shownList() const { return mShownList; }
  /// Rebuilt from the role each time.
  std::vector<int> listOf(SkillList list) const;
  void setGuildSkillDesc(int number);
  /// Describes the cell of the skill's family, when it is the selected one, and enables the upgrade button by its
  /// state.
  void setSkillDesc(int skillId);
  void setEquipImageIsShow(int skillId);
  void snapGrid();
  int getUpgradeCount() const { return mUpgradeCount; }
  void setUpgradeCount(int count) { mUpgradeCount = count; }

 private:
  void onLoaded() override;
  void initControl();
  void detectionFunctionOpen();
  void setFrequentlyData();
  void ShowSkillList(SkillList list);
  void initSkillsScrollView();
  void updatePagePoint();
  void turnToPage(int page);
  void showTab(SkillList list);
  void setUpdataSkillsStata(bool shown);
  void setGotoGuildSkillEnable(bool shown);
  void setFramenoShow();
  void showFrame(int frameTag);
  void setFrame1Value(int skillId);
  void setFrame2Value(int skillId);
  void setFrame3Value(int skillId);
  void showGuildDescType1(int skillId);
  void showGuildDescType2(int skillId) { setFrame2Value(skillId); }
  int getClickedSkillid() const;
  bool canUpgradeSkill(bool withTips);
  void deductUpgradeSkillCost(int nextId);
  /// Whether a tip was shown: one for a skill of the role, of a level that the table has.
  bool setTipContent(int kind, int targetId);
  /// Says what the level after `skillId` lacks (the role's level, gold or battle points), or that there is none after a
  /// learned top level, and gives true; gives false and says nothing when it lacks none of them.
  bool sayWhyNotRaised(int skillId);
  void sendUpDataMessage(int skillId);
  void setUpgradeButtonIsEanble(bool enabled);
  void simulationUpgradeSkillSuccess(int skillId);
  void setMenuItemState(bool unlocked);

  void onUpgradeTouchDownClicked();
  void showUpgradeSkillSchedule();
  void onUpgradeTouchUpInsideClicked();
  void onUpgradeTouchUpOutsideClicked();
  bool sendsLevelReached();

  void onMenuItemCloseClicked();
  void onMenuItemGoToGuildSkillLearnClicked();
  void onTakeOnEquipSkillImageClicked();
  void onEquipSkillDescClicked(Node* item);

  void showSkillUpArrow();
  void showAngerGuidFirstStep();
  void onMenuItemSkillClicked();
  void onMenuItemUpSkillClicked();
  int angerCell() const;

  SkillContainer* mGrid = nullptr;
  events::Listening mHeard;
  engine::ScrollView* mGridView = nullptr;
  CItemButton* mUpgradeButton = nullptr;
  NewPromptUI* mGuidanceBubble = nullptr;
  SkillList mShownList = SkillList::Active;
  int mPageCount = 0;
  int mCurrentPage = 0;
  int mUpgradeCount = 0;
  bool mIsQuiet = false;  ///< steps of a hold are under way: the answer's done tip stays away
  bool mIsHeld = false;
  bool mIsRepeating = false;
};
