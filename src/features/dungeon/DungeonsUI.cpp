#include "features/dungeon/DungeonsUI.h"

#include <algorithm>
#include <vector>

#include "common/Clock.h"
#include "common/Format.h"
#include "common/LogFile.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/pve/DungeonCfg.h"
#include "config/shop/VipCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/dungeon/DefendStatueMgr.h"
#include "features/dungeon/Dungeon.h"
#include "features/friendcopy/FriendCopy.h"
#include "features/guide/Guide.h"
#include "features/guild/Guild.h"
#include "hooks/ActivityListEvents.h"
#include "hooks/CopyEvents.h"
#include "hooks/Events.h"
#include "hooks/RoleEvents.h"
#include "protocol/messages/Dungeon.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogPerform.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

enum Tag {
  kFrame = 1300,
  kTemplate = 1400,
  kTemplateName = 1401,
  kTemplateDrops = 1403,
  kFrameSweepTips = 1500,
  kFrameSpare = 1600,
  kPageLabel = 2000,
  kEnergy = 1400,
  kEnergyCost = 1401,
  kEnergyBalance = 1402,
  kSweepTips = 1500,
  kTimes = 8,
  kTimesValue = 89,
  kTimesCaption = 9,
  kTimesCaptionText = 99,
  kWealth = 1200,
  kDiamonds = 1201,
  kGold = 1202,
  kContent = 1000,
  kCardBase = 2000,  // a card's tag is its dungeon's id plus this
  kFriendReset = 3001,
  kFriendResetMenu = 30011,
  kFriendResetLabel = 30012,
  kReset = 3002,
  kResetLabel = 30021,
  kResetCost = 30022,
  kResetDiamond = 30023,
  kResetMenu = 30024,
  kStart = 3003,
  kStartMenu = 30031,
  kStartLabel = 30032,
  kHelpCatcher = 1501,
};

enum TextId {
  kTextCaption = 66664,
  kTextTrainingCaption = 66724,
  kTextMinLevel = 11551,
  kTextDrops = 66665,
  kTextStart = 66666,
  kTextReset = 66667,
  kTextSweepTo = 66663,
  kTextCleared = 11556,
  kTextContinue = 11557,
  kTextNoResets = 11554,
  kTextResetButton = 11555,  // the reset buttons once they have a price or a record
  kTextFriendStart = 11553,
  kTextEntriesLeft = 11552,
  kTextTrainingsLeft = 60001,
  kTextAllFloorsCleared = 11564,
  kTextNoEntries = 11565,
  kTextNoDiamonds = 11560,
  kTextNoResetsAtTop = 11558,
  kTextNoResetsMoreWithVip = 11559,
  kTextResetMessage = 11561,
  kTextResetOneFloor = 72787,
  kTextResetTitle = 11562,
  kTextFriendResetMessage = 76010,
  kTextFriendResetOnePrice = 76110,
  kTextNoResetForSale = 76190,
  kTextConfirm = 10002,
  kTextCancel = 10003,
  kTextGuidance = 68267,
};

constexpr int kDepth = 157;
constexpr const char* kPetDungeons = "pet_dungeons";
/// The friend dungeons show the energy that a run costs as well, in the line of figures under the cards where the
/// other kinds show their entries: theirs stand over the cards, on the left, this far under the panels' anchor.
constexpr float kEntriesOverTheCards = -22;
constexpr int kFloorsPerMap = 100;
constexpr int kFinished = -1;  // a dungeon's record once every floor is cleared
constexpr Size kCardSize{270, 450};
constexpr Point kBodyPlace{14, 16};  // the card's inner panel, under its title plate
constexpr Size kBodySize{242, 360};
constexpr float kRuleInset = 4;
constexpr float kCardStep = 286.5f;
constexpr float kCardLeft = 16.5f;
constexpr float kCardY = 9;
constexpr float kListLeft = 439;  // from the window's centre
constexpr float kListDrop = 500;  // from the window's title line
constexpr float kFrameHeight = 0.884f;
constexpr Point kTipsParking{6000, 6000};
constexpr Point kSweepTipsButton{256, -517};
// A press of the help shorter than this is a tap, whose note stays for reading until the next tap; after a longer one
// the note goes as the finger lifts.
constexpr std::int64_t kHelpHoldMillis = 500;
constexpr float kPlateWidth = 110;
constexpr float kIconHeight = 64;  // what the title plate holds
constexpr float kCaptionFont = 22;
constexpr float kCaptionInset = 10;  // from a button's sides to the caption on it
constexpr float kNameFont = 24;
constexpr Point kNamePlace{156, 411};
constexpr float kNameGap = 8;  // between the card's icon and a long name, and between the name and the gilt
constexpr float kGilt = 6;
constexpr float kStartFont = 26;
constexpr float kTipsButtonFont = 20;
constexpr int kGuidanceDirection = 4;
constexpr Size kGuidanceArea{148, 56};
constexpr Point kGuidanceOffset{25, 45};
constexpr int kGuidedDungeon = 1;

