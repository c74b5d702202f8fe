// The album of pets: its list, and the chosen pet's rewards.

#include "features/petgear/PetCollect.h"

#include <algorithm>

#include "common/Format.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/pet/PetCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/Tips.h"
#include "core/object/GameObject.h"
#include "core/object/ObjMgr.h"
#include "engine/scene/Director.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "features/petgear/PetCollectMgr.h"
#include "features/petgear/PetGear.h"
#include "features/petgear/PetGearEvents.h"
#include "graph/Graph.h"
#include "hooks/RedDots.h"
#include "uilogic/CreatureGrade.h"
#include "uilogic/Kit.h"
#include "uilogic/Screen.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// Shows the album of pets: a scrolling list of one type's pets beside the model, texts and rewards
// of the selected one. PetCollect keeps the ids of the list in mList, and ModelTableView asks it
// for an id by row whenever a cell is filled. A tap on a cell, a tab or a quality button changes
// mSelectedPet, mType or mQuality, and the setters then redraw the widgets from the config tables
// and from PetCollectMgr's records. The manager's events redraw single parts between onEnter and
// onExit. A preselected pet has to be set before onEnter, because createControl takes the first
// tab from it.
enum Tag {
  kTabBar = 1200,
  kTabs = 1210,
  // The tabs are found as kFirstTab + index, so 1211 to 1214 belong to the four types, in the
  // order of the type's number.
  kFirstTab = 1211,
  kTabMarks = 1220,
  kFirstTabMark = 1221,
  kDetails = 1300,
  kGrowthImage = 1301,
  kPetName = 1302,
  kModelHolder = 1303,
  kModel = 1000,
  kQualities = 1310,
  kQualityMenu = 1311,
  // Code adds a quality of 0 to 2 to the tags that begin with kFirst here. The buttons therefore
  // take 1312 to 1314, and the collected labels 1317 to 1319, right up to kCovers at 1320. A
  // fourth quality would run into the neighbouring tags.
  kFirstQualityButton = 1312,
  kQualityMarkHolder = 1315,
  kQualityMark = 1316,
  kFirstCollectedLabel = 1317,
  kCovers = 1320,
  kFirstCover = 1321,
  kRewards = 1350,
  kClaimMenu = 1351,
  kClaimButton = 1352,
  kRewardState = 1353,
  kFirstRewardPiece = 1354,
  kSecondRewardPiece = 1355,
  kWhereToGet = 1356,
  kDescription = 1357,
  kFirstAllPiece = 1358,
  kSecondAllPiece = 1359,
  kAllMenu = 1360,
  kAllButton = 1361,
  kAllState = 1362,
  kCollectedCount = 1363,
  kProgressPlace = 1380,
  kProgressCount = 1381,
  kMask = 9999,
};
// The cells of the list.
enum CellTag {
  kIcon = 1001,
  kName = 1002,
  kSelection = 1004,
  kAwardFrame = 1005,
  kAwardMark = 1006,
  kAllCollected = 1007,
  kUncollected = 1008,
  kGradeFrame = 1009,
  kShade = 20000,
};
enum TextId {
  kTextCollected = 12501,
  kTextNotYet = 12502,
  kTextClaim = 12503,
  kTextClaimed = 12504,
  kTextClaimedAlready = 20536,
  kTextGradeNotHad = 20537,
  kTextGradesNotHad = 20538,
};

constexpr int kQualityCount = IllustraData::kQualities;
// The reward for the whole set has the last place in mAwardStates, after the places of the single
// qualities. The same number is sent as the column when it is claimed.
constexpr int kFullSet = IllustraData::kRewards - 1;
constexpr int kTypes = 4;
constexpr int kMarkedTypes = 3;  // the species tab has no mark
// Each type uses three neighbouring pictures, starting one further along than the type before it.
// Four types of three qualities thus share six pictures: type 1 takes entries 0 to 2 and type 4
// takes 3 to 5.
constexpr const char* kQualityFrames[] = {"PetUI_Green.png", "PetUI_Blue.png", "PetUI_Purple.png",
                                          "PetUI_Pink.png",  "PetUI_Gold.png", "PetUI_Darkgold.png"};
