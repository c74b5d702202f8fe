/*
 * Stores chat lines per channel and per private partner, decides which of them show their time,
 * and lets the oldest go. Most methods pick their list through getChatDatasByType; its null, for a
 * partner without lines, becomes a null, -1 or 0 in the lookups and a silent no-op in the edits.
 * addChatByType stores a line, sorts if asked, trims, and publishes what happened. The partners
 * form a list of their own that storing a line does not touch, so callers update both. History
 * partners wait in a third list until sortPrivateChatListByHistoryRecord merges them.
 */
#include "features/social/ChatDataMgr.h"

#include <algorithm>

#include "features/social/ChatEvents.h"
#include "features/social/ChatingUI.h"
#include "hooks/Events.h"
#include "hooks/RedDots.h"

namespace {

bool gHasNewMessage = false;

// Walks from the oldest line and gives the first match, so a uuid has to be unique within its
// list.
template <typename Lines>
auto findByUuid(Lines& lines, const std::string& uuid) {
  return std::find_if(lines.begin(), lines.end(), [&](const chatingContent& line) { return line.uuid == uuid; });
}

}  // namespace

ChatDataMgr::ChatDataMgr() {
  // Made as a game begins: the hero who comes in reads nothing of the last one's chat, whose guild may not be his.
  setHasNewMessage(false);
  ChatingUI::forgetTheLastHero();
}

bool ChatDataMgr::hasNewMessage() { return gHasNewMessage; }

void ChatDataMgr::setHasNewMessage(bool waiting) {
  // A repeated value ends here, so the dot is refreshed only when the flag really changes.
  if (gHasNewMessage == waiting) return;
  gHasNewMessage = waiting;
  RedDots::refresh("chat");
}

ChatDataMgr::Lines* ChatDataMgr::getChatDatasByType(int channel, int partnerId) {
  switch (channel) {
    case kChannelWorld: return &mWorldLines;
    case kChannelPrivate: return getChatDataByRoleID(partnerId);
    case kChannelGuild: return &mGuildLines;
    default: return &mSystemLines;
  }
}

ChatDataMgr::Lines* ChatDataMgr::getChatDataByRoleID(int partnerId) {
  // find, not operator[]: asking about a partner must not open an empty conversation for him.
  const auto found = mPrivateLines.find(partnerId);
  return found == mPrivateLines.end() ? nullptr : &found->second;
}

void ChatDataMgr::addChatByType(int channel, const chatingContent& line, bool sorted, int partnerId) {
  Lines* lines = getChatDatasByType(channel, partnerId);
  // Read before the line is stored, since the mark may move to this line's time just below.
  const int lastShown = getShowTime(channel, partnerId);
  chatingContent added = line;
  // In 64 bits: the server's times are not to be trusted.
  if (!lines || lines->empty() || std::int64_t{line.time} - lastShown >= kTimeGapSeconds) {
    // With the last mark at 1000, a line at 1299 stays bare, while one at 1300 shows its time and
    // becomes the new mark. An older line from the history gives a negative gap and stays bare,
    // unless it is the first of its list.
    setShowTime(channel, line.time, partnerId);
    added.isShowTime = true;
  }
  if (!lines && channel == kChannelPrivate) {
    // A first line of a partner opens the conversation under the line's own partner.
    partnerId = line.targetRoleId;
    lines = &mPrivateLines[partnerId];
  }
  if (!lines) return;
  lines->push_back(added);
  // The sort is stable, so lines of the same second keep the order in which they were added. The
  // isShowTime flags travel with their lines and are not worked out again.
  if (sorted && (channel == kChannelPrivate || channel == kChannelGuild)) {
    std::stable_sort(lines->begin(), lines->end(), guildCmp);
  }
  events::publish(ChatLineStored{channel, partnerId});

  // A private list that reaches 31 loses one line and rests at 30. The others are cut on reaching
  // 60, down to 40, so their next trim is 20 lines away.
  const bool trimmed =
      channel == kChannelPrivate ? std::ssize(*lines) > mPrivateMaxCount : std::ssize(*lines) >= mMaxCount;
  if (!trimmed) return;
  deleteChatData(*lines, channel == kChannelPrivate ? 1 : mDeleteCount);
  events::publish(ChatLinesTrimmed{channel, channel == kChannelPrivate ? partnerId : 0});
}

void ChatDataMgr::deleteChatData(Lines& lines, int count) {
  // Without this test, begin() + count could pass the end of the list.
  if (std::ssize(lines) < count) return;
  lines.erase(lines.begin(), lines.begin() + count);
}

void ChatDataMgr::deleteChatDataByUUID(int channel, const std::string& uuid, int partnerId) {
  Lines* lines = getChatDatasByType(channel, partnerId);
  if (!lines) return;
  if (const auto found = findByUuid(*lines, uuid); found != lines->end()) lines->erase(found);
}

chatingContent* ChatDataMgr::getChatContentByUUID(int channel, const std::string& uuid, int partnerId) {
  Lines* lines = getChatDatasByType(channel, partnerId);
  if (!lines) return nullptr;
  const auto found = findByUuid(*lines, uuid);
  return found == lines->end() ? nullptr : &*found;
}

