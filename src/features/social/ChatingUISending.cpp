// The chat screen's typed lines: the send button, the checks that refuse a line, the commands that the client answers
// itself, the marking of emoji, the word filter and the world channel's cool-down.

#include "common/Clock.h"
#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "common/StringTokenizer.h"
#include "common/Utf8.h"
#include "common/WordMatchManager.h"
#include "config/system/GameCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/system/SeparateValues.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/files/UserDefaults.h"
#include "features/social/ChatDataMgr.h"
#include "features/social/ChatTicker.h"
#include "features/social/ChatingUI.h"
#include "features/social/FriendsMgr.h"
#include "protocol/messages/Chat.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

using namespace engine;

namespace {

enum Tag { kStatus = 1700, kCoolDown = 1291, kCoolDownLabel = 1292 };

enum TextId {
  kTextNoPartner = 11355,
  kTextPlaceholder = 11356,
  kTextLevelTooLow = 11357,
  kTextWait = 11358,
  kTextNoGuild = 11359,
  kTextToBefore = 11360,
  kTextToAfter = 11361,
  kTextNoAutoUpdater = 11364,
  kTextRobotReply = 66633,
};

/// Whoever answers for a robot friend that the list does not hold.
constexpr int kRobotHead = 1;
constexpr int kRobotLevel = 27;
constexpr int kStatusDepth = 100;
constexpr const char* kEmojiColor = "255,255,254";
constexpr const char* kVersionKey = "current-version-code";

FriendsMgr& friends() { return *World::mMainRole->mFriendsMgr; }

int secondsNow() { return static_cast<int>(Clock::now()); }

}  // namespace

// The stored line is emptied whether or not the edit box exists; an existing box is cleared as
// well and shows its placeholder again.
void ChatingUI::clearInput() {
  mInputText.clear();
  if (mEditBox) {
    mEditBox->setText("");
    mEditBox->setPlaceholder(localText(kTextPlaceholder));
  }
}

// A line goes through the refusals, then the commands answered on the device, then cleaning and
// the channel's own sender. Commands are compared with the raw text, before asText() and the word
// filter could alter it. A sender that refuses returns without clearing the input, so the player
// can send the same line again later.
void ChatingUI::onChatingSendtClicked() {
  if (mCurChannel == kChannelPrivate && mPrivateRoleId == 0) return failTip(kTextNoPartner);
  if (mInputText.empty()) return;
  if (showClientLocalCmd(mInputText)) {
    clearInput();
    mRecordEditBoxContent.clear();
    return;
  }
  // On every channel: what the player typed goes out as text, and without the forbidden words.
  mInputText = playertext::asText(mInputText, playertext::kMostLineCharacters);
  checkAndChangeStr(mInputText);
  switch (mCurChannel) {
    case kChannelWorld: sendWorld(); break;
    case kChannelGuild: sendGuild(); break;
    case kChannelSystem: sendSystem(); break;
    case kChannelPrivate: sendPrivate(); break;
    default: break;
  }
  // After a send mInputText is already empty and the record becomes empty too; after a refusal it
  // keeps the filtered line.
  mRecordEditBoxContent = mInputText;
}

// Tests the level, then the cool-down, and returns before a request is built if either refuses.
// The cool-down starts after the send, so a refused line costs no waiting.
void ChatingUI::sendWorld() {
  if (const int level = NewguidanceCfg::getLevelByName("chating"); World::mMainRole->getLvl() < level) {
    return failTip(kTextLevelTooLow, level);
  }
  if (!coreSide().roleCanSendWorldMessage()) {
    return failTip(kTextWait, SeparateValues::sWorldChatCd - coreSide().getTimerCount());
  }
  req_worldchat request;
  request.text = handlerEmoji(mInputText);
  Tcp::send(request);
  clearInput();
  coreSide().startWaitingSchedule();
}

void ChatingUI::sendGuild() {
  if (World::mMainRole->mGuildID == 0) return failTip(kTextNoGuild);
  req_guild_chat request;
  request.text = handlerEmoji(mInputText);
  Tcp::send(request);
  clearInput();
}

// The text is kept in mLastSystemText for addSentSystemLine(), which puts the player's own copy in
// the list. It goes out without emoji marks, unlike a line typed on the other three channels.
void ChatingUI::sendSystem() {
  req_system_chat request;
  request.text = mLastSystemText = mInputText;
  Tcp::send(request);
  mInputText.clear();
  if (mEditBox) mEditBox->setText("");
}

void ChatingUI::sendPrivate() {
  const std::string text = handlerEmoji(mInputText);
  // Kept before the branch, because addPrivateChat() builds the player's own line from it and
  // takes no text as an argument.
  mLastPrivateText = text;
  if (friends().isMyRobotFriend(mPrivateRoleId)) {
    answerAsRobot(text);
  } else {
    req_privatechat request;
    request.receiverId = mPrivateRoleId;
    request.text = text;
    Tcp::send(request);
  }
  clearInput();
}

/// A robot friend lives on the device: its acknowledgement and its reply come through the queue of received messages,
/// as the server's would, and are handled on later frames.
void ChatingUI::answerAsRobot(const std::string& text) {
  const obj_friendRoleinfo* robot = friends().getMyFirstRobotFriend();
  // The acknowledgement is queued ahead of the reply, so that the player's line comes before the
  // answer to it.
  auto ack = std::make_unique<ack_private_chat>();
  ack->receiverId = mPrivateRoleId;
  ack->text = text;
  ack->kind = kChatText;
  ack->unused8 = 1;
  ack->sendTime = secondsNow();
  Tcp::pushPacket2SafeQueue(std::move(ack));

  auto reply = std::make_unique<notify_privatechat>();
  reply->senderId = mPrivateRoleId;
  reply->unused2 = 1;
  reply->senderTemplateId = robot ? robot->templateId : kRobotHead;
  reply->senderLevel = robot ? robot->level : kRobotLevel;
  reply->senderName = mPrivateRoleName;
  reply->text = localText(kTextRobotReply);
  reply->sendTime = secondsNow();
  Tcp::pushPacket2SafeQueue(std::move(reply));
}

