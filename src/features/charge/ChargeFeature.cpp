// The one place that joins charging and VIP to the game: the managers of the welcome gift, the month card and the
// charge activities, their requests of the start-up burst, the HUD's buttons and dots, and what the HUD and the
// character's figures tell them.

#include "engine/actions/Actions.h"
#include "features/charge/Charge.h"
#include "features/charge/ChargeActivityMgr.h"
#include "features/charge/ChargeGlow.h"
#include "features/charge/ChargeRebateMgr.h"
#include "features/charge/FirstChargeAwardMgr.h"
#include "features/charge/MonthCardMgr.h"
#include "features/charge/VipUI.h"
#include "hooks/CopyEvents.h"
#include "hooks/DayEvents.h"
#include "hooks/Feature.h"
#include "hooks/HudEvents.h"
#include "hooks/RedDots.h"
#include "hooks/RoleEvents.h"
#include "hooks/VipEvents.h"
#include "protocol/messages/Link.h"
#include "tcp/Tcp.h"
#include "uilogic/hud/MainUI.h"

namespace {

constexpr float kActivityDelay = 0.8f;  // for the server's time to arrive first

// Asks for the server's time, then opens the screen after a short delay that runs as an action on
// the HUD. The delay is a fixed wait, not tied to the answer, so a slow reply can still come after
// the screen has opened.
void openChargeActivities() {
  Tcp::send(req_server_time{});
  if (chargeActivityMgr* activities = chargeActivityMgr::current()) activities->initTypeInclude();
  MainUI* hud = MainUI::current();
  // With no HUD there is no node to run the delay on, so the screen opens at once.
  if (!hud) return showChargeActivity();
  hud->runAction(
      engine::act::sequence({engine::act::delay(kActivityDelay), engine::act::call([] { showChargeActivity(); })}));
}

// Records which screen the player wants and then requests the data; nothing is opened here. True
// raises mOpenCardScreen and leaves mOpenAwardScreen as it was, while false lowers the first and
// raises the second. Without a manager there is nowhere to keep the choice, so no request is sent.
void openMonthCard(bool cardScreen) {
  monthCardMgr* cards = monthCardMgr::current();
  if (!cards) return;
  cards->mOpenCardScreen = cardScreen;
  if (!cardScreen) cards->mOpenAwardScreen = true;
  monthCardMgr::reqMonthCardDatas();
}

}  // namespace

