// The chat screen's voice lines: the button held to record one, the checks that refuse it, the recording's end and
// the recognised text, which goes out with the clip, and the marks of a clip that plays. The phone records, plays and
// recognises; it reports back through the callbacks below, which the feature passes on while the screen is open.

#include <fstream>
#include <iterator>

#include "common/Clock.h"
#include "common/Json.h"
#include "common/MultiLanguageAdapter.h"
#include "config/system/NewguidanceCfg.h"
#include "config/system/SeparateValues.h"
#include "core/AudioManager.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"
#include "features/social/ChatDataMgr.h"
#include "features/social/ChatTableViewCell.h"
#include "features/social/ChatingUI.h"
#include "features/social/ChattingTableView.h"
#include "features/social/FriendsMgr.h"
#include "features/social/VoiceFiles.h"
#include "platform/JavaHelpers.h"
#include "platform/Voice.h"
#include "protocol/messages/Chat.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/widgets/GxCustomControlButton.h"

using namespace engine;

namespace {

enum Tag { kPanel = 1200, kVoiceHolder = 1242, kHoldToTalk = 12421 };

enum TextId {
  kTextNoPartner = 11355,
  kTextLevelTooLow = 11357,
  kTextWait = 11358,
  kTextNoGuild = 11359,
  kTextToBefore = 11360,
  kTextToAfter = 11361,
  kTextRecording = 68001,
  kTextReleaseToCancel = 68002,
  kTextTooShort = 68003,
  kTextNotRecognised = 68101,
  kTextNoVoiceHere = 68104,
  kTextHoldToTalk = 68105,
  kTextNothingHeard = 68106,
  kTextRobotReply = 66633,
};

// This is also the button's long-touch time, so a recording long enough to keep has reached the
// moment when its line is added to the list. The two uses have to stay equal.
constexpr std::int64_t kShortestMs = 500;
constexpr std::int64_t kLongestMs = 20000;
constexpr int kButtonPriority = -128;
constexpr int kButtonDepth = 20;
constexpr float kTouchAbove = 120;
constexpr float kCaptionSize = 32;
/// The field of the layout that the button fills.
constexpr Size kButtonSize{490, 56};
/// Whoever answers for a robot friend that the list does not hold.
constexpr int kRobotHead = 1;
constexpr int kRobotLevel = 27;

ChatDataMgr& store() { return *ChatDataMgr::mCurrent; }
FriendsMgr& friends() { return *World::mMainRole->mFriendsMgr; }

/// The channels whose bubbles carry voice.
bool hasVoice(int channel) {
  return channel == kChannelWorld || channel == kChannelPrivate || channel == kChannelGuild;
}

int chatLevel() { return NewguidanceCfg::getLevelByName("chating"); }
int worldWaitSeconds() { return SeparateValues::sWorldChatCd - coreSide().getTimerCount(); }

// Effects paused for voice are marked in mIsPlayEffect. A second call finds mIsPlayEffectMusic
// already false and leaves the mark alone, so one resume still brings the effects back.
void pauseSoundsForVoice() {
  if (AudioManager::mIsPlayBackgroundMusic && AudioManager::isBackgroundMusicPlaying()) {
    AudioManager::pauseBackgroundMusic();
  }
  if (AudioManager::mIsPlayEffectMusic) {
    ChatingUI::mIsPlayEffect = true;
    AudioManager::pauseAllEffect();
    AudioManager::mIsPlayEffectMusic = false;
  }
}

/// What pauseSoundsForVoice() paused plays again.
void resumeSoundsAfterVoice() {
  if (AudioManager::mIsPlayBackgroundMusic && !AudioManager::isBackgroundMusicPlaying()) {
    AudioManager::resumeBackgroundMusic();
  }
  // Taking the mark away makes a further resume leave the effects alone, as it does when they were
  // switched off before the pause.
  if (std::exchange(ChatingUI::mIsPlayEffect, false)) {
    AudioManager::resumeAllEffect();
    AudioManager::mIsPlayEffectMusic = true;
  }
}

}  // namespace

void ChatingUI::resumeVoicePausedSounds() { resumeSoundsAfterVoice(); }

