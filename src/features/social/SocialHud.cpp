// What the town HUD does for friends and chat: its social panel, its chat button, and the chat screen's show function.

#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "features/social/ChatDataMgr.h"
#include "features/social/ChatTicker.h"
#include "features/social/ChatingUI.h"
#include "features/social/Social.h"
#include "features/social/SocialPanel.h"
#include "graph/Kit.h"
#include "hooks/RedDots.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUITags.h"

using namespace engine;

namespace {

// Must stay equal to the handler name under which SocialFeature.cpp registers the chat button.
constexpr const char* kChatButton = "onMenuItemChartClicked";
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 1.3f;

/// The HUD's chat button, found by what it does.
MenuItem* chatButton(Node& node) {
  // The search goes depth first and tests a node before its children, so the first match in child
  // order wins. It goes by handler name and needs no tag or fixed place in the tree.
  if (auto* item = dynamic_cast<MenuItem*>(&node); item && item->getHandlerName() == kChatButton) return item;
  for (Node* child : node.getChildren()) {
    if (MenuItem* found = chatButton(*child)) return found;
  }
  return nullptr;
}

}  // namespace

void showChartingDialog() { uiMgr().show<ChatingUI>(); }

// A null screen gives false, since dynamic_cast of a null pointer is null.
bool isChatingDialog(const engine::Node* screen) { return dynamic_cast<const ChatingUI*>(screen) != nullptr; }

void closeChatingDialog() { uiMgr().close<ChatingUI>(); }

void showChatCountdown(int elapsed) {
  if (ChatingUI* chat = uiMgr().find<ChatingUI>()) chat->setCountdownLabelShowState(elapsed);
}

// The draft belongs to the class and not to one screen, so it can be cleared while no chat is
// open.
void forgetChatDraft() { ChatingUI::mRecordEditBoxContent.clear(); }

void ChatingUI::forgetTheLastHero() { mKeptForTheHero = {}; }

// Resets what is kept for the hero as well as what is kept for the run; forgetTheLastHero alone
// leaves the latter in place.
void ChatingUI::restoreDefaults() {
  forgetTheLastHero();
  mKeptForTheRun = {};
}

void checkChatText(std::string& text) { ChatingUI::checkAndChangeStr(text); }

Node* hideTownChatButtonUnder(const Rect& panel) {
  MainUI* town = MainUI::current();
  MenuItem* button = town ? chatButton(*town) : nullptr;
  // The button's centre decides. With a button from x 100 to 160 and a panel that starts at x 140,
  // the centre at 130 lies outside and the button stays, though the two overlap.
  if (!button || !button->isVisibleInTree() || !panel.contains(button->getWorldBoundingBox().center())) return nullptr;
  button->setVisible(false);
  // The button is returned just when this call hid it, so a caller that shows it again does not
  // reveal one that was hidden for another reason.
  return button;
}

Node* hideBattleChatButtonUnderTheMask() {
  BattleHud* battle = BattleHud::current();
  Node* button =
      battle ? under(battle).find(fighting_ui::kChat, fighting_ui::kChatMenu, fighting_ui::kChatButton) : nullptr;
  if (!button || !button->isVisibleInTree()) return nullptr;
  button->setVisible(false);
  return button;
}

void MainUI::showMyFriendsNum() {
  if (SocialPanel* panel = SocialPanel::current()) panel->showMyFriendsNum();
}

void MainUI::addASceneRole(int roleId) {
  if (SocialPanel* panel = SocialPanel::current()) panel->addASceneRole(roleId);
}

void MainUI::setMainUIFriendsListShow() {
  if (SocialPanel* panel = SocialPanel::current()) panel->setMainUIFriendsListShow();
}

void MainUI::onMenuItemFriendClicked() {
  if (SocialPanel* panel = SocialPanel::current()) panel->onMenuItemFriendClicked();
}

void MainUI::onMenuItemChartClicked() {
  if (!mChatButtonOpens) {
    // A chat that a card put aside is out of sight, and the button that shows again beside it brings it back at once,
    // as after the chat was closed, rather than taking that tap to close what no longer shows.
    ChatingUI* chat = uiMgr().find<ChatingUI>();
    // Read before the chat is removed and closed below, as the pointer may not be good after that.
    const bool putAside = chat && isParked(*chat);
    if (chat) {
      uiMgr().removeLayer(chat, false);
      uiMgr().closeScreen(chat);
    }
    mChatButtonOpens = true;
    // A chat that was in sight is now closed and the tap is used up. One that was put aside falls
    // through and is opened anew.
    if (!putAside) return;
  }
  // A role that is walking a found path is stopped first: the flag is cleared and the role is put
  // into its standing pose.
  if (coreSide().getIsFindingPath()) {
    coreSide().setIsFindingPath(false);
    World::mMainRole->stand("stand");
  }
  showChartingDialog();
  // The flag has to fall before setChatingImageIsShow, which refreshes the red dot "chat"; that
  // dot reads hasNewMessage and would otherwise stay lit.
  ChatDataMgr::setHasNewMessage(false);
  setChatingImageIsShow(false);
  mChatButtonOpens = false;
}

void setChatingImageIsShow(bool show) {
  RedDots::refresh("chat");
  MainUI* town = MainUI::current();
  BattleHud* battle = BattleHud::current();
  // The town's button and the battle's are treated alike, and either may be missing.
  for (Node* button :
       {static_cast<Node*>(town ? chatButton(*town) : nullptr),
        battle ? under(battle).find(fighting_ui::kChat, fighting_ui::kChatMenu, fighting_ui::kChatButton) : nullptr}) {
    if (!button) continue;
    // The old pulse is stopped and the size reset even when a new one follows. Otherwise repeated
    // calls would run several pulses on one button, and a pulse cut off halfway would leave it
    // enlarged.
    button->stopAllActions();
    button->setScale(1);
    if (show) {
      button->runAction(
          act::forever(act::sequence({act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1)})));
    }
  }
}
