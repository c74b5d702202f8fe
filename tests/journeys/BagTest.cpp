// The hero's screen: the bag's items, the worn pieces, the sale, the pages, the rename card and the other tabs.

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

#include <fmt/format.h>

#include "practice_server/features/Bag.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Wardrobe.h"

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "config/CryptUtils.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "engine/files/FileUtils.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/BagUI.h"
#include "features/bag/FashionTableView.h"
#include "features/bag/WardrobeAwardTableView.h"
#include "features/catchergift/FunPlayUI.h"
#include "features/enhance/EquipTransformationUI.h"
#include "features/guild/GuildUI.h"
#include "features/wardrobe/WardrobeMgr.h"
#include "graph/Graph.h"
#include "protocol/messages/Activity.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Fashion.h"
#include "protocol/messages/Growth.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Guilds.h"
#include "support/game/Journey.h"
#include "support/game/SetNotices.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kGift = 108;
constexpr int kOldCoin = 120;
constexpr int kRenameCard = 119;
constexpr int kCap = 1011;
constexpr int kHat = 1031;
constexpr int kPetBook = 400001;
constexpr int kPetFood = 105;
constexpr int kCapSlot = 1;  // part 2
constexpr int kOutfit = 3001;
constexpr int kTownCloak = 3003;

MainRole& hero() { return *Game::mMainRole; }
BagUI& bag() { return *uiMgr().find<BagUI>(); }

int gridOf(int itemId) {
  const BackBag& bag = *hero().mBackBag;
  for (int index = 0; index < bag.getCapacity(); ++index) {
    if (bag.getItem(index).itemId == itemId) return index;
  }
  return -1;
}

int countOf(int itemId) { return hero().mBackBag->GetItemNum(itemId); }

/// The bar down the side of the tip shown, of the tip's `background`, runs its whole height, as the tip grows.
void expectTheBarDownTheTipsWholeSide(const test::TagPath& background, const test::TagPath& bar) {
  const engine::Rect card = test::findByTags(bag().grid(), background)->getWorldBoundingBox();
  const engine::Rect side = test::findByTags(bag().grid(), bar)->getWorldBoundingBox();
  EXPECT_NEAR(side.maxY(), card.maxY(), 1);
  EXPECT_NEAR(side.minY(), card.minY(), 1) << "the bar stops part of the way down the tip";
}

struct BagJourney : Journey {
  void press(const std::string& handler) {
    tapHandler(handler);
    waitForAnswers();
  }

  void openBag() {
    press("onMenuItemPeopleClicked");
    waitUntil([] { return uiMgr().find<BagUI>() != nullptr; }, "the bag");
    stage().step();
  }

  void tapGrid(int itemId) {
    const int index = gridOf(itemId);
    ASSERT_GE(index, 0) << itemId;
    test::tapTags(stage(), bag().grid(), {BagItemsUI::kButtonTag + index});
    waitForAnswers();
  }

  /// Drags the grid one page after another to the left.
  void turnPages(int pages) {
    engine::ScrollView& view = *bag().scrollView();
    const engine::Point middle = view.convertToWorld({322, 300});
    for (int page = 0; page < pages; ++page) {
      stage().drag(middle, middle + engine::Point(-200, 0));
      stage().step(30);
    }
  }

  /// The tip of what was received, as one line: its parts stand apart, each in its colour.
  std::string receivedTip() {
    const engine::Node* first = test::findByText(stage().scene(), "You got ");
    if (!first) return {};
    std::string line;
    for (const engine::Node* part : first->getParent()->getChildren()) {
      if (const auto* label = dynamic_cast<const engine::Label*>(part)) line += label->getString();
    }
    return line;
  }

  std::int64_t goldOnServer() {
    std::int64_t gold = 0;
    server().withSession([&](practice::Session& session) { gold = session.character().gold; });
    return gold;
  }
};