// The button

void ChatingUI::initMenuItemVoiceBtn() {
  Node& holder = node(kPanel, kVoiceHolder);
  // A repeated call replaces the button instead of stacking a second one on the holder.
  holder.removeChildByTag(kHoldToTalk);
  auto* caption = make<Label>(localText(kTextHoldToTalk), kUiFont, kCaptionSize);
  mVoiceButton = GxCustomControlButton::create(caption, make<NineSlice>("Transparent.png"));
  mVoiceButton->setBackground("TransBtn_Clicked.png", ControlState::Highlighted);
  mVoiceButton->setBackground("Transparent.png", ControlState::Disabled);
  // Light on the dark field of the input, as the typed line is.
  mVoiceButton->setTitleColor(color::kWhite);
  mVoiceButton->setTitleColor(color::kWhite, ControlState::Highlighted);
  mVoiceButton->setPreferredSize(kButtonSize);
  mVoiceButton->setIsNeedLongTouch(true);
  // TouchDown starts the recording at once; this long touch adds its line to the list after 500
  // ms, and the touch-up events end it. A short tap therefore leaves no line behind.
  mVoiceButton->setLongTouchTime(static_cast<int>(kShortestMs));
  mVoiceButton->setTouchInvocation({this, &ChatingUI::onTouchVoiceCustomButtonLongClicked});
  mVoiceButton->setTouchPriority(kButtonPriority);
  mVoiceButton->setAddTouchHeight(kTouchAbove);
  mVoiceButton->setZoomOnTouchDown(false);
  mVoiceButton->addHandler(ControlEvent::TouchDown, {this, &ChatingUI::onVoiceBtnTouchDownClicked});
  mVoiceButton->addHandler(ControlEvent::DragInside, {this, &ChatingUI::onVoiceBtnTouchDragInsideClicked});
  mVoiceButton->addHandler(ControlEvent::DragOutside, {this, &ChatingUI::onVoiceBtnTouchDragOutsideClicked});
  mVoiceButton->addHandler(ControlEvent::DragEnter, {this, &ChatingUI::onVoiceBtnTouchDragEnterClicked});
  mVoiceButton->addHandler(ControlEvent::DragExit, {this, &ChatingUI::onVoiceBtnTouchDragExitClicked});
  mVoiceButton->addHandler(ControlEvent::TouchUpInside, {this, &ChatingUI::onVoiceBtnTouchUpInsideClicked},
                           "onVoiceBtnTouchUpInsideClicked");
  mVoiceButton->addHandler(ControlEvent::TouchUpOutside, {this, &ChatingUI::onVoiceBtnTouchUpOutsideClicked});
  mVoiceButton->addHandler(ControlEvent::TouchCancel, {this, &ChatingUI::onVoiceBtnTouchCancelClicked});
  holder.addChild(mVoiceButton, kButtonDepth, kHoldToTalk);
}

std::int64_t ChatingUI::recordedMs() const { return Clock::nowMillis() - mRecordStartTime; }

// mCanSendVoice starts as false and turns true after the last test, so whichever test refuses,
// letting go of the button finds nothing to end. A command typed in the input is answered here and
// takes the place of a recording.
bool ChatingUI::isSendVoiceMessage() {
  mCanSendVoice = false;
  if (mCurChannel == kChannelPrivate && mPrivateRoleId == 0) return failTip(kTextNoPartner), false;
  if (showClientLocalCmd(mInputText)) return false;
  if (mCurChannel == kChannelWorld) {
    if (const int level = chatLevel(); World::mMainRole->getLvl() < level)
      return failTip(kTextLevelTooLow, level), false;
    if (!coreSide().roleCanSendWorldMessage()) return failTip(kTextWait, worldWaitSeconds()), false;
  }
  if (mCurChannel == kChannelGuild && World::mMainRole->mGuildID == 0) return failTip(kTextNoGuild), false;
  if (mCurChannel == kChannelSystem) return failTip(kTextNoVoiceHere), false;
  mCanSendVoice = true;
  return true;
}

