// Charging from the town HUD, past the VIP screen: the VIP gifts' pages, the welcome gift of the first recharge, the
// month card's day table, the charge offers with the group buy, and the rebate wheel; refusals that lose nothing, and
// odd lists.

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/WingsCfg.h"
#include "config/shop/GroupBuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/role/MainRole.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "features/charge/ChargeActivityMgr.h"
#include "features/charge/ChargeActivityUI.h"
#include "features/charge/ChargeAward.h"
#include "features/charge/ChargeRebateMgr.h"
#include "features/charge/ChargeRebateUI.h"
#include "features/charge/ChargeUI.h"
#include "features/charge/FirstChargeAwardMgr.h"
#include "features/charge/FirstChargeAwardUI.h"
#include "features/charge/FirstChargeUI.h"
#include "features/charge/GiftCells.h"
#include "features/charge/MonthCardMgr.h"
#include "features/charge/MonthCardUI.h"
#include "features/charge/VipUI.h"
#include "graph/Graph.h"
#include "practice_server/Session.h"
#include "practice_server/features/Bag.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Charge.h"
#include "protocol/messages/Lottery.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using practice::Session;
using test::Journey;

namespace {

using testing::Field;  // the matcher, not a table row's field

template <typename T>
T* open() {
  return uiMgr().find<T>();
}

template <typename T>
void waitFor(Journey& journey, const std::string& what) {
  journey.waitUntil([] { return open<T>() != nullptr; }, what);
}

bool welcomeIconShown() {
  engine::Node* menu = MainUI::current()->getChildByTag(2000);
  engine::Node* icon = menu ? menu->getChildByTag(2010) : nullptr;
  return icon && icon->isVisible();
}

/// Whether the welcome icon plays its showcase, which invites to the first recharge or its gift.
bool welcomeShowcasePlays() {
  engine::Node* menu = MainUI::current()->getChildByTag(2000);
  engine::Node* icon = menu ? menu->getChildByTag(2010) : nullptr;
  if (!icon) return false;
  const auto nodes = test::allNodes(*icon);
  return std::any_of(nodes.begin(), nodes.end(), [](engine::Node* node) {
    const auto* effect = dynamic_cast<Graph*>(node);
    return effect && effect->getResID() == SeparateResIDs::sFirstChargeAwardFour;
  });
}

int rmb() { return Game::mMainRole->getRmb(); }

/// The words on the welcome gift's one button.
std::string stateButtonCaption() {
  const auto* button = open<FirstChargeAwardUI>()->find<engine::MenuItem>(1000, 1010, 1011);
  return button && button->getCaption() ? button->getCaption()->getString() : std::string();
}

/// Taps the collect button of the month card's day of that index.
void collectDay(Journey& journey, int index) {
  const MonthCardTable* table = open<MonthCardUI>()->table();
  test::tapTags(journey.stage(), *table->tableView()->getContainer(), {index, 2001});
  journey.waitForAnswers();
}

// The VIP gifts

/// The VIP level whose gift the pet beside the page is said to come with, or 0.
int levelOfThePetShown() {
  const auto* label = open<FirstChargeUI>()->find<engine::Label>(1200, 4433);
  for (int level = 1; label && level <= VipPrivilegeCfg::getMaxLvl(); ++level) {
    if (label->getString() == localText(11756, level)) return level;
  }
  return 0;
}

/// Whether the gift of that VIP level holds an egg of the pet whose model the screen shows.
bool giftHoldsThePetShown(int level) {
  const auto* model = dynamic_cast<Graph*>(open<FirstChargeUI>()->find(1200, 3333));
  const VipPrivilegeCfgDef* row = VipPrivilegeCfg::getCfg(level);
  if (!model || !row) return false;
  const std::vector<charge::GiftCell> cells = charge::giftCellsOfItem(row->viplvlaward);
  return std::any_of(cells.begin(), cells.end(), [model](const charge::GiftCell& cell) {
    const ItemCfgDef* item = ItemCfg::getCfg(cell.itemId);
    const PetCfgDef* pet = item ? PetCfg::getCfg(item->ReadInt("pet_id")) : nullptr;
    return pet && pet->getMonsterTpltID() == model->getResID();
  });
}

/// Whether the page strip shows that text, inside its view.
bool stripShows(const std::string& text) {
  const auto* strip = dynamic_cast<engine::ScrollView*>(open<FirstChargeUI>()->find(1300));
  const engine::Node* shown = strip ? test::findByText(*strip->getContainer(), text) : nullptr;
  if (!shown || !shown->isVisibleInTree()) return false;
  const engine::Point at = shown->getWorldPosition();
  const engine::Point corner = strip->getWorldPosition();
  const engine::Size view = strip->getViewSize();
  return at.x > corner.x && at.x < corner.x + view.width && at.y > corner.y && at.y < corner.y + view.height;
}

/// How far in from its edges a panel's picture draws its border.
constexpr float kPanelBorder = 12;

/// The box in the window of the visible picture of that size under `root`: a panel of the screen's layout.
engine::Rect panelOfSize(engine::Node& root, engine::Size size) {
  for (engine::Node* node : test::allNodes(root)) {
    if (node->getContentSize() == size && node->isVisibleInTree()) return node->getWorldBoundingBox();
  }
  ADD_FAILURE() << "no panel of " << size.width << "x" << size.height;
  return {};
}

/// Whether `box` lies within the panel's border.
bool withinTheBorder(const engine::Rect& box, const engine::Rect& panel) {
  return box.minX() >= panel.minX() + kPanelBorder && box.maxX() <= panel.maxX() - kPanelBorder &&
         box.minY() >= panel.minY() + kPanelBorder && box.maxY() <= panel.maxY() - kPanelBorder;
}

/// Whether `box` keeps off the panel's frame: wholly outside it, or within its border.
bool clearOfTheFrame(const engine::Rect& box, const engine::Rect& panel) {
  return !box.intersects(panel) || withinTheBorder(box, panel);
}

/// The box in the window of the largest visible picture under `root`: the panel of a group.
engine::Rect largestPanelUnder(engine::Node& root) {
  engine::Rect largest;
  for (engine::Node* node : test::allNodes(root)) {
    const engine::Rect box = node->getWorldBoundingBox();
    if (node->isVisibleInTree() && box.size.width * box.size.height > largest.size.width * largest.size.height) {
      largest = box;
    }
  }
  return largest;
}

/// Whether `node` is `root` or lies under it.
bool under(const engine::Node* node, const engine::Node& root) {
  for (; node; node = node->getParent()) {
    if (node == &root) return true;
  }
  return false;
}

/// The box in the window of the smallest visible picture under `root` that is larger than `group` and holds its
/// middle, and is not the group nor under it: the panel that the group lies on.
engine::Rect panelAround(engine::Node& root, engine::Node& group) {
  const engine::Rect inner = group.getWorldBoundingBox();
  const auto area = [](const engine::Rect& box) { return box.size.width * box.size.height; };
  engine::Rect found;
  for (engine::Node* node : test::allNodes(root)) {
    const engine::Rect box = node->getWorldBoundingBox();
    if (!node->isVisibleInTree() || under(node, group) || !box.contains(inner.center()) || area(box) <= area(inner)) {
      continue;
    }
    if (found.size.isEmpty() || area(box) < area(found)) found = box;
  }
  return found;
}

/// The box in the window of a node that shows, or an empty one.
engine::Rect boxOf(engine::Node* node) {
  return node && node->isVisibleInTree() ? node->getWorldBoundingBox() : engine::Rect{};
}

class VipBagPages : public Journey, public WithParamInterface<engine::Size> {};

// Each page names the level whose gift it holds and its Take takes; the pet beside it names the gift that holds it,
// which is a later level's where the page's own gift has none.
TEST_P(VipBagPages, NameTheirGiftAndThePetComesWithTheGiftItNames) {
  setWindowSize(GetParam());
  enterTown();
  ASSERT_EQ(Game::mMainRole->getVipLvl(), 1);
  press(*this, "onMenuItemVipBagClicked");
  waitFor<FirstChargeUI>(*this, "the VIP gifts");
  for (int level = 1; level <= VipPrivilegeCfg::getMaxLvl(); ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(open<FirstChargeUI>()->page(), level - 1);
    EXPECT_TRUE(stripShows(localText(13306, level)));
    EXPECT_FALSE(stripShows(localText(13306, level + 1)));
    const int petLevel = levelOfThePetShown();
    EXPECT_GE(petLevel, level < 4 ? level : 4) << "a pet of an earlier gift only after the last one with a pet";
    EXPECT_TRUE(giftHoldsThePetShown(petLevel)) << "the VIP " << petLevel << " gift holds no such pet";
    EXPECT_THAT(test::textFitFindings(*open<FirstChargeUI>(), "FirstChargeUI", {}), IsEmpty());
    // The Take stands on the gift that it takes, not beside the pet of another gift; the arrows keep off both panels.
    FirstChargeUI& screen = *open<FirstChargeUI>();
    const engine::Rect gift = panelOfSize(screen, {240, 440});
    const engine::Rect pet = largestPanelUnder(*screen.find(1200));
    const engine::Rect take = boxOf(screen.find<engine::MenuItem>(1200, 1230, 1231));
    if (!take.size.isEmpty()) {
      EXPECT_TRUE(withinTheBorder(take, gift)) << "the Take lies off the gift it takes";
    }
    for (const char* arrow : {"onMenuItemLeftClicked", "onMenuItemRightClicked"}) {
      const engine::Rect box = boxOf(test::findByHandler(screen, arrow));
      EXPECT_TRUE(clearOfTheFrame(box, gift) && clearOfTheFrame(box, pet)) << arrow << " lies on a panel's edge";
    }
    if (level == 1 || level == 5) stage().savePng(fmt::format("vip-gift-page-{}-{}.png", level, GetParam().width));
    if (level < VipPrivilegeCfg::getMaxLvl()) press(*this, "onMenuItemRightClicked");
  }
  EXPECT_EQ(test::findByHandler(*open<FirstChargeUI>(), "onMenuItemRightClicked"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Journey, VipBagPages, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

TEST_F(Journey, VipBagOpensOnTheFirstGiftToClaimAndClaimsItOnce) {
  enterTown();
  press(*this, "onMenuItemVipBagClicked");
  waitFor<FirstChargeUI>(*this, "the VIP gifts");
  EXPECT_EQ(open<FirstChargeUI>()->page(), 0) << "the gift of VIP 1 waits";
  EXPECT_TRUE(shows(localText(11756, 2))) << "the pet of the first page with one is that of VIP 2";
  EXPECT_FALSE(stripShows("VIP 2 gift")) << "the page of VIP 1 offers no gift of VIP 2 beside its Claim";
  EXPECT_TRUE(shows("Ember Fox breathes a cone of fire"));
  stage().savePng("vip-gifts.png");
  const int before = rmb();
  press(*this, "onMenuItemRewardClicked");
  EXPECT_THAT(server().received<req_getviplvlAward>(), ElementsAre(Field(&req_getviplvlAward::vipLvl, 1)));
  EXPECT_EQ(rmb(), before + 20);
  EXPECT_TRUE(shows(localText(11753)));
  EXPECT_FALSE(open<FirstChargeUI>()->find<engine::MenuItem>(1200, 1230, 1231)->isEnabled());

  // VIP 2 is not reached: the hint says how far, and there is no button.
  press(*this, "onMenuItemRightClicked");
  EXPECT_TRUE(shows(localText(11754, 200, 300, 2)));
  EXPECT_THAT(open<FirstChargeUI>()->find<engine::Label>(1200, 2001)->getString(), HasSubstr(localText(13306, 2)))
      << "the hint names the gift that it speaks of";
  EXPECT_FALSE(open<FirstChargeUI>()->find<engine::MenuItem>(1200, 1230, 1231)->isVisible());
}

TEST_F(Journey, VipBagRefusedClaimCanBeAskedAgain) {
  enterTown();
  server().intercept<req_getviplvlAward>([](Session& session, const req_getviplvlAward&) {
    ack_getviplvlAward answer;
    answer.errorCode = 1;
    session.send(answer);
  });
  press(*this, "onMenuItemVipBagClicked");
  waitFor<FirstChargeUI>(*this, "the VIP gifts");
  press(*this, "onMenuItemRewardClicked");
  EXPECT_TRUE(open<FirstChargeUI>()->find<engine::MenuItem>(1200, 1230, 1231)->isEnabled());
  EXPECT_FALSE(open<FirstChargeUI>()->isRequested(0));
  EXPECT_TRUE(Game::mMainRole->checkVipLvlAward(1));
}

// The welcome gift

TEST_F(Journey, VipWelcomeGiftIsTakenOnceAndItsIconGoes) {
  enterTown();
  EXPECT_TRUE(welcomeIconShown());
  EXPECT_TRUE(welcomeShowcasePlays());
  {
    // The showcase's ring and stars pass behind the icon's caption, which they would otherwise cut.
    auto& icon =
        dynamic_cast<engine::MenuItem&>(*test::findByHandler(*MainUI::current(), "onMenuItemFirstChargeAwardClicked"));
    const std::vector<engine::Node*> drawn = icon.getChildren();
    const auto showcase = std::find_if(drawn.begin(), drawn.end(), [](engine::Node* node) {
      const auto* effect = dynamic_cast<Graph*>(node);
      return effect && effect->getResID() == SeparateResIDs::sFirstChargeAwardFour;
    });
    const auto caption = std::find(drawn.begin(), drawn.end(), icon.getCaption());
    ASSERT_NE(caption, drawn.end());
    EXPECT_LT(showcase, caption) << "the caption is drawn over the showcase";
    EXPECT_LT(std::find(drawn.begin(), drawn.end(), icon.getNormalImage()), showcase) << "over the icon's picture";
  }
  ASSERT_TRUE(FirstChargeAwardMgr::current()->isFirstChargeGetAward());
  press(*this, "onMenuItemFirstChargeAwardClicked");
  waitFor<FirstChargeAwardUI>(*this, "the welcome gift");
  EXPECT_TRUE(shows(localText(68317)));
  EXPECT_EQ(stateButtonCaption(), "Take") << "the button that takes the gift at once";
  EXPECT_EQ(open<FirstChargeAwardUI>()->cellCount(), 5);
  // The hero as the gift will dress it, with the wings of the first gift's chest.
  Graph* model = open<FirstChargeAwardUI>()->model();
  ASSERT_NE(model, nullptr);
  const auto nodes = test::allNodes(*model);
  EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [model](engine::Node* node) {
    const auto* graph = dynamic_cast<Graph*>(node);
    return graph && graph != model && graph->getResID() == WingsInforCfg::getWingsInfor(1)->res_id;
  })) << "the Dawn Wings on the hero's back";
  stage().savePng("welcome-gift.png");
  // A gift's tip goes on Escape, and the gift's screen stays.
  engine::Node* gift = nullptr;
  for (engine::Node* node : test::allNodes(*open<FirstChargeAwardUI>())) {
    if (!gift && dynamic_cast<CItemButton*>(node) && test::isOnScreen(*node)) gift = node;
  }
  ASSERT_NE(gift, nullptr);
  stage().tap(*gift);
  stage().step();
  engine::Node& tip = *test::findByTags(*open<FirstChargeAwardUI>(), {2000});
  ASSERT_TRUE(test::isOnScreen(tip)) << "the gift's tip";
  stage().pressEditKey(engine::EditKey::Escape);
  stage().step();
  ASSERT_NE(open<FirstChargeAwardUI>(), nullptr) << "Escape on the gift's tip closed the welcome gift";
  EXPECT_FALSE(test::isOnScreen(tip));
  const int before = rmb();
  press(*this, "onMenuItemGetAwardsClicked");
  EXPECT_THAT(server().received<req_first_charge_award_get_act>(),
              ElementsAre(Field(&req_first_charge_award_get_act::activityId, 1)));
  waitUntil([] { return open<FirstChargeAwardUI>() == nullptr; }, "the welcome gift closed");
  EXPECT_TRUE(shows(localText(68320)));
  EXPECT_FALSE(welcomeIconShown());
  EXPECT_FALSE(welcomeShowcasePlays());
  EXPECT_EQ(rmb(), before + 50);

  enterTown();
  EXPECT_FALSE(welcomeIconShown()) << "the server kept the gift as taken";
}

// Taken from the town, the welcome gift's word is told over the bare town clear of the names over heads and the HUD's
// words for all of its time, in the narrow window too, where no way up from the middle spares the Elder's name.
class VipWelcomeGiftsWord : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(VipWelcomeGiftsWord, StandsClearOfTheNamesAndTheHud) {
  setWindowSize(GetParam());
  enterTown();
  press(*this, "onMenuItemFirstChargeAwardClicked");
  waitFor<FirstChargeAwardUI>(*this, "the welcome gift");
  press(*this, "onMenuItemGetAwardsClicked");
  waitUntil([] { return open<FirstChargeAwardUI>() == nullptr; }, "the welcome gift closed");
  const std::string word = localText(68320);
  std::set<std::string> covered;
  int told = 0;
  for (int frame = 0; frame < 150; ++frame) {
    std::vector<engine::Rect> plates = uiMgr().getWritingTips()->tipsRisingNow();
    if (const std::optional<engine::Rect> standing = uiMgr().getWritingTips()->failPlate()) plates.push_back(*standing);
    for (const engine::Rect& plate : plates) {
      ++told;
      for (engine::Node* node : test::allNodes(scene())) {
        const auto* words = dynamic_cast<const engine::Label*>(node);
        if (!words || words->getString().empty() || words->getString() == word || !test::isOnScreen(*words)) continue;
        const engine::Rect both = plate.intersection(words->getWorldBoundingBox());
        if (both.size.width > 2 && both.size.height > 2)
          covered.insert(fmt::format("\"{}\" at frame {}", words->getString(), frame));
      }
    }
    if (frame == 20) stage().savePng(fmt::format("welcome-gift-word-{}.png", GetParam().width));
    stage().step();
  }
  EXPECT_GT(told, 0) << word;
  EXPECT_THAT(covered, IsEmpty()) << "under \"" << word << '"';
}

INSTANTIATE_TEST_SUITE_P(Journey, VipWelcomeGiftsWord, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         [](const TestParamInfo<engine::Size>& param) { return test::sizeName(param.param); });

TEST_F(Journey, VipWelcomeGiftRefusalKeepsTheScreenAndBeforeARechargeLeadsToTopUp) {
  constexpr int kEmberBlade = 3011;
  addCharacter({}, [](practice::Character& character) {
    character.saved["firstCharge"]["recharged"] = 0;
    character.saved["fashion"]["5"] = kEmberBlade;
  });
  enterTown();
  EXPECT_TRUE(welcomeIconShown());
  EXPECT_TRUE(welcomeShowcasePlays()) << "it invites to the first recharge";
  press(*this, "onMenuItemFirstChargeAwardClicked");
  waitFor<FirstChargeAwardUI>(*this, "the welcome gift");
  EXPECT_TRUE(shows(localText(68318)));
  EXPECT_EQ(stateButtonCaption(), "Go") << "it leads to the top-up list";
  ASSERT_NE(open<FirstChargeAwardUI>()->model(), nullptr);
  EXPECT_EQ(open<FirstChargeAwardUI>()->model()->getWeaponFashionID(), kEmberBlade) << "the hero's own weapon fashion";
  press(*this, "onMenuItemChargeClicked");
  waitFor<ChargeUI>(*this, "the top-up list");

  // A take that the server refuses.
  server().withSession([](Session& session) { session.character().saved["firstCharge"]["recharged"] = 1; });
  enterTown();
  server().intercept<req_first_charge_award_get_act>([](Session& session, const req_first_charge_award_get_act&) {
    ack_first_charge_award_get_act answer;
    answer.errorCode = 3;
    session.send(answer);
  });
  press(*this, "onMenuItemFirstChargeAwardClicked");
  waitFor<FirstChargeAwardUI>(*this, "the welcome gift");
  press(*this, "onMenuItemGetAwardsClicked");
  EXPECT_TRUE(shows(localText(68319)));
  EXPECT_NE(open<FirstChargeAwardUI>(), nullptr);
  EXPECT_TRUE(welcomeIconShown());
}

// The top-up list names its products in one type: a longer name ("A Pouch of Diamonds", beside a "Hot") does not read
// smaller than the names of the cards beside it.
TEST_F(Journey, VipTopUpNamesItsProductsInOneType) {
  addCharacter({});
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    setWindowSize(window);
    enterTown();
    press(*this, "onMenuItemVipClicked");
    waitFor<VipUI>(*this, "the VIP screen");
    press(*this, "onMenuItemChargeClicked");
    waitFor<ChargeUI>(*this, "the top-up list");
    stage().step();
    std::vector<std::pair<std::string, float>> names;
    for (int product = 1; product <= 6; ++product) {
      const auto* name = test::findByTags<engine::Label>(*open<ChargeUI>(), {100, 100 + product, 1010 + product});
      ASSERT_NE(name, nullptr);
      names.emplace_back(name->getString(), name->getContentSize().height);
    }
    for (const auto& [name, height] : names) EXPECT_EQ(height, names.front().second) << name << " in another type";
    stage().savePng(fmt::format("charge/top-up-{}.png", test::sizeName(window)));
    press(*this, "onMenuItemCloseClicked");
    waitUntil([] { return open<ChargeUI>() == nullptr; }, "the top-up list closed");
    if (open<VipUI>()) press(*this, "onMenuItemCloseClicked");
  }
}

// The month card

TEST_F(Journey, VipMonthCardDayIsCollectedOnceAndTheGlowFollows) {
  enterTown();
  ASSERT_TRUE(monthCardMgr::current()->checkHasMonthCardAward()) << "day 1 of the sample card waits";
  press(*this, "onMenuItemMonthCardClicked");
  waitFor<MonthCardUI>(*this, "the month card");
  MonthCardTable* table = open<MonthCardUI>()->table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->numberOfCellsInTableView(table->tableView()), 7);
  EXPECT_TRUE(shows(localText(66287, 1)));
  stage().savePng("month-card.png");
  const int before = rmb();
  collectDay(*this, 1001);
  EXPECT_THAT(server().received<req_month_recharge_get_award>(),
              ElementsAre(Field(&req_month_recharge_get_award::day_index, 1001)));
  EXPECT_TRUE(shows(localText(60028)));
  EXPECT_EQ(rmb(), before + 30);
  EXPECT_TRUE(monthCardMgr::current()->getCollectDataByIndex(1001));
  EXPECT_FALSE(monthCardMgr::current()->checkHasMonthCardAward());
  EXPECT_TRUE(shows(localText(10706))) << "day 1 reads collected";