MainRole& role() { return *World::mMainRole; }

Label& addCardLabel(Node& parent, const std::string& text, float size, Point at, Color color = color::kWhite) {
  return outline(addLabel(parent, text, size, at, color));
}

/// A name centred on its plate that would meet the icon moves right, up to the gilt, and shrinks where even so it
/// would not fit between the two.
void placeName(Label& name, float iconRight) {
  const float left = iconRight + kNameGap;
  const float right = kCardSize.width - kGilt - kNameGap;
  float width = name.getContentSize().width;
  if (width > right - left) {
    name.setScale((right - left) / width);
    width = right - left;
  }
  name.setPositionX(std::clamp(kNamePlace.x, left + width / 2, right - width / 2));
}

MenuItem& addButton(Node& parent, Point at, int menuTag, int itemTag, const char* normal, const char* pressed,
                    MenuHandler handler, const char* handlerName) {
  auto* item = make<MenuItem>(normal, pressed, "CommonBtn-Disabled.png");
  item->setHandler(std::move(handler), handlerName);
  item->setTag(itemTag);
  auto* menu = make<Menu>(item);
  menu->setTag(menuTag);
  menu->setPosition(at);
  parent.addChild(menu);
  return *item;
}

/// Every "|" of a drop text breaks the line.
std::string dropLines(const std::string& drops) {
  std::string lines;
  for (const std::string& piece : StringTokenizer(drops, "|")) lines += piece + "\r\n";
  return lines;
}

/// The VIP row's resets of a day; 0 without a row.
int resetsOfVip(int vipLevel) {
  const VipPrivilegeCfgDef* row = VipPrivilegeCfg::getCfg(vipLevel);
  return row ? row->dungresettimes : 0;
}

bool atHighestVip() { return role().getVipLvl() >= VipPrivilegeCfg::getMaxLvl(); }

DefendStatueMgr* statues() { return DefendStatueMgr::mCurrent; }

/// The guild's training's entries left; none without its manager.
int trainingEntries() {
  int entries = 0;
  events::publish(TrainingEntriesAsked{&entries});
  return entries;
}

}  // namespace

ZORQ_SCREEN(DungeonsUI, .layout = "DungeonsUI.layout", .depth = kDepth, .mode = ScreenMode::Full);

void closeDungeonsUI() { uiMgr().close<DungeonsUI>(); }

bool isADungeonEntryOpen() {
  bool open = false;
  events::publish(ActivityListOpenAsked{&open});
  return open;
}

bool undergroundLessonHasAWayDown() {
  const DungeonMgr* records = World::mMainRole ? role().mDungeonMgr : nullptr;
  return !records || records->getDungeonLevelByIndex(kGuidedDungeon) != kFinished;
}

void showDungeonsUI(SceneType kind) {
  uiMgr().show<DungeonsUI>([kind](DungeonsUI& screen) { screen.setSceneType(kind); });
}

DungeonsUI::DungeonsUI() {
  on("onMenuItemCloseClicked", &DungeonsUI::onMenuItemCloseClicked);
  on("onMenuItemStartClicked", &DungeonsUI::onMenuItemStartClicked);
  on("onMenuItemTheResetClicked", &DungeonsUI::onMenuItemTheResetClicked);
  takeAllTouches(1);
}

void DungeonsUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  mHeard.onAny<PaidCurrencyChanged, GoldChanged>([this] { setRmbAndGold(); });
  // A sweep, a tonic or the hour's energy changes the balance while the list stays open.
  mHeard.on<EnergyChanged>([this](const EnergyChanged&) { showFatValue(); });
  if (!mScrollView) initControl();
  setCurPage();
  if (NewGuildMgr* guides = NewGuildMgr::mCurrent; guides && guides->mDungeonEntryGuide) {
    // The capsule toy's guidance follows this one.
    guides->mTwistEggGuide = true;
    // A guided dungeon whose start would be refused (cleared today) has no way down to point at: the lesson ends here,
    // and every start does what its card says.
    if (startsARun(kGuidedDungeon)) {
      guidanceFristStepUnder();
    } else {
      guides->mDungeonEntryGuide = false;
    }
  }
}

void DungeonsUI::onExit() {
  UILayer::onExit();
  mHeard.clear();
  if (NewGuildMgr* guides = NewGuildMgr::mCurrent) guides->mDungeonEntryGuide = guides->mDungeonGoArrowShown = false;
}

