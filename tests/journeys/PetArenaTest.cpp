// The pet arena, from the activity hub: the formation picker, the search with its shuffle and countdown, a fight
// fought by the pets alone, its result, the point shop; refusals that lose nothing, and odd data.

#include <map>
#include <optional>
#include <ranges>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "config/world/SceneType.h"
#include "core/object/Monster.h"
#include "core/object/PetMonster.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "features/activity/ActivityUI.h"
#include "features/petarena/ArenaTipUI.h"
#include "features/petarena/PetArenaMgr.h"
#include "features/petarena/PetArenaTableView.h"
#include "features/petarena/PetArenaUI.h"
#include "practice_server/features/Pets.h"
#include "protocol/messages/PetArena.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Contrast.h"
#include "support/game/Journey.h"
#include "support/game/Places.h"
#include "support/game/TextFit.h"
#include "tcp/RequestLock.h"
#include "uilogic/TagAccess.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"

using namespace testing;
using test::Journey;
using test::places::kHubPetArena;
using test::places::kPetArenaScene;

namespace {

constexpr int kArenaPanel = 1300;
constexpr int kOpponent = 40000;
constexpr int kFirstShuffleIcon = 5000;
constexpr int kCountdownNumber = 102;
// The opponent's header.
constexpr int kNameFrame = 10;
constexpr int kSecondNameFrame = 20;
constexpr int kRankCaption = 30;
constexpr int kRivalRank = 40;
constexpr int kRivalName = 500;
// The four pets that a new character starts with.
constexpr int kFox = 1;
constexpr int kOwl = 4;

PetArenaMgr& arena() { return *PetArenaMgr::mCurrent; }
PetArenaUI* screen() { return uiMgr().find<PetArenaUI>(); }

void enterTownWith(Journey& journey, const std::function<void(practice::Character&)>& prepare = {}) {
  journey.addCharacter({.level = 15}, [prepare](practice::Character& character) {
    character.saved["petArena"]["points"] = 60;
    character.saved["petArena"]["rivalPets"] = 1;
    if (prepare) prepare(character);
  });
  journey.enterTown();
}

void openArena(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() != nullptr; }, "the activity hub");
  for (int page = 0; page < 3 && !journey.shows("Pet Arena"); ++page) press(journey, "onMenuItemRightClicked");
  press(journey, "onDescAwardTouchUpInsideClicked", kHubPetArena);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return screen() != nullptr; }, "the pet arena");
}

void touchCell(Journey& journey, int index) {
  PetArenaTableView* picker = screen()->picker();
  ASSERT_NE(picker->tableView(), nullptr);
  engine::TableViewCell* cell = picker->tableView()->cellAtIndex(index);
  ASSERT_NE(cell, nullptr);
  journey.stage().tap(*cell);
  journey.stage().step(2);
}

/// "99% (1234 won / 1 lost)", of five labels: the wins at the bracket, the rest a space apart, whatever the counts.
void expectRecordReadsEvenly(engine::Node& parent, std::initializer_list<int> tags) {
  std::vector<engine::Rect> boxes;
  for (const int tag : tags) {
    const engine::Node* part = parent.getChildByTag(tag);
    ASSERT_NE(part, nullptr) << tag;
    boxes.push_back(part->getBoundingBox());
  }
  EXPECT_NEAR(boxes[1].minX(), boxes[0].maxX(), 1) << "the wins at the bracket";
  for (size_t next = 2; next < boxes.size(); ++next) {
    EXPECT_NEAR(boxes[next].minX() - boxes[next - 1].maxX(), boxes[2].minX() - boxes[1].maxX(), 1) << next;
    EXPECT_GT(boxes[next].minX() - boxes[next - 1].maxX(), 2) << next;
  }
}

engine::Node* opponentPanel() { return screen() ? test::findByTags(*screen(), {kArenaPanel, kOpponent}) : nullptr; }

bool inArena() {
  return Game::mMainRole->getSceneID() == kPetArenaScene && Game::getState() == GameState::Playing &&
         FightingUI::current();
}

std::vector<Monster*> opponents() {
  std::vector<Monster*> found;
  for (GameObject* object : Game::mMainRole->getScene()->getObjsByType(ObjType::Monster)) {
    if (auto* monster = dynamic_cast<Monster*>(object); monster && !dynamic_cast<PetMonster*>(monster))
      found.push_back(monster);
  }
  return found;
}

}  // namespace

