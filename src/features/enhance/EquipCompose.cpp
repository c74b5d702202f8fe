// The composition tab: the recipes that take a material, one recipe's materials and products, and the requests.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/role/SynthesisCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/cutepet/CutePet.h"
#include "features/enhance/EquipTransformationUI.h"
#include "protocol/messages/Bag.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// kRecipe is the only tag here whose node this code creates itself, under kPanel, so it can be
// dropped by tag before another recipe is drawn. The others are looked up and must match the tags
// already in the node tree.
enum Tag {
  kPageNode = 1700,
  kInlayPanel = 1900,
  kPanel = 2000,
  kRecipeBlock = 2001,
  kButtons = 2002,
  kComposeAll = 2003,
  kCompose = 2004,
  kComposeCaption = 2005,
  kComposeAllMark = 2006,
  kLevel = 2007,
  kGold = 2008,
  kListHint = 2200,
  kOpeningHint = 2230,
  kRecipe = 5000,
  kPopUpHolder = 4000,
  kPopUpFrame = 4001,
  kProductTip = 2009,
};
enum TextId { kTextNoRecipe = 66671, kTextBecomes = 66672, kTextOr = 66637 };
// Four rows of 100 fill one page of 400, so these three constants must change together or the rows
// no longer line up with the pages.
constexpr int kRowsPerPage = 4;
constexpr float kPageHeight = 400;
constexpr float kRowHeight = 100;
constexpr Color kMet{255, 255, 0};
constexpr Point kFarAway{6000, 6000};
// Starting ceiling for mSynthesisMaxCount, which each material and the gold cost can only lower.
constexpr int kUnlimited = 10000000;

// A cell with a count of zero is met even when nothing is held.
bool enoughOf(const ItemCell& cell) { return EquipTransformationUI::getItemCountAtBag(cell.itemId) >= cell.count; }

// The item id doubles as the button's tag, which is how the touch handlers learn which item was
// pressed.
CItemButton& addItemButton(Node& parent, int itemId, Point at) {
  CItemButton* button = CItemButton::create(itemId, 0, kUiFont, 20, color::kWhite);
  button->setTag(itemId);
  button->setTouchPriority(kModalPriority);
  button->setPosition(at);
  parent.addChild(button, 1);
  return *button;
}

}  // namespace

// Returns 0 before the main role exists and for an id without an item row. The pets' bag is
// consulted only when the main bag holds none, so the two counts are never added together.
int EquipTransformationUI::getItemCountAtBag(int item) {
  if (!World::mMainRole || !ItemCfg::getCfg(item)) return 0;
  const int count = World::mMainRole->mBackBag->GetItemNum(item);
  // The cute pets' materials have a bag of their own.
  if (count == 0 && CutePetMgr::mCurrent) return CutePetMgr::mCurrent->bag().GetItemNum(item);
  return count;
}

// An empty material list counts as met.
bool EquipTransformationUI::itemIsMeetTheCondition(const std::vector<ItemCell>& materials) {
  return std::ranges::all_of(materials, enoughOf);
}

// Gives the x of the first icon so that a row of icons 100 apart is centred on 0. Three icons
// start at 0 - 100 = -100 and run -100, 0, 100; two start at 50 - 100 = -50 and run -50, 50.
float EquipTransformationUI::firstCentredX(int count) {
  return 50.f * static_cast<float>((count + 1) % 2) - 100.f * static_cast<float>(count / 2);
}

// Clears the previous recipe and list first, so that every exit below starts from an empty panel.
// No recipe gives a tip, a single recipe opens directly, and several give a paged list to choose
// from.
void EquipTransformationUI::createSynthesisRelation(int material) {
  node(kPanel, kOpeningHint).setVisible(false);
  node(kPanel).removeChildByTag(kRecipe);
  mSynthesisMaterialId = material;
  deleteSynthesisScrollView();
  const SynthesisCfg::Recipes recipes = SynthesisCfg::getCfgByMaterial(material);
  if (recipes.empty()) return failTip(kTextNoRecipe);
  if (recipes.size() == 1) return createSynthesisItemsUI(material, recipes.front()->id);
  setSynthesisTipsIsShow(true);
  // Rounds up to whole pages: 4 recipes give 3 / 4 + 1 = 1 page, 5 give 4 / 4 + 1 = 2. It must be
  // set before createSynthesisContainer, which places its rows from it.
  mSynthesisPageCount = (static_cast<int>(recipes.size()) - 1) / kRowsPerPage + 1;
  const float height = kPageHeight * static_cast<float>(mSynthesisPageCount);
  auto* view = make<ScrollView>(Size(450, kPageHeight));
  view->setDirection(ScrollDirection::Vertical);
  Node* rows = createSynthesisContainer(material);
  view->setContainer(rows);
  view->setContainerSize({450, height});
  // Rows are laid from the top of the container down, so the first page is its upper end. With two
  // pages the height is 800 and the offset 400 - 800 = -400.
  view->setContentOffset({0, kPageHeight - height});  // the first page
  view->setRestOffset(view->getContentOffset());
  view->setPosition({World::getWidth() * 0.5f - 435, World::getHeight() * 0.913f - 496});
  addChild(view, 5);
  mSynthesisScrollView = view;
  node(kPageNode).setDepth(1);
  node(kInlayPanel).setDepth(1);
}

