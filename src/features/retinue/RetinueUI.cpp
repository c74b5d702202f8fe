/*
 * Runs the frame of a tabbed screen: the constructor ties the layout's button names to methods,
 * onEnter() subscribes to the manager's events and builds the tabs' views, and onExit() drops the
 * subscriptions. Clicks mostly go out as requests to RetinueMgr, and the events that come back
 * redraw the part they concern. Changing tabs moves panels and scroll views on or off the screen
 * instead of destroying them, so touch handling tests which views exist. Pages count from 0 in the
 * snapping code but from 1 in several setters, so conversions happen where the two meet.
 */
#include "features/retinue/RetinueUI.h"

#include "config/role/ItemCfg.h"
#include "config/role/RetinueCfg.h"
#include "core/World.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "features/retinue/RetinueEvents.h"
#include "features/retinue/RetinueMgr.h"
#include "features/retinue/RetinueMosterListView.h"
#include "features/retinue/RetinueTags.h"
#include "graph/Graph.h"
#include "hooks/RedDots.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;
using namespace retinueui;

ZORQ_SCREEN(RetinueUI, .layout = "RetinueUI.layout", .depth = 140, .mode = ScreenMode::Full);

RetinueUI::RetinueUI() {
  on("onMenuItemCloseClicked", &RetinueUI::onMenuItemCloseClicked);
  on("onMenuItemCollectRetinueClicked", &RetinueUI::onMenuItemCollectRetinueClicked);
  on("onMenuItemPsychicClicked", &RetinueUI::onMenuItemPsychicClicked);
  on("onMenuItemFeedClicked", &RetinueUI::onMenuItemFeedClicked);
  on("onMenuItemSkillClicked", &RetinueUI::onMenuItemSkillClicked);
  on("onMenuItemBagClicked", &RetinueUI::onMenuItemBagClicked);
  on("onMenuItemLeftClicked", &RetinueUI::onMenuItemLeftClicked);
  on("onMenuItemRightClicked", &RetinueUI::onMenuItemRightClicked);
  on("onMenuItemDILeftClicked", &RetinueUI::onMenuItemDILeftClicked);
  on("onMenuItemDIRightClicked", &RetinueUI::onMenuItemDIRightClicked);
  on("onMenuItemBasicRetinueClicked", &RetinueUI::onMenuItemBasicRetinueClicked);
  on("onMenuItemHighRetinueClicked", &RetinueUI::onMenuItemHighRetinueClicked);
  on("onMenuItemCoolTimeClicked", &RetinueUI::onMenuItemCoolTimeClicked);
  on("onMenuItemCloseScrollViewClicked", &RetinueUI::onMenuItemCloseScrollViewClicked);
  on("onMenuItemSucceedLeftClicked", &RetinueUI::onMenuItemSucceedLeftClicked);
  on("onMenuItemSucceedRightClicked", &RetinueUI::onMenuItemSucceedRightClicked);
  on("onMenuItemCloseTipsClicked", &RetinueUI::hideItemTips);
  // The capital T makes this a second key, not a repeat of the line above. The closing list
  // further down names both spellings, so removing either binding would leave an entry there
  // without its handler.
  on("onMenuITemCloseTipsClicked", &RetinueUI::hideItemTips);
  on("onMenuItemPreClicked", &RetinueUI::onMenuItemPreClicked);
  on("onMenuItemNextClicked", &RetinueUI::onMenuItemNextClicked);
  on("onMenuItemPetChooseClicked", &RetinueUI::onMenuItemPetChooseClicked);
  on("onMenuItemPRLeftClicked", &RetinueUI::onMenuItemPRLeftClicked);
  on("onMenuItemPRRightClicked", &RetinueUI::onMenuItemPRRightClicked);
  on("onMenuItemCompoundClicked", &RetinueUI::onMenuItemCompoundClicked);
  on("onMenuItemUpRetinueLvlClicked", &RetinueUI::onMenuItemUpRetinueLvlClicked);
  on("onMenuItemUpRetinueStarClicked", &RetinueUI::onMenuItemUpRetinueStarClicked);
  on("onMenuItemCompoundSkillClicked", &RetinueUI::onMenuItemCompoundSkillClicked);
  // Learning a skill and raising it share one handler, so a change to that handler affects both
  // buttons.
  on("onMenuItemUpdateSkillClicked", &RetinueUI::onMenuItemCompoundSkillClicked);
  on("onTakeOnEquipSkillImageClicked", &RetinueUI::onTakeOnEquipSkillImageClicked);
  on("onMenuItemTransformClicked", &RetinueUI::onMenuItemTransformClicked);
  on("onMenuItemCancelTransformClicked", &RetinueUI::onMenuItemCancelTransformClicked);
  on("onMenuItemDoTransformClicked", &RetinueUI::onMenuItemDoTransformClicked);
  on("onMenuItemClearUpClicked", &RetinueUI::onMenuItemClearUpClicked);
  // Escape closes an item's tip, then a summon's results, before the screen.
  closesPopUps({"onMenuItemCloseTipsClicked", "onMenuItemCloseScrollViewClicked", "onMenuITemCloseTipsClicked",
                "onMenuItemCancelTransformClicked"});
  // The bag code uses these four pointers without a null test, so the layout has to supply each of
  // these names.
  bind("mBagScrollView", mBagScrollView);
  bind("mPage1Sprite", mPage1Sprite);
  bind("mPage2Sprite", mPage2Sprite);
  bind("mShowSprite", mShowSprite);
  takeAllTouches(1);
  // The list is static and outlives the screen. Without this, grids chosen in an earlier visit
  // would still count as chosen when the screen opens again.
  mTransformMaterialIdVec.clear();
  MaskingButton::createMaskingButton(this, kMaskAway, kMaskTag, kModalPriority);
  // The mask is fetched by its tag, so this has to follow the call that creates it.
  mMask = getChildByTag(kMaskTag);
}