TEST_F(Journey, PetActivityArenaFormationSearchFightAndShop) {
  enterTownWith(*this);
  openArena(*this);
  EXPECT_THAT(server().received<req_get_petpvp_data>(), SizeIs(1));
  EXPECT_THAT(texts(), IsSupersetOf({"No.120", "60", "100%  (", "Bronze League", "None", "10", "Opens at Lv 25"}));
  EXPECT_THAT(arena().getFormation(), ElementsAre(0, 0, 0, 0)) << "four places at level 15";
  stage().savePng("petarena/arena.png");

  // The whole formation: the first two pets touched take places 1 and 2, the strongest first in the list.
  press(*this, "onMenuItemAddAllPetClicked");
  ASSERT_EQ(screen()->picker()->getPosition(), engine::Point(0, 0));
  ASSERT_NO_FATAL_FAILURE(touchCell(*this, 0));
  ASSERT_NO_FATAL_FAILURE(touchCell(*this, 1));
  const std::vector<PetChooseData>& list = screen()->chooseList();
  ASSERT_GE(list.size(), 2U);
  EXPECT_GE(list[0].pet->getBattleForce(), list[1].pet->getBattleForce());
  EXPECT_EQ(list[0].chosen, 1);
  EXPECT_EQ(list[1].chosen, 2);
  stage().savePng("petarena/picker.png");
  const int first = list[0].pet->getServerInstID();
  const int second = list[1].pet->getServerInstID();
  press(*this, "onMenuConfirmClicked");
  waitUntil([] { return arena().isMyPetsInList(); }, "the saved formation");
  EXPECT_THAT(server().received<req_edit_petpvp_formation>(),
              ElementsAre(testing::Field(&req_edit_petpvp_formation::petIds, ElementsAre(first, second, 0, 0))));
  EXPECT_TRUE(isParked(*screen()->picker()));
  EXPECT_TRUE(shows("The formation is saved."));
  // A pet's card, its battle force's band too, lies inside the frame of its place.
  for (const int place : {1310, 1320}) {
    const engine::Rect frame =
        test::findByTags(*screen(), {kArenaPanel, place, place + 1, place + 2})->getWorldBoundingBox();
    engine::Node* card = test::findByTags(*screen(), {kArenaPanel, place, 10000});
    ASSERT_NE(card, nullptr);
    for (engine::Node* part : test::allNodes(*card)) {
      if (!test::isOnScreen(*part) || !(dynamic_cast<engine::Sprite*>(part) || dynamic_cast<engine::NineSlice*>(part)))
        continue;
      const engine::Rect box = part->getWorldBoundingBox();
      EXPECT_TRUE(box.minX() >= frame.minX() - 2 && box.maxX() <= frame.maxX() + 2)
          << place << ": a " << classNameOf(typeid(*part)) << " from " << box.minX() << " to " << box.maxX()
          << " in a frame from " << frame.minX() << " to " << frame.maxX();
    }
  }

  // The search: a second of shuffled heads, then the opponent's pets and the countdown 3, 2, 1.
  press(*this, "onMenuItemShowMatchingPetClicked");
  waitUntil([] { return opponentPanel() != nullptr; }, "the opponent's panel");
  EXPECT_TRUE(test::findByTags(*opponentPanel(), {kFirstShuffleIcon})->isVisible());
  EXPECT_FALSE(Utils::lockTcpMsg(RequestLock::SearchPetPvpEnemy)) << "the search stays locked while shown";
  waitUntil([] { return opponentPanel() && test::findByTags(*opponentPanel(), {kCountdownNumber})->isVisible(); },
            "the countdown");
  EXPECT_TRUE(shows("Mira the Tamer"));
  EXPECT_EQ(screen()->countdown(), 3);
  // The rival's name lies clear of its two frames, and the rank number a space after its caption.
  const auto box = [](int tag) { return test::findByTags(*opponentPanel(), {tag})->getWorldBoundingBox(); };
  EXPECT_FALSE(box(kRivalName).intersects(box(kNameFrame)));
  EXPECT_FALSE(box(kRivalName).intersects(box(kSecondNameFrame)));
  EXPECT_GE(box(kRivalRank).minX() - box(kRankCaption).maxX(), 6);
  stage().savePng("petarena/opponent.png");
  waitUntil([] { return screen() && screen()->countdown() == 2; }, "the countdown at 2");
  waitUntil([] { return inArena(); }, "the fight in the arena");
  EXPECT_THAT(server().received<req_begin_petpvp>(),
              ElementsAre(AllOf(testing::Field(&req_begin_petpvp::enemyId, 880001),
                                testing::Field(&req_begin_petpvp::sceneId, kPetArenaScene))));
  EXPECT_EQ(screen(), nullptr);
  EXPECT_THAT(texts(), Contains(StartsWith("Pets ")).Times(2)) << "both sides' pets, from the start";
  const FightingUI* hud = FightingUI::current();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->label(fighting_ui::kTarget, fighting_ui::kTargetName).getString(), "Mira the Tamer")
      << "the target panel names the rival";

  // The pets fight alone, two against one, until one side has fallen; the result is told and shows.
  PetMonster* pet = Game::mMainRole->getPetByID(first);
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->getScene(), Game::mMainRole->getScene());
  ASSERT_THAT(opponents(), SizeIs(1)) << "the rival that this world keeps brings one pet";
  stage().savePng("petarena/fight.png");
  Monster* rival = opponents().front();
  waitUntil([this] { return !server().received<req_commit_petpvp_battle_report>().empty(); }, "the fight's end", 120);
  EXPECT_TRUE(rival->isDead()) << "the two pets beat the rival's one";
  EXPECT_EQ(Game::getState(), GameState::Won);
  EXPECT_EQ(arena().getEnemyAllPetsHP(), 0);
  EXPECT_THAT(server().received<req_commit_petpvp_battle_report>(),
              ElementsAre(testing::Field(&req_commit_petpvp_battle_report::won, 1)));
  waitUntil([] { return uiMgr().find<ArenaTipUI>() != nullptr; }, "the result");
  EXPECT_THAT(texts(), IsSupersetOf({"The fight is won.", "80", "+ 20"}));
  stage().savePng("petarena/result.png");

  // Back to town, into the arena again, now with the win counted.
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  waitUntil([] { return screen() != nullptr; }, "the arena again in town");
  stage().savePng("petarena/again.png");
  EXPECT_EQ(pet->getScene(), nullptr) << "the pets left the arena";
  EXPECT_EQ(arena().getWintimes(), 1);
  EXPECT_EQ(arena().getPoint(), 80);
  press(*this, "onMenuItemCheckHistoryClicked");
  EXPECT_TRUE(shows("Points 20"));
  press(*this, "onMenuItemCloseHistoryrecordClicked");

  // The shop: a bronze good bought with points.
  press(*this, "onMenuItemExchangePriceClicked");
  EXPECT_THAT(texts(), IsSupersetOf({"Pet Biscuit", "20 points"}));
  stage().savePng("petarena/shop.png");
  // Eight bronze goods make two pages; the page buttons stop at either end.
  EXPECT_EQ(screen()->shopPageCount(), 2);
  press(*this, "onMenuItemLeftClick");
  EXPECT_EQ(screen()->shopPage(), 1);
  press(*this, "onMenuItemRightClick");
  press(*this, "onMenuItemRightClick");
  EXPECT_EQ(screen()->shopPage(), 2);
  EXPECT_FLOAT_EQ(screen()->shopView()->getContentOffset().x, -PetArenaUI::kShopPageWidth);
  press(*this, "onMenuItemLeftClick");
  EXPECT_EQ(screen()->shopPage(), 1);
  press(*this, "onDescAwardTouchUpInsideClicked", 0);
  waitUntil([] { return uiMgr().find<BulkPurchaseDialogUI>() != nullptr; }, "the purchase dialog");
  EXPECT_THAT(texts(), IsSupersetOf({"Price:", "20 points each"})) << "the dialog names the price once";
  EXPECT_TRUE(shows("Helps a pet to grow.")) << "the biscuit is described as its item row describes it";
  tapText("Buy");
  waitUntil([] { return arena().getPoint() == 60; }, "the points spent");
  EXPECT_THAT(server().received<req_get_item_by_consum_petpvp_point>(),
              ElementsAre(AllOf(testing::Field(&req_get_item_by_consum_petpvp_point::itemId, 105),
                                testing::Field(&req_get_item_by_consum_petpvp_point::count, 1))));
  EXPECT_TRUE(shows("60"));
}

