// The evolution page's route panel: the targets of the chosen pet, the paged targets and second pets with their needs,
// and the target popup with the evolve button.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "config/pet/PetEvolutionCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "config/world/SkillCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/pet/PetEvolutionPages.h"
#include "features/pet/PetEvolutionTags.h"
#include "features/pet/PetMonsterUI.h"
#include "graph/Graph.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;
using namespace petevolution;

namespace {

// A tag is looked up under its parent, so the same number may stand in two places: 1000 is the own
// panel under the detail area and also the drawn route under the route's body. A new tag has to
// differ from its siblings' tags, not from the whole list.
enum Tag {
  kOwnPanel = 1000,
  kOtherPanel = 2000,
  kRequirementFrame = 2001,
  kNoCandidateNote = 2002,
  kTargetUp = 3000,
  kTargetDown = 3001,
  kMaterialUp = 3002,
  kMaterialDown = 3003,
  kCannotEvolve = 2201,
  kRouteBody = 2202,
  kRoute = 1000,
  kPetPicture = 2203,
  // The three slots are 2210, 2220 and 2230. Within a slot, its tag plus 1 marks the place of the
  // second pet and its tag plus 2 the place of the target.
  kFirstSlot = 2210,
  kPopupName = 3004,
  kNotReadyNote = 3007,
  kPopupSkills = 3008,
  kFirstSkillRow = 3010,
  // What the code builds hangs under one node with this tag, so refilling a panel or the pop-up
  // means removing that node, and the nodes of the layout stay.
  kPanelContent = 100000,
  kEffectHolder = 999991,
  kMeetEffect = 10000,
};
enum TextId {
  kTextGrowth = 66629,
  kTextSkills = 66630,
  kTextChance = 66634,
  kTextLevel = 66917,
  kTextStage = 66918,
  kTextAttributes = 66919,
  kTextMerge = 66920,
  kTextNeededSkills = 66921,
  kTextNoCandidate = 66922,
};

// The height is repeated in kPageHeight, which the offsets and card positions use. The two have to
// change together, or the cards no longer line up with the view's window.
constexpr Size kPageSize{200, 450};
constexpr float kPageHeight = 450;
// Panels are hidden by moving them here instead of being taken out of the tree, so their tags can
// still be looked up.
constexpr Point kAway{6000, 6000};
constexpr Color kUnmet{255, 0, 0};
constexpr Color kMet{0, 255, 0};
// The pure red of an unmet need reads on its dark box, but not on the card's parchment.
constexpr Color kUnmetOnParchment{170, 20, 10};
constexpr Color kCaption{105, 57, 7};

Size window() { return winSize(); }
MainRole& role() { return *World::mMainRole; }

// A kind packs a monster and a quality into one number, the quality in the last digit: 1203 is
// monster 120 with quality 3. The division drops the quality.
const MonsterCfgDef* monsterOfKind(int kind) { return MonsterCfg::getCfg(kind / 10); }

// Targets are named by pet template, not by kind, so the way to the monster goes through the pet
// table. A template without a row gives null, and callers test for it.
const MonsterCfgDef* monsterOfTemplate(int templateId) {
  const PetCfgDef* pet = PetCfg::getCfg(templateId);
  return pet ? MonsterCfg::getCfg(pet->getMonsterTpltID()) : nullptr;
}

int qualityOfTemplate(int templateId) {
  const PetCfgDef* pet = PetCfg::getCfg(templateId);
  return pet ? pet->getQua() : 0;
}

// Returns null if the resource has no row, since the animation's name comes from there. The effect
// is not yet attached to a parent; the caller adds it.
Node* loopingEffect(int resource, Point place) {
  const ResCfg* row = ResCfg::getCfg(resource);
  if (!row) return nullptr;
  Graph* effect = Graph::create(resource, ObjType::UIEffect);
  effect->loadAnimate();
  effect->runAnimation(row->getAnimationName(), true);
  effect->setPosition(place);
  return effect;
}

// The tag carries the index of the relation, which onMenuItemTargetPetHeadClicked reads back from
// the sender. The head of the second pet and that of the target get the same index, so a click on
// either opens the same target.
MenuItem& headItem(const std::string& image, int tag, float scale, const MenuHandler& handler) {
  auto* item = make<MenuItem>(image, image, image);
  item->setTag(tag);
  item->setScale(scale);
  // Has to follow setScale, which would otherwise overwrite the mirrored horizontal scale.
  item->setScaleX(-scale);  // the heads look to the right
  item->setHandler(handler, "onMenuItemTargetPetHeadClicked");
  return *item;
}

// The cards share one look: a name on a dark plate between two gilt diamonds, so that the colour of any quality reads
// on the parchment; captions in one type on the left, their values in boxes on the right; a heading on a ribbon inside
// the card, which the sides of the paged lists would cut.
constexpr float kNameSize = 22;
constexpr Size kNamePlate{150, 32};
constexpr float kDiamondScale = 0.6f;
constexpr float kCaptionX = -84;
constexpr float kCaptionSize = 20;
constexpr float kBoxX = 46;
constexpr float kValueSize = 24;
constexpr float kBoxHeight = 30;
constexpr float kNeedBoxWidth = 80;
constexpr float kRibbonWidth = 176;
constexpr Color kHeading{254, 238, 174};
// The skills' icons, in a row from the left, and the boxes of their levels under them.
constexpr float kSkillStep = 56;
constexpr float kSkillFrameScale = 0.6f;
constexpr float kSkillIconScale = 0.72f;
constexpr Size kSkillBox{56, 26};
constexpr float kSkillLevelSize = 20;

/// Stretches a card's clear button over its page, and no further: the list's sides would cut what stood out.
void coverThePage(Node& button) {
  const Size picture = button.getContentSize();
  // A picture without a size would make the divisions below divide by zero, so the button then
  // keeps its scale.
  if (picture.width <= 0 || picture.height <= 0) return;
  button.setScaleX(kPageSize.width / picture.width);
  button.setScaleY(kPageSize.height / picture.height);
}

void addName(Node& card, const std::string& name, Color colour, float y) {
  auto* plate = make<NineSlice>("GuildLableBG.png", kNamePlate);
  plate->setPosition({0, y});
  card.addChild(plate);
  // The sides are -1 and 1, so with a plate 150 wide the diamonds are centred on its two ends, at
  // x -75 and 75.
  for (const float side : {-1.0f, 1.0f}) {
    Sprite& diamond = addSprite(card, "ArenaUI_TextFrame.png", {side * kNamePlate.width / 2, y});
    diamond.setScale(kDiamondScale);
  }
  addLabel(card, name, kNameSize, {0, y}, colour).setMaxWidth(kNamePlate.width - 24);
}

void addCaption(Node& card, const std::string& text, float y) {
  // The anchor at the left middle lets captions of different lengths start at the same x.
  addLabel(card, text, kCaptionSize, {kCaptionX, y}, kCaption, {0, 0.5f});
}

void addValue(Node& card, const std::string& text, Color colour, float y, float width) {
  auto* box = make<NineSlice>("GuildLableBG.png", Size{width, kBoxHeight});
  box->setPosition({kBoxX, y});
  card.addChild(box);
  addLabel(card, text, kValueSize, {kBoxX, y}, colour).setMaxWidth(width - 10);
}

void addHeading(Node& card, const std::string& text, float y) {
  Sprite& ribbon = addSprite(card, "Activity_TitleBG.png", {0, y});
  ribbon.setScaleX(kRibbonWidth / ribbon.getContentSize().width);
  addLabel(card, text, kCaptionSize, {kCaptionX + 4, y}, kHeading, {0, 0.5f}).setMaxWidth(kRibbonWidth - 16);
}

// Position 0 lies at x -56, position 1 at 0 and position 2 at 56, so a row of three is centred on
// the card. Fewer skills still start from the left.
Point skillPlace(int position, float y) { return {kSkillStep * static_cast<float>(position) - kSkillStep, y}; }

/// The skill at `position` of a row of skills at `y`: its frame, and its icon where the skill table has it.
void addSkill(Node& card, const SkillCfgDef* skill, int position, float y) {
  addSprite(card, "PetUI_SkillFrame.png", skillPlace(position, y)).setScale(kSkillFrameScale);
  // The icon is added after the frame so that it lies on top. With a null skill the empty frame
  // stays visible.
  if (skill) addSprite(card, skill->SkillIcon, skillPlace(position, y)).setScale(kSkillIconScale);
}

/// The four needs of a material, met in green, and the skills that it needs with the levels that `pet` has of them.
void addNeeds(Node& card, const PetMonster& pet, const PetEvolutionMaterial& material) {
  // The three arrays run in parallel: entry n of the captions, of the pet's values and of the
  // needed values belong to one row. A new need has to be entered at the same index in each, and
  // the loop's bound raised.
  constexpr int kCaptions[] = {kTextLevel, kTextStage, kTextAttributes, kTextMerge};
  const int have[] = {pet.getLvl(), pet.getStagelvl(), pet.getAdditionalValue(), pet.getMergelvl()};
  const int need[] = {material.lvl, material.starlvl, material.prop, material.stage};
  for (int row = 0; row < 4; ++row) {
    // The rows stand 34 apart, at y 46, 12, -22 and -56, which leaves the heading at -92 below
    // them.
    const float y = 46.0f - 34.0f * static_cast<float>(row);
    addCaption(card, localText(kCaptions[row]), y);
    // A need that is met exactly counts as met: 30 of 30 is green, 29 of 30 is red and reads
    // "29/30".
    addValue(card, Utils::makeStr("%d/%d", have[row], need[row]), have[row] >= need[row] ? kMet : kUnmet, y,
             kNeedBoxWidth);
  }
  addHeading(card, localText(kTextNeededSkills), -92);
  const std::vector<int> skills = PetMonsterUI::requiredSkills(&pet, material);
  for (int index = 0; index < std::ssize(skills); ++index) {
    constexpr float kIconY = -142;
    constexpr float kLevelY = -186;
    addSkill(card, SkillCfg::getCfg(skills[index]), index, kIconY);
    bool enough = false;
    // The call returns the text for the box and reports through `enough` whether the pet's level
    // of the skill suffices, which picks the colour below.
    const std::string text = PetMonsterUI::showSkillIsEnough(skills[index], &pet, enough);
    const Point place = skillPlace(index, kLevelY);
    auto* box = make<NineSlice>("GuildLableBG.png", kSkillBox);
    box->setPosition(place);
    card.addChild(box);
    addLabel(card, text, kSkillLevelSize, place, enough ? kMet : kUnmet).setMaxWidth(kSkillBox.width - 6);
  }
}

}  // namespace

