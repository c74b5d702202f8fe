#include "features/arena/ArenaUI.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include <fmt/format.h>

#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "common/StringTokenizer.h"
#include "config/role/RoleTpltCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/system/SeparateValues.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/GameManagers.h"
#include "features/arena/PvPMgr.h"
#include "features/guide/NewGuildMgr.h"
#include "protocol/messages/Arena.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  kTitlePanel = 1100,
    kTitle = 1000,
  kTimes = 1200,
    kTimesLeft = 1201,
  kLadder = 1400,
    kOwnName = 1401, kOwnRank = 1402,
    kFirstAward = 1421, kSecondAward = 1422, kPeriodAward = 1426,
    kAwardMenu = 1423, kAwardButton = 1424,
    kOwnPortrait = 1430, kForceIcon = 1431, kForceLabel = 1432,
    kLog = 10000,  // the opponents' cards are 10000 + their position
  kCoolDown = 1500,
    kCoolMenu = 1501, kCoolButton = 1502, kCoolTime = 1503,
  kPoints = 1600,
    kPointsLabel = 1601,
};
// clang-format on

enum Text {
  kTextLadder = 68178,
  kTextShop = 68179,
  kTextCoolingDown = 10951,
  kTextYouChallenged = 10952,
  kTextChallengedYou = 10953,
  kTextAnd = 10954,
  kTextWon = 10955,
  kTextLost = 10956,
  kTextRankKept = 10957,
  kTextRankRose = 10958,
  kTextRankFell = 10959,
  kTextFirstAward = 10960,
  kTextSecondAward = 10961,
  kTextPeriodAward = 68177,
  kTextCoolDownPrice = 10967,
  kTextCoolDownTitle = 10968,
  kTextNoMorePurchases = 10969,
  kTextPurchasePrice = 10970,
  kTextPurchaseTitle = 10971,
  kTextOk = 10002,
  kTextCancel = 10003,
  kTextTooFewDiamonds = 40004,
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
constexpr int kMostCards = 9;
constexpr float kMostPlainLogWidth = 540;
constexpr Point kLogPlace{-90, -420};
constexpr Point kPortraitPlace{-325, -200};
constexpr Size kCardSize{155, 170};
/// The band under a battle force, inside a card.
constexpr Size kForceBand{kCardSize.width - 16, 24};
constexpr Color kNameGreen{0, 255, 0};
constexpr Color kWonYellow{255, 255, 0};
constexpr Color kLostRed{255, 0, 0};
constexpr Color kRankOrange{248, 146, 10};
constexpr Point kAway{6000, 6000};

PvPMgr& arena() { return *GameManagers::mPvPMgr; }

Point panelPlace() { return {winSize().width * 0.5f, winSize().height * 0.884f}; }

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
std::vector<LogSegment> segmentsOf(const obj_pvp_log& line) {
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
std::string richLineOf(const obj_pvp_log& line) {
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

ZORQ_SCREEN(ArenaUI, .layout = "ArenaUI.layout", .depth = 143, .mode = ScreenMode::Full);

void UIMgr::showArenaUI() { show<ArenaUI>(); }

ArenaUI::ArenaUI() {
  on("onMenuItemCloseClicked", &ArenaUI::onMenuItemCloseClicked);
  on("onMenuItemAwardClicked", &ArenaUI::onMenuItemAwardClicked);
  on("onMenuItemAddNumClicked", &ArenaUI::onMenuItemAddNumClicked);
  on("onMenuItemCoolingClicked", &ArenaUI::onMenuItemCoolingClicked);
  on("onMenuItemRefreshClicked", &ArenaUI::onMenuItemRefreshClicked);
  on("onMenuItemPvpExchange", &ArenaUI::onMenuItemPvpExchange);
  on("onMenuItemShopPageUpClicked", &ArenaUI::onMenuItemShopPageUpClicked);
  on("onMenuItemShopPageDnClicked", &ArenaUI::onMenuItemShopPageDnClicked);
  answerKeys({}, "onMenuItemCloseClicked");
  takeAllTouches(1);
}

void ArenaUI::onEnter() {
  UILayer::onEnter();
  setPvpExchangeIsShow(arena().isExchangeLoaded());
  uiMgr().moveTownHud(kParkingPlace);
}

void ArenaUI::onMenuItemCloseClicked() {
  uiMgr().removeLayer(this, true);
  uiMgr().moveTownHud({});
}

// The ladder

void ArenaUI::setData(int rank, const std::vector<obj_pvp_role>& opponents, const std::vector<obj_pvp_log>& log) {
  const MainRole* role = World::mMainRole;
  if (!role) return;
  const bool government = SeparateValues::isGovernmentVersion();
  Label& name = label(kLadder, kOwnName);
  name.setString(fmt::format(fmt::runtime(government ? "{} 等级.{}" : "{} Lv.{}"), role->getName(), role->getLvl()));
  label(kLadder, kOwnRank).setString(rankText(rank, "No. {}"));

  Node& ladder = node(kLadder);
  for (const int tag : {kOwnPortrait, kForceIcon, kForceLabel}) {
    if (Node* old = ladder.getChildByTag(tag)) old->removeFromParent();
  }
  if (const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(role->getTpltID()); tplt && !tplt->halfimage.empty()) {
    Sprite& portrait = addSprite(ladder, tplt->halfimage, kPortraitPlace);
    portrait.setScale(0.8f);
    portrait.setTag(kOwnPortrait);
  }
  const Point force = name.getPosition() + Point{-50, -240};
  addSlice(ladder, "MainUI_fightpoint.png", kForceBand, force + Point{50, 0}, kForceIcon);
  addLabel(ladder, std::to_string(role->getBattleForce()), 18, force + Point{50, 0}).setTag(kForceLabel);

  refreshEnemyDatas(opponents);
  if (!log.empty()) createSortNode(log, ladder);
  setArenaNum(role->getPvpTimes());
  if (GameManagers::mNewGuildMgr && GameManagers::mNewGuildMgr->mTreasureGuide) showPvpGuidFirst();
}

void ArenaUI::refreshEnemyDatas(const std::vector<obj_pvp_role>& opponents) {
  Node& ladder = node(kLadder);
  for (int p = 1; p <= mEnemyCount; ++p) {
    if (Node* card = ladder.getChildByTag(kLog + p)) card->removeFromParent();
  }
  mEnemyCount = 0;
  for (const obj_pvp_role& opponent : opponents) {
    if (mEnemyCount == kMostCards) break;  // the rows that the ladder has room for
    createControl(mEnemyCount + 1, opponent, ladder);
  }
}

void ArenaUI::createControl(int position, const obj_pvp_role& opponent, Node& parent) {
  const int slot = position - 1;
  const Point place{20 + static_cast<float>(slot % 3) * 172, -105 - static_cast<float>(slot / 3) * 180};
  Node& card = addNode(parent, place, kLog + position);
  addSlice(card, "TaskOptionBG.png", kCardSize);
  addSprite(card, "MainUI_Player_Frame.png", {0, 25});
  if (const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(opponent.templateId); tplt && !tplt->headimage.empty()) {
    addSprite(card, tplt->headimage, {0, 25}).setFlipX(true);
  } else {
    engine::reportFault("role_tplt.ini has no head for the opponent's template {}", opponent.templateId);
  }
  const std::string name = playertext::asText(opponent.name, playertext::kMostNameCharacters);
  addLabel(card, name, 22, {0, -40}).setMaxWidth(kCardSize.width - 10);
  addSprite(card, "Activity_TitleBG.png", {-18, 83});
  addLabel(card, rankText(opponent.rank, "No.{}"), 20, {-18, 83}, kRankOrange);
  addSlice(card, "MainUI_fightpoint.png", kForceBand, {0, -65});
  addLabel(card, std::to_string(opponent.battleForce), 18, {0, -65});
  addSprite(card, "MainUI_PlayerFrame_Level.png", {45, -4});
  addLabel(card, std::to_string(opponent.level), 22, {45, -4});

  auto* item = make<MenuItem>("Transparent.png", "TransBtn_Clicked.png");
  item->setHandler({this, &ArenaUI::onMenuItemRoleClicked}, "onMenuItemRoleClicked");
  item->setScale(2.4f);
  item->setTag(position);
  auto* menu = make<Menu>(item);
  menu->setPosition({});
  card.addChild(menu);
  ++mEnemyCount;
}

Point ArenaUI::getEnemyNodePostion(int position) {
  Node* card = node(kLadder).getChildByTag(kLog + position);
  return card ? card->getWorldPosition() : Point{};
}

void ArenaUI::onMenuItemRoleClicked(Node* sender) {
  if (!mCanChallenge) return failTip(kTextCoolingDown);
  if (sender) arena().chooseEnemy(sender->getTag());
}

void ArenaUI::onMenuItemRoleGuidClicked() {
  if (!mCanChallenge) return failTip(kTextCoolingDown);
  const int roleId = arena().getEnemyIdByIndex(1);
  if (roleId != INT_MAX) arena().reqBeginFirstPvp(roleId);
}

void ArenaUI::showPvpGuidFirst() {
  const Newguidance* step = NewguidanceCfg::getCfgByName("arenaAct_3");
  if (!step) return;
  const Point target = getEnemyNodePostion(1);
  addChild(UIMgr::createGuidanceTipsByTransparentIcon(kCardSize, {this, &ArenaUI::onMenuItemRoleGuidClicked}, target,
                                                      nullptr, step->content, step->direction, target, {15, 15}, 0,
                                                      false));
}

void ArenaUI::createSortNode(const std::vector<obj_pvp_log>& log, Node& parent) {
  if (Node* old = parent.getChildByTag(kLog)) old->removeFromParent();
  Node& lines = addNode(parent, kLogPlace, kLog);
  if (MultiLanguageAdapter::Instance().getLanguageType() == kRichLogLanguage) {
    float height = 0;
    for (const obj_pvp_log& line : log) {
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
    for (const LogSegment& segment : segmentsOf(log[i])) {
      Label& piece = addLabel(line, segment.text, 20, {x, 0}, segment.colour, anchor::kLeft);
      x += piece.getContentSize().width + kSegmentGap;
    }
    // A long name makes the line narrower rather than run past the window.
    if (x > kMostPlainLogWidth) line.setScale(kMostPlainLogWidth / x);
  }
}

void ArenaUI::showMyBattleforce() {
  Node* force = node(kLadder).getChildByTag(kForceLabel);
  if (auto* label = dynamic_cast<Label*>(force); label && World::mMainRole) {
    label->setString(std::to_string(World::mMainRole->getBattleForce()));
  }
}

void ArenaUI::setArenaNum(int times) { label(kTimes, kTimesLeft).setString(std::to_string(times)); }

// The awards

void ArenaUI::setAward(int, int secondAmount, int firstAmount, int periodValue, int) {
  const auto amount = [](int value, int text) { return UIMgr::setShowNum(value) + " " + localText(text); };
  label(kLadder, kFirstAward).setString(amount(firstAmount, kTextFirstAward));
  label(kLadder, kSecondAward).setString(amount(secondAmount, kTextSecondAward));
  label(kLadder, kPeriodAward).setString(amount(periodValue, kTextPeriodAward));
}

void ArenaUI::onMenuItemAwardClicked() {
  Tcp::send(req_getPvpAward{});
  menuItem(kLadder, kAwardMenu, kAwardButton).setEnabled(false);
}

// The cool-down and the challenges left

void ArenaUI::starCollingTimer(int seconds, int pricePerMinute) {
  mCoolSeconds = std::max(seconds, 0);
  mCoolCostPerMinute = std::max(pricePerMinute, 0);
  unschedule(&ArenaUI::refreshCollingTimer);
  if (mCoolSeconds == 0) return setCollingControlIsShow(false);
  refreshCollingTimer();
  setCollingControlIsShow(true);
  schedule(&ArenaUI::refreshCollingTimer, 1.0f);
}

void ArenaUI::refreshCollingTimer() {
  if (mCoolSeconds <= 0) {
    unschedule(&ArenaUI::refreshCollingTimer);
    return setCollingControlIsShow(false);
  }
  const int minutes = mCoolSeconds / 60;
  const int seconds = mCoolSeconds % 60;
  label(kCoolDown, kCoolTime).setString(fmt::format("{:02}:{:02}", minutes, seconds));
  --mCoolSeconds;
}

void ArenaUI::setCollingControlIsShow(bool shown) {
  Node& panel = node(kCoolDown);
  if (panel.isVisible() != shown) {
    panel.setVisible(shown);
    menuItem(kCoolDown, kCoolMenu, kCoolButton).setEnabled(shown);
  }
  mCanChallenge = !shown;
}

void ArenaUI::resetCollingSuccess() {
  unscheduleAll();
  mCoolSeconds = 0;
  setCollingControlIsShow(false);
}

void ArenaUI::onMenuItemCoolingClicked() {
  const std::int64_t price = std::int64_t{mCoolCostPerMinute} * ((std::int64_t{mCoolSeconds} + 59) / 60);
  if (!World::mMainRole || World::mMainRole->getRmb() < price) return failTip(kTextTooFewDiamonds);
  uiMgr().showCommonDialog(
      localText(kTextCoolDownTitle),
      localText(kTextCoolDownPrice, static_cast<int>(std::min<std::int64_t>(price, INT_MAX))),
      [](Node*) {
        Tcp::send(req_fresh_pvp_immediately{});
        uiMgr().closeCommonDialog();
      },
      [](Node*) { uiMgr().closeCommonDialog(); }, localText(kTextOk), localText(kTextCancel));
}

void ArenaUI::onMenuItemAddNumClicked() {
  const MainRole* role = World::mMainRole;
  if (!role) return;
  const int bought = role->getPvpBuyTimes();
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(role->getVipLvl());
  const int limit = vip ? vip->pvpbuytimes : 0;
  if (bought >= limit) return failTip(kTextNoMorePurchases);
  std::string currency;
  const int price = BuyCfg::getCost(BuyType::ArenaFight, bought, currency);
  uiMgr().showCommonDialog(
      localText(kTextPurchaseTitle), localText(kTextPurchasePrice, price, currency, limit - bought),
      [](Node*) {
        Tcp::send(req_buy_pvptimes{});
        uiMgr().closeCommonDialog();
      },
      [](Node*) { uiMgr().closeCommonDialog(); }, localText(kTextOk), localText(kTextCancel));
}

void ArenaUI::onMenuItemRefreshClicked() {
  if (!Utils::lockTcpMsg(RequestLock::RefreshArenaList)) return;
  PvPMgr::reqGetPvpData(0);
}

// The exchange mode

void ArenaUI::onMenuItemPvpExchange() { PvPMgr::reqExchangeShopData(); }

void ArenaUI::refreshScroll() {
  setPvpExchangeIsShow(true);
  createScroll();
}

void ArenaUI::setPvpExchangeIsShow(bool shown) {
  if (shown) {
    node(kPoints).setPosition(panelPlace());
    showPvpPointsLabel(arena().getPvpPoints());
    label(kTitlePanel, kTitle).setString(localText(kTextShop));
    for (const int tag : {kTimes, kLadder, kCoolDown}) node(tag).setPosition(kAway);
    return;
  }
  for (const int tag : {kTimes, kLadder, kCoolDown}) node(tag).setPosition(panelPlace());
  if (mShopScroll) {
    removeShopView();
  }
  node(kPoints).setPosition(kAway);
  label(kTitlePanel, kTitle).setString(localText(kTextLadder));
}

void ArenaUI::showPvpPointsLabel(int points) { label(kPoints, kPointsLabel).setString(std::to_string(points)); }

void ArenaUI::onMenuItemShopPageUpClicked() { shopPageUp(); }

void ArenaUI::onMenuItemShopPageDnClicked() { shopPageDown(); }
