/*
 * Runs the window in which the player picks a copy, reads its cost and loot, and then enters it,
 * sweeps it or looks for company. The free functions find the open window through uiMgr() and pass
 * their call on to it. AddLevelDate sorts the copies into open and locked ones, fills the grid and
 * picks the page; setDialogContent then fills the popup for one copy, whose buttons act on
 * mChosenCopy. mCopyKind decides titles, visible rows, sweep rules and the way a choice leaves the
 * window, either as a Tcp request or as a published event. HideGotoCopyDialog is the shared way
 * back from the popups to the grid.
 */
#include "features/copy/LevelChooseDialog.h"

#include <algorithm>
#include <climits>

#include <fmt/core.h>

#include "common/Saturating.h"
#include "config/Field.h"
#include "config/role/ItemCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ScrollView.h"
#include "features/copy/CityAwardUI.h"
#include "features/copy/Copy.h"
#include "features/guide/Guide.h"
#include "hooks/CopyChooserEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Purchase.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/NewPromptUI.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // Tags are looked up along a path of parents, so a number may serve twice: 2000 is the invite
  // row inside kPopup and also a panel of the window itself. kEnter, though listed last, is looked
  // up among kButtons.
  kCity = 1200,
    kCityName = 1201,
  kEntries = 1300,
    kEntriesCaption = 1302, kEntriesLeft = 1303, kBuyMenu = 1304, kBuyEntries = 1305,
  kCopies = 1500,
  kDots = 1600,
    kFirstDot = 1601, kPageMarker = 1606,
  kShade = 1690,
  kPopup = 1700,
    kCopyName = 1701, kCopyPicture = 1702, kButtonRow = 1750, kPromptHolder = 1760, kButtons = 1710, kSweep = 1711, kAwardArea = 5111,
    kInviteRow = 2000, kInviteText = 2012,
    kMoreBelow = 5201, kMoreAbove = 5202,
  kPurchase = 1800,
    kPurchaseCount = 1801, kPurchaseCost = 1802, kPurchaseMoney = 1803, kPurchaseTitle = 1850,
  kEnergy = 1900,
    kEnergyCost = 1901, kOwnEnergy = 1902,
  kAwardScroll = 5222,
  kPetElitePanel = 2000,
  kTitle = 19000,
    kTitleText = 19001,
  kGuidance = 18600,
    kEnter = 1712,
};
// clang-format on

enum Text {
  kTextNoEnergy = 12104,
  kTextOldEliteTitle = 12151,
  kTextSweepFromLevel = 12152,
  kTextNoPurchases = 12153,
  kTextPetEliteTitle = 66084,
  kTextBuyElite = 66086,
  kTextBuyPetElite = 66087,
  kTextNewEliteTitle = 66151,
  kTextPotions = 66352,
  kTextTapFirstCopy = 68235,
  kTextGoIn = 68239,
  kTextInviteFriend = 66054,
  kTextInvitePets = 66055,
  kTextPrintCopyTitle = 69581,
  kTextPetCampTitle = 69582,
  kTextSweepHere = 66644,
  kTextSweepNotPassed = 40707,
};

enum GuidanceArrow { kArrowUp = 1, kArrowLeft = 3 };

// Rows of loot visible at once. It sets the height of a row, and a longer list gets the scroll
// arrows.
constexpr int kAwardRows = 4;

/// The room under the popup's buttons for the bubble that points at Sweep: the bubble and its swing, clear of the
/// button and of the popup's border. The bubble starts under the left half of the button.
constexpr float kPromptBand = 84;
constexpr Point kPromptRest{-40, -27};

// Dereferences the pointer unchecked, so it may be called only while a main role exists.
MainRole& role() { return *World::mMainRole; }

/// A panel's frame: its picture, drawn under the rest as its lowest child, the veil that some panels hold aside.
Node& popupFrame(Node& panel) {
  std::vector<Node*> parts = panel.getChildren();
  // Layers go first, or a veil with a low depth would be taken for the picture.
  std::erase_if(parts, [](const Node* part) { return dynamic_cast<const Layer*>(part) != nullptr; });
  // Among equal depths min_element keeps the child that getChildren lists first.
  const auto lowest = std::min_element(parts.begin(), parts.end(),
                                       [](const Node* a, const Node* b) { return a->getDepth() < b->getDepth(); });
  // A panel with nothing but layers serves as its own frame, so callers can always measure the
  // result.
  return lowest != parts.end() ? **lowest : panel;
}

// Ids without an item config are skipped. The sort is ascending and stable: qualities 3, 1, 3
// become 1, 3, 3, and the two threes keep their order from the config. createAwardScroll stacks
// rows upwards, which puts the best loot on top.
std::vector<const ItemCfgDef*> dropsByQuality(const SceneCfgDef& copy) {
  std::vector<const ItemCfgDef*> items;
  for (const int id : Field(copy.fallItem).split().atois()) {
    if (const ItemCfgDef* item = ItemCfg::getCfg(id)) items.push_back(item);
  }
  std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->ReadInt("qua") < b->ReadInt("qua"); });
  return items;
}

