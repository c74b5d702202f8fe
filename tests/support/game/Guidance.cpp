#include "support/game/Guidance.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include <fmt/core.h>

#include <gtest/gtest.h>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "core/object/NPC.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "support/Finders.h"
#include "support/Stage.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "support/game/TipRoom.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"
#include "uilogic/widgets/WritingTips.h"

namespace test {

namespace {

/// What a player takes for a thing to tap: a button, a control or a list's cell.
bool isControl(const engine::Node& node) {
  return dynamic_cast<const engine::MenuItem*>(&node) || dynamic_cast<const engine::Control*>(&node) ||
         dynamic_cast<const engine::TableViewCell*>(&node);
}

bool isInside(const engine::Node& node, const engine::Node& ancestor) {
  for (const engine::Node* up = &node; up; up = up->getParent()) {
    if (up == &ancestor) return true;
  }
  return false;
}

/// A picture smaller than this is a mark on a card, not the card.
constexpr float kSmallestPicture = 48;

bool isPicture(const engine::Node& node) {
  return dynamic_cast<const engine::Sprite*>(&node) || dynamic_cast<const engine::NineSlice*>(&node);
}

float area(const engine::Rect& box) { return box.size.width * box.size.height; }

/// The frames of one swing of a bubble, out and back, and one more.
constexpr int kSwingFrames = 26;
/// How high the band over a person's head is where the name stands, with the few points it may rise for room.
constexpr float kNamesBand = 40;

}  // namespace

engine::Node* guidedControl(ForceGuidanceTips& tip, engine::Node& scene) {
  auto* button = findByType<engine::MenuItem>(tip);
  if (!button) return nullptr;
  const engine::Point middle = button->getWorldBoundingBox().center();
  // A mask spans most of the window; a control is smaller than half of it.
  const float mostOfAControl = area(engine::Rect({}, engine::winSize())) / 2;
  const auto smallestUnder = [&](auto&& counts) {
    engine::Node* found = nullptr;
    float smallest = mostOfAControl;
    for (engine::Node* node : allNodes(scene)) {
      if (!counts(*node) || isInside(*node, tip) || !isOnScreen(*node)) continue;
      const engine::Rect box = node->getWorldBoundingBox();
      if (area(box) <= 0 || area(box) >= smallest || !box.contains(middle)) continue;
      found = node;
      smallest = area(box);
    }
    return found;
  };
  if (engine::Node* control = smallestUnder(isControl)) return control;
  // A card or a place that its screen's own touches take: the picture that shows it.
  return smallestUnder([](const engine::Node& node) {
    const engine::Rect box = node.getWorldBoundingBox();
    return isPicture(node) && box.size.width >= kSmallestPicture && box.size.height >= kSmallestPicture;
  });
}

ForceGuidanceTips* shownTip(engine::Node& root) {
  for (engine::Node* node : allNodes(root)) {
    if (auto* tip = dynamic_cast<ForceGuidanceTips*>(node); tip && tip->isVisibleInTree()) return tip;
  }
  return nullptr;
}

namespace {

/// The labels in the window that say why a tap beside a tip does nothing.
std::vector<const engine::Node*> refusalsShown(Journey& journey) {
  const std::string why = localText(71795);
  std::vector<const engine::Node*> shown;
  engine::Director& director = engine::Director::get();
  const std::initializer_list<engine::Node*> roots{&journey.scene(), director.getNotificationNode(),
                                                   &director.getSystemNode()};
  for (engine::Node* root : roots) {
    if (!root) continue;
    for (engine::Node* node : allNodes(*root)) {
      const auto* label = dynamic_cast<const engine::Label*>(node);
      if (label && label->isVisibleInTree() && label->getString().find(why) != std::string::npos)
        shown.push_back(label);
    }
  }
  return shown;
}

}  // namespace

void tapWhatTheGuidanceNames(Journey& journey, engine::Node& root, const std::string& what) {
  SCOPED_TRACE(what);
  const engine::Weak<ForceGuidanceTips> tip = shownTip(root);
  ASSERT_TRUE(tip) << "a guidance tip up";
  engine::Node* control = guidedControl(*tip, journey.scene());
  ASSERT_NE(control, nullptr) << "the tip lies over no control that a player would tap";
  // The player follows the arrow to what it names.
  expectTheArrowOnItsTarget(journey.stage(), *tip);
  ASSERT_TRUE(tip) << "the tip, gone by itself over its swing";
  const engine::Rect box = control->getWorldBoundingBox();
  // A refusal that an earlier tap beside a tip left up may still be fading; the tap on the target adds none.
  const std::vector<const engine::Node*> before = refusalsShown(journey);
  journey.stage().tap(box.center());
  journey.stage().step();
  journey.waitForAnswers();
  journey.stage().step();
  for (const engine::Node* refusal : refusalsShown(journey)) {
    EXPECT_NE(std::ranges::find(before, refusal), before.end())
        << "a tap on the middle of what the tip points at, at " << testing::PrintToString(box)
        << ", is refused as a tap beside it";
  }
  EXPECT_FALSE(tip && tip->isRunning()) << "a tap on the middle of what the tip points at, at "
                                        << testing::PrintToString(box) << ", leaves the tip up";
}

engine::Rect bubbleOf(ForceGuidanceTips& tip) {
  auto* prompt = findByType<NewPromptUI>(tip);
  const auto* frame = prompt ? findByType<engine::NineSlice>(*prompt) : nullptr;
  return frame ? frame->getWorldBoundingBox() : engine::Rect{};
}

namespace {

/// The screen that holds `node`: its ancestor that stands on the scene itself.
engine::Node& screenHolding(engine::Node& node) {
  engine::Node* screen = &node;
  while (screen->getParent() && screen->getParent()->getParent()) screen = screen->getParent();
  return *screen;
}

std::vector<std::string> wordsUnderTheBubble(Journey& journey, ForceGuidanceTips& tip, engine::Node& target,
                                             const std::string& text, const std::vector<std::string>& hemmedIn) {
  std::vector<std::string> faults;
  const engine::Weak<ForceGuidanceTips> shown = &tip;
  engine::Node& screen = screenHolding(tip);
  const engine::Rect window({}, engine::winSize());
  // Where the bubble keeps off the letters, as its placer does.
  const auto inkOfWords = [](engine::Node& node) -> std::optional<engine::Rect> {
    auto* words = dynamic_cast<engine::Label*>(&node);
    if (!words || words->getString().find_first_not_of(' ') == std::string::npos || !isOnScreen(*words) ||
        !inkInWindow(*words))
      return std::nullopt;
    return NewPromptUI::lettersOf(*words);
  };
  for (int frame = 0; frame < kSwingFrames && shown && faults.empty(); ++frame) {
    auto* prompt = findByType<NewPromptUI>(*shown);
    const engine::Rect bubble = bubbleOf(*shown);
    if (!prompt || bubble.size.width <= 0) return {"no bubble"};
    if (!window.contains(bubble.origin) || !window.contains({bubble.maxX(), bubble.maxY()}))
      faults.push_back("reaches outside the window, at " + testing::PrintToString(bubble));
    const std::vector<engine::Node*> drawn = allNodes(journey.scene());
    // A text under a panel drawn after it, such as a screen's under its dialog, is hidden there already.
    const auto hidden = [&](engine::Node& words, const engine::Rect& ink) {
      const auto at = std::find(drawn.begin(), drawn.end(), &words);
      return std::any_of(at, drawn.end(), [&](engine::Node* node) {
        return dynamic_cast<engine::NineSlice*>(node) && node->isVisibleInTree() && node->getOpacity() == 255 &&
               !isInside(words, *node) && !isInside(*node, words) && !isInside(*node, *shown) &&
               node->getWorldBoundingBox().contains(ink.center());
      });
    };
    const auto covers = [&](engine::Node& words, bool itsOwn) {
      if (isInside(words, *prompt)) return;
      const std::optional<engine::Rect> ink = inkOfWords(words);
      if (!ink || (!itsOwn && hidden(words, *ink))) return;
      const std::string& said = static_cast<engine::Label&>(words).getString();
      if (!itsOwn && std::find(hemmedIn.begin(), hemmedIn.end(), said) != hemmedIn.end()) return;
      const engine::Rect under = ink->intersection(bubble);
      if (under.size.width <= 1 || under.size.height <= 1) return;
      faults.push_back(fmt::format("at {} lies over \"{}\" at {}{}", testing::PrintToString(bubble), said,
                                   testing::PrintToString(*ink),
                                   itsOwn ? " of what it points at" : " beside what it points at"));
    };
    for (engine::Node* node : allNodes(target)) covers(*node, true);
    for (engine::Node* node : allNodes(*shown)) covers(*node, true);
    for (engine::Node* node : allNodes(screen)) {
      if (!isInside(*node, target) && !isInside(*node, *shown)) covers(*node, false);
    }
    journey.stage().step(1);
  }
  for (std::string& fault : faults) fault = fmt::format("the bubble \"{}\" {}", text, fault);
  return faults;
}

/// A panel smaller than this is a plate or a mark, not a panel that a bubble stands in or beside.
constexpr float kSmallestPanel = 96;

/// Whether `control` is a touch area only: its pictures are clear, and its words, if any, say nothing.
bool isClearTouchArea(engine::Node& control) {
  bool clear = false;
  for (engine::Node* part : allNodes(control)) {
    if (!part->isVisibleInTree() || part->getOpacity() == 0) continue;
    if (const auto* words = dynamic_cast<const engine::Label*>(part)) {
      if (words->getString().find_first_not_of(" \n") != std::string::npos) return false;
      continue;
    }
    const engine::SpriteFrame* picture = nullptr;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(part)) picture = sprite->getFrame();
    if (const auto* panel = dynamic_cast<const engine::NineSlice*>(part)) picture = panel->getFrame();
    if (!picture) continue;  // a text's outline
    if (picture->getName() != "Transparent.png") return false;
    clear = true;
  }
  return clear;
}

/// Where the pictures of `node` and of all that it draws lie in the window; empty when none shows.
engine::Rect picturesOf(engine::Node& node) {
  engine::Rect box;
  for (engine::Node* part : allNodes(node)) {
    if (!isPicture(*part) || !part->isVisibleInTree() || part->getOpacity() == 0) continue;
    const engine::Rect drawn = part->getWorldBoundingBox();
    if (area(drawn) <= 0) continue;
    box = area(box) > 0 ? box.united(drawn) : drawn;
  }
  return box;
}

/// The arrow of a tip's bubble, in the window's space; none while it has no bubble.
std::optional<engine::Rect> arrowOf(ForceGuidanceTips& tip) {
  auto* prompt = findByType<NewPromptUI>(tip);
  if (!prompt) return std::nullopt;
  for (engine::Node* node : allNodes(*prompt)) {
    if (dynamic_cast<engine::Sprite*>(node) && !dynamic_cast<engine::Label*>(node)) return node->getWorldBoundingBox();
  }
  return std::nullopt;
}

bool overlaps(const engine::Rect& one, const engine::Rect& other) {
  const engine::Rect under = one.intersection(other);
  return under.size.width > 1 && under.size.height > 1;
}

bool holds(const engine::Rect& outer, const engine::Rect& inner) {
  return inner.minX() >= outer.minX() - 1 && inner.maxX() <= outer.maxX() + 1 && inner.minY() >= outer.minY() - 1 &&
         inner.maxY() <= outer.maxY() + 1;
}

/// What a bubble keeps off among its neighbours, where a tip's place may leave one of them out.
struct NeighbourRules {
  bool panelsEdges = true;        ///< it lies across the edge of no panel
  bool arrowsAcrossEdges = true;  ///< its arrow crosses no panel's border but its target's
  bool redDots = true;            ///< it lies over no red dot
  /// The most that it covers of any one neighbour's picture, where its arrow names what it points at
  /// (NewPromptUI::arrowNamesItsTarget), and where it does not.
  float partOfAPicture = NewPromptUI::kMostOfAPicture;
  float partAwayFromItsTarget = NewPromptUI::kMostOfAPicture;
  bool ribbons = true;  ///< it lies over no title's ribbon
};

std::vector<std::string> neighboursUnderTheBubble(Stage& stage, ForceGuidanceTips& tip, const NeighbourRules& rules) {
  const auto [panelsEdges, arrowsAcrossEdges, redDots, partOfAPicture, partAwayFromItsTarget, ribbons] = rules;
  std::vector<std::string> faults;
  const engine::Weak<ForceGuidanceTips> shown = &tip;
  engine::Node& screen = screenHolding(tip);
  const engine::Node* guided = guidedControl(tip, stage.scene());
  // A mask spans most of the window; a control is smaller than half of it.
  const float mostOfAControl = area(engine::Rect({}, engine::winSize())) / 2;
  const auto isOfTheTarget = [guided](const engine::Node& node) {
    return guided && (isInside(node, *guided) || isInside(*guided, node));
  };
  const auto inAControl = [](const engine::Node& node) {
    for (const engine::Node* up = node.getParent(); up; up = up->getParent()) {
      if (isControl(*up)) return true;
    }
    return false;
  };
  // What the arrow reaches for, the control and the area that takes the tap, such as a card's whole cell round its
  // picture: a target on a panel's edge takes the arrow across that edge.
  std::optional<engine::Rect> aimedAt = tip.buttonBox();
  if (guided) aimedAt = aimedAt ? aimedAt->united(guided->getWorldBoundingBox()) : guided->getWorldBoundingBox();
  // The most that the bubble covers of each neighbour's picture over the swing, whether its arrow names what it points
  // at all the while, and the controls whose pictures its point lies on, which it names where it does not.
  struct Covered {
    std::string named;
    float part;
  };
  std::vector<std::pair<engine::Rect, Covered>> pictures;
  bool namesItsTarget = aimedAt.has_value();
  std::vector<std::string> pointedAt;
  const auto note = [&faults](std::string fault) {
    if (std::find(faults.begin(), faults.end(), fault) != faults.end()) return;
    faults.push_back(std::move(fault));
  };
  for (int frame = 0; frame < kSwingFrames && shown; ++frame) {
    const engine::Rect bubble = bubbleOf(*shown);
    if (bubble.size.width <= 0) return {"no bubble"};
    const std::optional<engine::Rect> arrow = arrowOf(*shown);
    const std::optional<engine::Rect> point =
        arrow ? std::optional(NewPromptUI::pointOf(*arrow, bubble)) : std::nullopt;
    namesItsTarget = namesItsTarget && point && NewPromptUI::arrowNamesItsTarget(*point, *aimedAt);
    const std::vector<engine::Node*> drawn = allNodes(stage.scene());
    // The part of a neighbour under the bubble that an opaque panel drawn after it covers, such as a screen's controls
    // under its result, is hidden already; the clear picture of a mask over the window, such as a dialog's, hides
    // nothing.
    const auto hidden = [&](engine::Node& node, const engine::Rect& box, const engine::Rect& over = {}) {
      const engine::Rect under = box.intersection(area(over) > 0 ? over : bubble);
      const auto at = std::find(drawn.begin(), drawn.end(), &node);
      return std::any_of(at, drawn.end(), [&](engine::Node* over) {
        const auto* panel = dynamic_cast<engine::NineSlice*>(over);
        const engine::SpriteFrame* picture = panel ? panel->getFrame() : nullptr;
        return picture && picture->getName() != "Transparent.png" && over->isVisibleInTree() &&
               over->getOpacity() == 255 && !isInside(*over, node) && !isInside(node, *over) &&
               !isInside(*over, *shown) && holds(over->getWorldBoundingBox(), under);
      });
    };
    for (engine::Node* node : allNodes(screen)) {
      if (isInside(*node, *shown) || !node->isVisibleInTree() || isOfTheTarget(*node)) continue;
      if (const NewPromptUI::Mark mark = NewPromptUI::markOf(*node);
          mark != NewPromptUI::Mark::kNone && (redDots || mark != NewPromptUI::Mark::kRedDot) && isOnScreen(*node)) {
        const engine::Rect box = node->getWorldBoundingBox();
        if (overlaps(box, bubble) && !hidden(*node, box))
          note(fmt::format("lies over the {} at {}", mark == NewPromptUI::Mark::kRedDot ? "red dot" : "page dot",
                           testing::PrintToString(box)));
      }
      if (ribbons && NewPromptUI::isTitleRibbon(*node) && isOnScreen(*node)) {
        const engine::Rect box = node->getWorldBoundingBox();
        if (overlaps(box, bubble) && !hidden(*node, box))
          note("lies over the title's ribbon at " + testing::PrintToString(box));
      }
      if (isControl(*node)) {
        // A clear button laid over a cell, as a grid's, shows the player what its cell draws: its frame, its icon and
        // its name beside it. The cell is then the control that the player sees, unless it is the target's own.
        engine::Node* looks = node;
        if (isClearTouchArea(*node) && node->getParent() && !isOfTheTarget(*node->getParent()) &&
            !isInside(*shown, *node->getParent()))
          looks = node->getParent();
        const engine::Rect box = picturesOf(*looks);
        if (area(box) <= 0 || area(box) >= mostOfAControl) continue;
        const bool underThePoint = point && overlaps(box, *point) && !hidden(*looks, box, *point);
        if (!underThePoint && (!overlaps(box, bubble) || hidden(*looks, box))) continue;
        const auto* item = dynamic_cast<const engine::MenuItem*>(node);
        engine::Label* caption = item ? item->getCaption() : nullptr;
        if (!caption && looks != node) {
          for (engine::Node* part : allNodes(*looks)) {
            auto* name = dynamic_cast<engine::Label*>(part);
            if (name && part->isVisibleInTree() && name->getString().find_first_not_of(" \n") != std::string::npos) {
              caption = name;
              break;
            }
          }
        }
        const std::string named = caption ? " \"" + caption->getString() + "\"" : std::string();
        const std::optional<engine::Rect> words = caption && isOnScreen(*caption) && inkInWindow(*caption)
                                                      ? std::optional(NewPromptUI::lettersOf(*caption))
                                                      : std::nullopt;
        if (words && overlaps(*words, bubble)) note("lies over the caption of the control" + named);
        if (underThePoint)
          pointedAt.push_back(
              fmt::format("points at the picture of the control at {}{}", testing::PrintToString(box), named));
        if (!overlaps(box, bubble) || hidden(*looks, box)) continue;
        const float part = area(box.intersection(bubble)) / area(box);
        const auto seen = std::ranges::find(pictures, box, &std::pair<engine::Rect, Covered>::first);
        if (seen == pictures.end()) {
          pictures.push_back({box, {named, part}});
        } else {
          seen->second.part = std::max(seen->second.part, part);
        }
      } else if (const auto* panel = dynamic_cast<const engine::NineSlice*>(node)) {
        const engine::Rect box = panel->getWorldBoundingBox();
        const engine::SpriteFrame* picture = panel->getFrame();
        if (!picture || picture->getName() == "Transparent.png" || panel->getOpacity() < 255 || inAControl(*node) ||
            box.size.width < kSmallestPanel || box.size.height < kSmallestPanel)
          continue;
        constexpr float kMargin = NewPromptUI::kPanelMargin;
        const engine::Rect inside(box.minX() + kMargin, box.minY() + kMargin, box.size.width - 2 * kMargin,
                                  box.size.height - 2 * kMargin);
        if (hidden(*node, box)) continue;
        // A bubble excused for lying across this panel's edge may point across that edge too, but across no other.
        const bool acrossTheEdge = overlaps(box, bubble) && !holds(inside, bubble);
        if (acrossTheEdge && panelsEdges) note("lies across the edge of the panel at " + testing::PrintToString(box));
        const bool targetOnTheEdge = aimedAt && overlaps(box, *aimedAt) && !holds(inside, *aimedAt);
        if (arrowsAcrossEdges && arrow && overlaps(box, *arrow) && !holds(inside, *arrow) && !targetOnTheEdge &&
            !acrossTheEdge)
          note("points across the edge of the panel at " + testing::PrintToString(box));
      }
    }
    stage.step(1);
  }
  if (!namesItsTarget) std::ranges::for_each(pointedAt, note);
  const float most = namesItsTarget ? partOfAPicture : partAwayFromItsTarget;
  for (const auto& [box, covered] : pictures) {
    if (covered.part > most)
      note(fmt::format("lies over {:.0f}% of the picture of the control at {}{}", 100 * covered.part,
                       testing::PrintToString(box), covered.named));
  }
  return faults;
}

}  // namespace