TEST_F(BagJourney, BagServesAGiftAPieceASaleAPageAndANewName) {
  addCharacter({.level = 10}, [](practice::Character& character) { practice::stockSampleBag(character); });
  enterTown();
  openBag();
  EXPECT_EQ(MainUI::current()->getPosition(), engine::Point(3000, 3000)) << "the HUD makes way";
  stage().savePng("bag.png");

  // A gift: its contents come into the bag.
  const std::int64_t gold = goldOnServer();
  tapGrid(kGift);
  EXPECT_TRUE(shows("Gold Pouch"));
  stage().savePng("bag_gift.png");
  press("onMenuItemOpenGiftClicked");
  EXPECT_THAT(server().received<req_useitem>(), SizeIs(1));
  EXPECT_EQ(countOf(kGift), 1);
  EXPECT_EQ(goldOnServer(), gold + 1000);
  EXPECT_EQ(receivedTip(), "You got 1000 Gold");

  // A worn piece comes off into the bag, and goes on again from there.
  test::tapTags(stage(), bag(), {1700, 1710, 30000 + kCapSlot + 1, 30000 + kCapSlot + 1});
  EXPECT_TRUE(shows("Leather Cap"));
  stage().savePng("bag_worn_tip.png");
  press("onMenuItemTakeOffClicked");
  EXPECT_EQ(hero().mPlayerEquip->GetEquipInfo(kCapSlot).itemId, 0);
  EXPECT_EQ(countOf(kCap), 2) << "beside the spare";
  EXPECT_EQ(test::findByTags(bag(), {1700, 1710, 30000 + kCapSlot + 1}), nullptr) << "its icon is gone";
  tapGrid(kCap);
  stage().savePng("bag_piece_tip.png");
  press("onMenuItemRaiseClicked");
  EXPECT_EQ(hero().mPlayerEquip->GetEquipInfo(kCapSlot).itemId, kCap);
  EXPECT_NE(test::findByTags(bag(), {1700, 1710, 30000 + kCapSlot + 1}), nullptr);

  // A hat of fashion is sold from its own tip.
  tapGrid(kHat);
  EXPECT_TRUE(shows("Festival Hat"));
  stage().savePng("bag_fashion_tip.png");
  press("onMenuItemSellFashionClicked");
  EXPECT_EQ(test::textAt(bag(), {2000, 2001}), "x1");
  press("onMenuItemCancelClicked");

  // Three of four old coins are sold.
  const int coinGrid = gridOf(kOldCoin);
  tapGrid(kOldCoin);
  press("onMenuItemOpenGiftClicked");
  press("onMenuItemRightClicked");
  press("onMenuItemRightClicked");
  press("onMenuItemRightClicked");
  press("onMenuItemRightClicked");  // no further than the stack
  EXPECT_EQ(test::textAt(bag(), {2000, 2001}), "x4");
  press("onMenuItemLeftClicked");
  EXPECT_EQ(test::textAt(bag(), {2000, 2002}), "105");
  const std::int64_t beforeSale = goldOnServer();
  press("onMenuItemToCellClicked");
  ASSERT_THAT(server().received<req_sellitem>(), SizeIs(1));
  EXPECT_EQ(server().received<req_sellitem>()[0].bagIndex, coinGrid);
  EXPECT_EQ(server().received<req_sellitem>()[0].count, 3);
  EXPECT_EQ(countOf(kOldCoin), 1);
  EXPECT_EQ(goldOnServer(), beforeSale + 105);
  EXPECT_TRUE(shows("Sold: +105 Gold"));

  // Tidying puts the highest ids first.
  press("onMenuItemClearUpClicked");
  EXPECT_THAT(server().received<req_sortbag>(), SizeIs(1));
  EXPECT_EQ(hero().mBackBag->getItem(0).itemId, 2001);
  EXPECT_NE(test::findByTags(bag().grid(), {BagItemsUI::kButtonTag}), nullptr);

  // The rename card gives the hero a name of other letters and signs.
  const std::string name = "罗宾%d";
  tapGrid(kRenameCard);
  press("onMenuItemsyntheticClicked");
  test::typeInto(stage(), test::findByType<engine::EditBox>(bag()), name);
  stage().savePng("bag_rename.png");
  press("onRenameMenuItemClick");
  EXPECT_THAT(server().received<req_pre_redirect_name>(), SizeIs(1));
  EXPECT_TRUE(shows(name));
  press("onMenuItemConfirmClicked");
  EXPECT_EQ(hero().getName(), name);
  EXPECT_EQ(countOf(kRenameCard), 0);
  EXPECT_EQ(test::textAt(bag(), {1700, 1701}), name);
  ASSERT_NE(MainUI::current(), nullptr);
  EXPECT_EQ(test::textAt(*MainUI::current(), {1100, 1101}), name) << "the town's frame keeps the old name";

  // The locked page costs 40 diamonds.
  EXPECT_THAT(test::findByTags(bag().grid(), {BagItemsUI::kMaskTag + 3}), NotNull());
  turnPages(3);
  EXPECT_TRUE(shows(localText(66909)));
  press("onMenuItemClearUpClicked");
  tapText(localText(10002));
  waitForAnswers();
  EXPECT_THAT(server().received<req_activate_baggrids>(), SizeIs(1));
  EXPECT_EQ(hero().mBackBag->getCapacity(), 80);
  EXPECT_EQ(hero().getRmb(), 60);
  EXPECT_EQ(test::findByTags(bag().grid(), {BagItemsUI::kMaskTag + 3}), nullptr);
  EXPECT_TRUE(shows(localText(66908)));

  // The sheet, the titles, the fashions and the awakening.
  press("onMenuItemPropertyClicked");
  EXPECT_EQ(test::textAt(bag(), {1800, 1802}), "10");
  EXPECT_EQ(test::textAt(bag(), {1800, 19802}), "Warrior");
  EXPECT_EQ(test::textAt(bag(), {1700, 1706}), "Warrior");
  stage().savePng("bag_sheet.png");
  // The parts of the battle force under the sheet: each name ends clear of its value's frame, which holds the value.
  int parts = 0;
  for (engine::Node* cell : test::allNodes(bag())) {
    // A cell of the view: its button, and the name, the frame and the value on it.
    const std::vector<engine::Node*>& part = cell->getChildren();
    if (part.size() != 4 || !dynamic_cast<engine::NineSlice*>(part[2])) continue;
    const auto* name = dynamic_cast<engine::Label*>(part[1]);
    const auto* value = dynamic_cast<engine::Label*>(part[3]);
    if (!name || !value) continue;
    ++parts;
    SCOPED_TRACE(name->getString());
    const engine::Rect frame = part[2]->getWorldBoundingBox();
    EXPECT_LT(name->getWorldBoundingBox().maxX(), frame.minX()) << "the name runs into its value's frame";
    EXPECT_GE(value->getWorldBoundingBox().minX(), frame.minX());
    EXPECT_LE(value->getWorldBoundingBox().maxX(), frame.maxX());
  }
  EXPECT_GE(parts, 3);
  const engine::Point help = test::findByHandler(scene(), "onControlStrDescClicked")->getWorldPosition();
  stage().touchDown(help);
  stage().step();
  EXPECT_EQ(bag().node(31000, 8000).getPosition(), engine::Point(-160, -380)) << "while it is held";
  stage().touchUp(help);
  stage().step();
  EXPECT_EQ(bag().node(31000, 8000).getPositionX(), 3000);
  press("onMenuItemTitleClicked");
  EXPECT_EQ(test::textAt(bag(), {8000, 1000, 1001}), "Wayfarer") << "the title of level 5, worn as the first";
  EXPECT_EQ(test::findByTags<engine::Sprite>(bag(), {8000, 2000, 1100})->getImageName(), "title_1.png")
      << "the picture of the title shown";
  stage().savePng("bag_titles.png");
  EXPECT_EQ(BagUI::formatTimeShow(86400 + 3600 + 61), localText(66638, 1, 1, 1));
  EXPECT_EQ(BagUI::formatTimeShow(3599), localText(66640, 60));
  EXPECT_EQ(BagUI::formatTimeShow(61), localText(66640, 2));

  press("onMenuItemFashionClicked");
  EXPECT_TRUE(shows("Festival Garb"));
  // Before a fashion is chosen there is nothing to wear, and no button without a word on it.
  const auto wearButton = [] { return test::findByHandler(bag(), "onMenuItemBuyFashinClicked"); };
  const std::string wearCaption = test::textAt(bag(), {10000, 1400, 1405});
  EXPECT_TRUE(!test::isOnScreen(*wearButton()) || !wearCaption.empty());
  // The next level of the wardrobe says what it adds.
  press("onMenuItemNextWardrobeAddDescClicked");
  EXPECT_TRUE(shows("The next level adds"));
  EXPECT_TRUE(shows("+20")) << "the life that the first level adds";
  stage().run(0.5f);                                                            // it grows to its size
  stage().tap({Game::getWidth() / 2 + 135, Game::getHeight() * 0.826f - 290});  // its close button
  waitForAnswers();
  EXPECT_FALSE(shows("The next level adds"));
  press("onMenuItemNextWardrobeAddDescClicked");  // and so does Escape, which leaves the bag
  stage().run(0.5f);
  stage().pressEditKey(engine::EditKey::Escape);
  waitForAnswers();
  ASSERT_NE(uiMgr().find<BagUI>(), nullptr) << "Escape on the next level's pop-up closed the bag";
  EXPECT_FALSE(shows("The next level adds"));
  tapText("Festival Garb");
  const FashionAwardTableView& values = *test::findByType<FashionAwardTableView>(bag());
  EXPECT_THAT(values.lines(), SizeIs(7));
  EXPECT_NE(values.arrow(), nullptr) << "seven values, six rows";
  press("onMenuItemBuyFashinClicked");
  EXPECT_EQ(WardrobeMgr::mCurrent->getWearedFashionID(BodyPart::WholeBody), kOutfit);
  EXPECT_TRUE(shows(localText(66225)));
  stage().savePng("bag_fashion.png");
  tapText("Traveller's Clothes");
  EXPECT_EQ(values.arrow(), nullptr) << "no values";
  press("onMenuItemBuyFashinClicked");
  EXPECT_THAT(server().received<req_takeoff_fashion>(), SizeIs(1));
  EXPECT_NE(WardrobeMgr::mCurrent->getWearedFashionID(BodyPart::WholeBody), kOutfit);

  // A cloak for towns: the preview wears it as such, and gives it up on the body's page.
  const auto preview = [] { return test::findByType<Graph>(bag().node(10000, 1100)); };
  press("onMenuItemCityFashionClicked");
  EXPECT_TRUE(shows("Market Cloak"));
  ASSERT_NE(preview(), nullptr);
  EXPECT_TRUE(preview()->isCityFashion());
  press("onMenuItemBuyFashinClicked");
  EXPECT_EQ(WardrobeMgr::mCurrent->getWearedFashionID(BodyPart::TownBody), kTownCloak);
  press("onMenuItemBadyFashionClicked");
  EXPECT_FALSE(preview()->isCityFashion());

  // The wardrobe rises two levels at once, the first of which has no row of its own.
  notify_wardrobe_exp rise;
  rise.level = 2;
  rise.exp = 150;
  server().push(rise);
  waitForAnswers();
  EXPECT_EQ(test::textAt(bag(), {11000, 1103}), "+250");
  waitUntil([] { return bag().node(11000).getPositionX() == 3000; }, "the rise of the wardrobe");
  EXPECT_EQ(test::textAt(bag(), {11000, 1102}), "2");
  EXPECT_EQ(test::textAt(bag(), {10000, 1200, 1204}), "150/300");
  EXPECT_THAT(test::findByType<WardrobeAwardTableView>(bag())->names(), Contains(localText(66214)));
  rise.level = 3;  // the top, whose need is 0
  rise.exp = 40;
  server().push(rise);
  waitForAnswers();
  EXPECT_EQ(test::textAt(bag(), {10000, 1200, 1204}), "0/0");

  press("onMenuItemRoleAwakeClicked");
  EXPECT_TRUE(shows("Kindled"));
  // The material that the awakening takes shows its icon in its slot, as the bag shows it.
  engine::Node* slot = test::findByTags(bag(), {12000, 1000, 2001});
  ASSERT_NE(slot, nullptr);
  EXPECT_THAT(test::visibleImages(*slot), Contains(ItemCfg::getCfg(103)->ReadStr("icon") + ".png"))
      << "the Ember Shard";
  press("onMenuItemRoleAwakeUpClicked");
  EXPECT_EQ(hero().getRoleAwakeLvl(), 1);
  EXPECT_EQ(countOf(103), 0);
  stage().savePng("bag_awake.png");

  press("onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<BagUI>(), nullptr);
  EXPECT_EQ(MainUI::current()->getPosition(), engine::Point());

  enterTown();  // what the server kept
  EXPECT_EQ(hero().getName(), name);
  EXPECT_EQ(hero().mBackBag->getCapacity(), 80);
  EXPECT_EQ(WardrobeMgr::mCurrent->getWearedFashionID(BodyPart::TownBody), kTownCloak);
}

// A gift's list of what it held names each currency as the screens that spend it do.
TEST_F(BagJourney, BagGiftNamesItsConstellationPointsAsTheConstellationsDo) {
  overrideValue("material.ini", std::to_string(kGift), "oitems", "gold 1000*1;consval 5*1");
  addCharacter({.level = 10}, [](practice::Character& character) { practice::stockSampleBag(character); });
  enterTown();
  openBag();
  tapGrid(kGift);
  press("onMenuItemOpenGiftClicked");
  EXPECT_EQ(receivedTip(), "You got 1000 Gold, 5 Constellation points");
}

// A gift whose contents the server draws tells what came, in the same words.
TEST_F(BagJourney, BagDrawnGiftTellsWhatCameAsAnAwardReads) {
  overrideValue("material.ini", std::to_string(kGift), "type", "7");
  addCharacter({.level = 10}, [](practice::Character& character) { practice::stockSampleBag(character); });
  enterTown();
  server().intercept<req_useitem>([](practice::Session& session, const req_useitem&) {
    ack_useitem answer;
    answer.itemId = kGift;
    answer.awardText = "item 101*2;gold 300*1";
    session.send(answer);
  });
  openBag();
  tapGrid(kGift);
  press("onMenuItemOpenGiftClicked");
  EXPECT_TRUE(shows("You got Iron Ore*2, 300 Gold"));
}

TEST_F(BagJourney, BagLosesNothingWhenTheServerRefuses) {
  addCharacter({}, [](practice::Character& character) { practice::stockSampleBag(character); });
  enterTown();
  server().intercept<req_sellitem>(
      [](practice::Session& session, const req_sellitem&) { session.answer<ack_sellitem>(1); });
  openBag();
  tapGrid(kOldCoin);
  press("onMenuItemOpenGiftClicked");
  press("onMenuItemMaxClicked");
  press("onMenuItemToCellClicked");
  EXPECT_THAT(server().received<req_sellitem>(), SizeIs(1));
  EXPECT_EQ(countOf(kOldCoin), 4);
  EXPECT_NE(test::findByTags(bag().grid(), {BagItemsUI::kButtonTag + gridOf(kOldCoin)}), nullptr);

  // A name that is taken brings the dialog back with the name in it.
  tapGrid(kRenameCard);
  press("onMenuItemsyntheticClicked");
  test::typeInto(stage(), test::findByType<engine::EditBox>(bag()), "Robin");
  press("onRenameMenuItemClick");
  EXPECT_TRUE(shows(localText(66058)));
  EXPECT_EQ(test::textAt(bag(), {9000, 9100, 9101}), localText(66062));
  EXPECT_EQ(countOf(kRenameCard), 1);
  press("onRenameMenuItemCloseClick");

  // A name that the server turns down at the last step: the card stays, and so does the old name.
  server().intercept<req_redirect_name>([](practice::Session& session, const req_redirect_name& request) {
    ack_redirect_name answer;
    answer.renameType = request.renameType;
    answer.errorCode = 130;
    session.send(answer);
  });
  tapGrid(kRenameCard);
  press("onMenuItemsyntheticClicked");
  test::typeInto(stage(), test::findByType<engine::EditBox>(bag()), "Robin2");
  press("onRenameMenuItemClick");
  press("onMenuItemConfirmClicked");
  EXPECT_THAT(server().received<req_redirect_name>(), SizeIs(1));
  EXPECT_TRUE(shows(localText(66066)));
  EXPECT_EQ(hero().getName(), "Robin");
  EXPECT_EQ(countOf(kRenameCard), 1);
  EXPECT_EQ(bag().node(9000).getPositionX(), 3000) << "the dialog has closed";

  // The server refuses the page: it stays locked, and the next try is sent again.
  server().intercept<req_activate_baggrids>(
      [](practice::Session& session, const req_activate_baggrids&) { session.answer<ack_activate_baggrids>(1); });
  turnPages(3);
  for (int attempt = 1; attempt <= 2; ++attempt) {
    press("onMenuItemClearUpClicked");
    tapText(localText(10002));
    waitForAnswers();
    EXPECT_THAT(server().received<req_activate_baggrids>(), SizeIs(attempt));
    EXPECT_TRUE(shows(localText(66910)));
  }
  EXPECT_EQ(hero().mBackBag->getCapacity(), 60);
  EXPECT_THAT(test::findByTags(bag().grid(), {BagItemsUI::kMaskTag + 3}), NotNull());
  EXPECT_EQ(hero().getRmb(), 100);

  // Too few diamonds: no dialog, and the page stays locked.
  server().withSession([](practice::Session& session) { practice::giveRmb(session, -100); });
  waitForAnswers();
  press("onMenuItemClearUpClicked");
  EXPECT_THAT(server().received<req_activate_baggrids>(), SizeIs(2));
  EXPECT_EQ(hero().mBackBag->getCapacity(), 60);
}

TEST_F(BagJourney, BagTakesOddDataInItsStride) {
  // A fashion that the tables list after one that is not owned.
  const std::vector<unsigned char> fashions = CryptUtils::decryptFile(engine::FileUtils::fullPath("fashion.ini"));
  overrideTable("fashion.ini",
                std::string(fashions.begin(), fashions.end()) +
                    "\n[3010]\nid=3010\nname=Lantern Robe\nicon=item_3001\ntype=19\nbody_part=whole_body\n"
                    "job=0\nsex=0\ntemplate=3010\nres_id=1\n");
  enterTown();
  openBag();
  EXPECT_EQ(test::findByTags(bag().grid(), {BagItemsUI::kButtonTag}), nullptr) << "an empty bag";

  // A notice of grids beyond the bag, of an item that no table knows, and of a long stack.
  notify_playerbag notice;
  for (const auto& [grid, item, count] :
       {std::tuple{-1, 101, 1}, {79, 101, 1}, {1 << 30, 101, 1}, {0, 99999, 1}, {1, 101, 999999}}) {
    obj_addordelItem& change = notice.changes.emplace_back();
    change.gridIndex = grid;
    change.itemId = item;
    change.count = count;
  }
  server().push(notice);
  waitForAnswers();
  EXPECT_EQ(test::findByTags(bag().grid(), {BagItemsUI::kButtonTag + 79}), nullptr) << "a grid of the locked page";
  tapGrid(99999);
  EXPECT_TRUE(shows(localText(11001)));
  tapGrid(101);
  EXPECT_TRUE(shows("Iron Ore"));
  press("onMenuItemToSellClicked");
  press("onMenuItemMaxClicked");
  EXPECT_EQ(test::textAt(bag(), {2000, 2001}), "x999999");
  EXPECT_EQ(test::textAt(bag(), {2000, 2002}), UIMgr::setShowNum(9999990));
  press("onMenuItemCancelClicked");
  EXPECT_THAT(server().received<req_sellitem>(), IsEmpty());

  // The second button of a pet book composes, that of pet food sells: neither uses the stack up as well.
  server().withSession([](practice::Session& session) {
    practice::giveItems(session, {{kPetBook, 2}, {kPetFood, 2}});
  });
  waitForAnswers();
  tapGrid(kPetBook);
  press("onMenuItemOpenAllGiftClicked");
  tapGrid(kPetFood);
  press("onMenuItemOpenAllGiftClicked");
  EXPECT_EQ(test::textAt(bag(), {2000, 2001}), "x1") << "the sale dialog";
  press("onMenuItemCancelClicked");
  EXPECT_THAT(server().received<req_use_allitems>(), IsEmpty());
  EXPECT_EQ(countOf(kPetBook) + countOf(kPetFood), 4);

  // Once owned, it comes first after the default.
  notify_add_fashion robe;
  robe.fashion = {3010, 0, -1};
  server().push(robe);
  waitForAnswers();
  press("onMenuItemFashionClicked");
  EXPECT_EQ(WardrobeMgr::mCurrent->getFashionDataByIndex(1, BodyPart::WholeBody).id, 3010);
}

TEST_F(BagJourney, BagGuildGodAnswersOnItsPictureAndLeavesTheFashionTabToItsOwn) {
  constexpr int kTextNoGuildGod = 11070;
  enterTown();
  openBag();
  const engine::Node& god = *test::findByTags(bag(), {1700, 1710, 17101});
  const engine::Rect picture = god.getWorldBoundingBox();
  // A press shows its words and the next one takes them away, on the middle or on the lower left of the picture,
  // far from the tabs.
  const engine::Point lowerLeft = picture.origin + engine::Point{picture.size.width / 4, picture.size.height / 4};
  const std::pair<engine::Point, bool> taps[] = {
      {picture.center(), true}, {picture.center(), false}, {lowerLeft, true}};
  for (const auto& [at, shown] : taps) {
    stage().tap(at);
    stage().step();
    EXPECT_EQ(shows(localText(kTextNoGuildGod)), shown) << "after a tap at " << PrintToString(at);
  }
  // The Fashion tab stands above the god: a tap on its lower edge is the tab's.
  auto& fashionTab = *dynamic_cast<engine::MenuItem*>(test::findByHandler(bag(), "onMenuItemFashionClicked"));
  const engine::Rect tab = fashionTab.getWorldBoundingBox();
  stage().tap({tab.center().x, tab.minY() + 4});
  stage().step();
  EXPECT_FALSE(fashionTab.isEnabled()) << "the Fashion tab is the chosen one";
  EXPECT_FALSE(shows(localText(kTextNoGuildGod)));
}

TEST_F(BagJourney, BagOfMoreGridsThanAScreenShowsOpensWithThoseItCanShow) {
  enterTown();
  ack_playerbag answer;
  answer.totalGrids = answer.gridCount = answer.activatedGrids = std::numeric_limits<int>::max();
  server().push(answer);
  waitForAnswers();
  openBag();
  EXPECT_EQ(hero().mBackBag->getTotalGrids(), BackBag::kMostGrids);
  EXPECT_EQ(hero().mBackBag->getCapacity(), BackBag::kMostGrids);
  EXPECT_LE(std::ssize(bag().grid().getChildren()), BackBag::kMostGrids * 2 + 100);
  press("onMenuItemCloseClicked");
  const std::size_t forbidden = BagUI::sForbitWords.size();
  openBag();
  press("onMenuItemCloseClicked");
  EXPECT_EQ(BagUI::sForbitWords.size(), forbidden) << "an opening adds nothing that lasts";

  answer.totalGrids = answer.gridCount = answer.activatedGrids = -1;
  server().push(answer);
  waitForAnswers();
  EXPECT_EQ(hero().mBackBag->getTotalGrids() + hero().mBackBag->getActivatedGrids(), 0);
}

}  // namespace

