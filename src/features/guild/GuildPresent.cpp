/*
 * Runs the donation panel, which can open over the guild hall, the shop or the skill screen. The
 * host's mPresentLayer slot holds the open panel: opening needs an empty slot, closing empties it.
 * A player with no donations sees the first-donation group, others the personal one, next to the
 * guild's own group. Buttons send a request by kind, and ackPresent shows the gains and redraws
 * prices, balances and hosts. GuildPlayerMgr and GuildRoomMgr must have a current instance
 * throughout, as their records are read unchecked.
 */
#include "features/guild/GuildPresent.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "config/guild/GuildCfgMgr.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildPeopleMgrs.h"
#include "features/guild/GuildScreenEvents.h"
#include "features/guild/GuildSkill.h"
#include "features/guild/GuildUI.h"
#include "graph/Kit.h"
#include "protocol/messages/Guild.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// Labels are looked up inside their group, so each label's tag belongs with the group whose
// hundred it shares: 1301 to 1305 lie in 1300.
enum Tag {
  kFirstGroup = 1100,
  kGuildGroup = 1200,
  kGuildPrice = 1201,
  kGuildLeft = 1202,
  kPersonalGroup = 1300,
  kPersonalLeft = 1301,
  kGoldPrice = 1302,
  kDiamondPrice = 1303,
  kGold = 1304,
  kDiamonds = 1305,
};
enum TextId { kTextVipNeeded = 66704, kTextGuildGains = 11886, kTextGoldGains = 66705 };
// These values go out in the donation request, and ackPresent tells the kinds apart by the same
// ones.
enum Kind { kGuildDiamonds = 1, kPersonalGold = 2, kPersonalDiamonds = 4 };
constexpr int kCentredLanguage = 2;
constexpr int kOnHostDepth = 300;

const GuildPlayerData& player() { return GuildPlayerMgr::mCurrent->mData; }
const GuildLvlDef* levelRow() { return GuildCfgMgr::getGuildLvlDef(GuildRoomMgr::mCurrent->guildLevel()); }

/// The host's slot for its panel, or null when that host is not open.
/// What is left of `allowed` after `used`, below zero too.
int left(int allowed, int used) { return saturatedInt(static_cast<double>(allowed) - used); }

/// The screen that hosts the panel; it is open when its slot is found.
Node* hostScreen(int host) {
  switch (host) {
    case GuildPlayerMgr::kHall: return uiMgr().find<GuildUI>();
    case GuildPlayerMgr::kShop: return openGuildShop();
    // Any value other than the hall or the shop lands on the skill screen; showPresentByStata
    // calls this only after hostSlot has accepted the host.
    default: return uiMgr().find<GuildSkill>();
  }
}

UILayer** hostSlot(int host) {
  switch (host) {
    case GuildPlayerMgr::kHall:
      if (GuildUI* hall = uiMgr().find<GuildUI>()) return &hall->mPresentLayer;
      break;
    case GuildPlayerMgr::kSkills:
      if (GuildSkill* skills = uiMgr().find<GuildSkill>()) return &skills->mPresentLayer;
      break;
    case GuildPlayerMgr::kShop:
      // The shop comes back as a general node, so the cast finds the slot; a screen that is no
      // GuildPresentHost counts as having none.
      if (auto* shop = dynamic_cast<GuildPresentHost*>(openGuildShop())) return &shop->mPresentLayer;
      break;
    default: break;
  }
  return nullptr;
}

}  // namespace

ZORQ_SCREEN(GuildPresent, .layout = "GuildPresent.layout");

void showPresentByStata(int state) {
  UILayer** slot = hostSlot(state);
  // Stops when the host is closed or already shows a panel. A failed load below leaves the slot
  // empty, so a later call can try again.
  if (!slot || *slot) return;
  auto* panel = UILayer::load<GuildPresent>();
  if (!panel) return;
  // The host is set before the panel enters the tree, because closing needs it to find the slot
  // again.
  panel->setHost(state);
  *slot = panel;
  hostScreen(state)->addChild(panel, kOnHostDepth);
  uiMgr().fillSlot(*panel);
}

