// The pet arena screen's search: the opponent's panel, the shuffle of heads before its pets show, the countdown that
// begins the fight; the pet card that the panel and the formation draw; and the arena's guidance.

#include "common/Format.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Random.h"
#include "config/pet/PetCfg.h"
#include "config/pet/PetPvpCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/BattleProp.h"
#include "config/world/MonsterCfg.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "features/guide/Guide.h"
#include "features/petarena/PetArenaMgr.h"
#include "features/petarena/PetArenaTableView.h"
#include "features/petarena/PetArenaTags.h"
#include "features/petarena/PetArenaUI.h"
#include "uilogic/CreatureGrade.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;
using namespace petarena;

namespace {

// clang-format off
enum OpponentTag {
  kNameFrame = 10, kSecondNameFrame = 20, kRankCaption = 30, kEnemyRank = 40, kEnemyDivision = 50,
  kCountdownCaption = 101, kCountdownNumber = 102, kEnemyName = 500,
  kFirstCardPlace = 600, kCardPlaceStep = 100,
  kFirstShuffleIcon = 5000, kFirstShuffleFrame = 50000,
};
// clang-format on

enum Text {
  kTextOpponentTitle = 12453,
  kTextSearching = 12454,
  kTextRank = 12455,
  kTextFightBegins = 12456,
  kTextNoSearchesLeft = 66690,
  kTextGuideChoose = 68228,
  kTextGuideConfirm = 68229,
  kTextGuideSearch = 68230,
};

constexpr int kCardPlaces = 5;
constexpr Point kOpponentPlace{0, -200};
constexpr float kShuffleSeconds = 0.1f;
constexpr int kShuffleTicks = 10;
constexpr float kCountdownSeconds = 1;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.3f;
constexpr float kShownForceShare = 0.6f;
constexpr Color kCaptionColour{254, 251, 0};
constexpr Color kTitleColour{241, 222, 162};
constexpr float kNameStart = -270;  // after the second name frame
constexpr float kNameRoom = 360;    // up to the rank
constexpr float kSpace = 8;

PetArenaMgr& arena() { return *PetArenaMgr::mCurrent; }

Point cardPlace(int i) { return {-330.0f + 165.0f * static_cast<float>(i), -21}; }

Sprite& addScaled(Node& parent, const std::string& image, Point place, float scale) {
  Sprite& sprite = addSprite(parent, image, place);
  sprite.setScale(scale);
  return sprite;
}

}  // namespace

Node& petarena::createPetInfor(Node& parent, const MonsterCfgDef* monster, int battleForce, int level) {
  Node& card = addNode(parent);
  Sprite& typeFrame = addSprite(card, "ArenaUI_TextFrame.png", {-57.5f, 33.5f});
  typeFrame.setScaleX(0.9f);
  typeFrame.setScaleY(1.2f);
  typeFrame.setRotation(270);
  addScaled(card, getPetMonsterDegreeStr(monster ? monster->degree : 0), {14, 23}, 0.8f);
  if (monster && !monster->monsterHead.empty()) addScaled(card, monster->monsterHead, {14, 23}, 1.2f);
  addSprite(card, "MainUI_PlayerFrame_Level.png", {58, -11});
  addLabel(card, Utils::makeStr("%d", level), 22, {58, -11});
  addSlice(card, "LevelChoose_Fightpoint.png", {132, 38}, {0, -63});
  addSlice(card, "MainUI_fightpoint.png", {132, 29}, {0, -63});  // the gold over the ink, inside the card
  addLabel(card, Utils::makeStr("%d", battleForce), 22, {15, -62});
  if (monster) {
    const std::string growth = PetCfg::getPetGrowthTypeImage(monster->getGrowthType());
    if (!growth.empty()) addSprite(card, growth, {-55, 36});
  }
  return card;
}

// Searching

