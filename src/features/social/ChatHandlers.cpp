// What the server says in the chat: lines of the world, guild and private channels, the history pages fetched after
// the login, the answers to sending, and voice clips. Each line goes into ChatDataMgr, onto the HUDs' tickers, and
// into the marks of unread lines.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "common/Log.h"
#include "common/PlayerText.h"
#include "config/system/SeparateValues.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "features/social/ChatDataMgr.h"
#include "features/social/ChatEvents.h"
#include "features/social/ChatTicker.h"
#include "features/social/ChatingUI.h"
#include "features/social/VoiceFiles.h"
#include "hooks/Events.h"
#include "platform/JavaHelpers.h"
#include "protocol/messages/Chat.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/hud/MainUI.h"

namespace {

enum TextId {
  kTextWhispers = 40401,
  kTextWaitBefore = 40404,
  kTextWaitAfter = 40405,
  kTextToBefore = 11360,
  kTextToAfter = 11361,
  kTextPrivateRefused = 66163,
  kTextSystemSent = 66658,
  kTextSystemRefused = 66659,
  kTextSystemFailed = 66660,
  kTextVoiceFetchFailed = 68100,
};

enum SystemResult { kSystemSent = 0, kSystemRefused = 1 };
constexpr int kTooSoon = 20;
constexpr int kHistoryPage = 20;

// Needs a game under way: mCurrent is null otherwise, and it is not tested here.
ChatDataMgr& store() { return *ChatDataMgr::mCurrent; }

/// Chat that comes while the game scene is not running (a login, a loading) is dropped.
bool inGameScene() {
  const engine::Node* scene = coreSide().gameScene();
  return scene && scene == engine::Director::get().getRunningScene();
}

bool isMainRole(int roleId) { return roleId == World::mMainRole->getServerInstID(); }

/// What players wrote comes in only through these, so that it is shown as text, whatever it holds.
std::string heard(const std::string& text) { return playertext::asText(text, playertext::kMostLineCharacters); }
std::string nameOf(const std::string& name) { return playertext::asText(name, playertext::kMostNameCharacters); }

// The name is converted before the brackets are added, so they stay outside its length limit.
std::string bracketed(const std::string& name) { return "[" + nameOf(name) + "]"; }

// Gives a voice line a fresh uuid, by which the store's searches can find it; a text line keeps an
// empty one.
void giveVoiceAName(chatingContent& line) {
  if (line.contentType == kChatVoice) line.uuid = generateUUID();
}

// The player's own line keeps the defaults, isOther 0 and headId kUnset.
void markSender(chatingContent& line, int senderId, int templateId) {
  if (isMainRole(senderId)) return;
  line.isOther = 1;
  line.headId = templateId;
}

/// Only text, and another's voice: the player's own voice lines are in the store already.
bool isStored(const chatingContent& line, int senderId) {
  // A line of any other kind is not stored, though the world and guild notices still put it on the
  // ticker.
  return line.contentType == kChatText || (line.contentType == kChatVoice && !isMainRole(senderId));
}

/// A line of the world or the guild, from a notice or a page of the history.
template <typename Said>
chatingContent lineOf(const Said& said, int channel) {
  chatingContent line;
  line.showName = bracketed(said.senderName);
  line.roleName = nameOf(said.senderName);
  line.content = heard(said.text);
  line.roleId = said.senderId;
  line.voiceId = said.voiceId;
  line.serverId = said.speechState;
  line.voiceTime = said.voiceMs;
  line.time = said.sendTime;
  line.contentType = said.kind;
  line.level = said.senderLevel;
  line.channel = channel;
  giveVoiceAName(line);
  markSender(line, said.senderId, said.senderTemplateId);
  return line;
}

// Takes the name as it is to be shown: the world and guild callers add the colon themselves.
charting tickerLine(int channel, const std::string& name, const std::string& text, int kind, int voiceMs) {
  return {.channel = channel, .content = text, .name = name, .voiceTime = voiceMs, .contentType = kind};
}

void hander_notify_worldchat(const notify_worldchat& notice) {
  if (!inGameScene()) return;
  chatingContent line = lineOf(notice, kChannelWorld);
  line.titleId = notice.titleId;
  // The player's own voice line is skipped here but still reaches the ticker below.
  if (isStored(line, notice.senderId)) store().addChatByType(kChannelWorld, line, false, 0);

  charting ticker =
      tickerLine(kChannelWorld, bracketed(notice.senderName) + ":", heard(notice.text), notice.kind, notice.voiceMs);
  ticker.titleId = notice.titleId;
  addChartContent(ticker);
}

void hander_notify_guild_chat(const notify_guild_chat& notice) {
  if (!inGameScene()) return;
  const chatingContent line = lineOf(notice, kChannelGuild);
  if (isStored(line, notice.senderId)) store().addChatByType(kChannelGuild, line, false, 0);

  const std::optional<ChatShown> shown = chatShown();
  // Two marks with different conditions: the guild mark goes up unless the guild channel is on
  // show, the HUD's only when the screen is closed. With the screen open on the world channel, the
  // guild mark is set and the event published, but the HUD stays as it is.
  if (!shown || shown->channel != kChannelGuild) ChatingUI::mHasGuildMessage = true;
  if (shown) {
    events::publish(ChatGuildLineCame{});
  } else {
    ChatDataMgr::setHasNewMessage(true);
    setChatingImageIsShow(true);
  }
  addChartContent(
      tickerLine(kChannelGuild, bracketed(notice.senderName) + ":", heard(notice.text), notice.kind, notice.voiceMs));
}

void hander_notify_privatechat(const notify_privatechat& notice) {
  if (!inGameScene()) return;
  const std::string speaker = bracketed(notice.senderName) + localText(kTextWhispers);
  chatingContent line;
  line.showName = speaker;
  line.roleName = nameOf(notice.senderName);
  line.content = heard(notice.text);
  line.isOther = 1;
  line.voiceId = notice.voiceId;
  line.voiceTime = notice.voiceMs;
  line.roleId = notice.senderId;
  // The sender is the partner, so the line is filed under the same id that the store is given
  // below.
  line.targetRoleId = notice.senderId;
  line.contentType = notice.kind;
  line.headId = notice.senderTemplateId;
  line.time = notice.sendTime;
  line.level = notice.senderLevel;
  line.channel = kChannelPrivate;
  giveVoiceAName(line);
  store().addChatByType(kChannelPrivate, line, false, notice.senderId);

  const std::optional<ChatShown> shown = chatShown();
  // The line counts as seen only if the screen is open, on the private channel, and with this very
  // partner.
  const bool isShowing = shown && shown->channel == kChannelPrivate && shown->partnerId == notice.senderId;
  // Moves the sender to the front of the partners. The entry replaces his old one, so a line that
  // arrives while he is on show also clears an earlier isNew.
  store().insertRoleidToPrivateChatList(
      {notice.senderId, notice.senderTemplateId, notice.senderLevel, line.roleName, !isShowing});

  // This mark asks for the channel alone, not the partner. While the player talks with partner 5,
  // a line from partner 7 marks 7 as new and publishes ChatPrivateLineCame, but leaves this mark
  // alone.
  if (!shown || shown->channel != kChannelPrivate) ChatingUI::mHasNewMessage = true;
  if (shown && !isShowing) events::publish(ChatPrivateLineCame{});
  if (!shown) ChatDataMgr::setHasNewMessage(true);

  addChartContent(tickerLine(kChannelPrivate, speaker, line.content, notice.kind, notice.voiceMs));
  if (!shown) setChatingImageIsShow(true);
}

void hander_ack_private_chat(const ack_private_chat& answer) {
  if (answer.errorCode != 0) return failTip(kTextPrivateRefused);
  if (answer.kind == kChatText) {
    // For a text, the answer's voiceName carries the id of the line. The event only refers to that
    // string, so a listener that needs it after the call has to copy it.
    events::publish(
        ChatPrivateLineTaken{.receiverId = answer.receiverId, .lineId = answer.voiceName, .sendTime = answer.sendTime});
  }
  if (answer.kind != kChatVoice) return;
  // The line may have been trimmed away since it was sent; then there is nothing to tick.
  const chatingContent* sent = store().getChatContentByUUID(kChannelPrivate, answer.voiceName, answer.receiverId);
  if (!sent) return;
  // The partner's name comes from the stored line, which is why the line had to be found first.
  addChartContent(tickerLine(kChannelPrivate, localText(kTextToBefore) + sent->roleName + localText(kTextToAfter),
                             heard(answer.text), kChatVoice, 0));
}

void hander_ack_past_guild_chat(const ack_past_guild_chat& answer) {
  if (!inGameScene()) return;
  // Walks the page from its last entry to its first; the store's stable sort keeps this order
  // among lines of the same second. isStored is not asked, so the player's own voice lines come in
  // too, and neither ticker nor marks are touched.
  for (auto each = answer.messages.rbegin(); each != answer.messages.rend(); ++each) {
    const chatingContent line = lineOf(*each, kChannelGuild);
    store().addChatByType(kChannelGuild, line, true, 0);
  }
}

void hander_ack_private_chat_history(const ack_private_chat_history& answer) {
  if (!inGameScene()) return;
  for (auto each = answer.messages.rbegin(); each != answer.messages.rend(); ++each) {
    chatingContent line;
    line.content = heard(each->text);
    line.time = each->sendTime;
    // An empty name stands for the player: without a sender name the line is his own and the
    // receiver is the partner, without a receiver name it is the other way round. This settles
    // only the shown names; the ids below decide the partner.
    if (each->senderName.empty()) {
      line.showName = localText(kTextToBefore) + nameOf(each->receiverName) + localText(kTextToAfter);
      line.roleName = nameOf(each->receiverName);
      line.isMine = 1;
    } else if (each->receiverName.empty()) {
      line.showName = bracketed(each->senderName) + localText(kTextWhispers);
      line.roleName = nameOf(each->senderName);
    }
    line.level = each->senderLevel;
    line.channel = kChannelPrivate;
    line.contentType = each->kind;
    line.voiceId = each->voiceId;
    line.voiceTime = each->voiceMs;

    ShowPrivateChatInfor partner;
    // Whichever side wrote, roleId and targetRoleId name the partner, so both directions meet in
    // one conversation. If the player is 1, a line from 1 to 7 and a line from 7 to 1 are both
    // filed under 7.
    if (isMainRole(each->senderId)) {
      line.roleId = line.targetRoleId = each->receiverId;
      partner = {each->receiverId, each->receiverTemplateId, each->receiverLevel, nameOf(each->receiverName), false};
    } else {
      line.roleId = line.targetRoleId = each->senderId;
      line.isOther = 1;
      line.headId = each->senderTemplateId;
      partner = {each->senderId, each->senderTemplateId, each->senderLevel, nameOf(each->senderName), false};
    }
    giveVoiceAName(line);
    // Sorted before it is trimmed, so a conversation of more than 30 lines loses its oldest,
    // whatever order the pages bring.
    store().addChatByType(kChannelPrivate, line, true, line.targetRoleId);
    // One entry per line, not per partner, so mHistoryMaxCount limits the lines fetched: three
    // full pages of 20 reach 60 and end the paging.
    store().addTemporaryChatInfors(partner);
  }

  // The history's partners are entered as read, so unread lines show only through these general
  // marks.
  if (answer.hasUnread == 1 && !answer.messages.empty()) {
    const std::optional<ChatShown> shown = chatShown();
    if (!shown || shown->channel != kChannelPrivate) ChatingUI::mHasNewMessage = true;
    if (!shown) {
      ChatDataMgr::setHasNewMessage(true);
      setChatingImageIsShow(true);
    }
  }
  // An empty page ends the paging as the last one does: asking again from the same start would never end.
  if (answer.errorCode == 0 && !answer.messages.empty() && store().isNeedReqPrivateHistory()) {
    req_private_chat_history request;
    // Moves on by the number of lines received, not the number asked for: a page of 20 from start
    // 40 leads to start 60. The sum is made in 64 bits and clamped, so a start near the top of int
    // cannot overflow.
    request.start = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{answer.start} + std::ssize(answer.messages),
                                                              0, std::numeric_limits<int>::max()));
    request.count = kHistoryPage;
    Tcp::send(request);
  } else {
    // Reached on an error, an empty page or enough lines; the partners gathered so far are merged
    // in each case.
    store().sortPrivateChatListByHistoryRecord();
  }
}

