#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "features/social/ChatData.h"

/// The lines of the chat, one list per channel and one per private partner, and the private partners:
/// `ChatDataMgr::mCurrent`. The chat handlers and the chat screen fill it; the chat screen hears
/// of each change while it is open. It decides which lines show their time, and trims the lists. Main thread only.
///
/// A pointer to a line holds until that list changes.
class ChatDataMgr {
 public:
  /// The chat of the game under way; null while there is none.
  static inline ChatDataMgr* mCurrent = nullptr;

  using Lines = std::vector<chatingContent>;

  static constexpr int mMaxCount = 60;
  static constexpr int mDeleteCount = 20;
  static constexpr int mPrivateMaxCount = 30;
  static constexpr int mHistoryMaxCount = 60;
  /// A line shows its time when this much has passed since the last one that did.
  static constexpr int kTimeGapSeconds = 300;

  ChatDataMgr();

  /// A private or guild line waits that the chat screen has not shown; it lights the HUD's dot "chat". It outlives
  /// the store, as the HUD does.
  static bool hasNewMessage();
  static void setHasNewMessage(bool waiting);

  /// Null only for a private partner without lines.
  Lines* getChatDatasByType(int channel, int partnerId);
  Lines* getChatDataByRoleID(int partnerId);
  /// `sorted` is for history pages: the guild or private list is ordered by time again.
  void addChatByType(int channel, const chatingContent& line, bool sorted, int partnerId);
  /// Drops the oldest `count`, unless there are fewer.
  static void deleteChatData(Lines& lines, int count);
  void deleteChatDataByUUID(int channel, const std::string& uuid, int partnerId);

  chatingContent* getChatContentByUUID(int channel, const std::string& uuid, int partnerId);
  /// -1 when there is none.
  int getIndexByChatingContentUUID(const std::string& uuid, int channel, int partnerId);
  void setContentStrValueByUUID(const std::string& uuid, const std::string& text, int channel, int partnerId);
  void setTimeValueByUUID(int voiceTime, const std::string& uuid, int channel, int partnerId);
  chatingContent* getChatContentByType(int channel, int index, int partnerId);
  void setIsShowTimeByUUID(bool show, int channel, int index, int partnerId);
  int getChatDataSizeByType(int channel, int partnerId);

  int getShowTime(int channel, int partnerId) const;
  void setShowTime(int channel, int time, int partnerId);
  int getChatTimeByRoleID(int partnerId) const;
  void setPrivateChatTimeByRoleID(int partnerId, int time) { mPrivateShowTimes[partnerId] = time; }

  // The private partners, the latest first

  /// Moves a partner that is listed already to the front.
  void insertRoleidToPrivateChatList(const ShowPrivateChatInfor& partner);
  const ShowPrivateChatInfor* getChatInforByTableIndex(int index) const;
  int getPrivateListSize() const { return static_cast<int>(mPartners.size()); }
  bool isNewPrivateMessage() const;
  void setPrivateMessgaeIsOld(int roleId);
  /// Whether a partner other than `roleId` has unseen lines.
  bool IsShowChatingUITips(int roleId) const;

  // The partners met while the private history loads

  void addTemporaryChatInfors(const ShowPrivateChatInfor& partner) { mHistoryPartners.push_back(partner); }
  const ShowPrivateChatInfor* findTemporaryChatInforByRoleid(int roleId) const;
  bool isNeedReqPrivateHistory() const { return std::ssize(mHistoryPartners) < mHistoryMaxCount; }
  /// Once the history is in: the partners in the order of their last lines, the latest first.
  void sortPrivateChatListByHistoryRecord();

  static bool guildCmp(const chatingContent& first, const chatingContent& second) { return first.time < second.time; }

 private:
  std::map<int, Lines> mPrivateLines;
  Lines mWorldLines;
  Lines mGuildLines;
  Lines mSystemLines;
  std::list<ShowPrivateChatInfor> mPartners;
  int mWorldShowTime = 0;
  int mGuildShowTime = 0;
  int mSystemShowTime = 0;
  std::map<int, int> mPrivateShowTimes;
  std::vector<ShowPrivateChatInfor> mHistoryPartners;
};