void expectTheTownsPeopleNamed() {
  const engine::Rect window({}, engine::winSize());
  // The HUD's buttons: a person whose head one of them covers in part, as at the window's edge under a column of
  // them, has no room left over the head for the name, which is then left out rather than laid over the face.
  std::vector<engine::Rect> buttons;
  for (engine::Node* node : allNodes(*MainUI::current())) {
    if (dynamic_cast<engine::MenuItem*>(node) && isOnScreen(*node)) buttons.push_back(node->getWorldBoundingBox());
  }
  // The HUD's buttons and its pictures as large as one, as the way-finding button's ring: a name whose place over the
  // head one of them takes, which would cut it, steps a little aside or is left out.
  constexpr float kLargePicture = 40;
  std::vector<engine::Rect> pictures = buttons;
  for (engine::Node* node : allNodes(*MainUI::current())) {
    const engine::Rect box = node->getWorldBoundingBox();
    if (dynamic_cast<engine::Sprite*>(node) && isOnScreen(*node) && box.size.width >= kLargePicture &&
        box.size.height >= kLargePicture && box.size.width < window.size.width / 2)
      pictures.push_back(box);
  }
  // A lesson's bubble over the place of a name, like a button there, leaves it no room near its owner's head; the name
  // is then left out rather than lifted far off its owner.
  std::vector<engine::Rect> bubbles;
  if (auto* tip = test::findByType<ForceGuidanceTips>(*MainUI::current()); tip && isOnScreen(*tip)) {
    bubbles.push_back(bubbleOf(*tip));
  }
  // Someone else's name or figure over the place of a name, as the hero's in front, makes it rise, and near the HUD
  // it may then find no room near its owner's head; it is left out rather than moved far aside.
  const std::vector<engine::Rect> names = namesInWindow();
  std::vector<engine::Rect> figures = figuresInWindow();
  figures.push_back(Game::mMainRole->getFigureArea());
  for (GameObject* object : Game::mMainRole->getScene()->getObjsByType(ObjType::Npc)) {
    const auto* npc = static_cast<const NPC*>(object);
    const engine::Rect figure = npc->getFigureArea();
    const bool inside = window.contains(figure.origin) && window.contains({figure.maxX(), figure.maxY()});
    const engine::Rect head(figure.minX(), figure.maxY() - figure.size.height / 3, figure.size.width,
                            figure.size.height / 3);
    const bool behindTheHud = std::ranges::any_of(buttons, [&](const engine::Rect& button) {
      const engine::Rect shared = button.intersection(head);
      return shared.size.width > 0 && shared.size.height > 0;
    });
    const float nameWidth = npc->mNameLabel ? npc->mNameLabel->getContentSize().width : 0;
    const engine::Rect namesPlace(figure.center().x - nameWidth / 2, figure.maxY(), nameWidth, kNamesBand);
    // Where the name stands, or would: it keeps a space off the side of a bubble, as of the HUD's plates.
    const engine::Rect label = npc->mNameLabel ? npc->mNameLabel->getWorldBoundingBox() : namesPlace;
    const engine::Rect roomBesideABubble(label.minX() - kNameBesideIcon, label.minY(),
                                         label.size.width + 2 * kNameBesideIcon, label.size.height);
    const bool underABubble = std::ranges::any_of(bubbles, [&](const engine::Rect& bubble) {
      const auto meets = [&](const engine::Rect& place) {
        const engine::Rect shared = bubble.intersection(place);
        return shared.size.width > 0 && shared.size.height > 0;
      };
      return meets(namesPlace) || meets(roomBesideABubble);
    });
    const bool underThePictures = std::ranges::any_of(pictures, [&](const engine::Rect& picture) {
      const engine::Rect shared = picture.intersection(namesPlace);
      return shared.size.width > 0 && shared.size.height > 0;
    });
    const bool underAnother =
        underThePictures ||
        std::ranges::any_of(names, [&](const engine::Rect& name) { return name.intersects(namesPlace); }) ||
        std::ranges::any_of(figures,
                            [&](const engine::Rect& other) { return other != figure && other.intersects(namesPlace); });
    if (!npc->mNameLabel || !npc->isVisible() || !inside || behindTheHud || underABubble || underAnother) continue;
    EXPECT_TRUE(npc->mNameLabel->isVisible()) << "the name of " << npc->getName() << ", in the window, shows";
  }
}