void RetinueUI::onEnter() {
  UILayer::onEnter();
  mHeard.on<RetinueComposed>([this](const RetinueComposed& made) { refreshRetinueTrainInfoList(made.entry); });
  // The second argument is `stop`, so false sets the animation of the current place going while
  // the answer is awaited.
  mHeard.on<RetinueSummonAsked>([this](const RetinueSummonAsked&) {
    startOrstopAnimationByIndex(currentCollectPage(), false);
    setBasicAndHightMenuEnable(false);
  });
  mHeard.on<RetinueSummonRefused>([this](const RetinueSummonRefused&) {
    startOrstopAnimationByIndex(currentCollectPage(), true);
    setBasicAndHightMenuEnable(true);
    // Has to come after the buttons are turned on again: as long as a summon is awaited, this call
    // leaves them off.
    setCollectMenuIsEnable();
  });
  // Unlike a refusal, a success does not turn the summon buttons back on, because they stay off
  // until the results are closed. The award text is stored before the delayed list is requested.
  mHeard.on<RetinueSummoned>([this](const RetinueSummoned& summon) {
    startOrstopAnimationByIndex(currentCollectPage(), true);
    setSummonResult(summon.awardText);
    delayShowSuccessDropScrollView();
  });
  mHeard.on<RetinueCollectQuestFinished>(
      [this](const RetinueCollectQuestFinished&) { removeCollectRetinueQuestTips(); });
  // All labels are reset first so that the former fighter loses its mark. The place to mark is the
  // one last touched, not one carried by the event, so the touch has to be recorded before the
  // request goes out.
  mHeard.on<RetinueFightingChanged>([this](const RetinueFightingChanged& changed) {
    resetFightLabelStr();
    setFightLabelStrIsFight(changed.retinueId, getTouchStep(), getTouchPos());
  });
  mHeard.on<RetinueTrainListStale>([this](const RetinueTrainListStale&) { rebuildTrainList(); });
  mHeard.on<RetinueModelChanged>(
      [this](const RetinueModelChanged& changed) { refreshRetinueModel(changed.retinueId); });
  mHeard.on<RetinueTrainChanged>([this](const RetinueTrainChanged& changed) { reFreshTrainInfos(changed.retinueId); });
  mHeard.on<RetinueSummonCostsChanged>([this](const RetinueSummonCostsChanged&) {
    scheduleUpdateTimeInfo();
    showCoolCost();
    showRmbCost();
  });
  mHeard.on<RetinueMarksChanged>([this](const RetinueMarksChanged&) { isShowRedNodeSpr(); });
  // The list is rebuilt before it is copied, so the loop sees the new skill. Icons count from 1
  // and descriptions from 0: the entry at i = 2 updates icon 3 and description 2. Every icon is
  // redrawn, but just the entries of the learned family get their description refreshed.
  mHeard.on<RetinueSkillLearned>([this](const RetinueSkillLearned& learned) {
    freshSkillList();
    const std::vector<int> shown = shownSkills();
    for (std::size_t i = 0; i < shown.size(); ++i) {
      setSkillIconStata(static_cast<int>(i) + 1);
      if (RetinueMgr::skillFamily(shown[i]) == learned.family) {
        showSkillDescAndImageStataByServer(static_cast<int>(i));
      }
    }
  });
  mHeard.on<RetinueSkillEquipped>([this](const RetinueSkillEquipped& equipped) {
    setEquipSkillsShow();
    showSkillDescAndImageStataByServer(equipped.slot);
    setSelectEffectPos(-1);
  });
  mHeard.on<RetinueSpiritSpoken>([this](const RetinueSpiritSpoken& spoken) {
    const RetinueMosterInfo& entry = *spoken.entry;
    // The places are left alone while a pet is being chosen. The two calls after the loop use the
    // step that the page rests on, which need not be the step of the event's entry.
    if (!isChoosingPet()) {
      for (std::size_t i = 0; i < entry.slots.size(); ++i) {
        updateContentNode(entry.slots[i], entry.step, static_cast<int>(i));
      }
    }
    showChoosePetInfo(currentPsychicStep());
    showSpiritSpeakProp(currentPsychicStep());
  });
  uiMgr().moveTownHud(kParkingPlace);
  initUpgradeButton();
  initCollectRetinue();
  initPsychicScrollView();
  createProgressBars();
  initBagScrollview();
  initRetinueSkill();
  // Comes after the views are built, because it skips null pointers: a view created later would
  // miss being parked and could lie over the first tab.
  showTabPanel(MenusType::Collect);
  setMenuState(MenusType::Collect);
  scheduleUpdateTimeInfo();
  RetinueMgr& retinues = *RetinueMgr::mCurrent;
  mTrainList.clear();
  retinues.getShowRetinueTrainList(mTrainList);
  // The checks run before the dots are drawn, since isShowRedNodeSpr() merely copies the manager's
  // current answers onto them.
  retinues.checkHasNewPsychic();
  retinues.checkHasCanFeed();
  isShowRedNodeSpr();
  if (checkIsDoingTask()) {
    showCollectRetinueQuestTips();
  } else {
    removeCollectRetinueQuestTips();
  }
  createTipsBtn();
}