void PetArenaUI::onMenuItemShowMatchingPetClicked() {
  // Over Search, so that the reason stands in the room by the button, off the formation's cards and their words.
  const Point search = menuItem(kArena, kSearch, kSearch).getWorldBoundingBox().center();
  if (int64_t{PetPvpCfg::mCfgData.enterTimes} - arena().getPvptimes() <= 0)
    return uiMgr().showPromptTips(localText(kTextNoSearchesLeft), false, search);
  arena().reqSearchPetArenaEnemy(1, search);
}

void PetArenaUI::showChooseArenaPet() {
  deleteArenaPets();
  createChooseCompetitorsNode();
  mHeadIcons.clear();
  for (const std::string& icon : MonsterCfg::getAllMonsterHeadIcon()) {
    if (!icon.empty() && SpriteFrame::exists(icon)) mHeadIcons.push_back(icon);
  }
  Node& opponent = node(kArena, kOpponent);
  for (int i = 0; i < kCardPlaces; ++i) {
    const Point place = cardPlace(i);
    addScaled(opponent, "MainUI_Player_Frame.png", place, 0.8f).setTag(kFirstShuffleFrame + i);
    const std::string icon = randomHeadIcon();
    addSprite(opponent, icon.empty() ? "Transparent.png" : icon, place).setTag(kFirstShuffleIcon + i);
  }
  showChooseArenaEffect();
  setEnemyInfor();
}

void PetArenaUI::deleteArenaPets() {
  unschedule("shuffle");
  unschedule("countdown");
  if (Node* opponent = find(kArena, kOpponent)) opponent->removeFromParent();
}

std::string PetArenaUI::randomHeadIcon() const {
  // Only pictures known to load are drawn, so an empty or broken list leaves the place empty and never loops.
  if (mHeadIcons.empty()) return {};
  return mHeadIcons[static_cast<size_t>(Random::below(static_cast<int>(mHeadIcons.size())))];
}

void PetArenaUI::createChooseCompetitorsNode() {
  if (Node* old = find(kArena, kOpponent)) old->removeFromParent();
  mCountdown = kCountdownStart;
  Node& opponent = addNode(node(kArena), kOpponentPlace, kOpponent);
  addSlice(opponent, "BattleAcounts_Main.png", {920, 370});
  addSlice(opponent, "TopLight_For2ndBG.png", {905, 60}, {0, 150});
  addSprite(opponent, "TopLine_For2ndBG.png", {0, 120}).setScaleX(12);
  addSlice(opponent, "GuildLableBG.png", {846, 236});
  Sprite& left = addSprite(opponent, "DungeonsOptionBG.png", {0, 152});
  left.setScaleX(1.25f);
  left.setFlipX(true);
  left.setAnchorPoint({1, 0.5f});
  Sprite& right = addSprite(opponent, "DungeonsOptionBG.png", {0, 152});
  right.setScaleX(1.25f);
  right.setAnchorPoint({0, 0.5f});
  addSprite(opponent, "ArenaUI_TextFrame.png", {-350, 93}).setTag(kNameFrame);
  addSprite(opponent, "ArenaUI_TextFrame.png", {-301, 93}).setTag(kSecondNameFrame);
  // The name follows its two frames, and the rank its caption, each a space after.
  Label& name = addLabel(opponent, localText(kTextSearching), 22, {kNameStart, 93}, color::kWhite, {0, 0.5f});
  name.setTag(kEnemyName);
  name.setMaxWidth(kNameRoom);
  Label& rank = addLabel(opponent, localText(kTextRank), 22, {148, 92});
  rank.setTag(kRankCaption);
  addLabel(opponent, "1", 22, {148 + rank.getContentSize().width / 2 + kSpace, 92}, color::kWhite, {0, 0.5f})
      .setTag(kEnemyRank);
  addLabel(opponent, "", 22, {300, 92}, {0, 255, 0}).setTag(kEnemyDivision);
  Label& caption = addLabel(opponent, localText(kTextFightBegins), 22, {0, -150}, kCaptionColour);
  caption.setTag(kCountdownCaption);
  caption.setVisible(false);
  // The number follows the caption on its line.
  Label& number = addLabel(opponent, "3", 22, {caption.getContentSize().width / 2 + 18, -150}, {0, 255, 0});
  number.setTag(kCountdownNumber);
  number.setVisible(false);
  addLabel(opponent, localText(kTextOpponentTitle), 22, {0, 150}, kTitleColour);
  for (int i = 0; i < kCardPlaces; ++i) {
    addSlice(opponent, "CommonToolTip_BG.png", {160, 176}, cardPlace(i), kFirstCardPlace + kCardPlaceStep * i);
  }
  const float height = winSize().height;
  MaskingButton::createMaskingButton(&opponent, {0, 200 - 0.384f * height}, 0, kModalPriority);
}