// Half of the 210 by 120 that cellSizeForTable gives; a new cell size needs a new centre.
constexpr Point kCellCentre{105, 60};
/// The icon, its grade's frame and the selection round it are drawn smaller than their pictures, so that within a
/// cell's 120 points the group and the name under it stand clear of the next cell's icon.
constexpr float kIconScale = 0.9f;
constexpr float kGradeScale = 0.65f;
constexpr float kCoverScale = 1;
// As wide as a cell and four cells high: 4 times 120 is 480.
constexpr Size kTableSize{210, 480};
constexpr float kEffectRise = 13;

PetCollectMgr& album() { return *PetCollectMgr::mCurrent; }
IllustraData* recordOf(int id) { return album().getPetCollectInforByID(id); }

std::vector<std::string> piecesOf(const std::string& text) { return StrSpilt(text, "&"); }

// A text such as "a&b" fills both labels, and "a" fills the first and hides the second. Pieces
// after the second are not shown. A hidden label keeps its old string, so visibility has to be set
// on each call.
void showPieces(Label& first, Label& second, const std::string& text) {
  const std::vector<std::string> pieces = piecesOf(text);
  first.setVisible(!pieces.empty());
  if (!pieces.empty()) first.setString(pieces[0]);
  second.setVisible(pieces.size() > 1);
  if (pieces.size() > 1) second.setString(pieces[1]);
}

/// `notHad` says why a reward that is not yet earned cannot be claimed; the grey button says it when tapped.
void showState(MenuItem& button, Label& text, IllustrationsState state, int notHad) {
  button.setEnabled(state == IllustrationsState::Claimable);
  const int refusal = state == IllustrationsState::Claimed     ? kTextClaimedAlready
                      : state == IllustrationsState::Claimable ? 0
                                                               : notHad;
  // The same button serves one pet after another, so a claimable state sets an empty handler in
  // place of the refusal that an earlier pet may have left.
  button.setRefusal(refusal ? MenuHandler([refusal](MenuItem*) { failTip(refusal); }) : MenuHandler());
  const int textId = state == IllustrationsState::Claimable ? kTextClaim
                     : state == IllustrationsState::Claimed ? kTextClaimed
                                                            : kTextNotYet;
  text.setString(localText(textId));
}

}  // namespace

ZORQ_SCREEN(PetCollect, .layout = "PetCollect.layout", .depth = 299, .mode = ScreenMode::Full);

// The first argument is handed on as a pet's id, not as a row of the list. The quality is brought
// into range before the cast because it later indexes arrays: 5 becomes 2 and -1 becomes 0.
void showPetCollectUI(int index, int quality) {
  uiMgr().show<PetCollect>([&](PetCollect& screen) {
    screen.preselect(index, static_cast<IllustrationsQuality>(std::clamp(quality, 0, kQualityCount - 1)));
  });
}

// The list

void ModelTableView::addDatas() {
  // The table is built once and then reused. Later calls only reload it, which makes it ask again
  // for the number of rows and for their cells.
  if (!mTable) {
    mTable = make<TableView>(this, kTableSize);
    mTable->setDirection(ScrollDirection::Vertical);
    mTable->setAnchorPoint({0, 0});
    mTable->setPosition({winSize().width / 2 - 450, 0.884f * winSize().height - 530});
    mTable->setFillOrder(FillOrder::TopDown);
    mTable->setDelegate(this);
    addChild(mTable);
  }
  mTable->reloadData();
}

int ModelTableView::numberOfCellsInTableView(TableView*) { return mOwner ? mOwner->listSize() : 0; }