// The pending flag is set before startRecognizer(), which takes it back when the recorder fails;
// the frame update that guards the longest length is scheduled only if the flag is still set. The
// start time is taken before that too, as recordedMs() counts from it.
void ChatingUI::onVoiceBtnTouchDownClicked() {
  mIsVoicePending = false;
  if (!isSendVoiceMessage()) return;
  mIsVoicePending = true;
  mIsKeepVoice = true;
  mRecordStartTime = Clock::nowMillis();
  startRecognizer(0.1f);
  if (mIsVoicePending) scheduleUpdate();
}

void ChatingUI::startRecognizer(float /*unused*/) {
  // Playback is stopped and the game's sounds are paused before the recorder starts, so that they
  // do not run into the clip.
  stopPlayRecording();
  if (hasVoice(mCurChannel)) {
    if (TableView* table = tableOf(mCurChannel)->getTableView()) table->setContentOffset({0, 0}, false);
  }
  pauseSoundsForVoice();
  if (mCurChannel == kChannelSystem) return successTip(kTextNoVoiceHere);
  // The new id names the recording's file and its chat line, and comes back with the phone's
  // reports, which find the line by it.
  mRecordFileId = generateUUID();
  VoiceFiles::prepareFolder();
  if (!startRecordingWriteFile(VoiceFiles::pathOf(mRecordFileId), mRecordFileId, localText(kTextRecording),
                               mPrivateRoleId, mCurChannel)) {
    // A device without a recorder has told the player so: nothing waits for a recording.
    mIsVoicePending = false;
    mCanSendVoice = false;
    resumeSoundsAfterVoice();
  }
}

// The leading colons reach the platform's function; without them the method would call itself.
void ChatingUI::stopRecording() {
  ::stopRecording();
  resumeSoundsAfterVoice();
}

// Runs on frames while scheduled and ends a recording that passes 20000 ms, even with the finger
// still down. Unscheduling makes this happen once. The length is set on the line here because
// letGoOfVoiceButton() returns early for such a recording.
void ChatingUI::update(float /*seconds*/) {
  if (recordedMs() <= kLongestMs) return;
  unscheduleUpdate();
  stopRecording();
  store().setTimeValueByUUID(static_cast<int>(recordedMs()), mRecordFileId, mCurChannel, mPrivateRoleId);
}

void ChatingUI::onVoiceBtnTouchDragInsideClicked() {
  if (recordedMs() > kLongestMs) stopRecording();
}

void ChatingUI::onVoiceBtnTouchDragOutsideClicked() {
  if (mCanSendVoice && recordedMs() > kLongestMs) stopRecording();
}

void ChatingUI::onVoiceBtnTouchDragEnterClicked() { showRecordAlert(localText(kTextRecording)); }

void ChatingUI::onVoiceBtnTouchDragExitClicked() { showReturnAlert(localText(kTextReleaseToCancel)); }

void ChatingUI::onVoiceBtnTouchUpInsideClicked() { letGoOfVoiceButton(false); }

void ChatingUI::onVoiceBtnTouchUpOutsideClicked() { letGoOfVoiceButton(true); }

// The length decides the case: 300 ms is too short and is dropped, 5000 ms is kept when let go
// inside and cancelled outside, and 20500 ms was already ended by update().
void ChatingUI::letGoOfVoiceButton(bool outside) {
  unscheduleUpdate();
  // A recording that never began has nothing to end, and must not mark the next one as too short.
  if (!mCanSendVoice) return;
  const std::int64_t length = recordedMs();
  if (length < kShortestMs) {
    // Set before stopping, because voiceRecoderOverCallback() reads it to drop the clip;
    // mIsKeepVoice below is set ahead of the stop for the same reason.
    mIsTooShort = true;
    stopRecording();
    return showTalkTimeShortAlert(localText(kTextTooShort), localText(kTextRecording));
  }
  if (length > kLongestMs) return;  // ended at the longest already
  if (outside) mIsKeepVoice = false;
  stopRecording();
  if (!outside) store().setTimeValueByUUID(static_cast<int>(length), mRecordFileId, mCurChannel, mPrivateRoleId);
}

void ChatingUI::onVoiceBtnTouchCancelClicked() {}