// The handlers capture this, so they are dropped before the base class takes the layer down. An
// event sent during that work then finds no handler here.
void RetinueUI::onExit() {
  mHeard.clear();
  UILayer::onExit();
}

// The empty point undoes the move to kParkingPlace made in onEnter(). Nothing after removeLayer()
// reads a field of the screen, so these steps do not rely on the screen outliving its removal.
void RetinueUI::onMenuItemCloseClicked() {
  uiMgr().removeLayer(this, true);
  uiMgr().moveTownHud({});
  RedDots::refresh("retinue");
}

// Tabs

void RetinueUI::showTabPanel(MenusType tab) {
  const Point home(World::getWidth() / 2, World::getHeight() * kPanelHeight);
  for (const auto& [type, tag] : kTabPanels) {
    Node& panel = node(tag);
    panel.setVisible(type == tab);
    panel.setPosition(type == tab ? home : kParkingPlace);
  }
  // The scroll views do not move with their panels. This function only sends away those of the
  // other tabs, so the click handler of the opened tab has to bring its own view back, as
  // onMenuItemBagClicked() does.
  if (tab != MenusType::Collect) {
    if (mCollectView) park(*mCollectView);
    if (mDropView) park(*mDropView);
  }
  if (tab != MenusType::Psychic && mPsychicView) mPsychicView->setPosition(kFarAway);
  if (tab != MenusType::Feed && mTrainListView) park(*mTrainListView);
  if (tab != MenusType::Bag && mBagScrollView) {
    park(*mBagScrollView);
    mBagScrollView->setContentOffset({});
    mBagScrollView->setRestOffset({});
  }
  if (tab != MenusType::Skill && mSkillView) mSkillView->setPosition(kSkillAway);
  // onTouchEnded() reads this to decide whether the bag's pages may be snapped.
  mTab = tab;
  setMenuState(tab);
  hideItemTips();
}