namespace {
bool liesAcrossAPanelsEdge(const ForceGuidanceTips& tip);
}  // namespace

void expectTheStepsTextsFit(ForceGuidanceTips& tip, std::size_t step) {
  engine::Node& screen = screenHolding(tip);
  TextFitKinds kinds;
  kinds.scene = dynamic_cast<MainUI*>(&screen) != nullptr;
  // A bubble that finds no place inside or wholly outside its neighbours' panels is left to the neighbours' check,
  // which knows which of them still cross a panel's edge.
  kinds.bubbles = !liesAcrossAPanelsEdge(tip);
  for (const std::string& finding : textFitFindings(screen, fmt::format("the screen of tip {}", step), {}, kinds))
    ADD_FAILURE() << finding;
  // Over the town, the player still finds its people by their names beside the bubble.
  if (kinds.scene) expectTheTownsPeopleNamed();
}

void expectBubbleLeavesTheWordsOf(Journey& journey, ForceGuidanceTips& tip, engine::Node& target,
                                  const std::string& text, const std::vector<std::string>& hemmedIn) {
  for (const std::string& fault : wordsUnderTheBubble(journey, tip, target, text, hemmedIn)) ADD_FAILURE() << fault;
}

namespace {

/// The tips whose bubbles still lie over a neighbour's red dot, on the town HUD's bottom and top rows, where the dots
/// stand at the tops of the icons less than a bubble's height from their captions. They keep to the rest of the rule.
const std::vector<std::string> kOverARedDot = {
    "Light a star here.",
    // Skills, in the unfolded grid of the HUD's left side, for the level's lesson and the quest's: every free place
    // lies past the icons of its row, where the arrow names none, so the bubble stands beside it over those icons and
    // the dot of one, its arrow on Skills.
    "Raise your anger skill here.",
    "Raise a skill here.",
    // Trials, at the inner end of the top row under the window's edge: beside it the next buttons' dots, below it the
    // second row's captions, and any place farther along the row would point at another button. Every tip that points
    // at Trials stands there, over Today's dot while the day's box waits.
    "Send your pets into the trials here.",
    "The underground is in the trials.",
    "The trials are open: try one!",
    "Take your pet on an adventure.",
    "The pet trials open here.",
    "Your pets can fight in the arena.",
    "Your friends and pets wait here.",
    // Arena, at the outer end of the same row: it stands over the row's tops as far as Today.
    "Fight your first bout here.",
    // Guild, the pets and their evolution in the HUD's bottom row, at the window's foot: above it the captions of the
    // row over it, and any place farther off would point at another button; the bubble lies over the tops of the
    // buttons beside, with their dots.
    "Join a guild here.",
    "Evolve your pets here.",
    "Put a pet in a cheering place.",
};

/// The tips whose bubbles still lie across a panel's edge. They keep to the rest of the rule, their arrows too.
const std::vector<std::string> kAcrossAPanelsEdge = {
    // A tab on the edge of its screen's frame, a button on the edge of a card or list, or a button in a small dialog:
    // every place inside the panel or wholly outside it covers a caption, another text, a red dot or most of a
    // neighbour's picture, or leaves the window, which the rule puts before the panel's edge.
    "Tap here to baptise.",
    // The screen's close in the window's top corner, beside the ribbon's tail: above it the window's edge, under it the
    // counts along the frame's top border, between the ribbon and the close less height than the bubble on two lines
    // takes, so it stands there across the frame's top border, off the ribbon, whose words it would read as.
    "Close it to go on.",
    // The bag's Use, at the side of its item's panel beside Use all, for a gift of the second column, whose panel hangs
    // right and puts Use against the grid's rim: the only place from which the arrow reaches Use over no other word
    // lies beside the panel across the bag's frame. Hung left, that panel would pass under the hero's.
    "Open it here.",
    // A button at the foot of a card that opens over a list, with the list's page dots under it: below, the bubble
    // would lie over the dots, and beside or above it over the panel's words or the figures beside the button.
    "Tap here to set a gem.",
    // A tip on a card of a pet picker, whose row of cards fills its frame, with OK under the middle of the row: under
    // the card less room than a bubble's height with its swing and the room for its arrow, beside it the next card's
    // words, so that the bubble stands above the card across the title's band (the pet trials'), or under it across
    // the picker's foot (the pet adventure's, whose arrow from under the foot would run down the dialog's edge
    // behind). The arena's chooser has room for its bubble wholly under the foot.
    "Tap a pet to send it in.",
    "Tap the pet that the copy advises.",
};

/// The tips whose bubbles still lie over a title's ribbon. They keep to the rest of the rule.
const std::vector<std::string> kOverATitlesRibbon = {
    // A tab on the window's top edge under the ribbon's tail: beside it the other tabs, under it the panels' words.
    "Tap here to baptise.",
};

/// The tips whose arrows still point across another panel's edge to reach their targets. They keep to the rest of the
/// rule. Most stand clear outside a list, a grid or a card, wholly off its border, and point in at a cell or a button
/// inside it, as a player reads a label beside a box.
const std::vector<std::string> kPointingAcrossAPanelsEdge = {
    // The first cheering place, at the top left corner of the places' list: left of it less room than a bubble's width,
    // right of it and under it the places' words, so that the bubble stands above the list, under the window's top
    // gilt, and points down into the place.
    "Put a pet in this place",
    // A cell of the top row of the trials' grid: every place beside or under it lies over another cell's words or the
    // page arrow, so the bubble stands above the grid, beside the title's ribbon, and points down into the cell.
    "The dungeon waits below.",
    "Your friends are waiting here.",
    "Your pets can train here.",
    // The button at the foot of the dungeon card's inner panel, narrower than the bubble on two lines, with the card's
    // words above it: the bubble stands beside the card and points in at the button.
    "Tap here to enter the dungeon.",
    // The inlay's tab, over the gear's panel: the bubble stands in the panel beside the tab and points up at it across
    // the panel's top border, as from anywhere else its arrow would end in the panel and not on the tab.
    "Tap here to set a gem.",
    // The promotion's tab on the frame's top border, over the equipment's grid: over the tab lie the window's edge and
    // the ribbon, beside it the other tabs, so the bubble stands inside the grid's panel under it and points up across
    // the panel's top border to the tab, which reads as pointing at it.
    "Promote your equipment here.",
    // The way on at the foot of a pet chooser that opens over a dialog: beside it less room under the cards than a
    // bubble's height, above it the cards; the bubble stands under the chooser, over the dialog, and points up at it.
    "Tap here when your pets are chosen.",
    // The bag's Use at the side of its item's panel, beside Use all: the bubble stands clear beside the panel, and its
    // arrow reaches in to Use, which reads as pointing at it.
    "Open it here.",
    // The first card of the evolving list, which is as narrow as the bubble on two lines and filled with cards: the
    // bubble stands beside the list and points in at the card.
    "Choose the pet to evolve",
};

/// A tip whose arrow still stops short of what it names, by more than a swing at the near end of its swing, and the
/// most by which it may: farther short, it would read as pointing beside its control.
struct ShortArrow {
  std::string_view tip;
  float gap;  ///< measured, in points, from the arrow's point at the near end of its swing to the control's box
};

/// The tips whose arrows stop a little farther than a swing short of their controls, each with the gap measured: in the
/// pictures each reads as pointing at its control.
const std::vector<ShortArrow> kArrowShortOfItsTarget = {
    // The first card of the pet trials, pointed at from under the plate of its force, which hangs below the card.
    {"Tap the first copy.", 38},  // 37.5
    // The dungeon card's Start, pointed at from beside the card across its inner panel's border.
    {"Tap here to enter the dungeon.", 45},
    // The first card of the evolving list, pointed at from beside the list.
    {"Choose the pet to evolve", 46},
    // The anger skill's frame, pointed at from under its caption, which names the skill and which the bubble keeps
    // clear of with the rest of the skill's cell.
    {"This is your anger skill.", 38},  // 37.8
};

/// How far short of its control the arrow of `tip` may stop.
float arrowsGapAllowed(const ForceGuidanceTips& tip) {
  const auto listed = std::ranges::find(kArrowShortOfItsTarget, tip.text(), &ShortArrow::tip);
  return listed == kArrowShortOfItsTarget.end() ? 0 : listed->gap;
}

bool listed(const std::vector<std::string>& tips, const ForceGuidanceTips& tip) {
  return std::ranges::find(tips, tip.text()) != tips.end();
}

bool liesAcrossAPanelsEdge(const ForceGuidanceTips& tip) { return listed(kAcrossAPanelsEdge, tip); }

}  // namespace