// Serves each request type that has a count field; the caller names the type, since it cannot be
// deduced from the argument.
template <typename Request>
void buyEntries(int count) {
  Request request;
  request.count = count;
  Tcp::send(request);
}

}  // namespace

ZORQ_SCREEN(LevelChooseDialog, .layout = "LevelChoose.layout", .depth = 122, .mode = ScreenMode::Full);

// The kind has to be in place before InitControl runs, because titles and visible rows are chosen
// by it.
void showLevelChooseDialog(SceneType kind) {
  uiMgr().show<LevelChooseDialog>([=](LevelChooseDialog& chooser) { chooser.mCopyKind = kind; });
}

bool isCopyChooserOpen() { return uiMgr().find<LevelChooseDialog>() != nullptr; }

// Opens the chooser on the whole list of a kind rather than on one town's copies. Without
// entriesLeft the figure for entries is left as it is.
void showCopyChooserOnAll(SceneType kind, std::optional<int> entriesLeft) {
  showLevelChooseDialog(kind);
  LevelChooseDialog* chooser = uiMgr().find<LevelChooseDialog>();
  if (!chooser) return;
  chooser->setCityName(0);
  std::vector<int> copies;
  SceneCfg::findSceneForType(kind, copies);
  chooser->AddLevelDate(copies);
  if (entriesLeft) chooser->setRemainingNum(*entriesLeft);
  // Must follow AddLevelDate, which fills the list that shownCopy reads.
  if (!copies.empty()) chooser->setEnergyValueShow(chooser->shownCopy());
}

void closeCopyChooser() { uiMgr().close<LevelChooseDialog>(); }

// Returns -1 when no chooser is open, so callers need not ask isCopyChooserOpen first.
int chooserChosenCopy() {
  const LevelChooseDialog* chooser = uiMgr().find<LevelChooseDialog>();
  return chooser ? chooser->mChosenCopy : -1;
}

void clearChooserStamp(int copyId) {
  if (LevelChooseDialog* chooser = uiMgr().find<LevelChooseDialog>()) chooser->deleteCompletePrintCopy(copyId);
}

void clearChooserRefresh(int copyId) {
  if (LevelChooseDialog* chooser = uiMgr().find<LevelChooseDialog>()) chooser->deleteRefreshPrintCopy(copyId);
}

void clearChooserQuestMarker() {
  if (LevelChooseDialog* chooser = uiMgr().find<LevelChooseDialog>()) chooser->DeleteSprite();
}

LevelChooseDialog::LevelChooseDialog() {
  on("onMenuItemCloseClicked", &LevelChooseDialog::onMenuItemCloseClicked);
  on("onMenuItemDialogCloseClicked", &LevelChooseDialog::HideGotoCopyDialog);
  on("onMenuItemGotoCityClicked", &LevelChooseDialog::onMenuItemGotoCityClicked);
  on("onMenuItemBuyNUmClicked", &LevelChooseDialog::onMenuItemBuyNUmClicked);
  // The count never falls below 1. showCostMoney also stores the new count, so the arrows need no
  // state of their own.
  on("onMenuItemLeftClicked", [this] { showCostMoney(std::max(mPurchaseCount - 1, 1)); });
  // The comparison adds 1 or 0: with 3 purchases left, a count of 2 becomes 3 and a count of 3
  // stays 3.
  on("onMenuItemRightClicked", [this] { showCostMoney(mPurchaseCount + (mPurchaseCount < purchasesLeft())); });
  on("onMenuItemBuyTimesClicked", &LevelChooseDialog::onMenuItemBuyTimesClicked);
  on("onMenuItemCancelClicked", &LevelChooseDialog::onMenuItemCancelClicked);
  on("onMenuItemWipeoutClicked", &LevelChooseDialog::onMenuItemWipeoutClicked);
  on("onMenuItemInviteFriends", &LevelChooseDialog::onMenuItemInviteFriends);
  on("onMenuPetEliteSelClicked", &LevelChooseDialog::onMenuPetEliteSelClicked);
  on("onMenuPetEliteEntryClicked", &LevelChooseDialog::onMenuPetEliteEntryClicked);
  on("onMenuClosePetEliteEntryClicked", &LevelChooseDialog::hidePetEliteAccess);
  takeAllTouches(2);
  closesPopUps({"onMenuClosePetEliteEntryClicked", "onMenuItemDialogCloseClicked", "onMenuItemCancelClicked"});
}

void LevelChooseDialog::onLoaded() {
  // The pop-ups stand over the copies' cells, which would take the taps that miss the pop-ups' buttons.
  for (const Tag panel : {kPopup, kPurchase, kPetElitePanel})
    MaskingButton::holdTouchesOnFrame(node(panel), popupFrame(node(panel)));
}

ScrollView& LevelChooseDialog::copies() const { return child<ScrollView>(kCopies); }

