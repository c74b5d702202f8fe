#pragma once

#include <vector>

#include "common/Poster.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ProgressBar;
}
class CItemButton;
class Graph;

/// The weapon's enchantments: each kind with its level and experience, the summed bonuses, the worn one's skill and a
/// model that carries an enchantment's effect. Random enchanting leaves the choice to the server; a kind's "+" raises
/// it, and held it repeats, simulated here and sent as one request when let go. WeaponEnchantMgr holds the states and
/// sends the requests. Main thread only.
class WeaponEnchantUI : public UILayer, public Listener {
 public:
  WeaponEnchantUI();
  void onEnter() override;
  void onExit() override;
  void recv(int event, int argument, engine::Point, int) override;

  int getUpgradeCount() const { return mUpgradeCount; }
  void setUpgradeCount(int count) { mUpgradeCount = count; }

 private:
  void showCurrencies();
  void Init();
  void createIntroductionCurrencyBtn();
  void getMenuItemForEnchantDets();
  void createAppointEnchantBtn();
  void createCurrencyProgress();
  void showWeaponEnchantByLocalData();
  void showCurrencyInfo();
  void showWeaponEnchantList();
  void showWeaponEnchantDetail(int enchantId, int level);
  void showEnchantRoleModel(int enchantId, int level);
  void setRamdomButtonEanble();
  void signEnchant(int enchantId);
  /// Draws the cell of a kind at its state's place in the manager's list.
  void drawCell(int index, int enchantId, int level, int exp, bool withEffect);
  bool canAppointEnchant(bool showTips);
  void sendUpgradeEnchant(int count);
  void simulationUpgradeEnchantSuccess();
  void simulationEnchantChange();
  void showCurrentEnchantChange(int enchantId, bool withEffect);
  void showUpgradeEffect(engine::Node& node, engine::Point point);
  void setUpgradeButtonIsEnable(CItemButton& button, bool enabled, bool usableLook);
  void setRamdomMenuState(engine::MenuItem& item, bool enabled, bool normalLook);
  void disableOtherPlusButtons(const CItemButton* except);
  void showUpgradeEnchantSchedule();

  void onUpgradeTouchDownClicked(engine::Node* button);
  void onUpgradeTouchUpClicked();
  void onMenuItemEnchantDetailClicked(engine::Node* item);
  void onMenuItemRandomClicked();
  void onMenuItemRandom2Clicked();

  std::vector<engine::MenuItem*> mDetailItems;
  std::vector<CItemButton*> mPlusButtons;
  std::vector<engine::ProgressBar*> mBars;
  Graph* mRoleModel = nullptr;
  CItemButton* mPressed = nullptr;
  int mUpgradeCount = 0;
  int mCurrentId = -1;
  bool mIsHeld = false;
  events::Listening mHeard;
  bool mIsRepeating = false;
};