TEST_F(Journey, PetActivityArenaRefusalsLoseNothing) {
  setWindowSize({960, 640});
  enterTownWith(*this, [](practice::Character& character) { character.saved["petArena"]["points"] = 10; });
  openArena(*this);

  // No pet in the formation: a tip, and no search is asked.
  press(*this, "onMenuItemShowMatchingPetClicked");
  EXPECT_TRUE(shows("Put a pet into the formation first."));
  EXPECT_THAT(server().received<req_search_petpvp_enemy>(), IsEmpty());

  // One place: the strongest pet into place 2; closing the picker again sends nothing.
  press(*this, "onMenuItemAddPetClicked", 1322);
  EXPECT_EQ(screen()->picker()->mode(), 2);
  ASSERT_NO_FATAL_FAILURE(touchCell(*this, 0));
  press(*this, "onMenuItemCloseClicked", engine::kNoTag);
  EXPECT_THAT(server().received<req_edit_petpvp_formation>(), IsEmpty());
  // Nor does Escape, which puts the picker away and leaves the arena open.
  press(*this, "onMenuItemAddPetClicked", 1322);
  ASSERT_NO_FATAL_FAILURE(touchCell(*this, 0));
  stage().pressEditKey(engine::EditKey::Escape);
  waitForAnswers();
  ASSERT_NE(screen(), nullptr) << "Escape on the picker closed the arena";
  EXPECT_TRUE(isParked(*screen()->picker()));
  EXPECT_THAT(server().received<req_edit_petpvp_formation>(), IsEmpty());
  press(*this, "onMenuItemAddPetClicked", 1322);
  ASSERT_NO_FATAL_FAILURE(touchCell(*this, 0));
  press(*this, "onMenuConfirmClicked");
  waitUntil([] { return arena().isMyPetsInList(); }, "the saved formation");
  const std::vector<int> formation = arena().getFormation();
  EXPECT_EQ(formation[0], 0);
  EXPECT_NE(formation[1], 0);
  stage().savePng("petarena/arena-960.png");

  // The server refuses the fight: the error shows, the opponent's panel goes, and the formation and locks are whole.
  server().intercept<req_begin_petpvp>([](practice::Session& session, const req_begin_petpvp&) {
    ack_begin_petpvp answer;
    answer.errorCode = 1;
    session.send(answer);
  });
  press(*this, "onMenuItemShowMatchingPetClicked");
  waitUntil([this] { return !server().received<req_begin_petpvp>().empty(); }, "the fight asked for");
  waitUntil([] { return opponentPanel() == nullptr; }, "the opponent's panel gone");
  EXPECT_TRUE(Game::mainRoleIsInTown());
  EXPECT_NE(screen(), nullptr);
  EXPECT_EQ(arena().getFormation(), formation);
  EXPECT_TRUE(Utils::lockTcpMsg(RequestLock::SearchPetPvpEnemy)) << "the search may be asked again";
  Utils::unLockTcpMsg(RequestLock::SearchPetPvpEnemy);
  press(*this, "onMenuItemShowMatchingPetClicked");
  waitUntil([] { return opponentPanel() != nullptr; }, "a second opponent");
  EXPECT_THAT(server().received<req_search_petpvp_enemy>(), SizeIs(2));
  waitUntil([] { return opponentPanel() == nullptr; }, "the second refusal");

  // The shop: a silver good is for silver tamers; a bronze one costs more points than the player has.
  press(*this, "onMenuItemExchangePriceClicked");
  press(*this, "onMenuItemLabel2Clicked");
  EXPECT_EQ(screen()->shopTab(), PetPvpType::Silver);
  press(*this, "onDescAwardTouchUpInsideClicked", 0);
  EXPECT_TRUE(shows("Reach this league to buy its goods."));
  EXPECT_EQ(uiMgr().find<BulkPurchaseDialogUI>(), nullptr);
  press(*this, "onMenuItemLabel1Clicked");
  press(*this, "onDescAwardTouchUpInsideClicked", 0);
  waitUntil([] { return uiMgr().find<BulkPurchaseDialogUI>() != nullptr; }, "the purchase dialog");
  tapText("Buy");  // too dear: nothing is asked
  EXPECT_THAT(server().received<req_get_item_by_consum_petpvp_point>(), IsEmpty());
  tapText("Cancel");
  EXPECT_EQ(uiMgr().find<BulkPurchaseDialogUI>(), nullptr);
  EXPECT_EQ(arena().getPoint(), 10);
  stage().savePng("petarena/shop-960.png");
}