void LevelChooseDialog::onEnter() {
  UILayer::onEnter();
  // CreateLevelTips places the quest's star from the same 0.884 of the window's height, so the two
  // have to be changed together.
  copies().setPosition(screenCenter().x - 440, 0.884f * World::getHeight() - 530);
  // onMenuItemCloseClicked moves the town's HUD back with an empty offset.
  uiMgr().moveTownHud(kParkingPlace);
  HideGotoCopyDialog();
  InitControl();
  node(kGuidance).setPosition(convertToLocal({}));  // its tips are placed in the window's coordinates
}

void LevelChooseDialog::onExit() {
  UILayer::onExit();
  // Done on exit rather than in the close handler, so the flag is cleared whichever way the window
  // goes.
  if (NewGuildMgr* guides = NewGuildMgr::mCurrent) guides->mSweepGuide = false;
}

void LevelChooseDialog::InitControl() {
  node(kCity).setVisible(mCopyKind == SceneType::NormalCopy);
  // The print copies and the pet camp are named as the activity hub names them, not as copies of a town.
  if (mCopyKind == SceneType::BlueprintCopy) label(kTitle, kTitleText).setString(localText(kTextPrintCopyTitle));
  if (mCopyKind == SceneType::PetCopy) label(kTitle, kTitleText).setString(localText(kTextPetCampTitle));
  // Only the two elite kinds sell entries, so the rest of the setup is theirs alone.
  if (mCopyKind != SceneType::EliteCopy && mCopyKind != SceneType::PetEliteCopy) return;

  // For the elite copies the style picks one of two titles; any other style keeps the title
  // already on the label.
  const FunctionType style = GameFunctionCfg::functionData.activitychoose;
  if (mCopyKind == SceneType::PetEliteCopy) {
    label(kTitle, kTitleText).setString(localText(kTextPetEliteTitle));
  } else if (style == FunctionType::OldSuperActivity || style == FunctionType::NewSuperActivity) {
    label(kTitle, kTitleText)
        .setString(localText(style == FunctionType::OldSuperActivity ? kTextOldEliteTitle : kTextNewEliteTitle));
  }
  for (const Tag tag : {kEntriesCaption, kEntriesLeft, kBuyMenu}) node(kEntries, tag).setVisible(true);
  // Fills the purchase panel before it is first opened. Its texts know just two cases, elite and
  // pet elite, which is why this stands after the return above.
  showCostMoney(mPurchaseCount);
}

void LevelChooseDialog::onMenuItemCloseClicked() {
  // Nothing after this call touches a member of the window; the HUD is reached through uiMgr() and
  // MainUI's statics.
  close(true);
  uiMgr().moveTownHud({});
  if (MainUI* hud = MainUI::current())
    hud->showNewEquipTips(MainUI::mHasNewDropEquip && !MainUI::mNewDropEquipIds.empty());
}

// The figures

void LevelChooseDialog::setCityName(int sceneId) {
  // An id without a config shows a single space in place of a name.
  const SceneCfgDef* city = SceneCfg::getCfg(sceneId);
  label(kCity, kCityName).setString(city ? city->name : " ");
}

void LevelChooseDialog::setRemainingNum(int entries) {
  label(kEntries, kEntriesLeft).setString(std::to_string(entries));
}

void LevelChooseDialog::setEnergyValueShow(int copyId) {
  // An unknown copy leaves the former cost standing, while the player's own energy is refreshed in
  // either case.
  if (const SceneCfgDef* copy = SceneCfg::getCfg(copyId))
    label(kEnergy, kEnergyCost).setString(std::to_string(copy->energyConsumption));
  setMyEnergyFValueShow();
}

int LevelChooseDialog::shownCopy() const {
  // Signed arithmetic, to match std::ssize. If a page held 8 cells, page 1 of 11 copies would
  // cover indexes 8 to 10; the min below cuts the range at the end of the list.
  const auto first = static_cast<std::ptrdiff_t>(mPage) * LevelChooseContainer::kCellsPerPage;
  // On page 0 this also catches an empty list, so begin can be dereferenced at the end.
  if (first >= std::ssize(mShownCopies)) return -1;
  const auto begin = mShownCopies.begin() + first;
  const auto end = begin + std::min<std::ptrdiff_t>(LevelChooseContainer::kCellsPerPage, mShownCopies.end() - begin);
  // The order is the preference: the chosen copy, then the quest's, and the page's first copy if
  // neither is on it.
  for (const int wanted : {mChosenCopy, mQuestCopy}) {
    if (std::find(begin, end, wanted) != end) return wanted;
  }
  return *begin;
}

void LevelChooseDialog::setMyEnergyFValueShow() {
  label(kEnergy, kOwnEnergy).setString(fmt::format("{}/{}", role().getFat(), role().getMaxFat()));
}

void LevelChooseDialog::setPotionNum() {
  // Only this kind counts potions; it borrows the entries row and replaces its caption.
  if (mCopyKind != SceneType::HireCopy) return;
  for (const Tag tag : {kEntriesCaption, kEntriesLeft}) node(kEntries, tag).setVisible(true);
  label(kEntries, kEntriesCaption).setString(localText(kTextPotions));
  setRemainingNum(role().getDoublePotionNum());
}

