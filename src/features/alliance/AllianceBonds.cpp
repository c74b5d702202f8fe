// The alliance screen's bonds and boards: the tabs, the counts of the gifts, the page of seven roles of the allies, of
// a board or of a search, the chosen role's model, what can be given to it or asked of it, the search, and the log.

#include <algorithm>
#include <ctime>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/guild/AllianceCfg.h"
#include "config/role/ItemCfg.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "features/GameManagers.h"
#include "features/alliance/AllianceMgr.h"
#include "features/alliance/AllianceNewsView.h"
#include "features/alliance/AllianceUI.h"
#include "features/rank/Rank.h"
#include "graph/Graph.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/PageSnap.h"

using engine::Label;
using engine::MenuItem;

using engine::Point;
namespace color = engine::color;

namespace {

// clang-format off
enum Tag {
  // Tags are given to node(), label() and menuItem() as a path from the outer node inwards, so a
  // value must be unique only among its siblings. That is why 100 recurs: it is the model's holder
  // under kDetail and the rows' labels under kList.
  kTabs = 1000, kTabMenu = 100, kBondTab = 1, kOathTab = 2, kRankTab = 3, kCutePetTab = 4,
  kCounts = 2000, kCountLabels = 100,
  kBondPage = 3000,
    kDetail = 3001, kModelHolder = 100, kBondDetails = 200, kMarks = 10, kFigures = 20, kNameBox = 300, kNoneChosen = 400,
    kList = 3003, kRowLabels = 100, kRowButtons = 200, kRowMarks = 500,
    kHelp = 3004,
    kPageNumbers = 3005, kPageLabel = 100,
    kActions = 3006, kActionMenu = 100, kOathButton = 10, kActionMarks = 200,
    kRecords = 3007, kNoRecords = 1,
    kApply = 3008, kRemove = 3009, kDialogLabels = 100, kDialogItem = 200,
    kEmptyList = 3010,
  kOathPage = 4000,
  kRankPage = 5000,
    kRankDetail = 5001, kFlowers = 400, kFlowerMenu = 10,
    kRankList = 5003, kRankPageNumbers = 5005, kKinds = 5006, kKindMenu = 100, kKindButtons = 10,
    kHeaders = 5007, kValueHeader = 4, kScopes = 5008,
  kOverlay = 7000, kFrame = 10000,
  kSearch = 8000, kSearchAnchor = 5100, kSearchAnchorPoint = 5101,
  kSearchHolder = 9000, kSearchPlace = 100,
  kCutePetPage = 14000,
  kItemPopup = 13000, kItemName = 1, kItemDesc = 3,
};
// clang-format on

enum TextId {
  kTextNumber = 13302,
  kTextFlowersGiven = 68585,
  kTextFlowersHeld = 68586,
  kTextFriendship = 68587,
  kTextNotAlly = 68570,
  kTextChooseFirst = 68578,
  kTextChooseForFlowers = 68583,
  kTextNotYourself = 68577,
  kTextNoFriendship = 68562,
  kTextShortOfItems = 66066,
  kTextShortOfDiamonds = 10906,
  kTextNoChat = 68860,
  kTextDate = 68102,
};

constexpr int kFlowerType = 38;
constexpr int kShareGiftType = 39;
constexpr int kRows = AllianceMgr::kPageRows;
// Pages, the search panel and the selection frame are put away by moving them here, not by hiding
// them, so a node's position tells whether it is open. showSelectEffect() also takes this value as
// the request to put the frame away.
constexpr Point kHidden{5000, 5000};
constexpr float kPageLine = 0.88f;
// Help and log move by x alone: 0 is open and this is closed. recordsOpen() compares against the
// same value.
constexpr float kPanelAway = 10000;
constexpr float kDialogAway = 50000;
constexpr Point kModelPlace{35, 10};
/// With no ally chosen, the model stands in the panel as a shade: the place of an ally to come, not somebody.
constexpr engine::Color kNobodysShade{14, 16, 34};
constexpr int kSearchLength = 13;
constexpr int kSearchFontSize = 22;

float W() { return World::getWidth(); }
float H() { return World::getHeight(); }

AllianceMgr* alliances() { return AllianceMgr::mCurrent; }

// Id 0 means that no item was found and counts as none, and so does a bag asked for before there
// is a main role. Callers can therefore pass on the result of a failed lookup and test only the
// count.
int bagCount(int itemId) { return itemId && World::mMainRole ? World::mMainRole->mBackBag->GetItemNum(itemId) : 0; }
int ownRoleId() { return World::mMainRole ? World::mMainRole->getServerInstID() : 0; }

// The first match in the table's order wins. A negative quality matches every item of the type,
// and ids without a row are passed over.
const ItemCfgDef* firstItemOf(int type, int quality = -1) {
  for (const int id : ItemCfg::getItemsByType(type)) {
    const ItemCfgDef* item = ItemCfg::getCfg(id);
    if (item && (quality < 0 || item->ReadInt("qua") == quality)) return item;
  }
  return nullptr;
}

/// The list, kind button and header text of the boards, by kind.
struct Board {
  int kind;
  int button;
  int header;
};
// Kind and button differ for the last two: button 5 asks for kind 6 and button 6 for kind 5. Look
// up by the right member, never by place in the array.
constexpr Board kBoards[] = {{1, 1, kTextFlowersGiven}, {2, 2, kTextFlowersHeld}, {3, 3, kTextFlowersGiven},
                             {4, 4, kTextFlowersHeld},  {6, 5, kTextFriendship},  {5, 6, kTextFriendship}};

}  // namespace

