#pragma once

#include <string>
#include <vector>

struct obj_mail;

/// One row of the mailbox.
struct MailData {
  std::string mailId;
  std::string title;
  std::string sender;
  int isRead = 0;
  std::string sendTime;
  int hasAttach = 0;
  int isSelected = 0;  ///< known to the client only
};

/// The mail that was opened last.
struct MailContent {
  std::string mailId;
  std::string body;
  std::string attachText;  ///< a reward text
};

/// The character's mailbox, fetched page by page. It tells the mail screen and the town HUD of changes when they exist.
/// Main thread only.
class MailMgr {
 public:
  /// The mailbox of the game under way; null while there is none.
  static inline MailMgr* mCurrent = nullptr;

  static constexpr int kInbox = 1;
  static constexpr int kPageSize = 10;
  /// No page starts after this row. The server counts rows from 1.
  static constexpr int kLastPageStart = 100;
  static constexpr int kNoRow = -1;

  /// The server knows one box only, so `mailType` is not sent.
  void reqMailDatas(int mailType, int first, int count);
  /// A page that does not continue the rows held is dropped.
  void ackMailDatas(int first, const std::vector<obj_mail>& mails);

  void reqMailInfo(const std::string& mailId, const std::string& title);
  void ackMailInfo(int result, const std::string& mailId, const std::string& body, const std::string& attachText);

  void reqDeleteMail(const std::string& mailId);
  void ackDeleteMail(int result, const std::string& mailId);

  void reqGetMailAttach(const std::string& mailId, const std::string& attachText, const std::string& title);
  void ackGetMailAttach(int result, const std::string& mailId);

  void notifyNewMail(const obj_mail& mail);

  /// A mail that still holds its attachment counts as unread.
  bool IsExistUnReadMail() const;

  /// These two give null when there is no such row. A row's address holds until the rows change.
  MailData* getMailDataByIndex(int index);
  MailData* findMail(const std::string& mailId) { return getMailDataByIndex(getMailDataIndex(mailId)); }
  int getMailDataIndex(const std::string& mailId) const;
  int getDataSize() const { return static_cast<int>(mMails.size()); }
  const MailContent& getMailContentAttach() const { return mContent; }

  void clearMailData();

  std::vector<MailData> mMails;
  bool mHasNewMail = false;      ///< the screen opens the first row by itself
  bool mIsMailSelected = false;  ///< content that arrives is shown

 private:
  MailContent mContent;
};