void LevelChooseDialog::showComeAgainPlayTeamCopy(int copyId) {
  // A copy that is not in the list leaves the page as it is; the energy check below still applies.
  const auto shown = std::ranges::find(mShownCopies, copyId);
  if (shown != mShownCopies.end())
    showPage(static_cast<int>(shown - mShownCopies.begin()) / LevelChooseContainer::kCellsPerPage);
  const SceneCfgDef* copy = SceneCfg::getCfg(copyId);
  // Energy equal to the cost is enough.
  if (copy && role().getFat() < copy->energyConsumption) return failTip(kTextNoEnergy);
  onMenuItemInviteFriends();
}

namespace {

/// Whether the tags of what a cell of the copy holds fit an int; no cell holds a copy whose tags do not.
bool hasCellTags(int copyId) { return copyId <= INT_MAX - LevelChooseContainer::kFightPoint; }

}  // namespace

// A cell's parts are direct children of the grid, each tagged with the copy's id plus an offset
// for its role. The check comes before the sum, because signed overflow is undefined.
void LevelChooseDialog::deleteCompletePrintCopy(int copyId) {
  if (!hasCellTags(copyId)) return;
  if (auto* grid = dynamic_cast<LevelChooseContainer*>(copies().getContainer()))
    grid->removeChildByTag(copyId + LevelChooseContainer::kClearedStamp);
}

void LevelChooseDialog::deleteRefreshPrintCopy(int copyId) {
  if (!hasCellTags(copyId)) return;
  auto* grid = dynamic_cast<LevelChooseContainer*>(copies().getContainer());
  if (!grid) return;
  grid->removeChildByTag(copyId + LevelChooseContainer::kRefreshButton);
  grid->removeChildByTag(copyId + LevelChooseContainer::kRefreshLabel);
  // The battle force is made visible again once the refresh button and its label are gone.
  if (Node* force = grid->getChildByTag(copyId + LevelChooseContainer::kFightPoint)) force->setVisible(true);
}

// The grid

void LevelChooseDialog::AddLevelDate(const std::vector<int>& copyIds) {
  // The listeners write through the pointer, so they must answer before publish returns: target is
  // a local. It stays 0 if nobody answers.
  int target = 0;
  events::publish(ChooserFilling{&target});
  std::vector<int> open;
  std::vector<int> locked;
  // Counts within the open copies, not within copyIds. It still fits the shown list, where the
  // open ones come first.
  int questIndex = -1;
  // Past the first copy whose copy before it is still to win, all are closed.
  bool closed = false;
  for (const int copyId : copyIds) {
    const SceneCfgDef* copy = SceneCfg::getCfg(copyId);
    if (!copy) continue;
    // Once true it stays true. With 105 as the last finished copy, copies whose preCopy is 104 and
    // 105 are open, one with 106 is closed, and so is whatever follows it.
    closed = closed || (copy->getSceneType() == SceneType::NormalCopy && copy->preCopy > role().getLastFinishCopy());
    // The level bars just this copy: a later one with a lower minimum level may still be open.
    if (closed || copy->getMinLevel() > role().getLvl()) {
      locked.push_back(copyId);
    } else {
      // A quest copy that is locked gets no index, and so neither a star nor a place in
      // mQuestCopy.
      if (copyId == target) questIndex = static_cast<int>(open.size());
      open.push_back(copyId);
    }
  }
  // The order handed to the grid, open before locked. Pages are computed from positions in this
  // list, so the two must not drift apart.
  mShownCopies = open;
  mShownCopies.insert(mShownCopies.end(), locked.begin(), locked.end());
  mQuestCopy = questIndex >= 0 ? target : -1;
  if (auto* grid = dynamic_cast<LevelChooseContainer*>(copies().getContainer())) {
    grid->createControl(open, locked, static_cast<int>(copyIds.size()));
    // showDots goes back to page 0 and refreshes the cost through shownCopy, so the list and
    // mQuestCopy are set before it, and the jump to the quest's page comes after it.
    showDots(grid->pageCount());
  }
  if (questIndex >= 0) CreateLevelTips(questIndex);
  if (guidesToFirstCopy() && !open.empty()) goToOpenPetEliteCopyGuidance();
}

void LevelChooseDialog::CreateLevelTips(int index) {
  // Cells run in rows of four, 222 apart across and 230 apart down. Cell 5 is column 1 of row 1,
  // which puts the star 50 left of the centre and 300 below the 0.884 line.
  const int cell = index % LevelChooseContainer::kCellsPerPage;
  const Point place(screenCenter().x - 272 + 222 * static_cast<float>(cell % 4),
                    0.884f * World::getHeight() - 70 - 230 * static_cast<float>(cell / 4));
  // Takes away the star of an earlier fill, so that at most one is shown.
  DeleteSprite();
  mQuestMarker = &addSprite(*this, "LevelChoose_Tasking.png", place);
  mQuestMarker->runAction(
      act::forever(act::sequence({act::moveTo(0.3f, place + Point(0, 20)), act::moveTo(0.3f, place)})));
  showPage(index / LevelChooseContainer::kCellsPerPage);
}

void LevelChooseDialog::DeleteSprite() { removeChild(mQuestMarker); }

