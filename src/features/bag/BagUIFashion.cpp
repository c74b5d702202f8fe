// The fashion page, the fashion tip, the bag's own model of the hero, and the wardrobe's level.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/role/WeaponEnchantCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/BagUI.h"
#include "features/bag/FashionTableView.h"
#include "features/bag/WardrobeAwardTableView.h"
#include "features/wardrobe/Wardrobe.h"
#include "features/wing/Wing.h"
#include "graph/Graph.h"

using namespace engine;

namespace {

// Browses the wardrobe's fashions and shows them on models of the hero. Opening the page sorts the
// fashions and fills the tables. Picking one previews it on mFashionModel and records its id in
// mClickedFashion, which the wear button later turns into a request to the wardrobe manager. The
// hero on the equipment page is a separate model, mRoleModel, dressed from what the wardrobe says
// is worn and not from the preview. A body change replaces either model outright, so weapon, glow
// and wings have to be put on again afterwards.
enum Tag {
  kPage = 10000,
  kModelFrame = 1100,
  kFashionName = 1101,
  kPageButtons = 1300,
  kPageMenu = 1301,
  kDescription = 1400,
  kDescText = 1401,
  kTargetText = 1402,
  kWearMenu = 1403,
  kWearButton = 1404,
  kWearCaption = 1405,
  kEquipPage = 1700,
  kModelHolder = 1705,
  kSlotLayer = 1710,
  kFashionTip = 1500,
};
enum TextId {
  kTextJob = 11060,
  kTextPutOn = 11061,
  kTextTakeOff = 11062,
  kTextNotOwned = 66224,
  kTextWorn = 66225,
  kTextWear = 66226,
};
// Hiding here means moving a node out to this point. Its visibility flag is not touched, so
// showing it again takes nothing but a new position.
constexpr Point kFarAway{6000, 6000};

// Dereferences the current manager without a check, so call it only while one exists.
WardrobeMgr& wardrobe() { return *WardrobeMgr::mCurrent; }

/// The hero in a fashion, standing and facing the middle of the page.
Graph* modelOf(const ItemCfgDef& item) {
  // The model comes back without a parent; the caller has to add it to a node and keep the
  // pointer.
  Graph* model = Graph::create(item.ReadInt("res_id"), ObjType::Role);
  model->loadAnimate();
  model->createRoleSkeletonDataCopy(0);
  model->runAnimation("stand", true, false);
  model->setPosition(0, -25);
  // Negating the horizontal scale mirrors the figure and keeps its size: 1 becomes -1.
  if (!model->isFaceLeft()) model->setScaleX(-model->getScaleX());
  return model;
}

/// The glow of the weapon's enchantment, when it has one.
void restartGlow(Graph& model) {
  const MainRole& role = *World::mMainRole;
  // An id of 0 means no glow, and the model is then left as it is.
  if (const int glow = WeaponEnchantCfg::getResourcesId(role.getEnchantId(), role.getEnchantLvl(), role.getJob())) {
    // The same model comes through here again when just the weapon changes, so a running glow is
    // stopped before the new one starts.
    model.stopWeaponEnchant();
    model.startWeaponEnchant(glow);
  }
}

// Gives 0 for a part that has no fashion of its own, which callers read as nothing worn.
int wornOf(BodyPart part) {
  switch (part) {
    case BodyPart::WholeBody: return wardrobe().getCurrentBodyFashion();
    case BodyPart::Weapon: return wardrobe().getCurrentWeaponFashion();
    case BodyPart::TownBody: return wardrobe().getCurrentCityBodyFashion();
    default: return 0;
  }
}

}  // namespace