TEST_F(Journey, PetActivityArenaTakesOddData) {
  enterTownWith(*this, [](practice::Character& character) {
    Json::Value& saved = character.saved["petArena"];
    saved["rivalName"] = "火狐 100% %s%n";
    saved["rivalPets"] = 7;
    saved["weekRank"] = 3;
    saved["weekPoints"] = 250;
  });
  // The data name a pet that the character lacks and bring a long history.
  server().intercept<req_get_petpvp_data>([](practice::Session& session, const req_get_petpvp_data&) {
    ack_get_petpvp_data answer;
    answer.formation = {kOwl, 999};
    answer.history = {0, 12, -5, 20, 7, 7, 7};
    answer.wins = 1234;  // wider than a count's place in the layout
    answer.losses = 1;
    answer.weekAward1 = 3;
    answer.weekAward2 = 250;
    answer.arenaLevel = 9;  // no such league
    session.send(answer);
  });
  openArena(*this);
  EXPECT_THAT(texts(), IsSupersetOf({"Your rank last week: 3", "Arena points awarded: 250", "99%  (", "1234"}));
  expectRecordReadsEvenly(*test::findByTags(*screen(), {kArenaPanel, 1370}), {1373, 1374, 1391, 1375, 1392});
  // A place that the list leaves out says when the table opens it.
  EXPECT_THAT(texts(), IsSupersetOf({"Opens at Lv 1", "Opens at Lv 15", "Opens at Lv 25"}));
  EXPECT_FALSE(shows("Opens at Lv 0"));
  press(*this, "onMenuItemCloseCheekAwardClicked");
  EXPECT_FALSE(shows("Your rank last week: 3"));
  press(*this, "onMenuItemCheckHistoryClicked");
  EXPECT_THAT(texts(), IsSupersetOf({"None", "Points 12", "Points -5", "99% ("}));
  expectRecordReadsEvenly(*test::findByTags(*screen(), {kArenaPanel, 1380}), {1384, 1385, 1387, 1386, 1388});
  EXPECT_FALSE(shows("Points 20")) << "three lines only";
  stage().savePng("petarena/history.png");
  press(*this, "onMenuItemCloseHistoryrecordClicked");
  press(*this, "onMenuItemOpenIntroduceClicked");
  press(*this, "onMenuItemCloseIntroduceClicked");
}