int LevelChooseDialog::pageCount() {
  const auto* grid = dynamic_cast<const LevelChooseContainer*>(copies().getContainer());
  // At least 1 even without a grid, since showPage clamps to pageCount() - 1 and an upper bound
  // below 0 would be invalid.
  return grid ? grid->pageCount() : 1;
}

void LevelChooseDialog::showDots(int pages) {
  constexpr float kDotStep = 28;
  for (int dot = 0; dot < LevelChooseContainer::kPages; ++dot) {
    // A single page needs no dots; more are centred under the grid.
    const float x = (static_cast<float>(dot) - static_cast<float>(pages - 1) / 2) * kDotStep;
    // With 3 pages the dots stand at -28, 0 and 28, and the remaining ones are parked.
    placeOrPark(node(kDots, kFirstDot + dot), pages > 1 && dot < pages, {x, 0});
  }
  node(kDots, kPageMarker).setVisible(pages > 1);
  // Comes last because the marker copies the position of a dot placed above.
  setSpirtePostion(0);
}

void LevelChooseDialog::showPage(int page) {
  // Callers may pass a page out of range; it becomes the nearest valid one.
  page = std::clamp(page, 0, pageCount() - 1);
  // Later pages lie to the right, so the container moves left: with a view 800 wide, page 2 has
  // the offset -1600.
  const Point offset(-copies().getViewSize().width * static_cast<float>(page), 0);
  copies().setContentOffset(offset);
  copies().setRestOffset(offset);
  setSpirtePostion(page);
}

void LevelChooseDialog::setSpirtePostion(int page) {
  // A page without a dot leaves the marker where it is, but the page is still recorded.
  if (const Node* dot = find(kDots, kFirstDot + page)) node(kDots, kPageMarker).setPosition(dot->getPosition());
  // The footer's cost follows the page, so that it names a copy in view.
  mPage = page;
  // shownCopy reads mPage, so the page is stored first.
  if (!mShownCopies.empty()) setEnergyValueShow(shownCopy());
}

void LevelChooseDialog::snapToPage() {
  int page = 0;
  // Reports the page it settled on through the pointer; the dots and the cost then follow it.
  PageSnap::adjustScrollView(&copies(), pageCount(), &page);
  setSpirtePostion(page);
}

void LevelChooseDialog::settle() {
  // The star is a child of the window, not of the grid, so it would not move along with the pages
  // and could point at the wrong cell.
  DeleteSprite();
  HideGotoCopyDialog();
  snapToPage();
}

// The popup

bool LevelChooseDialog::canSweep(int copyId) const {
  if (mCopyKind == SceneType::BlueprintCopy || mCopyKind == SceneType::PetCopy) {
    // Stays false unless a listener says otherwise, so an unanswered question forbids the sweep.
    bool passed = false;
    events::publish(ChosenCopySweepable{mCopyKind, copyId, &passed});
    return passed;
  }
  // Relies on ids rising in the order of play: each id up to the last finished one counts as
  // passed.
  if (mCopyKind == SceneType::NormalCopy) return role().getLastFinishCopy() >= copyId;
  // A guided player goes in.
  if (mCopyKind == SceneType::EliteCopy)
    return role().IsEliteCopyFinish(copyId) && !(NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mTrialCopyGuide);
  return true;
}

void LevelChooseDialog::setDialogContent(int copyId) {
  // The quest's star stands over the cells, and the popup over them: the star waits until the popup closes.
  if (mQuestMarker) mQuestMarker->setVisible(false);
  const SceneCfgDef* copy = SceneCfg::getCfg(copyId);
  if (!copy) return;
  // A copy not yet passed keeps its sweep button, which then says why it cannot sweep; only the elite guidance, which
  // leads the player in, turns it off.
  const bool guidedIn =
      mCopyKind == SceneType::EliteCopy && NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mTrialCopyGuide;
  menuItem(kPopup, kButtonRow, kButtons, kSweep).setEnabled(!guidedIn);
  // These kinds are played in company, so the popup offers the invite row in place of Enter and
  // Sweep.
  const bool invites = mCopyKind == SceneType::HireCopy || mCopyKind == SceneType::PetEliteCopy;
  node(kPopup, kButtonRow).setVisible(!invites);
  node(kPopup, kInviteRow).setVisible(invites);
  if (invites) {
    label(kPopup, kInviteRow, kInviteText)
        .setString(localText(mCopyKind == SceneType::HireCopy ? kTextInviteFriend : kTextInvitePets));
  }
  label(kPopup, kCopyName).setString(copy->name);
  sprite(kPopup, kCopyPicture).setImage(copy->copyIcon);
  node(kShade).setVisible(true);
  // The prompt places the popup, and the loot's list follows it.
  showSweepPrompt(copyId);
  createAwardScroll(*copy);
}

