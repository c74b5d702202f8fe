#include "support/game/Fights.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "app/game/Game.h"
#include "armature/GxArmature.h"
#include "common/MultiLanguageAdapter.h"
#include "core/object/LivingObject.h"
#include "core/object/NumberEffects.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/arena/ArenaResultUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/copy/CityAwardUI.h"
#include "graph/MapLayer.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/hud/battle/CDButton.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/HitsShow.h"
#include "uilogic/widgets/WritingTips.h"

namespace test {

void expectTheNoticeInsideTheResult(ArenaResultUI& result, const engine::Rect& tip) {
  using ::testing::PrintToString;
  const auto* frame = findByType<engine::NineSlice>(*findByTags<engine::Node>(result, {1200}));
  ASSERT_NE(frame, nullptr);
  const engine::Rect panel = frame->getWorldBoundingBox();
  EXPECT_TRUE(tip.minX() >= panel.minX() && tip.maxX() <= panel.maxX() && tip.minY() >= panel.minY() &&
              tip.maxY() <= panel.maxY())
      << "the notice at " << PrintToString(tip) << " leaves the panel at " << PrintToString(panel);
  // It may stand over the outcome, but not over the figures, the awards and the way home below it.
  const engine::Node* outcome = findByTags<engine::Node>(result, {1200, 1202});
  for (engine::Node* node : allNodes(result)) {
    const auto* words = dynamic_cast<engine::Label*>(node);
    if (!words || node == outcome || !isOnScreen(*words) || words->getString().empty()) continue;
    EXPECT_FALSE(words->getWorldBoundingBox().intersects(tip)) << "the notice over \"" << words->getString() << "\"";
  }
  for (int index = 0; index < std::ssize(result.awardRows()); ++index) {
    engine::Node* cell = result.awardView()->getContainerRootNodeByIndex(index);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(picturesBox(*cell).intersects(tip)) << "the notice over award " << index;
  }
}
namespace {

MainRole& hero() { return *Game::mMainRole; }

constexpr float kHalfBody = 40;

void press(Stage& stage, engine::Key key, int frames = 1) {
  stage.keyDown(key);
  stage.step(frames);
  stage.keyUp(key);
}

/// A name over a fighter's head, with where it and its owner's figure lie in the window.
struct ShownName {
  const LivingObject* owner = nullptr;
  engine::Rect name;
  engine::Rect figure;
};

/// The name that `owner` shows over its head, a player's with his title and badges, or nothing.
std::optional<engine::Rect> shownNameOf(const LivingObject& owner) {
  engine::Node* head = overheadOf(owner);
  if (!head) head = owner.mNameLabel.get();  // a monster's, which stays where it stands
  if (!head || !head->isVisibleInTree()) return std::nullopt;
  engine::Rect area;
  const auto add = [&](const engine::Node& part) {
    if (!part.isVisible() || part.getContentSize().isEmpty()) return;
    const engine::Rect box = part.getWorldBoundingBox();
    area = area.size.isEmpty() ? box : area.united(box);
  };
  add(*head);
  for (const engine::Node* part : head->getChildren()) add(*part);
  if (area.size.isEmpty()) return std::nullopt;
  return area;
}

/// The fighters of the hero's scene that show, with where their names (none for one that shows none) and figures lie.
std::vector<ShownName> fighters() {
  std::vector<ShownName> shown;
  const Scene* scene = hero().getScene();
  if (!scene) return shown;
  scene->forEachObj([&](GameObject& object) {
    const auto* owner = dynamic_cast<const LivingObject*>(&object);
    if (!owner || !owner->isVisible() || object.getObjType() == ObjType::Portal) return;
    const engine::Rect figure = owner->getFigureArea();
    if (figure.size.isEmpty()) return;
    shown.push_back({owner, shownNameOf(*owner).value_or(engine::Rect()), figure});
  });
  return shown;
}

std::string where(const engine::Rect& area) {
  return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", area.minX(), area.minY(), area.maxX(), area.maxY());
}

/// Whether `body`, in the window, lies across the picture of any of the fight's skill buttons.
bool overASkillButton(const engine::Rect& body) {
  FightingUI* hud = FightingUI::current();
  if (!hud) return false;
  const std::vector<engine::Node*> nodes = allNodes(*hud);
  return std::any_of(nodes.begin(), nodes.end(), [&body](engine::Node* node) {
    const engine::Rect across = body.intersection(picturesBox(*node));
    return dynamic_cast<CDButton*>(node) && isOnScreen(*node) && across.size.width > 1 && across.size.height > 1;
  });
}

/// The window's box of a fighter's body: half its breadth to either side of where it stands, and up from its feet (the
/// shadow under them may touch what is below) to the top of what its figure draws, as tall as it is broad while nothing
/// is drawn yet.
engine::Rect bodyOf(const LivingObject& fighter) {
  const engine::Point feet = fighter.convertToWorld({});
  const float height = std::max(fighter.getFigureArea().maxY() - feet.y, 2 * kHalfBody);
  return {feet.x - kHalfBody, feet.y, 2 * kHalfBody, height};
}

}  // namespace

std::vector<std::string> whatTheNoticeCoversInTheFight() {
  const std::optional<engine::Rect> shown = uiMgr().getWritingTips()->failPlate();
  FightingUI* hud = FightingUI::current();
  if (!shown || !hud) return {};
  const engine::Rect plate = *shown;
  std::vector<std::string> covered;
  // A plate's rounded corner may graze what lies beside it.
  const auto across = [&plate](const engine::Rect& box) {
    const engine::Rect part = plate.intersection(box);
    return part.size.width > 2 && part.size.height > 2;
  };
  const auto note = [&](const std::string& what, const engine::Rect& box) {
    covered.push_back(fmt::format("the notice at {} over {} at {}", where(plate), what, where(box)));
  };
  for (engine::Node* node : allNodes(*hud)) {
    if (!isOnScreen(*node)) continue;
    if (dynamic_cast<CDButton*>(node) || dynamic_cast<engine::MenuItem*>(node)) {
      if (const engine::Rect box = picturesBox(*node); across(box)) note("a button", box);
    } else if (const auto* words = dynamic_cast<engine::Label*>(node); words && !words->getString().empty()) {
      if (across(words->getWorldBoundingBox()))
        note(fmt::format("\"{}\"", words->getString()), words->getWorldBoundingBox());
    } else if (dynamic_cast<engine::NineSlice*>(node) && across(node->getWorldBoundingBox())) {
      note("a panel", node->getWorldBoundingBox());
    }
  }
  // The other notices that rise or stand over the fight, the kills' among them, each read whole.
  for (const engine::Rect& other : uiMgr().getWritingTips()->tipsRisingNow()) {
    if (across(other)) note("a rising notice", other);
  }
  for (const ShownName& one : fighters()) {
    if (one.owner->isDead() || !across(one.figure)) continue;
    note(one.owner == &hero() ? std::string("the hero") : fmt::format("the figure of {}", one.owner->getName()),
         one.figure);
  }
  return covered;
}

std::vector<NameFault> fightNameFaults() {
  // Two names closer one above the other than about a space between words read as one stack.
  constexpr float kStacked = 6;
  // Two names level with each other, their lines meeting, nearer across than about three capitals of their type read as
  // one name ("Dorric Ember Fox" at 8 points apart).
  constexpr float kApartOnALine = 42;
  // Two names one over the other, as near across, nearer up and down than about a capital of their type, read as the
  // two lines of one label ("Brenna" over "Fenmund" a line apart, or diagonally, "Fenmund Brenna"); in one column,
  // sharing letters' columns, nearer than two capitals ("Brenna" 16 points over "Robin").
  constexpr float kApartUp = 14;
  // Across a figure beyond the margins above and below its letters and the outlines beside.
  constexpr engine::Size kGraze{2, 4};
  std::vector<NameFault> faults;
  const engine::Rect window({}, engine::winSize());
  const std::vector<ShownName> all = fighters();
  // The names of those who stand whole in the window, and every figure, with a name or none, that may stand before one.
  std::vector<ShownName> names;
  std::copy_if(all.begin(), all.end(), std::back_inserter(names), [&](const ShownName& one) {
    return !one.name.size.isEmpty() && window.contains(one.figure.origin) &&
           window.contains({one.figure.maxX(), one.figure.maxY()});
  });
  for (const ShownName& one : names) {
    const std::string who = one.owner->getName();
    const float middle = one.name.center().x;
    if (middle < one.figure.minX() || middle > one.figure.maxX()) {
      faults.push_back({fmt::format("the name of {} stands aside of its owner", who),
                        fmt::format("{} and {}", where(one.name), where(one.figure))});
    }
    for (const ShownName& other : all) {
      if (other.owner == one.owner) continue;
      // Of one in front, who is drawn over it; the hero's own name stands over his head whoever steps before him.
      const bool inFront = other.owner->getWorldPosition().y < one.owner->getWorldPosition().y;
      const engine::Rect across = one.name.intersection(other.figure);
      const std::string whose = other.owner->getName().empty() ? "one with no name" : other.owner->getName();
      if (inFront && one.owner != &hero() && !across.size.isEmpty() && across.size.width > kGraze.width &&
          across.size.height > kGraze.height) {
        faults.push_back({fmt::format("the name of {} lies across the figure of {}", who, whose),
                          fmt::format("{} and {}", where(one.name), where(other.figure))});
      }
      // Of one behind, over whom it is drawn: across his head or his body, it reads as his ("Ember Fox" across the Ogre
      // Chief's chest). His figure's box holds what his bones draw beside him too, a raised club or a cape, across
      // which a name still reads as the one whose head it stands over: the middle half of the box is his own.
      const engine::Rect& figure = other.figure;
      const engine::Rect body(figure.minX() + figure.size.width / 4, figure.minY(), figure.size.width / 2,
                              figure.size.height);
      const engine::Rect onBody = one.name.intersection(body);
      if (!inFront && other.owner != &hero() && one.owner != &hero() && !onBody.size.isEmpty() &&
          onBody.size.width > kGraze.width && onBody.size.height > kGraze.height) {
        faults.push_back({fmt::format("the name of {} lies across the figure of {} behind it", who, whose),
                          fmt::format("{} and {}", where(one.name), where(body))});
      }
    }
    for (const ShownName& other : names) {
      if (&other <= &one) continue;
      // Over one figure: one of them spans the middle of the other's owner.
      const auto spans = [](const engine::Rect& name, const engine::Rect& figure) {
        return name.minX() <= figure.center().x && figure.center().x <= name.maxX();
      };
      const bool overOne = spans(one.name, other.figure) || spans(other.name, one.figure);
      const float apart = std::max(one.name.minY() - other.name.maxY(), other.name.minY() - one.name.maxY());
      if (overOne && apart < kStacked) {
        faults.push_back(
            {fmt::format("the names of {} and {} stand one on the other over one figure", who, other.owner->getName()),
             fmt::format("{} and {}", where(one.name), where(other.name))});
      }
      const float rows = std::min(one.name.maxY(), other.name.maxY()) - std::max(one.name.minY(), other.name.minY());
      const float across = std::max(one.name.minX() - other.name.maxX(), other.name.minX() - one.name.maxX());
      if (rows > kGraze.height && across < kApartOnALine) {
        faults.push_back({fmt::format("the names of {} and {} stand on one line", who, other.owner->getName()),
                          fmt::format("{} and {}", where(one.name), where(other.name))});
      } else if ((-rows < kApartUp - kGraze.height && across < kApartOnALine) ||
                 (-rows < 2 * kApartUp - kGraze.height && across < 0)) {
        faults.push_back(
            {fmt::format("the names of {} and {} stand as two lines of one label", who, other.owner->getName()),
             fmt::format("{} and {}", where(one.name), where(other.name))});
      }
    }
  }
  return faults;
}

std::optional<engine::Rect> drawnHeadOf(const LivingObject& owner) {
  std::optional<engine::Rect> head;
  const GxArmature* armature = owner.getArmature();
  for (const char* part : {"face", "crown"}) {
    const GxBone* bone = armature ? armature->getBone(part) : nullptr;
    const engine::Sprite* picture = bone ? bone->getDisplay() : nullptr;
    if (!picture) continue;
    head = head ? head->united(picture->getWorldBoundingBox()) : picture->getWorldBoundingBox();
  }
  return head;
}

std::vector<std::string> lastingFightNameFaults(Stage& stage) {
  std::vector<NameFault> first = fightNameFaults();
  if (first.empty()) return {};
  stage.step();
  std::vector<std::string> lasting;
  for (const NameFault& fault : fightNameFaults()) {
    const bool before =
        std::any_of(first.begin(), first.end(), [&](const NameFault& one) { return one.what == fault.what; });
    if (before) lasting.push_back(fault.what + ", at " + fault.where);
  }
  return lasting;
}

void playOneMove(Journey& journey) {
  Stage& stage = journey.stage();
  if (uiMgr().isOpen("BattleDialog")) return journey.tapHandler("onMenuItemDialogClicked");
  const Scene* scene = hero().getScene();
  const LivingObject* enemy =
      scene ? hero().getNearestObj(scene->getAreaCanAttackObjs(&hero(), hero().getGroupInfor(), false)) : nullptr;
  if (Game::getState() != GameState::Playing || !enemy) return stage.step(4);

  const engine::Point gap = enemy->getPosition() - hero().getPosition();
  if (std::abs(gap.y) > 30) return press(stage, gap.y > 0 ? engine::kKeyUp : engine::kKeyDown);
  if (std::abs(gap.x) > 150 || hero().isFaceLeft() != (gap.x < 0))
    return press(stage, gap.x > 0 ? engine::kKeyRight : engine::kKeyLeft);
  for (const engine::Key key : {engine::kKeyButton1, engine::kKeyButton4, engine::kKeyAction}) press(stage, key);
}

void fightUntil(Journey& journey, const std::function<bool()>& done) {
  for (int move = 0; move < 1500 && !done(); ++move) playOneMove(journey);
  ASSERT_TRUE(done()) << "the fight stands still, in state " << static_cast<int>(Game::getState());
}

void goOnAtTheKeys(Journey& journey) {
  Stage& stage = journey.stage();
  press(stage, engine::kKeyRight, 30);
  for (int round = 0; round < 5; ++round) {
    for (const engine::Key key : {engine::kKeyButton1, engine::kKeyAction, engine::kKeyAction}) press(stage, key, 3);
  }
  stage.run(1);
}

bool walkToAreaEnd(Journey& journey, bool toRight) {
  const engine::Rect area = Game::mMapLayer->getCurArea();
  journey.waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight under way");
  const engine::Key key = toRight ? engine::kKeyRight : engine::kKeyLeft;
  journey.stage().keyDown(key);
  journey.waitUntil(
      [&] {
        const float x = hero().getPositionX();
        return toRight ? x >= area.maxX() - 2 : x <= area.minX() + 2;
      },
      "the hero at the area's end", 30);
  journey.stage().run(2);  // the view glides after it
  journey.stage().keyUp(key);
  const float width = engine::winSize().width;
  const engine::Rect body = bodyOf(hero());
  return body.minX() >= 0 && body.maxX() <= width && (!toRight || !overASkillButton(body));
}

void waitForTheCountdown(Journey& journey, std::size_t foes) {
  journey.waitUntil(
      [foes] {
        const Scene* scene = hero().getScene();
        return Game::getState() == GameState::Starting && scene &&
               scene->getAreaCanAttackObjs(&hero(), hero().getGroupInfor(), false).size() >= foes;
      },
      fmt::format("the count-down, with {} foes", foes));
}

std::string foesOutOfView() {
  const Scene* scene = hero().getScene();
  if (!scene) return "no scene";
  const float width = engine::winSize().width;
  std::string out;
  for (const LivingObject* foe : scene->getAreaCanAttackObjs(&hero(), hero().getGroupInfor(), false)) {
    if (foe->isDead() || !foe->isVisible()) continue;
    // A larger creature's figure than a body (a dragon's wings and tail) reaches as far as it is drawn.
    engine::Rect body = bodyOf(*foe);
    if (const engine::Rect figure = foe->getFigureArea(); !figure.size.isEmpty()) body = body.united(figure);
    if (body.minX() >= 0 && body.maxX() <= width && !overASkillButton(body)) continue;
    const std::string who = foe->getName().empty() ? fmt::format("monster {}", foe->getTpltID()) : foe->getName();
    const float middle = foe->convertToWorld({}).x;
    out += fmt::format("{} at x {:.0f} ({:.0f} to {:.0f}) of {:.0f}; ", who, middle, body.minX(), body.maxX(), width);
  }
  return out;
}

std::vector<std::string> victoryFigureFindings(Journey& journey, const std::function<void()>& eachFrame) {
  // The award panel's value labels, by their tags under the panel's groups.
  static const std::vector<std::vector<int>> kFigures = {{1300, 1220, 1221}, {1300, 1220, 1222}, {1300, 1220, 1223},
                                                         {1300, 1220, 1226}, {1300, 1600, 1601}, {1300, 1600, 1602},
                                                         {1300, 1700, 1701}, {1300, 1700, 1702}};
  std::vector<std::vector<std::string>> frames;  // what each figure read in each frame that showed the panel
  // Shown, wherever the panel's slide has it: a figure still right of the window comes in with it.
  const auto shows = [](const engine::Node* node) {
    for (; node; node = node->getParent()) {
      if (!node->isVisible()) return false;
    }
    return true;
  };
  journey.waitUntil(
      [&] {
        if (eachFrame) eachFrame();
        auto* screen = uiMgr().find<BattleSuccessUI>();
        if (!screen) return false;
        if (shows(findByTags(*screen, {1300}))) {
          std::vector<std::string>& shown = frames.emplace_back();
          for (const std::vector<int>& tags : kFigures) {
            const engine::Node* figure = findByTags(*screen, tags);
            shown.push_back(shows(figure) ? textAt(*screen, tags) : "(hidden)");
          }
        }
        return screen->menuItem(1300, 1305, 1306).isEnabled();
      },
      "the end of the count-up");
  std::vector<std::string> findings;
  if (frames.empty()) return {"the award panel never showed"};
  const std::vector<std::string>& last = frames.back();
  for (std::size_t figure = 0; figure < kFigures.size(); ++figure) {
    const std::string where = fmt::format("{}", fmt::join(kFigures[figure], "/"));
    long previous = -1;
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
      const std::string& text = frames[frame][figure];
      if ((text == "(hidden)") != (last[figure] == "(hidden)")) {
        findings.push_back(
            fmt::format("{} read {:?} in frame {} of the panel and {:?} at its end", where, text, frame, last[figure]));
        break;
      }
      if (text.empty() || text == "(hidden)" || text.find_first_not_of("0123456789") != std::string::npos) continue;
      const long value = std::stol(text);
      if (value < previous || (value == 0 && last[figure] != "0")) {
        findings.push_back(fmt::format("{} read {} in frame {} of the panel{} and {} at its end", where, text, frame,
                                       previous < 0 ? "" : fmt::format(" after {}", previous), last[figure]));
        break;
      }
      previous = value;
    }
  }
  return findings;
}