// The route

void PetMonsterUI::showSelectedPetEvolutionRoute(PetMonster* pet) {
  deletePetEvolutionGuideTips();
  unschedule("showMaterialPets");  // its target pages go, and with them what they would have shown
  // closePopUp takes a detail area at the origin as the sign that the details are open, so moving
  // it away also records that they are closed.
  node(kEvolutionPage, kDetailArea).setPosition(kAway);
  deleteEvolutionScrollView();
  deleteMaterialScrollView();
  deletePointToTargetArrowSpr();
  deleteMaterialTipsArrowSpr();
  Node& root = node(kEvolutionPage, kRouteRoot);
  root.setPosition({50, -280});
  Node& body = node(kEvolutionPage, kRouteRoot, kRouteBody);
  body.setScale(0.8f);
  // The drawn route belongs to the pet shown before. It goes before the early return below, so a
  // pet without relations does not keep the old one.
  if (Node* old = body.getChildByTag(kRoute)) old->removeFromParent();
  // The key is the pet's kind: monster 120 with quality 3 looks up node 1203.
  mEvolutionNode = pet ? PetEvolutionCfgMgr::getNode(pet->getMonterTpltID() * 10 + pet->mQuality) : nullptr;
  const auto relations =
      mEvolutionNode ? mEvolutionNode->getAllEvolutionRelation() : std::vector<std::pair<int, PetMaterialPair>>();
  // Set even when the list is empty, because the arrows and the snapping of the target pages work
  // from this count.
  mTargetCount = static_cast<int>(relations.size());
  Node& note = node(kEvolutionPage, kRouteRoot, kCannotEvolve);
  // Past this return `pet` is not null, since without a pet there is no node and hence no
  // relation. The code below uses it without a test.
  if (relations.empty()) {
    note.setPosition({60, 0});
    park(body);
    return;
  }
  note.setPosition({5000, 5000});
  body.setPosition({-196.2f, 0});
  if (const MonsterCfgDef* monster = MonsterCfg::getCfg(pet->getMonterTpltID())) {
    Sprite& picture = sprite(kEvolutionPage, kRouteRoot, kRouteBody, kPetPicture);
    picture.setImage(monster->monsterHead);
    picture.setScale(1.3f);
    picture.setFlipX(true);
  }
  const int count = static_cast<int>(relations.size());
  // The route shows three at most; the pages show them all.
  const std::vector<int> used = count == 1   ? std::vector<int>{1}
                                : count == 2 ? std::vector<int>{0, 2}
                                             : std::vector<int>{0, 1, 2};
  // The slots belong to the layout and outlive the pet, so their visibility is set anew for each
  // one. A single relation takes the middle slot, two take the outer ones.
  for (int slot = 0; slot < 3; ++slot) {
    const bool shown = std::find(used.begin(), used.end(), slot) != used.end();
    node(kEvolutionPage, kRouteRoot, kRouteBody, kFirstSlot + 10 * slot).setVisible(shown);
  }
  Node& route = addNode(body, {}, kRoute);
  const std::vector<int> flags = getCanEvolutionIndex(pet);
  // With five relations `used` holds three slots, so the loop stops after the third and
  // `used[index]` stays in range.
  for (int index = 0; index < std::min<int>(count, std::ssize(used)); ++index) {
    const int slotTag = kFirstSlot + 10 * used[index];
    const Node& slot = node(kEvolutionPage, kRouteRoot, kRouteBody, slotTag);
    // The place is the sum of the slot's position and that of its child, because the menus hang
    // under the route node beside the slots and not inside them.
    const Point materialPlace = slot.getPosition() + under(slot).node(slotTag + 1).getPosition();
    const Point targetPlace = slot.getPosition() + under(slot).node(slotTag + 2).getPosition();
    const auto& [target, materials] = relations[index];
    auto* materialMenu = make<Menu>();
    materialMenu->setTouchPriority(-127);
    materialMenu->setPosition(materialPlace);
    // The second material may be missing. The menu is then added without a head, while the target
    // is still drawn.
    const MonsterCfgDef* partner = materials.second ? monsterOfKind(materials.second->type_id) : nullptr;
    if (partner) {
      materialMenu->addChild(
          &headItem(partner->monsterHead, index, 1.3f, {this, &PetMonsterUI::onMenuItemTargetPetHeadClicked}));
    }
    route.addChild(materialMenu);
    // The flags are matched to the relations by index. The bound covers a list of flags that is
    // shorter than that of the relations.
    if (index < std::ssize(flags) && flags[index] == 1) {
      if (Node* effect = loopingEffect(SeparateResIDs::sEnableEvolveID, targetPlace)) route.addChild(effect);
    }
    if (const MonsterCfgDef* monster = monsterOfTemplate(target)) {
      auto* targetMenu = make<Menu>();
      targetMenu->setTouchPriority(-127);
      targetMenu->setPosition(targetPlace);
      targetMenu->addChild(
          &headItem(monster->monsterImg, index, 0.7f, {this, &PetMonsterUI::onMenuItemTargetPetHeadClicked}));
      route.addChild(targetMenu);
    }
    // A numeral helps to tell several targets apart, so a single one gets none. The pictures count
    // from 1, the index from 0.
    if (count > 1) addSprite(route, Utils::makeStr("RomanNumeral_%d.png", index + 1), targetPlace + Point{110, 50});
  }
}