void LevelChooseDialog::showSweepPrompt(int copyId) {
  Node& holder = node(kPopup, kPromptHolder);
  // The popup is reused from copy to copy, and the bubble of the former one would otherwise
  // remain.
  holder.removeAllChildren();
  bool sweepHere = false;
  events::publish(ChooserSweepAsked{copyId, &sweepHere});
  // Before the boxes below are measured: they are in world coordinates, so the popup must already
  // have its final size and place.
  setPromptBand(sweepHere ? kPromptBand : 0);
  if (!sweepHere) return;
  // Each position is relative to its parent, so the three are summed to give the button's place
  // within the popup.
  const Point sweep = node(kPopup, kButtonRow).getPosition() + node(kPopup, kButtonRow, kButtons).getPosition() +
                      node(kPopup, kButtonRow, kButtons, kSweep).getPosition();
  const NewPromptUI::Bounds bounds{menuItem(kPopup, kButtonRow, kButtons, kSweep).getWorldBoundingBox(),
                                   popupFrame(node(kPopup)).getWorldBoundingBox()};
  NewPromptUI::create()->showNewConfirmDialog(localText(kTextSweepHere), NewPromptUI::kBelow, &holder, sweep,
                                              kPromptRest, bounds);
}

void LevelChooseDialog::setPromptBand(float height) {
  Node& popup = node(kPopup);
  // The frame grows downwards, and the popup rises by half as much, so that the frame stays in the middle of the
  // window.
  if (height != mPromptBand) {
    // Works on the difference, so asking twice for the same height grows nothing twice. From 0 to
    // 84 the frame gets 84 taller and its middle drops 42, which the popup's rise of 42 cancels;
    // going back to 0 gives -84 and undoes it.
    const float grow = height - mPromptBand;
    Node& frame = popupFrame(popup);
    frame.setContentSize({frame.getContentSize().width, frame.getContentSize().height + grow});
    frame.setPositionY(frame.getPositionY() - grow / 2);
    mPromptBand = height;
  }
  // Needed even when the height is unchanged, since a closed popup was parked and has to be
  // brought back.
  popup.setPosition(screenCenter() + Point{0, mPromptBand / 2});
}

void LevelChooseDialog::createAwardScroll(const SceneCfgDef& copy) {
  // Clears the rows of the former copy and stops its timer before the new list is built.
  destroyAwardScroll();
  auto& list = child<ScrollView>(kAwardScroll);
  const Size area = list.getViewSize();
  const float rowHeight = area.height / kAwardRows;
  // Only the popup is raised by the prompt's band; the pet elite panel is not, and its list gets
  // no lift.
  const Point lift{0, &arrowHolder() == &node(kPopup) ? mPromptBand / 2 : 0};
  // The list belongs to the window, not to the panel it appears in, so it is placed by adding up
  // the panel's centre, lift and area.
  list.setPosition(screenCenter() + lift + under(arrowHolder()).node(kAwardArea).getPosition());

  const std::vector<const ItemCfgDef*> items = dropsByQuality(copy);
  // Starts in the middle of the bottom row and climbs. In a view 120 high the rows are 30 each,
  // with middles at 15, 45, 75 and so on.
  Point place(area.width / 2, rowHeight / 2);
  for (const ItemCfgDef* item : items) {
    addLabel(list, item->ReadStr("name"), 22, place, UIMgr::getColorfromInI(item->ReadInt("qua")));
    addSprite(list, "Attri_CutoffLine.png", place - Point(0, 15)).setScaleX(0.5f);
    place.y += rowHeight;
  }
  list.setContainerSize({area.width, rowHeight * static_cast<float>(items.size())});
  list.scrollToStart();
  list.setRestOffset(list.getContentOffset());
  // Up to four items fit without scrolling, so no timer is started and the arrows stay hidden.
  if (std::ssize(items) > kAwardRows) schedule(&LevelChooseDialog::updateFliping, 0.1f);
}

void LevelChooseDialog::destroyAwardScroll() {
  auto& list = child<ScrollView>(kAwardScroll);
  list.getContainer()->removeAllChildren();
  park(list);
  unschedule(&LevelChooseDialog::updateFliping);
  // With the timer stopped nothing else would hide the arrows, so it is done here.
  for (const Tag arrow : {kMoreAbove, kMoreBelow}) under(arrowHolder()).node(arrow).setVisible(false);
}

// Both panels have an award area and two arrows under the same tags. Callers also compare the
// returned address to learn which panel is in use.
Node& LevelChooseDialog::arrowHolder() const {
  return mCopyKind == SceneType::PetEliteCopy ? node(kPetElitePanel) : node(kPopup);
}

void LevelChooseDialog::updateFliping() {
  showScrollArrows(child<ScrollView>(kAwardScroll), under(arrowHolder()).node(kMoreAbove),
                   under(arrowHolder()).node(kMoreBelow));
}

// Guidance

bool LevelChooseDialog::guidesToFirstCopy() const {
  // Each lesson belongs to one kind: a pet elite flag does not start guidance among the elite
  // copies, nor the other way round.
  const NewGuildMgr* guides = NewGuildMgr::mCurrent;
  if (!guides) return false;
  return (mCopyKind == SceneType::PetEliteCopy && guides->mPetEliteGuide) ||
         (mCopyKind == SceneType::EliteCopy && guides->mTrialCopyGuide);
}

bool LevelChooseDialog::petEliteGuided() { return NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mPetEliteGuide; }

