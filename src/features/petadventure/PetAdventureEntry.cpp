// The entry panel of the pet adventure: the copy's name and picture, the bonuses of a recommended pet, the drops, the
// pet that goes in and the way in.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "config/Field.h"
#include "config/pet/PetAdventureCfg.h"
#include "config/pet/PetCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/SceneCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ScrollView.h"
#include "features/guide/Guide.h"
#include "features/petadventure/PetAdventureMgr.h"
#include "features/petadventure/PetAdventureUI.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // Tags by which the panel's parts are found; the indentation shows which of them lie inside the
  // entry panel.
  kEntryPanel = 2000,
    kCopyName = 2100, kPetIcon = 2301, kPicture = 1702, kAwardArea = 5111, kMoreBelow = 5201, kMoreAbove = 5202,
    // The three bonus tags are bases: row i uses base + i, so the icon of the third row has 60012
    // and its value 60032. The bases stand ten apart, which leaves room for ten rows before the
    // icon tags would run into the tags of the times.
    kPetHint = 3221, kBonusIcon = 60010, kBonusTimes = 60020, kBonusValue = 60030,
  kAwardList = 5222,
};
// clang-format on

enum Text {
  kTextChoosePet = 66338,
  kTextDrops = 66693,
  kTextExtraDrops = 66694,
  kTextAttack = 66214,
  kTextDefence = 66215,
  kTextHit = 66217,
  kTextDodge = 66218,
  kTextHp = 66220,
  kTextSkill = 66723,
  kTextNoRunsLeft = 66686,
};

// Bonus row i stands at y = -74 - 50 * i, so the first is at -74 and the third, i = 2, at -174.
constexpr float kBonusTop = -74;
constexpr float kBonusStep = 50;
constexpr float kBonusFontSize = 20;
constexpr float kAwardFontSize = 22;
constexpr Color kGreyedBonus{83, 83, 83};
constexpr Color kHintColour{0, 255, 0};
constexpr float kBlinkSeconds = 1;
constexpr int kAwardListDepth = 3;
constexpr int kPanelDepth = 1;
// Goes with the 0.25f in createAwardScroll, where a slot is a quarter of the area's height; change
// the two together.
constexpr int kSlotsInView = 4;
constexpr int kHitDodgeFactor = 10;  // hit and dodge are shown ten times their value

PetAdventureMgr* adventure() { return PetAdventureMgr::mCurrent; }

bool isGuided() { return NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mPetAdventureGuide; }

// Two tables are walked, pet template to monster template to monster row; null when either row is
// missing.
const MonsterCfgDef* monsterOfTemplate(int petTpltId) {
  const PetCfgDef* row = PetCfg::getCfg(petTpltId);
  return row ? MonsterCfg::getCfg(row->getMonsterTpltID()) : nullptr;
}

}  // namespace

// Orders items by rising quality, and an item without a row counts as quality 0. Equal qualities
// compare false both ways, as std::sort needs.
bool _cmp(int itemA, int itemB) {
  const ItemCfgDef* a = ItemCfg::getCfg(itemA);
  const ItemCfgDef* b = ItemCfg::getCfg(itemB);
  return (a ? a->ReadInt("qua") : 0) < (b ? b->ReadInt("qua") : 0);
}

// Opening and closing

void PetAdventureUI::showPetAdventureAccess(int sceneId) {
  // The grids stay off while the panel is up; the close handler turns them on again,
  // hidePetAdventureAccess does not.
  setGridsTouchEnabled(false);
  if (Node* panel = find(kEntryPanel)) {
    panel->setPosition(screenCenter());
    panel->setDepth(kPanelDepth);
    setPetAdventureCotent(sceneId);
  }
  if (isGuided()) goToOpenAwardGuidance();
}