TEST_F(BagJourney, BagCatcherNetSaysWhenTheGiftCatcherIsClosed) {
  constexpr int kCatcherNet = 906;
  constexpr int kGiftCatcher = 44;
  addCharacter({.level = 12}, [](practice::Character& character) {
    Json::Value grid(Json::arrayValue);
    grid.append(kCatcherNet);
    grid.append(1);
    character.saved["bag"].append(grid);
  });
  const auto useTheNet = [this] {
    openBag();
    tapGrid(kCatcherNet);
    press("onMenuItemsyntheticClicked");
    stage().step(10);
  };
  const auto answerWithTheCatcher = [this](int state) {
    server().intercept<req_get_act_stats>([state](practice::Session& session, const req_get_act_stats&) {
      ack_get_act_stats answer;
      obj_actstat record;
      record.activityId = kGiftCatcher;
      record.state = state;
      answer.states.push_back(record);
      session.send(answer);
    });
  };

  // Closed, the net only says so and the bag stays.
  answerWithTheCatcher(0);
  enterTown();
  useTheNet();
  EXPECT_TRUE(shows("This activity is not open now."));
  EXPECT_NE(uiMgr().find<BagUI>(), nullptr);
  EXPECT_EQ(uiMgr().find<FunPlayUI>(), nullptr);

  // Open, the net leads to the catcher's entrance, and is not spent by opening it.
  answerWithTheCatcher(1);
  enterTown();
  useTheNet();
  EXPECT_FALSE(shows("This activity is not open now."));
  waitUntil([] { return uiMgr().find<FunPlayUI>() != nullptr; }, "the gift catcher's entrance");
  EXPECT_EQ(countOf(kCatcherNet), 1);
}