void LevelChooseDialog::endPetEliteGuide() {
  if (NewGuildMgr::mCurrent) NewGuildMgr::mCurrent->mPetEliteGuide = false;
}

void LevelChooseDialog::goToOpenPetEliteCopyGuidance() {
  auto* grid = dynamic_cast<LevelChooseContainer*>(copies().getContainer());
  if (!grid) return;
  // The tap comes later, perhaps after the grid is gone, so the callback holds it weakly and then
  // does nothing.
  const auto tapFirst = [grid = Weak<LevelChooseContainer>(grid)] {
    if (grid) grid->chooseFirstCopy();
  };
  constexpr Size kCell{180, 150};
  ForceGuidanceTips* tip =
      addGuidance(kCell, tapFirst, grid->getContainerFristWorldPos(), kTextTapFirstCopy, kArrowUp, {20, 20});
  // Over the cell the window's top border leaves less room than a bubble's swing: the bubble may stand under the
  // strip of the copy's battle force, which is the copy's too.
  if (tip) tip->keepBubbleClearOf(grid->firstCopysCell(kCell));
}

void LevelChooseDialog::goToCopyGuidance() {
  const MenuItem& enter = menuItem(kPopup, kButtonRow, kButtons, kEnter);
  ForceGuidanceTips* tip = addGuidance({96, 96}, {this, &LevelChooseDialog::onMenuItemGotoCityClicked},
                                       enter.getWorldPosition(), kTextGoIn, kArrowLeft, {-30, 5});
  // The lesson counts as given even if no tip could be made. The next popup therefore has Sweep
  // enabled, and a refill no longer points at the first copy. NewGuildMgr::mCurrent must exist
  // when this is called.
  NewGuildMgr::mCurrent->mTrialCopyGuide = false;
  if (!tip) return;
  // The bubble stays in the popup whose button it names, clear of the whole button.
  tip->keepBubbleClearOf(enter.getWorldBoundingBox());
  tip->keepBubbleInside(popupFrame(node(kPopup)).getWorldBoundingBox());
  // A player who would rather not go in now leaves by the popup's close, as without the lesson, which is over.
  tip->leaveFree(node(kPopup), "onMenuItemDialogCloseClicked");
}

ForceGuidanceTips* LevelChooseDialog::addGuidance(Size area, DialogCallback onTap, Point target, int text, int arrow,
                                                  Point offset) {
  constexpr bool kOwnMask = false;  // a full one would close the chooser
  ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
      area, std::move(onTap), target, nullptr, localText(text), arrow, target, offset, 0, kOwnMask);
  // Callers have to expect null and skip their own adjustments to the tip.
  if (!tip) return nullptr;
  // onEnter moved this node to the world's origin, so a target in world coordinates can be used
  // here unchanged.
  node(kGuidance).addChild(tip);
  // The player reads the buttons beside the one it points at, such as a grey Sweep. The words are kept clear only of
  // a bubble that knows what it must not cover: here the area that takes the tap.
  tip->keepBubbleClearOf(Rect(target - Point(area.width / 2, area.height / 2), area));
  tip->keepBubbleOffTheWordsOf(*this);
  return tip;
}

void LevelChooseDialog::HideGotoCopyDialog() {
  park(node(kPopup));
  node(kShade).setVisible(false);
  if (mQuestMarker) mQuestMarker->setVisible(true);
  park(node(kPurchase));
  // The pet trials' entry holds the loot list itself and empties it as it closes: a tap beside that entry, which
  // settles the page of copies behind it, leaves the entry open with its list.
  if (&arrowHolder() == &node(kPopup)) destroyAwardScroll();
}

void LevelChooseDialog::onMenuItemGotoCityClicked() {
  // Stands before the split by kind, so it holds for every way in from this button.
  if (!World::roleBagIsEmpty()) return;
  if (mCopyKind == SceneType::BlueprintCopy || mCopyKind == SceneType::PetCopy) {
    events::publish(ChosenCopyEntered{mCopyKind, mChosenCopy});
    return HideGotoCopyDialog();
  }
  if (mCopyKind == SceneType::EliteCopy) return askToEnterEliteCopy(mChosenCopy, false);
  // The kind is tested first, so that the lock is not taken for a kind that sends nothing. A lock
  // already held stops a second tap from sending the request again.
  if (mCopyKind != SceneType::NormalCopy || !Utils::lockTcpMsg(RequestLock::EnterGeneralCopy)) return;
  req_enter_general_copy request;
  request.sceneId = mChosenCopy;
  Tcp::send(request);
  coreSide().setLastTownId(role().getSceneID());
}

void LevelChooseDialog::onMenuItemInviteFriends() {
  if (mCopyKind == SceneType::HireCopy) {
    // Turns the popup back to its ordinary buttons; setDialogContent chooses the row anew for the
    // next copy.
    node(kPopup, kButtonRow).setVisible(true);
    node(kPopup, kInviteRow).setVisible(false);
  }
  events::publish(ChosenCopyCompany{mCopyKind, mChosenCopy, this});
  HideGotoCopyDialog();
}