// Moves the panel out of view instead of destroying it, so its nodes can be filled again at the
// next opening. The chosen pet and the grids' touches are left alone here; the close handler sees
// to both before it calls this.
void PetAdventureUI::hidePetAdventureAccess() {
  node(kEntryPanel).setPosition(5000, 0);
  destroyAwardScroll();
  park(child<ScrollView>(kAwardList));  // empty, it would still take the touches of the grid under it
}

// Drops the choice of pet, so that the next opening starts from none. The bonus rows are found
// through the length of mBonusList, which must therefore still match the rows on the panel.
void PetAdventureUI::onMenuClosePetAdventureEntryClicked() {
  if (PetAdventureMgr* manager = adventure()) {
    manager->mFightPetId = 0;
    manager->mIsRobotPet = false;
  }
  Node& panel = node(kEntryPanel);
  panel.removeChildByTag(kPetHint);
  for (int i = 0; i < std::ssize(mBonusList); ++i) {
    for (const int tag : {kBonusIcon, kBonusTimes, kBonusValue}) panel.removeChildByTag(tag + i);
  }
  setGridsTouchEnabled(true);
  hidePetAdventureAccess();
}

void PetAdventureUI::onMenuPetAdventureEntryClicked() {
  PetAdventureMgr* manager = adventure();
  if (!manager || !World::mMainRole) return;
  // Spares a request that could not succeed; the server still decides, and its own refusal is
  // shown by ackEnterPetAdventureCopy.
  if (World::mMainRole->getPetAdventureTimes() <= 0) return failTip(kTextNoRunsLeft);
  manager->reqEnterPetAdventureCopy(manager->mAdventureSceneId, manager->mFightPetId, 0, manager->mIsRobotPet);
}

// Filling