void BagUI::setFashionNodeIsShow(bool show) {
  if (!show) {
    node(kPage).setPosition(kFarAway);
    mFashionTableView->setPosition(kFarAway);
    mFashionAwardTableView->setPosition(kFarAway);
    // The two fashion tables are emptied as well as moved; the wardrobe award tables below are
    // just moved.
    mFashionTableView->deletAllDatas();
    mFashionAwardTableView->deletAllDatas();
    mWardrobeAwardTableView->setPosition(kFarAway);
    mNextWardrobeAwardTableView->setPosition(kFarAway);
    return;
  }
  node(kPage).setPosition(World::getWidth() / 2, World::getHeight() * 0.826f);
  mFashionTableView->setPosition({});
  mFashionAwardTableView->setPosition({});
  // What was bought or has expired since the last opening moves to its place.
  if (WardrobeMgr::mCurrent) {
    wardrobe().sortFashionData(BodyPart::WholeBody);
    wardrobe().sortFashionData(BodyPart::Weapon);
  }
  initFashionControl();
  refreshWardrobeTable();
  // Parked after the refresh, so the page opens without the next level's awards whatever the calls
  // above did to that table.
  mNextWardrobeAwardTableView->setPosition(kFarAway);
}

// Makes the three part buttons act as tabs: the chosen one is disabled and the others enabled. For
// Weapon, 1303 goes dead while 1302 and 1304 can be pressed.
void BagUI::setBadyFashionImageEnable(BodyPart part) {
  static constexpr std::pair<BodyPart, int> kButtons[] = {
      {BodyPart::WholeBody, 1302}, {BodyPart::Weapon, 1303}, {BodyPart::TownBody, 1304}};
  // Without this return, a part that has no button would enable all three and leave no tab marked
  // as chosen.
  if (std::ranges::none_of(kButtons, [part](const auto& button) { return button.first == part; })) return;
  for (const auto& [buttonPart, tag] : kButtons)
    menuItem(kPage, kPageButtons, kPageMenu, tag).setEnabled(buttonPart != part);
}

void BagUI::chooseFashionPage(BodyPart part) {
  if (!WardrobeMgr::mCurrent) return;
  setBadyFashionImageEnable(part);
  // addDatas takes no part, so the table has to be told which one before it is filled.
  mFashionTableView->setPart(part);
  mFashionTableView->addDatas();
}

// An id of 0 means "keep what is shown". mCurrentCityBodyFashionid is nonzero while the preview
// wears a town fashion. Say body 500 is shown and then town fashion 700: a later call with body 0
// and weapon 900 rebuilds body 500, clears the town id and puts weapon 900 in its hand.
void BagUI::showFashionModel(int bodyId, int weaponId, BodyPart part) {
  Node& frame = node(kPage, kModelFrame);
  // Looks the row up before touching the old model, so an unknown id leaves the preview standing.
  // On success the old model is detached and mFashionModel points to the new one.
  const auto rebuild = [&](int fashionId) {
    const ItemCfgDef* item = ItemCfg::getCfg(fashionId);
    if (!item) return false;
    if (Graph* old = mFashionModel) old->removeFromParent();
    Graph* model = modelOf(*item);
    frame.addChild(model, 1);
    // The model is added at depth 1, so the name at depth 10 is drawn over it.
    node(kPage, kModelFrame, kFashionName).setDepth(10);
    mFashionModel = model;
    return true;
  };
  const ObjJob job = World::mMainRole->getJob();
  if (part == BodyPart::WholeBody || part == BodyPart::Weapon) {
    // Leaving a town fashion needs a rebuild even when the body id has not changed, because the
    // model on show is the town one.
    if (mCurrentCityBodyFashionid != 0) {
      if (bodyId != 0) mCurrentBadyFashionid = bodyId;
      // On failure the town id stays set, so the next call tries the rebuild again.
      if (!rebuild(mCurrentBadyFashionid)) return;
      mCurrentCityBodyFashionid = 0;
    } else if (bodyId != 0 && bodyId != mCurrentBadyFashionid) {
      mCurrentBadyFashionid = bodyId;
      if (!rebuild(bodyId)) return;
    }
    Graph* model = mFashionModel;
    if (!model) return;
    // From here on the steps run for a reused model as well as a fresh one, which carries no glow,
    // wings or chosen weapon yet.
    restartGlow(*model);
    model->setCityFashion(false);
    if (WingMgr::mCurrent && WingMgr::mCurrent->wornWing() != 0) {
      model->startShowWingsEffect(WingMgr::mCurrent->getCurrentWingsResID(), job, World::mMainRole->getSex());
    }
    if (weaponId != 0) mCurrentWeaponFashionid = weaponId;
    // The first entry of the weapon list is the default look. It stands for the hero's real
    // weapon, so the model comes from the role and not from the fashion id.
    const bool defaultWeapon = mCurrentWeaponFashionid == wardrobe().getFashionDataByIndex(0, BodyPart::Weapon).id;
    model->changeCloth(BodyPart::Weapon,
                       defaultWeapon ? WardrobeMgr::getWeapModelByMainRole() : mCurrentWeaponFashionid, job);
  } else if (part == BodyPart::TownBody && bodyId != 0 && bodyId != mCurrentCityBodyFashionid) {
    mCurrentCityBodyFashionid = bodyId;
    if (rebuild(bodyId)) mFashionModel->setCityFashion(true);
  }
}