TEST_F(Journey, PetActivityArenaFightGivenUpAgainstARivalOfSevenPetsAndAnOddName) {
  enterTownWith(*this, [](practice::Character& character) {
    character.saved["petArena"]["rivalPets"] = 7;
    character.saved["petArena"]["rivalName"] = "火狐 100% %s%n";
  });
  openArena(*this);
  press(*this, "onMenuItemAddPetClicked", 1312);
  ASSERT_NO_FATAL_FAILURE(touchCell(*this, 0));
  press(*this, "onMenuConfirmClicked");
  waitUntil([] { return arena().isMyPetsInList(); }, "the saved formation");
  press(*this, "onMenuItemShowMatchingPetClicked");
  waitUntil([this] { return shows("火狐 100% %s%n"); }, "the rival's name, as it stands");
  stage().savePng("petarena/opponent-odd.png");
  waitUntil([] { return inArena(); }, "the fight in the arena");
  EXPECT_THAT(opponents(), SizeIs(5)) << "the map has five places for the rival's seven pets";

  // The leave dialog gives the fight up: a loss is told, and its result shows.
  tapHandler("onMenuItemGotoCityClicked");
  tapText("OK");
  waitUntil([] { return uiMgr().find<ArenaTipUI>() != nullptr; }, "the result");
  EXPECT_THAT(server().received<req_commit_petpvp_battle_report>(),
              ElementsAre(testing::Field(&req_commit_petpvp_battle_report::won, 0)));
  EXPECT_THAT(texts(), IsSupersetOf({"The fight is lost.", "55", "- 5"}));
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  waitUntil([] { return screen() != nullptr; }, "the arena again in town");
  EXPECT_EQ(arena().getLosetimes(), 1);
  EXPECT_EQ(arena().getPoint(), 55);
  press(*this, "onMenuItemCheckHistoryClicked");
  EXPECT_TRUE(shows("Points -5"));
}