void LevelChooseDialog::onMenuItemWipeoutClicked() {
  // Both refusals leave the popup open, so the player can still enter the copy or close it.
  if (!canSweep(mChosenCopy)) return failTip(kTextSweepNotPassed);
  if (mCopyKind == SceneType::EliteCopy && !mayEliteSweep()) return;
  if (mCopyKind == SceneType::NormalCopy || mCopyKind == SceneType::BlueprintCopy ||
      mCopyKind == SceneType::EliteCopy) {
    events::publish(ChosenCopySwept{mCopyKind, mChosenCopy, this});
  }
  HideGotoCopyDialog();
}

bool LevelChooseDialog::mayEliteSweep() const {
  // A VIP level grants sweeping if it has a config with a positive number of times.
  const auto grants = [](int vipLevel) {
    const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(vipLevel);
    return vip && vip->elitehangeuptimes > 0;
  };
  if (grants(role().getVipLvl())) return true;
  // Asks whether any VIP level grants sweeping at all. If none does, the level rule below is not
  // applied and the sweep may go on.
  bool someLevelGrants = false;
  for (int level = 0; level <= VipPrivilegeCfg::getMaxLvl(); ++level)
    someLevelGrants = someLevelGrants || grants(level);
  const SceneCfgDef* copy = SceneCfg::getCfg(mChosenCopy);
  // Suppose VIP 3 grants sweeping, the player is VIP 0 and wipeoutLvl is 40: at level 35 the tip
  // names 40 and the answer is false, at level 40 it is true.
  if (!copy || !someLevelGrants || role().getLvl() >= copy->wipeoutLvl) return true;
  failTip(kTextSweepFromLevel, copy->wipeoutLvl);
  return false;
}

void LevelChooseDialog::askToEnterEliteCopy(int copyId, bool again) {
  // While the lock is held nothing is sent, so repeated taps make one request.
  if (!Utils::lockTcpMsg(RequestLock::EnterEliteCopy)) return;
  req_enter_elitecopy request;
  request.sceneId = copyId;
  request.again = again;
  Tcp::send(request);
}

// Buying entries

int LevelChooseDialog::purchasesMade() const {
  return mCopyKind == SceneType::EliteCopy ? role().getEliteBuyTimes() : role().getPetEliteBuyTimes();
}

int LevelChooseDialog::purchasesLeft() const {
  // The VIP level's limit less the purchases made: a limit of 5 with 2 made leaves 3. The result
  // can be negative if more were made than the level allows, so callers compare with <= or <
  // rather than with equality. A level without a config allows none.
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(role().getVipLvl());
  return vip ? (mCopyKind == SceneType::EliteCopy ? vip->elitebuytimes : vip->operatepetbuytimes) - purchasesMade() : 0;
}

void LevelChooseDialog::showCostMoney(int count) {
  mPurchaseCount = count;
  const bool isElite = mCopyKind == SceneType::EliteCopy;
  int money = kCostNone;
  int total = 0;
  // The price depends on how many were bought before, so each entry is priced by its own number:
  // with 2 made and a count of 3, the numbers 2, 3 and 4 are added up. The sum saturates instead
  // of overflowing.
  for (int i = 0; i < count; ++i) {
    total = saturatedSum(
        total, BuyCfg::getCost(isElite ? BuyType::EliteCopy : BuyType::PetEliteCopy, purchasesMade() + i, money));
  }
  label(kPurchase, kPurchaseTitle).setString(localText(isElite ? kTextBuyElite : kTextBuyPetElite));
  label(kPurchase, kPurchaseCount).setString(fmt::format("x{}", count));
  Label& cost = label(kPurchase, kPurchaseCost);
  cost.setString(std::to_string(total));
  Sprite& icon = sprite(kPurchase, kPurchaseMoney);
  // Read after the new text is set, because the label's width changes with the number of digits.
  icon.setPosition(cost.getPosition() + Point(cost.getContentSize().width + 15, 0));
  // money holds the currency of the last price asked for; with a count of 0 it stays kCostNone and
  // the icon keeps its picture.
  if (money == kCostRmb || money == kCostGold) icon.setImage(money == kCostRmb ? "Diamond.png" : "Gold.png");
}

void LevelChooseDialog::onMenuItemBuyNUmClicked() {
  if (purchasesLeft() <= 0) return failTip(kTextNoPurchases);
  node(kPurchase).setPosition(screenCenter());
  // Prices the stored count afresh, as the number of purchases made may have changed since the
  // last time.
  showCostMoney(mPurchaseCount);
}

void LevelChooseDialog::onMenuItemBuyTimesClicked() {
  mCopyKind == SceneType::EliteCopy ? buyEntries<req_buy_elitetimes>(mPurchaseCount)
                                    : buyEntries<req_buy_petelitetimes>(mPurchaseCount);
  // After sending, because this resets mPurchaseCount to 1.
  onMenuItemCancelClicked();
}

void LevelChooseDialog::onMenuItemCancelClicked() {
  HideGotoCopyDialog();
  // The next opening starts from a single entry, not from the count left here.
  showCostMoney(1);
}
