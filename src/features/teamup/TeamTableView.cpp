/*
 * Draws role cards in a horizontal table and turns a tap into the team-up panel's choice. Cards
 * arrive one by one through addTeamInfor, which builds the table when there is none and reloads
 * it; the table then asks tableCellAtIndex for cells, which are built once, reused and filled by
 * fillCell. A tap reaches tableCellTouched, which asks the parent panel for its kind and either
 * refuses with a tip or moves the marks and stores the choice. The chosen index and role id are
 * static, so they outlive clearData.
 */
#include "features/teamup/TeamTableView.h"

#include "common/MultiLanguageAdapter.h"
#include "common/Utils.h"
#include "config/role/RoleTpltCfg.h"
#include "core/World.h"
#include "engine/sprites/NineSlice.h"
#include "features/GameManagers.h"
#include "features/guild/Guild.h"
#include "features/pet/Pet.h"
#include "features/teamup/TeamWithFriends.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"

using namespace engine;

namespace {

enum CellTag {
  kHead = 1001,
  kName = 1002,
  kLevel = 1003,
  kFoughtMask = 1004,
  kBadge = 1005,
  kBadgeText = 1006,
  kIntimacy = 1007,
  kSelection = 1008,
  kTick = 1009,
  kBattleForce = 1010,
  kPressMask = 20000,
};

enum TextId {
  kTextIntimacy = 12154,
  kTextOffline = 60010,
  kTextBlessedToday = 60023,
  kTextFoughtToday = 75960,
};

constexpr Point kCentre{75, 110};
constexpr Size kCardSize{140, 200};
constexpr float kParkedX = 3000;
constexpr int kTouchPriority = -129;  // before the panel's mask, which takes every other touch
constexpr Color kIntimacyGreen{0, 255, 0};

std::string headOf(int templateId) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(templateId);
  return tplt ? tplt->headimage : "Transparent.png";
}

void setShown(Node* node, bool shown) {
  if (node && node->isVisible() != shown) node->setVisible(shown);
}

}  // namespace

// The selection is static, so building a new table also drops the choice made in an earlier one.
TeamTableView::TeamTableView() {
  mCellClickedIndex = kNone;
  mFriendID = kNone;
}

// Read from the parent at each call, so a change of the panel's mKind counts from the next fill or
// touch. Without such a parent the kind is the friend team copy.
int TeamTableView::kind() const {
  const auto* panel = dynamic_cast<const TeamWithFriends*>(getParent());
  return panel ? panel->mKind : TeamWithFriends::kFriendTeamCopy;
}

void TeamTableView::createControl() {
  mTable = make<TableView>(this, kTableSize);
  mTable->setDirection(ScrollDirection::Horizontal);
  mTable->setFillOrder(FillOrder::TopDown);
  mTable->setPosition({World::getWidth() / 2 - kTableSize.width / 2, World::getHeight() / 2 - 85});
  mTable->setDelegate(this);
  mTable->setTouchPriority(kTouchPriority);
  addChild(mTable);
  mTable->reloadData();
}

void TeamTableView::addTeamInfor(const teamInfor& card) {
  // createControl reloads while mCards is still empty, so no cell is asked for before the card
  // below is stored.
  if (mCards.empty() && !mTable) createControl();
  mCards.push_back(card);
  mTable->reloadData();
}

void TeamTableView::refreshData(const teamInfor& card) {
  const auto found =
      std::find_if(mCards.begin(), mCards.end(), [&card](const teamInfor& each) { return each.roleId == card.roleId; });
  if (found == mCards.end()) return;
  *found = card;
  if (mTable) mTable->reloadData();
}

// The table goes too, not only the cards: mShowIntimacy is read only when a cell is built, so a
// new table is needed for cells of the other layout.
void TeamTableView::clearData() {
  if (mTable) mTable->removeFromParent();
  mTable = nullptr;
  mCards.clear();
}

// Only showing writes mCellClickedIndex; hiding leaves the old index in place. An index without a
// cell at the moment is passed over, and fillCell sets the marks when that cell is filled.
void TeamTableView::setChoosedIconIsShow(int index, bool show) {
  TableViewCell* cell = mTable ? mTable->cellAtIndex(index) : nullptr;
  if (!cell) return;
  Node* frame = cell->getChildByTag(kSelection);
  if (frame && frame->isVisible() != show) {
    frame->setVisible(show);
    setShown(cell->getChildByTag(kTick), show);
  }
  if (show) mCellClickedIndex = index;
}

