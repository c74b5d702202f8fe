// The battle HUD's information panels: the rankings and figures of the modes, all in one info node.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pvp/DailyPvpCfg.h"
#include "config/world/MonsterCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "core/role/Role.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/MenuItem.h"
#include "graph/Kit.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/BattleHudScreenEvents.h"
#include "hooks/Events.h"
#include "protocol/records/Pvp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"

using namespace engine;
using namespace fighting_ui;

namespace {

enum Text {
  kTextRank = 11705,
  kTextName = 11706,
  kTextDamage = 11707,
  kTextOwnDamage = 11708,
  kTextBonus = 11709,
  kTextBonusValue = 11710,
  kTextServer = 68247,
  kTextWakeDamage = 68476,
  kTextOwnRank = 68477,
  kTextOwnWakeDamage = 68478,
  kTextPlayers = 68541,
  kTextSummonable = 68542,
  kTextPoints = 66279,
  kTextGuildPoints = 66280,
  kTextPointsRank = 66281,
  kTextFourth = 68315,
  kTextKillRank = 68313,
  kTextGuildRank = 68314,
  kTextFightRank = 66282,
  kTextZodiacProgress = 68322,
  kTextZodiacCount = 68323,
  kTextDragonDamage = 68381,
};

constexpr float kTop = -222.2f;
constexpr float kBossRowStep = 32;
// A longer ranking would push the player's own lines under the skill buttons, or off the screen.
constexpr int kBossRowsShown = 5;
// The wake boss's rows and the daily PvP copy's players stop above the lines that stand under them.
constexpr int kWakeRowsShown = 5;
constexpr std::size_t kPitPlayersShown = 6;
constexpr float kFigureGap = 8;
constexpr float kLineStep = 30;
constexpr float kZodiacTop = -302;
constexpr float kZodiacStep = 30;
constexpr float kTextSize = 20;
constexpr float kNameWidth = 140;  // a long name shrinks rather than cover the damage
constexpr float kDeadDetailSeconds = 1;
constexpr int kGoBackSeconds = 5;
constexpr float kZodiacResultDelay = 1.5f;
constexpr Point kLeftMiddle{0, 0.5f};
constexpr float kRankRefreshSeconds = 5;
constexpr const char* kKillRankRefresh = "ask for the killer ranking";
constexpr const char* kGuildRankRefresh = "ask for the guild ranking";
constexpr Color kYellow{255, 255, 0};
// The panel's lines stand on a plate of the HUD's, as its other panels do, so that its rows read as one table over the
// fight, and the names over the heads keep off them as off any panel. The plate reaches this far round the lines.
constexpr int kPlate = 1799;
constexpr const char* kPlateImage = "ui_hud.png";
constexpr float kPlateAcross = 12;
constexpr float kPlateUp = 8;
constexpr float kButtonGap = 6;  // between the plate and the rank button right of it
// From the window's top left corner: 16 px right of a companion's panel, 2 px under the hero's.
constexpr Point kRankButtonAboveTheFighters{262, -128};

/// Stretches the plate of the panel in `info` under all its shown lines, making it with the first.
void fitPlate(Node& info) {
  std::optional<Rect> lines;
  for (const Node* line : info.getChildren()) {
    if (!line->isVisible() || line->getTag() == kPlate) continue;
    const Rect box = line->getBoundingBox();
    lines = lines ? lines->united(box) : box;
  }
  if (!lines) return;
  auto* plate = dynamic_cast<NineSlice*>(info.getChildByTag(kPlate));
  if (!plate) {
    plate = &addSlice(info, kPlateImage, {}, {}, kPlate);
    plate->setDepth(-1);
  }
  plate->setContentSize({lines->size.width + 2 * kPlateAcross, lines->size.height + 2 * kPlateUp});
  plate->setPosition(lines->center());
}

/// Keeps the board's rank button and its arrow right of the plate of `info` where a line of the panel runs past the end
/// of its title row, as the world boss's bonus does: they step right of the plate, from their place in the layout, and
/// never left of it. A panel handed over to another screen is not the board's, and moves nothing.
void keepButtonRightOfPlate(Node& info) {
  Node* board = info.getParent();
  const Node* plate = info.getChildByTag(kPlate);
  if (!board || board->getTag() != kBoard || !plate) return;
  Node* menu = board->getChildByTag(kBoardMenu);
  Node* arrow = board->getChildByTag(kBoardArrow);
  const Node* button = nullptr;
  for (const Node* item : menu ? menu->getChildren() : std::vector<Node*>{}) {
    if (item->isVisible()) button = item;
  }
  if (!button || !arrow) return;
  // The info node and the menu stand at the board's corner in the layout, so the menu's x is how far it stepped.
  const Rect home = button->getBoundingBox();
  const Rect ground(plate->getBoundingBox().origin + info.getPosition(), plate->getBoundingBox().size);
  const bool level = ground.maxY() > home.minY() && ground.minY() < home.maxY();
  const float step = level ? std::max(0.0f, ground.maxX() + kButtonGap - home.minX()) : 0;
  const float moved = step - menu->getPositionX();
  if (moved == 0) return;
  menu->setPositionX(step);
  arrow->setPositionX(arrow->getPositionX() + moved);
}

std::string showNum(std::int64_t value) { return UIMgr::setShowNum(value); }

}  // namespace