// Returns the first panel found, in the order hall, shop, skills. The downcast relies on these
// slots holding nothing but a GuildPresent.
GuildPresent* GuildPresent::openPanel() {
  for (const int host : {GuildPlayerMgr::kHall, GuildPlayerMgr::kShop, GuildPlayerMgr::kSkills}) {
    UILayer** slot = hostSlot(host);
    if (slot && *slot) return static_cast<GuildPresent*>(*slot);
  }
  return nullptr;
}

void GuildPresent::reqPresent(int kind) {
  req_guild_donate request;
  request.kind = kind;
  Tcp::send(request);
}

GuildPresent::GuildPresent() {
  on("onMenuItemCloseClick", &GuildPresent::onMenuItemCloseClick);
  on("onMenuItemPresentDiamondClick", &GuildPresent::onMenuItemPresentDiamondClick);
  on("onMenuItemPresentBatClick", &GuildPresent::onMenuItemPresentBatClick);
  on("onMenuItemPresentGoldClick", &GuildPresent::onMenuItemPresentGoldClick);
  on("onMenuItemFirstPresentClick", &GuildPresent::onMenuItemFirstPresentClick);
  answerKeys("", "onMenuItemCloseClick");
  takeAllTouches(1);
  blockTouchesBehind();
}

void GuildPresent::onEnter() {
  UILayer::onEnter();
  const int donations = player().donations;
  if (donations > 0) {
    showPersonalGroup();
    showPrices(donations);
  } else {
    node(kFirstGroup).setPosition({World::getWidth() / 2, World::getHeight() / 2});
    park(node(kPersonalGroup));
    // The personal group is parked but gets its prices now, because the first donation swaps it in
    // without filling them.
    showPrices(0);
  }
  showRmbTimes();
  label(kGuildGroup, kGuildPrice).setString(Utils::makeStr("%d", GuildCfgMgr::getGuildPresentRmbDef()->DonateRmb));
  refreshPresentGoldAndRmb();
}

void GuildPresent::showPersonalGroup() {
  park(node(kFirstGroup));
  const bool centred = MultiLanguageAdapter::Instance().getLanguageType() == kCentredLanguage;
  // One language type gets the exact middle, the others sit a little off it: at a screen height of
  // 1000, y is 500 or 457.
  node(kPersonalGroup).setPosition({World::getWidth() / 2, World::getHeight() * (centred ? 0.5f : 0.457f)});
  const GuildLvlDef* level = levelRow();
  // Without a config row for the guild's level the allowance counts as 0, so 2 donations would
  // show -2.
  label(kPersonalGroup, kPersonalLeft)
      .setString(Utils::makeStr("%d", left(level ? level->DonateGoldBatNum : 0, player().donations)));
}

// `row` is the number of donations already made, which picks the price of the next one: row 0
// prices the first. Without such a row the labels stay as they are.
void GuildPresent::showPrices(int row) {
  const GuildPresentDef* prices = GuildCfgMgr::getGuildSelfPresentDef(row);
  if (!prices) return;
  label(kPersonalGroup, kGoldPrice).setString(UIMgr::setShowNum(prices->DonateGold));
  label(kPersonalGroup, kDiamondPrice).setString(Utils::makeStr("%d", prices->DonateRmbSelf));
}

void GuildPresent::showRmbTimes() {
  const GuildLvlDef* level = levelRow();
  label(kGuildGroup, kGuildLeft)
      .setString(Utils::makeStr(
          "%d", left(level ? level->DonateRmbNum : 0, GuildRoomMgr::mCurrent->mData.paidDonationsToday)));
}

void GuildPresent::refreshPresentGoldAndRmb() {
  const MainRole* role = World::mMainRole;
  label(kPersonalGroup, kGold).setString(UIMgr::setShowNum(role ? role->getGold() : 0));
  label(kPersonalGroup, kDiamonds).setString(Utils::makeStr("%d", role ? role->getRmb() : 0));
}

