// What the chat's handlers tell the open chat screen, and what they ask of it.

#include <optional>

#include "features/social/ChatData.h"
#include "features/social/ChatEvents.h"
#include "features/social/ChatingUI.h"
#include "uilogic/UIMgr.h"

// Looks the screen up afresh at each call and gives nullopt when none is found. partnerId is
// filled in on every channel, so read it together with channel.
std::optional<ChatShown> chatShown() {
  const ChatingUI* open = uiMgr().find<ChatingUI>();
  if (!open) return std::nullopt;
  return ChatShown{.channel = open->getChatChannel(), .partnerId = open->mPrivateRoleId};
}

// The handlers capture a bare `this`, so none may run once the screen is gone.
void ChatingUI::hearHandlers() {
  mHeard.on<ChatGuildLineCame>([this](const ChatGuildLineCame&) { setGuildIconIsShow(); });
  mHeard.on<ChatPrivateLineCame>([this](const ChatPrivateLineCame&) { setPrivateIconIsShow(true); });
  mHeard.on<ChatPrivateLineTaken>([this](const ChatPrivateLineTaken& taken) {
    // The line's id travels in the parameter that addPrivateChat calls voiceId, though this is a
    // text line.
    addPrivateChat(taken.receiverId, kChatText, taken.lineId, taken.sendTime);
    clearInput();
  });
  mHeard.on<ChatSystemLineTaken>([this](const ChatSystemLineTaken&) { addSentSystemLine(); });
  mHeard.on<ChatVoiceArrived>([this](const ChatVoiceArrived& voice) {
    // result and channel are both int parameters, so swapping them would still compile.
    reqVoiceDataCallback(voice.result, voice.channel, voice.voiceId, voice.senderId);
  });
}