// The tabs

void AllianceUI::showPage(int tag, float heightShare, int tab) {
  // The log lies over the bonds' page and goes with it.
  if (recordsOpen()) onMessageRecordCloseClicked();
  for (const int page : {kBondPage, kOathPage, kRankPage, kCutePetPage}) node(page).setPosition(kHidden);
  node(tag).setPosition(W() * 0.5f, H() * heightShare);
  // The open page's own tab is switched off, so it cannot be tapped again, and the others are
  // switched on.
  for (const int button : {kBondTab, kOathTab, kRankTab, kCutePetTab}) {
    menuItem(kTabs, kTabMenu, button).setEnabled(button != tab);
  }
  if (tag != kCutePetPage && mPreviewView) mPreviewView->setVisible(false);
  // The cute pets' page has its own row where the gifts' counts stand.
  node(kCounts).setVisible(tag != kCutePetPage);
}

void AllianceUI::onMenuItemAllianceClicked() {
  showPage(kBondPage, kPageLine, kBondTab);
  // The frame is put away after showPage(), because closing an open log there calls
  // restoreFrame(), which may bring it back.
  showSelectEffect(kHidden);
  mRowChosen = false;
  // The kind is noted along with the request, since the arrows ask for further pages of mListKind
  // and setModelShowUI() picks its panel by it.
  mListKind = AllianceMgr::kAllies;
  AllianceMgr::reqAllianceGetRankList(AllianceMgr::kAllies, 1, kRows, "", 0, 0);
}

void AllianceUI::onMenuItemOathOfAllianceClicked() {
  mSavedFramePos = node(kOverlay, kFrame).getPosition();
  showPage(kOathPage, 0.884f, kOathTab);
  showSelectEffect(kHidden);
}

void AllianceUI::onMenuItemAllianceRankClicked() {
  showPage(kRankPage, kPageLine, kRankTab);
  showSelectEffect(kHidden);
  // The first row is the default, but mRowChosen stays false, as showList() sets it, until
  // onRankDataClicked() runs.
  mSelectedRow = 1;
  showList(1, 1);
}

// The selection frame and the help

void AllianceUI::showSelectEffect(Point world) {
  engine::Node& frame = node(kOverlay, kFrame);
  // kHidden is already a place within the overlay and must not be converted; anything else is a
  // world point.
  frame.setPosition(world == kHidden ? kHidden : node(kOverlay).convertToLocal(world));
}

// There is one saved place only. Hiding twice without restoreFrame() between stores kHidden over
// the real place.
void AllianceUI::hideFrameKeepingPlace() {
  mSavedFramePos = node(kOverlay, kFrame).getPosition();
  node(kOverlay, kFrame).setPosition(kHidden);
}

void AllianceUI::restoreFrame() { node(kOverlay, kFrame).setPosition(mSavedFramePos); }

void AllianceUI::onAllianceHelpClicked() {
  hideFrameKeepingPlace();
  node(kBondPage, kHelp).setPositionX(0);
}

void AllianceUI::onAllianceHelpCloseClicked() {
  node(kBondPage, kHelp).setPositionX(kPanelAway);
  restoreFrame();
}

// The gifts in the bag