TableViewCell* ModelTableView::tableCellAtIndex(TableView* table, int index) {
  // A cell that scrolled out of view comes back here with its sprites already in place, so the
  // parts are built for a new cell only. What depends on the row belongs in fill, or a reused cell
  // would show the previous pet's marks.
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    const auto add = [&](const std::string& image, int tag, Point at, float scale = 1) -> Sprite& {
      Sprite& sprite = addSprite(*cell, image, at);
      sprite.setTag(tag);
      sprite.setScale(scale);
      return sprite;
    };
    add("Pet_qualityFrame.png", kGradeFrame, kCellCentre + Point{0, 12}, kGradeScale);
    add("SkillTrain_IconSelected.png", kSelection, kCellCentre + Point{0, 12}, kIconScale).setVisible(false);
    add("MainUI_Player_Frame.png", kIcon, kCellCentre + Point{0, 12}, kIconScale).setFlipX(true);
    Sprite& frame = add("ArenaUI_TextFrame.png", kAwardFrame, kCellCentre + Point{65, 30});
    // Overrides the horizontal scale that add has just set; the vertical scale stays at 1.
    frame.setScaleX(0.5f);
    frame.setRotation(180);
    add("PetCollect_awardable.png", kAwardMark, kCellCentre + Point{65, 30});
    add("PetUI_Collected.png", kAllCollected, kCellCentre + Point{-70, 15}).setVisible(false);
    add("SkillCoolDown.png", kUncollected, {105, 70}, kCoverScale);
    addLabel(*cell, "", 22, kCellCentre + Point{0, -42}).setTag(kName);  // below the selection frame and the shade
    Sprite& shade = add("SkillCoolDown.png", kShade, kCellCentre + Point{0, 12}, kCoverScale);
    shade.setColor(color::kBlack);
    shade.setOpacity(150);
    shade.setVisible(false);
  }
  fill(*cell, index);
  return cell;
}

// Writes the parts of a cell that depend on its row, for new and reused cells alike. Without an
// owner, or with an index outside the list, the id is -1; an id that has no monster config gets an
// empty name.
void ModelTableView::fill(TableViewCell& cell, int index) const {
  const int id = mOwner ? mOwner->getMonsterTpltIDByIndex(index) : -1;
  const TagAccess parts = under(cell);
  if (const MonsterCfgDef* monster = MonsterCfg::getCfg(id)) {
    parts.sprite(kGradeFrame).setImage(getPetMonsterDegreeStr(monster->degree));
    parts.sprite(kIcon).setImage(monster->monsterHead);
    parts.label(kName).setString(monster->name);
  } else {
    parts.label(kName).setString("");
  }
  const bool waits = PetCollect::isHasAwardByPetCollectID(id);
  parts.sprite(kAwardFrame).setVisible(waits);
  parts.sprite(kAwardMark).setVisible(waits);
  // The count has three outcomes: 0 shows the cover, 2 shows the mark of a full set, and 1, for a
  // pet with one or two of its three qualities, shows neither.
  const int collected = PetCollect::isHasCollectByPetID(id);
  parts.sprite(kUncollected).setVisible(collected == 0);
  parts.sprite(kAllCollected).setVisible(collected == 2);
  // Taken from mSelectedIndex and not from the cell, so the frame stays with its row when cells
  // are reused during scrolling.
  parts.sprite(kSelection).setVisible(index == mSelectedIndex);
}

// Changes the frame on a cell that exists now. A row without a cell is passed over, since fill
// sets its frame from mSelectedIndex once it gets one. The test for a negative index covers the
// time before a first selection, when mSelectedIndex is -1.
void ModelTableView::setCellSeleted(int index, bool on) {
  TableViewCell* cell = mTable && index >= 0 ? mTable->cellAtIndex(index) : nullptr;
  if (cell) under(cell).sprite(kSelection).setVisible(on);
}

void ModelTableView::refreshCell(int index) {
  if (TableViewCell* cell = mTable ? mTable->cellAtIndex(index) : nullptr) fill(*cell, index);
}

void ModelTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  if (!cell || !mOwner) return;
  // The old frame must go before mSelectedIndex is overwritten, as that field is the sole record
  // of which row had it.
  setCellSeleted(mSelectedIndex, false);
  mSelectedIndex = cell->getIndex();
  setCellSeleted(mSelectedIndex, true);
  // A tap starts the new pet at Green, whatever quality was looked at on the previous one.
  mOwner->setSelectPetCollectAllInfor(mOwner->getMonsterTpltIDByIndex(mSelectedIndex), IllustrationsQuality::Green);
}

void ModelTableView::tableCellHighlight(TableView*, TableViewCell* cell) {
  if (Node* shade = cell ? cell->getChildByTag(kShade) : nullptr) shade->setVisible(true);
}

void ModelTableView::tableCellUnhighlight(TableView*, TableViewCell* cell) {
  if (Node* shade = cell ? cell->getChildByTag(kShade) : nullptr) shade->setVisible(false);
}

// The screen

PetCollect::PetCollect() : mTable(make<ModelTableView>()) {
  // The table view reads the list through this pointer; until it is set, the view reports zero
  // rows and ignores taps.
  mTable->setOwner(this);
  on("onMenuItemCloseClicked", &PetCollect::onMenuItemCloseClicked);
  on("onMenuItemOrdinaryClicked", [this] { showType(IllustrationsType::Ordinary); });
  on("onMenuItemEliteClicked", [this] { showType(IllustrationsType::Elite); });
  on("onMenuItemBossClicked", [this] { showType(IllustrationsType::Boss); });
  on("onMenuItemSpeciesClicked", [this] { showType(IllustrationsType::Species); });
  // The quality buttons redraw the single reward and leave the model, the name and the full-set
  // reward alone, since those depend on the pet and not on its quality.
  on("onMenuItemGreenQuaClicked", [this] { setSelectPetAwardDesc(mSelectedPet, IllustrationsQuality::Green); });
  on("onMenuItemBlueQuaClicked", [this] { setSelectPetAwardDesc(mSelectedPet, IllustrationsQuality::Blue); });
  on("onMenuItemPinkQuaClicked", [this] { setSelectPetAwardDesc(mSelectedPet, IllustrationsQuality::Pink); });
  on("onMenuItemGetSingAwardClicked", &PetCollect::onMenuItemGetSingAwardClicked);
  on("onMenuItemGetAllAwardClicked", &PetCollect::onMenuItemGetAllAwardClicked);
  MaskingButton::createMaskingButton(this, screenCenter(), kMask, kModalPriority);
}

PetCollect::~PetCollect() = default;

void PetCollect::onEnter() {
  UILayer::onEnter();
  mHeard.on<PetAlbumAwardChanged>(
      [this](const PetAlbumAwardChanged& changed) { setSelectPetAwardState(changed.id, changed.quality); });
  mHeard.on<PetAlbumSetAwardChanged>(
      [this](const PetAlbumSetAwardChanged& changed) { setSelectPetAllAwardState(changed.id); });
  mHeard.on<PetAlbumPetChanged>([this](const PetAlbumPetChanged& changed) { refreshDataByModelID(changed.id); });
  // Passing 0 keeps the shown type as it is and works out the marks of the other tabs again.
  mHeard.on<PetAlbumAwardWaits>([this](const PetAlbumAwardWaits&) { showHaveAwardTips(0); });
  uiMgr().hideAllLayer();
  uiMgr().moveTownHud(kParkingPlace);
  createControl();
}

void PetCollect::onExit() {
  // The handlers capture this, so they are dropped before the screen leaves the stage; a later
  // answer must not reach its widgets.
  mHeard.clear();
  // Takes back the shift to kParkingPlace that onEnter gave the town HUD.
  uiMgr().moveTownHud({});
  RedDots::refresh("petCollect");
  UILayer::onExit();
}

