// The star-up tab: the owned wings, the bonus of the chosen one at its star level with what baptism adds, and the
// material and chance of the next star.

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/role/WingsCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/wing/WingMgr.h"
#include "features/wing/WingUI.h"
#include "uilogic/Tips.h"

using namespace engine;

namespace {

// The labels of the bonuses run from 2001 to 2011, and what baptism adds to each has its label
// 1000 higher: 2004 goes with 3004. kPower and kStarButton are both 10 without clashing, as they
// lie under different parents.
enum Tag {
  kStarPanel = 200,
  kBonuses = 2000,
  kFirstBonus = 2001,
  kLastBonus = 2011,
  kBaptizeOffset = 1000,
  kPower = 10,
  kModelHolder = 1100,
  kStarGroup = 1110,
  kStarLevel = 1113,
  kMaterialHolder = 1111,
  kCount = 1115,
  kStarButtonMenu = 1117,
  kStarButton = 10,
  kChance = 1118,
};
enum TextId { kTextNoWing = 68355, kTextTopStar = 68196 };
enum TabButton { kStarTab = 1002 };
constexpr int kBonusCount = kLastBonus - kFirstBonus + 1;

WingMgr& wings() { return *WingMgr::mCurrent; }

}  // namespace

void WingUI::onWingPsychicUIClicked() {
  // The list is refreshed before the test, so its number of cells is right even when the tab is
  // refused.
  mGrowUpView->refreshContainerContent(true, static_cast<int>(mOwnedWingIds.size()));
  if (!ownsAWing()) return failTip(kTextNoWing);
  mMode = kStarUp;
  // Taking the front needs a wing in the list, hence the test above. The wing must be set before
  // addBaptizePro2GrownupUI, which reads it from mStarUpWing.
  mStarUpWing = mOwnedWingIds.front();
  showPropertyAdd(mStarUpWing);
  addBaptizePro2GrownupUI();
  changeWingForShow(mGrowUpModel, wings().getWingsResIDByWingsId(mStarUpWing));
  showPanel(kStarPanel, kStarTab);
  showLists(false, true, false, false);
}

// The baptism tab and the star-up tab share this list, and the mode decides whose wing the touch
// sets. Cells beyond the owned wings, an id of 0 and a wing without a row are ignored.
void WingUI::onGrowUpTapped(int index) {
  if (index >= std::ssize(mOwnedWingIds)) return;
  const int wingId = mOwnedWingIds[index];
  if (wingId == 0 || !WingsInforCfg::getWingsInfor(wingId)) return;
  if (mMode == kBaptize) {
    mBaptizeWing = wingId;
    return askForWingBaptizeInfo(wingId);
  }
  if (mMode != kStarUp) return;
  showPropertyAdd(wingId);
  mStarUpWing = wingId;
  changeWingForShow(mGrowUpModel, wings().getWingsResIDByWingsId(wingId));
  askForWingBaptizeInfo(wingId);
}

void WingUI::refreshAfterStarup(int wingId) { showPropertyAdd(wingId); }

