// The one place that joins friends and chat to the game.

#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/social/ChatDataMgr.h"
#include "features/social/ChatingUI.h"
#include "features/social/FriendsMgr.h"
#include "features/social/SocialPanel.h"
#include "hooks/BattleHudScreenEvents.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/HudEvents.h"
#include "hooks/PlatformEvents.h"
#include "hooks/ScreenAskEvents.h"
#include "platform/GameSide.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

/// A button of the social panel, which is part of the town HUD.
HudButton panelButton(const char* handler, void (SocialPanel::*press)()) {
  // The panel is looked up when the button is pressed, not when it is registered, so no pointer to
  // a panel that has gone is kept. A press while there is no panel does nothing.
  return {.handler = handler, .action = [press] {
            if (SocialPanel* panel = SocialPanel::current()) (panel->*press)();
          }};
}

/// What the distribution channel is told of the friends: their ids and intimacy.
std::optional<std::vector<RoleFacts::Friend>> friendsOfRole() {
  // No value means that there is no role or no friends manager to ask. It differs from an empty
  // list, which says that the role is there and has no friends.
  if (!World::mMainRole || !World::mMainRole->mFriendsMgr) return std::nullopt;
  std::vector<RoleFacts::Friend> friends;
  for (const obj_friendRoleinfo& each : World::mMainRole->mFriendsMgr->getFriendsList()) {
    friends.push_back({each.roleId, each.intimacy});
  }
  return friends;
}

}  // namespace

ZORQ_FEATURE(Social) {
  setFriendsOfRole(friendsOfRole);
  setRecognizedSpeech([](const std::string& voiceId, const std::string& text, int channel, int kind) {
    // Recognized speech can arrive while no chat data exists; the text is then dropped.
    if (ChatDataMgr::mCurrent) {
      ChatDataMgr::mCurrent->setContentStrValueByUUID(voiceId, text, channel, kind);
    }
  });
  feature.roleManager(&MainRole::mFriendsMgr);
  feature.manager(ChatDataMgr::mCurrent, ManagerRank::ChatData);

  feature.button(
      {.handler = "onMenuItemFriendClicked", .action = [] { MainUI::current()->onMenuItemFriendClicked(); }});
  // chatButton in SocialHud.cpp finds the HUD's chat button by this same handler name, so the two
  // strings have to change together.
  feature.button({.handler = "onMenuItemChartClicked", .action = [] { MainUI::current()->onMenuItemChartClicked(); }});
  // The string has to equal the handler name that the menu item carries, while the member pointer
  // says what runs; nothing at compile time ties the two together.
  feature.button(panelButton("onMenuItemNearFriendClicked", &SocialPanel::onMenuItemNearFriendClicked));
  feature.button(panelButton("onMenuItemFriendListClicked", &SocialPanel::onMenuItemFriendListClicked));
  feature.button(panelButton("onMenuItemSearchFriendClicked", &SocialPanel::onMenuItemSearchFriendClicked));
  feature.button(panelButton("onMenuItemConfirmSearchClicked", &SocialPanel::onMenuItemConfirmSearchClicked));
  feature.button(panelButton("onMenuItemCancelSearchClicked", &SocialPanel::onMenuItemCancelSearchClicked));
  feature.button(panelButton("onMenuItemAddToFriendClicked", &SocialPanel::onMenuItemAddToFriendClicked));
  feature.button(panelButton("onMenuItemChatingClicked", &SocialPanel::onMenuItemChatingClicked));
  feature.button(panelButton("onMenuItemMakeDuleClicked", &SocialPanel::onMenuItemMakeDuleClicked));
  feature.button(panelButton("onMenuItemCloseTipsClicked", &SocialPanel::onMenuItemCloseTipsClicked));
  feature.button(panelButton("onMenuItemAddFriendTipsClicked", &SocialPanel::onMenuItemAddFriendTipsClicked));

  feature.on<ChatScreenWanted>([](const ChatScreenWanted& wanted) {
    if (wanted.open) {
      uiMgr().show<ChatingUI>();
    } else {
      uiMgr().close<ChatingUI>();
    }
  });
  // The answer goes back through the pointer in the event, so the asker can read it once this
  // handler has run. A chat screen that is parked still counts as open, because find tests that it
  // exists and not that it can be seen.
  feature.on<ChatScreenOpenAsked>(
      [](const ChatScreenOpenAsked& asked) { *asked.open = uiMgr().find<ChatingUI>() != nullptr; });
  // Without force a hidden panel ignores the request, so an event with show true and force false
  // does not bring the panel out.
  feature.on<FriendsPanelShown>([](const FriendsPanelShown& shown) {
    if (SocialPanel* panel = SocialPanel::current()) panel->setFriendsNodeShow(shown.show, shown.force);
  });
  // The event's content is not used: showMyFriendsNum reads the count afresh from the friends
  // manager.
  feature.on<FriendCountChanged>([](const FriendCountChanged&) {
    if (SocialPanel* panel = SocialPanel::current()) panel->showMyFriendsNum();
  });
  // The phone's reports on voice lines reach the chat screen while it is open.
  feature.on<VoiceRecorded>([](const VoiceRecorded& recorded) {
    if (ChatingUI* chat = uiMgr().find<ChatingUI>()) {
      chat->voiceRecoderOverCallback(recorded.file, recorded.text, recorded.first, recorded.second);
    }
  });
  feature.on<SpeechRecognized>([](const SpeechRecognized& heard) {
    if (ChatingUI* chat = uiMgr().find<ChatingUI>()) {
      chat->speechRecognizerCallback(heard.first, heard.text, heard.voiceId, heard.kind, heard.channel);
    }
  });
  feature.on<VoicePlayback>([](const VoicePlayback& playback) {
    // One event carries both ends of a playback, and its playing flag picks the callback for the
    // start or for the stop. Without a chat screen both are dropped.
    ChatingUI* chat = uiMgr().find<ChatingUI>();
    if (!chat) return;
    if (playback.playing) return chat->startPlayingCallback(playback.file, playback.first, playback.second);
    chat->playStopCallback(playback.file, playback.first, playback.second);
  });
  feature.on<ConfirmDialogShown>([](const ConfirmDialogShown&) {
    if (ChatingUI* chat = uiMgr().find<ChatingUI>()) chat->hideChatingUI();
  });

  // Lit while a private or guild line waits that the chat screen has not shown.
  feature.redDot("chat", [] { return ChatDataMgr::hasNewMessage(); });
}