int AllianceUI::getAllianceItemidByQua(int quality) {
  const ItemCfgDef* item = firstItemOf(kFlowerType, quality);
  return item ? item->id : 0;
}

int AllianceUI::shareGiftItem() {
  const ItemCfgDef* item = firstItemOf(kShareGiftType);
  return item ? item->id : 0;
}

void AllianceUI::setMatCount() {
  // Qualities 3, 4 and 5 go to labels 1, 2 and 3. Label 4 is the share gift's and keeps its old
  // text if the table has no such item.
  for (const int quality : {3, 4, 5}) {
    label(kCounts, kCountLabels, quality - 2).setString(strFormat("%d", bagCount(getAllianceItemidByQua(quality))));
  }
  if (const int gift = shareGiftItem()) label(kCounts, kCountLabels, 4).setString(strFormat("%d", bagCount(gift)));
}

void AllianceUI::onMatClicked(engine::Node* sender) {
  if (!sender) return;
  const int tag = sender->getTag();
  // The reverse of setMatCount()'s order: tag 2 gives 2 + 2, the flower of quality 4, and tag 4
  // gives the share gift. Any other tag gives id 0.
  const int itemId = tag >= 1 && tag <= 3 ? getAllianceItemidByQua(tag + 2) : tag == 4 ? shareGiftItem() : 0;
  showItemDescription(ItemCfg::getCfg(itemId), sender->convertToWorld({}));
}

// The lists

void AllianceUI::showOnePageRankDatas(int kind, const std::vector<obj_aliance_rank_role>& rows, int page, int pages) {
  // Whatever is not the allies' list is drawn on the rank page, so a picked search result lands
  // there too. Here page0 is the tag of the screen's page, while page is the list's own number
  // from 1.
  const bool bonds = kind == AllianceMgr::kAllies;
  const int page0 = bonds ? kBondPage : kRankPage;
  const int list = bonds ? kList : kRankList;
  label(page0, bonds ? kPageNumbers : kRankPageNumbers, kPageLabel, 1).setString(strFormat("%d/%d", page, pages));
  showListArrows(page0, page, pages);
  if (bonds) {
    node(kBondPage, kList).setVisible(true);
    node(kBondPage, kEmptyList).setVisible(false);
  }
  // All the rows are gone through, not just the filled ones. With three roles, the rows from 4 on
  // get blank texts and a button that is hidden and off, so nothing is left of a fuller page shown
  // before.
  for (int r = 1; r <= kRows; ++r) {
    const obj_aliance_rank_role* row = r <= std::ssize(rows) ? &rows[static_cast<std::size_t>(r - 1)] : nullptr;
    // A row's labels hang under ten times its number: the name in row 2 is label 3 under 20.
    const auto column = [&](int tag) -> Label& { return label(page0, list, kRowLabels, 10 * r, tag); };
    // A search result has no place on a board, so its rank is a dash.
    column(1).setString(!row ? " " : kind == AllianceMgr::kSearch ? "-" : strFormat("%d", row->rank));
    column(2).setString(row ? row->serverName : " ");
    column(3).setString(row ? row->name : " ");
    column(4).setString(row ? strFormat("%d", row->value) : " ");
    MenuItem& button = menuItem(page0, list, kRowButtons, r);
    button.setVisible(row != nullptr);
    button.setEnabled(row != nullptr);
    if (!bonds) continue;
    // An ally shows one of the two marks, the first if blessed is 1 and the second otherwise. An
    // empty row or a role that is no ally shows neither; allied is also what keeps the null row
    // from being read below.
    const bool allied = row && row->allied == 1;
    node(kBondPage, kList, kRowMarks, 10 * r, 1).setVisible(allied && row->blessed == 1);
    node(kBondPage, kList, kRowMarks, 10 * r, 2).setVisible(allied && row->blessed != 1);
  }
}

// Pages count from 1 here but are handed on from 0, so page 1 of 3 goes out as 0 and 3.
void AllianceUI::showListArrows(int page0, int page, int pages) {
  // The bond page and the rank page each have their own pair, bound to the same handlers.
  PageSnap::showArrows(node(page0), "onAlliancePageUpClicked", "onAlliancePageDownClicked", page - 1, pages);
}