// Feeds the held records back through the functions that take server answers, so open hosts are
// told at once without waiting for a new one.
void GuildPresent::refreshHostRecords() {
  GuildRoomMgr::mCurrent->ackGuildRoomData(GuildRoomMgr::mCurrent->mData);
  GuildPlayerMgr::mCurrent->ackGuildPlayerData(player());
}

void GuildPresent::ackPresent(int kind) {
  // Must already include the donation being confirmed, since the personal rows below are counted
  // from it.
  const int donations = player().donations;
  if (kind == kGuildDiamonds) {
    const GuildPresentRmbDef& row = *GuildCfgMgr::getGuildPresentRmbDef();
    label(kGuildGroup, kGuildPrice).setString(Utils::makeStr("%d", row.DonateRmb));
    refreshPresentGoldAndRmb();
    successTip(kTextGuildGains, row.Rmbaddwealth, row.Rmbaddcontribute, row.Rmbaddfeats, row.Rmbaddoverbuild);
    refreshHostRecords();
    // Comes after the hosts were refreshed from the held record, and fetches the guild's current
    // figures from the server.
    GuildRoomMgr::reqGuildInfo();
    return;
  }
  if (kind != kPersonalGold && kind != kPersonalDiamonds) return;
  // The gains come from the row of the donation just made, the new prices from the row after it.
  // With donations now at 3, row 2 gives the gains and row 3 the next prices.
  if (const GuildPresentDef* made = GuildCfgMgr::getGuildPresentDef(saturatedSum(donations, -1))) {
    if (kind == kPersonalGold) {
      successTip(kTextGoldGains, made->Goldaddcontribute, made->Goldaddfeats);
    } else {
      successTip(kTextGuildGains, made->addwealth, made->addcontribute, made->addfeats, made->addoverbuild);
    }
  }
  if (!GuildCfgMgr::getGuildPresentDef(donations)) return;  // the table's end: the labels keep their values
  showPrices(donations);
  refreshPresentGoldAndRmb();
  const GuildLvlDef* level = levelRow();
  label(kPersonalGroup, kPersonalLeft)
      .setString(Utils::makeStr("%d", left(level ? level->DonateGoldBatNum : 0, donations)));
  refreshHostRecords();
}

// Tells the player the level needed when it refuses; with no main role it refuses too.
bool GuildPresent::vipAllowsDiamonds() {
  const int needed = GuildCfgMgr::getDonateRmbVipLvl();
  if (World::mMainRole && World::mMainRole->getVipLvl() >= needed) return true;
  failTip(kTextVipNeeded, needed);
  return false;
}

void GuildPresent::onMenuItemPresentGoldClick() {
  // The request goes out only if the lock is granted. Gold needs no VIP level.
  if (Utils::lockTcpMsg(RequestLock::GuildDonate)) reqPresent(kPersonalGold);
}

void GuildPresent::onMenuItemPresentDiamondClick() {
  // Checked before the lock, so a refusal does not take it with no request to follow.
  if (!vipAllowsDiamonds()) return;
  if (Utils::lockTcpMsg(RequestLock::GuildDonate)) reqPresent(kGuildDiamonds);
}

void GuildPresent::onMenuItemPresentBatClick() {
  if (!vipAllowsDiamonds()) return;
  if (Utils::lockTcpMsg(RequestLock::GuildDonate)) reqPresent(kPersonalDiamonds);
}

void GuildPresent::onMenuItemFirstPresentClick() {
  reqPresent(kPersonalDiamonds);
  // Swaps the groups without waiting for the answer. The count left is drawn from the donations
  // held at this moment, and ackPresent redraws it.
  showPersonalGroup();
}

void GuildPresent::onMenuItemCloseClick() {
  // Found before the panel leaves its parent, which may free it along with mPresentStata. The slot
  // itself belongs to the host, so it can still be emptied afterwards.
  UILayer** slot = hostSlot(mPresentStata);
  removeFromParent();
  if (slot) *slot = nullptr;
}