TEST_F(Journey, PetActivityArenaWithoutPetsOffersAnEmptyPickerAndSearchesNothing) {
  enterTownWith(*this, [](practice::Character& character) { practice::removeAllPets(character); });
  openArena(*this);
  press(*this, "onMenuItemAddAllPetClicked");
  ASSERT_NE(screen()->picker()->tableView(), nullptr);
  EXPECT_THAT(screen()->chooseList(), IsEmpty());
  stage().savePng("petarena/picker-empty.png");
  press(*this, "onMenuConfirmClicked");
  EXPECT_TRUE(isParked(*screen()->picker()));
  waitForAnswers();
  EXPECT_FALSE(arena().isMyPetsInList());
  press(*this, "onMenuItemShowMatchingPetClicked");
  EXPECT_TRUE(shows("Put a pet into the formation first."));
  EXPECT_THAT(server().received<req_search_petpvp_enemy>(), IsEmpty());
}

namespace {

class PetArenaTabs : public Journey, public WithParamInterface<engine::Size> {};

}  // namespace

// The arena's two tabs stand apart from the title's ribbon and from each other, inside the window, at both sizes.
TEST_P(PetArenaTabs, StandClearOfTheTitle) {
  setWindowSize(GetParam());
  enterTownWith(*this);
  openArena(*this);
  engine::Sprite* ribbon = test::titleRibbon(*screen());
  ASSERT_NE(ribbon, nullptr);
  const engine::Rect title = test::picturesBox(*ribbon);
  const engine::Rect arena = test::picturesBox(*test::findByTags(*screen(), {1200, 1210, 1211}));
  const engine::Rect shop = test::picturesBox(*test::findByTags(*screen(), {1200, 1210, 1212}));
  for (const engine::Rect& tab : {arena, shop}) {
    EXPECT_FALSE(tab.intersects(title)) << tab.minX() << ".." << tab.maxX() << " against " << title.minX();
    EXPECT_GE(tab.minX(), 0);
  }
  EXPECT_FALSE(arena.intersects(shop));
  EXPECT_EQ(test::screenTitle(*screen()), "Pet Arena");
  stage().savePng(fmt::format("petarena/tabs-{}.png", GetParam().width));
}

// The shop's goods are named in their qualities' colours, which read on the dark cards, at both sizes.
TEST_P(PetArenaTabs, ShopNamesEveryGoodsReadably) {
  setWindowSize(GetParam());
  enterTownWith(*this);
  openArena(*this);
  press(*this, "onMenuItemExchangePriceClicked");
  waitForText("Pet Biscuit");
  EXPECT_THAT(test::faintQualityNames(stage(), *screen()), IsEmpty());
}