// The lambdas below run long after this registration, so they look up a manager through current()
// at the time of the call and test it before use, rather than holding on to a pointer.
ZORQ_FEATURE(Charge) {
  feature.manager(FirstChargeAwardMgr::mCurrent, ManagerRank::FirstChargeAward);
  feature.manager(monthCardMgr::mCurrent, ManagerRank::MonthCard);
  feature.manager(chargeActivityMgr::mCurrent, ManagerRank::ChargeActivity);

  feature.startUp(BurstRank::MonthCard, [] {
    if (monthCardMgr* cards = monthCardMgr::current()) {
      // The player's buttons send this same request with a flag raised. Lowering both here marks
      // the start-up request as one that fetches data without a wish to open a screen.
      cards->mOpenCardScreen = false;
      cards->mOpenAwardScreen = false;
    }
    monthCardMgr::reqMonthCardDatas();
    monthCardMgr::reqMonthRechargeGetRmb();
  });
  feature.startUp(BurstRank::RedSpringAward, [] { chargeActivityMgr::reqInitRedSprAwardData(); });
  feature.startUp(BurstRank::ChargeGroups, [] { chargeActivityMgr::reqGroupInfo(); });

  for (const char* handler : {"onMenuItemVipClicked", "onMenuItemChargeClicked"}) {
    feature.button({.handler = handler, .action = [] { showVipUI(); }, .steps = kStandFirst});
  }
  // This opens the same screen as the VIP entry of the charge award hub; the first charge's award
  // has its own function, used by the next button.
  feature.button({.handler = "onMenuItemVipBagClicked", .action = [] { showFirstChargeUI(); }, .steps = kStandFirst});
  feature.button({.handler = "onMenuItemFirstChargeAwardClicked",
                  .action = [] { showFirstChargeAwardUI(); },
                  .steps = kStandFirst});
  // This button and the next differ only in the flag passed: true asks for the card screen, false
  // for the award hub.
  feature.button(
      {.handler = "onMenuItemMonthCardClicked", .action = [] { openMonthCard(true); }, .steps = kStandFirst});
  feature.button(
      {.handler = "onMenuItemChargeAwardClicked", .action = [] { openMonthCard(false); }, .steps = kStandFirst});
  // Neither this button nor the rebate one below sets steps, unlike the buttons above, which pass
  // kStandFirst.
  feature.button({.handler = "onMenuItemChargeActClicked", .action = openChargeActivities});
  feature.button({.handler = "onMenuItemChargeRebateClicked", .action = [] {
                    // The returned instance is not used; the call only has to come before the
                    // request. The rebate manager is not among those registered above.
                    ChargeRebateMgr::getInstance();
                    ChargeRebateMgr::reqChargeRebateData();
                  }});

  // A dot's test answers false while its manager is absent, so the dot stays off until there is
  // one to ask.
  feature.redDot("firstChargeAward", [] {
    const FirstChargeAwardMgr* manager = FirstChargeAwardMgr::current();
    return manager && manager->isFirstChargeGetAward();
  });
  feature.redDot("chargeActivity", [] {
    const chargeActivityMgr* activities = chargeActivityMgr::current();
    return activities && activities->checkIsShowRedSpr();
  });
  // Both dots share one test, so whatever changes its result has to refresh the two together, as
  // the VipStandingChanged handler does.
  feature.redDot("vip", charge::hasVipGift);
  feature.redDot("vipBag", charge::hasVipGift);
  // The charge award hub uses this same check for its month card glow, so the dot and the glow
  // follow one rule.
  feature.redDot("monthCard", [] {
    const monthCardMgr* cards = monthCardMgr::current();
    return cards && cards->checkHasMonthCardAward();
  });

  feature.on<TownHudBuilt>([](const TownHudBuilt&) {
    if (const FirstChargeAwardMgr* manager = FirstChargeAwardMgr::current()) manager->showOnHud();
    charge::showChargeIcons();
    charge::refreshChargeGlow();
  });
  // The width comes back through the pointer and sets the figure's place in its holder: a width of
  // 40 puts it at (40, 0). Without a figure or a holder nothing is attached.
  feature.on<VipLevelShown>([](const VipLevelShown& shown) {
    float width = 0;
    engine::Node* figure = VipUI::showVipLevel(shown.level, shown.tag, &width);
    if (!figure || !shown.holder) return;
    figure->setPosition({width, 0});
    shown.holder->addChild(figure);
  });
  // The answer goes back through the pointer carried in the event, and the sender decides where to
  // attach the node. No width is wanted here, hence the null argument.
  feature.on<VipBadgeWanted>([](const VipBadgeWanted& wanted) {
    if (wanted.badge) *wanted.badge = VipUI::showVipLevel(wanted.level, wanted.tag, nullptr);
  });
  feature.on<VipStandingChanged>([](const VipStandingChanged&) {
    charge::refreshChargeGlow();
    RedDots::refresh("vip");
    RedDots::refresh("vipBag");
  });
  // Energy and paid currency changes each repeat the start-up request, so the award data is
  // fetched anew instead of being worked out here.
  feature.on<EnergyChanged>([](const EnergyChanged&) { chargeActivityMgr::reqInitRedSprAwardData(); });
  feature.on<PaidCurrencyChanged>([](const PaidCurrencyChanged&) { chargeActivityMgr::reqInitRedSprAwardData(); });
}