void PetAdventureUI::setPetAdventureCotent(int sceneId) {
  addPetDatas(sceneId);
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  // Without a scene row the panel keeps its former contents, apart from what addPetDatas did.
  if (!scene) return;
  Node& panel = node(kEntryPanel);
  label(kEntryPanel, kCopyName).setString(scene->name);
  destroyAwardScroll();
  // Must come before the picture and the bonuses: it may preselect a pet by writing mFightPetId,
  // and both are drawn from that id below.
  setPetAdventureFightIcon(sceneId);

  const PetAdventureMgr* manager = adventure();
  const PetMonster* chosen =
      manager && manager->mFightPetId != 0 ? World::mMainRole->getPetByID(manager->mFightPetId) : nullptr;
  const MonsterCfgDef* chosenLook = chosen ? MonsterCfg::getCfg(chosen->getMonterTpltID()) : nullptr;
  // The chosen pet's picture wins; with no pet, or none found under the id, the copy's own picture
  // is shown.
  sprite(kEntryPanel, kPicture).setImage(chosenLook ? chosenLook->monsterImg : scene->copyIcon);

  // The old rows go while mBonusList still has their number. Were the list cleared first, the loop
  // would run zero times and the old nodes would stay under the new ones.
  for (int i = 0; i < std::ssize(mBonusList); ++i) {
    for (const int tag : {kBonusIcon, kBonusTimes, kBonusValue}) panel.removeChildByTag(tag + i);
  }
  mBonusList.clear();
  if (const PetAdventureCfgDef* row = PetAdventureCfg::getPetAdventureCfgDef(sceneId)) {
    const PetAddDatas bonuses[] = {
        {"icon_hp.png", localText(kTextHp), row->getHp(), row->hpTimes},
        {"icon_atk.png", localText(kTextAttack), row->getAttack(), row->attackTimes},
        {"icon_def.png", localText(kTextDefence), row->getDefence(), row->defenceTimes},
        {"icon_hit.png", localText(kTextHit), row->getHit() * kHitDodgeFactor, row->hitTimes},
        {"icon_dadge.png", localText(kTextDodge), row->getDodge() * kHitDodgeFactor, row->dodgeTimes},
        {"icon_skill.png", localText(kTextSkill), row->getSkill(), row->skillTimes},
    };
    for (const PetAddDatas& bonus : bonuses) {
      // A factor of 1 changes nothing, so a stat is listed just when its factor is above 1 or it
      // has a flat value. Skipped stats leave no gap, since a row's place comes from its index in
      // mBonusList.
      if (bonus.bonusTimes > 1.0f || bonus.bonusValue > 0) mBonusList.push_back(bonus);
    }
  }
  // Grey means that no pet is chosen yet; showChoiceOnPanel recolours the same nodes when the
  // choice changes.
  const bool greyed = !manager || manager->mFightPetId == 0;
  for (int i = 0; i < std::ssize(mBonusList); ++i) {
    const PetAddDatas& bonus = mBonusList[static_cast<size_t>(i)];
    const float y = kBonusTop - kBonusStep * static_cast<float>(i);
    Sprite& icon = addSprite(panel, bonus.bonusIcon, {-70, y});
    icon.setTag(kBonusIcon + i);
    Label& times = addLabel(panel, Utils::makeStr("x  %.0f", bonus.bonusTimes), kBonusFontSize, {-21, y});
    times.setTag(kBonusTimes + i);
    Label* value = nullptr;
    // The value label exists only for a positive value, so code that walks the three tags must
    // expect it to be absent.
    if (bonus.bonusValue > 0) {
      value = &addLabel(panel, Utils::makeStr("+  %d", bonus.bonusValue), kBonusFontSize, {44, y});
      value->setTag(kBonusValue + i);
    }
    if (greyed) {
      icon.setColor(kGreyedBonus);
      times.setColor(kGreyedBonus);
      if (value) value->setColor(kGreyedBonus);
    }
  }

  std::vector<int> ids;
  // Empty pieces are skipped: "11;;12;" gives the two ids 11 and 12.
  for (const std::string& piece : StringTokenizer(scene->fallItem, ";", StringTokenizer::kIgnoreEmpty)) {
    ids.push_back(Field(piece).atoi());
  }
  // The list is laid out from the bottom up, so rising quality puts the best item right under its
  // heading.
  std::sort(ids.begin(), ids.end(), _cmp);
  std::vector<ItemGroup> groups;
  if (const PetAdventureCfgDef* row = PetAdventureCfg::getPetAdventureCfgDef(sceneId)) {
    groups = rewardContentsOf(row->extraFallItems).items;
  }
  createAwardScroll(ids, groups);
}

void PetAdventureUI::addPetHint() {
  Node& panel = node(kEntryPanel);
  if (panel.getChildByTag(kPetHint)) return;
  Label& hint = addLabel(panel, localText(kTextChoosePet), kBonusFontSize, node(kEntryPanel, kPetIcon).getPosition(),
                         kHintColour);
  hint.setTag(kPetHint);
  hint.setDepth(2);
  hint.runAction(act::forever(act::sequence({act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)})));
}

// Preselects a pet when the character owns one of a recommended template, else shows the blinking
// hint. It also stores the copy's id in the manager, from where the enter button takes it.
void PetAdventureUI::setPetAdventureFightIcon(int sceneId) {
  Sprite& icon = sprite(kEntryPanel, kPetIcon);
  // Hidden first, so that each early return leaves the slot without a picture.
  icon.setVisible(false);
  PetAdventureMgr* manager = adventure();
  if (!manager || !World::mMainRole) return;
  manager->mAdventureSceneId = sceneId;
  const std::vector<int> recommended = PetAdventureCfg::getCurPetAdventureData(sceneId);
  std::vector<int> candidates;
  for (const auto& pet : World::mMainRole->getPetList()) {
    if (pet && std::find(recommended.begin(), recommended.end(), pet->mPetTpltID) != recommended.end())
      candidates.push_back(pet->getServerInstID());
  }
  // During the guide no pet is preselected, even if a fitting one is owned. mPetList is tested
  // because its first entry is read below.
  if (candidates.empty() || isGuided() || mPetList.empty()) return addPetHint();
  std::sort(candidates.begin(), candidates.end(), petCmp);
  const PetMonster* strongest = World::mMainRole->getPetByID(candidates.front());
  const MonsterCfgDef* look = strongest ? MonsterCfg::getCfg(strongest->getMonterTpltID()) : nullptr;
  icon.setVisible(true);
  if (look) icon.setImage(look->monsterHead);
  node(kEntryPanel).removeChildByTag(kPetHint);
  manager->mFightPetId = mPetList.front().petId;
  manager->mIsRobotPet = false;
  mPetList.front().isSelected = true;
}