void DungeonsUI::onTouchEnded(const Touch&) {
  int page = 0;
  PageSnap::adjustScrollView(mScrollView, mPageCount, &page);
  mCurPage = page + 1;
  setCurPage();
}

void DungeonsUI::onTouchCancelled(const Touch&) { PageSnap::adjustScrollView(mScrollView, mPageCount); }

// Building

void DungeonsUI::initControl() {
  for (const int tag : {kTemplate, kFrameSweepTips, kFrameSpare}) {
    Node& child = node(kFrame, tag);
    child.setVisible(false);
    park(child);
  }
  node(kSweepTips).setPosition(kTipsParking);

  const std::vector<const DungeonCfgDef*> rows = DungeonCfg::getDungeonDatasByType(listName());
  const int count = static_cast<int>(rows.size());
  mPageCount = std::max(1, count / kCardsPerPage + (count % kCardsPerPage != 0 ? 1 : 0));
  const Size content{kPageWidth * static_cast<float>(mPageCount), kPageHeight};
  Node* layer = make<Layer>();
  layer->setTag(kContent);
  layer->setAnchorPoint({0, 0});
  layer->setContentSize(content);
  mScrollView = make<ScrollView>(Size(kPageWidth, kPageHeight), layer);
  mScrollView->setContainerSize(content);
  mScrollView->setDirection(ScrollDirection::Horizontal);
  mScrollView->setPosition({World::getWidth() * 0.5f - kListLeft, World::getHeight() * kFrameHeight - kListDrop});
  mScrollView->setRestOffset(mScrollView->getContentOffset());
  mScrollView->setTouchEnabled(true);
  for (int i = 0; i < count; ++i) buildCard(*rows[i], i);
  addChild(mScrollView, 1);

  for (const DungeonCfgDef* row : rows) {
    if (mSceneType == SceneType::Dungeon) {
      setDungeonsShowReset(row->dungeonid);
      setDungeonsShow(row->dungeonid);
      createDungeonSweepingTipsBtn(row->dungeonid);
    } else if (mSceneType == SceneType::FriendDungeon) {
      // Without the manager of their records, building ends at the first friend dungeon.
      if (!hasTeamDungeons()) return;
      setFriendDungeonsShowReset(row->dungeonid);
      setFriendDungShow(row->dungeonid);
    }
  }
  setRmbAndGold();
  switch (mSceneType) {
    case SceneType::DefendStatue: showDefendStatueData(); break;
    case SceneType::Challenge: showChallengeData(); break;
    case SceneType::FriendDungeon:
      showFriendDungeonTimes();
      showFatValue();
      break;
    default: showFatValue(); break;
  }
}

void DungeonsUI::buildCard(const DungeonCfgDef& row, int index) {
  const int page = index / kCardsPerPage;
  Node& cardNode = addNode(*mScrollView->getContainer(), {}, row.dungeonid + kCardBase);
  cardNode.setAnchorPoint({0, 0});
  cardNode.setPosition(kCardStep * static_cast<float>(index) + kCardLeft + kCardLeft * static_cast<float>(page),
                       kCardY);

  addSlice(cardNode, "DialogMainBG.png", kCardSize, {0, 0}).setAnchorPoint({0, 0});
  // The light behind the name stays inside the card's 6 px gilt.
  addSlice(cardNode, "TopLight_For2ndBG.png", {258, 66}, {6, 377}).setAnchorPoint({0, 0});
  addSlice(cardNode, "GuildLableBG.png", kBodySize, kBodyPlace).setAnchorPoint({0, 0});
  for (const Point at : {Point{46, 385}, Point{156, 385}}) {
    Sprite& plate = addSprite(cardNode, "DungeonsOptionBG.png", at);
    plate.setAnchorPoint({0, 0});
    // The two halves of the title plate meet at the card's middle, whatever the picture's own width.
    plate.setScaleX(kPlateWidth / std::max(plate.getContentSize().width, 1.0f));
    if (at.x < 100) plate.setFlipX(true);
  }
  Sprite& image = addSprite(cardNode, row.icon.empty() ? "DungeonsUI_1st.png" : row.icon, {14, 377});
  image.setAnchorPoint({0, 0});
  if (const float height = image.getContentSize().height; height > kIconHeight) image.setScale(kIconHeight / height);

  const Color nameColor = node(kFrame, kTemplate).getChildByTag(kTemplateName)->getColor();
  const Color dropColor = node(kFrame, kTemplate).getChildByTag(kTemplateDrops)->getColor();
  placeName(addCardLabel(cardNode, row.dungeonname, kNameFont, kNamePlace, nameColor),
            image.getPositionX() + image.getContentSize().width * image.getScaleX());
  // The rule under the drops runs across the whole inner panel, inside its gilt, whatever the picture's own width.
  Sprite& rule = addSprite(cardNode, "Attri_CutoffLine.png", {kBodyPlace.x + kRuleInset, 160});
  rule.setAnchorPoint({0, 0});
  rule.setScaleX((kBodySize.width - 2 * kRuleInset) / std::max(rule.getContentSize().width, 1.0f));
  const bool training = mSceneType == SceneType::Challenge;
  addCardLabel(cardNode, localText(training ? kTextTrainingCaption : kTextCaption), kCaptionFont, {135, 316});
  addCardLabel(cardNode, localText(kTextMinLevel, row.minlvl), kCaptionFont, {135, 276});
  addCardLabel(cardNode, localText(kTextDrops), kCaptionFont, {135, 236});
  addCardLabel(cardNode, dropLines(row.dropname), kCaptionFont, {135, 196}, dropColor).setAlign(Align::Center);

  Node& start = addNode(cardNode, {135, 50}, kStart);
  MenuItem& item =
      addButton(start, {}, kStartMenu, row.dungeonid, "CommonGreenBtn_Normal.png", "CommonGreenBtn_Clicked.png",
                {this, &DungeonsUI::onMenuItemStartClicked}, "onMenuItemStartClicked");
  addCardLabel(start, localText(kTextStart), kStartFont, {0, 3}).setTag(kStartLabel);
  // A guild training opens at the guild's level, not the role's.
  const bool guildTraining = mSceneType == SceneType::Challenge;
  const int level =
      guildTraining ? (GuildRoomMgr::mCurrent ? GuildRoomMgr::mCurrent->guildLevel() : 0) : role().getLvl();
  item.setEnabled(level >= row.minlvl);
}