// Steps back from the details to the route and reports whether there was anything to close. It
// returns false if another page is current or the detail area is not at the origin.
bool PetMonsterUI::closePopUp() {
  if (mCurrentPage != kTitleEvolution || node(kEvolutionPage, kDetailArea).getPosition() != Point{}) return false;
  showSelectedPetEvolutionRoute(mSelectedPet);
  return true;
}

// Opens the details of the clicked relation. mSelectedTarget has to be set first: the scroll view
// takes its starting offset from it, and the materials are looked up with it.
void PetMonsterUI::onMenuItemTargetPetHeadClicked(Node* sender) {
  if (!sender) return;
  node(kEvolutionPage, kDetailArea).setPosition({});
  park(node(kEvolutionPage, kRouteRoot));
  mSelectedTarget = sender->getTag();
  setEvolutionMaterialTipsShow(mSelectedTarget);
  createEvolutionScrollView();
  // The arrows count pages from 1, while mSelectedTarget counts from 0.
  setUpAndDownArrowIsShow(mSelectedTarget + 1);
}

// Returns an empty list when no node is selected, so the callers' range checks also cover that
// case.
std::vector<std::pair<int, PetMaterialPair>> PetMonsterUI::relations() const {
  return mEvolutionNode ? mEvolutionNode->getAllEvolutionRelation() : std::vector<std::pair<int, PetMaterialPair>>();
}

