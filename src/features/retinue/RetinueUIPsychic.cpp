// The spirit-speak tab: the steps' places page by page, the bound pet and what the binding gives.

#include <cmath>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "config/pet/PetCfg.h"
#include "config/role/RetinueCfg.h"
#include "config/world/MonsterCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/widgets/ScrollView.h"
#include "features/retinue/PetListView.h"
#include "features/retinue/PsychicContainer.h"
#include "features/retinue/RetinueMgr.h"
#include "features/retinue/RetinueTags.h"
#include "features/retinue/RetinueUI.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;
using namespace retinueui;

namespace {

enum TextId { kTextFight = 68186, kTextFighting = 68187, kTextStep = 68193 };
// These values are also the tags of the labels under kGains, so they must stay in step with the
// layout.
enum Gain { kAttack = 1, kDefence = 2, kHp = 3, kHit = 4, kDodge = 5, kCrit = 6 };

constexpr Size kPage{840, 330};
constexpr float kHeadScale = 1.2f;
constexpr int kListDepth = 3;

RetinueMgr& retinues() { return *RetinueMgr::mCurrent; }

// Gives null both when there is no view yet and when its container is of another type, so callers
// need a single test.
PsychicContainer* slotsOf(ScrollView* view) {
  return view ? dynamic_cast<PsychicContainer*>(view->getContainer()) : nullptr;
}

/// Shown times ten and cut to a whole number, as every rate on these screens.
int tenths(float rate) { return saturatedInt(rate * 10.0f); }

}  // namespace

// Builds the view anew for the number of steps now open and leaves it at kFarAway;
// onMenuItemPsychicClicked moves it into sight.
void RetinueUI::initPsychicScrollView() {
  mPsychicPageCount = retinues().getCurrentRetinueMaxOpenStep();
  if (mPsychicView) mPsychicView->removeFromParent();
  auto* slots = make<PsychicContainer>(mPsychicPageCount);
  mPsychicView = make<ScrollView>(kPage, slots);
  mPsychicView->setDirection(ScrollDirection::Horizontal);
  mPsychicView->setContainerSize({kPsychicPageWidth * static_cast<float>(mPsychicPageCount), kPage.height});
  addChild(mPsychicView, 1);
  mPsychicView->setPosition(kFarAway);
  mPsychicView->setTouchEnabled(true);
  // The page shown last time is kept but held within the new range. Pages count from 1, and
  // std::clamp needs an upper bound that is not below the lower one, so this relies on at least
  // one open step.
  mCurrentPsychicPage = std::clamp(mCurrentPsychicPage, 1, mPsychicPageCount);
  // Page 1 gives offset 0 and page 3 gives minus two page widths. The content offset and the rest
  // offset are set to the same value here and in turnPsychicPage.
  const Point offset((1 - static_cast<float>(mCurrentPsychicPage)) * kPsychicPageWidth, 0);
  mPsychicView->setContentOffset(offset);
  mPsychicView->setRestOffset(offset);
  showChoosePetInfo(mCurrentPsychicPage);
  showStep(mCurrentPsychicPage);
  showSpiritSpeakProp(mCurrentPsychicPage);
}

// The view is built first, because it is used below without a test and the new container then has
// to be filled with the bound retinues.
void RetinueUI::onMenuItemPsychicClicked() {
  initPsychicScrollView();
  showTabPanel(MenusType::Psychic);
  mPsychicView->setPosition(panelHome() + kPsychicPlace);
  std::vector<const SpiritSpeakDef*> rows;
  RetinueCfg::getAllSpiritSpeakCfg(rows);
  // Bounded by both the open pages and the config rows, whichever are fewer. The step comes from
  // the row itself, not from the loop index, and a retinue id of 0 means that the place is left
  // empty.
  for (int i = 0; i < mPsychicPageCount && i < static_cast<int>(rows.size()); ++i) {
    const int step = rows[static_cast<std::size_t>(i)]->retinue_step;
    for (int pos = 0; pos < PsychicContainer::kPositions; ++pos) {
      const int retinueId = retinues().getRetinueIDByStepAndPos(step, pos);
      if (retinueId != 0) updateContentNode(retinueId, step, pos);
    }
  }
}

void RetinueUI::updateContentNode(int retinueId, int step, int pos) {
  if (PsychicContainer* slots = slotsOf(mPsychicView)) slots->updateContentNode(retinueId, step, pos);
}

// Puts the plain text back on the places of the open pages. Steps count from 1 and positions from
// 0; a place without a label is skipped.
void RetinueUI::resetFightLabelStr() {
  PsychicContainer* slots = slotsOf(mPsychicView);
  if (!slots) return;
  for (int step = 1; step <= mPsychicPageCount; ++step) {
    for (int pos = 0; pos < PsychicContainer::kPositions; ++pos) {
      if (Label* fight = slots->fightLabel(step, pos)) fight->setString(localText(kTextFight));
    }
  }
}