void takeTheAwardHome(Journey& journey, const char* picture) {
  journey.waitUntil(
      [] {
        const auto* screen = uiMgr().find<BattleSuccessUI>();
        return screen && screen->menuItem(1300, 1305, 1306).isEnabled();
      },
      "the end of the count-up");
  if (picture) journey.stage().savePng(picture);
  journey.tapHandler("onMenuItemGoCityClicked");
  journey.waitForTown();
}

void giveUpTheDungeonRun(Journey& journey, int floor, const char* picture) {
  journey.waitUntil([] { return Game::getState() == GameState::Playing && FightingUI::current(); }, "the fight");
  const std::int64_t gold = Game::mMainRole->getGold();
  journey.tapHandler("onMenuItemGotoCityClicked");
  journey.tapText("OK");
  journey.waitUntil([] { return uiMgr().find<CityAwardUI>() != nullptr; }, "the run's panel");
  journey.waitForText("OK");
  EXPECT_EQ(textAt(*uiMgr().find<CityAwardUI>(), {1200, 1201}), std::to_string(floor)) << "the floor";
  EXPECT_TRUE(journey.shows("No loot this time."));
  EXPECT_EQ(Game::mMainRole->getGold(), gold);
  if (picture) journey.stage().savePng(picture);
  press(journey, "onMenuItemConfirmClicked");
  journey.waitForTown();
}