// Takes 0 for no pet, otherwise an own pet's instance id or a robot's template id. Which of the
// two it is depends on the manager's mIsRobotPet, so that flag must be set before the call.
void PetAdventureUI::ChangePetIcon(int petOrTemplateId) {
  Node& panel = node(kEntryPanel);
  Sprite& icon = sprite(kEntryPanel, kPetIcon);
  if (petOrTemplateId == 0) {
    if (panel.getChildByTag(kPetHint)) return;
    icon.setVisible(false);
    return addPetHint();
  }
  panel.removeChildByTag(kPetHint);
  const PetAdventureMgr* manager = adventure();
  int tplt = petOrTemplateId;
  if (manager && !manager->mIsRobotPet) {
    // An instance id says nothing about looks, so the pet is looked up for its template; a robot's
    // id is the template already.
    const PetMonster* pet = World::mMainRole ? World::mMainRole->getPetByID(petOrTemplateId) : nullptr;
    tplt = pet ? pet->mPetTpltID : 0;
  }
  const MonsterCfgDef* look = monsterOfTemplate(tplt);
  if (look) icon.setImage(look->monsterHead);
  icon.setVisible(true);
}

// Shows the effect of a choice without rebuilding the rows. A recommended pet with a monster row
// gives its own picture and full colours; anything else gives the copy's picture and grey rows.
void PetAdventureUI::showChoiceOnPanel(bool recommendedChosen, int monsterTpltId) {
  const MonsterCfgDef* look = recommendedChosen ? MonsterCfg::getCfg(monsterTpltId) : nullptr;
  const SceneCfgDef* scene = SceneCfg::getCfg(mCurSceneId);
  if (look) {
    sprite(kEntryPanel, kPicture).setImage(look->monsterImg);
  } else if (scene) {
    sprite(kEntryPanel, kPicture).setImage(scene->copyIcon);
  }
  // White is the neutral tint and gives the nodes their own colours back.
  const Color tint = look ? color::kWhite : kGreyedBonus;
  Node& panel = node(kEntryPanel);
  for (int i = 0; i < std::ssize(mBonusList); ++i) {
    for (const int tag : {kBonusIcon, kBonusTimes, kBonusValue}) {
      if (Node* part = panel.getChildByTag(tag + i)) part->setColor(tint);
    }
  }
}

// The drops