// The collection's view is rebuilt, and its pointer is cleared in between so that nothing reaches
// the removed view. The award view was parked when another tab opened, and showTabPanel() does not
// bring it back, so that is done here.
void RetinueUI::onMenuItemCollectRetinueClicked() {
  showTabPanel(MenusType::Collect);
  if (mCollectView) mCollectView->removeFromParent();
  mCollectView = nullptr;
  initCollectRetinue();
  if (mDropView) {
    mDropView->setPosition(World::getWidth() / 2 + kDropPlace.x, World::getHeight() * kPanelHeight + kDropPlace.y);
  }
}

// The open tab's item is disabled, which gives it the selected look and stops a second click. Feed
// is 3, so it disables the item tagged kTabMenu + 3 and enables the others.
void RetinueUI::setMenuState(MenusType tab) {
  for (int i = 1; i <= kTabCount; ++i)
    menuItem(kTabRoot, kTabMenu, kTabMenu + i).setEnabled(i != static_cast<int>(tab));
}

void RetinueUI::setAllMenuIsEnable(bool enabled) {
  // A disabled tab shows the selected look, so under the result list the tabs' menu refuses touches instead, and
  // only the selected tab still looks selected.
  menu(kTabRoot, kTabMenu).setEnabled(enabled);
  if (enabled) {
    // Starts at 2 because item 1 is Collect, the tab on which the results appear. It stays
    // disabled so that it keeps its selected look.
    for (int i = 2; i <= kTabCount; ++i) menuItem(kTabRoot, kTabMenu, kTabMenu + i).setEnabled(true);
  }
  mPagingEnabled = enabled;
  showPageArrows();
  menuItem(kCollectPanel, kPaidBlock, kSummonMenu, kPaidItem).setEnabled(enabled);
  menuItem(kCollectPanel, kFreeBlock, kSummonMenu, kFreeItem).setEnabled(enabled);
  menuItem(kCollectPanel, kRemoveBlock, kRemoveMenu, kRemoveItem).setEnabled(enabled);
}

void RetinueUI::isShowRedNodeSpr() {
  const RetinueMgr& retinues = *RetinueMgr::mCurrent;
  node(kTabRoot, kTabDots, kPsychicDot).setVisible(retinues.getShowPsychicRedNode());
  node(kTabRoot, kTabDots, kFeedDot).setVisible(retinues.getShowFeedRedNode());
  node(kTabRoot, kTabDots, kSkillDot).setVisible(retinues.getShowSkillRedNode());
}

// Touches

bool RetinueUI::onTouchBegan(const Touch&) {
  hideItemTips();
  return true;
}

// Snaps each view that exists, whichever tab is open, except the bag, which must be the open tab.
// The snap reports pages from 0 while the award and result setters count from 1: resting on the
// third page gives 2, passed on as 3.
void RetinueUI::onTouchEnded(const Touch&) {
  int page = 0;
  if (mCollectView) {
    PageSnap::adjustScrollView(mCollectView, mCollectPageCount, &page);
    onCollectPageSnapped(page);
  }
  if (mDropView) {
    PageSnap::adjustScrollView(mDropView, mDropPageCount, &page);
    setCurrentDropPage(page + 1);
  }
  if (mPsychicView) snapPsychicPages(true);
  if (mBagScrollView && mTab == MenusType::Bag) {
    PageSnap::adjustScrollView(mBagScrollView, kBagPages, &page);
    setscrollSpritePosition(page);
  }
  if (mSkillView) {
    PageSnap::adjustScrollView(mSkillView, mSkillPageCount, &mCurrentSkillPage);
    updatePagePoint();
  }
  if (mResultView) {
    PageSnap::adjustScrollView(mResultView, mResultPageCount, &page);
    setCurrentResultPage(page + 1);
  }
}