// Builds the rows for the list; the caller puts them in the scroll view. The tick depends on
// materials alone, so a ticked recipe can still be refused for level or gold once opened.
Node* EquipTransformationUI::createSynthesisContainer(int material) {
  std::vector<SynthesisCfgDef> recipes = SynthesisCfg::getSortCfgByMaterial(material);
  // Those that can be composed now come first, each part in the table's order.
  const auto canCompose = [](const SynthesisCfgDef& recipe) { return itemIsMeetTheCondition(recipe.materials); };
  // ready is the number of recipes moved to the front, so the rows below that index get the tick.
  const auto ready = std::stable_partition(recipes.begin(), recipes.end(), canCompose) - recipes.begin();
  auto* container = make<Node>();
  for (int row = 0; row < std::ssize(recipes); ++row) {
    const SynthesisCfgDef& recipe = recipes[row];
    // The y is the middle of a row. With two pages, row 0 sits at 800 - 0 - 50 = 750 and row 4,
    // the first of the second page, at 350.
    Node& line = addNode(*container, {0, kPageHeight * static_cast<float>(mSynthesisPageCount) -
                                             kRowHeight * static_cast<float>(row) - 50});
    CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, 20, color::kWhite);
    // Stretches the transparent button over the row to make all of it touchable. The icons are
    // added to the line, not to the button, so they keep their proportions.
    button->setScaleX(6.31f);
    button->setPosition({225, 0});
    button->setTag(recipe.id);
    // The handler names do not match the events they serve: the TochDown one runs on a drag, the
    // DragInside one on a release inside, and the TouchUpInside one on a release outside or a
    // cancel. Go by the event when changing them.
    button->addHandler(ControlEvent::DragInside, [this](Control* sender) { onSynRelationTochDownClicked(sender); });
    button->addHandler(ControlEvent::TouchUpInside,
                       [this](Control* sender) { onSynRelationDragInsideClicked(sender); });
    button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       [this](Control* sender) { onSynRelationTouchUpInsideClicked(sender); });
    line.addChild(button);
    if (row < ready) addSprite(line, "PetEvolev_check.png", {15, 0});
    for (int product = 0; product < std::ssize(recipe.synthetics); ++product) {
      const Point at{78 + 100.f * static_cast<float>(product), 0};
      addSprite(line, "BagGrid.png", at);
      addSprite(line, CItemButton::iconOf(recipe.synthetics[product].itemId), at);
    }
  }
  return container;
}