void PetAdventureUI::createAwardScroll(const std::vector<int>& ids, const std::vector<ItemGroup>& groups) {
  // Slots are counted from the bottom: the plain drops, their heading above them, then the extra
  // drops and their heading. With 3 ids and 2 groups the drops take slots 0 to 2, the headings 3
  // and 6, the extra drops 4 and 5.
  auto& list = child<ScrollView>(kAwardList);
  const Node& area = node(kEntryPanel, kAwardArea);
  const Size frame = area.getContentSize();
  list.setDepth(kAwardListDepth);
  list.setViewSize(frame);
  list.setPosition(screenCenter() + area.getPosition());
  const float slot = 0.25f * frame.height;
  const auto addSlot = [&](const std::string& text, int k, Color colour) {
    // The place is the middle of slot k: in an area 400 high a slot is 100, so slot 0 is centred
    // at 50 and slot 3 at 350.
    const Point place(frame.width / 2, 0.125f * frame.height + slot * static_cast<float>(k));
    addLabel(list, text, kAwardFontSize, place, colour);
    addSprite(list, "Attri_CutoffLine.png", place - Point(0, 15)).setScaleX(0.5f);
  };
  const auto itemOf = [](int id) { return ItemCfg::getCfg(id); };
  const int idCount = static_cast<int>(ids.size());
  const int groupCount = static_cast<int>(groups.size());
  for (int i = 0; i < idCount; ++i) {
    const ItemCfgDef* item = itemOf(ids[static_cast<size_t>(i)]);
    // An item without a row still takes its slot, with an empty name and the colour of quality 0,
    // so the places of the others do not depend on it.
    addSlot(item ? item->ReadStr("name") : std::string(), i, UIMgr::getColorfromInI(item ? item->ReadInt("qua") : 0));
  }
  if (idCount > 0) addSlot(localText(kTextDrops), idCount, color::kWhite);
  for (int k = 0; k < groupCount; ++k) {
    const ItemGroup& group = groups[static_cast<size_t>(k)];
    const ItemCfgDef* item = itemOf(group.itemId);
    addSlot(Utils::makeStr("%s*%d", item ? item->ReadStr("name") : std::string(), group.count), idCount + k + 1,
            UIMgr::getColorfromInI(item ? item->ReadInt("qua") : 0));
  }
  if (groupCount > 0) addSlot(localText(kTextExtraDrops), idCount + groupCount + 1, color::kWhite);

  float height = 0;
  if (idCount > 0 && groupCount == 0) height = slot * static_cast<float>(idCount + 1);
  if (idCount > 0 && groupCount > 0) height = slot * static_cast<float>(idCount + groupCount + 2);
  if (idCount == 0 && groupCount > 0) height = slot * static_cast<float>(groupCount + 1);
  list.setContainerSize({frame.width, height});
  // Lines up the top of the content with the top of the view. Content 700 high in a view of 400
  // starts at -300, and scrolling down raises the offset to 0.
  list.setContentOffset({0, frame.height - height});
  // updateFliping compares with this offset to tell whether the list is still at its top.
  list.setRestOffset(list.getContentOffset());
  if (idCount + groupCount + 2 > kSlotsInView) schedule(&PetAdventureUI::updateFliping, 0.1f);
}

// Empties the list but keeps the view itself for the next filling. The timer stops too, as
// createAwardScroll starts it only for a list that needs it.
void PetAdventureUI::destroyAwardScroll() {
  auto* list = find<ScrollView>(kAwardList);
  if (!list) return;
  list->getContainer()->removeAllChildren();
  unschedule(&PetAdventureUI::updateFliping);
}

void PetAdventureUI::updateFliping() {
  const auto* list = find<ScrollView>(kAwardList);
  if (!list) return;
  // With a rest offset of -300, the list at -300 shows only the lower arrow, at -150 both, and at
  // 0 only the upper one. The bounds are inclusive, so pulling past either end keeps that end's
  // arrow.
  const float offset = list->getContentOffset().y;
  const float rest = list->getRestOffset().y;
  if (offset <= rest) {
    showArrowUp(false);
  } else if (offset >= 0) {
    showArrowUp(true);
  } else {
    showArrow(true);
  }
}

// Shows exactly one of the two arrows; showArrow sets both alike.
void PetAdventureUI::showArrowUp(bool up) {
  Node* panel = find(kEntryPanel);
  if (!panel) return;
  under(panel).node(kMoreAbove).setVisible(up);
  under(panel).node(kMoreBelow).setVisible(!up);
}

void PetAdventureUI::showArrow(bool shown) {
  Node* panel = find(kEntryPanel);
  if (!panel) return;
  under(panel).node(kMoreAbove).setVisible(shown);
  under(panel).node(kMoreBelow).setVisible(shown);
}