// Shows the bonus at the present star and the price of the next one. A wing that is not owned or
// has no row leaves the panel unchanged.
void WingUI::showPropertyAdd(int wingId) {
  const obj_wing_info* owned = wings().getOwnWingByModID(wingId);
  const WingsInforDef* row = WingsInforCfg::getWingsInfor(wingId);
  if (!owned || !row) return;
  const int star = owned->starLvl;
  const auto bonus = [&](int tag) -> Label& { return label(kStarPanel, kBonuses, tag); };
  bonus(2001).setString(Utils::makeStr("+%d", row->getAddHpByLvl(star)));
  bonus(2002).setString(Utils::makeStr("+%d", row->getAddAtkByLvl(star)));
  bonus(2003).setString(Utils::makeStr("+%d", row->getAddDefByLvl(star)));
  // Hit, dodge and critical are shown tenfold and rounded: 1.26 reads +13. The baptism figures
  // beside them are cut off instead.
  bonus(2004).setString(Utils::makeStr("+%.0f", row->getAddHitByLvl(star) * 10.0));
  bonus(2005).setString(Utils::makeStr("+%.0f", row->getAddDodgeByLvl(star) * 10.0));
  bonus(2006).setString(Utils::makeStr("+%.0f", row->getAddCriByLvl(star) * 10.0));
  // Done after the texts are set, because the place depends on their width: a bonus at x 40 that
  // is 60 wide puts the baptism figure at 102.
  for (int tag = kFirstBonus; tag <= kLastBonus; ++tag) {
    const Label& named = bonus(tag);
    bonus(tag + kBaptizeOffset).setPositionX(named.getContentSize().width + named.getPositionX() + 2);
  }
  label(kStarPanel, kBonuses, kPower).setString(Utils::makeStr("%d", owned->power));
  label(kStarPanel, kModelHolder, kStarGroup, kStarLevel).setString(Utils::makeStr("%d", star));

  engine::Node& holder = node(kStarPanel, kModelHolder, kStarGroup, kMaterialHolder);
  holder.removeAllChildren();
  addMaterialIcon(holder, row->star_up_material);

  // Material and chance are listed under the star to be reached, so a wing at star 3 reads the
  // entries of 4.
  const int need = WingsUpStarCfg::getNeedMateriaCountlByLvl(star + 1);
  const int have = World::mMainRole->mBackBag->GetItemNum(row->star_up_material);
  Label& count = label(kStarPanel, kModelHolder, kStarGroup, kCount);
  Label& chance = label(kStarPanel, kModelHolder, kStarGroup, kChance);
  MenuItem& button = menuItem(kStarPanel, kModelHolder, kStarGroup, kStarButtonMenu, kStarButton);
  count.setDepth(1000);
  // The top star returns before the division below, so the need of a star beyond the top is never
  // divided by.
  if (star >= row->max_star_lvl) {
    mStarBar->setPercentage(100);
    count.setString(localText(kTextTopStar));
    chance.setString("0%");
    button.setEnabled(false);
    return;
  }
  // The casts keep the fraction: 5 of 20 gives 25, where whole numbers would give 0.
  mStarBar->setPercentage(static_cast<float>(have) / static_cast<float>(need) * 100);
  count.setString(Utils::makeStr("%d/%d", have, need));
  button.setEnabled(have >= need);
  chance.setString(Utils::makeStr("%d%s", WingsUpStarCfg::getProbabilityByLvl(star + 1), "%"));
}

// What baptism adds, summed by property; each addition truncates the running total.
void WingUI::addBaptizePro2GrownupUI() {
  // The order is that of the labels from 2001 on, and the index k is used for both. Places 3 to 5
  // are hit, dodge and critical, which are shown tenfold, so moving a name means changing isRate
  // as well.
  static const char* const kNames[kBonusCount] = {"hp",      "atk",      "def",     "hit",      "dodge",  "cri",
                                                  "criHurt", "tenacity", "beatCri", "holyHurt", "holyDef"};
  int totals[kBonusCount] = {};
  for (const obj_wing_baptizeSlot* slot : wings().getCurreentProByWingid(mStarUpWing)) {
    for (int k = 0; k < kBonusCount; ++k) {
      if (slot->propName != kNames[k]) continue;
      const bool isRate = k >= 3 && k <= 5;
      // Two slots of 0.57 hit make 10 and not 11: the first gives 5.7, cut to 5, and the second
      // 10.7, cut to 10.
      totals[k] = static_cast<int>(static_cast<float>(totals[k]) + (isRate ? slot->value * 10 : slot->value));
    }
  }
  for (int k = 0; k < kBonusCount; ++k) {
    Label& added = label(kStarPanel, kBonuses, kFirstBonus + kBaptizeOffset + k);
    // A property that baptism does not touch gets a space, which also clears the figure of the
    // wing shown before.
    added.setString(totals[k] == 0 ? " " : Utils::makeStr("(%d)", totals[k]));
    const Label& named = label(kStarPanel, kBonuses, kFirstBonus + k);
    added.setPositionX(named.getContentSize().width + named.getPositionX() + 2);
  }
}

void WingUI::onMenuItemStarupClicked() { wings().reqWingsStarup(mStarUpWing); }

// The bar is drawn in place of the layout's picture, from which it is made.
void WingUI::createStarProgress() {
  // Has to run before a wing is shown, since showPropertyAdd uses mStarBar without a test.
  Sprite& picture = sprite(kStarPanel, kModelHolder, kStarGroup, 1114);
  mStarBar = make<ProgressBar>(picture.getImageName());
  // With the midpoint at the left edge and a change along x only, the bar fills from left to
  // right.
  mStarBar->setMidpoint({0, 0.5f});
  mStarBar->setBarChangeRate({1, 0});
  mStarBar->setPercentage(0);
  mStarBar->setScaleX(1.4f);
  mStarBar->setPosition(picture.getPosition());
  picture.getParent()->addChild(mStarBar, 1, 300);
  picture.setVisible(false);
}