std::string DungeonsUI::listName() const {
  // The table's own names know no scene type for the pet dungeons' list.
  return mSceneType == SceneType::PetDungeon ? std::string(kPetDungeons) : getSceneNameBySceneType(mSceneType);
}

const DungeonCfgDef* DungeonsUI::rowOf(int dungeonId) const {
  for (const DungeonCfgDef* row : DungeonCfg::getDungeonDatasByType(listName())) {
    if (row->dungeonid == dungeonId) return row;
  }
  return nullptr;
}

Node& DungeonsUI::card(int dungeonId) { return under(mScrollView->getContainer()).node(dungeonId + kCardBase); }

// Normal dungeons

DungeonsUI::DungeonRecord DungeonsUI::recordOf(int dungeonId) const {
  const DungeonMgr& states = *role().mDungeonMgr;
  return {.level = states.getDungeonLevelByIndex(dungeonId),
          .resetCount = states.getDungeonResetTimesByIndex(dungeonId),
          .sweepLevel = states.getDungeonSweepedLevel(dungeonId),
          .sweepable = states.DungeonCanSweepedByIndex(dungeonId)};
}

void DungeonsUI::setDungeonsShowReset(int dungeonId) {
  Node& control = addNode(card(dungeonId), {135, 115}, kReset);
  control.setAnchorPoint({0, 0});
  addButton(control, {}, kResetMenu, dungeonId, "Common_RedBtn.png", "Common_RedBtn_Clicked.png",
            {this, &DungeonsUI::onMenuItemTheResetClicked}, "onMenuItemTheResetClicked");
  addCardLabel(control, localText(kTextReset), kCaptionFont, {36, 3}).setTag(kResetLabel);
  addCardLabel(control, mResetCostText, kCaptionFont, {-15, 3}).setTag(kResetCost);
  addSprite(control, "Diamond.png", {-50, 3}).setTag(kResetDiamond);
}

void DungeonsUI::setDungeonsShow(int dungeonId) {
  if (mSceneType != SceneType::Dungeon || !mScrollView) return;
  // The server may keep records of dungeons that this list does not show: they have no card to redraw.
  Node* cardNode = mScrollView->getContainer()->getChildByTag(dungeonId + kCardBase);
  Node* control = cardNode ? cardNode->getChildByTag(kReset) : nullptr;
  if (!control) return;
  const DungeonRecord record = recordOf(dungeonId);
  // A dungeon cleared today starts nothing: its start is grey, and a tap on it says why.
  const DungeonCfgDef* row = rowOf(dungeonId);
  MenuItem& start = under(*cardNode).menuItem(kStart, kStartMenu, dungeonId);
  start.setEnabled(record.level != kFinished && row && role().getLvl() >= row->minlvl);
  start.setRefusal(record.level == kFinished ? MenuHandler{this, &DungeonsUI::onMenuItemStartClicked} : nullptr);
  // The caption follows every record that comes, a reset's included: a dungeon reset today starts again at its
  // first floor.
  const TextId caption = record.level == kFinished ? kTextCleared : record.level == 0 ? kTextStart : kTextContinue;
  under(*cardNode).label(kStart, kStartLabel).setString(localText(caption));
  Node& button = under(control).node(kResetMenu);
  if (record.level != 0) {
    if (record.sweepable) {
      setSweepingImageIsShow(record.sweepLevel, dungeonId);
    } else {
      setResetImageIsShow(record.resetCount, dungeonId);
    }
    control->setVisible(true);
    button.setVisible(true);
  } else if (record.sweepable) {
    setSweepingImageIsShow(record.sweepLevel, dungeonId);
    control->setVisible(true);
    button.setVisible(true);
  } else {
    control->setVisible(false);
    button.setVisible(false);
  }
}