void PetCollect::createControl() {
  FrameCache::get().addSheet("MainUI_new1.plist");
  addChild(mTable);
  FrameCache::get().addSheet("MainUI_new2.plist");
  // The list has to open on the type of the preselected pet. With no pet chosen, mType keeps its
  // initial Ordinary.
  if (mSelectedPet != 0) mType = getIllustrationsByPetID(mSelectedPet);
  Node& details = node(kDetails);
  mProgress = UIMgr::createCProgressTimer("EnergyProgress", node(kDetails, kProgressPlace).getPosition(), &details);
  mProgress->setScaleX(0.7f);
  // Lifts the count above the progress bar, which was just added to the same parent.
  label(kDetails, kProgressCount).setDepth(1);
  // Has to come before initPetListByType, which sets the visibility of these marks and finds them
  // by tag.
  addTipsForTab();
  initPetListByType(mType);
}

void PetCollect::addTipsForTab() {
  Node& marks = addNode(node(kTabBar), {3, 41}, kTabMarks);
  for (int index = 0; index < kMarkedTypes; ++index) {
    // The marks stand 160 apart, at -160, 0 and 160, one for each of the first three tabs. They
    // start hidden, and showHaveAwardTips decides which of them appear.
    Sprite& mark = addSprite(marks, "Activity_news.png", {-160.0f + 160.0f * static_cast<float>(index), 10});
    mark.setTag(kFirstTabMark + index);
    mark.setScale(0.55f);
    mark.setVisible(false);
  }
}

void PetCollect::showType(IllustrationsType type) {
  // Without this, initPetListByType would carry the pet of the old tab to the new list, since it
  // takes a chosen pet in whatever its type.
  mSelectedPet = 0;
  initPetListByType(type);
}

// Rebuilds the list for a type and then everything that hangs on it: the selection, the details,
// the tabs, the progress and the quality pictures. mType is set early because
// setSelectPetAwardState compares against it during the redraw.
void PetCollect::initPetListByType(IllustrationsType type) {
  mList.clear();
  mType = type;
  showHaveAwardTips(static_cast<int>(type));
  std::vector<int> candidates;
  if (mSelectedPet != 0) candidates.push_back(mSelectedPet);  // first, even when of another type
  for (const IllustrationsDef* row : IllustrationsCfg::getIllustrationsDefsbyType(type)) {
    // The chosen pet is already in front, so its own row is left out here and it does not appear
    // twice.
    if (row->id != mSelectedPet) candidates.push_back(row->id);
  }
  // Moves pets with something to claim to the front and keeps the order within both groups. Rows
  // 1, 2, 3, 4 with a reward waiting on 3 become 3, 1, 2, 4.
  std::stable_partition(candidates.begin(), candidates.end(), isHasAwardByPetCollectID);
  mList = candidates;
  // The selection follows the sorted list, so that it agrees with row 0, which is highlighted
  // below. An empty list selects 0, the value for no pet.
  mSelectedPet = mList.empty() ? 0 : mList.front();
  // Set before addDatas, because fill reads it while the table reloads.
  mTable->setSelectedIndex(0);
  mTable->addDatas();
  mTable->setCellSeleted(0, true);
  // mQuality is passed on unchanged, so the quality given to preselect holds for the first redraw
  // and a change of tab keeps the current one.
  setSelectPetCollectAllInfor(mSelectedPet, mQuality);
  settypeImageNotEnable(type);
  statisticalAllAward(type);
  changeQuaIconByType(type);
}

IllustrationsType PetCollect::getIllustrationsByPetID(int id) {
  const IllustrationsDef* row = IllustrationsCfg::getIllustrationsDef(id);
  return row ? row->type : IllustrationsType::Ordinary;
}

int PetCollect::getMonsterTpltIDByIndex(int index) const {
  return index >= 0 && index < std::ssize(mList) ? mList[index] : -1;
}