// The stored text is taken out by std::exchange, so a second call without a new line in between
// finds it empty and adds nothing.
void ChatingUI::addSentSystemLine() {
  if (mLastSystemText.empty()) return;
  chatingContent line;
  line.showName = line.roleName = World::mMainRole->getName();
  line.content = std::exchange(mLastSystemText, {});
  line.headId = World::mMainRole->getTpltID();
  line.time = secondsNow();
  line.channel = kChannelSystem;
  ChatDataMgr::mCurrent->addChatByType(kChannelSystem, line, false, 0);
}

// Builds the player's side of a private talk from mLastPrivateText and the open partner. A call
// for another partner is dropped, since the name held here would not be that partner's.
void ChatingUI::addPrivateChat(int roleId, ChatContentType type, const std::string& voiceId, int time) {
  if (roleId != mPrivateRoleId) return;
  chatingContent line;
  line.showName = localText(kTextToBefore) + mPrivateRoleName + localText(kTextToAfter);
  line.content = mLastPrivateText;
  line.roleId = line.targetRoleId = mPrivateRoleId;
  line.roleName = mPrivateRoleName;
  line.contentType = type;
  line.isMine = 1;
  line.uuid = voiceId;
  line.time = time;
  line.channel = kChannelPrivate;
  ChatDataMgr::mCurrent->addChatByType(kChannelPrivate, line, false, mPrivateRoleId);
  addTownChartContent({.channel = kChannelPrivate, .content = line.content, .name = line.showName});
}

// Returns true when the text was a command, so that the caller sends nothing to the server. The
// whole text has to match: "##channel" with a space after it is an ordinary line. With the auto
// updater closed, the third command still counts as answered.
bool ChatingUI::showClientLocalCmd(const std::string& text) {
  if (text == "##buildversion") return successTip(Utils::makeStr("buildversion: %s", GameCfg::clientVersion)), true;
  if (text == "##channel") return successTip(Utils::makeStr("channel: %s", GameCfg::clientChannel)), true;
  if (text != "##autoupdateversion") return false;
  if (!GameCfg::isOpenAutoUpdater) return successTip(kTextNoAutoUpdater), true;
  successTip(Utils::makeStr("autoupdateversion: %s", engine::UserDefaults::shared().getString(kVersionKey)));
  return true;
}

// Joins the runs of plain text and emoji with sLabelSplitStr and puts sContentColorSplitStr and
// kEmojiColor behind an emoji run. The runs "hi", an emoji and "yo" with flags 0, 1, 0 become: hi,
// label mark, emoji, colour mark, 255,255,254, label mark, yo.
std::string ChatingUI::handlerEmoji(const std::string& text) {
  std::vector<std::string> runs;
  std::vector<int> isEmoji;
  Utils::separationEmojiFromUtf8String(text, runs, isEmoji);
  if (runs.empty()) return {};
  std::string marked = runs[0];
  for (size_t index = 0; index < runs.size(); ++index) {
    if (index < isEmoji.size() && isEmoji[index]) marked.append(Utils::sContentColorSplitStr).append(kEmojiColor);
    if (index + 1 < runs.size()) marked.append(Utils::sLabelSplitStr).append(runs[index + 1]);
  }
  return marked;
}

void ChatingUI::checkAndChangeStr(std::string& text) {
  std::vector<MatchResult> matches;
  if (!WordMatchManager::match(text, matches)) return;
  for (const MatchResult& match : matches) {
    // A match gives the end of the word, so the start is found by subtracting: position 5 and
    // length 3 mask bytes 2 to 4. The mask is as long as what it covers, so the positions of later
    // matches stay right. A range outside the text is skipped.
    const int begin = match.position - match.length;
    if (begin < 0 || match.position > static_cast<int>(text.size())) continue;
    text.replace(static_cast<size_t>(begin), static_cast<size_t>(match.length), static_cast<size_t>(match.length), '*');
  }
}

// elapsed is the time waited so far: with a cool-down of 10 the label shows 6 at 4 and is hidden
// at 10. On other channels it is hidden whatever the time.
void ChatingUI::setCountdownLabelShowState(int elapsed) {
  Node& coolDown = node(kStatus, kCoolDown);
  const bool shown = getChatChannel() == kChannelWorld && elapsed < SeparateValues::sWorldChatCd;
  coolDown.setVisible(shown);
  if (!shown) return;
  label(kStatus, kCoolDown, kCoolDownLabel).setString(localText(kTextWait, SeparateValues::sWorldChatCd - elapsed));
  node(kStatus).setDepth(kStatusDepth);
}

// The input

void ChatingUI::editBoxEditingDidBegin(EditBox* box) {
  box->setText(mInputText);
  hideTipsPostion();
}

void ChatingUI::editBoxTextChanged(EditBox*, const std::string& text) { mInputText = text; }

void ChatingUI::editBoxEditingDidEnd(EditBox*) {
  // The system channel is left unmasked here; onChatingSendtClicked() masks its line before
  // sending.
  if (mCurChannel != kChannelSystem) checkAndChangeStr(mInputText);
  mRecordEditBoxContent = mInputText;
}

void ChatingUI::editBoxReturn(EditBox*) { onChatingSendtClicked(); }
