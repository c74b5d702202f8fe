#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/world/SceneType.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}
struct DungeonCfgDef;

/// Whether a screen from which the player asks for the statue's entries, and which the answer leads on from, is
/// open.
bool isADungeonEntryOpen();

/// The one screen of the copies that are lists of dungeons: the normal dungeons, those fought with a friend or a pet,
/// the statue defences and the guild's training. The scene type it is opened with (showDungeonsUI) picks the
/// list, whose dungeons stand as cards on pages of three, each with its start button and, for normal and friend
/// dungeons, a reset or sweep button. Managers and handlers refresh it through its public functions. Main thread only.
class DungeonsUI : public UILayer {
 public:
  static constexpr int kCardsPerPage = 3;
  static constexpr float kPageWidth = 876;
  static constexpr float kPageHeight = 468;

  /// What the screen knows of a normal dungeon. A level of 0 is a dungeon not started, -1 one whose floors are all
  /// cleared; any other is the map of the next floor, whose value mod 100, less one, is the floors cleared.
  struct DungeonRecord {
    int level = 0;
    int resetCount = 0;
    int sweepLevel = 0;
    bool sweepable = false;
  };

  DungeonsUI();
  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const engine::Touch&) override;
  void onTouchCancelled(const engine::Touch&) override;

  void setSceneType(SceneType type) { mSceneType = type; }
  SceneType sceneType() const { return mSceneType; }
  int dungeonId() const { return mDungeonId; }
  int pageCount() const { return mPageCount; }
  int currentPage() const { return mCurPage; }

  /// A normal dungeon's card: its reset or sweep button and its start caption.
  void setDungeonsShow(int dungeonId);
  void showFatValue();
  /// The friend dungeons' cards; other lists have nothing to refresh.
  void refreshDungeonsUI();
  void setRmbAndGold();
  void showFriendDungeonTimes();
  void showChallengeData();
  void showDefendStatueData();
  int getCostAllFat() const;
  void setCurPage();
  void reqResetDungeons();
  void reqResetFriendDung();

 private:
  void initControl();
  void buildCard(const DungeonCfgDef& row, int index);
  void setDungeonsShowReset(int dungeonId);
  void setFriendDungeonsShowReset(int dungeonId);
  void setFriendDungShow(int dungeonId);
  void createDungeonSweepingTipsBtn(int dungeonId);
  void setSweepingImageIsShow(int sweepLevel, int dungeonId);
  void setResetImageIsShow(int resetCount, int dungeonId);
  /// The times panel in place of the energy panel, with its caption; the figure is the kind's own.
  void showTimesPanel(int captionId);
  void guidanceFristStepUnder();
  DungeonRecord recordOf(int dungeonId) const;
  /// A friend dungeon's record: none for one never fought, -1 for one finished, else the map where a run quit
  /// half-way goes on (0: its first map).
  std::optional<int> friendRecordOf(int dungeonId) const;
  static bool hasTeamDungeons();
  Node& card(int dungeonId);
  /// The section of dungeon.ini that lists this kind.
  std::string listName() const;
  const DungeonCfgDef* rowOf(int dungeonId) const;

  void onMenuItemCloseClicked();
  void onMenuItemStartClicked(engine::MenuItem* item);
  void onMenuItemTheResetClicked(engine::MenuItem* item);
  void onSweepingTipsTochDownClicked();
  void onSweepingTipsTouchUpInsideClicked();
  void onSweepingTipsTouchUpOutsideClicked();
  void closeSweepingTips();
  bool closePopUp() override;

  void start(int dungeonId);
  /// Whether a tap on the dungeon's start would begin a run, not be refused: the hero's level reaches it and, for a
  /// normal dungeon, a floor of it is left today. Energy and the bag are asked at the tap.
  bool startsARun(int dungeonId) const;
  void startNormalDungeon(const DungeonCfgDef& row);
  void startFriendDungeon(const DungeonCfgDef& row, bool shortOfEnergy);
  void sweepOrReset(const DungeonCfgDef& row);
  /// Asks before a friend dungeon's reset, which the dialog's OK sends; refused here where the VIP level gives none.
  void askFriendReset(const DungeonCfgDef& row);

  SceneType mSceneType = SceneType::Dungeon;
  int mDungeonId = -1;
  engine::ScrollView* mScrollView = nullptr;
  int mPageCount = 1;
  int mCurPage = 1;  ///< from 1
  std::string mResetCostText = " ";
  std::int64_t mHelpPressedAt = 0;  ///< when the finger came down on the help, in monotonic milliseconds
  events::Listening mHeard;         ///< the character's diamonds, gold and energy, while the screen is on the stage
};
