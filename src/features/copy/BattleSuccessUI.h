#pragma once

#include <vector>

#include "common/ItemGroup.h"
#include "common/Rewards.h"
#include "config/world/SceneType.h"
#include "engine/widgets/ScrollView.h"
#include "uilogic/UILayer.h"

/// The victory screen. Its stages follow each other by themselves: the values of the run, its stars, the currencies,
/// the items one by one, and at last the list of all items with the buttons.
class BattleSuccessUI : public UILayer, public engine::ScrollViewDelegate {
 public:
  /// Closes the victory screen and the defeat screen.
  static void deleteBattleTipsUI();
  /// Whether the main role's copy is of a kind that can be played again at once.
  static bool comeAgainImageIsShow();
  /// Asks to play it again, or tells the player why not.
  static void comeAgainStateControl();
  /// The server told that the bag had no room for the award of a fight that ends in this screen: the screen tells it
  /// inside its award panel, in the room of the loot, whose icons come once it has gone; open, or as it opens once the
  /// fight is won, or with `whateverTheEnd` however it ends. False, with nothing held, while the fight goes on.
  static bool awardSentByMail(bool whateverTheEnd);
  /// The fight for which a notice is held has ended without this screen: the hero is back in town, from its defeat
  /// screen or given up, or another fight begins. The notice is told there, over what the player sees; in the town
  /// as tellAwardMailedInTheTown has it, over a screen that opens on his return, such as a team's room.
  static void noVictoryFollows(bool backInTheTown);

  BattleSuccessUI();
  void onEnter() override;
  void onTouchEnded(const engine::Touch&) override { snapToPage(); }
  void onTouchCancelled(const engine::Touch&) override { snapToPage(); }
  void scrollViewDidScroll(engine::ScrollView*) override { hideDescription(); }

  void setBattleValue(int passTime, int maxCombo, int hitsTaken);
  /// For the screen that is open.
  void setreward(std::vector<ItemGroup> items, const RewardStruct& currencies, int zodiacPoints = 0,
                 int dragonTrialNumber = 0);

  bool mIsCommonCopy = true;  ///< false for the copy with a time limit
  bool mShowsBattleValues = true;
  int mEliteAmount = 0;  ///< the fourth currency of an elite copy

 private:
  /// A team copy with a friend is played again from the town: its chooser opens at the copy, with the friends to
  /// take along.
  static void playTeamCopyAgain(int sceneId);

  /// A number on its way up.
  struct Counter {
    engine::Label* label;
    int target;
    bool isTime = false;
    int shown = 0;

    /// False when there was nothing left to count.
    bool step();
  };

  void countUp(std::vector<Counter> counters, void (BattleSuccessUI::*next)());
  void showStars();
  void showNextStar();
  void showAwardPanel();
  void dressAwards();
  void countAwards();
  std::vector<Counter> commonCounters();
  void popIcons();
  void tellAwardMailed();
  void popNextIcon();
  void offerButtons();
  void setComeAgainImageIsShow(bool show);

  void createAwardList();
  void showPage(int page);
  void snapToPage();
  void showPageArrows();
  int pageCount() const;
  void onMenuItemCheckAward(int index, const Node& icon);
  void hideDescription();
  void onMenuItemGoCityClicked();

  SceneType mSceneType = SceneType::Unknown;
  int mPassTime = 0;
  int mMaxCombo = 0;
  int mHitsTaken = 0;
  int mStars = 0;
  int mStarsShown = 0;

  std::vector<ItemGroup> mItems;
  RewardStruct mCurrencies;
  int mZodiacPoints = 0;
  int mDragonTrialNumber = 0;

  bool mAwardMailed = false;  ///< told before the award panel came in
  bool mAwardsInPlace = false;
  bool mIconsWait = false;  ///< the loot's icons wait until the notice has gone

  std::vector<Counter> mCounters;
  std::vector<Node*> mPoppedIcons;
  engine::ScrollView* mList = nullptr;
  int mPage = 0;
};