  // Through the bonus hub, which opens the card on the answer.
  press(*this, "onMenuCloseClicked");
  press(*this, "onMenuItemChargeAwardClicked");
  waitFor<ChargeAward>(*this, "the bonuses");
  press(*this, "onMenuItemMonthCardClicked");
  waitFor<MonthCardUI>(*this, "the month card again");
  EXPECT_EQ(open<ChargeAward>(), nullptr);
  EXPECT_FALSE(monthCardMgr::current()->mOpenAwardScreen);
}

// The bonus hub's glow stands round the picture of the entry where something waits, and none of it on the letters of
// the entry's caption below, all along its animation.
TEST_F(Journey, VipBonusHubGlowsRoundThePictureOfWhatWaits) {
  enterTown();
  ASSERT_TRUE(monthCardMgr::current()->checkHasMonthCardAward()) << "day 1 of the sample card waits";
  press(*this, "onMenuItemChargeAwardClicked");
  waitFor<ChargeAward>(*this, "the bonuses");
  engine::Node& entry = *open<ChargeAward>()->getChildByTag(1000)->getChildByTag(1300);
  engine::Node* glow = entry.getChildByTag(30000);
  ASSERT_NE(glow, nullptr);
  const engine::Node* picture = nullptr;
  for (engine::Node* child : entry.getChildren()) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
    if (sprite && sprite->getImageName() == "MainUI_ChargeAward.png") picture = child;
  }
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(glow->getPosition(), picture->getPosition());

  engine::Node& caption = *entry.getChildByTag(1301);
  for (int phase = 0; phase < 8; ++phase) {
    const engine::Image shown = stage().screenshot();
    glow->setVisible(false);
    const engine::Image unlit = stage().screenshot();
    caption.setVisible(false);
    const engine::Image bare = stage().screenshot();
    glow->setVisible(true);
    caption.setVisible(true);
    int onLetters = 0;
    for (int y = 0; y < shown.height; ++y) {
      for (int x = 0; x < shown.width; ++x) {
        onLetters += shown.colorAt(x, y) != unlit.colorAt(x, y) && unlit.colorAt(x, y) != bare.colorAt(x, y);
      }
    }
    EXPECT_EQ(onLetters, 0) << "phase " << phase;
    stage().run(1.f / 8);
  }
  stage().savePng("bonuses-glow.png");
}