void AllianceUI::changRankTypeBtnState(int button) {
  for (int n = 1; n <= 6; ++n) menuItem(kRankPage, kKinds, kKindMenu, kKindButtons, n).setEnabled(n != button);
  // The argument is a button's number, so the kind is looked up from it. A number that is not in
  // the table gives kind 0, which hides both scope rows, as kinds 5 and 6 do.
  const auto board = std::ranges::find(kBoards, button, &Board::button);
  const int kind = board != std::end(kBoards) ? board->kind : 0;
  node(kRankPage, kScopes, 1).setVisible(kind == 1 || kind == 2);
  node(kRankPage, kScopes, 2).setVisible(kind == 3 || kind == 4);
}

void AllianceUI::showList(int kind, int button) {
  mRowChosen = false;
  changRankTypeBtnState(button);
  mListKind = kind;
  // The model and name belong to a row of the board being left, so both are cleared at once; the
  // new rows come only with the server's answer.
  node(kRankPage, kRankDetail, kModelHolder).removeAllChildren();
  showSelectEffect(kHidden);
  label(kRankPage, kRankDetail, kNameBox, 1).setString(" ");
  const auto board = std::ranges::find(kBoards, kind, &Board::kind);
  // A kind without a board leaves the header as it was.
  if (board != std::end(kBoards)) label(kRankPage, kHeaders, kValueHeader).setString(localText(board->header));
  AllianceMgr::reqAllianceGetRankList(kind, 1, kRows, "", 0, 0);
}

void AllianceUI::onAlliancePageUpClicked() {
  if (!alliances() || alliances()->currentPage() <= 1) return;
  // The rows are about to be replaced, so the choice made among the old ones no longer counts.
  mRowChosen = false;
  // The manager keeps the page number. It is moved first because the request below reads it back.
  alliances()->setCurrentPage(alliances()->currentPage() - 1);
  AllianceMgr::reqAllianceGetRankList(mListKind, alliances()->currentPage(), kRows, "", 0, 0);
}

void AllianceUI::onAlliancePageDownClicked() {
  if (!alliances() || alliances()->currentPage() >= alliances()->pages()) return;
  mRowChosen = false;
  alliances()->setCurrentPage(alliances()->currentPage() + 1);
  AllianceMgr::reqAllianceGetRankList(mListKind, alliances()->currentPage(), kRows, "", 0, 0);
}

const obj_aliance_rank_role* AllianceUI::selectedRowData() const {
  // The row is looked up afresh at each call, so it follows the manager's present rows. The
  // pointer is the manager's: do not keep it past a change of the rows.
  return alliances() ? alliances()->getRoleDataByIndex(mSelectedRow) : nullptr;
}

void AllianceUI::onRankDataClicked(engine::Node* sender) {
  if (!sender || !sender->getParent()) return;
  // The button's position is in its parent's space, so it is the parent that converts it.
  showSelectEffect(sender->getParent()->convertToWorld(sender->getPosition()));
  // This must be set before selectedRowData(), which reads it.
  mSelectedRow = sender->getTag();
  mRowChosen = true;
  const obj_aliance_rank_role* row = selectedRowData();
  if (!row) return;
  // A look that the manager already holds is drawn at once. Otherwise it is requested under the
  // alliances' own tag, and the panel stays as it is for now.
  if (alliances()->getRoleFashionDataById(row->roleId, row->serverId)) return setModelShowUI();
  obj_crossServiceRoleFashion_info wanted;
  wanted.serverId = row->serverId;
  wanted.roleId = row->roleId;
  if (RankMgr::mCurrent) RankMgr::mCurrent->reqCrossServiceRoleFashion({wanted}, RankMgr::kAllianceLooks);
}

void AllianceUI::selectRankDatas(int /*kind*/, int row) {
  // The list is chosen by mListKind and not by the kind passed in, so mListKind must be set before
  // the call. A row without a button is ignored.
  const int page0 = mListKind != AllianceMgr::kAllies ? kRankPage : kBondPage;
  const int list = mListKind != AllianceMgr::kAllies ? kRankList : kList;
  if (auto* button = find<MenuItem>(page0, list, kRowButtons, row)) onRankDataClicked(button);
}