// Shows both materials of one relation: the first in the own panel for the selected pet, the
// second as pages of candidates. An index outside the relations leaves both as they are.
void PetMonsterUI::setEvolutionMaterialTipsShow(int index) {
  const auto all = relations();
  if (index < 0 || index >= std::ssize(all)) return;
  showEvolutionMaterialInfor(mSelectedPet, all[index].second.first, true);
  createMaterialScrollView(mSelectedPet, all[index].second.second);
}

// The pages

void PetMonsterUI::createEvolutionScrollView() {
  deleteEvolutionScrollView();
  const auto count = static_cast<float>(mTargetCount);
  auto* view = make<ScrollView>(kPageSize);
  view->setDirection(ScrollDirection::Vertical);
  auto* container = make<EvolutionTargetContainer>(this, view);
  container->setContentSize({kPageSize.width, kPageHeight * count});
  view->setContainer(container);
  // The content is measured from its bottom while page 1 is at its top. With three targets the
  // first needs an offset of -900, the second -450 and the last 0.
  const Point offset{0, (static_cast<float>(mSelectedTarget) - count + 1) * kPageHeight};
  view->setContentOffset(offset);
  view->setRestOffset(offset);
  view->setPosition({window().width / 2 + 233, window().height * 0.884f - 510});
  addChild(view, 4);
  mTargetView = view;
  mTargetContainer = container;
  Sprite& arrow = addSprite(*this, "PetEvolve_arrow.png", {window().width / 2 + 227, window().height * 0.884f - 302});
  arrow.setDepth(5);
  mTargetArrow = &arrow;
}

// Replaces the pages of second pets, both when the details open and after the target page has
// changed. The container also chooses the first candidate as the material pet while it is being
// filled.
void PetMonsterUI::createMaterialScrollView(PetMonster* pet, const PetEvolutionMaterial* material) {
  deleteMaterialScrollView();
  auto* view = make<ScrollView>(kPageSize);
  view->setDirection(ScrollDirection::Vertical);
  auto* container = make<EvolutionOtherMaterialContainer>(this, view, material, pet);
  // Has to come before pageCount, which it sets, and before the view is added below, because the
  // cards are made from the candidates found here.
  container->fillMaterialContainerData();
  const auto pages = static_cast<float>(container->pageCount());
  container->setContentSize({kPageSize.width, kPageHeight * pages});
  view->setContainer(container);
  // Starts at the first page, at the top of the content: one page gives offset 0, three give -900.
  const Point offset{0, kPageHeight - kPageHeight * pages};
  view->setContentOffset(offset);
  view->setRestOffset(offset);
  view->setPosition({window().width / 2 + 12, window().height * 0.884f - 510});
  addChild(view, 4);
  mMaterialView = view;
  mMaterialContainer = container;
  // This method runs again for another target, so the old plus sign goes first; otherwise a second
  // one would lie over it.
  deleteMaterialTipsArrowSpr();
  Sprite& plus = addSprite(*this, "PetEvolev_plus.png", {window().width / 2, window().height * 0.884f - 302});
  plus.setDepth(5);
  mPlusSign = &plus;
  setMaterialpAndDownArrowIsShow(container->pageCount(), 1);
}

// Clears the container's pointer along with the view's, because the container goes with its view.
// Other methods test mTargetContainer before they use it.
void PetMonsterUI::deleteEvolutionScrollView() {
  if (mTargetView) mTargetView->removeFromParent();
  mTargetView = nullptr;
  mTargetContainer = nullptr;
}

void PetMonsterUI::deleteMaterialScrollView() {
  if (mMaterialView) mMaterialView->removeFromParent();
  mMaterialView = nullptr;
  mMaterialContainer = nullptr;
}

void PetMonsterUI::deletePointToTargetArrowSpr() {
  if (mTargetArrow) mTargetArrow->removeFromParent();
  mTargetArrow = nullptr;
}

void PetMonsterUI::deleteMaterialTipsArrowSpr() {
  if (mPlusSign) mPlusSign->removeFromParent();
  mPlusSign = nullptr;
}

