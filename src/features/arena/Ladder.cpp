#include "features/arena/Ladder.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "common/StringTokenizer.h"
#include "config/role/RoleTpltCfg.h"
#include "config/system/SeparateValues.h"
#include "engine/base/Diagnostics.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

enum Text {
  kTextYouChallenged = 10952,
  kTextChallengedYou = 10953,
  kTextAnd = 10954,
  kTextWon = 10955,
  kTextLost = 10956,
  kTextRankKept = 10957,
  kTextRankRose = 10958,
  kTextRankFell = 10959,
};

constexpr int kRankChangeKept = 0;
constexpr int kRankChangeRose = 1;
constexpr int kRichLogLanguage = 2;
constexpr int kNameFirstLanguage = 4;
constexpr float kRichLogWidth = 600;
constexpr float kMostRichLogHeight = 100;
constexpr float kPlainLogStep = 30;
constexpr float kSegmentGap = 6;
constexpr std::size_t kMostPlainLogLines = 4;  // down to the window's lower edge
/// From the log's start, 90 left of the window's middle, to 12 short of the gilt's inner line: the window is 920 wide
/// and its gilt 11.
constexpr float kMostPlainLogWidth = 90 + 920 / 2 - 11 - 12;
constexpr Size kCardSize{155, 170};
/// The band under a battle force, inside a card.
constexpr Size kForceBand{kCardSize.width - 16, 24};
constexpr Color kNameGreen{0, 255, 0};
constexpr Color kWonYellow{255, 255, 0};
constexpr Color kLostRed{255, 0, 0};
constexpr Color kRankOrange{248, 146, 10};
// In a card, from its middle: the ribbon of the rank just inside the border at the top, narrower than the card, the
// portrait below it, and the level on the portrait's lower right.
constexpr Point kRankPlace{0, 62};
constexpr Point kRankRibbonScale{0.9f, 0.8f};
constexpr Point kPortraitPlace{0, 14};
constexpr int kNameTag = 1;  // of the card's name, in the card
constexpr float kPortraitScale = 0.8f;
constexpr Point kLevelOffset{45, -19};

std::string rankText(int rank, const char* plain) {
  return SeparateValues::isGovernmentVersion() ? std::to_string(rank) : fmt::format(fmt::runtime(plain), rank);
}

/// "%s%d,%d,%d%s": the colour of the text before it.
std::string colourCode(Color colour) {
  return fmt::format("{}{},{},{}{}", Utils::sContentColorSplitStr, int{colour.r}, int{colour.g}, int{colour.b},
                     Utils::sLabelSplitStr);
}

struct LogSegment {
  std::string text;
  Color colour;
};

/// The five coloured pieces of a log line: who challenged whom, "and", who won, and what became of the rank.
std::vector<LogSegment> segmentsOf(const LadderLogLine& line) {
  const std::string name = playertext::asText(line.opponentName, playertext::kMostNameCharacters);
  const bool nameFirst = MultiLanguageAdapter::Instance().getLanguageType() == kNameFirstLanguage;
  std::vector<LogSegment> segments;
  if (line.initiator == 1) {
    segments.push_back({name, kNameGreen});
    segments.push_back({localText(kTextYouChallenged), color::kWhite});
  } else if (nameFirst) {
    segments.push_back({name, kNameGreen});
    segments.push_back({localText(kTextChallengedYou), color::kWhite});
  } else {
    segments.push_back({localText(kTextChallengedYou), color::kWhite});
    segments.push_back({name, kNameGreen});
  }
  segments.push_back({localText(kTextAnd), color::kWhite});
  segments.push_back(line.outcome != 0 ? LogSegment{localText(kTextWon), kWonYellow}
                                       : LogSegment{localText(kTextLost), kLostRed});
  const int change = line.rankChange;
  const std::string rank = change == kRankChangeKept   ? localText(kTextRankKept)
                           : change == kRankChangeRose ? localText(kTextRankRose, line.rank)
                                                       : localText(kTextRankFell, line.rank);
  segments.push_back({rank, color::kWhite});
  return segments;
}

/// The same line as one text with colour marks, as language 2 shows it.
std::string richLineOf(const LadderLogLine& line) {
  const std::string name = playertext::asText(line.opponentName, playertext::kMostNameCharacters);
  const int change = line.rankChange;
  const int rankText = change == kRankChangeKept   ? kTextRankKept
                       : change == kRankChangeRose ? kTextRankRose
                                                   : kTextRankFell;
  std::string text = localText(line.initiator == 1 ? kTextYouChallenged : kTextChallengedYou);
  text += colourCode(color::kWhite) + " " + name + colourCode(kNameGreen);
  text += localText(line.outcome != 0 ? kTextWon : kTextLost) + colourCode(line.outcome != 0 ? kWonYellow : kLostRed);
  text += localText(rankText, line.rank) + colourCode(color::kWhite);
  return text;
}

}  // namespace