void AllianceUI::setModelShowUI() {
  const bool bonds = mListKind == AllianceMgr::kAllies;
  const int panel = bonds ? kDetail : kRankDetail;
  const int page0 = bonds ? kBondPage : kRankPage;
  // This undoes what setDefaultAllianceUI() set for nobody chosen: the details replace the notice
  // and the oath's button works again.
  if (bonds) {
    node(kBondPage, kDetail, kBondDetails).setVisible(true);
    node(kBondPage, kDetail, kNoneChosen).setVisible(false);
    menuItem(kBondPage, kActions, kActionMenu, kOathButton).setEnabled(true);
  }
  engine::Node& holder = node(page0, panel, kModelHolder);
  // The old figure goes before the row is checked, so a missing row leaves the holder empty and
  // not with somebody else's model.
  holder.removeAllChildren();
  const obj_aliance_rank_role* row = selectedRowData();
  if (!row) return;
  label(page0, panel, kNameBox, 1).setString(row->name);
  // Without a look or a figure the holder stays empty, but the name and the marks are still filled
  // in.
  if (const obj_crossServiceRoleFashion_info* look = alliances()->getRoleFashionDataById(row->roleId, row->serverId)) {
    if (Graph* model = rankFigure(*look)) {
      model->setPosition(kModelPlace);
      holder.addChild(model);
    }
  }
  if (!bonds) return;
  node(kBondPage, kDetail, kBondDetails, kMarks, 1).setVisible(row->blessed == 1);
  node(kBondPage, kDetail, kBondDetails, kMarks, 2).setVisible(row->blessed != 1);
  label(kBondPage, kDetail, kBondDetails, kFigures, 2).setString(localText(kTextNumber, row->secondBondFigure));
  label(kBondPage, kDetail, kBondDetails, kFigures, 4).setString(localText(kTextNumber, row->firstBondFigure));
  // The action's mark follows the same flag by which onOathOfAllianceClicked() picks its dialog: 1
  // for applying, 2 for removing.
  node(kBondPage, kActions, kActionMarks, 1).setVisible(row->allied != 1);
  node(kBondPage, kActions, kActionMarks, 2).setVisible(row->allied == 1);
}

void AllianceUI::setDefaultAllianceUI() {
  label(kBondPage, kPageNumbers, kPageLabel, 1).setString(strFormat("%d/%d", 1, 1));
  showListArrows(kBondPage, 1, 1);
  node(kBondPage, kList).setVisible(false);
  node(kBondPage, kEmptyList).setVisible(true);
  engine::Node& holder = node(kBondPage, kDetail, kModelHolder);
  holder.removeAllChildren();
  // Only the template is set, so the figure is the default model with nothing else chosen for it.
  obj_crossServiceRoleFashion_info plain;
  plain.templateId = AllianceSysCfg::_common_defaultModeId;
  if (Graph* model = rankFigure(plain)) {
    model->setPosition(kModelPlace);
    model->setColor(kNobodysShade);
    holder.addChild(model);
  }
  label(kBondPage, kDetail, kNameBox, 1).setString(" ");
  node(kBondPage, kDetail, kBondDetails).setVisible(false);
  node(kBondPage, kDetail, kNoneChosen).setVisible(true);
  // Nobody is chosen: the oath's button, off, still says what it asks.
  menuItem(kBondPage, kActions, kActionMenu, kOathButton).setEnabled(false);
  node(kBondPage, kActions, kActionMarks, 1).setVisible(true);
  node(kBondPage, kActions, kActionMarks, 2).setVisible(false);
  showSelectEffect(kHidden);
  // Rows count from 1, so 0 names none of them.
  mSelectedRow = 0;
}

void AllianceUI::isShowSendFlowerBtn(bool show) {
  std::vector<Label*> captions;
  for (int flower = 1; flower <= 3; ++flower) {
    MenuItem& button = menuItem(kRankPage, kRankDetail, kFlowers, kFlowerMenu, flower);
    button.setVisible(show);
    button.setEnabled(show);
    // Buttons without a caption are left out of the fitting.
    if (Label* caption = button.getCaption()) captions.push_back(caption);
  }
  fitInOneType(captions);  // the three flowers read as one row
}

// What is given and asked

void AllianceUI::sendFlower(int quality) {
  const int flower = getAllianceItemidByQua(quality);
  // The bag is checked before the choice, so a player without the flower is told that first, even
  // with nobody chosen. A quality for which the table has no flower gives id 0, counts as none and
  // ends here too.
  if (bagCount(flower) <= 0) return failTip(kTextShortOfItems);
  const obj_aliance_rank_role* row = selectedRowData();
  if (!row) return failTip(kTextChooseForFlowers);
  if (row->roleId == ownRoleId()) return failTip(kTextNotYourself);
  AllianceMgr::reqAllianceGivePresent(flower, row->roleId, row->serverId, row->name);
}