void PetArenaUI::showChooseArenaEffect() {
  setChooseArenaControlIsShow(false);
  mIconTicks = 0;
  schedule("shuffle", kShuffleSeconds, [this] { refreshAllPetIcon(); });
}

void PetArenaUI::setChooseArenaControlIsShow(bool show) {
  Node* opponent = find(kArena, kOpponent);
  if (!opponent) return;
  Node* frame = opponent->getChildByTag(kNameFrame);
  if (frame && frame->isVisible() != show) {
    for (const int tag : {kNameFrame, kSecondNameFrame, kEnemyName, kRankCaption, kEnemyRank, kEnemyDivision}) {
      if (Node* part = opponent->getChildByTag(tag)) part->setVisible(show);
    }
  }
  for (int i = 0; i < kCardPlaces; ++i) {
    if (Node* shuffleFrame = opponent->getChildByTag(kFirstShuffleFrame + i)) shuffleFrame->setVisible(!show);
    if (Node* icon = opponent->getChildByTag(kFirstShuffleIcon + i)) icon->setVisible(!show);
  }
}

void PetArenaUI::refreshAllPetIcon() {
  if (mIconTicks == kShuffleTicks) {
    unschedule("shuffle");
    setChooseArenaControlIsShow(true);
    createChooseArenaPet();
  }
  if (Node* opponent = find(kArena, kOpponent)) {
    for (int i = 0; i < kCardPlaces; ++i) {
      auto* icon = dynamic_cast<Sprite*>(opponent->getChildByTag(kFirstShuffleIcon + i));
      const std::string image = randomHeadIcon();
      if (!icon || image.empty()) continue;
      icon->setImage(image);
      icon->setScale(1.2f);
    }
  }
  ++mIconTicks;
}

void PetArenaUI::createChooseArenaPet() {
  Node* opponent = find(kArena, kOpponent);
  if (!opponent) return;
  const float coefficient = PetPvpCfg::mCfgData.petMaxhpCoef;
  const std::vector<obj_petBattleProp>& pets = arena().getEnemyPets();
  // Five places: records past them are not drawn.
  for (int i = 0; i < std::min<int>(std::ssize(pets), kCardPlaces); ++i) {
    const obj_petBattleProp& record = pets[i];
    if (record.petId == 0) continue;
    BattleProp prop;
    prop.setAtk(record.attack);
    // A coefficient of 0 would make the quotient infinite, whose conversion to an integer is undefined.
    const float hp =
        coefficient != 0 ? static_cast<float>(record.maxHp) / coefficient : static_cast<float>(record.maxHp);
    prop.setMaxHp(static_cast<int64_t>(hp));
    prop.setDef(record.defence);
    prop.setHit(record.hit);
    prop.setDodge(record.dodge);
    prop.setCri(record.crit);
    const int force = static_cast<int>(static_cast<float>(calcObjBattleForce(&prop)) * kShownForceShare);
    const PetCfgDef* row = PetCfg::getCfg(record.templateId);
    if (!row) {
      Log::error("pet.ini has no row {} for the opponent's pet {}", record.templateId, record.petId);
      continue;
    }
    Node& card = createPetInfor(*opponent, MonsterCfg::getCfg(row->getMonsterTpltID()), force, record.level);
    card.setPosition(cardPlace(i));
  }
  Label& number = under(*opponent).label(kCountdownNumber);
  number.setString(Utils::makeStr("%d", mCountdown));
  opponent->getChildByTag(kCountdownCaption)->setVisible(true);
  number.setVisible(true);
  number.runAction(
      act::forever(act::sequence({act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1.0f)})));
  schedule("countdown", kCountdownSeconds, [this] { refreshStarGame(); });
}