void expectBubbleLeavesItsNeighboursInView(Journey& journey, ForceGuidanceTips& tip, const std::string& text) {
  expectBubbleLeavesItsNeighboursInView(journey.stage(), tip, text);
}

void expectBubbleLeavesItsNeighboursInView(Stage& stage, ForceGuidanceTips& tip, const std::string& text) {
  // Over the town a bubble may stand farther from its button, over the street, so one whose arrow does not name its
  // button leaves the HUD's buttons their pictures but for a small part. One whose arrow names its button keeps to the
  // bound of every screen, up to most of each neighbour's picture: the HUD's captions stay clear, which the player
  // tells its buttons apart by when a picture is hidden, and the rule bounds each neighbour, not what they lose in all.
  const bool onTheHud = dynamic_cast<MainUI*>(&screenHolding(tip)) != nullptr;
  const NeighbourRules rules{
      .panelsEdges = !liesAcrossAPanelsEdge(tip),
      .arrowsAcrossEdges = !listed(kPointingAcrossAPanelsEdge, tip),
      .redDots = !listed(kOverARedDot, tip),
      .partAwayFromItsTarget = onTheHud ? NewPromptUI::kSmallPartOfAPicture : NewPromptUI::kMostOfAPicture,
      .ribbons = !listed(kOverATitlesRibbon, tip),
  };
  for (const std::string& fault : neighboursUnderTheBubble(stage, tip, rules))
    ADD_FAILURE() << "the bubble \"" << text << "\" " << fault;
}