TEST_F(BagJourney, BagKeepsTheTipOfAnItemInsideItsFrameOnEveryRow) {
  addCharacter({}, [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(BagItemsUI::kGridsPerPage, ItemGroup{kPetFood, 1}));
  });
  enterTown();
  openBag();
  const engine::Rect view = bag().scrollView()->getWorldBoundingBox();
  for (int grid = 0; grid < BagItemsUI::kGridsPerPage; ++grid) {
    test::tapTags(stage(), bag().grid(), {BagItemsUI::kButtonTag + grid});
    waitForAnswers();
    engine::Node* tip = nullptr;
    for (const test::TagPath& path : {test::TagPath{1800, 1810}, test::TagPath{1500, 1510}}) {
      engine::Node* background = test::findByTags(bag().grid(), path);
      if (background && background->getParent()->getPositionX() < 3000) tip = background;
    }
    ASSERT_NE(tip, nullptr) << "the tip of the grid " << grid;
    const engine::Rect box = tip->getWorldBoundingBox();
    EXPECT_TRUE(view.contains(box.origin) && view.contains({box.maxX(), box.maxY()}))
        << "the tip of the grid " << grid << " reaches out of the bag, from " << box.minY() << " to " << box.maxY();
  }
}

// A description of more parts than two shows every part in the material's tip, which grows to hold them: a material
// (its use last) and a ticket that the shop sells (its use first).
TEST_F(BagJourney, BagTipOfAMaterialShowsEveryPartOfALongerDescription) {
  constexpr int kIronOre = 101;
  constexpr int kDungeonPass = 901;
  overrideValue("material.ini", "101", "desc",
                "Smiths always want more.*Found in the Whispering Woods.*And in Ogre Hollow.");
  overrideValue("ticket.ini", "901", "desc", "One more run of a dungeon.*Sold in the shop.*Also a daily reward.");
  addCharacter({}, [](practice::Character& character) {
    practice::fillBag(character, {ItemGroup{kIronOre, 3}, ItemGroup{kDungeonPass, 1}});
  });
  const std::vector<std::pair<int, std::vector<std::string>>> tips = {
      {kIronOre, {"Smiths always want more.", "Found in the Whispering Woods.", "And in Ogre Hollow."}},
      {kDungeonPass, {"One more run of a dungeon.", "Sold in the shop.", "Also a daily reward."}}};
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    setWindowSize(window);
    enterTown();
    openBag();
    for (const auto& [item, parts] : tips) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", item, window.width, window.height));
      tapGrid(item);
      stage().savePng(fmt::format("bag_material_tip_{}_{}.png", item, window.width));
      std::string shown;
      for (engine::Node* node : test::allNodes(bag())) {
        auto* text = dynamic_cast<engine::Label*>(node);
        if (text && test::isOnScreen(*text)) shown += text->getString() + "\n";
      }
      for (const std::string& part : parts) EXPECT_THAT(shown, HasSubstr(part));
      expectTheBarDownTheTipsWholeSide({1500, 1510}, {1500, 1520, 1000});
      EXPECT_THAT(test::textFitFindings(bag(), "BagUI", {}), IsEmpty());
    }
  }
}