void ChatingUI::onTouchVoiceCustomButtonLongClicked(GxCustomControlButton* /*button*/) {
  // The exchange lets one press add one line. A press that was refused, or whose recorder failed,
  // has the flag false and adds none.
  if (!std::exchange(mIsVoicePending, false)) return;
  showCustomAlert(localText(kTextRecording));
  addVoiceChatItemToUI(kChatVoice, mRecordFileId);
}

// Adds the line while the recording still runs, so it has no text or length yet;
// setTimeValueByUUID() and the recogniser's report find it later by its uuid. The time set here is
// the clock's, not the clip's length.
void ChatingUI::addVoiceChatItemToUI(ChatContentType type, const std::string& voiceId) {
  chatingContent line;
  line.showName = localText(kTextToBefore) + mPrivateRoleName + localText(kTextToAfter);
  line.roleId = line.targetRoleId = mPrivateRoleId;
  line.roleName = mPrivateRoleName;
  line.contentType = type;
  line.isMine = 1;
  line.uuid = voiceId;
  line.isOther = 0;
  line.channel = mCurChannel;
  line.time = static_cast<int>(Clock::now());
  store().addChatByType(mCurChannel, line, false, mPrivateRoleId);
}

// What the phone reports

ChatTableViewCell* ChatingUI::voiceCellAt(int channel, int index) const {
  // Null stands for an unknown line, a channel without voice, a table not yet built or a row
  // without a chat cell, so callers have one pointer to test.
  if (index == -1 || !hasVoice(channel)) return nullptr;
  TableView* table = tableOf(channel)->getTableView();
  return table ? dynamic_cast<ChatTableViewCell*>(table->cellAtIndex(index)) : nullptr;
}

// The report brings its own channel and partner, since the player may have switched since the
// recording. A clip that was too short is dropped first, a kept one whose line is found goes on
// towards the recogniser, and the rest is cancelled. Both flags are reset once used, so that one
// recording's outcome does not touch the next.
void ChatingUI::voiceRecoderOverCallback(const std::string& path, const std::string& voiceId, int roleId, int channel) {
  const int index = store().getIndexByChatingContentUUID(voiceId, channel, roleId);
  if (std::exchange(mIsTooShort, false)) return voiceCannelSend(index, voiceId, roleId, channel);
  if (mIsKeepVoice && index != -1) {
    if (ChatTableViewCell* cell = voiceCellAt(channel, index)) {
      cell->showLoading();
      speechRecognizer(path, voiceId, roleId, channel);
    }
    return;
  }
  mIsKeepVoice = true;
  voiceCannelSend(index, voiceId, roleId, channel);
}

void ChatingUI::voiceCannelSend(int index, const std::string& voiceId, int roleId, int channel) {
  if (index == -1 || !hasVoice(channel)) return;
  ChattingTableView* table = tableOf(channel);
  // Counted before the deletion, which makes the list shorter. A last remaining line takes the
  // whole table with it; otherwise the store has to lose the line before removeRow(), which
  // reloads the table from it.
  const bool wasTheOnlyLine = store().getChatDataSizeByType(channel, roleId) == 1;
  store().deleteChatDataByUUID(channel, voiceId, roleId);
  if (wasTheOnlyLine) {
    table->deleteChatData();
  } else {
    table->removeRow(index);
  }
}

void ChatingUI::speechRecognizerCallback(int code, const std::string& text, const std::string& voiceId, int roleId,
                                         int channel) {
  // The row is looked up again by id, because lines added or removed during the recognition may
  // have shifted it. If the line has gone meanwhile, the report is dropped.
  const int index = store().getIndexByChatingContentUUID(voiceId, channel, roleId);
  if (ChatTableViewCell* cell = voiceCellAt(channel, index)) {
    cell->speechRecognizerCallback(code, text, voiceId, roleId, channel);
  }
}

void ChatingUI::startPlayingCallback(const std::string& voiceId, int roleId, int channel) {
  const int index = store().getIndexByChatingContentUUID(voiceId, channel, roleId);
  if (ChatTableViewCell* cell = voiceCellAt(channel, index)) cell->startPlayingCallback(voiceId, roleId, channel);
  pauseSoundsForVoice();
}