// Draws one recipe and works out whether it can be composed and how many times. Both the
// single-recipe path and a tap in the list end here, so it closes the list itself.
void EquipTransformationUI::createSynthesisItemsUI(int material, int recipe) {
  mSynthesisId = recipe;
  deleteSynthesisScrollView();
  setSynthesisTipsIsShow(false);
  node(kPanel).removeChildByTag(kRecipe);
  Node& shown = addNode(node(kPanel), {-220, -160}, kRecipe);
  const std::vector<SynthesisCfgDef> recipes = SynthesisCfg::getSortCfgByMaterial(material);
  // found points into the local recipes vector, so the handlers below capture only this and read
  // the item id from the button's tag.
  const auto found = std::ranges::find(recipes, recipe, &SynthesisCfgDef::id);
  if (found == recipes.end()) return;
  mSynthesisMaxCount = kUnlimited;
  bool canCompose = true;

  const int materials = static_cast<int>(found->materials.size());
  for (int index = 0; index < materials; ++index) {
    const ItemCell& cell = found->materials[index];
    const Point at{firstCentredX(materials) + 100.f * static_cast<float>(index), 10};
    addSprite(shown, "BagGrid.png", at);
    CItemButton& button = addItemButton(shown, cell.itemId, at);
    button.addHandler(ControlEvent::TouchDown, [this](Control* sender) { onMaterialItemDescTochDownClicked(sender); });
    button.addHandler(ControlEvent::TouchUpInside,
                      [this](Control* sender) { onMaterialDescTouchUpInsideClicked(sender); });
    button.addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                      [this](Control* sender) { onMaterialDescTouchUpOutsideClicked(sender); });
    const int held = getItemCountAtBag(cell.itemId);
    const bool enough = held >= cell.count;
    addLabel(shown, Utils::makeStr("%d/%d", held, cell.count), 22, {at.x, -50}, enough ? color::kGreen : color::kRed);
    canCompose = canCompose && enough;
    // The scarcest material sets the limit: 7 held with 3 needed allows 7 / 3 = 2. A count of zero
    // sets no limit and is skipped, which also avoids dividing by zero.
    if (cell.count > 0) mSynthesisMaxCount = std::min(mSynthesisMaxCount, held / cell.count);
  }
  const int products = static_cast<int>(found->synthetics.size());
  for (int index = 0; index < products; ++index) {
    const ItemCell& cell = found->synthetics[index];
    const Point at{firstCentredX(products) + 100.f * static_cast<float>(index), -230};
    addSprite(shown, "BagGrid.png", at);
    CItemButton& button = addItemButton(shown, cell.itemId, at);
    button.addHandler(ControlEvent::TouchDown, [this](Control* sender) { onSynItemDescTochDownClicked(sender); });
    button.addHandler(ControlEvent::TouchUpInside,
                      [this](Control* sender) { onSynItemDescTouchUpInsideClicked(sender); });
    button.addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                      [this](Control* sender) { onSynItemDescTouchUpOutsideClicked(sender); });
    addLabel(shown, Utils::makeStr("%d", cell.count), 22, {at.x, -280}, color::kGreen);
  }

  // Without a main role the level counts as not reached and gold as 0, so both buttons end up
  // disabled.
  const bool levelReached = World::mMainRole && World::mMainRole->getLvl() >= found->synthesis_lvl;
  Label& level = label(kPanel, kRecipeBlock, kLevel);
  level.setString(Utils::makeStr("%d", found->synthesis_lvl));
  level.setColor(levelReached ? kMet : color::kRed);
  canCompose = canCompose && levelReached;
  const std::int64_t gold = World::mMainRole ? World::mMainRole->getGold() : 0;
  if (found->synthesis_gold > 0) {
    // The minimum is taken in 64 bits because the gold quotient may not fit an int; the result
    // never exceeds the earlier limit, so the cast is lossless.
    mSynthesisMaxCount = static_cast<int>(std::min<std::int64_t>(mSynthesisMaxCount, gold / found->synthesis_gold));
  }
  Label& goldLabel = label(kPanel, kRecipeBlock, kGold);
  goldLabel.setString(Utils::makeStr("%d", found->synthesis_gold));
  goldLabel.setColor(gold >= found->synthesis_gold ? kMet : color::kRed);
  canCompose = canCompose && gold >= found->synthesis_gold;
  // Composing all is offered only from two times upwards, since for one it would equal the plain
  // button.
  setSynthesisImageState(canCompose, mSynthesisMaxCount > 1 && levelReached);
}

void EquipTransformationUI::deleteSynthesisScrollView() {
  if (!mSynthesisScrollView) return;
  // The member is nulled before the view leaves its parent, so it never points to a removed view
  // and a second call does nothing.
  std::exchange(mSynthesisScrollView, nullptr)->removeFromParent();
  node(kPageNode).setDepth(1);
  node(kInlayPanel).setDepth(1);
}

// The list hint and the recipe block take turns. The block is moved out of sight, not hidden, and
// returns to its fixed place.
void EquipTransformationUI::setSynthesisTipsIsShow(bool show) {
  node(kPanel, kListHint).setVisible(show);
  node(kPanel, kRecipeBlock).setPosition(show ? kFarAway : Point(-222, -160));
}

// When composing all is not possible, its button and mark vanish and the plain button and caption
// move from x 90 to the centre.
void EquipTransformationUI::setSynthesisImageState(bool canCompose, bool canComposeAll) {
  MenuItem& compose = menuItem(kPanel, kRecipeBlock, kButtons, kCompose);
  compose.setEnabled(canCompose);
  MenuItem& all = menuItem(kPanel, kRecipeBlock, kButtons, kComposeAll);
  all.setVisible(canComposeAll);
  all.setEnabled(canComposeAll);
  node(kPanel, kRecipeBlock, kComposeAllMark).setVisible(canComposeAll);
  compose.setPosition({canComposeAll ? 90.f : 0.f, 0});
  node(kPanel, kRecipeBlock, kComposeCaption).setPosition({canComposeAll ? 90.f : 0.f, -330});
}