void DungeonsUI::setSweepingImageIsShow(int sweepLevel, int dungeonId) {
  const TagAccess control = under(under(card(dungeonId)).node(kReset));
  MenuItem& button = control.menuItem(kResetMenu, dungeonId);
  button.setVisible(true);
  button.setEnabled(true);
  control.node(kResetCost).setVisible(false);
  control.node(kResetDiamond).setVisible(false);
  Label& caption = control.label(kResetLabel);
  caption.setString(localText(kTextSweepTo, sweepLevel % kFloorsPerMap));
  caption.setPosition(0, 0);
  // Alone on the button, the caption keeps inside it.
  caption.setMaxWidth(control.menuItem(kResetMenu, dungeonId).getContentSize().width - 2 * kCaptionInset);
}

void DungeonsUI::setResetImageIsShow(int resetCount, int dungeonId) {
  const TagAccess control = under(under(card(dungeonId)).node(kReset));
  Label& caption = control.label(kResetLabel);
  caption.setPosition(0, 3);
  caption.setMaxWidth(0);
  const int price = DungeonCfg::getResetCost(dungeonId, resetCount);
  // Past the end of its price list a dungeon has no reset to sell, as after the last reset of the highest VIP level.
  const bool noneLeft = price < 0 || (resetCount >= resetsOfVip(role().getVipLvl()) && atHighestVip());
  if (noneLeft) {
    caption.setString(localText(kTextNoResets));
  } else {
    mResetCostText = Utils::makeStr("%d", price);
    control.label(kResetCost).setString(mResetCostText);
    caption.setString(localText(kTextResetButton));
    caption.setPosition(36, 3);
  }
  // The item, not its menu: the card shows the menu again whenever it redraws the control.
  MenuItem& button = control.menuItem(kResetMenu, dungeonId);
  button.setVisible(!noneLeft);
  control.node(kResetCost).setVisible(!noneLeft);
  control.node(kResetDiamond).setVisible(!noneLeft);
  // With the day's resets of the VIP level used, the next one's price stays in sight on a grey button, whose tap says
  // why it resets nothing.
  button.setEnabled(resetCount < resetsOfVip(role().getVipLvl()));
  button.setRefusal({this, &DungeonsUI::onMenuItemTheResetClicked});
}

void DungeonsUI::createDungeonSweepingTipsBtn(int dungeonId) {
  CItemButton* button = CItemButton::create("PetArena_Introduce.png", "0", kUiFont, kTipsButtonFont);
  button->setTouchPriority(kModalPriority);
  button->setTag(dungeonId);
  button->addHandler(ControlEvent::TouchDown, {this, &DungeonsUI::onSweepingTipsTochDownClicked},
                     "onSweepingTipsTochDownClicked");
  button->addHandler(ControlEvent::TouchUpInside, {this, &DungeonsUI::onSweepingTipsTouchUpInsideClicked},
                     "onSweepingTipsTouchUpInsideClicked");
  button->addHandler(ControlEvent::TouchUpOutside, {this, &DungeonsUI::onSweepingTipsTouchUpOutsideClicked},
                     "onSweepingTipsTouchUpOutsideClicked");
  button->setPosition(kSweepTipsButton);
  node(kEnergy).addChild(button);
}

// Friend dungeons

void DungeonsUI::setFriendDungeonsShowReset(int dungeonId) {
  Node& control = addNode(card(dungeonId), {135, 115}, kFriendReset);
  control.setAnchorPoint({0, 0});
  addButton(control, {}, kFriendResetMenu, dungeonId, "Common_RedBtn.png", "Common_RedBtn_Clicked.png",
            {this, &DungeonsUI::onMenuItemTheResetClicked}, "onMenuItemTheResetClicked");
  addCardLabel(control, localText(kTextResetButton), kCaptionFont, {0, 3}).setTag(kFriendResetLabel);
}