// Takes a page counted from 1. The up arrow is hidden on the first page and the down arrow on the
// last; with one target or none both are hidden.
void PetMonsterUI::setUpAndDownArrowIsShow(int page) {
  const bool one = mTargetCount <= 1;
  node(kEvolutionPage, kDetailArea, kTargetUp).setVisible(!one && page != 1);
  node(kEvolutionPage, kDetailArea, kTargetDown).setVisible(!one && page != mTargetCount);
}

void PetMonsterUI::setMaterialpAndDownArrowIsShow(int pages, int page) {
  const bool one = pages <= 1;
  node(kEvolutionPage, kDetailArea, kMaterialUp).setVisible(!one && page != 1);
  node(kEvolutionPage, kDetailArea, kMaterialDown).setVisible(!one && page != pages);
}

// Takes over the page on which the target list came to rest. The selection and the arrows change
// at once, while the materials follow after `seconds`, the time that the snapping gave. A list
// that fell back to the same page changes nothing.
void PetMonsterUI::targetPageSettled(int page, float seconds) {
  if (page == mSelectedTarget + 1) return;
  mSelectedTarget = page - 1;
  setUpAndDownArrowIsShow(page);
  // Drops a refresh still waiting from an earlier page, so that quick paging rebuilds the
  // materials once, for the last page. The callback reads mSelectedTarget when it runs, not when
  // it is scheduled.
  unschedule("showMaterialPets");
  scheduleOnce("showMaterialPets", seconds, [this](float) {
    setEvolutionMaterialTipsShow(mSelectedTarget);
    const std::vector<int> flags = getCanEvolutionIndex(mSelectedPet);
    if (mTargetContainer && mSelectedTarget < std::ssize(flags)) {
      mTargetContainer->setMeetEffectIsShow(flags[mSelectedTarget] == 1);
    }
  });
}

// Makes the candidate of the settled page the material pet and matches the target's effect to it.
// The candidate may be null when the list is empty.
void PetMonsterUI::materialPageSettled(int page, PetMonster* candidate) {
  if (!mMaterialContainer) return;
  setMaterialpAndDownArrowIsShow(mMaterialContainer->pageCount(), page);
  mMaterialPet = candidate;
  const auto all = relations();
  // The order matters: the range checks come first, so `all` is not indexed out of bounds. Both
  // the selected pet and this very candidate have to meet their needs, so the effect can go out
  // when paging from a ready candidate to a failing one.
  const bool ready = mSelectedTarget >= 0 && mSelectedTarget < std::ssize(all) &&
                     IsEnoughEvolutionMaterial(mSelectedPet, all[mSelectedTarget].second.first) &&
                     IsEnoughEvolutionMaterial(mMaterialPet, all[mSelectedTarget].second.second);
  if (mTargetContainer) mTargetContainer->setMeetEffectIsShow(ready);
}

// The panels of the two materials

void PetMonsterUI::showEvolutionMaterialInfor(PetMonster* pet, const PetEvolutionMaterial* material, bool own) {
  Node& panel = node(kEvolutionPage, kDetailArea, own ? kOwnPanel : kOtherPanel);
  panel.setPosition({own ? -113.0f : 113.0f, -282});
  if (Node* old = panel.getChildByTag(kPanelContent)) old->removeFromParent();
  Node& content = addNode(panel, {}, kPanelContent);
  if (!material) return;
  auto* menu = make<Menu>();
  auto* tree = make<MenuItem>("Transparent.png", "Transparent.png", "Transparent.png");
  // onEvolutionUIToNodeRoute reads this tag as the key of the tree to open, so it has to be the
  // whole kind, with its quality digit.
  tree->setTag(material->type_id);
  tree->setScaleX(3.3f);
  tree->setScaleY(6.3f);
  tree->setHandler({this, &PetMonsterUI::onEvolutionUIToNodeRoute});
  menu->addChild(tree);
  content.addChild(menu);
  const MonsterCfgDef* monster = monsterOfKind(material->type_id);
  if (monster) {
    Sprite& head = addSprite(content, monster->monsterHead, {0, 160});
    head.setScale(1.3f);
    head.setFlipX(true);
  }
  // The pet's own name comes first, then the monster's. With neither the plate stays empty.
  const std::string name = pet ? pet->getName() : monster ? monster->name : std::string();
  addName(content, name, UIMgr::getColorfromInI(material->type_id % 10), 96);
  if (!own) {
    placeOrPark(node(kEvolutionPage, kDetailArea, kOtherPanel, kRequirementFrame), pet != nullptr, {0, 40});
    placeOrPark(node(kEvolutionPage, kDetailArea, kOtherPanel, kNoCandidateNote), pet == nullptr, {});
  }
  // The needs compare against a pet's values, so without one the panel ends with head and name.
  if (!pet) return;
  addNeeds(content, *pet, *material);
}

// The target popup