// Same as the end of a touch with two differences: the bag is not snapped, and the psychic step is
// shown without its pet.
void RetinueUI::onTouchCancelled(const Touch&) {
  int page = 0;
  if (mCollectView) {
    PageSnap::adjustScrollView(mCollectView, mCollectPageCount, &page);
    onCollectPageSnapped(page);
  }
  if (mDropView) {
    PageSnap::adjustScrollView(mDropView, mDropPageCount, &page);
    setCurrentDropPage(page + 1);
  }
  if (mPsychicView) snapPsychicPages(false);
  if (mSkillView) {
    PageSnap::adjustScrollView(mSkillView, mSkillPageCount, &mCurrentSkillPage);
    updatePagePoint();
  }
  if (mResultView) {
    PageSnap::adjustScrollView(mResultView, mResultPageCount, &page);
    setCurrentResultPage(page + 1);
  }
}

// The item tip

void RetinueUI::hideItemTips() { node(kItemTips).setPosition(kFarAway); }

// An unknown item returns before the tip is touched, so no half-filled tip appears. hideItemTips()
// only moves the tip away, so setting its position is enough to show it again. The place arrives
// in world coordinates and is converted to this layer's.
void RetinueUI::showItemTips(int itemId, Point worldPlace) {
  const ItemCfgDef* row = ItemCfg::getCfg(itemId);
  if (!row) return;
  Node& tips = node(kItemTips);
  tips.setPosition(convertToLocal(worldPlace));
  label(kItemTips, kItemName).setString(row->ReadStr("name"));
  label(kItemTips, kItemDesc).setString(row->shownDesc());
  tips.setDepth(kTipsDepth);
}

// The skill list's pages

void RetinueUI::updatePagePoint() {
  Node& points = node(kSkillPanel, kSkillPager, kPagePoints);
  points.removeAllChildren();
  if (Node* buttons = find(kSkillPanel, kSkillPager, kPageButtons)) buttons->setVisible(mSkillPageCount > 1);
  for (int i = 0; i < mSkillPageCount; ++i) {
    // Centres the row on x = 0 whatever its length. Three pages stand at -1, 0 and 1 times
    // kPointPitch, four at -1.5, -0.5, 0.5 and 1.5 times, and a single page at 0.
    Sprite& point =
        addSprite(points, i == mCurrentSkillPage ? "Page-Selected.png" : "Page-Unselected.png",
                  {kPointPitch * static_cast<float>(i) - kPointPitch / 2 * static_cast<float>(mSkillPageCount - 1), 0});
    point.setDepth(1);
  }
}

void RetinueUI::onMenuItemNextClicked() {
  // With no pages the limit is -1, so page 0 is not below it and nothing turns.
  if (mCurrentSkillPage < mSkillPageCount - 1) turnSkillPage(1);
}

void RetinueUI::onMenuItemPreClicked() {
  if (mCurrentSkillPage > 0) turnSkillPage(-1);
}

// The callers check the range, so `step` must not lead past either end. Later pages lie at
// negative offsets: page 2 is at -900 with a width of 450. Both offsets are set before the snap,
// which writes the page it settles on back into mCurrentSkillPage.
void RetinueUI::turnSkillPage(int step) {
  if (!mSkillView) return;
  mCurrentSkillPage += step;
  const Point offset(-kSkillPageWidth * static_cast<float>(mCurrentSkillPage), 0);
  mSkillView->setContentOffset(offset);
  mSkillView->setRestOffset(offset);
  PageSnap::adjustScrollView(mSkillView, mSkillPageCount, &mCurrentSkillPage);
  updatePagePoint();
}

// The bag's sorting