void AllianceUI::onDailyBlessingClicked() {
  const obj_aliance_rank_role* row = selectedRowData();
  if (!row) return failTip(kTextChooseFirst);
  if (row->allied == 0) return failTip(kTextNotAlly);
  AllianceMgr::reqAllianceDailyBless(row->roleId, row->serverId);
}

// This needs no chosen row: one request covers the blessing.
void AllianceUI::onOneKeyBlessingClicked() { AllianceMgr::reqAllianceDailyBlessAll(); }

void AllianceUI::onShareRechargeClicked() {
  const int gift = shareGiftItem();
  if (bagCount(gift) <= 0) return failTip(kTextShortOfItems);
  const obj_aliance_rank_role* row = selectedRowData();
  if (!row) return;
  if (row->allied == 0) return failTip(kTextNotAlly);
  AllianceMgr::reqAllianceUseGiftRmb(gift, row->roleId, row->serverId);
}

void AllianceUI::onOathOfAllianceClicked() {
  hideFrameKeepingPlace();
  const obj_aliance_rank_role* row = selectedRowData();
  if (!row) return;
  // Whoever proposed the bond removes it free of charge. onApplyForRemoveAllianceClicked() makes
  // the same test before it checks the diamonds; change both together, or the price shown and the
  // price checked will differ.
  const bool free = row->proposerId == ownRoleId();
  if (row->allied == 1) {
    node(kBondPage, kRemove).setPositionX(0);
    label(kBondPage, kRemove, kDialogLabels, 1).setString(row->name);
    label(kBondPage, kRemove, kDialogLabels, 2)
        .setString(localText(kTextNumber, free ? 0 : AllianceSysCfg::_common_unCoalitionNeedRmb));
    return;
  }
  node(kBondPage, kApply).setPositionX(0);
  label(kBondPage, kApply, kDialogLabels, 1).setString(row->name);
  if (AllianceSysCfg::_common_coalitionNeedItems.empty()) return;
  // Only the first item of the configured cost is shown here, and only that one is checked in
  // onApplyForAllianceCliceked().
  const DataItemDef& cost = AllianceSysCfg::_common_coalitionNeedItems.front();
  // A cost of 3 of an item named Rose reads Rose*3. Without a row in the item table it reads *3,
  // and the icon and the count held are left alone.
  const ItemCfgDef* item = ItemCfg::getCfg(cost.id);
  label(kBondPage, kApply, kDialogLabels, 2)
      .setString(strFormat("%s*%d", item ? item->ReadStr("name").c_str() : "", cost.count));
  if (!item) return;
  engine::Node& icon = node(kBondPage, kApply, kDialogItem, 1);
  // The dialog is reused, so without this each opening would lay another icon over the last.
  icon.removeAllChildren();
  addSprite(icon, strFormat("%s.png", item->ReadStr("icon").c_str()));
  label(kBondPage, kApply, kDialogItem, 2).setString(strFormat("%d", bagCount(cost.id)));
}

void AllianceUI::onApplyForAllianceCliceked() {
  const obj_aliance_rank_role* row = selectedRowData();
  if (!row) return;
  // The value is the same one that the list's fourth column shows. Exactly the needed amount is
  // enough, here and for the item below.
  if (row->value < AllianceSysCfg::_common_coalitionNeedVal) return failTip(kTextNoFriendship);
  if (!AllianceSysCfg::_common_coalitionNeedItems.empty()) {
    const DataItemDef& cost = AllianceSysCfg::_common_coalitionNeedItems.front();
    if (bagCount(cost.id) < cost.count) return failTip(kTextShortOfItems);
  }
  AllianceMgr::reqAllianceCoalition(row->roleId, row->serverId, row->name);
  // The dialog closes only once the request has gone out; a check that fails above leaves it open.
  onOathOfAllianceCloseClicked();
}

void AllianceUI::onOathOfAllianceCloseClicked() {
  node(kBondPage, kApply).setPositionX(kDialogAway);
  restoreFrame();
}

void AllianceUI::onRemoveAllianceCloseClicked() {
  node(kBondPage, kRemove).setPositionX(kDialogAway);
  restoreFrame();
}