std::vector<std::string> modeTimerFindings(Journey& journey, const std::string& picture) {
  constexpr int kTextTimeLeft = 11713;  // over the count of every mode's timer and of the gift catcher's
  FightingUI& hud = *FightingUI::current();
  const std::string count = hud.modeTimerText();
  engine::Node* timer = findByText(hud, count.empty() ? localText(kTextTimeLeft) : count);
  if (!timer || !isOnScreen(*timer)) return {"no mode timer shows"};
  while (timer->getParent() != &hud) timer = timer->getParent();
  std::vector<std::string> words;
  for (engine::Node* node : allNodes(*timer)) {
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) words.push_back('"' + label->getString() + '"');
  }
  journey.stage().savePng(picture);
  std::vector<std::string> findings;
  // The combo counter's count pops over the fight for a moment, between the check's looks.
  const HitsShow* combo = hud.getHitsShow();
  std::optional<engine::Rect> letters;
  for (engine::Node* node : allNodes(*timer)) {
    auto* label = dynamic_cast<engine::Label*>(node);
    const std::optional<engine::Rect> ink = label && isOnScreen(*label) ? inkInWindow(*label) : std::nullopt;
    if (ink) letters = letters ? letters->united(*ink) : *ink;
  }
  if (combo && letters && letters->intersects(combo->wordsArea())) {
    findings.push_back(fmt::format("the timer's letters at {} meet where the combo counter shows, at {}",
                                   testing::PrintToString(*letters), testing::PrintToString(combo->wordsArea())));
  }
  for (const std::string& finding : textFitFindings(hud, "FightingUI", {})) {
    if (std::ranges::any_of(words,
                            [&](const std::string& quoted) { return finding.find(quoted) != std::string::npos; }))
      findings.push_back(finding);
  }
  return findings;
}