// A material's card sets Compose and Sell inside their buttons, clear of both side rims, at either size.
TEST_F(BagJourney, BagMaterialsCardSetsItsCaptionsClearOfTheirButtonsRims) {
  constexpr int kIronOre = 101;
  constexpr float kRoom = test::kCaptionRoomFromTheSides;
  addCharacter({}, [](practice::Character& character) { practice::fillBag(character, {ItemGroup{kIronOre, 3}}); });
  const std::vector<std::pair<std::vector<int>, std::vector<int>>> captions = {{{1500, 1505, 1506}, {1500, 1507}},
                                                                               {{1500, 1515, 1516}, {1500, 1508}}};
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    setWindowSize(window);
    enterTown();
    openBag();
    tapGrid(kIronOre);
    stage().savePng(fmt::format("bag_material_card_{}.png", window.width));
    for (const auto& [button, caption] : captions) {
      engine::Node* plate = test::findByTags(bag().grid(), button);
      auto* text = dynamic_cast<engine::Label*>(test::findByTags(bag().grid(), caption));
      ASSERT_NE(plate, nullptr);
      ASSERT_NE(text, nullptr);
      SCOPED_TRACE(fmt::format("{} at {}", text->getString(), window.width));
      const std::optional<engine::Rect> letters = test::inkInWindow(*text);
      ASSERT_TRUE(letters.has_value());
      const engine::Rect box = plate->getWorldBoundingBox();
      EXPECT_GE(letters->minX() - box.minX(), kRoom) << "from the left rim";
      EXPECT_GE(box.maxX() - letters->maxX(), kRoom) << "from the right rim";
    }
    EXPECT_THAT(test::textFitFindings(bag(), "BagUI", {}), IsEmpty());
  }
}

namespace {

/// The tip of a worn piece, at each size of window.
struct BagWornTip : BagJourney, WithParamInterface<engine::Size> {};

}  // namespace

// A worn piece's tip names what its three buttons do, strengthening by the word of the equipment screen, each caption
// well inside its button and in one size with the baptism's, beside every slot, and stands whole in the window; a
// spare's tip sets its Put on the same way.
TEST_P(BagWornTip, WornPiecesTipSetsEachCaptionWellInsideItsButton) {
  constexpr float kRoom = 8;  // well inside: more than the gilt rim and the check's least room
  const int width = static_cast<int>(GetParam().width);
  setWindowSize(GetParam());
  constexpr int kFirstQuest = 101;    // its hand-in opens promotion
  constexpr int kAKeenerEdge = 3502;  // and this one strengthening
  addCharacter({.level = 30}, [](practice::Character& character) {
    practice::stockSampleBag(character);
    for (const int quest : {kFirstQuest, kAKeenerEdge}) character.saved["quests"]["finished"].append(quest);
  });
  enterTown();
  openBag();
  const engine::Rect window({0, 0}, GetParam());
  // The captions of the buttons shown, each checked against its button's plate.
  const auto captionsShown = [&] {
    std::vector<std::string> shown;
    for (const auto& [menu, item, caption] : {std::tuple{2000, 2001, 2006}, {2002, 2003, 2007}, {2004, 2005, 2008}}) {
      engine::Node* plate = test::findByTags(bag(), {1700, 1710, 1900, menu, item});
      auto* text = test::findByTags<engine::Label>(bag(), {1700, 1710, 1900, caption});
      if (!plate || !text || !test::isOnScreen(*plate)) continue;
      shown.push_back(text->getString());
      SCOPED_TRACE(text->getString());
      const std::optional<engine::Rect> letters = test::inkInWindow(*text);
      EXPECT_TRUE(letters.has_value()) << "a button without its caption";
      if (!letters) continue;
      const engine::Rect box = plate->getWorldBoundingBox();
      EXPECT_GE(letters->minX() - box.minX(), kRoom) << "from the left rim";
      EXPECT_GE(box.maxX() - letters->maxX(), kRoom) << "from the right rim";
    }
    const engine::Rect tip = test::findByTags(bag(), {1700, 1710, 1900, 1990})->getWorldBoundingBox();
    EXPECT_TRUE(window.contains(tip.origin) && window.contains({tip.maxX(), tip.maxY()}))
        << "the tip at " << PrintToString(tip) << " leaves the window";
    EXPECT_THAT(test::textFitFindings(bag(), "BagUI", {}), IsEmpty());
    return shown;
  };
  bool left = false, right = false;  // the tip opens right of the first column of slots, left of the second
  for (int slot = 1; slot <= 9; ++slot) {
    if (!test::findByTags(bag(), {1700, 1710, 30000 + slot})) continue;
    SCOPED_TRACE(fmt::format("slot {} at {}", slot, width));
    (slot <= 5 ? left : right) = true;
    test::tapTags(stage(), bag(), {1700, 1710, 30000 + slot, 30000 + slot});
    waitForAnswers();
    stage().savePng(fmt::format("bag_worn_tip_{}_{}.png", slot, width));
    EXPECT_THAT(captionsShown(), ElementsAre("Strengthen", "Promote", "Take off"));
    // The baptism's button under them speaks in the same size of words.
    auto* baptise = test::findByTags<engine::Label>(bag(), {1700, 1710, 1900, 3000, 3002});
    ASSERT_TRUE(baptise && test::isOnScreen(*baptise));
    EXPECT_EQ(test::setSizeOf(*baptise),
              test::setSizeOf(*test::findByTags<engine::Label>(bag(), {1700, 1710, 1900, 2006})));
  }
  EXPECT_TRUE(left && right) << "pieces worn in both columns";
  {
    SCOPED_TRACE(fmt::format("the spare cap at {}", width));
    tapGrid(kCap);
    stage().savePng(fmt::format("bag_spare_tip_{}.png", width));
    EXPECT_THAT(captionsShown(), ElementsAre("Put on"));
  }

  // Strengthen does what it says: the equipment screen opens on strengthening, for that piece.
  test::tapTags(stage(), bag(), {1700, 1710, 30000 + kCapSlot + 1, 30000 + kCapSlot + 1});
  waitForAnswers();
  test::tapTags(stage(), bag(), {1700, 1710, 1900, 2000, 2001});
  waitUntil([] { return uiMgr().find<EquipTransformationUI>() != nullptr; }, "the equipment screen");
  EXPECT_EQ(uiMgr().find<EquipTransformationUI>()->mTabType, EquipTransformationUI::kStrengthenTab);
  EXPECT_EQ(uiMgr().find<EquipTransformationUI>()->mEquipPos, kCapSlot + 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BagWornTip, Values(engine::Size{960, 640}, engine::Size{1136, 640}), test::namedBySize);

// A piece for every class names its level a space before "Any class", whose end the tip's side holds, at any count
// of figures: the sample's pieces are all of level 1, so the cap is made of level 10, and of 150.
TEST_F(BagJourney, BagTipKeepsAPiecesLevelASpaceBeforeItsClass) {
  constexpr float kSpace = 6;
  addCharacter({.level = 30}, [](practice::Character& character) { practice::stockSampleBag(character); });
  for (const int level : {10, 150}) {
    SCOPED_TRACE(level);
    overrideValue("equipment.ini", std::to_string(kCap), "lvl", std::to_string(level));
    enterTown();
    openBag();
    tapGrid(kCap);
    stage().savePng(fmt::format("bag_tip_level_{}.png", level));
    const auto inkOf = [this](const std::string& text) -> std::optional<engine::Rect> {
      for (engine::Node* node : test::allNodes(bag())) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (label && label->getString() == text && test::isOnScreen(*label)) return test::inkInWindow(*label);
      }
      return std::nullopt;
    };
    const auto part = inkOf("Helmet");
    const auto figure = inkOf(fmt::format("Lv{}", level));
    const auto job = inkOf("Any class");
    ASSERT_TRUE(part && figure && job);
    EXPECT_GE(figure->minX() - part->maxX(), kSpace) << "after the part";
    EXPECT_GE(job->minX() - figure->maxX(), kSpace) << "before the class";
    EXPECT_THAT(test::textFitFindings(bag(), "BagUI", {}), IsEmpty());
  }
}

