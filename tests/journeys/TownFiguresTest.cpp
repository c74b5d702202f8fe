// The town's people as a new player meets them in the first hour: their names as the hero comes back from a copy, and
// the hero in front of the portal that it walks into.

#include <algorithm>
#include <optional>

#include "app/game/Game.h"
#include "core/object/LivingObject.h"
#include "core/object/NPC.h"
#include "core/object/Portal.h"
#include "core/role/MainRole.h"
#include "features/quest/TaskDialog.h"
#include "graph/ObjLayer.h"
#include "support/Finders.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/Town.h"

using namespace testing;
using engine::Point;
using test::Journey;

namespace {

constexpr int kWoods = 503001;
constexpr Point kPortal{1832, 215};

MainRole& hero() { return *Game::mMainRole; }

Portal* portal() {
  for (engine::Node* node : Game::mObjLayer->getChildren()) {
    if (auto* found = dynamic_cast<Portal*>(node)) return found;
  }
  return nullptr;
}

/// Where `node` comes in the order of painting the town's figures.
long paintedAt(const engine::Node& node) {
  const std::vector<engine::Node*> nodes = test::allNodes(*Game::mObjLayer);
  return std::find(nodes.begin(), nodes.end(), &node) - nodes.begin();
}

/// Whether the name over the head of that one of the town's people shows.
bool nameShows(const std::string& who) {
  for (engine::Node* node : Game::mObjLayer->getChildren()) {
    const auto* owner = dynamic_cast<LivingObject*>(node);
    if (!owner || owner->getName() != who) continue;
    engine::Node* name = owner == &hero() ? owner->mHeadStuffNode.get() : owner->mNameLabel.get();
    return owner->isVisible() && name && test::isOnScreen(*name);
  }
  return false;
}

/// The hero stands at `spot`, by a walk, and the town has settled round it.
void standAt(Journey& journey, Point spot) {
  hero().walkTo(spot, 0, "run");
  journey.waitUntil([&] { return (hero().getPosition() - spot).length() < 2; }, "the walk");
  journey.stage().run(0.5f);
}

}  // namespace

// Back from a won copy, the hero stands by the portal, and the elder's name there grazes the clear corner of the HUD's
// gift icon: it shows, as the hero's own does.
TEST_F(Journey, TownFiguresShowTheirNamesAsTheHeroComesBackFromACopy) {
  addCharacter({.level = 30});
  enterTown();
  hero().walkTo(kPortal, 0, "run");
  waitForText("Whispering Woods");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  tapText("Enter");
  waitUntil([] { return !Game::mainRoleIsInTown() && Game::getState() == GameState::Playing; }, "the fight");
  test::fightUntil(*this, [] { return Game::getState() == GameState::Won; });
  test::takeTheAwardHome(*this, nullptr);
  stage().run(0.5f);
  stage().savePng("town/names-after-copy.png");
  EXPECT_TRUE(nameShows("Elder Rowan"));
  EXPECT_TRUE(nameShows(hero().getName()));
}

// The portal stands in the gateway at the back of the street: the hero is painted in front of it wherever it walks,
// also where the street reaches further back than the portal's foot, and as it walks into it.
TEST_F(Journey, TownFiguresStandInFrontOfThePortal) {
  addCharacter({.level = 10});
  enterTown();
  ASSERT_NE(portal(), nullptr);
  standAt(*this, kPortal - Point(120, 0));
  EXPECT_GT(paintedAt(hero()), paintedAt(*portal())) << "beside it, at its height";
  standAt(*this, kPortal + Point(-70, 40));
  stage().savePng("town/hero-behind-portal.png");
  EXPECT_GT(paintedAt(hero()), paintedAt(*portal())) << "beside it, further back";
  hero().walkTo(kPortal, 0, "run");
  waitForText("Whispering Woods");
  stage().run(0.5f);
  EXPECT_GT(paintedAt(hero()), paintedAt(*portal())) << "in it";
}

// A tap on what a townsman's figure draws above or beside the box that it stands in, as on Captain Mira's helmet and
// plume or on her spear, is a tap on her: the hero walks to her and her dialog opens, as at a tap on her middle.
TEST_F(Journey, TownFiguresOpenTheirDialogAtATapOnTheirHeadOrWhatTheyHold) {
  enterTown();
  int tried = 0;
  for (const int giver : {2001, 2002, 2003}) {
    SCOPED_TRACE(giver);
    NPC& npc = *test::npcOf(giver);
    standAt(*this, npc.getPosition() - Point(260, 0));
    const engine::Rect box = npc.getBoundingBox();
    const engine::Rect figure = npc.getFigureArea();
    const Point view = Game::mView;
    // The middle of her figure's top above her box, else of its side beside it.
    std::optional<Point> tap;
    if (figure.maxY() - view.y > box.maxY() + 8)
      tap = Point(figure.center().x, (figure.maxY() + box.maxY() + view.y) / 2);
    else if (figure.minX() - view.x < box.minX() - 8)
      tap = Point((figure.minX() + box.minX() + view.x) / 2, figure.center().y);
    if (!tap) continue;
    ++tried;
    stage().tap(*tap);
    waitUntil([] { return TaskDialog::mCurrent->isShowing(); }, "her dialog");
    tapHandler("onMenuItemCloseClicked");
  }
  EXPECT_GT(tried, 0) << "no figure reaches past its box";
}