void BagUI::showFashionDesc(int fashionId, BodyPart part) {
  const ItemCfgDef* item = ItemCfg::getCfg(fashionId);
  if (!item) return;
  label(kPage, kModelFrame, kFashionName).setString(item->ReadStr("name"));
  // The wear button acts on this id, so it must match the description on show.
  mClickedFashion = fashionId;
  label(kPage, kDescription, kDescText).setString(item->shownDesc());
  label(kPage, kDescription, kTargetText).setString(item->ReadStr("tarname"));
  MenuItem& wear = menuItem(kPage, kDescription, kWearMenu, kWearButton);
  Label& caption = label(kPage, kDescription, kWearCaption);
  const int worn = wornOf(part);
  const bool owned = wardrobe().getFashionByID(fashionId).state == FashionData::kOwned;
  // A fashion that nothing can be done with has no button, rather than one without a word on it.
  const auto show = [&](int text, bool enabled) {
    caption.setString(text ? localText(text) : std::string());
    wear.setVisible(text != 0);
    wear.setEnabled(enabled && text != 0);
  };
  // A worn body or weapon fashion gets a dead button, since it is left by wearing another or the
  // default. Rows marked isoriginal can be worn without being owned.
  if (part == BodyPart::WholeBody || part == BodyPart::Weapon) {
    if (fashionId == worn) return show(kTextWorn, false);
    if (item->ReadInt("isoriginal") == 1 || owned) return show(kTextWear, true);
    return show(kTextNotOwned, false);
  }
  // A worn town fashion can be taken off directly, so its button stays live.
  if (part == BodyPart::TownBody) {
    if (fashionId == worn) return show(kTextTakeOff, true);
    return owned ? show(kTextWear, true) : show(kTextNotOwned, false);
  }
  show(0, true);
}

void BagUI::showFashinAddValue(int fashionId) {
  mFashionAwardTableView->deletAllDatas();
  mFashionAwardTableView->setFashionID(fashionId);
  mFashionAwardTableView->addDatas();
}

void BagUI::freshFashionTableView(int fashionId) { mFashionTableView->refreshData(fashionId); }

void BagUI::onMenuItemBuyFashinClicked() {
  const ItemCfgDef* item = ItemCfg::getCfg(mClickedFashion);
  if (!item || !WardrobeMgr::mCurrent) return;
  const std::string where = item->ReadStr("body_part");
  // Every body_part text other than the two named here is treated as a weapon.
  const BodyPart part = where == "whole_body"  ? BodyPart::WholeBody
                        : where == "city_body" ? BodyPart::TownBody
                                               : BodyPart::Weapon;
  if (part == BodyPart::TownBody) {
    // The button is a toggle for town fashions: the worn one comes off, another one goes on.
    if (mClickedFashion == wardrobe().getCurrentCityBodyFashion()) return wardrobe().reqTakeoffFashion(part);
    return wardrobe().reqPutonFashion(mClickedFashion, part);
  }
  // Taking one off puts the default on again.
  if (mClickedFashion == wardrobe().getFashionDataByIndex(0, part).id) return wardrobe().reqTakeoffFashion(part);
  wardrobe().reqPutonFashion(mClickedFashion, part);
}