bool PetCollect::isHasAwardByPetCollectID(int id) {
  // A pet of which nothing has been collected may have no record at all; that counts as no reward
  // waiting.
  const IllustraData* record = recordOf(id);
  return record && record->hasClaimable();
}

int PetCollect::isHasCollectByPetID(int id) {
  const IllustraData* record = recordOf(id);
  if (!record || record->collectedCount() == 0) return 0;
  return record->collectedCount() == kQualityCount ? 2 : 1;
}

// The two fields must be set before the calls, because setSelectPetAwardState and
// setSelectPetAllAwardState leave the panel alone when the id is not mSelectedPet.
void PetCollect::setSelectPetCollectAllInfor(int id, IllustrationsQuality quality) {
  mSelectedPet = id;
  mQuality = quality;
  setSelectPetDetails(id);
  setSelectPetAwardDesc(id, quality);
  setSelectPetAwardState(id, quality);
  setSelectPetAllAward(id);
  setSelectPetAllAwardState(id);
}

void PetCollect::setSelectPetDetails(int id) {
  Node& holder = node(kDetails, kModelHolder);
  // The model is removed before the config is looked up, so an id without a monster, such as the 0
  // of an empty list, leaves the holder empty.
  if (Node* old = holder.getChildByTag(kModel)) old->removeFromParent();
  const MonsterCfgDef* monster = MonsterCfg::getCfg(id);
  if (!monster) return;  // the growth image, name and description keep what they showed
  Graph* model = Graph::create(monster->resID, ObjType::UIEffect);
  model->loadAnimate();
  model->runAnimation("stand", true);
  model->setTag(kModel);
  // Lowers the model by half its height: with a box 200 high it stands at y -100. The height is
  // read once the animation runs.
  model->setPosition(0, -model->getBoundingBox().size.height / 2);
  holder.addChild(model);
  // A monster that is no pet's has no growth type, and the image stays as it was.
  if (const std::string growth = PetCfg::getPetGrowthTypeImage(monster->getGrowthType()); !growth.empty()) {
    sprite(kDetails, kGrowthImage).setImage(growth);
  }
  label(kDetails, kPetName).setString(monster->name);
  const IllustrationsDef* row = IllustrationsCfg::getIllustrationsDef(id);
  label(kDetails, kRewards, kDescription).setString(row ? row->petInfo : std::string());
}

void PetCollect::setSelectPetAwardDesc(int id, IllustrationsQuality quality) {
  // The quality buttons call this method directly, so the choice is stored here too;
  // onMenuItemGetSingAwardClicked claims for mQuality.
  mQuality = quality;
  const auto index = static_cast<std::size_t>(quality);
  const IllustrationsDef* row = IllustrationsCfg::getIllustrationsDef(id);
  // A row may list fewer texts than there are qualities. The size is checked first, and a missing
  // text is treated as an empty one.
  showPieces(label(kDetails, kRewards, kFirstRewardPiece), label(kDetails, kRewards, kSecondRewardPiece),
             row && index < row->rewardsInfo.size() ? row->rewardsInfo[index] : std::string());
  std::string where;
  if (row && index < row->dropInfo.size()) {
    const std::vector<std::string> pieces = piecesOf(row->dropInfo[index]);
    // Shows at most three places, one to a line: of "a&b&c&d" the first three appear and d is left
    // out.
    for (std::size_t piece = 0; piece < std::min<std::size_t>(3, pieces.size()); ++piece) where += pieces[piece] + "\n";
  }
  label(kDetails, kRewards, kWhereToGet).setString(where);
  setSelectEffectByQua(quality);
  setSelectPetAwardState(id, quality);
}

void PetCollect::setSelectEffectByQua(IllustrationsQuality quality) {
  const Node& button = node(kDetails, kQualities, kQualityMenu, kFirstQualityButton + static_cast<int>(quality));
  // The position is copied between children of two different parents, so the mark's holder and the
  // button menu must share the same origin for the mark to land on its button.
  node(kDetails, kQualities, kQualityMarkHolder, kQualityMark).setPosition(button.getPosition());
}