const Node* FightingUI::shownInfo() const {
  if (const Node* handed = mHandedInfo) return handed;
  const Node* board = getChildByTag(kBoard);
  return board ? board->getChildByTag(kInfo) : nullptr;
}

Node& FightingUI::infoNode() {
  if (Node* handed = mHandedInfo) return *handed;
  Node& board = node(kBoard);
  if (Node* info = board.getChildByTag(kInfo)) return *info;
  Node& info = addNode(board, {}, kInfo);
  info.setVisible(mInfoShown && mRankListShown);
  return info;
}

void FightingUI::clearInfo() { infoNode().removeAllChildren(); }

std::optional<Rect> FightingUI::infoInWindow() const {
  const Node* info = shownInfo();
  if (!info || !info->isVisibleInTree()) return std::nullopt;
  std::optional<Rect> lines;
  for (const Node* line : info->getChildren()) {
    if (!line->isVisible() || line->getTag() == kPlate) continue;
    const Rect box = line->getWorldBoundingBox();
    lines = lines ? lines->united(box) : box;
  }
  return lines;
}

engine::Handle<Node> FightingUI::handOverInfo() {
  if (mHandedInfo || !infoInWindow()) return nullptr;
  engine::Handle<Node> info = node(kBoard).getChildByTag(kInfo);
  const engine::Transform toWindow = info->getTransformToWorld();
  const Point inWindow = info->getWorldPosition();
  info->removeFromParent(Cleanup::No);
  info->setPosition(inWindow);
  info->setScale(std::hypot(toWindow.a, toWindow.b), std::hypot(toWindow.c, toWindow.d));
  mHandedInfo = info.get();
  return info;
}

void FightingUI::putAwayTheInfosButtons() {
  node(kBoard, kBoardMenu).setVisible(false);
  node(kBoard, kBoardArrow).setVisible(false);
}

Label& FightingUI::addInfoLine(const std::string& text, Point place, Color color, float size, Point anchor,
                               float widest) {
  Node& info = infoNode();
  Label& line = outline(addLabel(info, text, size, place, color, anchor));
  if (widest > 0) line.setMaxWidth(widest);
  fitPlate(info);
  keepButtonRightOfPlate(info);
  return line;
}

void FightingUI::flipArrow(int group, int arrow) {
  Node& mark = node(group, arrow);
  mark.setScaleY(-mark.getScaleY());
}

void FightingUI::showTreasureFightRankBtn() {
  node(kBoard).setVisible(true);
  Node& button = node(kBoard, kBoardMenu, kBoardButton);
  button.setVisible(true);
  menuItem(kBoard, kBoardMenu, kBoardButton).setEnabled(true);
  node(kBoard, kBoardMenu, kBoardRankButton).setVisible(false);
}