bool DungeonsUI::hasTeamDungeons() { return role().mTeamDungeonMgr != nullptr; }

std::optional<int> DungeonsUI::friendRecordOf(int dungeonId) const {
  const TeamDungeonMgr& friends = *role().mTeamDungeonMgr;
  if (friends.isNewFight(dungeonId)) return std::nullopt;
  return friends.getRecordByIndex(dungeonId);
}

void DungeonsUI::setFriendDungShow(int dungeonId) {
  const DungeonCfgDef* row = rowOf(dungeonId);
  if (!hasTeamDungeons() || !mScrollView || !row) return;
  const TagAccess cardNode = under(card(dungeonId));
  Label& caption = cardNode.label(kStart, kStartLabel);
  MenuItem& start = cardNode.menuItem(kStart, kStartMenu, dungeonId);
  const std::optional<int> record = friendRecordOf(dungeonId);
  if (!record) {
    caption.setString(localText(kTextFriendStart));
    start.setEnabled(role().getLvl() >= row->minlvl);
  } else {
    cardNode.label(kFriendReset, kFriendResetLabel).setString(localText(kTextResetButton));
    const bool finished = *record == kFinished;
    caption.setString(localText(finished ? kTextCleared : kTextContinue));
    start.setEnabled(!finished);
  }
  const bool resetWanted = record.has_value();
  if (Node& reset = cardNode.node(kFriendReset); reset.isVisible() != resetWanted) {
    reset.setVisible(resetWanted);
    cardNode.menuItem(kFriendReset, kFriendResetMenu, dungeonId).setEnabled(resetWanted);
  }
}

void DungeonsUI::refreshDungeonsUI() {
  if (mSceneType != SceneType::FriendDungeon || !mScrollView) return;
  for (const DungeonCfgDef* row : DungeonCfg::getDungeonDatasByType(listName())) setFriendDungShow(row->dungeonid);
}

// The panels

void DungeonsUI::showFatValue() {
  label(kEnergy, kEnergyCost).setString(Utils::makeStr("%d", getCostAllFat()));
  label(kEnergy, kEnergyBalance).setString(Utils::makeStr("%d/%d", role().getFat(), role().getMaxFat()));
}

void DungeonsUI::setRmbAndGold() {
  label(kWealth, kDiamonds).setString(Utils::makeStr("%d", role().getRmb()));
  label(kWealth, kGold).setString(UIMgr::setShowNum(role().getGold()));
}

void DungeonsUI::showTimesPanel(int captionId) {
  node(kEnergy).setVisible(false);
  node(kTimes).setVisible(true);
  node(kTimesCaption).setVisible(true);
  label(kTimesCaption, kTimesCaptionText).setString(localText(captionId));
}

void DungeonsUI::showFriendDungeonTimes() {
  node(kTimes).setVisible(true);
  node(kTimesCaption).setVisible(true);
  Label& caption = label(kTimesCaption, kTimesCaptionText);
  caption.setString(localText(kTextEntriesLeft));
  caption.setPositionY(kEntriesOverTheCards);
  Label& entries = label(kTimes, kTimesValue);
  entries.setString(Utils::makeStr("%d", role().mTeamDungeonMgr->getLeftTimes()));
  entries.setPositionY(kEntriesOverTheCards);
}

void DungeonsUI::showChallengeData() {
  showTimesPanel(kTextTrainingsLeft);
  label(kTimes, kTimesValue).setString(Utils::makeStr("%d", trainingEntries()));
}

void DungeonsUI::showDefendStatueData() {
  const DefendStatueMgr* manager = statues();
  showTimesPanel(kTextEntriesLeft);
  label(kTimes, kTimesValue).setString(Utils::makeStr("%d", manager ? manager->getEnterTimes() : 0));
}

int DungeonsUI::getCostAllFat() const {
  // A kind without dungeons costs nothing, as its scene type's lookup says; the lookup by name would give -1.
  return DungeonCfg::getDungeonDatasByType(listName()).empty() ? 0 : DungeonCfg::getEnergyConsumption(listName(), 0);
}

void DungeonsUI::setCurPage() { label(kFrame, kPageLabel).setString(Utils::makeStr("%d/%d", mCurPage, mPageCount)); }

void DungeonsUI::reqResetDungeons() {
  uiMgr().closeCommonDialog();
  if (!Utils::lockTcpMsg(RequestLock::ResetNormalDunge)) return;
  req_dungcopy_reset request;
  request.dungeonId = mDungeonId;
  Tcp::send(request);
}

void DungeonsUI::reqResetFriendDung() {
  req_friendDunge_reset request;
  request.dungeonId = mDungeonId;
  Tcp::send(request);
  uiMgr().closeCommonDialog();
}