void PetArenaUI::refreshStarGame() {
  Node* opponent = find(kArena, kOpponent);
  Label* number = opponent ? dynamic_cast<Label*>(opponent->getChildByTag(kCountdownNumber)) : nullptr;
  --mCountdown;
  if (mCountdown <= 0) {
    if (number) number->stopAllActions();
    unschedule("countdown");
    arena().reqBeginPetArena();
    return;
  }
  if (number) number->setString(Utils::makeStr("%d", mCountdown));
}

void PetArenaUI::setEnemyInfor() {
  Node* opponent = find(kArena, kOpponent);
  if (!opponent) return;
  const PetArenaMgr& record = arena();
  TagAccess in = under(*opponent);
  in.label(kEnemyName).setString(record.getEnemyName());
  in.label(kEnemyRank).setString(Utils::makeStr("%d", record.getEnemyRank()));
  const PetPvpSectionCfg* division = PetPvpCfg::getPetPvpSectionCfg(static_cast<PetPvpType>(record.getEnemyArenaLvl()));
  in.label(kEnemyDivision).setString(division ? division->name : std::string());
}

// The guidance

ForceGuidanceTips& PetArenaUI::addGuidance(Size area, Point target, DialogCallback onTap, int text, int arrow,
                                           Point offset) {
  ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(area, std::move(onTap), target, nullptr,
                                                                      localText(text), arrow, target, offset, 0, false);
  addChild(tip);
  return *tip;
}

void PetArenaUI::goToPoppingChoosePetGuidance() {
  const Point target = menuItem(kArena, kArena + 10, kArena + 11, kArena + 12).getWorldPosition();
  addGuidance({160, 176}, target, [this] { initMyPetArenaTableViewData(1); }, kTextGuideChoose, 1, {20, 20});
}

void PetArenaUI::goToChoosePetGuidance() {
  // The lesson takes the first card's taps and keeps its bubble off the whole card, not a box round its portrait,
  // which stands off the card's middle and would reach onto the next one.
  const Rect card = mPicker->cardBoxOf(0);
  if (card.size.isEmpty()) return;  // no pet's card stands there yet: the step has nothing to point at
  addGuidance(card.size, card.center(), {this, &PetArenaUI::choosePetClicked}, kTextGuideChoose, 1, {20, 5});
}

void PetArenaUI::choosePetClicked() { mPicker->touchCell(0); }

void PetArenaUI::goToConfirmChoosePetGuidance() {
  const Rect confirm = mPicker->confirmBox();
  ForceGuidanceTips& tip = addGuidance({144, 62}, confirm.center(), [this] { mPicker->onMenuConfirmClicked(); },
                                       kTextGuideConfirm, 3, {-30, 5});
  // Beside the button, not over its end, which the bubble reached at rest: the player finds OK by its whole picture.
  tip.keepBubbleClearOf(confirm);
  tip.keepBubbleOffTheWordsOf(*this);
}

void PetArenaUI::goToMatchingEnemyGuidance() {
  MenuItem& search = menuItem(kArena, kSearch, kSearch);
  const Point target = search.getWorldPosition();
  // The bubble stands left of the button, clear of its caption, which it covered at rest, and of the buttons beside.
  ForceGuidanceTips& tip = addGuidance({148, 56}, target, {this, &PetArenaUI::onMenuItemShowMatchingPetClicked},
                                       kTextGuideSearch, 3, {-20, 5});
  tip.keepBubbleClearOf(search.getWorldBoundingBox());
  tip.keepBubbleOffTheWordsOf(*this);
  // A player who would rather not fight now leaves by the close button, as without the lesson, which is over.
  tip.leaveFree(*this);
  NewGuildMgr::mCurrent->mPetArenaGuide = false;
}