void PetMonsterUI::showEvolutionTargetInfor() {
  // Has to come before showWhatTheEvolutionPopUpsCover(false) below: closing the tree panel shows
  // the covered parts again, which would undo the hiding.
  deleteEvolutionModelUI();
  const auto all = relations();
  if (mSelectedTarget < 0 || mSelectedTarget >= std::ssize(all)) return;
  // These names refer into `all`, the local copy of the relations, which therefore has to live
  // until the end of the method.
  const auto& [target, materials] = all[mSelectedTarget];
  const bool ready = IsEnoughEvolutionMaterial(mSelectedPet, materials.first) &&
                     IsEnoughEvolutionMaterial(mMaterialPet, materials.second);
  Node& popup = node(kTargetPopup);
  popup.setDepth(10);
  popup.setPosition(screenCenter());
  showWhatTheEvolutionPopUpsCover(false);
  if (Node* old = popup.getChildByTag(kPanelContent)) old->removeFromParent();
  Node& content = addNode(popup, {}, kPanelContent);
  MaskingButton::createMaskingButton(&content, {}, 0, kModalPriority);
  auto* menu = make<Menu>();
  menu->setTag(1000);
  // The mask gets kModalPriority and the menu one less, the same pair as in the tree panel. Keep
  // the two in step, so that the mask does not take the touches meant for the buttons.
  menu->setTouchPriority(kModalPriority - 1);
  auto* close = make<MenuItem>("CloseBtn_Normal.png", "CloseBtn_Clicked.png", "CloseBtn_Clicked.png");
  close->setPosition({318, 268});
  close->setHandler({this, &PetMonsterUI::onMenuItemEvolutionCloseClicked}, "onMenuItemEvolutionCloseClicked");
  auto* evolve = make<MenuItem>("CommonBtn-Normal.png", "CommonBtn-Clicked.png", "CommonBtn-Disabled.png");
  evolve->setTag(1000);
  evolve->setPosition({-172, -162});
  evolve->setHandler({this, &PetMonsterUI::onMenuItemEvolutionClicked}, "onMenuItemEvolutionClicked");
  // The button stays visible but off while a need is unmet, and the note set further down appears
  // in the same case.
  evolve->setEnabled(ready);
  menu->addChild(close);
  menu->addChild(evolve);
  content.addChild(menu);
  addLabel(content, localText(68242), 24, {-172, -162}).setDepth(2);

  const MonsterCfgDef* monster = monsterOfTemplate(target);
  Node& anchor = node(kTargetPopup, kPopupModel);
  // The anchor belongs to the layout and keeps its children between openings, so the previous
  // target's model has to go before the new one is added.
  anchor.removeAllChildren();
  if (monster) {
    Graph* model = Graph::create(monster->resID, ObjType::UIEffect);
    model->loadAnimate();
    model->runAnimation("stand", true);
    model->setScaleX(-1);
    // Lowers the model by half the height of its bounding box, which is read once the animation is
    // loaded and running.
    model->setPosition(0, -model->getBoundingBox().size.height / 2);
    anchor.addChild(model);
  }
  Label& name = label(kTargetPopup, kPopupName);
  name.setString(monster ? monster->name : std::string());
  name.setColor(UIMgr::getColorfromInI(qualityOfTemplate(target)));
  name.setDepth(1);
  Node& note = node(kTargetPopup, kNotReadyNote);
  note.setVisible(!ready);
  note.setDepth(10);
  node(kTargetPopup, kPopupSkills).setDepth(1);
  const PetCfgDef* row = PetCfg::getCfg(target);
  for (int index = 0; index < 3; ++index) {
    Node& skillRow = node(kTargetPopup, kFirstSkillRow + 10 * index);
    // Without a pet row, or past the end of its skills, `skill` is null and the row is hidden. A
    // fourth skill would not appear here, as the layout is read for three rows.
    const SkillCfgDef* skill = row && index < std::ssize(row->skills) ? SkillCfg::getCfg(row->skills[index]) : nullptr;
    skillRow.setVisible(skill != nullptr);
    if (!skill) continue;
    const TagAccess parts = under(skillRow);
    parts.label(100).setString(skill->Name);
    parts.sprite(200).setImage(skill->SkillIcon);
    parts.label(300).setString(skill->Desc);
    // A skill without an entry in skillProps counts as certain. The note appears below 1 and shows
    // whole percents with the fraction cut off: 0.255 reads as 25.
    const float chance = index < std::ssize(row->skillProps) ? row->skillProps[index] : 1;
    Label& chanceNote = parts.label(400);
    chanceNote.setVisible(chance < 1.0f);
    if (chance < 1.0f) chanceNote.setString(localText(kTextChance, static_cast<int>(chance * 100)));
  }
}

// Removes the model and moves the pop-up away. The rest of its content stays until the next
// opening, which removes it before building anew.
void PetMonsterUI::onMenuItemEvolutionCloseClicked() {
  node(kTargetPopup, kPopupModel).removeAllChildren();
  node(kTargetPopup).setPosition(kAway);
  showWhatTheEvolutionPopUpsCover(true);
}

// The two kinds of pages

void EvolutionTargetContainer::onEnter() {
  Layer::onEnter();
  createControl();
}

// Makes one card per relation, tagged with its index, and places it right after. With three
// relations the cards stand at y 1124, 674 and 224, so the first is the topmost page.
void EvolutionTargetContainer::createControl() {
  const auto relations = mScreen->relations();
  const auto count = static_cast<int>(relations.size());
  const std::vector<int> flags = mScreen->getCanEvolutionIndex(mScreen->selectedPet());
  for (int index = 0; index < count; ++index) {
    createSingleNode(relations[index].first, index, index < std::ssize(flags) && flags[index] != 0, count > 1);
    getChildByTag(index)->setPosition({100, static_cast<float>(count - index) * kPageHeight - 226});
  }
}