void PetCollect::setSelectPetAwardState(int id, IllustrationsQuality quality) {
  const IllustrationsType type = getIllustrationsByPetID(id);
  // The progress counts the whole type, so it is redrawn even when the changed pet is not the
  // selected one. The row is tested as well because getIllustrationsByPetID answers Ordinary for a
  // pet without one.
  if (IllustrationsCfg::getIllustrationsDef(id) && type == mType) statisticalAllAward(type);
  // What follows belongs to the selected pet alone; an answer about another pet must not overwrite
  // it.
  if (id != mSelectedPet) return;
  const IllustraData* record = recordOf(id);
  for (int index = 0; index < kQualityCount; ++index) {
    // A collected quality gets its label changed and its cover removed. With no record, the three
    // stay covered.
    const bool had = record && record->mCollected[index] != 0;
    label(kDetails, kQualities, kFirstCollectedLabel + index).setString(localText(had ? kTextCollected : kTextNotYet));
    node(kDetails, kQualities, kCovers, kFirstCover + index).setVisible(!had);
  }
  const auto column = static_cast<std::size_t>(quality);
  const IllustrationsState state =
      record && column < record->mAwardStates.size() ? record->mAwardStates[column] : IllustrationsState::None;
  showState(menuItem(kDetails, kRewards, kClaimMenu, kClaimButton), label(kDetails, kRewards, kRewardState), state,
            kTextGradeNotHad);
  playSelectPetAwardEffect(mSelectedPet);
}

// Brings the glows in line with the record. A glow is added where a reward has become claimable
// and taken away where it no longer is; where both agree nothing happens, so repeated calls
// neither stack glows nor restart their animation.
void PetCollect::playSelectPetAwardEffect(int id) {
  const IllustraData* record = recordOf(id);
  Node& qualities = node(kDetails, kQualities);
  for (int index = 0; index < kQualityCount; ++index) {
    const bool claimable = record && record->mAwardStates[index] == IllustrationsState::Claimable;
    Handle<GameObject>& effect = mAwardEffects[index];
    if (claimable && !effect) {
      const ResCfg* row = ResCfg::getCfg(SeparateResIDs::sPetCollectAward);
      if (!row) continue;
      GameObject* glow = ObjMgr::create(ObjType::UIEffect, SeparateResIDs::sPetCollectAward);
      glow->setAnchorPoint({0.5f, 0.5f});
      const Node& button = node(kDetails, kQualities, kQualityMenu, kFirstQualityButton + index);
      glow->setPosition(button.getPosition() + Point{0, kEffectRise});
      qualities.addChild(glow);
      glow->runAnimation(row->getAnimationName(), true);
      effect = glow;
    } else if (!claimable && effect) {
      effect->removeFromParent();
      // Cleared so that the next claimable reward of this quality, perhaps another pet's, gets a
      // new glow.
      effect = nullptr;
    }
  }
}

void PetCollect::setSelectPetAllAward(int id) {
  const IllustrationsDef* row = IllustrationsCfg::getIllustrationsDef(id);
  showPieces(label(kDetails, kRewards, kFirstAllPiece), label(kDetails, kRewards, kSecondAllPiece),
             row ? row->rewardsInfo4 : std::string());
}

// The single-quality states and the full-set state sit in one array; this reads its last entry.
// The count beside it comes from the collected flags, so two of three gives "(2/3)" whatever has
// been claimed.
void PetCollect::setSelectPetAllAwardState(int id) {
  if (id != mSelectedPet) return;
  const IllustraData* record = recordOf(id);
  const int collected = record ? record->collectedCount() : 0;
  showState(menuItem(kDetails, kRewards, kAllMenu, kAllButton), label(kDetails, kRewards, kAllState),
            record ? record->mAwardStates[kFullSet] : IllustrationsState::None, kTextGradesNotHad);
  label(kDetails, kRewards, kCollectedCount).setString(Utils::makeStr("(%d/%d)", collected, kQualityCount));
}