TableViewCell* TeamTableView::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    // With intimacy the name sits at y 110 - 10 = 100, above the intimacy at 70; without it the
    // name drops to 85.
    const float nameDrop = mShowIntimacy ? 10 : 25;
    addSlice(*cell, "TaskOptionBG.png", kCardSize, kCentre);
    addSprite(*cell, "Transparent.png", kCentre + Point(0, 50)).setTag(kHead);
    outline(addLabel(*cell, "", 22, kCentre - Point(0, nameDrop))).setTag(kName);
    addSprite(*cell, "MainUI_PlayerFrame_Level.png", kCentre + Point(50, 30));
    outline(addLabel(*cell, "", 22, kCentre + Point(50, 30))).setTag(kLevel);
    if (mShowIntimacy) outline(addLabel(*cell, "", 20, kCentre - Point(0, 40), kIntimacyGreen)).setTag(kIntimacy);
    // The card's own size: scaled from the picture, the shade of a 64-pixel square spread over the cards beside it.
    NineSlice& fought = addSlice(*cell, "gray_for_dieing.png", kCardSize, kCentre);
    fought.setOpacity(100);
    fought.setColor({25, 25, 25});
    fought.setTag(kFoughtMask);
    // The top right holds the level's disc.
    const petcard::FoughtMark mark = petcard::addFoughtMark(*cell, kCentre, kCardSize, petcard::Corner::Left);
    mark.badge.setTag(kBadge);
    outline(mark.word).setTag(kBadgeText);
    const Point forceLine = kCentre - Point(0, 75);
    addSlice(*cell, "LevelChoose_Fightpoint.png", {132, 40}, forceLine);
    addSlice(*cell, "MainUI_fightpoint.png", {132, 24}, forceLine);  // the gold over the ink, inside the cell
    outline(addLabel(*cell, "", 20, forceLine + Point(18, 0))).setTag(kBattleForce);
    NineSlice& selection = addSlice(*cell, "StarUp_Selected.png", kCardSize, kCentre);
    selection.setVisible(false);
    selection.setTag(kSelection);
    // In the top corner, clear of the intimacy and the battle force beneath the name.
    Sprite& tick = addSprite(*cell, "PetUI_PetSelected.png", kCentre + Point(48, 76));
    tick.setVisible(false);
    tick.setTag(kTick);
    NineSlice& press = addSlice(*cell, "gray_for_dieing.png", kCardSize, kCentre);
    press.setColor(color::kBlack);
    press.setOpacity(150);
    press.setVisible(false);
    press.setTag(kPressMask);
  }
  fillCell(*cell, index);
  return cell;
}

// Cells are reused for other cards, so whatever differs between cards must be written here, hiding
// as well as showing. The index is not checked and must be below mCards.size().
void TeamTableView::fillCell(TableViewCell& cell, int index) {
  const teamInfor& card = mCards[index];
  const int panelKind = kind();
  if (auto* head = dynamic_cast<Sprite*>(cell.getChildByTag(kHead))) head->setImage(headOf(card.templateId));
  if (auto* name = dynamic_cast<Label*>(cell.getChildByTag(kName))) name->setString(card.name);
  if (auto* level = dynamic_cast<Label*>(cell.getChildByTag(kLevel)))
    level->setString(Utils::makeStr("%d", card.level));
  if (auto* force = dynamic_cast<Label*>(cell.getChildByTag(kBattleForce)))
    force->setString(Utils::makeStr("%d", card.battleForce));
  if (auto* intimacy = dynamic_cast<Label*>(cell.getChildByTag(kIntimacy))) {
    intimacy->setVisible(panelKind != TeamWithFriends::kWorship);
    intimacy->setString(localText(kTextIntimacy, card.intimacy));
  }
  setShown(cell.getChildByTag(kPressMask), false);

  const bool worship = panelKind == TeamWithFriends::kWorship;
  // Worship greys nobody. For a blessing the fought flag is replaced: an online member whose
  // getBlessed is 0 stays clear, while one offline or already blessed is greyed. The badge follows
  // the fought flag alone.
  bool greyed = !worship && card.fought;
  if (panelKind == TeamWithFriends::kGuildBless) {
    greyed = !card.blessable || GuildPlayerData::getBlessed(card.roleId) != 0;
  }
  setShown(cell.getChildByTag(kFoughtMask), greyed);
  setShown(cell.getChildByTag(kBadge), !worship && card.fought);
  setShown(cell.getChildByTag(kBadgeText), !worship && card.fought);

  // With nothing chosen, the first card is ticked by itself unless it has fought. Only the index
  // is set, not mFriendID; for worship the panel's Go falls back to the same front card.
  if (panelKind != TeamWithFriends::kGuildBless && index == 0 && mCellClickedIndex == kNone && !card.fought) {
    mCellClickedIndex = 0;
  }
  const bool selected = index == mCellClickedIndex;
  setShown(cell.getChildByTag(kSelection), selected);
  setShown(cell.getChildByTag(kTick), selected);
}

void TeamTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  const int index = cell->getIndex();
  if (index < 0 || index >= std::ssize(mCards)) return;
  const teamInfor& card = mCards[index];
  const int panelKind = kind();
  if (panelKind == TeamWithFriends::kWorship) {
    if (auto* panel = dynamic_cast<TeamWithFriends*>(getParent())) panel->setWorshipTarget(card.roleId);
    // Hiding must come first: showing overwrites mCellClickedIndex, and a second tap on the chosen
    // card would otherwise end with its marks hidden.
    if (mCellClickedIndex != kNone) setChoosedIconIsShow(mCellClickedIndex, false);
    setChoosedIconIsShow(index, true);
    return;
  }
  if (getPositionX() == kParkedX) return;
  if (panelKind == TeamWithFriends::kGuildBless) {
    if (GuildPlayerData::getBlessed(card.roleId) != 0) return failTip(kTextBlessedToday);
    if (!card.blessable) return failTip(kTextOffline);
  }
  // The card stays unchosen; the tip says why, as the blessing's refusals do.
  if (card.fought) return failTip(kTextFoughtToday);
  if (mCellClickedIndex != kNone) setChoosedIconIsShow(mCellClickedIndex, false);
  setChoosedIconIsShow(index, true);
  // Reached only past the refusals above, so a refused tap leaves the former choice, index and
  // role id, as it was.
  mFriendID = card.roleId;
}

void TeamTableView::tableCellHighlight(TableView*, TableViewCell* cell) {
  setShown(cell->getChildByTag(kPressMask), true);
}

void TeamTableView::tableCellUnhighlight(TableView*, TableViewCell* cell) {
  setShown(cell->getChildByTag(kPressMask), false);
}
