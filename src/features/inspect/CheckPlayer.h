#pragma once

#include <array>

#include "features/bag/Bag.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

namespace engine {
class ProgressBar;
}

/// The inspection of another player: on the attributes page the player's figure, name, level, job, id, guild and its
/// god, constellation, last time online, the ten worn pieces with their tips, what the fashions add, and the
/// properties; on the battle-force page the properties in one table and the battle force by its parts; on the pet
/// page the fighting pet with its figure, quality, level, properties, stars and skills. It keeps no data: the viewed
/// player is CheckPlayerMgr's, whose first answer opens the screen and whose later answers refresh it.
class CheckPlayer : public UILayer, public ScrollBaseDelegate {
 public:
  using Node = engine::Node;
  /// The pages.
  enum CheckTitleType { kAttributes = 0, kBattleForce = 1, kPet = 2 };

  CheckPlayer();

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;

  /// When the manager's data arrives while the screen is open.
  void showPersonInfor();
  void showPetInfor();

  /// Set by showCheckPlayerUI: whether the person's data or the pet's came first.
  bool mOpenedForPerson = true;

  void createContainerContent(ScrollViewBase* view, Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase* view, int index, Node* button) override;
  void onPointAndTouchDownClickCallBack(ScrollViewBase* view, int index, Node* button) override;
  void onPointAndDragInsideClickCallBack(ScrollViewBase* view, Node* button) override;
  void onPointAndTouchUpOutsideClickCallBack(ScrollViewBase* view, Node* button) override;
  void setBattleForceTips(const std::string& text, engine::Point position);

 private:
  void setPersonImageIsEnable(CheckTitleType page);
  void onMenuItemPersonAttributeClicked();
  void onMenuItemPersonBattleForceClicked();
  void onMenuItemPetAttributeClicked();
  void onMenuItemGuildGadClick();
  void onMenuItemFashionDescClicked();
  void onMenuItemEquipClicked(Node* sender);
  void onMenuItemCloseClicked();
  void bindTips();
  void showEquipment();
  void showProperties();
  void showBattleForcePage();
  /// Label 1801: how long ago the player was last seen, `seconds` ago.
  void showLastOnlineTimer(int seconds);
  void showRoleModel();
  void initGuildGad();
  void createBattleForceScrollView();
  void setEquipDescTipsHide();
  void hideTipsAndGod();
  void placeTip(int slot, bool fashion);
  void setPetDetailsUI();
  void setPetSkillIcon();
  void setSkillDesc(Node* sender);
  void hideSkillDesc(Node* sender);

  bool mChosenPersonPage = true;  ///< the attributes page; else the battle-force page
  HorizontalScrollView* mBattleForceView = nullptr;
  equipmentTip mEquipmentTip;
  multipleEquipTip mMultipleEquipTip;
  std::array<engine::Point, 10> mSlotPositions{};
  bool mPersonShown = false;
  bool mPetShown = false;
  engine::ProgressBar* mStarProgress = nullptr;
  events::Listening mHeard;  ///< CheckPlayerMgr's answers, while the screen is on the stage
};
