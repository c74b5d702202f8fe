// The capsule toy: nothing in the game opens it, so the journey opens it as a menu would, with the machines' state
// asked for. A free egg and its countdown, the presentation skipped, the fourth machine's present, a refusal and an
// empty state.

#include "app/game/Game.h"
#include "config/event/GashaponMachinesCfg.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/merchant/CapsuleToyMgr.h"
#include "features/merchant/CapsuleToyUI.h"
#include "features/merchant/Merchant.h"
#include "protocol/messages/Lottery.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using practice::Session;
using test::Journey;

namespace {

CapsuleToyUI* toy() { return uiMgr().find<CapsuleToyUI>(); }

void openToy(Journey& journey) {
  showCapsuleToyUI();
  CapsuleToyMgr::reqCapsuleToyStatus();
  journey.waitForAnswers();
  journey.waitUntil([] { return toy() && CapsuleToyMgr::getInfoVec(1); }, "the capsule toy's machines");
}

std::string toyText(const test::TagPath& path) { return test::textAt(*toy(), path); }

bool drawEnabled(int machine) {
  return test::findByTags<engine::MenuItem>(*toy(), {100, 2000, 2000 + machine})->isEnabled();
}

TEST_F(Journey, MerchantCapsuleToyGivesFreeEggsAndAPresent) {
  addCharacter({.name = "Robin", .level = 12});
  enterTown();
  openToy(*this);
  EXPECT_EQ(toyText({100, 3000, 3100, 3110, 3111}), "5");
  EXPECT_TRUE(test::findByTags(*toy(), {100, 3000, 3100, 3101})->isVisible()) << "a free egg waits";
  EXPECT_EQ(toyText({100, 1000, 1400, 1401}), "Every 5 eggs: 1 present");
  stage().savePng("merchant/capsule.png");

  press(*this, "onMenuItemEgg2Clicked");
  EXPECT_TRUE(shows("and rarer things"));

  // The free egg: its award shows, then the countdown to the next runs.
  press(*this, "onMenuItemQuaType1Clicked");
  EXPECT_THAT(server().received<req_capsuletoy_get_egg>(), ElementsAre(Field(&req_capsuletoy_get_egg::kindId, 1)));
  EXPECT_TRUE(toy()->presenting());
  EXPECT_FALSE(drawEnabled(2));
  waitForText("You got:");
  stage().savePng("merchant/capsule-award.png");
  {
    // "You got:", the item's name and its count stand apart, in that order.
    std::vector<const engine::Label*> line;
    for (const engine::Node* child : test::findByText(stage().scene(), "You got:")->getParent()->getChildren()) {
      if (const auto* label = dynamic_cast<const engine::Label*>(child)) line.push_back(label);
    }
    ASSERT_EQ(line.size(), 3u);
    for (std::size_t i = 1; i < line.size(); ++i) {
      const float before = line[i - 1]->getPositionX() + line[i - 1]->getContentSize().width / 2;
      const float after = line[i]->getPositionX() - line[i]->getContentSize().width / 2;
      EXPECT_GE(after - before, 4) << line[i - 1]->getString() << " | " << line[i]->getString();
    }
  }
  tapHandler("onMenuItemDestoryEffectClicked");
  waitUntil([] { return !toy()->presenting(); }, "the end of the presentation", 2);
  EXPECT_TRUE(drawEnabled(2));
  EXPECT_EQ(CapsuleToyMgr::getInfoVecEnableGet(1), 0);
  EXPECT_FALSE(test::findByTags(*toy(), {100, 3000, 3100, 3101})->isVisible());
  waitUntil([] { return CapsuleToyMgr::getInfoVecRemainTime(1) < 600; }, "a second of the countdown", 3);
  EXPECT_THAT(toyText({100, 1000, 1100, 1102}), StartsWith("9m "));

  // The fourth machine counts toward its present.
  press(*this, "onMenuItemQuaType4Clicked");
  EXPECT_EQ(toyText({100, 1000, 1400, 1402}), "Toward the present: 1");
  waitUntil([] { return !toy()->presenting(); }, "the end of the presentation", 6);

  // A refused purchase tells why and gives the buttons back.
  server().intercept<req_capsuletoy_buy_egg>(
      [](Session& session, const req_capsuletoy_buy_egg&) { session.answer<ack_capsuletoy_buy_egg>(1); });
  press(*this, "onMenuItemQuaType2Clicked");
  waitForText("You have too few diamonds.");
  EXPECT_TRUE(drawEnabled(2));
  EXPECT_FALSE(toy()->presenting());

  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(toy(), nullptr);
}

// The award's line lies over the machines' cards: whatever egg it names, their edges and words must not run through
// it, neither while it is presented nor when the presentation is skipped, in the wide window and the narrow one.
void expectEveryAwardReadsClear(Journey& journey, const std::string& picture) {
  journey.addCharacter({.name = "Robin", .level = 12});
  journey.enterTown();
  openToy(journey);
  std::set<std::pair<int, int>> awards;
  for (const auto& [machine, byLevel] : GashaponMachinesCfg::getQuaAwardItems()) {
    for (const auto& [level, items] : byLevel) {
      for (const GashaponMachinesAwardItem& item : items) awards.insert({item.item_id, item.item_count});
    }
  }
  ASSERT_THAT(awards, Not(IsEmpty()));
  for (const std::pair<int, int>& award : awards) {
    const auto [itemId, count] = award;
    SCOPED_TRACE("an egg of item " + std::to_string(itemId));
    journey.server().intercept<req_capsuletoy_buy_egg>(
        [itemId = itemId, count = count](Session& session, const req_capsuletoy_buy_egg& buy) {
          ack_capsuletoy_buy_egg answer;
          answer.kindId = buy.kindId;
          answer.itemId = itemId;
          answer.count = count;
          answer.buysLeft = 2;
          session.send(answer);
        });
    press(journey, "onMenuItemQuaType2Clicked");
    journey.waitForText("You got:");
    EXPECT_THAT(test::textFitFindings(*toy(), "CapsuleToyUI", {}), IsEmpty());
    journey.tapHandler("onMenuItemDestoryEffectClicked");
    journey.stage().step(2);
    EXPECT_THAT(test::textFitFindings(*toy(), "CapsuleToyUI", {}), IsEmpty()) << "skipped";
    if (award == *awards.begin()) journey.stage().savePng(picture);
    journey.waitUntil([] { return !toy()->presenting(); }, "the end of the presentation", 2);
  }
}

TEST_F(Journey, MerchantCapsuleToyAwardReadsClearOverTheMachines) {
  expectEveryAwardReadsClear(*this, "merchant/capsule-award-skipped.png");
}

TEST_F(Journey, MerchantCapsuleToyAwardReadsClearOverTheMachinesInANarrowWindow) {
  setWindowSize({960, 640});
  expectEveryAwardReadsClear(*this, "merchant/capsule-award-skipped-960.png");
}

TEST_F(Journey, MerchantCapsuleToyBearsAnEmptyStateAndNoBuysLeft) {
  addCharacter({.name = "Robin", .level = 12});
  enterTown();
  openToy(*this);

  // No purchases left on the fourth machine: it refuses at once and sends nothing.
  CapsuleToyMgr::setInfoVecRemainBuyNum(4, 0);
  tapHandler("onMenuItemQuaType4Clicked");
  waitForText("No eggs of this machine are left for you today.");
  EXPECT_THAT(server().received<req_capsuletoy_buy_n_egg>(), IsEmpty());

  // A refused state leaves no machines; the screen still stands, and a draw asks to buy.
  ack_capsuletoy_status refused;
  refused.errorCode = 3;
  server().push(refused);
  waitForAnswers();
  EXPECT_EQ(CapsuleToyMgr::getInfoVec(1), nullptr);
  press(*this, "onMenuItemQuaType1Clicked");
  EXPECT_THAT(server().received<req_capsuletoy_buy_egg>(), SizeIs(1));
  // A purchase answer of the fourth machine without eggs ends at once.
  ack_capsuletoy_buy_n_egg empty;
  empty.kindId = 4;
  empty.buysPerPresent = 0;
  empty.eggsBought = 3;
  server().push(empty);
  waitForAnswers();
  EXPECT_TRUE(drawEnabled(1));
}

}  // namespace