void ChatingUI::playStopCallback(const std::string& voiceId, int roleId, int channel) {
  // This does not depend on the cell: the game's sounds return even when the line or its table is
  // gone.
  resumeSoundsAfterVoice();
  const int index = store().getIndexByChatingContentUUID(voiceId, channel, roleId);
  if (ChatTableViewCell* cell = voiceCellAt(channel, index)) cell->playStopCallback(voiceId, roleId, channel);
}

// Sending

std::vector<std::uint8_t> ChatingUI::readFileData(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened gives an empty clip rather than an error.
  if (!file) return {};
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Sends a clip to the channel it was recorded on, which may no longer be the open one; hence the
// arguments in place of mCurChannel and mPrivateRoleId. The level, guild and cool-down are tested
// again, since a line typed in the meantime may have started the cool-down. A private clip for
// partner 0 matches no branch and is not sent.
void ChatingUI::sendVoiceMessage(const std::string& voiceId, const std::string& text, int voiceTime, int roleId,
                                 int channel) {
  const std::string clip = VoiceFiles::pathOf(voiceId);
  if (channel == kChannelPrivate && roleId != 0) {
    if (friends().isMyRobotFriend(roleId)) {
      // A robot friend lives on the device and answers as the server would, through the queue of received messages.
      const obj_friendRoleinfo* robot = friends().getMyFirstRobotFriend();
      // No acknowledgement is queued here, as answerAsRobot() does for typed text: the clip's own
      // line is added to the list during the recording.
      auto reply = std::make_unique<notify_privatechat>();
      reply->senderId = roleId;
      reply->unused2 = 1;
      reply->senderTemplateId = robot ? robot->templateId : kRobotHead;
      reply->senderLevel = robot ? robot->level : kRobotLevel;
      reply->senderName = mRobotName;
      reply->text = localText(kTextRobotReply);
      reply->sendTime = static_cast<int>(Clock::now());
      Tcp::pushPacket2SafeQueue(std::move(reply));
      return;
    }
    req_privatechat request;
    request.receiverId = roleId;
    request.text = text;
    request.kind = kChatVoice;
    request.voiceMs = voiceTime;
    request.voiceName = voiceId;
    request.voiceData = readFileData(clip);
    Tcp::send(request);
  } else if (channel == kChannelWorld) {
    if (const int level = chatLevel(); World::mMainRole->getLvl() < level) return failTip(kTextLevelTooLow, level);
    req_worldchat request;
    request.text = text;
    request.kind = kChatVoice;
    request.voiceMs = voiceTime;
    request.voiceName = voiceId;
    request.voiceData = readFileData(clip);
    if (!coreSide().roleCanSendWorldMessage()) return failTip(kTextWait, worldWaitSeconds());
    Tcp::send(request);
    // A clip starts the same cool-down as a typed line, so the two share one wait.
    coreSide().startWaitingSchedule();
  } else if (channel == kChannelGuild) {
    req_guild_chat request;
    request.text = text;
    request.kind = kChatVoice;
    request.voiceName = voiceId;
    request.voiceData = readFileData(clip);
    request.voiceMs = voiceTime;
    if (World::mMainRole->mGuildID == 0) return failTip(kTextNoGuild);
    Tcp::send(request);
  } else if (channel == kChannelSystem) {
    // This channel takes the words alone; neither the clip nor its length goes along.
    req_system_chat request;
    request.text = text;
    Tcp::send(request);
  }
}

// Joins the "w" strings found in the "cw" lists of the "ws" list, in order and without spaces:
// entries holding "good" and "day" give "goodday". Text that cannot be parsed, or has no such
// entries, gives an empty string.
std::string ChatingUI::parseSpeechRecognizerResult(const std::string& text) {
  Json::Value root;
  if (!qzJsonSafeParse(text, root)) return {};
  std::string words;
  for (const Json::Value& each : root["ws"]) {
    if (!each.isObject()) continue;
    for (const Json::Value& choice : each["cw"]) {
      if (choice.isObject()) words += qzJsonAsString(choice["w"]);
    }
  }
  return words;
}