// Builds one target's card around its own origin, and createControl places it. The order in which
// the parts are added is the order in which they are drawn: the background first, then the effect,
// then the picture.
void EvolutionTargetContainer::createSingleNode(int targetTemplateId, int index, bool ready, bool numbered) {
  Node& card = addNode(*this, {}, index);
  CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, 20, color::kWhite);
  button->setTag(index);
  coverThePage(*button);
  button->addHandler(ControlEvent::DragInside, {this, &EvolutionTargetContainer::onTargetDragInsideClicked});
  button->addHandler(ControlEvent::TouchUpInside, {this, &EvolutionTargetContainer::onTargetTouchUpInsideClicked});
  button->addHandler(ControlEvent::TouchUpOutside, {this, &EvolutionTargetContainer::onTargetTouchUpOutsideClicked});
  card.addChild(button);
  card.addChild(make<NineSlice>("PetUI_YellowBG.png", kPageSize));
  addSprite(card, "Attri_CutoffLine.png", {0, -41.7f}).setScaleX(0.45f);
  addSprite(card, "BGconer_for_TicketUI.png", {79, 204.5f});
  addSprite(card, "BGconer_for_TicketUI.png", {79, -200.5f}).setFlipY(true);
  Sprite& lowerLeft = addSprite(card, "BGconer_for_TicketUI.png", {-79, -200.5f});
  lowerLeft.setFlipX(true);
  lowerLeft.setFlipY(true);
  addSprite(card, "BGconer_for_TicketUI.png", {-79, 204.5f}).setFlipX(true);
  // The holder is added even when the target is not ready. An effect that setMeetEffectIsShow adds
  // later then still lies behind the picture.
  Node& holder = addNode(card, {}, kEffectHolder);
  const MonsterCfgDef* monster = monsterOfTemplate(targetTemplateId);
  if (ready) createMeetEffect(holder);
  if (monster) {
    Sprite& picture = addSprite(card, monster->monsterImg, {0, 108.2f});
    picture.setScale(0.85f);
    picture.setFlipX(true);
  }
  if (numbered) addSprite(card, Utils::makeStr("RomanNumeral_%d.png", index + 1), {80, 200});
  const int quality = qualityOfTemplate(targetTemplateId);
  addName(card, monster ? monster->name : std::string(), UIMgr::getColorfromInI(quality), -12.3f);
  addCaption(card, localText(kTextGrowth), -78);
  const PetCfgDef* row = PetCfg::getCfg(targetTemplateId);
  // A growth with equal ends is shown as one number in a box 64 wide. With 10 and 15 it reads
  // "10-15" in a box 84 wide. A missing row gives an empty text.
  const bool range = row && row->growth.min != row->growth.max;
  const std::string growth = !row    ? std::string()
                             : range ? Utils::makeStr("%d-%d", row->growth.min, row->growth.max)
                                     : Utils::makeStr("%d", row->growth.min);
  addValue(card, growth, UIMgr::getColorfromInI(quality), -78, range ? 84.0f : 64.0f);
  addHeading(card, localText(kTextSkills), -118);
  // The loop tests `row` as well, so a missing pet row gives no skills. A skill that its table
  // lacks leaves its place empty, without a frame.
  for (int position = 0; row && position < std::ssize(row->skills); ++position) {
    if (const SkillCfgDef* skill = SkillCfg::getCfg(row->skills[position])) addSkill(card, skill, position, -166);
  }
}

// Works on the card of the currently selected target, so mSelectedTarget has to be up to date
// before the call. Repeated calls with the same value change nothing, since the effect is looked
// up first.
void EvolutionTargetContainer::setMeetEffectIsShow(bool show) {
  Node* card = getChildByTag(mScreen->selectedTarget());
  Node* holder = card ? card->getChildByTag(kEffectHolder) : nullptr;
  if (!holder) return;
  Node* effect = holder->getChildByTag(kMeetEffect);
  if (show && !effect) {
    createMeetEffect(*holder);
  } else if (!show && effect) {
    effect->removeFromParent();
  }
}

void EvolutionTargetContainer::createMeetEffect(Node& holder) {
  Node* effect = loopingEffect(SeparateResIDs::sEnableEvolveID, {0, 108.2f});
  if (!effect) return;
  effect->setScale(1.2f);
  // setMeetEffectIsShow finds the effect by this tag; without it, a second one would be added and
  // none removed.
  effect->setTag(kMeetEffect);
  holder.addChild(effect);
}

// A release over the card counts as a tap if no drag came before it. After a drag it goes the way
// of a release outside, which snaps the list to a page and clears the flag.
void EvolutionTargetContainer::onTargetTouchUpInsideClicked() {
  if (mDragged) return onTargetTouchUpOutsideClicked();
  mScreen->showEvolutionTargetInfor();
}

void EvolutionTargetContainer::onTargetTouchUpOutsideClicked() {
  adjustParentScrollView();
  mDragged = false;
}

// Lets PageSnap bring the list to rest on a page and passes on that page with the time it takes.
// An unchanged page is sorted out in targetPageSettled.
void EvolutionTargetContainer::adjustParentScrollView() {
  int page = 1;
  float seconds = 0;
  PageSnap::adjustVerticalScrollView(mScrollView, mScreen->targetCount(), &page, &seconds);
  mScreen->targetPageSettled(page, seconds);
}

EvolutionOtherMaterialContainer::EvolutionOtherMaterialContainer(PetMonsterUI* screen, ScrollView* view,
                                                                 const PetEvolutionMaterial* material,
                                                                 PetMonster* selected)
    : mMaterial(material), mSelectedPet(selected), mScreen(screen), mScrollView(view) {}