// The set's two notices list every step of a ladder: the title stands clear of the two frames before it, and each
// step's bonus a space after its title, at either size.
TEST_F(BagJourney, BagSetNoticesKeepTheirTitleClearOfItsFramesAndAStepsBonusApartFromItsTitle) {
  struct Notice {
    const char* button;
    int holder;
    const char* title;
    std::vector<std::pair<std::string, std::string>> steps;
  };
  const std::vector<Notice> notices = {
      {"onMenuItemStrengthVolleyClicked",
       5000,
       "Strength of the whole set",
       {{"All at +3", "Attack +10"}, {"All at +6", "HP +200"}}},
      {"onMenuItemQualityVolleyClicked", 4000, "Quality of the whole set", {{"A full set", "Defence +5"}}}};
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    setWindowSize(window);
    enterTown();
    openBag();
    for (const Notice& notice : notices) {
      SCOPED_TRACE(fmt::format("{} at {}", notice.button, window.width));
      press(notice.button);
      engine::Node* panel = test::findByTags(bag(), {notice.holder, notice.holder + 1});
      ASSERT_NE(panel, nullptr);
      stage().savePng(fmt::format("bag_set_notice_{}_{}.png", notice.holder, window.width));
      test::expectASetNoticeReads(*panel, notice.title, notice.steps);
      EXPECT_THAT(test::textFitFindings(bag(), "BagUI", {}), IsEmpty());
      stage().tap(engine::Point{window.width / 2, 20});  // a tap anywhere closes it
      stage().step();
      EXPECT_EQ(test::findByTags(bag(), {notice.holder, notice.holder + 1}), nullptr);
      press(notice.button);  // and so does Escape, which leaves the bag
      stage().pressEditKey(engine::EditKey::Escape);
      stage().step();
      ASSERT_NE(uiMgr().find<BagUI>(), nullptr) << "Escape on the notice closed the bag";
      EXPECT_EQ(test::findByTags(bag(), {notice.holder, notice.holder + 1}), nullptr);
    }
  }
}
// A fashion collection's material keeps where it is found in a field of its own; its tip says that, and what it is
// for, as any material's does.
TEST_F(BagJourney, BagTipOfAFashionMaterialSaysWhereItIsFoundAndWhatItIsFor) {
  constexpr int kGoldLeaf = 132;
  addCharacter({}, [](practice::Character& character) { practice::fillBag(character, {ItemGroup{kGoldLeaf, 3}}); });
  enterTown();
  openBag();
  test::tapTags(stage(), bag().grid(), {BagItemsUI::kButtonTag});
  waitForAnswers();
  stage().savePng("bag_material_tip.png");
  EXPECT_TRUE(shows("Gold Leaf"));
  EXPECT_TRUE(shows("Found in elite copies."));
  EXPECT_TRUE(shows("For a fashion collection."));
}

// The blade of level 5 that the Ogre Chief's quest gives a warrior of level 3 stays in the bag: its tip shows the
// level in red, and Put on says why instead of asking the server, which would say the same.
TEST_F(BagJourney, BagSaysWhyAPieceAboveTheHerosLevelCannotBePutOn) {
  constexpr int kEmberBlade = 1021;
  constexpr int kWeaponSlot = 4;  // the weapon, the equipment's fifth kind
  constexpr int kOgreChief = 103;
  addCharacter({.level = 3}, [](practice::Character& character) {
    for (const int quest : {101, 102}) character.saved["quests"]["finished"].append(quest);
    character.saved["quests"]["doing"][std::to_string(kOgreChief)].append(1);  // the chief is down
  });
  enterTown();
  ASSERT_EQ(gridOf(kEmberBlade), -1);
  test::handIn(*this, {"[Main] The Ogre Chief (Complete)", "Emberfall is safe."});
  waitUntil([] { return gridOf(kEmberBlade) >= 0; }, "the quest's blade in the bag");
  ASSERT_LT(hero().getLvl(), 5) << "the quest's experience leaves the hero below the blade's level";
  openBag();
  tapGrid(kEmberBlade);
  EXPECT_TRUE(shows("Ember Blade"));
  const auto* level = test::findByTags<engine::Label>(bag(), {1700, 1710, 1900, 1902});
  EXPECT_TRUE(level && level->getString() == "Lv5" && level->getColor() == engine::color::kRed)
      << "the tip shows the level that the piece asks for, in red";
  stage().savePng("bag_piece_above_level.png");
  press("onMenuItemRaiseClicked");
  EXPECT_TRUE(shows("Your level is too low for this piece."));
  EXPECT_FALSE(shows("The piece could not be put on."));
  EXPECT_THAT(server().received<req_loadEquip>(), IsEmpty());
  EXPECT_NE(hero().mPlayerEquip->GetEquipInfo(kWeaponSlot).itemId, kEmberBlade);

  // Asked all the same, the server names the level too.
  req_loadEquip request;
  request.bagIndex = gridOf(kEmberBlade);
  Tcp::send(request);
  waitForAnswers();
  EXPECT_THAT(server().received<req_loadEquip>(), SizeIs(1));
  EXPECT_FALSE(shows("The piece could not be put on."));
  EXPECT_NE(hero().mPlayerEquip->GetEquipInfo(kWeaponSlot).itemId, kEmberBlade);
}

// A tonic restores the energy that it names, says so, and the HUD follows. While the energy is below the level's, one
// more may bring it above; at it, the tonic is refused with the reason and none is taken, also by Use all.
// The sheet names the stat as the rise of a level does, and every row of it shows its figure as the sheet opens, the
// magic's too.
TEST_F(BagJourney, BagSheetFillsEveryRowAndNamesTheStatsAsTheLevelsRiseDoes) {
  addCharacter({.level = 5});
  enterTown();
  openBag();
  press("onMenuItemPropertyClicked");
  stage().run(0.5f);
  EXPECT_TRUE(shows(localText(11080))) << "the level's rise names it so";
  EXPECT_EQ(test::textAt(*uiMgr().find<BagUI>(), {1800, 1819}), fmt::format("{}/{}", hero().getMp(), hero().getMaxMp()))
      << "the magic's row";
  stage().savePng("bag/sheet.png");
}