// The layout stands the button at the end of a ranking's title row, right of its last column; the daily PvP copy's
// box of players is narrow, so that place lies out over the floor, where the heads of the fighters at its top edge
// reach. There it stands under the hero's panel instead, right of a companion's, above the tallest of them.
void FightingUI::standRankButtonAboveTheFighters() {
  Node& button = node(kBoard, kBoardMenu, kBoardButton);
  const Point moved = kRankButtonAboveTheFighters - button.getPosition();
  button.setPosition(kRankButtonAboveTheFighters);
  Node& arrow = node(kBoard, kBoardArrow);
  arrow.setPosition(arrow.getPosition() + moved);
}

void FightingUI::onMenuItemTreasureFightRankClicked() {
  flipArrow(kBoard, kBoardArrow);
  if (mSceneType == SceneType::GuildTreasureFight) return nextTreasurePanel();
  mInfoShown = !mInfoShown;
  infoNode().setVisible(mInfoShown);
}

// The treasure fight's button goes from the points to the killer ranking, the guild ranking and back; the ranking on
// show is asked for at once and every few seconds, and its answer draws it.
void FightingUI::nextTreasurePanel() {
  switch (mTreasurePanel) {
    case TreasurePanel::Points:
      mTreasurePanel = TreasurePanel::KillRank;
      schedule(kKillRankRefresh, kRankRefreshSeconds,
               [](float) { events::publish(TreasureRankWanted{TreasureRankWanted::kKillers}); });
      events::publish(TreasureRankWanted{TreasureRankWanted::kKillers});
      break;
    case TreasurePanel::KillRank:
      unschedule(kKillRankRefresh);
      mTreasurePanel = TreasurePanel::GuildRank;
      schedule(kGuildRankRefresh, kRankRefreshSeconds,
               [](float) { events::publish(TreasureRankWanted{TreasureRankWanted::kGuilds}); });
      events::publish(TreasureRankWanted{TreasureRankWanted::kGuilds});
      break;
    case TreasurePanel::GuildRank:
      unschedule(kGuildRankRefresh);
      mTreasurePanel = TreasurePanel::Points;
      events::publish(TreasureRankWanted{TreasureRankWanted::kOwnPoints});
      break;
  }
}

bool FightingUI::isAskingForTreasureRanking() const {
  return isScheduled(kKillRankRefresh) || isScheduled(kGuildRankRefresh);
}

void FightingUI::onMenuItemShowRankClicked() {
  mRankListShown = !mRankListShown;
  flipArrow(kBoard, kBoardArrow);
  infoNode().setVisible(mRankListShown);
}

void FightingUI::showWorldBossSort(const std::vector<obj_hurts>& rows, std::int64_t own, std::int64_t second,
                                   bool worldBoss) {
  clearInfo();
  const float titlesY = kTop;
  addInfoLine(localText(kTextRank), {70, titlesY}, color::kWhite, kTextSize, anchor::kCenter);
  addInfoLine(localText(kTextName), {174, titlesY}, color::kWhite, kTextSize, anchor::kCenter);
  addInfoLine(localText(kTextDamage), {285, titlesY}, color::kWhite, kTextSize, anchor::kCenter);
  int rank = 0;
  for (const obj_hurts& row : rows) {
    if (rank == kBossRowsShown) break;
    ++rank;
    const float y = kTop - kBossRowStep * static_cast<float>(rank);
    addInfoLine(Utils::makeStr("%d", rank), {63, y}, color::kWhite, kTextSize, anchor::kCenter);
    addInfoLine(row.name, {174, y}, color::kWhite, kTextSize, anchor::kCenter, kNameWidth);
    addInfoLine(showNum(row.damage), {285, y}, color::kWhite, kTextSize, anchor::kCenter);
  }
  mWorldBossRows = rank;
  float y = kTop - kBossRowStep * static_cast<float>(rank + 1);
  addInfoLine(localText(kTextOwnDamage) + " " + showNum(own), {110, y}, kYellow, kTextSize, kLeftMiddle);
  if (!worldBoss) return;
  y -= kBossRowStep;
  addInfoLine(localText(kTextBonus) + " " + localText(kTextBonusValue) + " " + showNum(second), {110, y}, kYellow,
              kTextSize, kLeftMiddle);
}