void AllianceUI::onApplyForRemoveAllianceClicked() {
  if (const obj_aliance_rank_role* row = selectedRowData()) {
    const bool free = row->proposerId == ownRoleId();
    // Having exactly the price is enough. If the diamonds fall short the dialog stays open, while
    // with no row chosen it closes without a request.
    if (!free && World::mMainRole && World::mMainRole->getRmb() < AllianceSysCfg::_common_unCoalitionNeedRmb) {
      return failTip(kTextShortOfDiamonds);
    }
    AllianceMgr::reqAllianceUnCoalition(row->roleId, row->serverId, row->proposerId);
  }
  onRemoveAllianceCloseClicked();
}

// The search

void AllianceUI::onMenuItemSearchClicked() {
  node(kSearch).setPosition(W() * 0.5f, H() * 0.873f);
  // A box left from an earlier opening is taken off first, so that there is never more than one.
  if (mSearchEdit) mSearchEdit->removeFromParent();
  auto* box = engine::make<engine::EditBox>(engine::Size(300, 32), "GuildLableBG.png");
  box->setMaxLength(kSearchLength);
  box->setTouchPriority(kModalPriority);
  box->setDelegate(this);
  box->setText(mSearchText);
  // The box is a child of the screen and not of the panel, so it takes the anchor's world
  // position. The panel must already have been moved in above, or the box would land far off the
  // stage with it.
  box->setPosition(node(kSearch, kSearchAnchor, kSearchAnchorPoint).getWorldPosition() + Point(0, 5));
  addChild(box, 10);
  mSearchEdit = box;
}

// The text is kept outside the box, so it survives the box's removal and is put back at the next
// opening.
void AllianceUI::editBoxTextChanged(engine::EditBox*, const std::string& text) { mSearchText = text; }

void AllianceUI::onMenuItemSearchResultClicked() {
  AllianceMgr::reqAllianceGetRankList(AllianceMgr::kSearch, 1, AllianceMgr::kSearchRows, mSearchText, 0, 0);
}

void AllianceUI::onMenuItemSearchCloseClicked() {
  node(kSearch).setPosition(kHidden);
  if (mSearchEdit) mSearchEdit->removeFromParent();
  // The pointer is cleared because the next opening would otherwise try to remove the box a second
  // time.
  mSearchEdit = nullptr;
  if (mSearchView) mSearchView->setVisible(false);
}

void AllianceUI::refreshSearchScrollview() {
  // An open panel stands at half the stage's width and a closed one at 5000, so 1000 tells them
  // apart while the stage is narrower than 2000. Results that arrive after the search was closed
  // are dropped here.
  if (node(kSearch).getPositionX() >= 1000 || !alliances()) return;
  if (mSearchView) mSearchView->removeFromParent();
  // The view is built for a fixed number of cells, so new results need a new view.
  mSearchView = VerticalScrollView::create(&node(kSearchHolder, kSearchPlace), {460, 180}, {458, 35},
                                           static_cast<int>(alliances()->searchResults().size()), 1, 5);
  mSearchView->setDelegate(this);
  addChild(mSearchView, 7);  // over the search's panel
}

void AllianceUI::fillSearchCell(engine::Node& cell, int index) {
  if (!alliances()) return;
  const std::vector<obj_aliance_rank_role>& found = alliances()->searchResults();  // not a copy for each cell
  // The results may have changed since the view was built for their number, so the index is
  // checked again.
  if (index < 0 || index >= std::ssize(found)) return;
  const obj_aliance_rank_role& role = found[static_cast<std::size_t>(index)];
  addLabel(cell, role.serverName, kSearchFontSize, {-135, 0});
  Label& name = addLabel(cell, role.name, kSearchFontSize, {50, 0});
  // The limit keeps a long name from running into the value to its right.
  name.setMaxWidth(130);
  addLabel(cell, strFormat("%d", role.value), kSearchFontSize, {195, 0});
}

void AllianceUI::pickSearchResult(int index) {
  if (!alliances() || index < 0 || index >= std::ssize(alliances()->searchResults())) return;
  // This is a copy, because the calls below close the search and change the manager that owns the
  // results.
  const obj_aliance_rank_role picked = alliances()->searchResults()[static_cast<std::size_t>(index)];
  onMenuItemSearchCloseClicked();
  // The picked role becomes the only row, so it is row 1 for everything that follows.
  alliances()->setRows({picked});
  showOnePageRankDatas(AllianceMgr::kSearch, alliances()->rows(), 1, 1);
  mSelectedRow = 1;
  // This comes before selectRankDatas(), which finds the button through mListKind.
  mListKind = AllianceMgr::kSearch;
  selectRankDatas(AllianceMgr::kSearch, 1);
  isShowSendFlowerBtn(true);
}