void EquipTransformationUI::onMenuItemCombineClicked(Node* sender) {
  req_composeItem request;
  request.recipeId = mSynthesisId;
  request.count = 1;
  Tcp::send(request);
  // Blocks a second press for the same request. The button is enabled again when
  // setSynthesisImageState next runs with a recipe that can be composed.
  if (auto* item = dynamic_cast<MenuItem*>(sender)) item->setEnabled(false);
  // These keep what the request was sent for, because opening another recipe changes mSynthesisId.
  mPendingMaterialId = mSynthesisMaterialId;
  mPendingSynthesisId = mSynthesisId;
}

void EquipTransformationUI::onMenuItemCombineAllClicked(Node* sender) {
  req_composeItem request;
  request.recipeId = mSynthesisId;
  // The count is the one createSynthesisItemsUI calculated when it drew the recipe.
  request.count = mSynthesisMaxCount;
  Tcp::send(request);
  if (auto* item = dynamic_cast<MenuItem*>(sender)) item->setEnabled(false);
  mPendingMaterialId = mSynthesisMaterialId;
  mPendingSynthesisId = mSynthesisId;
}

void EquipTransformationUI::onSynRelationTochDownClicked(Control*) { mSynthesisDragging = true; }

// A release inside a row ends either a drag or a tap. After a drag the list snaps to a page;
// otherwise the recipe in the button's tag opens. The tag is read before the call, which removes
// the list holding that button.
void EquipTransformationUI::onSynRelationDragInsideClicked(Control* sender) {
  if (mSynthesisDragging) {
    PageSnap::adjustVerticalScrollView(mSynthesisScrollView, mSynthesisPageCount);
  } else {
    createSynthesisItemsUI(mSynthesisMaterialId, sender->getTag());
  }
  mSynthesisDragging = false;
}

void EquipTransformationUI::onSynRelationTouchUpInsideClicked(Control*) {
  mSynthesisDragging = false;
  PageSnap::adjustVerticalScrollView(mSynthesisScrollView, mSynthesisPageCount);
}

void EquipTransformationUI::setSynthesisItemDescShow(int item, Point at) {
  node(kPopUpHolder).setDepth(10);
  Node& tip = node(kPopUpHolder, kPopUpFrame, kProductTip);
  tip.setPosition(at);
  const ItemCfgDef* row = ItemCfg::getCfg(item);
  label(kPopUpHolder, kPopUpFrame, kProductTip, 2010).setString(row ? row->ReadStr("name") : std::string());
  bool keep = false;
  const std::string text = descOfMaterial(item, keep);
  // When descOfMaterial sets keep, the description label is left as it is.
  if (!keep) label(kPopUpHolder, kPopUpFrame, kProductTip, 2011).setString(text);
  std::string becomes;
  for (const int product : SynthesisCfg::getAllSynthesisByMaterialID(item)) {
    const ItemCfgDef* productRow = ItemCfg::getCfg(product);
    // The first product is introduced by kTextBecomes and later ones by kTextOr, so two products
    // read as becomes A or B. An item that makes nothing leaves the string empty, which clears the
    // text of the item shown before.
    becomes += (becomes.empty() ? localText(kTextBecomes) : localText(kTextOr)) +
               (productRow ? productRow->ReadStr("name") : std::string());
  }
  label(kPopUpHolder, kPopUpFrame, kProductTip, 2012).setString(becomes);
}

void EquipTransformationUI::setSynthesisItemDescHide() {
  node(kPopUpHolder, kPopUpFrame, kProductTip).setPosition(kFarAway);
}

void EquipTransformationUI::onSynItemDescTochDownClicked(Control* sender) {
  // The tip is offset from the button's position within its parent: a first product of two, at
  // (-50, -230), puts it at (100, -80).
  setSynthesisItemDescShow(sender->getTag(), sender->getPosition() + Point(150, 150));
}

void EquipTransformationUI::onSynItemDescTouchUpInsideClicked(Control*) { setSynthesisItemDescHide(); }
void EquipTransformationUI::onSynItemDescTouchUpOutsideClicked(Control*) { setSynthesisItemDescHide(); }