TEST_F(BagJourney, BagTonicRestoresEnergyAndIsKeptWhenTheEnergyIsFull) {
  constexpr int kTonic = 107;
  constexpr int kRestored = 30;
  addCharacter({.level = 20}, [](practice::Character& character) {
    practice::fillBag(character, {{kTonic, 14}});
    character.energy = 75;
  });
  enterTown();
  const int most = hero().getMaxFat();
  ASSERT_GT(most, 75 + kRestored);
  const auto energy = [this] {
    int onServer = 0;
    server().withSession([&](practice::Session& session) { onServer = session.character().energy; });
    return onServer;
  };
  const auto hudShows = [most](int figure) {
    return test::textAt(*MainUI::current(), {1100, 1110, 1113}) == fmt::format("{}/{}", figure, most);
  };
  ASSERT_TRUE(hudShows(75));

  openBag();
  tapGrid(kTonic);
  EXPECT_TRUE(shows("Restores 30 energy."));
  press("onMenuItemOpenGiftClicked");
  EXPECT_TRUE(shows("Your energy is restored."));
  EXPECT_FALSE(shows("ticket"));
  EXPECT_EQ(countOf(kTonic), 13);
  EXPECT_EQ(energy(), 75 + kRestored);
  stage().savePng("bag_tonic_used.png");
  press("onMenuItemCloseClicked");
  EXPECT_TRUE(hudShows(75 + kRestored));

  // Below the level's energy by less than a tonic: Use all takes one, all of whose energy comes, past the level's,
  // and says why the rest stay.
  openBag();
  tapGrid(kTonic);
  press("onMenuItemOpenAllGiftClicked");
  const int topped = 75 + 2 * kRestored;
  ASSERT_GE(topped, most);
  EXPECT_EQ(energy(), topped);
  EXPECT_EQ(countOf(kTonic), 12) << "only the one that was wanted";
  EXPECT_TRUE(shows("Your energy is full."));
  EXPECT_FALSE(shows(localText(40723))) << "not all of them were used";

  // At the top nothing is taken, and the player reads why.
  for (const char* use : {"onMenuItemOpenGiftClicked", "onMenuItemOpenAllGiftClicked"}) {
    stage().step(300);
    ASSERT_FALSE(shows("Your energy is full.")) << "the tip before has gone";
    tapGrid(kTonic);
    press(use);
    EXPECT_TRUE(shows("Your energy is full.")) << use;
    EXPECT_EQ(countOf(kTonic), 12) << use;
    EXPECT_EQ(energy(), topped) << use;
  }
  stage().savePng("bag_tonic_refused.png");
  press("onMenuItemCloseClicked");
  EXPECT_TRUE(hudShows(topped));
}

/// The bag shows the hero in the look that it wears, whichever kind of hero it is: a mage, a girl warrior, an eragon.
struct BagOfEachHero : BagJourney, WithParamInterface<int> {};

TEST_P(BagOfEachHero, BagShowsTheHeroInItsOwnFigure) {
  addCharacter({.templateId = GetParam()});
  enterTown();
  openBag();
  engine::Node* holder = test::findByTags(bag(), {1700, 1705});
  ASSERT_NE(holder, nullptr);
  const auto shown = holder->getChildren();
  ASSERT_THAT(shown, SizeIs(1)) << "the hero stands beside its worn pieces";
  const auto* model = dynamic_cast<const Graph*>(shown.front());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->getResID(), RoleTpltCfg::getCfg(GetParam())->res_id);
}

INSTANTIATE_TEST_SUITE_P(Journey, BagOfEachHero, Values(2, 4, 7));

namespace {

struct BagGuildEnergy : BagJourney, WithParamInterface<engine::Size> {};

}  // namespace

// A guild's god lends its members energy: the HUD's top rises by what the bag's guild god says, and the server counts
// to that top too, so a tonic below it is taken.
TEST_P(BagGuildEnergy, GuildGodRaisesTheTopOfEnergyAndATonicBelowItIsTaken) {
  constexpr int kTonic = 107;
  constexpr int kOwnTop = 120;  // the level's, the same for every class
  constexpr int kLent = 10;     // the first hall's god, to its master
  setWindowSize(GetParam());
  addCharacter({.name = "Lysick", .templateId = 7, .level = 20}, [](practice::Character& character) {
    practice::fillBag(character, {{kTonic, 3}});
    character.energy = 95;
    character.gold = 20000;  // for a guild of its own
  });
  enterTown();
  const auto hudShows = [] { return test::textAt(*MainUI::current(), {1100, 1110, 1113}); };
  EXPECT_EQ(hudShows(), fmt::format("95/{}", kOwnTop));
  test::foundGuild(*this, "Starkeep");
  stage().tap(*test::findByHandler(*uiMgr().find<GuildUI>(), "onMenuItemCloseClicked"));  // the hall, founded
  waitUntil([] { return uiMgr().find<GuildUI>() == nullptr; }, "the hall closed");
  EXPECT_EQ(hudShows(), fmt::format("95/{}", kOwnTop + kLent));
  stage().run(2.5f);  // the founding's tip goes

  openBag();
  stage().tap(*test::findByTags(bag(), {1700, 1710, 17101}));
  stage().step();
  EXPECT_TRUE(shows(fmt::format("Energy +{}", kLent))) << "the god says what it lends";
  stage().savePng(fmt::format("bag_guild_god_energy_{}.png", static_cast<int>(GetParam().width)));
  stage().tap(*test::findByTags(bag(), {1700, 1710, 17101}));
  for (const int after : {125, 155}) {
    stage().step(300);  // the tip before goes
    tapGrid(kTonic);
    press("onMenuItemOpenGiftClicked");
    EXPECT_TRUE(shows("Your energy is restored.")) << "taken below " << kOwnTop + kLent;
    EXPECT_FALSE(shows("Your energy is full."));
    server().withSession([after](practice::Session& session) { EXPECT_EQ(session.character().energy, after); });
  }
  press("onMenuItemCloseClicked");
  EXPECT_EQ(hudShows(), fmt::format("155/{}", kOwnTop + kLent));
}

INSTANTIATE_TEST_SUITE_P(Sizes, BagGuildEnergy, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);

// What a gift gave rises where the bag leaves it room: over the bag's empty cells if need be, but never over a word or
// a button of the bag, as "Tidy the bag" and Tidy below the cells, nor across a panel's border, in either window.
TEST_F(BagJourney, BagGiftsTipLeavesTheWordsAndButtonsOfTheBagInView) {
  addCharacter({.level = 10}, [](practice::Character& character) { practice::stockSampleBag(character); });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(window.width);
    setWindowSize(window);
    enterTown();
    openBag();
    tapGrid(kGift);
    expectTheBarDownTheTipsWholeSide({1800, 1810}, {1800, 1830, 1000});
    press("onMenuItemOpenGiftClicked");
    const engine::Node* tip = test::findByText(stage().scene(), "You got ");
    ASSERT_NE(tip, nullptr);
    const engine::Weak<engine::Node> row(tip->getParent());  // it goes at the end of its rise
    for (int frame = 0; frame < 60 && row && row->getParent(); frame += 10) {
      SCOPED_TRACE(frame);
      engine::Rect plate = row->getWorldBoundingBox();
      for (const engine::Node* part : row->getChildren()) plate = plate.united(part->getWorldBoundingBox());
      for (engine::Node* node : test::allNodes(bag())) {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        if ((!label || label->getString().empty()) && !dynamic_cast<const engine::MenuItem*>(node)) continue;
        if (!test::isOnScreen(*node)) continue;
        const engine::Rect under = plate.intersection(node->getWorldBoundingBox());
        EXPECT_FALSE(under.size.width > 1 && under.size.height > 1)
            << "the tip at " << PrintToString(plate) << " lies over "
            << (label ? "\"" + label->getString() + "\"" : std::string("a button")) << " at "
            << PrintToString(node->getWorldBoundingBox());
      }
      EXPECT_THAT(test::textFitFindings(bag(), "BagUI", {}), IsEmpty());
      if (frame == 0) stage().savePng(fmt::format("bag_gift_tip-{}.png", window.width));
      stage().step(10);
    }
    press("onMenuItemCloseClicked");
  }
}

