/*
 * Draws the manager's rows in a table and lets the player select one mail at a time. Selecting
 * marks the row, fills the screen's heading and asks the server for the content, which the screen
 * shows when it comes. The marks live in the rows and not in the cells, because a cell is reused
 * for other rows. Drawing the last row asks for the next page, whose arrival reloads the table.
 */
#include "features/mail/MailTableView.h"

#include "common/MultiLanguageAdapter.h"
#include "engine/sprites/NineSlice.h"
#include "features/mail/MailMgr.h"
#include "features/mail/MailUI.h"

using namespace engine;

namespace {

enum Tag {
  kFrame = 1001,
  kSender = 1002,
  kTitle = 1003,
  kSendTime = 1004,
  kStatusIcon = 1005,
  kDeleteLayer = 1006,
  kBackground = 1010,
  kHighlight = 1011,
};
constexpr int kTextDelete = 10601;

constexpr Size kTableSize{480, 400};
constexpr Size kCellSize{480, 100};
constexpr Size kCardSize{466, 92};
constexpr Point kCardPlace{240, 50};
constexpr Point kIconPlace{50, 46};
constexpr float kFontSize = 22;
constexpr Color kTitleColor{0, 249, 0};

MailMgr& mailbox() { return *MailMgr::mCurrent; }

const char* statusIconOf(const MailData& mail) {
  // Unread wins over the attachment: a new mail with prizes shows the unread icon first, the
  // package once opened, and the read icon after the prizes are taken.
  if (!mail.isRead) return "MailUI_unread.png";
  return mail.hasAttach ? "MailUI_package.png" : "MailUI_read.png";
}

Label& addText(Node& cell, Tag tag, float width, Point place, Point anchor) {
  Label& text = addLabel(cell, "", kFontSize, place, color::kWhite, anchor);
  text.setTag(tag);
  text.setMaxWidth(width);
  return text;
}

void showMarks(const Node& cell, const MailData& mail) {
  under(cell).sprite(kStatusIcon).setImage(statusIconOf(mail));
  under(cell).node(kHighlight).setVisible(mail.isSelected);
  under(cell).node(kDeleteLayer).setVisible(mail.isSelected);
}

}  // namespace

void MailTableView::Init() {
  mTable = make<TableView>(this, kTableSize);
  mTable->setDelegate(this);
  addChild(mTable);
}

void MailTableView::addDatas() {
  if (mTable) {
    mTable->reloadDataInPlace();
  } else {
    Init();
  }
  mScreen.showEmptyBox(mailbox().mMails.empty());
}

void MailTableView::isMailNull() {
  deselect();
  addDatas();
}

void MailTableView::deletAllData() {
  // The pointer is emptied first, so the deselection below finds no table and redraws no cells.
  // The next page then builds a new table.
  if (mTable) std::exchange(mTable, nullptr)->removeFromParent();
  // Without this, a list fetched anew would take its later pages for already requested and stop
  // growing.
  mRequestedPages.clear();
  deselect();
}

void MailTableView::changeMailLogoStatus(int index) {
  const TableViewCell* cell = mTable ? mTable->cellAtIndex(index) : nullptr;
  const MailData* mail = mailbox().getMailDataByIndex(index);
  if (cell && mail) showMarks(*cell, *mail);
}

int MailTableView::numberOfCellsInTableView(TableView*) { return mailbox().getDataSize(); }

Size MailTableView::cellSizeForTable(TableView*) { return kCellSize; }

TableViewCell* MailTableView::tableCellAtIndex(TableView* table, int index) {
  askForPageAfter(index);
  // The exchange clears the flag, so this selects once for each notice. It comes before the cell
  // is filled, so that the cell is drawn with the new marks.
  if (index == 0 && std::exchange(mailbox().mHasNewMail, false)) selectTabViewCell(index);

  TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = makeCell();
  const MailData& mail = mailbox().mMails[index];
  under(cell).label(kSender).setString(mail.sender);
  under(cell).label(kTitle).setString(mail.title);
  under(cell).label(kSendTime).setString(mail.sendTime);
  showMarks(*cell, mail);
  return cell;
}

TableViewCell* MailTableView::makeCell() {
  auto* cell = make<TableViewCell>();
  addSlice(*cell, "TaskOptionBG.png", kCardSize, kCardPlace, kBackground);
  addSlice(*cell, "StarUp_Selected.png", kCardSize, kCardPlace, kHighlight);
  addSlice(*cell, "SystemSetting_OptionFrame.png", {57, 57}, kIconPlace, kFrame);
  addSprite(*cell, "MailUI_unread.png", kIconPlace).setTag(kStatusIcon);
  addText(*cell, kSender, 240, {95, 65}, {0, 0.5f});
  addText(*cell, kTitle, 240, {95, 30}, {0, 0.5f}).setColor(kTitleColor);
  addText(*cell, kSendTime, 110, {400, 25}, anchor::kCenter);

  Node& deleteLayer = addNode(*cell, {400, 65}, kDeleteLayer);
  auto* button = make<MenuItem>("CommonBtn-Normal.png", "CommonBtn-Clicked.png", "CommonBtn-Disabled.png");
  button->setHandler({this, &MailTableView::onMenuItemDeleteClicked});
  button->setScaleX(0.7f);
  button->setScaleY(0.9f);
  deleteLayer.addChild(make<Menu>(button));
  outline(addLabel(deleteLayer, localText(kTextDelete), kFontSize));
  return cell;
}

void MailTableView::askForPageAfter(int index) {
  const int rows = mailbox().getDataSize();
  // With 10 rows, drawing index 9 asks for the page from row 11; from 100 rows on, nothing more is
  // asked.
  if (index < rows - 1 || rows >= MailMgr::kLastPageStart) return;
  // One request for each count of full pages, however often the last row is drawn. If 10 rows grow
  // to 17, the key is 1 both times, so a short page ends the fetching.
  if (!mRequestedPages.insert(rows / MailMgr::kPageSize).second) return;
  mailbox().reqMailDatas(MailMgr::kInbox, rows + 1, MailMgr::kPageSize);
}

void MailTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  const MailData* mail = mailbox().getMailDataByIndex(cell->getIndex());
  if (!mail) return;
  if (mail->isSelected) return deselect();
  selectTabViewCell(cell->getIndex());
}

void MailTableView::selectTabViewCell(int index) {
  // This has to come first, since it also blanks the heading and clears the flag that lets
  // arriving content be shown; both are set again below.
  deselect();
  MailData& mail = mailbox().mMails[index];
  mail.isSelected = 1;
  // Marked at once, without waiting for the server, so the icon changes with the touch.
  mail.isRead = 1;
  mSelectedId = mail.mailId;
  changeMailLogoStatus(index);
  mScreen.showHeading(mail);
  mailbox().mIsMailSelected = true;
  mailbox().reqMailInfo(mail.mailId, mail.title);
}

void MailTableView::deselect() {
  for (int index = 0; index < mailbox().getDataSize(); ++index) {
    // The exchange gives the old mark, so only a row that was selected is redrawn.
    if (std::exchange(mailbox().mMails[index].isSelected, 0)) changeMailLogoStatus(index);
  }
  mSelectedId.clear();
  mailbox().mIsMailSelected = false;
  mScreen.clearMail();
}

// The button shows on the selected row only, so the selected mail is the one it belongs to.
void MailTableView::onMenuItemDeleteClicked() { mScreen.deleteSelectedMail(); }