// Each figure of the standing stands as far from its caption as the others do, "Win rate" too, at both sizes.
TEST_P(PetArenaTabs, StandingsFiguresStandApartFromTheirCaptions) {
  setWindowSize(GetParam());
  enterTownWith(*this);
  openArena(*this);
  engine::Node& standing = *test::findByTags(*screen(), {kArenaPanel, 1370});
  const auto inkOf = [&](engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    const auto ink = label ? test::inkInWindow(*label) : std::nullopt;
    if (!ink) ADD_FAILURE() << "no letters";
    return ink.value_or(engine::Rect{});
  };
  const auto captioned = [&](const std::string& caption) -> engine::Node* {
    for (engine::Node* child : standing.getChildren()) {
      if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getString() == caption) return label;
    }
    ADD_FAILURE() << "no caption " << caption;
    return nullptr;
  };
  std::map<std::string, float> gaps;
  for (const auto& [caption, figure] : std::vector<std::pair<std::string, int>>{{"Rank", 1371},
                                                                                {"Points", 1372},
                                                                                {"League", 1377},
                                                                                {"Arena level", 1378},
                                                                                {"Award fights", 1376},
                                                                                {"Searches left", 1380}}) {
    gaps[caption] = inkOf(standing.getChildByTag(figure)).minX() - inkOf(captioned(caption)).maxX();
  }
  const float winRateGap = inkOf(standing.getChildByTag(1373)).minX() - inkOf(captioned("Win rate")).maxX();
  const float narrowest = std::ranges::min(gaps | std::views::values);
  EXPECT_GE(narrowest, 8) << testing::PrintToString(gaps);
  EXPECT_GE(winRateGap, narrowest) << testing::PrintToString(gaps);
  stage().savePng(fmt::format("petarena/standing-{}.png", GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Journey, PetArenaTabs, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

namespace {

class PetArenaFightStart : public Journey, public WithParamInterface<engine::Size> {};

/// The label of the name over `fighter`, as the window shows it; null while it waits.
engine::Label* nameLabelOver(LivingObject& fighter) {
  for (engine::Node* node : test::allNodes(fighter)) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (label && label->getString() == fighter.getName() && test::isOnScreen(*label)) return label;
  }
  return nullptr;
}

std::optional<engine::Rect> nameOver(LivingObject& fighter) {
  if (engine::Label* label = nameLabelOver(fighter)) return label->getWorldBoundingBox();
  return std::nullopt;
}

}  // namespace

// As the fight starts, the rival's pet stands facing the hero's, the hero's facing it, and the two names, the same
// for two foxes, are read apart.
TEST_P(PetArenaFightStart, SidesFaceEachOtherAndTheirNamesStandApart) {
  setWindowSize(GetParam());
  enterTownWith(*this);
  openArena(*this);
  // A fox of the hero's against the rival's fox.
  press(*this, "onMenuItemAddPetClicked", 1312);
  const std::vector<PetChooseData>& list = screen()->chooseList();
  const auto fox = std::find_if(list.begin(), list.end(),
                                [](const PetChooseData& row) { return row.pet->getName() == "Ember Fox"; });
  ASSERT_NE(fox, list.end());
  ASSERT_NO_FATAL_FAILURE(touchCell(*this, static_cast<int>(fox - list.begin())));
  press(*this, "onMenuConfirmClicked");
  waitUntil([] { return arena().isMyPetsInList(); }, "the saved formation");
  press(*this, "onMenuItemShowMatchingPetClicked");
  waitUntil([] { return inArena(); }, "the fight in the arena");
  stage().step();
  stage().savePng(fmt::format("petarena/fight-start-{}.png", GetParam().width));

  PetMonster* pet = Game::mMainRole->getPetByID(arena().getFormation()[0]);
  ASSERT_NE(pet, nullptr);
  ASSERT_THAT(opponents(), SizeIs(1));
  Monster& rival = *opponents().front();
  ASSERT_EQ(rival.getName(), pet->getName()) << "two pets of one kind, whose names alone would read as one";
  const bool rivalOnTheRight = rival.getPositionX() > pet->getPositionX();
  EXPECT_EQ(facesLeft(rival.getOrient()), rivalOnTheRight) << "the rival faces the hero's pet";
  EXPECT_EQ(facesLeft(pet->getOrient()), !rivalOnTheRight) << "the hero's pet faces the rival";
  EXPECT_TRUE(nameOver(*pet) && nameOver(rival)) << "both names, apart as the fight starts";
  // One name and one look: the colour of the names tells the hero's fox from the rival's, in the red of an enemy's.
  if (nameLabelOver(*pet) && nameLabelOver(rival)) {
    EXPECT_EQ(nameLabelOver(rival)->getColor(), engine::color::kRed) << "the rival's name";
    EXPECT_NE(nameLabelOver(*pet)->getColor(), nameLabelOver(rival)->getColor()) << "the hero's pet's name";
  }
  // Through the first seconds of the fight, as the two close in and strike, the names stay apart: where one would
  // stand on the other, over one fox, the one behind waits.
  constexpr int kFightFrames = 240;
  int bothShown = 0;
  for (int frame = 0; frame < kFightFrames && !rival.isDead(); ++frame) {
    const std::optional<engine::Rect> ours = nameOver(*pet);
    const std::optional<engine::Rect> theirs = nameOver(rival);
    EXPECT_TRUE(ours || theirs) << "frame " << frame << ": one of the names at least";
    if (ours && theirs) ++bothShown;
    if (ours && theirs && ours->intersects(*theirs)) {
      stage().savePng(fmt::format("petarena/fight-names-{}.png", GetParam().width));
      FAIL() << "frame " << frame << ": " << PrintToString(*ours) << " against " << PrintToString(*theirs);
    }
    stage().step();
  }
  EXPECT_GT(bothShown, 0) << "frames with both names";
}

INSTANTIATE_TEST_SUITE_P(Journey, PetArenaFightStart, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);
