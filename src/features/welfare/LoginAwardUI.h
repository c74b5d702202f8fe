#pragma once

#include <map>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
class MenuItem;
}  // namespace engine
class LoginAwardUI;
struct RoleAwardItemDef;

/// The content of the role award pages: each page's items are built the first time it comes into view.
class RoleAwardContainer : public engine::Layer {
 public:
  explicit RoleAwardContainer(LoginAwardUI& screen) : mScreen(screen) {}
  void onEnter() override;

  void createSinglePageAwards(int page);
  void refreshSinglePageAwardsSate(int page);
  void refreshDataState();
  /// False the first time it is asked of a page, true afterwards.
  bool checkPageAwardShowSate(int page);
  void createRoleAwardNode(Node& node, const RoleAwardItemDef& item);
  void showRoleAwardItemDesc(bool show, int awardItemId, engine::Point point);
  void stopShowItemDescSchedule();

 private:
  void onDescRoleAwardTouchDownClicked(Node* sender);
  void onDescRoleAwardDragInsideClicked();
  void onDescRoleAwardTouchUpClicked();

  LoginAwardUI& mScreen;
  Node* mContent = nullptr;
  std::map<int, bool> mBuiltPages;
  int mDescItemId = 0;
  engine::Point mDescPoint{3000, 3000};
};

/// The award centre: the seven login days with the VIP's daily award, the role award pages, the gift code, the level
/// award and the friends invited, behind one tab each. It keeps no award state: it draws LoginAward, RoleAwardMgr and
/// FriendInviteCodeMgr, whose answers call it back. The HUD's award button opens it (showLoginAwardUI in Welfare.h).
class LoginAwardUI : public UILayer, public engine::EditBoxDelegate {
 public:
  enum awardTap { kLoginTab = 0, kRoleTab = 1, kCodeTab = 2, kLevelTab = 3, kInviteTab = 4, kPhoneTab = 5 };
  static constexpr int kRolePageWidth = 700;
  static constexpr int kMostItemsOnAPage = 12;

  LoginAwardUI();
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch&) override { snapRolePages(); }
  void onTouchCancelled(const engine::Touch&) override { snapRolePages(); }
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

  void changeAwardTap(int tab);
  void setAwardState(int days, bool loginTaken, bool vipAvailable);
  /// The fly of an award taken, from the VIP's slot or from today's.
  void setImageStata(bool vip);
  void showLoginAwardEffect(bool show);
  void showRoleAwardEffect(bool show);
  void refreshPageContent(bool shown);

  // The role award pages
  void refreshRoleAwardDataState();
  void setCurPage();
  void setGetRoleAwardMenuState();
  engine::ScrollView* roleAwardView() const { return mRoleAwardView; }
  int rolePageCount() const { return mRolePageCount; }
  void snapRolePages();

  // The friends invited
  void refreshFriendInvite();
  void exchangeFriendInvite();

  int mCurTab = kLoginTab;
  int mLoginAwardIndex = 0;
  int mSelectedInviteKey = 0;
  std::string mActivationCode;
  std::string mFriendCode;

 private:
  void hearWelfare();
  void onMenuItemCloseClicked();
  void onMenuItemLoginAwardClicked();
  void onMenuItemRoleAwardClicked();
  void onMenuItemRewardClicked(engine::MenuItem* sender);
  void onMenuItemAwardDescClicked(engine::MenuItem* sender);
  void onMenuItemPreClicked();
  void onMenuItemNextClicked();
  void onMenuItemGetRoleAwardClicked();
  void onMenuItemInvitationCodeClicked();
  /// A refusal of the gift code's page, told under its Redeem button.
  void sayUnderRedeem(const std::string& why);
  void onMenuItemFriendInviteCodeClicked();
  void onMenuItemInviteAwardSelClicked(engine::MenuItem* sender);
  void onMenuItemInputInviteCodeClicked();
  void onMenuItemCopyClicked();

  void showDescNode(int day, bool vip);
  /// Puts each day's award, its picture and its name, on the day's card.
  void showDayAwards();
  void hideDescNode();
  void setEditBoxPostion(bool show);
  void initEditBox();
  void initScrollView();
  void turnRolePage(int page);
  void createFriendInvite();
  /// The tip of an invitation award's item, at a place of the award grid.
  void showInviteCodeTip(engine::Point at, int itemId);
  void showFriendInviteCodeUI();
  void hideFirendInviteCodeUI();
  void addGlow(engine::Weak<Node>& glow, int buttonTag);
  bool friendInviteOpen() const;

  engine::EditBox* mCodeEditBox = nullptr;
  engine::Point mEditBoxAnchor;
  engine::ScrollView* mRoleAwardView = nullptr;
  int mRolePageCount = 0;
  int mRolePage = 1;
  bool mRolePagePlaced = false;
  engine::Weak<Node> mLoginAwardEffect;
  engine::Weak<Node> mRoleAwardEffect;
  events::Listening mHeard;  ///< the award managers' answers, while the centre is on the stage
};