void hander_ack_worldchat(const ack_worldchat& answer) {
  // Any other code, success included, passes without a tip.
  if (answer.errorCode != kTooSoon) return;
  failTip(localText(kTextWaitBefore) + std::to_string(SeparateValues::sWorldChatCd) + localText(kTextWaitAfter));
}

void hander_ack_system_chat(const ack_system_chat& answer) {
  switch (answer.errorCode) {
    case kSystemSent: events::publish(ChatSystemLineTaken{}); return successTip(kTextSystemSent);
    case kSystemRefused: return failTip(kTextSystemRefused);
    default: return failTip(kTextSystemFailed);
  }
}

void hander_ack_get_voice_chat_data(const ack_get_voice_chat_data& answer) {
  int result = answer.errorCode;
  // A clip is saved only if the server delivered it. A failed save becomes a result other than 0,
  // so the tip and the event treat it like a refusal by the server.
  if (result == 0 && !VoiceFiles::save(answer.voiceName, answer.voiceData)) result = VoiceFiles::kUnsafeName;
  if (result != 0) failTip(kTextVoiceFetchFailed);
  // Published on failure too, so that the screen hears how each request ended. voiceId refers to
  // the answer's own string and has to be copied to be kept.
  events::publish(ChatVoiceArrived{
      .result = result, .channel = answer.channel, .voiceId = answer.voiceName, .senderId = answer.senderId});
}

// The handlers are local to this file and nothing else in it calls them, so one left out of this
// list would never run.
const GamePacketHandlers<hander_notify_privatechat, hander_notify_worldchat, hander_notify_guild_chat,
                         hander_ack_past_guild_chat, hander_ack_private_chat_history, hander_ack_private_chat,
                         hander_ack_worldchat, hander_ack_system_chat, hander_ack_get_voice_chat_data>
    handlers;

}  // namespace