void expectTheCopyReadsAsItsControl(Journey& journey, ForceGuidanceTips& tip) {
  const auto* control = dynamic_cast<const engine::MenuItem*>(guidedControl(tip, journey.scene()));
  const engine::Label* caption = control ? control->getCaption() : nullptr;
  const auto* copy = findByType<engine::MenuItem>(tip);
  if (!caption || !copy || !isOnScreen(*caption)) return;
  const engine::Rect box = copy->getWorldBoundingBox();
  for (engine::Node* node : allNodes(tip)) {
    const auto* words = dynamic_cast<const engine::Label*>(node);
    if (!words || !isOnScreen(*words) || words->getString().find_first_not_of(' ') == std::string::npos) continue;
    if (!box.contains(words->getWorldBoundingBox().center())) continue;
    EXPECT_EQ(words->getString(), caption->getString()) << "the words over the copy of the button that the tip names";
  }
}

void expectTheArrowOnItsTarget(Stage& stage, ForceGuidanceTips& tip) {
  const std::string text = tip.text();
  const float allowed = arrowsGapAllowed(tip);
  const engine::Weak<ForceGuidanceTips> shown = &tip;
  const engine::Node* guided = guidedControl(tip, stage.scene());
  std::optional<engine::Rect> target = tip.buttonBox();
  if (guided) target = target ? target->united(guided->getWorldBoundingBox()) : guided->getWorldBoundingBox();
  ASSERT_TRUE(target.has_value()) << "what the tip takes the tap on";
  float nearest = std::numeric_limits<float>::max();
  engine::Point nearestAt;
  for (int frame = 0; frame < kSwingFrames && shown; ++frame, stage.step(1)) {
    const std::optional<engine::Rect> arrow = arrowOf(*shown);
    const engine::Rect bubble = bubbleOf(*shown);
    if (!arrow || bubble.size.width <= 0) continue;
    const engine::Rect point = NewPromptUI::pointOf(*arrow, bubble);
    if (NewPromptUI::arrowNamesItsTarget(point, *target)) return;
    const float gap = std::max({target->minX() - point.maxX(), point.minX() - target->maxX(),
                                target->minY() - point.maxY(), point.minY() - target->maxY()});
    if (gap <= allowed) return;
    if (gap < nearest) {
      nearest = gap;
      nearestAt = point.center();
    }
  }
  ADD_FAILURE() << "\"" << text << "\": the arrow's point comes no nearer than " << nearest << " to what it names, at "
                << testing::PrintToString(nearestAt) << " against " << testing::PrintToString(*target)
                << (allowed > 0 ? fmt::format(", past its {}", allowed) : "");
}

