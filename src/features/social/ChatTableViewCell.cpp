/*
 * Builds one chat row as a tree of tagged nodes and runs the voice marks in it. The entry points
 * store the line in mContent, pick a side from isOther, and hand a Side to draw, which removes the
 * former nodes and builds the row anew. Later calls find the loading mark, playing effect and
 * voice icon by tag, so the nesting of bubble, content layer and mark has to hold. A tap plays a
 * clip that VoiceFiles has, or requests it. Recognised speech is written into the line, sent,
 * measured and redrawn, and the chat screen is told the row's new size.
 */
#include "features/social/ChatTableViewCell.h"

#include <ctime>

#include "common/Clock.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/role/RoleTpltCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "features/social/ChatDataMgr.h"
#include "features/social/ChatingUI.h"
#include "features/social/VoiceFiles.h"
#include "graph/Graph.h"
#include "platform/Voice.h"
#include "protocol/messages/Chat.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/GxCustomControlButton.h"

using namespace engine;

namespace {

constexpr int kTextTime = 68102;
constexpr int kTextNotRecognised = 68101;
constexpr int kTextNothingHeard = 68106;
constexpr float kFontSize = 22;
constexpr float kRight = 700;
constexpr float kMinBubble = 100;
/// Room for the longest name that a hero may have, on one line.
constexpr float kNameWidth = 260;
constexpr float kTextPadding = 37;
constexpr float kVoiceBar = 120;
/// The width that the text of a voice line wraps at, and what its row adds to the text's height.
constexpr float kVoiceWrap = 380;
constexpr float kVoiceRowMargin = 90;
constexpr Size kChatView{720, 420};
constexpr int kBubblePriority = -128;
constexpr const char* kSeconds = "''";
constexpr const char* kSystemHead = "NPC_Head_1.png";

// Reads the seconds in the device's local time zone. tm_mon counts from 0, so March comes as 2 and
// is shown as 3.
std::string timeText(int time) {
  const std::time_t seconds = time;
  std::tm local{};
  localtime_r(&seconds, &local);
  return localText(kTextTime, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

// A template id without a configuration falls back to the system head, so a picture name comes
// back either way.
std::string headImageOf(int templateId) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(templateId);
  return tplt ? tplt->headimage : kSystemHead;
}

// Makes a hidden effect under a tag, by which markVoice can show it later. Returns null for id 0
// or when the graph can't be created, and the row then lacks that mark.
Graph* addEffect(Node& parent, int resId, Point place, int tag) {
  if (resId == 0) return nullptr;
  Graph* effect = Graph::create(resId, ObjType::UIEffect);
  if (!effect) return nullptr;
  effect->runAnimation(ResCfg::getCfg(resId) ? ResCfg::getCfg(resId)->getAnimationName() : "play");
  effect->setPosition(place);
  effect->setVisible(false);
  parent.addChild(effect, 0, tag);
  return effect;
}

}  // namespace

/// What differs between the player's own lines, on the right, and all others.
struct ChatTableViewCell::Side {
  bool isMine;
  std::string head;
  std::string name;
  int level;
  bool hasHead;       ///< a head that reacts, in a menu
  bool hasBadge;      ///< the level
  bool bubbleActive;  ///< taps and long presses
  std::string bubble;
  std::string bubblePressed;
  std::string voiceIcon;
  // Resource id for addEffect, where 0 leaves the row without a playing effect.
  int playingEffect;
};

void ChatTableViewCell::initWithChatContent(chatingContent* line, Size viewSize, float height, float width) {
  mContent = line;
  createChatContentView(line, viewSize, height, width);
}

// isOther picks the builder: 0 is the player's own line, 1 is another player's or the system's.
// Any other value draws nothing and leaves the cell's nodes as they were. speechRecognizerCallback
// also comes through here, to redraw a line whose text has changed.
void ChatTableViewCell::createChatContentView(chatingContent* line, Size viewSize, float height, float width) {
  mContent = line;
  if (line->isOther == 0) createSendMsgCell(line, viewSize, height, width);
  if (line->isOther == 1) createReceiveMsgCell(line, viewSize, height, width);
}

void ChatTableViewCell::createSendMsgCell(chatingContent* line, Size, float height, float width) {
  mContent = line;
  // Head, name and level are read from the hero at drawing time, not from the line, so old lines
  // follow a new name or level once they are redrawn.
  const MainRole& role = *World::mMainRole;
  draw({.isMine = true,
        .head = headImageOf(role.getTpltID()),
        .name = role.getName(),
        .level = role.getLvl(),
        .hasHead = true,
        .hasBadge = true,
        .bubbleActive = true,
        .bubble = "Chatting_bubble_green_2.png",
        .bubblePressed = "Chatting_bubble_green_1.png",
        .voiceIcon = "Chatting_playing_green.png",
        .playingEffect = SeparateResIDs::sVoicePlayMyselfAction},
       height, width);
}

void ChatTableViewCell::createReceiveMsgCell(chatingContent* line, Size, float height, float width) {
  mContent = line;
  // headId holds three cases. kUnset is a system line, with the system head, no badge and a bubble
  // that takes no taps. 0 leaves the head out and keeps the badge, again with an inactive bubble.
  // Any other value is a role template, with head, badge and a working bubble.
  const bool isSystem = line->headId == kUnset;
  const bool hasTemplate = line->headId != 0 && !isSystem;
  draw({.isMine = false,
        .head = hasTemplate ? headImageOf(line->headId) : kSystemHead,
        .name = line->roleName,
        .level = line->level,
        .hasHead = line->headId != 0,
        .hasBadge = !isSystem,
        .bubbleActive = hasTemplate,
        .bubble = isSystem ? "Chatting_bubble_system.png" : "Chatting_bubble_white.png",
        .bubblePressed = isSystem ? "Chatting_bubble_system.png" : "Chatting_bubble_gray.png",
        .voiceIcon = "Chatting_playing_gray.png",
        .playingEffect = SeparateResIDs::sVoicePlayOtherAction},
       height, width);
}

void ChatTableViewCell::draw(const Side& side, float height, float width) {
  const chatingContent& line = *mContent;
  std::string text = line.content.empty() ? " " : line.content;
  const float top = height - 10;
  // A redraw comes to a cell that is already filled. Without this, two nodes would share a tag,
  // and a lookup by tag could return the stale one.
  removeCellAllChild();

  Label& time = addLabel(*this, timeText(line.time), kFontSize, {0, top}, color::kWhite, {0, 0.5f});
  time.setDimensions({700, 26});
  time.setAlign(Align::Center);
  time.setVerticalAlign(VerticalAlign::Center);
  time.setTag(kTime);
  time.setVisible(line.isShowTime);

  // Made even when side.hasHead is false, because its size places the frame, the name and the
  // bubble.
  auto* head = make<MenuItem>(side.head, side.head, side.head);
  head->setHandler({this, &ChatTableViewCell::onMenuItemHeadClicked});
  if (side.isMine) head->setScaleX(-1);
  // The player's own head and the system's are drawn in the menu but take no press.
  head->setEnabled(side.isMine ? false : line.headId != kUnset);
  const Size headSize = head->getContentSize();

  Sprite& frame = addSprite(*this, "MainUI_Player_Frame.png");
  frame.setScale(0.6f);
  frame.setTag(kHeadFrame);
  // The two sides mirror each other within kRight. With a head 100 wide, the frame stands at 700 -
  // 50 + 10 = 660 for own lines and at 50 - 10 = 40 for the others.
  frame.setPosition(side.isMine ? Point(kRight - headSize.width / 2 + 10, top - headSize.height / 2)
                                : Point(headSize.width / 2 - 10, top - headSize.height / 2));
  const Size frameSize = frame.getContentSize();
  if (side.hasHead) {
    auto* menu = make<Menu>(head);
    menu->setPosition(frameSize.width / 2, frameSize.height / 2);
    menu->setTouchPriority(kBubblePriority);
    frame.addChild(menu);
  }
  if (side.hasBadge) {
    // As a child of the frame the badge takes the frame's scale too, so its 1.2 shows as 1.2 * 0.6
    // = 0.72.
    Sprite& badge = addSprite(frame, "MainUI_PlayerFrame_Level.png");
    badge.setAnchorPoint({0, 0});
    badge.setScale(1.2f);
    badge.setPosition(frameSize.width - (side.isMine ? 35 : 30), 10);
    const Size badgeSize = badge.getContentSize();
    addLabel(badge, Utils::makeStr("%d", side.level), 20, {badgeSize.width / 2, badgeSize.height / 2});
  }

  Label& name = addLabel(*this, side.name, kFontSize,
                         side.isMine ? Point(kRight - headSize.width + 10, top) : Point(headSize.width - 10, top),
                         color::kWhite, side.isMine ? Point(1, 1) : Point(0, 1));
  name.setDimensions({kNameWidth, 30});
  name.setAlign(side.isMine ? Align::Right : Align::Left);
  name.setVerticalAlign(VerticalAlign::Center);
  name.setTag(kName);

  const bool isVoice = line.contentType == kChatVoice;
  // Only text lines get the padding here; a voice line's width already includes kVoiceBar. The sum
  // is cut to a whole number before the minimum applies: 50 gives 87 and so a bubble of 100, while
  // 80.5 gives 117.
  const int wanted = static_cast<int>(line.contentType == kChatText ? width + kTextPadding : width);
  const float bubbleWidth = wanted < kMinBubble ? kMinBubble : static_cast<float>(wanted);
  // The bubble begins 40 below the row's upper edge and ends 20 above its lower one: in a row 100
  // high it is 40 high, from 60 down to 20.
  const float bubbleHeight = height - 60;
  // The button's own title stays empty, since the words are drawn in the layer that is added to it
  // further down.
  auto* label = make<Label>("", kUiFont, kFontSize);
  auto* bubble = GxCustomControlButton::create(label, make<NineSlice>(side.bubble));
  bubble->setBackground(side.bubblePressed, ControlState::Highlighted);
  bubble->setPreferredSize({bubbleWidth, bubbleHeight});
  bubble->setZoomOnTouchDown(false);
  bubble->addHandler(ControlEvent::TouchDown, {this, &ChatTableViewCell::onTouchDownClicked});
  bubble->addHandler(ControlEvent::TouchUpInside, {this, &ChatTableViewCell::onTouchUpInsideClicked});
  // Touches are not swallowed, so that a drag which starts on a bubble can still reach the table
  // and scroll it.
  bubble->setSwallowsTouches(false);
  bubble->setIsNeedLongTouch(true);
  bubble->setTouchInvocation({this, &ChatTableViewCell::onTouchCustomButtonLongClicked});
  bubble->setTouchAbleMoved(false);
  bubble->setIsLongTouchedCallback(false);
  bubble->setTitleColor(color::kWhite, ControlState::Highlighted);
  bubble->setTouchPriority(kBubblePriority);
  bubble->setAnchorPoint(side.isMine ? Point(1, 1) : Point(0, 1));
  bubble->setPosition(side.isMine ? Point(kRight - headSize.width + 20, top - 30)
                                  : Point(headSize.width - 20, top - 30));
  bubble->setEnabled(side.bubbleActive);
  addChild(bubble, 0, kBubble);

  // A voice line's words wrap at its width without the bar, which is the width they were measured
  // with.
  const float wrap = static_cast<float>(static_cast<int>(isVoice ? width - kVoiceBar : width));
  auto* layer = make<Node>();
  layer->setContentSize({bubbleWidth, bubbleHeight});
  // A white run would vanish on the light bubble, and so would the near-white of emoji and signs.
  const std::string split(Utils::sContentColorSplitStr);
  // The separator is part of the search, so the same digits within a message's words are left
  // alone unless they directly follow one.
  for (const char* white : {"255,255,255", "255,255,254"}) {
    replace_all_distinct(text, std::string(split).append(white), std::string(split).append("0,0,0"));
  }
  float textHeight = 0;
  float textWidth = 0;
  if (Node* words = UIMgr::createSomeColorWrapLabel(text, kFontSize, wrap, color::kBlack, &textHeight, &textWidth)) {
    // Words 50 wide start at (100 - 50) / 2 = 25 in a bubble of the minimum width. The exact
    // comparison with kMinBubble works because bubbleWidth is either that constant or a whole
    // number. The player's own voice lines start at 80 instead, to the right of the length and the
    // icon.
    const float centred = (kMinBubble - textWidth) / 2;
    float x = bubbleWidth == kMinBubble ? centred : 20;
    if (side.isMine) {
      if (isVoice)
        x = 80;
      else if (line.contentType == kChatText)
        x = bubbleWidth == kMinBubble ? centred : 10;
      else
        x = 0;
    }
    words->setPosition(x, bubbleHeight - 25);
    layer->addChild(words);
  }
  if (isVoice) addVoiceBar(side, *bubble, *layer, width);
  bubble->addChild(layer, 0, kContent);
}

void ChatTableViewCell::addVoiceBar(const Side& side, GxCustomControlButton& bubble, Node& layer, float width) {
  const float buttonHeight = bubble.getContentSize().height;
  const float y0 = buttonHeight - 15;
  // Rounds to the nearest second: 1499 gives 1 and 1500 gives 2. From 0 to 499 the result is 0 and
  // no length is shown. The sum is made in 64 bits, so adding 500 can't overflow an int.
  if (const std::int64_t seconds = (std::int64_t{mContent->voiceTime} + 500) / 1000; seconds != 0) {
    addLabel(layer, std::to_string(seconds) + kSeconds, kFontSize,
             side.isMine ? Point(10, y0 + 2) : Point(width - 10, y0), color::kBlack,
             side.isMine ? Point(0, 1) : Point(1, 1));
  }
  if (Graph* loading = addEffect(layer, SeparateResIDs::sVoiceReqLoading, {}, kLoading)) {
    const float markHeight = loading->getContentSize().height;
    const float x = side.isMine ? 0 : layer.getContentSize().width + bubble.getPositionX();
    loading->setPosition(x, (buttonHeight - markHeight) / 2 - 40);
  }
  // The playing effect and the still icon share this point and take turns: the effect starts
  // hidden and the icon visible, and the playback methods swap them.
  const Point playing = side.isMine ? Point(50, y0 + 2.5f) : Point(width - 70, y0 + 2.5f);
  addEffect(layer, side.playingEffect, playing, kPlaying);
  Sprite& icon = addSprite(layer, side.voiceIcon, playing);
  icon.setAnchorPoint(side.isMine ? Point(1, 1) : Point(0, 1));
  if (side.isMine) icon.setScaleX(-1);
  icon.setTag(kVoiceIcon);
}

void ChatTableViewCell::removeCellAllChild() {
  // int{} gives the list a single element type. Enumerators beside a plain number would leave the
  // loop's list without one, and it would not compile.
  for (int tag : {int{kTime}, int{kHeadFrame}, int{kName}, int{kBubble}, 10004}) removeChildByTag(tag);
}

void ChatTableViewCell::onTouchDownClicked() { mTouchDownTime = static_cast<int>(Clock::nowMillis()); }

// The line's uuid serves as the clip's id from here on. It finds the file, and the chat screen
// uses it to find the row again when the clip has arrived.
void ChatTableViewCell::onTouchUpInsideClicked() {
  if (mContent) playVoice(0, mContent->uuid, mContent->roleId, mContent->channel);
}

void ChatTableViewCell::onTouchCustomButtonLongClicked(GxCustomControlButton* button) {
  if (ChatingUI* screen = uiMgr().find<ChatingUI>(); screen && mContent) {
    screen->setSnapSaveCopyContent(mContent->content);
    screen->showCopyButton(button->getTouchUpPoint() + Point(0, button->getContentSize().height));
  }
  // The chat screen's touch handler clears this flag again and, for that one call, leaves the copy
  // button showing.
  ChatingUI::mIsLongTouch = true;
}

void ChatTableViewCell::onMenuItemHeadClicked() {
  ChatingUI* screen = uiMgr().find<ChatingUI>();
  // The head on another player's election line opens nothing.
  if (!screen || !mContent || (mContent->isElection && mContent->isOther == 1)) return;
  screen->tableCellHeadClickedCallback(mContent);
}

// Goes from the bubble to its content layer to the mark and stops where one is absent, so callers
// need not check for a text line or a missing effect.
void ChatTableViewCell::markVoice(int tag, bool visible) {
  Node* bubble = getChildByTag(kBubble);
  Node* layer = bubble ? bubble->getChildByTag(kContent) : nullptr;
  if (Node* mark = layer ? layer->getChildByTag(tag) : nullptr) mark->setVisible(visible);
}

void ChatTableViewCell::showLoading() { markVoice(kLoading, true); }

// May run twice for one tap. The first call finds no file, shows the loading mark and sends the
// request. The chat screen calls again with the answer, and this time the file is there to play. A
// failed answer takes the mark off and resumes the sounds that were paused for voice.
void ChatTableViewCell::playVoice(int result, const std::string& voiceId, int roleId, int channel) {
  if (!mContent || mContent->contentType == kChatText) return;
  if (result != 0) {
    markVoice(kLoading, false);
    return ChatingUI::resumeVoicePausedSounds();
  }
  if (!VoiceFiles::exists(voiceId)) {
    showLoading();
    req_get_voice_chat_data request;
    const ChatingUI* screen = uiMgr().find<ChatingUI>();
    request.channel = screen ? screen->getChatChannel() : 0;
    // Two ids go out: the line's own voiceId field here, and as voiceName the uuid that the tap
    // passed in.
    request.voiceId = mContent->voiceId;
    request.voiceName = voiceId;
    request.senderId = roleId;
    VoiceFiles::expect(voiceId);
    Tcp::send(request);
    return;
  }
  markVoice(kLoading, false);
  markVoice(kPlaying, true);
  markVoice(kVoiceIcon, false);
  playVoiceFile(VoiceFiles::pathOf(voiceId), voiceId, roleId, channel);
}

void ChatTableViewCell::speechRecognizerCallback(int code, const std::string& text, const std::string& voiceId,
                                                 int roleId, int channel) {
  markVoice(kLoading, false);
  // The line is taken from the store and becomes the cell's line, because sendMessage and the
  // redraw read mContent. When the store has no such line, nothing but the loading mark has
  // changed.
  chatingContent* line = ChatDataMgr::mCurrent->getChatContentByUUID(channel, voiceId, roleId);
  if (!line) return;
  mContent = line;
  line->serverId = code;
  // A nonzero code wins over the text, and an empty text gets the other notice. Either notice is
  // then stored and sent just as recognised words would be.
  std::string said = code != 0 ? localText(kTextNotRecognised) : text.empty() ? localText(kTextNothingHeard) : text;
  ChatingUI::checkAndChangeStr(said);
  line->content = said;
  sendMessage(said, line->voiceTime, roleId, channel);

  float textHeight = 0;
  float textWidth = 0;
  // Built for its measurements only, so the colour has no effect. Text 200 wide and 50 high makes
  // a row of 320 by 140, in which draw wraps at 200 again and makes the bubble 80 high.
  UIMgr::createSomeColorWrapLabel(said, kFontSize, kVoiceWrap, color::kWhite, &textHeight, &textWidth);
  const float height = textHeight + kVoiceRowMargin;
  const float width = textWidth + kVoiceBar;
  createChatContentView(line, kChatView, height, width);
  if (ChatingUI* screen = uiMgr().find<ChatingUI>()) {
    screen->changeTableViewCellHeight(getIndex(), static_cast<int>(width), static_cast<int>(height), channel);
  }
}

// Reads mContent without a check, so a line must be set before the call.
void ChatTableViewCell::sendMessage(const std::string& text, int voiceTime, int roleId, int channel) {
  ChatDataMgr::mCurrent->setContentStrValueByUUID(mContent->uuid, text, channel, mContent->targetRoleId);
  ChatingUI::sendVoiceMessage(mContent->uuid, text, voiceTime, roleId, channel);
}

void ChatTableViewCell::startPlayingCallback(const std::string& /*voiceId*/, int /*roleId*/, int /*channel*/) {
  Node* bubble = getChildByTag(kBubble);
  Node* layer = bubble ? bubble->getChildByTag(kContent) : nullptr;
  Node* playing = layer ? layer->getChildByTag(kPlaying) : nullptr;
  // playVoice has usually shown the effect by now, and then nothing is left to do. The swap
  // happens only while the effect is still hidden.
  if (playing && !playing->isVisible()) {
    playing->setVisible(true);
    markVoice(kVoiceIcon, false);
  }
}

void ChatTableViewCell::playStopCallback(const std::string& /*voiceId*/, int /*roleId*/, int /*channel*/) {
  markVoice(kPlaying, false);
  markVoice(kVoiceIcon, true);
}

std::string& replace_all_distinct(std::string& text, const std::string& from, const std::string& to) {
  // find matches an empty string at every position, so the loop would never end.
  if (from.empty()) return text;
  // Searching on behind the inserted text keeps a replacement that contains the search text from
  // being replaced again: a to aa turns aba into aabaa and stops.
  for (std::string::size_type at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}
