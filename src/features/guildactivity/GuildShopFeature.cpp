// The one place that joins the guild shop's screen to its manager's news, and to the guild's donations.

#include "common/MultiLanguageAdapter.h"
#include "features/guild/Guild.h"
#include "features/guildactivity/GuildShop.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

// The shop screen is looked up afresh for each event rather than kept, so an event that finds none
// is dropped.
ZORQ_FEATURE(GuildShop) {
  feature.on<GuildShopNews>([](const GuildShopNews& news) {
    GuildShop* shop = uiMgr().find<GuildShop>();
    if (!shop) return;
    switch (news.what) {
      case GuildShopNews::kListed: return shop->initControl();
      case GuildShopNews::kRefreshable: return shop->setFreshImageState(true);
      case GuildShopNews::kRefreshed: return shop->upShopList();
      case GuildShopNews::kBought: return shop->buyGoodsSuccess();
      case GuildShopNews::kRefused: return shop->showPromptMsg(localText(news.textId));
    }
  });
  // The reply travels back through the pointer carried by the event: the asker gets the found
  // screen written there, or null.
  feature.on<GuildShopAsked>([](const GuildShopAsked& asked) { *asked.shop = uiMgr().find<GuildShop>(); });
  feature.on<GuildDonated>([](const GuildDonated& donated) {
    // A donation made from another host skips the lookup and leaves the shop's gold and
    // contribution as drawn.
    GuildShop* shop = donated.host == GuildPlayerMgr::kShop ? uiMgr().find<GuildShop>() : nullptr;
    if (!shop) return;
    shop->refreshGoldAndRmb();
    shop->refreshPersonContirbute();
  });
}