// Sets the text of a single place. With id 0, an unknown retinue or no label, the present text
// stays.
void RetinueUI::setFightLabelStrIsFight(int retinueId, int step, int pos) {
  const RetinueBiology* retinue = retinueId != 0 ? retinues().getRetinueBiologyByID(retinueId) : nullptr;
  PsychicContainer* slots = slotsOf(mPsychicView);
  Label* fight = slots ? slots->fightLabel(step, pos) : nullptr;
  if (retinue && fight) fight->setString(localText(retinue->getIsFighting() == 1 ? kTextFighting : kTextFight));
}

void RetinueUI::showStep(int step) {
  label(kPsychicPanel, kStepGroup, kStepLabel).setString(localText(kTextStep, step));
}

// Without an entry, a bound pet, a main role or the pet itself, the head is cleared and the
// coefficient becomes "0".
void RetinueUI::showChoosePetInfo(int step) {
  Node& holder = node(kPsychicPanel, kPetGroup, kPetHead);
  Label& coefficient = label(kPsychicPanel, kPetGroup, kPetCoef);
  const RetinueMosterInfo* entry = retinues().getRetinueMosterInfoByStep(step);
  const PetMonster* pet =
      entry && entry->petId != 0 && World::mMainRole ? World::mMainRole->getPetByID(entry->petId) : nullptr;
  if (!pet) {
    holder.removeAllChildren();
    coefficient.setString("0");
    return;
  }
  const PetCfgDef* row = PetCfg::getCfg(pet->mPetTpltID);
  const MonsterCfgDef* monster = MonsterCfg::getCfg(pet->getMonterTpltID());
  // Both rows are checked before the holder is emptied, so a missing row leaves the head and
  // coefficient as they were.
  if (!row || !monster) return;
  holder.removeAllChildren();
  Sprite& head = addSprite(holder, monster->monsterHead);
  head.setScale(kHeadScale);
  coefficient.setString(Utils::makeStr("%0.1f", static_cast<double>(row->getSpiritSpeakCoef())));
}

// A step without an entry shows "+0" for every gain. Hit, dodge and crit go through tenths, so a
// hit of 2.5 appears as "+25", while the other three are shown unscaled.
void RetinueUI::showSpiritSpeakProp(int step) {
  const RetinueMosterInfo* entry = retinues().getRetinueMosterInfoByStep(step);
  const std::array<std::pair<int, int>, 6> gains{{
      {kAttack, entry ? entry->Atk : 0},
      {kDefence, entry ? entry->Def : 0},
      {kHp, entry ? entry->Hp : 0},
      {kHit, entry ? tenths(entry->Hit) : 0},
      {kDodge, entry ? tenths(entry->Dodge) : 0},
      {kCrit, entry ? tenths(entry->Cri) : 0},
  }};
  for (const auto& [tag, value] : gains)
    label(kPsychicPanel, kPetGroup, kGains, tag).setString(Utils::makeStr("+%d", value));
}

void RetinueUI::snapPsychicPages(bool full) {
  if (!mPsychicView) return;
  int page = 0;
  PageSnap::adjustScrollView(mPsychicView, mPsychicPageCount, &page);
  // PageSnap counts pages from 0 and this class counts them from 1. With full false, the pet's
  // head and coefficient are not redrawn.
  mCurrentPsychicPage = page + 1;
  if (full) showChoosePetInfo(mCurrentPsychicPage);
  showStep(mCurrentPsychicPage);
  showSpiritSpeakProp(mCurrentPsychicPage);
}

void RetinueUI::onMenuItemPRRightClicked() {
  if (mCurrentPsychicPage < mPsychicPageCount) turnPsychicPage(1);
}

void RetinueUI::onMenuItemPRLeftClicked() {
  if (mCurrentPsychicPage > 1) turnPsychicPage(-1);
}

// Does no range check of its own; the two arrow handlers test for the first and last page before
// they call it with -1 or 1.
void RetinueUI::turnPsychicPage(int step) {
  mCurrentPsychicPage += step;
  if (mPsychicView) {
    const Point offset((1 - static_cast<float>(mCurrentPsychicPage)) * kPsychicPageWidth, 0);
    mPsychicView->setContentOffset(offset);
    mPsychicView->setRestOffset(offset);
  }
  showChoosePetInfo(mCurrentPsychicPage);
  showStep(mCurrentPsychicPage);
  showSpiritSpeakProp(mCurrentPsychicPage);
}

void RetinueUI::onMenuItemPetChooseClicked() {
  // Set before the list is made, so the flag already holds while the list is created and filled.
  mChoosePet = true;
  initPetListView();
}

// Makes a new list on each call, unlike the training list, which is kept and reused.
void RetinueUI::initPetListView() {
  PetListView* list = PetListView::create(this);
  addChild(list, kListDepth);
  list->setPosition(0, 0);
  list->addDatas();
  list->setTouchEnabled(true);
}