// Refills the pet's cell where it stands. The list is not sorted again, so a pet whose reward was
// just claimed keeps its row until the tab is next built.
void PetCollect::refreshDataByModelID(int id) {
  if (getIllustrationsByPetID(id) != mType) return;
  for (int index = 0; index < std::ssize(mList); ++index) {
    if (mList[index] == id) mTable->refreshCell(index);
  }
}

void PetCollect::showHaveAwardTips(int type) {
  const int shown = type == 0 ? static_cast<int>(mType) : type;
  Node* marks = node(kTabBar).getChildByTag(kTabMarks);
  if (!marks) return;
  for (int index = 0; index < kMarkedTypes; ++index) {
    const int markType = index + 1;
    Node* mark = marks->getChildByTag(kFirstTabMark + index);
    if (!mark) continue;
    // The open tab gets no mark, since its own cells show which pets have a reward waiting.
    mark->setVisible(markType != shown &&
                     album().checkHasPetCollectAwardByType(static_cast<IllustrationsType>(markType)));
  }
}

void PetCollect::settypeImageNotEnable(IllustrationsType type) {
  for (int index = 0; index < kTypes; ++index) {
    // The open type's tab is disabled so that it cannot be tapped again, and the others are
    // enabled: type 2 disables the second tab.
    menuItem(kTabBar, kTabs, kFirstTab + index).setEnabled(index + 1 != static_cast<int>(type));
  }
}

void PetCollect::statisticalAllAward(IllustrationsType type) {
  // Counts qualities and not pets. Twenty rows make 60, and 15 collected qualities among them fill
  // the bar to 25 percent.
  const int total = static_cast<int>(IllustrationsCfg::getIllustrationsDefsbyType(type).size()) * kQualityCount;
  int got = 0;
  for (const IllustraData* record : album().getPetCollectDatasByType(type)) got += record->collectedCount();
  // No rows of the type: nothing to divide by, and nothing collected.
  if (mProgress) mProgress->setPercentage(total == 0 ? 0 : static_cast<float>(got) / static_cast<float>(total) * 100);
  label(kDetails, kProgressCount).setString(Utils::makeStr("%d/%d", got, total));
}

void PetCollect::changeQuaIconByType(IllustrationsType type) {
  for (int index = 0; index < kQualityCount; ++index) {
    // Type 2 starts at entry 1, so its buttons get entries 1, 2 and 3.
    const int frame = static_cast<int>(type) - 1 + index;
    // A row of a type that no tab has keeps the buttons' pictures.
    if (frame < 0 || frame >= std::ssize(kQualityFrames)) {
      Log::error("the album has no quality pictures for type {}", static_cast<int>(type));
      return;
    }
    MenuItem& button = menuItem(kDetails, kQualities, kQualityMenu, kFirstQualityButton + index);
    button.setNormalImage(kQualityFrames[frame]);
    button.setSelectedImage(kQualityFrames[frame]);
  }
}

void PetCollect::onMenuItemGetSingAwardClicked(Node* sender) {
  // Turned off at once, so a second tap finds it disabled; showState decides its state anew at the
  // next redraw.
  if (auto* button = dynamic_cast<MenuItem*>(sender)) button->setEnabled(false);
  // The quality's number doubles as the reward's column, 0 to 2; the full set uses kFullSet
  // instead.
  album().reqIllustrationsReward(mSelectedPet, static_cast<int>(mQuality));
}

void PetCollect::onMenuItemGetAllAwardClicked() { album().reqIllustrationsReward(mSelectedPet, kFullSet); }

void PetCollect::onMenuItemCloseClicked() { close(true); }