// In the bag the tip has two buttons, the main one shifted left to -56 to make room. For a worn
// fashion the second is hidden and the main one sits at 0 with the take-off caption.
void BagUI::setFashionShowImage(const EquipInfo& info, bool inBag) {
  const ItemCfgDef* item = ItemCfg::getCfg(info.itemId);
  if (!item) return;
  const auto at = [this](int tag) -> Node& { return node(kEquipPage, kSlotLayer, kFashionTip, tag); };
  label(kEquipPage, kSlotLayer, kFashionTip, 1501).setString(item->ReadStr("name"));
  label(kEquipPage, kSlotLayer, kFashionTip, 1502).setString(localText(kTextJob) + item->ReadStr("job_name"));
  label(kEquipPage, kSlotLayer, kFashionTip, 1503).setString(item->shownDesc());
  Node& main = node(kEquipPage, kSlotLayer, kFashionTip, 1504, 1505);
  auto& second = menuItem(kEquipPage, kSlotLayer, kFashionTip, 1504, 1506);
  Label& mainCaption = label(kEquipPage, kSlotLayer, kFashionTip, 1507);
  main.setPosition(inBag ? -56 : 0, 0);
  mainCaption.setPositionX(inBag ? -56 : 0);
  mainCaption.setString(localText(inBag ? kTextPutOn : kTextTakeOff));
  second.setVisible(inBag);
  second.setEnabled(inBag);
  at(1508).setVisible(inBag);
}

void BagUI::onMenuItemSellFashionClicked() {
  const int index = grid().mSelectedIndex;
  const BackBag& bag = *World::mMainRole->mBackBag;
  if (index < 0 || index >= bag.getCapacity()) return;
  const ItemGroup& stack = bag.getItem(index);
  const ItemCfgDef* item = ItemCfg::getCfg(stack.itemId);
  // The sale dialog works from these three fields, so they are set before it opens. An item
  // without a row is priced at 0.
  mSellMaxCount = stack.count;
  mSellUnitPrice = item ? item->ReadInt("sgold") : 0;
  mSelectedGrid = index;
  showToCelldialog(false);
}

// The id matters for weapons alone; body changes read the worn fashion from the wardrobe.
void BagUI::changeMainRoleCloth(BodyPart part, int id) {
  if (part == BodyPart::WholeBody || part == BodyPart::TownBody) changeBodyFashion(part);
  if (part == BodyPart::Weapon) changeWeapFashion(id);
}

void BagUI::changeBodyFashion(BodyPart part) {
  if (!WardrobeMgr::mCurrent) return;
  const int fashion = part == BodyPart::WholeBody  ? wardrobe().getCurrentBodyFashion()
                      : part == BodyPart::TownBody ? wardrobe().getCurrentCityBodyFashion()
                                                   : 0;
  const ItemCfgDef* item = ItemCfg::getCfg(fashion);
  // With no fashion worn, or no row for it, the present model stays.
  if (!item) return;
  if (Graph* old = mRoleModel) old->removeFromParent();
  Graph* model = modelOf(*item);
  node(kEquipPage, kModelHolder).addChild(model);
  // Stored before the weapon step below, because changeWeapFashion works on mRoleModel.
  mRoleModel = model;
  model->setCityFashion(part == BodyPart::TownBody);
  if (part == BodyPart::WholeBody) changeWeapFashion(WardrobeMgr::getWeapModelByMainRole());
  // The new model has no wings, so both the wings and their refinement effect are started again.
  if (WingMgr::mCurrent && WingMgr::mCurrent->wornWing() != 0) {
    const MainRole& role = *World::mMainRole;
    model->startShowWingsEffect(WingMgr::mCurrent->getCurrentWingsResID(), role.getJob(), role.getSex());
    model->showWingsRefinementEffect(WingsStageCfg::getWingsRefinementResID(WingMgr::mCurrent->refinementStage()));
  }
}

// The argument is used just while the default fashion is worn. If the default is 300, wearing 300
// shows weaponModel, and wearing 305 shows 305 itself.
void BagUI::changeWeapFashion(int weaponModel) {
  Graph* model = mRoleModel;
  if (!model || !WardrobeMgr::mCurrent) return;
  const int fashion = wardrobe().getCurrentWeaponFashion();
  const bool isDefault = fashion == wardrobe().getFashionDataByIndex(0, BodyPart::Weapon).id;
  model->changeCloth(BodyPart::Weapon, isDefault ? weaponModel : fashion, World::mMainRole->getJob());
  restartGlow(*model);
}