// The log

std::string AllianceUI::recordSentence(int type, int itemId, int count, int number, const std::string& name) {
  // The text is cut at its places for values and put together again with the values between the
  // pieces, so three values need four pieces: A, B, C and D become A, name, B, item, C, count, D.
  const std::vector<std::string> pieces =
      StringTokenizer(AllianceMgr::getOperateMsgDescByType(type), "%s", 0, false).tokens();
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  // The values take the colour of the item's quality; a record without a known item uses quality
  // 0.
  const engine::Color tone = UIMgr::getColorfromInI(item ? item->ReadInt("qua") : 0);
  const std::string colour = strFormat("%d,%d,%d", tone.r, tone.g, tone.b);
  const std::string seg = Utils::sLabelSplitStr;
  const std::string col = Utils::sContentColorSplitStr;
  // With # for the first separator and @ for the second, the name Ann becomes #Ann@0,255,0#, which
  // is green.
  const std::string who = seg + name + col + "0,255,0" + seg;
  const auto coloured = [&](const std::string& text) { return seg + text + col + colour + seg; };
  if ((type == 2 || type == 3) && pieces.size() >= 4) {
    return pieces[0] + who + pieces[1] + coloured(item ? item->ReadStr("name") : "") + pieces[2] +
           coloured(strFormat("%d", count)) + pieces[3] + seg;
  }
  if (type == 9 && pieces.size() >= 4) {
    return pieces[0] + who + pieces[1] + coloured(strFormat("%d", count)) + pieces[2] +
           coloured(strFormat("%d", number)) + pieces[3] + seg;
  }
  // The other types name only the role. Types 2, 3 and 9 end here too if their text has fewer than
  // four pieces, and then lose everything after the second.
  if (type >= 0 && type <= 9 && pieces.size() >= 2) return pieces[0] + who + pieces[1];
  // An unknown type or a text with no place for the name gives an empty sentence.
  return {};
}

void AllianceUI::onMessageRecordClicked() {
  hideFrameKeepingPlace();
  // The log is opened before the request, because createMsgRecordTableView() ignores an answer
  // that finds it closed.
  node(kBondPage, kRecords).setPositionX(0);
  AllianceMgr::reqAllianceGetCoalitionOperateRecords();
}

void AllianceUI::calculateTaleHight() {
  // One height is added for each record, in the records' order, even if its sentence is empty, so
  // that heights and records keep the same index. The caller has already checked that there is a
  // manager.
  for (const obj_aliance_operate_records& record : alliances()->records()) {
    float height = 0;
    const std::string sentence =
        recordSentence(record.operation, record.itemId, record.count, record.number, record.roleName);
    // The label is made only to measure the wrapped height; it is not kept.
    UIMgr::createSomeColorWrapLabel(UIMgr::getPureString(sentence), 22, 500, color::kWhite, &height);
    mRecordHeights.push_back(height);
  }
}

bool AllianceUI::recordsOpen() { return node(kBondPage, kRecords).getPositionX() < kPanelAway; }

void AllianceUI::createMsgRecordTableView() {
  // Records that come after the log was closed wait for the next opening.
  if (!alliances() || !recordsOpen()) return;
  const bool empty = alliances()->records().empty();
  node(kBondPage, kRecords, kNoRecords).setVisible(empty);
  if (empty) return;
  // The heights are measured first, so that they are complete when the view is created.
  calculateTaleHight();
  if (mNewsView) mNewsView->removeFromParent();
  mNewsView = AllianceNewsView::create(this);
  addChild(mNewsView, 3);
}

void AllianceUI::onMessageRecordCloseClicked() {
  node(kBondPage, kRecords).setPositionX(kPanelAway);
  node(kBondPage, kRecords, kNoRecords).setVisible(false);
  restoreFrame();
  // There is no view if the log was empty or its answer has not come; the panel and the frame are
  // already dealt with above.
  if (!mNewsView) return;
  // The view drops its data while it is still on the screen. After removeFromParent() it may be
  // gone, so the pointer is cleared.
  mNewsView->deleteAllData();
  mRecordHeights.clear();
  mNewsView->removeFromParent();
  mNewsView = nullptr;
}