namespace {

/// The arrow of the tip's bubble stands on the bubble's edge, where it points from: one left where the bubble was
/// before it moved would hang apart from the words.
void expectTheArrowOnItsBubble(ForceGuidanceTips& tip) {
  constexpr float kReach = 4;  // how far off the bubble's edge its arrow may stand
  const std::optional<engine::Rect> arrow = arrowOf(tip);
  const engine::Rect bubble = bubbleOf(tip);
  if (!arrow || bubble.size.width <= 0) return;
  const engine::Rect reach(bubble.origin - engine::Point(kReach, kReach),
                           engine::Size(bubble.size.width + 2 * kReach, bubble.size.height + 2 * kReach));
  EXPECT_TRUE(reach.intersects(*arrow)) << "the bubble's arrow at " << testing::PrintToString(*arrow)
                                        << " hangs apart from the bubble at " << testing::PrintToString(bubble);
  // Its point is the art's diamond, as large one way as the other, however far the arrow reaches.
  auto* prompt = findByType<NewPromptUI>(tip);
  const bool diamond = std::ranges::any_of(allNodes(*prompt), [](const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite && !dynamic_cast<const engine::Label*>(node) && sprite->getFrame() &&
           sprite->getFrame()->getName() == "Newbie_tiparrow.png" && sprite->getScaleX() == sprite->getScaleY();
  });
  EXPECT_TRUE(diamond) << "the bubble's arrow at " << testing::PrintToString(*arrow)
                       << " is drawn as a stretched diamond, not as the art's diamond";
}

}  // namespace