NumbersUnderWords strikeTheHeroUnder(Journey& journey, const std::function<engine::Rect()>& words,
                                     const std::string& picture) {
  NumbersUnderWords seen;
  const engine::Rect area = Game::mMapLayer->getCurArea();
  for (float y = area.minY(); y <= area.maxY(); y += 20) {
    for (int frame = 0; frame < 30; ++frame) {
      const engine::Rect over = words();
      const float off = over.center().x - hero().convertToWorld({}).x;
      hero().setPosition({hero().getPositionX() + off, y});
      if (frame % 6 == 0) hero().hittedNumEffect(HitType::Normal, 334);
      journey.stage().step();
      for (engine::Node* child : hero().getChildren()) {
        if (!dynamic_cast<WordNumberEffect*>(child) || !isOnScreen(*child)) continue;
        const engine::Rect number = picturesBox(*child);
        if (number.size.width <= 0) continue;
        ++seen.shown;
        if (number.maxY() > over.minY() && seen.besides++ == 0) journey.stage().savePng(picture);
        if (number.intersects(over) && seen.firstOver.empty()) {
          seen.firstOver = fmt::format(
              "a number at ({}, {}) to ({}, {}) under the words at ({}, {}) to ({}, {}), the "
              "hero at {}",
              number.minX(), number.minY(), number.maxX(), number.maxY(), over.minX(), over.minY(), over.maxX(),
              over.maxY(), y);
        }
      }
    }
  }
  return seen;
}

DashTaken tapTheDashWithin(Journey& journey, const CDButton& button, float length, const std::function<float()>& gap,
                           const std::string& picture) {
  const LivingObject& hero = *Game::mMainRole;
  journey.waitUntil([&] { return gap() < length - 60 && hero.getState() == ObjState::Idle; },
                    "what the hero dashes at, within reach", 40);
  EXPECT_FALSE(hero.isFaceLeft());
  journey.stage().tap(button.getWorldPosition());
  EXPECT_EQ(hero.getState(), ObjState::Skill) << "the dash under way";
  DashTaken taken{.from = hero.getPositionX(), .nearest = gap()};
  constexpr int kFrames = 120;  // two seconds; the dash lasts 0.4
  for (int frame = 0; frame < kFrames && hero.getState() == ObjState::Skill; ++frame) {
    journey.stage().step();
    taken.nearest = std::min(taken.nearest, gap());
  }
  EXPECT_NE(hero.getState(), ObjState::Skill) << "the dash over";
  journey.stage().savePng(picture);
  return taken;
}

}  // namespace test