void EvolutionOtherMaterialContainer::onEnter() {
  Layer::onEnter();
  createControl();
}

// Tells whether a pet with this server ID is the selected one or among the candidates. Null pets
// match no ID.
bool EvolutionOtherMaterialContainer::holds(int serverId) const {
  const auto is = [serverId](const PetMonster* pet) { return pet && pet->getServerInstID() == serverId; };
  return is(mSelectedPet) || std::any_of(mCandidates.begin(), mCandidates.end(), is);
}

// Collects the pets of the role that are of the kind the material asks for. Those that meet its
// needs come first, then the failing ones, each group in the order of the role's list, so page 1
// shows a usable pet if there is one.
void EvolutionOtherMaterialContainer::fillMaterialContainerData() {
  mCandidates.clear();
  std::vector<PetMonster*> failing;
  for (PetMonster* pet : role().getPetList()) {
    // The selected pet is already the first material and is left out here, so that it cannot fill
    // both places. Without a material no pet is taken.
    if (!mMaterial || (mSelectedPet && pet->getServerInstID() == mSelectedPet->getServerInstID())) continue;
    // Splits the wanted kind: for type_id 1203 a pet has to be of monster 120 and quality 3.
    if (pet->getMonterTpltID() != mMaterial->type_id / 10 || pet->mQuality != mMaterial->type_id % 10) continue;
    (PetMonsterUI::IsEnoughEvolutionMaterial(pet, mMaterial) ? mCandidates : failing).push_back(pet);
  }
  mCandidates.insert(mCandidates.end(), failing.begin(), failing.end());
  // At least one page, since the card with the note is shown when there is no candidate.
  mPageCount = std::max<int>(1, static_cast<int>(mCandidates.size()));
  mScreen->setMaterialPet(mCandidates.empty() ? nullptr : mCandidates.front());
}

void EvolutionOtherMaterialContainer::createControl() {
  if (mCandidates.empty()) {
    createSingleNode(nullptr, 0);
    // The same place that the formula below gives for a single card: 1 * 450 - 226 = 224.
    getChildByTag(0)->setPosition({100, 224});
    return;
  }
  const auto count = static_cast<int>(mCandidates.size());
  for (int index = 0; index < count; ++index) {
    createSingleNode(mCandidates[index], index);
    getChildByTag(index)->setPosition({100, static_cast<float>(count - index) * kPageHeight - 226});
  }
}

// Builds the card of one candidate, or the card with the note when `pet` is null. The head and the
// name then come from the wanted kind, so the player still sees which pet is needed.
void EvolutionOtherMaterialContainer::createSingleNode(PetMonster* pet, int index) {
  Node& card = addNode(*this, {}, index);
  CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, 20, color::kWhite);
  button->setTag(index);
  coverThePage(*button);
  button->addHandler(ControlEvent::DragInside, [this] { mDragged = true; });
  // Both release handlers hold a copy of this function. It acts for the card of the current page;
  // a release on a neighbour just clears the drag flag. A plain tap opens the tree of the wanted
  // kind, and a drag or a release outside snaps the list.
  const auto released = [this, index](bool inside) {
    if (index + 1 == mCurrentPage) {
      if (mDragged || !inside) {
        adjustParentScrollView();
      } else if (mMaterial) {
        mScreen->showSingleNodeEvolutionRoute(mMaterial->type_id);
      }
    }
    mDragged = false;
  };
  button->addHandler(ControlEvent::TouchUpInside, [released] { released(true); });
  button->addHandler(ControlEvent::TouchUpOutside, [released] { released(false); });
  card.addChild(button);
  card.addChild(make<NineSlice>("PetUI_YellowBG.png", kPageSize));
  addSprite(card, "Attri_CutoffLine.png", {0, 70}).setScaleX(0.45f);
  addSprite(card, "MainUI_Player_Frame.png", {0, 160});
  const MonsterCfgDef* monster = mMaterial ? monsterOfKind(mMaterial->type_id) : nullptr;
  if (monster) {
    Sprite& head = addSprite(card, monster->monsterHead, {0, 160});
    head.setScale(1.3f);
    head.setFlipX(true);
  }
  const int quality = mMaterial ? mMaterial->type_id % 10 : 0;
  addName(card, pet ? pet->getName() : monster ? monster->name : std::string(), UIMgr::getColorfromInI(quality), 96.4f);
  // Has to return here, because addNeeds takes references to both.
  if (!pet || !mMaterial) {
    Label& note = addLabel(card, localText(kTextNoCandidate), 24, {}, kUnmetOnParchment);
    note.setDimensions({120, 70});
    note.setAlign(Align::Center);
    note.setVerticalAlign(VerticalAlign::Center);
    return;
  }
  addNeeds(card, *pet, *mMaterial);
}

// Unlike the target list, this one compares the page itself and reports a real change. Page n
// belongs to candidate n - 1, and the candidate stays null when there are none.
void EvolutionOtherMaterialContainer::adjustParentScrollView() {
  int page = 1;
  PageSnap::adjustVerticalScrollView(mScrollView, mPageCount, &page);
  if (page == mCurrentPage) return;
  PetMonster* candidate = nullptr;
  if (!mCandidates.empty() && page >= 1 && page <= mPageCount) candidate = mCandidates[page - 1];
  mCurrentPage = page;
  mScreen->materialPageSettled(page, candidate);
}