void RetinueUI::onMenuItemClearUpClicked() {
  // The transform's choices are grid indices. Sorting moves items between grids, so a choice made
  // earlier would then point at a different item; hence no sorting while anything is chosen.
  if (mTransformMaterialIdVec.empty()) RetinueMgr::mCurrent->reqSortRetinueBag();
}

// Shared by the panels

void RetinueUI::progressAction(float target, bool wrap, ProgressBar& bar) {
  // Stopped first, so that an earlier fill does not run alongside the new one, which starts from
  // the percentage now shown.
  bar.stopAllActions();
  const float now = bar.getPercentage();
  // From 80 to 20 with `wrap`, the bar fills to 100, drops to 0 and climbs to 20; without it, the
  // bar runs straight back. An equal target counts as no lap.
  if (!wrap || target >= now) {
    bar.runAction(act::progressFromTo(kFillSeconds, now, target));
    return;
  }
  bar.runAction(
      act::sequence({act::progressFromTo(kWrapFillSeconds, now, 100), act::call([&bar] { resetProgress(bar); }),
                     act::progressFromTo(kRefillSeconds, 0, target)}));
}

void RetinueUI::resetProgress(ProgressBar& bar) { bar.setPercentage(0); }

const RetinueTrainInfo* RetinueUI::chosenEntry() const {
  // Null covers an empty list as well as a stale index. The result points into mTrainList, so it
  // must not be kept across a change of that list.
  if (mFeedClickedId < 0 || mFeedClickedId >= static_cast<int>(mTrainList.size())) return nullptr;
  return &mTrainList[static_cast<std::size_t>(mFeedClickedId)];
}

void RetinueUI::freshCompoundInfor(int index) {
  // Stored first, because the helpers called below find their entry through this index.
  mFeedClickedId = index;
  showRetinueInfo();
  const RetinueTrainInfo* entry = chosenEntry();
  if (!entry) return;
  // A zero id marks an entry that has no retinue yet, so it gets the compound view instead of the
  // level and star materials.
  if (entry->retinueId != 0) {
    showCompoundUI(false);
    mCompound = false;
    showExpItemPicAndNum();
    showStarItemPicAndNum();
  } else {
    showCompoundUI(true);
    mCompound = true;
    showCompoundPicAndNum();
  }
  showPropInfo();
}

void RetinueUI::showRetinueInfo() {
  const RetinueTrainInfo* entry = chosenEntry();
  if (!entry) return;
  const RetinueModDef* model = RetinueCfg::getRetinueModCfg(entry->modelId);
  const RetinueBiology* retinue = RetinueMgr::mCurrent->getRetinueBiologyByID(entry->retinueId);
  // The look depends on the level; an entry without a retinue is drawn as at level 0.
  const RetinueOutline* look = model ? model->getOutlineData(retinue ? retinue->getLvl() : 0) : nullptr;
  Node& holder = node(kFeedPanel, kModelHolder);
  holder.removeAllChildren();
  holder.setScale(1);
  // Tested after the holder is emptied, so a missing look leaves an empty place and not the
  // previous model.
  if (!look) return;
  Graph* display = Graph::create(look->resId, ObjType::UIEffect);
  display->setPosition(kModelPlace);
  display->loadAnimate();
  display->runAnimation("stand", true);
  holder.addChild(display);
}

void RetinueUI::refreshRetinueModel(int retinueId) {
  const RetinueTrainInfo* entry = chosenEntry();
  if (entry && entry->retinueId == retinueId) showRetinueInfo();
}

void RetinueUI::reorderCornerPic() {
  Node& panel = node(kCollectPanel);
  for (const Corner& corner : kCorners) {
    // Removing the old sprite by its tag lets this run repeatedly without piling up corners. One
    // picture serves them all through the flips.
    if (Node* old = panel.getChildByTag(corner.tag)) old->removeFromParent();
    Sprite& sprite = addSprite(panel, "retinue_Corner.png", corner.place);
    sprite.setTag(corner.tag);
    sprite.setFlipX(corner.flipX);
    sprite.setFlipY(corner.flipY);
  }
  panel.setDepth(1);
}