TEST_F(Journey, VipMonthCardRefusalKeepsTheDay) {
  enterTown();
  server().intercept<req_month_recharge_get_award>([](Session& session, const req_month_recharge_get_award& request) {
    ack_month_recharge_get_award answer;
    answer.day_index = request.day_index;
    answer.errorCode = 3;
    session.send(answer);
  });
  press(*this, "onMenuItemMonthCardClicked");
  waitFor<MonthCardUI>(*this, "the month card");
  collectDay(*this, 1001);
  EXPECT_TRUE(shows(localText(66334)));
  EXPECT_TRUE(monthCardMgr::current()->getCurIndexVec(1001));
  EXPECT_FALSE(monthCardMgr::current()->getCollectDataByIndex(1001));
}

// The charge offers

chargeActivityMgr& activities() { return *chargeActivityMgr::current(); }

TEST_F(Journey, VipOffersGroupBuyIsBoughtAndItsPageAndBuyersChange) {
  enterTown();
  press(*this, "onMenuItemChargeActClicked");
  waitFor<ChargeActivityUI>(*this, "the offers");
  waitForAnswers();
  ChargeActivityUI& screen = *open<ChargeActivityUI>();
  EXPECT_EQ(screen.getClickID(), chargeActivityMgr::kFirstKey) << "the group buy is the first tab";
  EXPECT_EQ(activities().openActivities().size(), 7u) << "the group buy, five kinds and the welcome gift";
  EXPECT_TRUE(shows("1/2"));
  EXPECT_TRUE(shows("Price: 100")) << "a space after the colon";
  EXPECT_TRUE(shows("Buyers: 7"));
  stage().savePng("offers-group-buy.png");

  tapHandler("onMenuItemNextClicked");
  EXPECT_TRUE(shows("2/2"));
  const int before = rmb();
  tapHandler("onMenuItemGroupBuyingClicked", 2);
  EXPECT_EQ(screen.mGroupBuyIndex, 2);
  EXPECT_TRUE(shows("Diamonds: 60")) << "the dialog's price";
  press(*this, "onSureBuyGroupItemClicked");
  EXPECT_THAT(server().received<req_buy_item>(),
              ElementsAre(AllOf(Field(&req_buy_item::group_index, 2), Field(&req_buy_item::item_num, 3))));
  EXPECT_EQ(rmb(), before - 60);
  EXPECT_TRUE(shows(localText(20207)));
  stage().savePng("offers-group-buy-bought.png");
  for (int frame = 0; frame < 70; frame += 10) {  // all the way up, off the card's border
    EXPECT_THAT(test::textFitFindings(screen, "ChargeActivityUI", {}), IsEmpty()) << frame << " frames into its rise";
    stage().step(10);
  }
  EXPECT_EQ(screen.getCurPageAward(), 1) << "back on the bought offer's page";
  EXPECT_TRUE(shows("2/2"));
  EXPECT_TRUE(shows("Buyers: 8"));
  EXPECT_EQ(activities().groupBuys().at(1).bought, 1);
}