/// The fashion page as the hero first opens it, at each size of window.
struct BagFashionPage : BagJourney, WithParamInterface<engine::Size> {};

// The page tells its parts apart: its own tabs stand below the screen's, the chosen fashion's name stands clear of the
// hero wearing it, the badge of the worn one lies on its card, and the wardrobe's figures say what they are: the
// experience on its bar's track, and the button that shows the next level by its caption.
TEST_P(BagFashionPage, FashionPageNamesTheHeroBadgesItsCardAndCaptionsTheWardrobe) {
  setWindowSize(GetParam());
  enterTown();
  openBag();
  press("onMenuItemFashionClicked");
  stage().step(10);
  stage().savePng(fmt::format("bag_fashion_page_{}.png", static_cast<int>(GetParam().width)));

  for (const char* part :
       {"onMenuItemBadyFashionClicked", "onMenuItemWeaponFashionClicked", "onMenuItemCityFashionClicked"}) {
    const engine::Rect tab = test::findByHandler(bag(), part)->getWorldBoundingBox();
    for (const char* page : {"onMenuItemEquipmentClicked", "onMenuItemPropertyClicked", "onMenuItemTitleClicked"}) {
      const engine::Rect above = test::findByHandler(bag(), page)->getWorldBoundingBox();
      EXPECT_FALSE(tab.intersects(above)) << part << " at " << testing::PrintToString(tab) << " over " << page << " at "
                                          << testing::PrintToString(above);
    }
  }

  auto* name = test::findByTags<engine::Label>(bag(), {10000, 1100, 1101});
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->getString(), "Traveller's Clothes");
  const std::optional<engine::Rect> letters = test::inkInWindow(*name);
  ASSERT_TRUE(letters.has_value());
  Graph* model = test::findByType<Graph>(bag().node(10000, 1100));
  ASSERT_NE(model, nullptr);
  // The hero stands on his feet, at the model's place, and reaches up to the top of his pictures.
  const float feet = model->getWorldPosition().y;
  EXPECT_TRUE(letters->maxY() < feet || letters->minY() > test::picturesBox(*model).maxY())
      << "the name over the hero, from " << letters->minY() << " to " << letters->maxY() << ", his feet at " << feet;
  const std::optional<engine::Rect> level =
      test::inkInWindow(*test::findByTags<engine::Label>(bag(), {10000, 1200, 1203}));
  ASSERT_TRUE(level.has_value());
  EXPECT_GT(letters->minY(), level->maxY()) << "the name on the wardrobe's line";

  // The worn fashion's badge, on the card of its row, clear of the shining border that marks the chosen card, whose
  // bright band reaches 7 px in from the card's edge.
  constexpr float kChosenBorder = 7;
  int badges = 0;
  for (engine::Node* node : test::allNodes(*test::findByType<FashionTableView>(bag()))) {
    auto* badge = dynamic_cast<engine::Sprite*>(node);
    if (!badge || badge->getImageName() != "Fashion_wearing.png" || !test::isOnScreen(*badge)) continue;
    ++badges;
    const engine::Rect card = node->getParent()->getChildren().front()->getWorldBoundingBox();
    const engine::Rect box = badge->getWorldBoundingBox();
    EXPECT_GE(box.minY(), card.minY());
    EXPECT_LE(box.maxY(), card.maxY() - kChosenBorder) << "the badge on its card's top border";
  }
  EXPECT_EQ(badges, 1);

  // The experience lies on a track that shows the bar's length while it is empty.
  engine::Node& wardrobe = bag().node(10000, 1200);
  const std::optional<engine::Rect> figures = test::inkInWindow(*test::findByTags<engine::Label>(wardrobe, {1204}));
  ASSERT_TRUE(figures.has_value());
  EXPECT_EQ(test::textAt(wardrobe, {1204}), "0/0");
  const bool onTrack = std::ranges::any_of(wardrobe.getChildren(), [&](engine::Node* child) {
    return dynamic_cast<engine::NineSlice*>(child) && child->isVisible() &&
           child->getWorldBoundingBox().contains(figures->origin) &&
           child->getWorldBoundingBox().contains({figures->maxX(), figures->maxY()});
  });
  EXPECT_TRUE(onTrack) << "a bare figure";
  engine::Node* next = test::findByHandler(wardrobe, "onMenuItemNextWardrobeAddDescClicked");
  ASSERT_NE(next, nullptr);
  const std::vector<std::string> caption = test::visibleTexts(*next);
  EXPECT_THAT(caption, Contains(ContainsRegex("[A-Za-z]"))) << "a button with only a sign on it";
  EXPECT_THAT(test::textFitFindings(bag(), "BagUI", {}), IsEmpty());
  EXPECT_THAT(test::tabsOverEachOther(bag()), IsEmpty()) << "the page's tabs over the hero's";
  test::tapHandler(stage(), "onMenuItemNextWardrobeAddDescClicked");
  waitForAnswers();
  EXPECT_TRUE(shows("The next level adds"));
}

// An outfit that runs out in some days says how many on its card, in red, with its words inside the card's border,
// and its name in the type of the other cards' names.
TEST_P(BagFashionPage, FashionPageKeepsATimedOutfitsDaysLeftInsideItsCard) {
  constexpr int kFestivalGarb = 3001;
  constexpr int kThreeDays = 3 * 86400 - 600;
  setWindowSize(GetParam());
  addCharacter({}, [](practice::Character& character) { practice::giveOutfit(character, kFestivalGarb, kThreeDays); });
  enterTown();
  openBag();
  press("onMenuItemFashionClicked");
  waitForText("Festival Garb");
  stage().step(10);
  stage().savePng(fmt::format("bag_fashion_days_left_{}.png", static_cast<int>(GetParam().width)));
  auto* left = dynamic_cast<engine::Label*>(test::findByText(bag(), "3 days left"));
  ASSERT_NE(left, nullptr);
  const engine::Rect card = left->getParent()->getChildren().front()->getWorldBoundingBox();
  const std::optional<engine::Rect> letters = test::inkInWindow(*left);
  ASSERT_TRUE(letters.has_value());
  EXPECT_TRUE(card.contains(letters->origin) && card.contains({letters->maxX(), letters->maxY()}))
      << "the days left, at " << testing::PrintToString(*letters) << ", across the border of their card at "
      << testing::PrintToString(card);
  EXPECT_THAT(test::textFitFindings(bag(), "BagUI", {}), IsEmpty());
  // Its name reads in the type of the names of the cards above and below it.
  const auto* garb = dynamic_cast<engine::Label*>(test::findByText(bag(), "Festival Garb"));
  ASSERT_NE(garb, nullptr);
  int others = 0;
  for (engine::Node* node : test::allNodes(*left->getParent()->getParent())) {
    const auto* name = dynamic_cast<engine::Label*>(node);
    if (!name || name == garb || name->getTag() != garb->getTag() || !test::isOnScreen(*name)) continue;
    ++others;
    EXPECT_EQ(name->getFontSize(), garb->getFontSize()) << name->getString() << " beside the timed outfit's name";
  }
  EXPECT_GT(others, 0) << "other outfits listed beside it";
}

INSTANTIATE_TEST_SUITE_P(Sizes, BagFashionPage, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);