void FightingUI::showWakeBossSortInFightUI(const std::vector<obj_wake_boss_role>& rows, const obj_wake_boss_role& own) {
  clearInfo();
  constexpr float kTitles = -205;
  // Each title stands over the middle of its column, and the columns keep a clear gap between them: a long server's
  // or player's name shrinks rather than meet the next column.
  constexpr float kRankColumn = 50;
  constexpr float kServerColumn = 150;
  constexpr float kServerWidth = 116;
  constexpr float kNameColumn = 272;
  constexpr float kPlayerWidth = 96;
  constexpr float kDamageColumn = 365;
  const float columns[] = {kRankColumn, kServerColumn, kNameColumn, kDamageColumn};
  const int titles[] = {kTextRank, kTextServer, kTextName, kTextWakeDamage};
  for (int i = 0; i < 4; ++i) {
    addInfoLine(localText(titles[i]), {columns[i], kTitles}, color::kWhite, kTextSize, anchor::kCenter);
  }
  int i = 0;
  for (const obj_wake_boss_role& row : rows) {
    if (i == kWakeRowsShown) break;
    ++i;
    const float y = -230 - 25 * static_cast<float>(i - 1);
    addInfoLine(std::to_string(i), {kRankColumn, y}, color::kWhite, 19, anchor::kCenter);
    addInfoLine(row.serverName, {kServerColumn, y}, color::kWhite, 19, anchor::kCenter, kServerWidth);
    addInfoLine(row.name, {kNameColumn, y}, color::kWhite, 19, anchor::kCenter, kPlayerWidth);
    addInfoLine(showNum(row.damage), {kDamageColumn, y}, color::kWhite, 19, anchor::kCenter);
  }
  // The player's two figures stand in one column, at 130 or, after a longer text, just after it.
  const float rankTextEnd = addInfoLine(localText(kTextOwnRank), {80, -360}, kYellow).getBoundingBox().maxX();
  const float damageTextEnd = addInfoLine(localText(kTextOwnWakeDamage), {80, -385}, kYellow).getBoundingBox().maxX();
  const float figures = std::max(130.0f, std::max(rankTextEnd, damageTextEnd) + kFigureGap);
  addInfoLine(Utils::makeStr("%d", own.damageRank), {figures, -360}, kYellow, kTextSize, kLeftMiddle);
  addInfoLine(Utils::makeStr("%d", own.damage), {figures, -385}, kYellow, kTextSize, kLeftMiddle);
}

void FightingUI::wakeBossCenterServerDisconnect() { events::publish(BossServerLost{mSceneType}); }

void FightingUI::showDailyPvpSort() {
  clearInfo();
  addInfoLine(localText(kTextPlayers), {100, -235}, color::kWhite, kTextSize, anchor::kCenter);
  // Every player in the scene: the hero first, so that a full pit never cuts his own name, then the others by sync id.
  std::vector<std::string> players;
  std::optional<int> ownId;
  if (World::mMainRole) {
    players.push_back(World::mMainRole->getName());
    ownId = World::mMainRole->getSyncID();
  }
  for (const auto& [syncId, role] : World::mSyncFightingMgr->getRoles()) {
    if (role && syncId != ownId) players.push_back(role->getName());
  }
  if (players.size() > kPitPlayersShown) players.resize(kPitPlayersShown);
  float y = -255;
  for (const std::string& name : players) {
    addInfoLine(name, {65, y}, color::kWhite);
    y -= 20;
  }
  const DailyPvpCfgDef* band = DailyPvpCfgMgr::getDailyPvpCfg(World::mMainRole->getLvl());
  if (!band) return;
  // Each monster that the band summons, with the day's kills of its kind that count against the most that do.
  const struct {
    int monster;
    int kills;
    int most;
  } kinds[] = {{band->commonMonsterID, DailyPvpCfgMgr::countedCommonKills(mDailyPvp.commonKills),
                DailyPvpAwardCfg::_common_killMaxCommonMonster},
               {band->specialMonsterID, DailyPvpCfgMgr::countedSpecialKills(mDailyPvp.specialKills),
                DailyPvpAwardCfg::_common_killMaxSpecailMonster}};
  float summonY = -385;
  for (const auto& kind : kinds) {
    if (const MonsterCfgDef* monster = MonsterCfg::getCfg(kind.monster)) {
      addInfoLine(localText(kTextSummonable, monster->name, kind.kills, kind.most), {120, summonY}, kYellow, kTextSize,
                  anchor::kCenter);
    }
    summonY -= 20;
  }
}