// An offer whose diamonds were spent elsewhere while its dialog asked: the server's refusal names diamonds, not gold,
// and nothing is bought.
TEST_F(Journey, VipOffersGroupBuyRefusedForDiamondsNamesDiamonds) {
  enterTown();
  press(*this, "onMenuItemChargeActClicked");
  waitFor<ChargeActivityUI>(*this, "the offers");
  waitForAnswers();
  tapHandler("onMenuItemNextClicked");
  const int before = rmb();
  tapHandler("onMenuItemGroupBuyingClicked", 2);
  ASSERT_TRUE(shows("Diamonds: 60")) << "the dialog's price, which the client's count of diamonds pays";
  server().withSession([](Session& session) { session.character().rmb = 30; });
  press(*this, "onSureBuyGroupItemClicked");
  waitForText("You do not have enough diamonds.");
  EXPECT_FALSE(shows("gold"));
  EXPECT_EQ(rmb(), before);
  EXPECT_TRUE(shows("Buyers: 7"));
  EXPECT_EQ(activities().groupBuys().at(1).bought, 0);
  server().withSession([](Session& session) { EXPECT_EQ(session.character().rmb, 30); });
}

// On a full bag the group buy's lot and the month card's day pack are refused, and the player reads that the bag is
// full, not that the day is taken; nothing is bought or collected.
TEST_F(Journey, VipOffersAndTheMonthCardOnAFullBagSayTheBagIsFull) {
  constexpr int kFiller = 1021;  // a piece of equipment, a grid each
  const std::string full = "Your bag is too full. Make some room first.";
  addCharacter({}, [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(kFiller, 1)));
  });
  enterTown();
  const int before = rmb();
  press(*this, "onMenuItemChargeActClicked");
  waitFor<ChargeActivityUI>(*this, "the offers");
  waitForAnswers();
  tapHandler("onMenuItemNextClicked");
  tapHandler("onMenuItemGroupBuyingClicked", 2);
  press(*this, "onSureBuyGroupItemClicked");
  waitForText(full);
  EXPECT_EQ(activities().groupBuys().at(1).bought, 0);
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return open<ChargeActivityUI>() == nullptr; }, "the offers closed");

  press(*this, "onMenuItemMonthCardClicked");
  waitFor<MonthCardUI>(*this, "the month card");
  collectDay(*this, 1001);
  waitForText(full);
  EXPECT_FALSE(monthCardMgr::current()->getCollectDataByIndex(1001));
  EXPECT_EQ(rmb(), before);
}

