#pragma once

#include <string>
#include <vector>

#include "config/pet/PetPvpCfg.h"
#include "engine/base/Ref.h"
#include "hooks/Events.h"
#include "uilogic/DialogCallback.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}

class ForceGuidanceTips;
class PetArenaTableView;
class PetMonster;

/// One pet of the formation picker, and the formation place (1 to 5) that it is marked for; 0 when unmarked.
struct PetChooseData {
  engine::Weak<PetMonster> pet;
  int chosen = 0;
};

/// Whether the arena's screen is open.
bool isPetArenaUIOpen();

/// The pet arena: the player's standing, the formation of up to five pets, the search for an opponent with its
/// one-second shuffle and three-second countdown after which the fight begins by itself, the history, the rules, the
/// weekly award and, on its second tab, the point shop. It draws PetArenaMgr's state and calls its requests; the
/// manager opens it with fresh data and tells it of every answer. Main thread only.
class PetArenaUI : public UILayer {
 public:
  static constexpr int kShopPageWidth = 766;
  static constexpr int kShopPageHeight = 424;
  static constexpr int kItemsPerPage = 6;
  static constexpr int kCountdownStart = 3;

  PetArenaUI();
  ~PetArenaUI() override;
  void onEnter() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;
  /// Escape puts the formation picker away while it is out: its close shares the screen's handler name.
  bool closePopUp() override;

  // What the manager calls

  /// Redraws the five formation places from the manager's formation.
  void initMyPetList();
  /// Writes the manager's points into both points labels.
  void setMyIntegral();
  void setWeekAward(int first, int second);
  /// Shows the opponent of the last search: the shuffle, then its pets and the countdown.
  void showChooseArenaPet();
  /// Removes the opponent panel and stops its timers.
  void deleteArenaPets();
  /// The fight begins: the screen leaves, and the town HUD comes back.
  void deletePetArenaUI();

  // The formation picker

  /// Fills the choose list for place `slot` (1 to 5) or for the whole formation (0), and shows the picker.
  void initMyPetArenaTableViewData(int slot);
  std::vector<PetChooseData>& chooseList() { return mChooseList; }
  PetArenaTableView* picker() const { return mPicker.get(); }
  void goToChoosePetGuidance();
  void goToConfirmChoosePetGuidance();
  void goToMatchingEnemyGuidance();

  // The shop

  void initScrollView();
  void refreshData();
  void setExchangeTitleShow(PetPvpType tab);
  void showActivityDesc(const PetPvpItem* item);
  PetPvpType shopTab() const { return mShopTab; }
  int shopPage() const { return mShopPage; }
  int shopPageCount() const { return mShopPageCount; }
  engine::ScrollView* shopView() const { return mShopView; }

  /// The countdown before the fight, in seconds; for what shows it.
  int countdown() const { return mCountdown; }

  /// The win rate in percent, truncated: 100 when no fight was played.
  static int winRate(int wins, int losses);
  /// The next free formation place of the whole-formation picker, from 1; 0 when every place is taken.
  static int nextFreeSlot(const std::vector<PetChooseData>& list, int formationSize);
  /// The formation that the picker's confirm sends, for its `mode` (0 for the whole formation); empty for none.
  static std::vector<int> confirmedFormation(const std::vector<PetChooseData>& list, int mode,
                                             const std::vector<int>& formation);

 private:
  void setMyPetArenaInfor();
  void setCompetitiveQueueIsShow(bool shopShown);
  void showMyHistoryRecord();
  void createPetIcon(engine::Node& holder, const PetMonster& pet);
  void onMenuItemCloseClicked();
  void onMenuItemAddPetClicked(engine::MenuItem* sender);
  void onMenuItemShowMatchingPetClicked();
  void goToPoppingChoosePetGuidance();
  /// The tip that it adds over the screen.
  ForceGuidanceTips& addGuidance(engine::Size area, engine::Point target, DialogCallback onTap, int text, int arrow,
                                 engine::Point offset);
  void choosePetClicked();

  // The opponent
  void createChooseCompetitorsNode();
  void showChooseArenaEffect();
  void setChooseArenaControlIsShow(bool show);
  void refreshAllPetIcon();
  void createChooseArenaPet();
  void refreshStarGame();
  void setEnemyInfor();
  std::string randomHeadIcon() const;

  // The shop
  void onMenuItemLeftClick();
  void onMenuItemRightClick();
  void turnToShopPage(int page);
  void onMenuItemBuyOK();
  void onMenuItemBuyCancel();
  void snapShopView();

  std::vector<PetChooseData> mChooseList;
  PetPvpType mShopTab = PetPvpType::Bronze;
  int mShopPageCount = 0;
  int mShopPage = 1;
  engine::Handle<PetArenaTableView> mPicker;
  int mIconTicks = 0;
  engine::ScrollView* mShopView = nullptr;
  engine::Point mShopViewPosition;
  int mBuyingItem = 0;
  int mCountdown = kCountdownStart;
  std::vector<std::string> mHeadIcons;  ///< the pictures of the shuffle, each known to load
  events::Listening mHeard;
};