// Buttons

void DungeonsUI::onMenuItemCloseClicked() {
  uiMgr().removeLayer(this, true);
  uiMgr().moveTownHud({});
}

void DungeonsUI::onMenuItemStartClicked(MenuItem* item) { start(item ? item->getTag() : kGuidedDungeon); }

void DungeonsUI::start(int dungeonId) {
  mDungeonId = dungeonId;
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mDungeonEntryGuide) mDungeonId = kGuidedDungeon;
  if (!World::roleBagIsEmpty()) return;
  const DungeonCfgDef* row = rowOf(mDungeonId);
  if (!row) return;
  const bool shortOfEnergy = role().getFat() < getCostAllFat();
  switch (mSceneType) {
    case SceneType::Dungeon:
      if (shortOfEnergy) return uiMgr().showAddEnergyDialog();
      return startNormalDungeon(*row);
    case SceneType::FriendDungeon:
      if (hasTeamDungeons()) startFriendDungeon(*row, shortOfEnergy);
      return;
    case SceneType::PetDungeon:
      if (shortOfEnergy) return uiMgr().showAddEnergyDialog();
      events::publish(DungeonPartnerWanted{SceneType::PetDungeon});
      return;
    case SceneType::DefendStatue: {
      if (shortOfEnergy) return uiMgr().showAddEnergyDialog();
      DefendStatueMgr* manager = statues();
      if (!manager || manager->getEnterTimes() <= 0) return failTip(kTextNoEntries);
      return manager->reqEnterDefendStatue(row->difficulty, row->firstmap);
    }
    case SceneType::Challenge: {
      if (shortOfEnergy) return uiMgr().showAddEnergyDialog();
      if (trainingEntries() <= 0) return failTip(kTextNoEntries);
      return events::publish(TrainingStarted{row->difficulty, row->firstmap});
    }
    default: return;
  }
}

bool DungeonsUI::startsARun(int dungeonId) const {
  const DungeonCfgDef* row = rowOf(dungeonId);
  if (!row || role().getLvl() < row->minlvl) return false;
  return mSceneType != SceneType::Dungeon || recordOf(dungeonId).level != kFinished;
}

void DungeonsUI::startNormalDungeon(const DungeonCfgDef& row) {
  int level = recordOf(row.dungeonid).level;
  if (level == kFinished) return failTip(kTextAllFloorsCleared);
  if (level == 0) level = row.firstmap;
  if (!Utils::lockTcpMsg(RequestLock::BeginNormalDunge)) return;
  coreSide().setIsFirstInDungeon(true);
  req_begin_normal_dunge request;
  request.sceneId = level;
  Tcp::send(request);
}

void DungeonsUI::startFriendDungeon(const DungeonCfgDef& row, bool shortOfEnergy) {
  const std::optional<int> record = friendRecordOf(row.dungeonid);
  if (!record || *record == kFinished) {
    if (shortOfEnergy) return uiMgr().showAddEnergyDialog();
    if (record) return failTip(kTextAllFloorsCleared);
    if (role().mTeamDungeonMgr->getLeftTimes() <= 0) return failTip(kTextNoEntries);
    events::publish(DungeonPartnerWanted{SceneType::FriendDungeon});
    return;
  }
  // A run quit half-way goes on where it stopped, with the friend of then and no energy asked.
  if (!Utils::lockTcpMsg(RequestLock::BeginFriendDunge)) return;
  req_begin_friend_dunge request;
  request.sceneId = *record != 0 ? *record : row.firstmap;
  request.partnerId = role().mTeamDungeonMgr->getRoleUponTime();
  Tcp::send(request);
}

void DungeonsUI::onMenuItemTheResetClicked(MenuItem* item) {
  if (!item) return;
  mDungeonId = item->getTag();
  const DungeonCfgDef* row = rowOf(mDungeonId);
  if (!row) return;
  if (mSceneType == SceneType::FriendDungeon) return askFriendReset(*row);
  if (mSceneType == SceneType::Dungeon) sweepOrReset(*row);
}

