/*
 * Runs a hub of two entries, a VIP one and a month card one, whose nodes are all reached by paths
 * of numeric tags. On entering the stage it works out the locks once, draws the glows, and then
 * listens for MonthCardsChanged, which redraws the glows but not the locks. The buttons take the
 * hub down and steer what follows through two flags on the month card manager, written before its
 * data is requested.
 */
#include "features/charge/ChargeAward.h"

#include "common/MultiLanguageAdapter.h"
#include "config/role/RoleCfg.h"
#include "config/shop/ChargeCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "features/charge/Charge.h"
#include "features/charge/ChargeEvents.h"
#include "features/charge/ChargeGlow.h"
#include "features/charge/MonthCardMgr.h"
#include "graph/Graph.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // A part's tag is its entry's tag plus the part's offset, so the month card's lock mark is 1300
  // + 2 = 1302. An entry's number can't change without its parts in the layout changing too.
  kEntries = 1000,
    kButtons = 1100, kVipButton = 1101, kMonthCardButton = 1102,
    kVipEntry = 1200, kMonthCardEntry = 1300,
      kEntryLabel = 1, kLockMark = 2, kLockText = 3, kEntryPicture = 4,  // added to the entry's tag
    kGlow = 30000,
};
// clang-format on
enum Text { kTextNotOpen = 10530, kTextOpensAt = 11357, kTextSoon = 66904 };

/// Locks an entry below the level of its guidance row.
void lockBelowLevel(ChargeAward& hub, const char* guidance, int entry, int button) {
  // Both lock nodes are hidden first, so the early return below leaves an open entry without a
  // lock.
  hub.node(kEntries, entry, entry + kLockMark).setVisible(false);
  hub.node(kEntries, entry, entry + kLockText).setVisible(false);
  const Newguidance* row = NewguidanceCfg::getCfgByName(guidance);
  // A missing guidance row or main role counts as no lock. Reaching the level exactly is enough:
  // with a row level of 30, a role at 30 passes and one at 29 is locked.
  if (!row || !World::mMainRole || World::mMainRole->getLvl() >= row->level) return;
  // A level above the role cap can never be reached, so the text then names no level: with a cap
  // of 100, a row of 999 reads as not open, while 60 is shown as the level to reach.
  const std::string text =
      row->level > RoleCfg::getMaxRoleLvl() ? localText(kTextNotOpen) : localText(kTextOpensAt, row->level);
  hub.node(kEntries, entry, entry + kLockMark).setVisible(true);
  Label& lock = hub.label(kEntries, entry, entry + kLockText);
  lock.setVisible(true);
  lock.setString(text);
  hub.menuItem(kEntries, kButtons, button).setEnabled(false);
}

}  // namespace

ZORQ_SCREEN(ChargeAward, .layout = "ChargeAward.layout", .depth = 322, .mode = ScreenMode::Full);

void showmChargeAwardUI() { uiMgr().show<ChargeAward>(); }

ChargeAward::ChargeAward() {
  on("onMenuItemVIPAwardClicked", [this] {
    uiMgr().removeLayer(this, false);
    if (monthCardMgr* cards = monthCardMgr::current()) cards->mOpenAwardScreen = false;
    showFirstChargeUI();
  });
  on("onMenuItemMonthCardClicked", [this] {
    uiMgr().removeLayer(this, false);
    if (monthCardMgr* cards = monthCardMgr::current()) {
      // Both flags are set before the request goes out, since its answer comes later and finds
      // them as they stand then.
      cards->mOpenCardScreen = true;
      cards->mOpenAwardScreen = false;
    }
    monthCardMgr::reqMonthCardDatas();
  });
  on("onMenuItemCloseClicked", [this] {
    uiMgr().removeLayer(this, true);
    if (monthCardMgr* cards = monthCardMgr::current()) cards->mOpenAwardScreen = false;
  });
  // A dialog under its veil: a tap beside it walks no hero through the town.
  blockTouchesBehind();
}

void ChargeAward::onEnter() {
  UILayer::onEnter();
  showOpenState();
  showChargeEffct();
  mHeard.on<MonthCardsChanged>([this](const MonthCardsChanged&) { showChargeEffct(); });
}

void ChargeAward::onExit() {
  // The listener captures this hub, so it must be dropped before the hub leaves the stage.
  mHeard.clear();
  UILayer::onExit();
}

void ChargeAward::showOpenState() {
  lockBelowLevel(*this, "vip", kVipEntry, kVipButton);
  lockBelowLevel(*this, "monthcard", kMonthCardEntry, kMonthCardButton);
  // This has to follow lockBelowLevel, which hides the lock nodes and would wipe out this lock.
  // When both apply, the text set here replaces the level text.
  const monthCardMgr* cards = monthCardMgr::current();
  if (!cards) return;
  const MonthCardCfg* period = MonthCardCfgMgr::getMonthCardCfgByTime(cards->mCardTime);
  // The period found may still lie ahead: with mCardTime at 1000 and a start of 2000 the entry is
  // locked, provided mCardInactive is not 0. A start equal to mCardTime doesn't lock it.
  if (period && period->getStartTime() > cards->mCardTime && cards->mCardInactive != 0) {
    node(kEntries, kMonthCardEntry, kMonthCardEntry + kLockMark).setVisible(true);
    Label& lock = label(kEntries, kMonthCardEntry, kMonthCardEntry + kLockText);
    lock.setVisible(true);
    lock.setString(localText(kTextSoon));
    menuItem(kEntries, kButtons, kMonthCardButton).setEnabled(false);
  }
}

void ChargeAward::showChargeEffct() {
  const monthCardMgr* cards = monthCardMgr::current();
  const bool vipWaits = charge::hasVipGift();
  const bool dayWaits = cards && cards->checkHasMonthCardAward();
  for (const auto& [entry, waits] : {std::pair{kVipEntry, vipWaits}, std::pair{kMonthCardEntry, dayWaits}}) {
    Node& holder = node(kEntries, entry);
    // The old glow goes first, so repeated calls neither stack glows nor leave one on an entry
    // where nothing waits any more.
    holder.removeChildByTag(kGlow);
    if (!waits) continue;
    // Round the entry's picture, clear of its caption below.
    Node& glow = addNode(holder, node(kEntries, entry, entry + kEntryPicture).getPosition(), kGlow);
    createEffect(glow);
    // The glow's depth of 1 against the caption's 10 keeps the caption drawn on top.
    glow.setDepth(1);
    node(kEntries, entry, entry + kEntryLabel).setDepth(10);
  }
}

void ChargeAward::createEffect(Node& node) {
  const ResCfg* resource = ResCfg::getCfg(SeparateResIDs::sFunnyActEffectID);
  // Without a resource row there is no animation name to play, so the glow node stays empty.
  if (!resource) return;
  Graph* effect = Graph::create(SeparateResIDs::sFunnyActEffectID, ObjType::UIEffect);
  effect->loadAnimate();
  node.addChild(effect);
  effect->runAnimation(resource->getAnimationName(), true, false);
}