namespace ladder {

void fitNames(Node& parent) {
  std::vector<Label*> names;
  for (int position = 1; position <= kMostCards; ++position) {
    if (Node* card = parent.getChildByTag(kLogTag + position)) {
      if (auto* name = card->getChildByTag<Label>(kNameTag)) names.push_back(name);
    }
  }
  fitInOneType(names);
}

void addCard(Node& parent, int position, const LadderCard& opponent, MenuHandler onTap) {
  const int slot = position - 1;
  const Point place{20 + static_cast<float>(slot % kCardsInARow) * 172,
                    -105 - static_cast<float>(slot / kCardsInARow) * 180};
  Node& card = addNode(parent, place, kLogTag + position);
  addSlice(card, "TaskOptionBG.png", kCardSize);
  // The rank's ribbon lies inside the card's gilt border, across its top, and the portrait below it.
  addSprite(card, "MainUI_Player_Frame.png", kPortraitPlace).setScale(kPortraitScale);
  if (const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(opponent.templateId); tplt && !tplt->headimage.empty()) {
    Sprite& head = addSprite(card, tplt->headimage, kPortraitPlace);
    head.setScale(kPortraitScale);
    head.setFlipX(true);
  } else {
    engine::reportFault("role_tplt.ini has no head for the opponent's template {}", opponent.templateId);
  }
  const std::string name = playertext::asText(opponent.name, playertext::kMostNameCharacters);
  Label& shown = addLabel(card, name, 22, {0, -39});
  shown.setMaxWidth(kCardSize.width - 10);
  shown.setTag(kNameTag);
  addSprite(card, "Activity_TitleBG.png", kRankPlace).setScale(kRankRibbonScale.x, kRankRibbonScale.y);
  // The outline keeps the orange rank readable on its orange ribbon.
  outline(addLabel(card, rankText(opponent.rank, "No.{}"), 20, kRankPlace, kRankOrange));
  addSlice(card, "MainUI_fightpoint.png", kForceBand, {0, -66});
  addLabel(card, std::to_string(opponent.battleForce), 18, {0, -66});
  addSprite(card, "MainUI_PlayerFrame_Level.png", kPortraitPlace + kLevelOffset);
  addLabel(card, std::to_string(opponent.level), 22, kPortraitPlace + kLevelOffset);

  auto* item = make<MenuItem>("Transparent.png", "TransBtn_Clicked.png");
  item->setHandler(std::move(onTap), "onMenuItemRoleClicked");
  item->setScale(2.4f);
  item->setTag(position);
  auto* menu = make<Menu>(item);
  menu->setPosition({});
  card.addChild(menu);
}

void showLog(Node& parent, const std::vector<LadderLogLine>& log, Point place) {
  if (Node* old = parent.getChildByTag(kLogTag)) old->removeFromParent();
  Node& lines = addNode(parent, place, kLogTag);
  if (MultiLanguageAdapter::Instance().getLanguageType() == kRichLogLanguage) {
    float height = 0;
    for (const LadderLogLine& line : log) {
      float lineHeight = 0;
      Node* label = UIMgr::createSomeColorWrapLabel(richLineOf(line), 20, kRichLogWidth, color::kWhite, &lineHeight);
      if (!label) continue;
      if (height + lineHeight > kMostRichLogHeight) break;
      label->setPosition({-85, -20 - height});
      lines.addChild(label);
      height += lineHeight;
    }
    return;
  }
  for (std::size_t i = 0; i < std::min(log.size(), kMostPlainLogLines); ++i) {
    Node& line = addNode(lines, {0, -kPlainLogStep * static_cast<float>(i)});
    float x = 0;
    float width = 0;
    for (const LogSegment& segment : segmentsOf(log[i])) {
      Label& piece = addLabel(line, segment.text, 20, {x, 0}, segment.colour, anchor::kLeft);
      width = x + piece.getContentSize().width;
      x = width + kSegmentGap;
    }
    // A long name makes the line narrower rather than run into the window's gilt.
    if (width > kMostPlainLogWidth) line.setScale(kMostPlainLogWidth / width);
  }
}

std::string clockText(int seconds) {
  const int left = std::max(seconds, 0);
  return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

}  // namespace ladder