void DungeonsUI::askFriendReset(const DungeonCfgDef& row) {
  // The day's resets of the dungeon are the server's count; what the VIP level allows, and their prices, are known
  // here.
  const int resets = resetsOfVip(role().getVipLvl());
  if (resets <= 0) return failTip(atHighestVip() ? kTextNoResetsAtTop : kTextNoResetsMoreWithVip);
  std::vector<int> prices;
  for (int reset = 0; reset < resets; ++reset) {
    const int price = DungeonCfg::getResetCost(row.dungeonid, reset);
    if (price < 0) break;
    prices.push_back(price);
  }
  // A dungeon without a price for its first reset has no reset to sell.
  if (prices.empty()) {
    ZORQ_WARNING("dungeon %d has no price for its first reset", row.dungeonid);
    return failTip(kTextNoResetForSale);
  }
  std::string inTurn;
  for (const int price : prices) inTurn += Utils::makeStr(inTurn.empty() ? "%d" : ", %d", price);
  uiMgr().showCommonDialog(localText(kTextResetTitle),
                           prices.size() == 1
                               ? localText(kTextFriendResetOnePrice, row.dungeonname, prices.front(), resets)
                               : localText(kTextFriendResetMessage, row.dungeonname, inTurn, resets),
                           {this, &DungeonsUI::reqResetFriendDung}, &CommonDialogPerform::cancelOption,
                           localText(kTextConfirm), localText(kTextCancel));
}

void DungeonsUI::sweepOrReset(const DungeonCfgDef& row) {
  const DungeonRecord record = recordOf(row.dungeonid);
  if (record.sweepable) {
    if (!World::roleBagIsEmpty()) return;
    if (role().getFat() < getCostAllFat()) return uiMgr().showAddEnergyDialog();
    if (!Utils::lockTcpMsg(RequestLock::DungeSweeping)) return;
    req_dungcopy_sweeping request;
    request.dungeonId = mDungeonId;
    Tcp::send(request);
    return;
  }
  // A tap while a reset is on its way asks nothing more: the card shows the answer when it comes.
  if (Utils::TcpMsgIsLocked(RequestLock::ResetNormalDunge)) return;
  const int resets = resetsOfVip(role().getVipLvl());
  if (record.resetCount >= resets) return failTip(atHighestVip() ? kTextNoResetsAtTop : kTextNoResetsMoreWithVip);
  const int price = DungeonCfg::getResetCost(mDungeonId, record.resetCount);
  // A dungeon whose price list has ended has no reset to sell.
  if (price < 0) {
    ZORQ_WARNING("dungeon %d has no price for reset %d", mDungeonId, record.resetCount + 1);
    return;
  }
  if (role().getRmb() < price) return failTip(kTextNoDiamonds);
  const int floors = record.level == kFinished ? row.floor : record.level % kFloorsPerMap - 1;
  uiMgr().showCommonDialog(
      localText(kTextResetTitle),
      localText(floors == 1 ? kTextResetOneFloor : kTextResetMessage, floors, price, resets - record.resetCount),
      {this, &DungeonsUI::reqResetDungeons}, &CommonDialogPerform::cancelOption, localText(kTextConfirm),
      localText(kTextCancel));
}

void DungeonsUI::onSweepingTipsTochDownClicked() {
  Node& tips = node(kSweepTips);
  tips.setDepth(2);
  tips.setPosition(World::getWidth() / 2, World::getHeight() / 2);
  mHelpPressedAt = Clock::monotonicMillis();
}

void DungeonsUI::onSweepingTipsTouchUpInsideClicked() {
  if (Clock::monotonicMillis() - mHelpPressedAt >= kHelpHoldMillis) return closeSweepingTips();
  // Over everything, the help too, the catcher takes the next tap, which only puts the note away.
  if (!getChildByTag(kHelpCatcher)) {
    ControlButton* catcher = MaskingButton::createMaskingButton(this, kTipsParking, kHelpCatcher, kModalPriority - 1);
    catcher->addHandler(ControlEvent::TouchDown, {this, &DungeonsUI::closeSweepingTips}, "closeSweepingTips");
  }
  getChildByTag(kHelpCatcher)->setPosition(screenCenter());
}

void DungeonsUI::onSweepingTipsTouchUpOutsideClicked() { closeSweepingTips(); }

void DungeonsUI::closeSweepingTips() {
  node(kSweepTips).setPosition(kTipsParking);
  if (Node* catcher = getChildByTag(kHelpCatcher)) catcher->setPosition(kTipsParking);
}

bool DungeonsUI::closePopUp() {
  if (node(kSweepTips).getPosition() == kTipsParking) return false;
  closeSweepingTips();
  return true;
}

// Guidance

void DungeonsUI::guidanceFristStepUnder() {
  Node* first = mScrollView->getContainer()->getChildByTag(kGuidedDungeon + kCardBase);
  if (!first) return;
  const Point target = under(first).node(kStart).getWorldPosition();
  ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
      kGuidanceArea, [this] { start(kGuidedDungeon); }, target, nullptr, localText(kTextGuidance), kGuidanceDirection,
      target, kGuidanceOffset, 0, false);
  addChild(tip);
  // The list closes as it does without the lesson, which ends with it: a hero who has been down already is not made
  // to pay for another run.
  tip->leaveFree(*this);
}