void FightingUI::showTreasureFightPoint(int points, int guildPoints, int rank, int fourth) {
  clearInfo();
  const std::pair<int, int> lines[] = {
      {kTextPoints, points}, {kTextGuildPoints, guildPoints}, {kTextPointsRank, rank}, {kTextFourth, fourth}};
  float y = kTop;
  int tag = 1;
  for (const auto& [text, value] : lines) {
    addInfoLine(Utils::makeStr("%s %d", localText(text), value), {40, y}, color::kWhite).setTag(tag);
    y -= kLineStep;
    tag += 10;
  }
}

void FightingUI::showTreasureKillRank(const std::vector<std::pair<std::string, int>>& rows) {
  clearInfo();
  if (rows.empty()) {
    addInfoLine("null", {40, kTop}, color::kWhite);
    return;
  }
  addInfoLine(localText(kTextKillRank), {40, kTop}, color::kWhite);
  float y = kTop;
  for (const auto& [name, kills] : rows) {
    y -= kLineStep;
    addInfoLine(Utils::makeStr("%s: %d", name, kills), {40, y}, color::kWhite);
  }
}

void FightingUI::showTreasureGuildRank(const std::vector<std::pair<std::string, int>>& rows,
                                       const std::string& ownGuild) {
  clearInfo();
  addInfoLine(localText(kTextGuildRank), {40, kTop}, color::kWhite);
  if (rows.empty()) {
    addInfoLine(Utils::makeStr("%s: %d", ownGuild, 0), {40, kTop - kLineStep}, color::kWhite);
    return;
  }
  float y = kTop;
  for (const auto& [name, points] : rows) {
    y -= kLineStep;
    addInfoLine(Utils::makeStr("%s: %d", name, points), {40, y}, color::kWhite);
  }
}

void FightingUI::showTreasureFightRank(const std::vector<std::string>& names, const std::vector<int>& scores) {
  clearInfo();
  addInfoLine(localText(kTextFightRank), {40, kTop}, color::kWhite);
  if (names.size() != scores.size()) return;
  int rank = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i == 0 || scores[i] != scores[i - 1]) rank = static_cast<int>(i) + 1;
    const float y = kTop - kLineStep * static_cast<float>(i + 1);
    addInfoLine(Utils::makeStr("%d. %s    %d", rank, names[i], scores[i]), {40, y}, color::kWhite);
  }
}

void FightingUI::showzodiacCopyInfor(int percent, int count) {
  clearInfo();
  addInfoLine(Utils::makeStr("%s %d%%", localText(kTextZodiacProgress), percent), {40, kZodiacTop}, color::kWhite);
  addInfoLine(Utils::makeStr("%s %d", localText(kTextZodiacCount), count), {40, kZodiacTop - kZodiacStep},
              color::kWhite);
}

void FightingUI::showZodiacCopyResult(std::function<void()> settle) {
  scheduleOnce("zodiac result", kZodiacResultDelay, [settle = std::move(settle)] {
    if (settle) settle();
  });
}

void FightingUI::showDragonTrialDamageInfo(int damage) {
  clearInfo();
  addInfoLine(localText(kTextDragonDamage, damage), {40, kZodiacTop}, color::kWhite, 22);
}

void FightingUI::showDeadDetail() {
  mGoBackCountdown = kGoBackSeconds;
  schedule("go back", kDeadDetailSeconds, [this] {
    if (mGoBackCountdown > 0) {
      --mGoBackCountdown;
      return;
    }
    // The details are the defeat panel's (showTreasureFightDeadDetailUI).
    events::publish(DefeatDetailsEnded{});
    unschedule("go back");
    World::mSyncFightingMgr->reqLeaveSyncScene();
  });
}