void expectTheRefusalLeavesTheScreen(ForceGuidanceTips& tip, bool icons) {
  std::vector<engine::Rect> lesson;
  if (const std::optional<engine::Rect> button = tip.buttonBox()) lesson.push_back(*button);
  if (const engine::Rect bubble = bubbleOf(tip); bubble.size.width > 0) lesson.push_back(bubble);
  // Nor is it under a tip that rises past it, where it would go unread.
  for (const engine::Rect& rising : uiMgr().getWritingTips()->tipsRisingNow()) lesson.push_back(rising);
  // The screen of what the tip points at, which a tip kept on the screen beneath may stand over.
  engine::Node* scene = &tip;
  while (scene->getParent()) scene = scene->getParent();
  engine::Node* control = guidedControl(tip, *scene);
  expectTheStandingTipLeavesTheScreen(screenHolding(control ? *control : tip), localText(71795),
                                      icons ? Kept::Everything : Kept::WordsAndButtons, lesson, {&tip});
}

void followTips(Journey& journey, const std::vector<std::string>& tips, const std::string& picture,
                const TipCheck& check) {
  for (std::size_t step = 0; step < tips.size(); ++step) {
    const std::string& text = tips[step];
    SCOPED_TRACE(testing::Message() << "tip " << step + 1 << " \"" << text << "\"");
    journey.waitUntil([&] { return shownTip(journey.scene()) != nullptr && (text.empty() || journey.shows(text)); },
                      text.empty() ? "the next tip" : text);
    journey.stage().run(1);  // the screen has come in
    // A check of the step before may have tapped beside its tip, whose refusal would hide this one's bubble.
    journey.waitUntil([&] { return refusalsShown(journey).empty(); }, "the last refusal gone");
    journey.stage().savePng(picture + "-" + std::to_string(step + 1) + ".png");
    expectTheStepsTextsFit(*shownTip(journey.scene()), step + 1);
    expectBubbleLeavesItsNeighboursInView(journey, *shownTip(journey.scene()), text);
    expectTheArrowOnItsBubble(*shownTip(journey.scene()));
    if (check) check(*shownTip(journey.scene()), text);
    tapWhatTheGuidanceNames(journey, journey.scene(), text);
    if (testing::Test::HasFatalFailure()) return;
    journey.stage().run(0.5f);
  }
}

void followTipsToTheLast(Journey& journey, std::vector<std::string> tips, const std::string& picture) {
  ASSERT_FALSE(tips.empty()) << "a lesson of no tips";
  const std::string last = tips.back();
  tips.pop_back();
  followTips(journey, tips, picture);
  if (testing::Test::HasFatalFailure()) return;
  journey.waitUntil([&] { return shownTip(journey.scene()) != nullptr && journey.shows(last); }, last);
  journey.stage().run(1);
}

}  // namespace test
