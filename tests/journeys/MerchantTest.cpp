// The mystic merchant: the ordinary goods with a free refresh, the special offers bought by the pair, the exchanges,
// what the server refuses, and odd lists.

#include <fmt/format.h>

#include <climits>

#include "app/game/Game.h"
#include "config/role/ItemCfg.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/merchant/MySticMerchantMgr.h"
#include "features/merchant/MySticMerchantUI.h"
#include "practice_server/features/Bag.h"
#include "protocol/messages/Merchant.h"
#include "support/SizeNames.h"
#include "support/game/Contrast.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"

using namespace testing;
using practice::Session;
using test::Journey;

namespace {

enum { kNormal = 1, kSpecial = 3, kExchange = 4 };
enum { kRingExchange = 4, kRing = 1041, kRingPrint = 140, kRingPart = 1 };

const Journey::Hero kShopper{.name = "Robin", .level = 12};

void stockUp(practice::Character& character) {
  character.rmb = 300;
  character.gold = 20000;
  practice::fillBag(character, {{102, 12}, {901, 2}});
}

MySticMerchantUI* shop() { return uiMgr().find<MySticMerchantUI>(); }
MySticMerchantMgr& merchant() { return *MySticMerchantMgr::mCurrent; }

/// Waits until the view of the current page is built from what the server sent.
void waitForGoods(Journey& journey) {
  journey.waitForAnswers();
  journey.waitUntil([] { return shop() && shop()->goodsView(); }, "the merchant's goods");
}

void openShop(Journey& journey) {
  press(journey, "onMenuItemMysticShopClicked");
  journey.waitUntil([] { return shop() != nullptr; }, "the mystic merchant");
  waitForGoods(journey);
}

/// Opens the exchanges and buys the wanderer's ring for its pelts.
void exchangePeltsForTheRing(Journey& journey) {
  press(journey, "onMenuItemPropsExchangeClicked");
  waitForGoods(journey);
  journey.tapHandler("onTouchUpInside", kRingExchange);
  journey.waitUntil([] { return uiMgr().find<BulkPurchaseDialogUI>() != nullptr; }, "the exchange dialog");
  journey.tapText("Buy");
}

std::string pageLabel() { return test::findByTags<engine::Label>(*shop(), {3000, 3001})->getString(); }

bool visible(const char* handler) { return test::findByHandler(*shop(), handler) != nullptr; }

TEST_F(Journey, MerchantSellsRefreshesOffersAndExchanges) {
  addCharacter(kShopper, stockUp);
  enterTown();
  openShop(*this);
  ASSERT_GE(merchant().getDataSize(kNormal), 2);
  EXPECT_EQ(pageLabel(), "1/1");
  EXPECT_TRUE(shows("Free: 1/1"));
  EXPECT_TRUE(visible("onMenuItemFreeRefresh"));
  stage().savePng("merchant/goods.png");

  // Buy the first goods of page 1; it leaves the page.
  const MysteriousInfo first = *merchant().getMySticMerchantDataByIndex(0, kNormal);
  const int goodsBefore = merchant().getDataSize(kNormal);
  const int diamonds = Game::mMainRole->getRmb();
  const std::int64_t gold = Game::mMainRole->getGold();
  tapHandler("onTouchUpInside", first.goodsId);
  waitUntil([] { return uiMgr().find<ShoppingCommonDialogUI>() != nullptr; }, "the shopping dialog");
  stage().savePng("merchant/buy.png");
  tapText("Buy");
  waitForText("Purchase complete.");
  waitForGoods(*this);
  EXPECT_EQ(merchant().getDataSize(kNormal), goodsBefore - 1);
  EXPECT_EQ(merchant().getMySticMerchantDataIndex(first.goodsId, kNormal), -1);
  EXPECT_EQ(Game::mMainRole->getRmb(), first.moneyType == 1 ? diamonds - first.goodsPrice : diamonds);
  EXPECT_EQ(Game::mMainRole->getGold(), first.moneyType == 2 ? gold - first.goodsPrice : gold);
  EXPECT_THAT(server().received<req_buyMysterious_goods>(),
              ElementsAre(Field(&req_buyMysterious_goods::timeStamp, merchant().getmTime())));

  // The day's free refresh draws the page anew; the next one costs diamonds.
  press(*this, "onMenuItemFreeRefresh");
  waitForGoods(*this);
  EXPECT_THAT(server().received<req_upMysterious_list>(),
              ElementsAre(Field(&req_upMysterious_list::productType, kNormal)));
  EXPECT_EQ(merchant().getUpdateNum(), 1);
  EXPECT_GE(merchant().getDataSize(kNormal), 2);
  EXPECT_FALSE(visible("onMenuItemFreeRefresh"));
  EXPECT_TRUE(visible("onMenuItemDiamondRefresh"));

  // Two of a limited offer, five to a player.
  press(*this, "onMenuItemOnsaleClicked");
  waitForGoods(*this);
  const int pouch = merchant().getMySticMerchantDataIndex(2, kSpecial);
  ASSERT_GE(pouch, 0);
  EXPECT_EQ(merchant().getMySticMerchantDataByIndex(pouch, kSpecial)->remainNum, 5);
  EXPECT_TRUE(shows("5 left"));
  EXPECT_TRUE(shows("25% off"));
  stage().savePng("merchant/onsale.png");
  tapHandler("onTouchUpInside", 2);
  waitUntil([] { return uiMgr().find<BulkPurchaseDialogUI>() != nullptr; }, "the quantity dialog");
  stage().tap(*test::findByTags(*uiMgr().find<BulkPurchaseDialogUI>(), {1200, 60000}));
  EXPECT_EQ(uiMgr().find<BulkPurchaseDialogUI>()->getBuyTimes(), 2);
  tapText("Buy");
  waitForText("Purchase complete.");
  waitForGoods(*this);
  EXPECT_THAT(server().received<req_buyMysterious_special_goods>(),
              ElementsAre(AllOf(Field(&req_buyMysterious_special_goods::goodsId, 2),
                                Field(&req_buyMysterious_special_goods::count, 2))));
  EXPECT_EQ(merchant().getMySticMerchantDataByIndex(pouch, kSpecial)->remainNum, 3);
  EXPECT_TRUE(shows("3 left"));

  // The exchanges: those open at level 12 first, the one of level 40 last and locked.
  press(*this, "onMenuItemPropsExchangeClicked");
  waitForGoods(*this);
  ASSERT_EQ(merchant().getDataSize(kExchange), 4);
  EXPECT_EQ(merchant().getMysticMerchantPropsDataByIndex(3, kExchange)->goodsId, 3);
  EXPECT_TRUE(shows("Opens at level 40"));
  stage().savePng("merchant/exchange.png");
  // An exchange answered with a count at the end of the range leaves the most of the limited offer, and nothing
  // overflows.
  const auto limitedLeft = [] {
    for (int i = 0; i <= merchant().getDataSize(kExchange); ++i) {
      const auto* offer = merchant().getMysticMerchantPropsDataByIndex(i, kExchange);
      if (offer && offer->goodsId == 2) return offer->remainNum;
    }
    return 0;
  };
  ASSERT_EQ(limitedLeft(), 3);
  server().withSession([](Session& session) {
    ack_buyMysterious_exchange_goods odd;
    odd.goodsId = 2;
    odd.count = INT_MIN;
    session.send(odd);
  });
  waitUntil([&] { return limitedLeft() == INT_MAX; }, "the odd count of an exchange");
  waitForGoods(*this);
  press(*this, "onMenuItemSeeProps");
  EXPECT_TRUE(shows("Dungeon Pass"));
  stage().savePng("merchant/tickets.png");
  press(*this, "onMenuItemProCloseClicked");

  // The prints open at level 15.
  EXPECT_TRUE(shows("Prints from level 15"));
  const auto* prints =
      dynamic_cast<engine::MenuItem*>(test::findByHandler(*shop(), "onMenuItemExchangeNextQuaClicked"));
  ASSERT_NE(prints, nullptr);
  EXPECT_FALSE(prints->isEnabled());
  // Locked, it stands in the line of the other tabs, as large, with its caption as high.
  const auto* onSale = dynamic_cast<engine::MenuItem*>(test::findByHandler(*shop(), "onMenuItemOnsaleClicked"));
  ASSERT_NE(onSale, nullptr);
  const auto pictureOf = [](const engine::MenuItem& tab) {
    for (engine::Node* image : {tab.getDisabledImage(), tab.getNormalImage()}) {
      if (image && image->isVisible()) return image->getWorldBoundingBox();
    }
    return engine::Rect{};
  };
  EXPECT_EQ(pictureOf(*prints).size, pictureOf(*onSale).size);
  EXPECT_EQ(pictureOf(*prints).minY(), pictureOf(*onSale).minY());
  EXPECT_EQ(prints->getCaption()->getWorldBoundingBox().center().y,
            onSale->getCaption()->getWorldBoundingBox().center().y);

  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(shop(), nullptr);
  EXPECT_EQ(merchant().getDataSize(kNormal), 0);
}

// The "Limited" band of an exchange leaves the most of the item's icon in view, and the name of an exchange that opens
// at a higher level stands over the cell's shade, as the level line does.
static void expectExchangesReadable(engine::Node& screen) {
  int bands = 0;
  for (engine::Node* node : test::allNodes(screen)) {
    auto* limited = dynamic_cast<engine::Label*>(node);
    if (!limited || limited->getString() != "Limited" || !limited->getParent()) continue;
    ++bands;
    const engine::Node& cell = *limited->getParent();
    const MysteriousInfo* offer = nullptr;
    for (int i = 0; i < merchant().getDataSize(kExchange); ++i) {
      const MysteriousInfo* each = merchant().getMysticMerchantPropsDataByIndex(i, kExchange);
      if (each && each->goodsId == cell.getTag()) offer = each;
    }
    ASSERT_NE(offer, nullptr) << cell.getTag();
    const engine::Node* icon = cell.getChildByTag(offer->itemId);
    ASSERT_NE(icon, nullptr);
    const engine::Rect picture = icon->getWorldBoundingBox();
    const float covered = picture.maxY() - limited->getWorldBoundingBox().minY() + 16;  // the count's line below
    EXPECT_LT(covered, picture.size.height / 3) << "the band over the icon of exchange " << cell.getTag();
  }
  EXPECT_GE(bands, 1);
  const engine::Node* seal = test::findByText(screen, "Seal of Keeping");
  ASSERT_NE(seal, nullptr);
  for (const engine::Node* sibling : seal->getParent()->getChildren()) {
    if (dynamic_cast<const engine::NineSlice*>(sibling) && sibling->getOpacity() == 170) {
      EXPECT_GT(seal->getDepth(), sibling->getDepth()) << "the locked exchange's name under its shade";
    }
  }
}

// Each name of a list's goods stands out from its card in its quality's colour, whose paler ones are made for dark
// grounds.
static void expectNamesReadOnTheirCards(test::Stage& stage, engine::Node& screen, int list) {
  const int count = merchant().getDataSize(list);
  ASSERT_GE(count, 1);
  for (int i = 0; i < count; ++i) {
    const MysteriousInfo* offer = list == kExchange ? merchant().getMysticMerchantPropsDataByIndex(i, list)
                                                    : merchant().getMySticMerchantDataByIndex(i, list);
    const ItemCfgDef* item = offer ? ItemCfg::getCfg(offer->itemId) : nullptr;
    ASSERT_NE(item, nullptr);
    auto* name = dynamic_cast<engine::Label*>(test::findByText(screen, item->ReadStr("name")));
    if (!name) continue;  // on a later page
    EXPECT_GE(test::contrastWithTheGround(stage, *name), test::kNamesReadFrom) << name->getString() << " on its card";
  }
}

// Without equipment that needs a print, the print tab's window keeps saying so after the tip has faded, at each width,
// and another tab takes the line away; the goods and the exchanges read at each width too, their names in the
// colours of their qualities on their cards as well.
TEST_F(Journey, MerchantPrintsSayWhyTheyAreEmptyAndExchangesReadAtEachWidth) {
  addCharacter({.name = "Robin", .level = 20}, stockUp);
  for (const engine::Size size : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    openShop(*this);
    EXPECT_THAT(test::textFitFindings(*shop(), "MySticMerchantUI", {}, {.contrast = true}), IsEmpty())
        << "the goods' names and prices read on their cards";
    expectNamesReadOnTheirCards(stage(), *shop(), kNormal);
    press(*this, "onMenuItemExchangeNextQuaClicked");
    stage().run(5);
    stage().savePng(fmt::format("merchant/prints-none-{}.png", static_cast<int>(size.width)));
    EXPECT_TRUE(shows("None of your equipment needs a print now."));
    EXPECT_THAT(test::textFitFindings(*shop(), "MySticMerchantUI", {}), IsEmpty());
    press(*this, "onMenuItemPropsExchangeClicked");
    waitForGoods(*this);
    EXPECT_FALSE(shows("None of your equipment needs a print now."));
    stage().savePng(fmt::format("merchant/exchange-{}.png", static_cast<int>(size.width)));
    expectExchangesReadable(*shop());
    expectNamesReadOnTheirCards(stage(), *shop(), kExchange);
    EXPECT_THAT(test::textFitFindings(*shop(), "MySticMerchantUI", {}, {.contrast = true}), IsEmpty());
    press(*this, "onMenuItemCloseClicked");
  }
}

TEST_F(Journey, MerchantTradesARingAndSellsItsPrint) {
  addCharacter({.name = "Robin", .level = 20}, stockUp);
  enterTown();
  openShop(*this);

  // Ten pelts buy the wanderer's ring, whose promotion needs a print.
  exchangePeltsForTheRing(*this);
  waitForText("Exchanged.");
  waitForAnswers();
  EXPECT_EQ(Game::mMainRole->mBackBag->GetItemNum(kRing), 1);

  // The print tab finds the ring's print; 120 points buy it three times.
  press(*this, "onMenuItemExchangeNextQuaClicked");
  EXPECT_EQ(test::textAt(*shop(), {6000, 6001}), "120");
  EXPECT_TRUE(shows("Ring Print"));
  stage().savePng("merchant/prints.png");
  for (const char* left : {"80", "40", "0"}) {
    tapText("Ring Print");
    waitUntil([] { return uiMgr().find<ShoppingCommonDialogUI>() != nullptr; }, "the print's dialog");
    // What the print does and where it is sold, each on its own line, inside the dialog.
    EXPECT_TRUE(shows("Promotes a Wanderer's Ring to a Starlit Ring.\nSold by the mystic merchant for print points."));
    EXPECT_THAT(test::textFitFindings(*uiMgr().find<ShoppingCommonDialogUI>(), "ShoppingCommonDialogUI", {}),
                IsEmpty());
    tapText("Buy");
    waitForText("Bought!");
    waitForAnswers();
    EXPECT_EQ(uiMgr().find<ShoppingCommonDialogUI>(), nullptr);
    EXPECT_EQ(test::textAt(*shop(), {6000, 6001}), left);
  }
  EXPECT_EQ(Game::mMainRole->mBackBag->GetItemNum(kRingPrint), 3);
  EXPECT_THAT(server().received<req_buyMysterious_printbuy_buyprint>(),
              Each(AllOf(Field(&req_buyMysterious_printbuy_buyprint::printId, kRingPrint),
                         Field(&req_buyMysterious_printbuy_buyprint::part, kRingPart),
                         Field(&req_buyMysterious_printbuy_buyprint::count, 1))));

  // Without points the print is refused before anything is sent; a refusal of the server keeps the points.
  tapText("Ring Print");
  waitForText("You have too few print points for this print.");
  EXPECT_THAT(server().received<req_buyMysterious_printbuy_buyprint>(), SizeIs(3));
  server().intercept<req_buyMysterious_printbuy_data>([](Session& session, const req_buyMysterious_printbuy_data&) {
    ack_buyMysterious_printbuy_data answer;
    answer.goldPrintQuality = 3;
    answer.openLevel = 15;
    answer.printPoints = 500;
    session.send(answer);
  });
  server().intercept<req_buyMysterious_printbuy_buyprint>(
      [](Session& session, const req_buyMysterious_printbuy_buyprint&) {
        ack_buyMysterious_printbuy_buyprint answer;
        answer.errorCode = 539;
        answer.printPoints = 0;
        session.send(answer);
      });
  press(*this, "onMenuItemCloseClicked");
  openShop(*this);
  press(*this, "onMenuItemExchangeNextQuaClicked");
  EXPECT_EQ(test::textAt(*shop(), {6000, 6001}), "500");
  tapText("Ring Print");
  tapText("Buy");
  waitForText("The print shop is closed now.");
  waitForAnswers();
  EXPECT_EQ(uiMgr().find<ShoppingCommonDialogUI>(), nullptr);
  EXPECT_EQ(test::textAt(*shop(), {6000, 6001}), "500");
  EXPECT_EQ(Game::mMainRole->mBackBag->GetItemNum(kRingPrint), 3);

  // While the answer is on its way, a second tap on Buy buys nothing more.
  server().intercept<req_buyMysterious_printbuy_buyprint>([](Session&, const req_buyMysterious_printbuy_buyprint&) {});
  server().forgetReceived();
  tapText("Ring Print");
  waitUntil([] { return uiMgr().find<ShoppingCommonDialogUI>() != nullptr; }, "the print's dialog");
  tapText("Buy");
  waitForAnswers();
  tapText("Buy");
  waitForAnswers();
  EXPECT_THAT(server().received<req_buyMysterious_printbuy_buyprint>(), SizeIs(1));
  ack_buyMysterious_printbuy_buyprint late;
  late.printPoints = 460;
  server().push(late);
  waitUntil([] { return test::textAt(*shop(), {6000, 6001}) == "460"; }, "the points after the purchase");
  EXPECT_EQ(uiMgr().find<ShoppingCommonDialogUI>(), nullptr);
}

TEST_F(Journey, MerchantRefusalLosesNothingAndOddListsHold) {
  addCharacter(kShopper, stockUp);
  enterTown();
  server().intercept<req_buyMysterious_goods>([](Session& session, const req_buyMysterious_goods& request) {
    ack_buyMysterious_goods answer;
    answer.errorCode = 2;
    answer.goodsId = request.goodsId;
    session.send(answer);
  });
  openShop(*this);
  const int goods = merchant().getDataSize(kNormal);
  const int diamonds = Game::mMainRole->getRmb();
  const int first = merchant().getMySticMerchantDataByIndex(0, kNormal)->goodsId;
  tapHandler("onTouchUpInside", first);
  waitUntil([] { return uiMgr().find<ShoppingCommonDialogUI>() != nullptr; }, "the shopping dialog");
  tapText("Buy");
  waitForText("You have too few diamonds.");
  EXPECT_EQ(merchant().getDataSize(kNormal), goods);
  EXPECT_EQ(Game::mMainRole->getRmb(), diamonds);

  // A goods without a row is not listed; a long list pages; an empty one shows 0/0 and turns no page.
  ack_mysterious_list odd;
  odd.nextUpdateTime = 0;
  for (int i = 0; i < 14; ++i) {
    obj_mysteriousInfo record;
    record.goodsId = i % 7 + 1;
    record.itemId = 101;
    record.priceKind = 2;
    record.price = 1'000'000'000;
    odd.goods.push_back(record);
  }
  obj_mysteriousInfo missing;
  missing.goodsId = 999;
  odd.goods.push_back(missing);
  server().push(odd);
  waitForGoods(*this);
  EXPECT_EQ(merchant().getDataSize(kNormal), 14);
  EXPECT_EQ(pageLabel(), "1/3");
  EXPECT_FALSE(visible("onMenuItemPreClicked")) << "no page before the first";
  press(*this, "onMenuItemNextClicked");
  EXPECT_EQ(pageLabel(), "2/3");
  EXPECT_TRUE(visible("onMenuItemPreClicked"));
  press(*this, "onMenuItemNextClicked");
  EXPECT_EQ(pageLabel(), "3/3");
  EXPECT_FALSE(visible("onMenuItemNextClicked")) << "no page after the last";
  press(*this, "onMenuItemPreClicked");
  EXPECT_EQ(pageLabel(), "2/3");
  // The countdown that the server sent at 0 asks again at once.
  waitUntil([&] { return server().received<req_mysterious_list>().size() >= 3; }, "the list asked again");
  waitForAnswers();  // so that the server's own answer to it comes before the odd one
  // Refreshes used counted at the end of the range leave the most free ones, without overflowing.
  odd.nextUpdateTime = 600;
  odd.updateCount = INT_MIN;
  server().push(odd);
  waitUntil([] { return merchant().getUpdateNum() == INT_MIN; }, "the odd count of refreshes");
  waitForGoods(*this);

  // A list or a refresh refused for a reason that has no text of its own says that it cannot be done, and keeps the
  // goods shown.
  ack_mysterious_list refusedList;
  refusedList.errorCode = 9;
  refusedList.nextUpdateTime = 600;
  server().push(refusedList);
  waitForText("That cannot be done now.");
  EXPECT_EQ(merchant().getDataSize(kNormal), 14);
  stage().run(2.5f);  // the tip goes, so that the next is seen alone
  ack_upMysterious_list refusedRefresh;
  refusedRefresh.errorCode = 9;
  server().push(refusedRefresh);
  waitForText("That cannot be done now.");
  EXPECT_EQ(merchant().getDataSize(kNormal), 14);

  server().withSession([](Session& session) { session.character().level = 12; });
  ack_buyMysterious_special_goods_list specials;
  obj_mysterious_special_goods strange;
  strange.goodsId = 77;
  strange.itemId = 107;
  strange.priceKind = 9;
  strange.discount = "%s%n";
  strange.description = "限时 %d|100% off";
  strange.limit = 1;
  specials.goods.push_back(strange);
  server().intercept<req_buyMysterious_special_list>([](Session& session, const req_buyMysterious_special_list&) {
    ack_buyMysterious_special_list bought;
    obj_mysterious all;
    all.goodsId = 77;
    all.boughtCount = 1;
    bought.goods.push_back(all);
    session.send(bought);
  });
  server().push(specials);
  press(*this, "onMenuItemOnsaleClicked");
  waitForGoods(*this);
  ASSERT_EQ(merchant().getDataSize(kSpecial), 1);
  EXPECT_EQ(merchant().getMySticMerchantDataByIndex(0, kSpecial)->remainNum, 0);
  EXPECT_TRUE(shows("%s%n% off"));
  tapHandler("onTouchUpInside", 77);
  waitForText("None left to buy.");
  EXPECT_EQ(uiMgr().find<BulkPurchaseDialogUI>(), nullptr);

  server().push(ack_buyMysterious_special_goods_list{});
  waitForGoods(*this);
  EXPECT_EQ(merchant().getDataSize(kSpecial), 0);
  EXPECT_EQ(pageLabel(), "0/0");
  EXPECT_FALSE(visible("onMenuItemNextClicked")) << "no page to turn to";

  // Goods drawn anew while another page shows keep their countdown to the next drawing.
  const std::size_t asked = server().received<req_mysterious_list>().size();
  ack_mysterious_list soon;
  soon.nextUpdateTime = 1;
  server().push(soon);
  waitUntil([&] { return server().received<req_mysterious_list>().size() >= asked + 2; }, "the goods drawn anew", 5);
  waitForAnswers();
  press(*this, "onMenuItemDiamondClicked");
  waitForGoods(*this);
  EXPECT_TRUE(shop()->isScheduled("countDown"));
  press(*this, "onMenuItemOnsaleClicked");

  // A count beyond any that the dialog asks for costs more pelts than a bag holds, and nothing overflows.
  req_buyMysterious_exchange_goods greedy;
  greedy.goodsId = 1;
  greedy.itemId = 103;
  greedy.count = 1 << 30;
  Tcp::send(greedy);
  waitForText("You have too few items to exchange.");
}

// A print bought with no room left in the bag: the server's refusal says that the bag is full, and the points stay.
TEST_F(Journey, MerchantPrintRefusedForAFullBagSaysSo) {
  addCharacter({.name = "Robin", .level = 20}, [](practice::Character& character) {
    std::vector<ItemGroup> stacks(60, ItemGroup(102, 1));  // every grid that a new bag opens
    stacks.front() = ItemGroup(kRing, 1);                  // the piece that wants the print
    practice::fillBag(character, stacks);
  });
  enterTown();
  openShop(*this);
  press(*this, "onMenuItemExchangeNextQuaClicked");
  ASSERT_EQ(test::textAt(*shop(), {6000, 6001}), "120");
  tapText("Ring Print");
  waitUntil([] { return uiMgr().find<ShoppingCommonDialogUI>() != nullptr; }, "the print's dialog");
  tapText("Buy");
  waitForText("Your bag is full.");
  EXPECT_FALSE(shows("too few items"));
  waitForAnswers();
  EXPECT_EQ(test::textAt(*shop(), {6000, 6001}), "120");
  EXPECT_EQ(Game::mMainRole->mBackBag->GetItemNum(kRingPrint), 0);
}

// An exchange with no room left in the bag for what it buys: the server's refusal says that the bag is full, not that
// too few items were given, and the pelts stay.
TEST_F(Journey, MerchantExchangeRefusedForAFullBagSaysSo) {
  constexpr int kPelt = 102;
  constexpr int kFiller = 1021;  // a piece of equipment, a grid each
  addCharacter({.name = "Robin", .level = 20}, [](practice::Character& character) {
    std::vector<ItemGroup> stacks(60, ItemGroup(kFiller, 1));  // every grid that a new bag opens
    stacks.front() = ItemGroup(kPelt, 12);                     // the ring's ten, and two that keep their grid
    practice::fillBag(character, stacks);
  });
  enterTown();
  openShop(*this);
  exchangePeltsForTheRing(*this);
  waitForText("Your bag is full.");
  EXPECT_FALSE(shows("too few items"));
  waitForAnswers();
  EXPECT_EQ(Game::mMainRole->mBackBag->GetItemNum(kPelt), 12);
  EXPECT_EQ(Game::mMainRole->mBackBag->GetItemNum(kRing), 0);
}

class MerchantAtSize : public Journey, public WithParamInterface<engine::Size> {};

// A single page shows no arrows, which would turn nowhere; a name keeps clear of the corner that says how much is off;
// and the buy dialog describes the goods as the item's own row does, as the bag does.
TEST_P(MerchantAtSize, MerchantGoodsReadClearlyOnASinglePage) {
  setWindowSize(GetParam());
  addCharacter(kShopper, stockUp);
  enterTown();
  openShop(*this);
  ack_mysterious_list tonic;
  tonic.nextUpdateTime = 600;
  obj_mysteriousInfo offer;
  offer.goodsId = 2;  // the Energy Tonic's row, 20% off
  offer.itemId = 107;
  offer.priceKind = 1;
  offer.price = 8;
  tonic.goods.push_back(offer);
  server().push(tonic);
  waitForGoods(*this);
  ASSERT_EQ(merchant().getDataSize(kNormal), 1);
  stage().savePng("merchant/single-page-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  EXPECT_EQ(pageLabel(), "1/1");
  EXPECT_FALSE(visible("onMenuItemNextClicked"));
  EXPECT_FALSE(visible("onMenuItemPreClicked"));
  auto* name = dynamic_cast<engine::Label*>(test::findByText(*shop(), "Energy Tonic"));
  engine::Node* off = test::findByText(*shop(), "20% off");
  ASSERT_TRUE(name && off);
  const std::optional<engine::Rect> ink = test::inkInWindow(*name);
  ASSERT_TRUE(ink);
  EXPECT_LT(ink->maxX(), off->getParent()->getWorldBoundingBox().minX()) << "the name runs into the corner";

  press(*this, "onMenuItemOnsaleClicked");
  waitForGoods(*this);
  tapHandler("onTouchUpInside", 3);  // the Energy Tonic on sale
  waitUntil([] { return uiMgr().find<BulkPurchaseDialogUI>() != nullptr; }, "the quantity dialog");
  EXPECT_TRUE(shows("Restores 30 energy."));
}

// The names of the goods read as one kind: a name that needs smaller type beside a discount's corner sets the grid's in
// that type too, and none runs into its corner.
TEST_P(MerchantAtSize, MerchantGoodsNamesAreSetInOneType) {
  setWindowSize(GetParam());
  addCharacter(kShopper, stockUp);
  enterTown();
  openShop(*this);
  ack_mysterious_list goods;
  goods.nextUpdateTime = 600;
  for (const auto& [row, item] : {std::pair{2, 107}, std::pair{1, 105}, std::pair{3, 110}, std::pair{4, 102}}) {
    obj_mysteriousInfo offer;
    offer.goodsId = row;  // the second row, the Energy Tonic's, is 20% off
    offer.itemId = item;
    offer.priceKind = 1;
    offer.price = 8;
    goods.goods.push_back(offer);
  }
  server().push(goods);
  waitForGoods(*this);
  std::vector<float> sizes;
  for (int i = 0; i < merchant().getDataSize(kNormal); ++i) {
    const ItemCfgDef* item = ItemCfg::getCfg(merchant().getMySticMerchantDataByIndex(i, kNormal)->itemId);
    ASSERT_NE(item, nullptr);
    auto* name = dynamic_cast<engine::Label*>(test::findByText(*shop(), item->ReadStr("name")));
    ASSERT_NE(name, nullptr) << item->ReadStr("name");
    EXPECT_LE(name->getContentSize().width, name->getMaxWidth()) << name->getString() << " overruns its room";
    sizes.push_back(test::setSizeOf(*name));
  }
  ASSERT_THAT(sizes, SizeIs(Ge(3u)));
  EXPECT_TRUE(shows("Energy Tonic")) << "the name that needs smaller type beside its corner";
  EXPECT_THAT(sizes, Each(Eq(sizes.front()))) << "the goods' names are set in several types";
  EXPECT_THAT(test::textFitFindings(*shop(), "MySticMerchantUI", {}), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, MerchantAtSize, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);

}  // namespace
