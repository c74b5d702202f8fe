#pragma once

#include <string>
#include <vector>

#include "uilogic/UILayer.h"

class FightingUI;

/// An award as the result panel shows it: an item, or a currency's icon and total.
struct IconAwardDef {
  int isItem = 0;  ///< 1 for an item
  int itemId = 0;
  std::string icon;  ///< for a currency
  int count = 0;
};

/// The result panel of the boss-style copies: the world and guild boss, the hall of fame, the challenge copy and the
/// defend-statue copy. A win or lose picture, one result text, and for the hall of fame the awards, three to a page.
class WorldBossResultUI : public UILayer {
 public:
  enum Mode { kBoss = 10, kDefendStatue = 13, kFamousHall = 16, kChallenge = 18 };
  static constexpr int kAwardsPerPage = 3;

  WorldBossResultUI();
  void onEnter() override;

  void setShowContent(bool win, const std::string& text);
  void setGuildBossShowContent(bool win, int first, int second);
  void setShowFamousResult(bool win, int first, int second);
  void setShowFamousResult(bool win, const std::string& awards);
  void setShowChallengeResult(bool win, int wave, int second, int third, bool extra);
  void setShowDefendStatueResult(bool win, int wave, int seconds, bool buttons);

  /// Fits the fight's ranking's ground to its lines and keeps the panel beside them: when the panel opens, and again
  /// when a late figure of the fight redraws them.
  void fitToTheRanking();

  /// Tells inside the panel that the award went by mail: between its words and its buttons, where its awards stand,
  /// which come once it has gone.
  void tellAwardMailed();

  std::string resultText() const;
  const std::vector<IconAwardDef>& awards() const { return mAwards; }
  int awardPage() const { return mAwardPage; }
  int awardPages() const { return mAwardPages; }

  bool mIsWin = false;
  std::string mBossText;
  int mMode = 0;
  bool mStatueWin = false;
  int mStatueWave = 0;
  int mStatueTime = 0;

 private:
  void showWin();
  void nameTheWayBackToTheHall();
  void standBesideTheRanking();
  void stepUnderTheHallsName(const FightingUI& hud);
  void setAwardItem(const std::string& text);
  void initAward();
  void fillPage(int first);
  void showAwardArrows();
  void removeAwardButton();
  void createAwardButton(engine::Node& holder, int itemId, int count);
  void createAwardSprAndNum(engine::Node& holder, const std::string& icon, int count);
  void onMenuItemGoCityClicked();
  void onMenuItemRightAwardClicked();
  void onMenuItemLeftAwardClicked();
  void onMenuItemOnceMore();
  void onMenuItemCheckAward(engine::Node* button);
  void onMenuItemCheckCancel();
  void closePanel();

  /// The mail notice that stands over the fight as the panel opens, told a moment before it: it moves inside.
  void takeInTheMailNotice();

  int mAwardPage = 1;
  int mAwardPages = 0;
  std::vector<IconAwardDef> mAwards;
  bool mAwardsIn = false;  ///< the award area is filled, and shows unless a mail notice stands over it
  engine::Size mSlotSize;
  std::vector<float> mLayoutSlotX;  // the award slots' places in the layout, before a short row is centred
};