int ChatDataMgr::getIndexByChatingContentUUID(const std::string& uuid, int channel, int partnerId) {
  Lines* lines = getChatDatasByType(channel, partnerId);
  if (!lines) return -1;
  const auto found = findByUuid(*lines, uuid);
  // Counted from the oldest line, so a trim or a sort makes an index kept from earlier point at
  // another line.
  return found == lines->end() ? -1 : static_cast<int>(found - lines->begin());
}

void ChatDataMgr::setContentStrValueByUUID(const std::string& uuid, const std::string& text, int channel,
                                           int partnerId) {
  // Edits in place and publishes nothing; a line trimmed away in the meantime is passed over.
  if (chatingContent* line = getChatContentByUUID(channel, uuid, partnerId)) line->content = text;
}

void ChatDataMgr::setTimeValueByUUID(int voiceTime, const std::string& uuid, int channel, int partnerId) {
  if (chatingContent* line = getChatContentByUUID(channel, uuid, partnerId)) line->voiceTime = voiceTime;
}

chatingContent* ChatDataMgr::getChatContentByType(int channel, int index, int partnerId) {
  Lines* lines = getChatDatasByType(channel, partnerId);
  // The lower bound also catches the -1 that getIndexByChatingContentUUID gives for a missing
  // line.
  return lines && index >= 0 && index < std::ssize(*lines) ? &(*lines)[index] : nullptr;
}

void ChatDataMgr::setIsShowTimeByUUID(bool show, int channel, int index, int partnerId) {
  if (chatingContent* line = getChatContentByType(channel, index, partnerId)) line->isShowTime = show;
}

int ChatDataMgr::getChatDataSizeByType(int channel, int partnerId) {
  const Lines* lines = getChatDatasByType(channel, partnerId);
  return lines ? static_cast<int>(lines->size()) : 0;
}

int ChatDataMgr::getShowTime(int channel, int partnerId) const {
  switch (channel) {
    case kChannelWorld: return mWorldShowTime;
    case kChannelPrivate: return getChatTimeByRoleID(partnerId);
    case kChannelGuild: return mGuildShowTime;
    case kChannelSystem: return mSystemShowTime;
    default: return 0;
  }
}

void ChatDataMgr::setShowTime(int channel, int time, int partnerId) {
  switch (channel) {
    case kChannelWorld: mWorldShowTime = time; break;
    case kChannelPrivate: setPrivateChatTimeByRoleID(partnerId, time); break;
    case kChannelGuild: mGuildShowTime = time; break;
    case kChannelSystem: mSystemShowTime = time; break;
    default: break;
  }
}

int ChatDataMgr::getChatTimeByRoleID(int partnerId) const {
  const auto found = mPrivateShowTimes.find(partnerId);
  return found == mPrivateShowTimes.end() ? 0 : found->second;
}

void ChatDataMgr::insertRoleidToPrivateChatList(const ShowPrivateChatInfor& partner) {
  // The old entry goes first, so a partner is listed once, and the new entry's name, level and
  // isNew replace the old ones.
  std::erase_if(mPartners, [&](const ShowPrivateChatInfor& each) { return each.roleId == partner.roleId; });
  mPartners.push_front(partner);
}

const ShowPrivateChatInfor* ChatDataMgr::getChatInforByTableIndex(int index) const {
  if (index < 0 || index >= getPrivateListSize()) return nullptr;
  return &*std::next(mPartners.begin(), index);
}

bool ChatDataMgr::isNewPrivateMessage() const {
  return std::any_of(mPartners.begin(), mPartners.end(), [](const ShowPrivateChatInfor& each) { return each.isNew; });
}

void ChatDataMgr::setPrivateMessgaeIsOld(int roleId) {
  for (ShowPrivateChatInfor& each : mPartners) {
    if (each.roleId == roleId) each.isNew = false;
  }
}

bool ChatDataMgr::IsShowChatingUITips(int roleId) const {
  return std::any_of(mPartners.begin(), mPartners.end(),
                     [&](const ShowPrivateChatInfor& each) { return each.isNew && each.roleId != roleId; });
}

const ShowPrivateChatInfor* ChatDataMgr::findTemporaryChatInforByRoleid(int roleId) const {
  // A partner may stand here several times, as the history handler adds one entry per line; the
  // entry added first is taken.
  const auto found = std::find_if(mHistoryPartners.begin(), mHistoryPartners.end(),
                                  [&](const ShowPrivateChatInfor& each) { return each.roleId == roleId; });
  return found == mHistoryPartners.end() ? nullptr : &*found;
}

void ChatDataMgr::sortPrivateChatListByHistoryRecord() {
  Lines lastLines;
  for (const auto& [partnerId, lines] : mPrivateLines) {
    if (!lines.empty()) lastLines.push_back(lines.back());
  }
  // Oldest first on purpose, because each insertion below goes to the front: last lines at 100,
  // 300 and 200 are inserted as 100, 200, 300, and the partner of 300 ends on top.
  std::stable_sort(lastLines.begin(), lastLines.end(), guildCmp);
  for (const chatingContent& line : lastLines) {
    // Partners who are not among the history entries are skipped; they keep their order behind
    // those moved to the front.
    if (const ShowPrivateChatInfor* partner = findTemporaryChatInforByRoleid(line.targetRoleId)) {
      ShowPrivateChatInfor read = *partner;
      read.isNew = false;
      insertRoleidToPrivateChatList(read);
    }
  }
  // Also sets the count behind isNeedReqPrivateHistory back to zero.
  mHistoryPartners.clear();
}