// Taken on a full bag, the welcome gift says that the bag is full, not only that it could not be claimed; the gift
// stays to take and its screen stays open.
TEST_F(Journey, VipWelcomeGiftOnAFullBagSaysTheBagIsFull) {
  constexpr int kFiller = 1021;  // a piece of equipment, a grid each
  addCharacter({}, [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(kFiller, 1)));
  });
  enterTown();
  const int before = rmb();
  press(*this, "onMenuItemFirstChargeAwardClicked");
  waitFor<FirstChargeAwardUI>(*this, "the welcome gift");
  press(*this, "onMenuItemGetAwardsClicked");
  waitForText("Your bag is too full. Make some room first.");
  stage().savePng("welcome-gift-full-bag.png");
  EXPECT_FALSE(shows(localText(68319))) << "a refusal that does not say why";
  EXPECT_NE(open<FirstChargeAwardUI>(), nullptr);
  EXPECT_TRUE(welcomeIconShown());
  EXPECT_TRUE(FirstChargeAwardMgr::current()->isFirstChargeGetAward()) << "the gift is still to take";
  EXPECT_EQ(rmb(), before);
}

class VipOffersGroupBuyPages : public Journey, public WithParamInterface<engine::Size> {};

// The offer's figures stand clear of its icon, the arrows and the tab column keep off the frames, and the buy dialog
// shows the size of the lot that the offer sells.
TEST_P(VipOffersGroupBuyPages, KeepOffTheirFramesAndTheDialogShowsTheLot) {
  setWindowSize(GetParam());
  enterTown();
  press(*this, "onMenuItemChargeActClicked");
  waitFor<ChargeActivityUI>(*this, "the offers");
  waitForAnswers();
  ChargeActivityUI& screen = *open<ChargeActivityUI>();
  const engine::Rect window = panelOfSize(screen, {920, 550});
  engine::Node* tabs = screen.menu();
  while (tabs && !dynamic_cast<engine::ScrollView*>(tabs)) tabs = tabs->getParent();
  ASSERT_NE(tabs, nullptr);
  EXPECT_TRUE(withinTheBorder(panelAround(screen, *tabs), window)) << "the tabs' panel lies within the window's border";
  const engine::Rect card = boxOf(screen.find(10006, 1240));
  // The group buy has no running total: no diamond and no band stand there with nothing in them.
  const auto* total = dynamic_cast<engine::Label*>(screen.find(10006, 1004));
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->getString().find_first_not_of(' '), std::string::npos);
  for (const int decoration : {1220, 1230}) {
    EXPECT_FALSE(screen.find(10006, decoration)->isVisibleInTree()) << "the total's frame " << decoration;
  }
  for (const int page : {1, 2}) {
    SCOPED_TRACE(page);
    const GroupBuyCfgDef* row = GroupBuyCfg::getGroupBuyCfgDefBy_index(page);
    ASSERT_NE(row, nullptr);
    engine::Node& awards = *screen.awardView()->getContainer();
    const engine::Rect icon = boxOf(awards.getChildByTag(row->itemid * 10 + 1));
    for (const std::string& figure :
         {localText(10513, row->cost), localText(68592, activities().groupBuys().at(page - 1).buyer_count)}) {
      const engine::Rect box = boxOf(test::findByText(awards, figure));
      EXPECT_GE(box.minX(), icon.maxX() + 4) << figure << " starts on the icon's rim";
    }
    for (const char* arrow : {"onMenuItemPreClicked", "onMenuItemNextClicked"}) {
      EXPECT_TRUE(clearOfTheFrame(boxOf(test::findByHandler(screen, arrow)), card)) << arrow << " lies across the card";
    }
    if (page == 1) press(*this, "onMenuItemNextClicked");
  }

  // The second offer sells a lot of three: the dialog's icon says so, as the offer's does.
  tapHandler("onMenuItemGroupBuyingClicked", 2);
  engine::Node& dialog = *screen.find(99000, 1000);
  const engine::Node* count = test::findByText(dialog, "3");
  EXPECT_TRUE(count && count->isVisibleInTree()) << "the dialog names no lot";
  EXPECT_THAT(test::textFitFindings(screen, "ChargeActivityUI", {}), IsEmpty());
  stage().savePng(fmt::format("offers-group-buy-dialog-{}.png", GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Journey, VipOffersGroupBuyPages, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

TEST_F(Journey, VipOffersGroupBuyOfThousandsOfOffersDrawsThePagesInView) {
  std::size_t offers = 0;
  server().intercept<req_group_info>([&offers](Session& session, const req_group_info&) {
    ack_group_info answer;
    for (std::size_t n = 0; n < offers; ++n) {
      obj_group_buy offer;
      offer.group_index = 1 + static_cast<int>(n % 2);
      offer.buyer_count = static_cast<int>(n);
      answer.entries.push_back(offer);
    }
    session.send(answer);
  });
  enterTown();
  // The nodes of the offer pages, for a list of `count` offers.
  const auto drawn = [&](std::size_t count) {
    offers = count;
    press(*this, "onMenuItemChargeActClicked");
    waitFor<ChargeActivityUI>(*this, "the offers");
    waitForAnswers();
    EXPECT_TRUE(shows(fmt::format("1/{}", count)));
    const std::size_t nodes = test::allNodes(*open<ChargeActivityUI>()->awardView()->getContainer()).size();
    press(*this, "onMenuItemCloseClicked");
    waitUntil([] { return open<ChargeActivityUI>() == nullptr; }, "the offers closed");
    return nodes;
  };
  EXPECT_EQ(drawn(4000), drawn(40)) << "the pages in view and beside it";

  press(*this, "onMenuItemChargeActClicked");
  waitFor<ChargeActivityUI>(*this, "the offers");
  waitForAnswers();
  for (int page = 2; page <= 5; ++page) {
    tapHandler("onMenuItemNextClicked");
    EXPECT_TRUE(shows(fmt::format("{}/40", page)));
  }
  EXPECT_TRUE(shows(localText(68592, 4))) << "the fifth offer's buyers";
  tapHandler("onMenuItemGroupBuyingClicked", 1);
  EXPECT_EQ(open<ChargeActivityUI>()->mGroupBuyIndex, 1) << "the page in view takes its taps";
}

TEST_F(Journey, VipOffersTiersClaimAndRefusalsLoseNothing) {
  enterTown();
  press(*this, "onMenuItemChargeActClicked");
  waitFor<ChargeActivityUI>(*this, "the offers");
  waitForAnswers();
  // The top-up tiers: 100 of 300 topped up, so the first chest is claimable.
  tapHandler("onTabTouchUpInside", chargeActivityMgr::kFirstKey + 1);
  waitForAnswers();
  EXPECT_TRUE(shows(localText(66133)));
  EXPECT_TRUE(shows("100"));
  {
    // The caption, the currency's picture and the figure stand apart, in that order.
    ChargeActivityUI& screen = *open<ChargeActivityUI>();
    const engine::Rect caption = test::findByTags(screen, {10006, 1003})->getWorldBoundingBox();
    const engine::Rect picture = test::findByTags(screen, {10006, 1220})->getWorldBoundingBox();
    const engine::Rect figure = test::findByTags(screen, {10006, 1004})->getWorldBoundingBox();
    EXPECT_LT(caption.maxX(), picture.minX());
    EXPECT_LT(picture.maxX(), figure.minX());
  }
  const int gold = static_cast<int>(Game::mMainRole->getGold());
  tapHandler("onMenuItemGetClicked", 706 * 10);
  waitForAnswers();
  EXPECT_TRUE(shows(localText(60034)));
  EXPECT_EQ(Game::mMainRole->getGold(), gold + 3000);

  // A refused claim: the server's code is shown, and the tier stays claimable.
  server().intercept<req_re_recharge_get_award>([](Session& session, const req_re_recharge_get_award& request) {
    ack_re_recharge_get_award answer;
    answer.claimKey = request.claimKey;
    answer.errorCode = 3;
    session.send(answer);
  });
  tapHandler("onTabTouchUpInside", chargeActivityMgr::kFirstKey + 3);
  waitForAnswers();
  tapHandler("onMenuItemGetClicked", 706 * 10);
  waitForAnswers();
  EXPECT_TRUE(shows(localText(66334)));
  EXPECT_TRUE(activities().bCanGetAward(chargeActivityMgr::kAddOnceCharge, 60, 13));
}

TEST_F(Journey, VipOffersTakeEmptyListsAndOddNames) {
  enterTown();
  server().intercept<req_group_info>([](Session& session, const req_group_info&) { session.send(ack_group_info{}); });
  server().intercept<req_accumulate_recharge_awardact>([](Session& session, const req_accumulate_recharge_awardact&) {
    ack_accumulate_recharge_awardact answer;
    obj_accumulate_recharge record;
    record.activityId = 99;
    record.serverIds = "-1";
    record.platform = "-1";
    record.startTime = 0;
    record.endTime = 2000000000;
    record.awardType = 3;
    record.awardList = R"([{"need":10,"award":"item 999999*1"},{"need":20,"award":"gold 100*1"}])";
    record.title = "充值 100% %s";
    record.content = "%d%n 活动";
    answer.activities.push_back(record);
    session.send(answer);
  });
  enterTown();
  press(*this, "onMenuItemChargeActClicked");
  waitFor<ChargeActivityUI>(*this, "the offers");
  waitForAnswers();
  EXPECT_TRUE(shows(localText(68594))) << "no group buy runs";
  EXPECT_TRUE(shows("充值 100% %s"));
  tapHandler("onTabTouchUpInside", chargeActivityMgr::kFirstKey + 1);
  waitForAnswers();
  EXPECT_TRUE(shows("%d%n 活动"));
  EXPECT_TRUE(shows("1/2")) << "steps without a known chest still make pages";
}

// The rebate wheel

TEST_F(Journey, VipRebateWheelTurnsOnceAndThenAsksForATopUp) {
  enterTown();
  press(*this, "onMenuItemChargeRebateClicked");
  waitFor<ChargeRebateUI>(*this, "the rebate wheel");
  EXPECT_EQ(open<ChargeRebateUI>()->slotCount(), 8);
  EXPECT_TRUE(shows("1")) << "one turn left";
  stage().savePng("rebate.png");
  press(*this, "onMenuItemFortenButtonClicked");
  EXPECT_THAT(server().received<req_midastouch>(), SizeIs(1));
  EXPECT_EQ(ChargeRebateMgr::getInstance()->getLastNum(), 0);
  EXPECT_FALSE(ChargeRebateMgr::getInstance()->getIsAlchemy());
  stage().run(5);
  EXPECT_TRUE(shows(Utils::makeStr("%.1f", static_cast<double>(ChargeRebateMgr::getInstance()->getRation()))));
  press(*this, "onMenuItemCancelledLotteryClicked");
  EXPECT_TRUE(shows(localText(68135)));
  // Without a turn the button shows what is needed and asks nothing.
  press(*this, "onMenuItemFortenButtonClicked");
  EXPECT_THAT(server().received<req_midastouch>(), SizeIs(1));

  // The server's record opens the wheel again: a count of turns at the end of the range still finds the wheel's
  // ratios, and nothing overflows.
  press(*this, "onMenuItemCloseClicked");
  ASSERT_EQ(open<ChargeRebateUI>(), nullptr);
  server().withSession([](Session& session) {
    ack_midastouch_info odd;
    odd.info.cur_num = INT_MAX;
    odd.info.is_alchemy = 1;
    session.send(odd);
  });
  waitFor<ChargeRebateUI>(*this, "the rebate wheel again");
  EXPECT_EQ(ChargeRebateMgr::getInstance()->getCurNum(), INT_MAX);
  EXPECT_EQ(open<ChargeRebateUI>()->slotCount(), 8);
}

}  // namespace
