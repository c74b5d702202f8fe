/*
 * Lets the player choose a profession and a name, then asks the server to create the character. A
 * choice of profession runs through setControlContent, which keeps button, mark, text, model and
 * profile in step and may request a name proposal. mName is the name that will be sent, and
 * mIsNameFromServer tells whether it is a proposal; a proposal skips the checks in
 * detectionInputStr, while typing makes them apply again. Sending disables the create button,
 * whose state also serves awaitsCreation as the sign of a request under way.
 */
#include "app/login/CreateRoleUI.h"

#include <algorithm>
#include <optional>

#include "app/GameMgr.h"
#include "app/login/LoginLayer.h"
#include "app/login/LoginUI.h"
#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "common/Random.h"
#include "common/Utf8.h"
#include "common/WordMatchManager.h"
#include "config/role/RoleTpltCfg.h"
#include "config/system/WordStockCfg.h"
#include "engine/actions/Actions.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "graph/Graph.h"
#include "platform/AndroidPlatFormManage.h"
#include "protocol/messages/Session.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

ZORQ_SCREEN(CreateRoleUI, .layout = "Creation.layout");

namespace {

// The buttons and places of the professions have the tag of their parent plus the profession's number.
enum Tag {
  kCreate = 1400,
  kCreateMenu = 1410,
  kCreateItem = 1411,
  kProfessionMenu = 1600,
  kProfessionPlaces = 1700,
  kSelectionMark = 1708,
  kNaming = 1800,
  kDiceHolder = 1810,
  kDice = 1811,
  kNameFrame = 1820,
  kNameExists = 1830,
  kProfile = 1900,
  kDescription = 1901,
  kFirstProfileBlock = 1902,
  kLastProfileBlock = 1905,
  kModelStand = 2000,
  kBackMenu = 3000,
  kBackItem = 3001,
};

enum Text {
  kTextTooShort = 10431,
  kTextTooLong = 10432,
  kTextForbidden = 10433,
  kTextEmoji = 10434,
  kTextNoName = 10435
};

// Professions are numbered from 1 in the menu's tags and callbacks, which is not the same as the
// template's id.
struct Profession {
  int templateId;
  const char* descriptionKey;
  int profileBlock;
};

// A row's index is the profession's number less 1: profession 3 is row 2, with template 2, the
// mage's text and block 1903. The order must match the layout's buttons.
constexpr Profession kProfessions[] = {
    {1, "warrior", 1902}, {4, "warrior", 1902}, {2, "mage", 1903},   {5, "mage", 1903},
    {3, "assasin", 1904}, {6, "assasin", 1904}, {7, "eragon", 1905},
};
constexpr int kProfessionCount = std::size(kProfessions);

constexpr int kMaxNameCharacters = 12;
// The sizes count UTF-8 bytes, not characters. A Chinese character takes 3, so a name needs at
// least two of them (6 bytes) and can have at most six (18 bytes).
constexpr std::size_t kMinNameBytes = 4;
constexpr std::size_t kMaxNameBytes = 18;
constexpr int kLanguageWithoutRandomNames = 4;
constexpr int kFirstTown = 501101;

/// The creation's answer brings only an id, so the game starts from this record.
void describeNewRole(obj_role& role, int templateId, const std::string& name) {
  role.templateId = templateId;
  role.name = name;
  role.level = 1;
  role.sceneId = kFirstTown;
  // Cleared explicitly, since the shared record may still hold the values of a character selected
  // earlier.
  role.bodyId = role.weaponId = role.townFashionId = 0;
  role.enchantId = role.enchantLvl = role.awakeLvl = 0;
}

}  // namespace

// A name is refused if one of these occurs anywhere in it, so the blank in this list also bars
// gaps inside a name.
const std::vector<std::string> CreateRoleUI::sForbitWords = {
    " ", "\n", "\t", "\r", "岚锋之冕", "乐瓦", "dovanu", "剑士", "刺客", "法师", "嵐鋒之冕", "樂瓦", "系統", "系统"};

CreateRoleUI* CreateRoleUI::current() { return GameMgr::mCreation ? GameMgr::mCreation->getCreateRoleUI() : nullptr; }

CreateRoleUI::CreateRoleUI() {
  on("onMenuItemGotoGameClicked", &CreateRoleUI::onMenuItemGotoGameClicked);
  on("onMenuItemRandNameClicked", &CreateRoleUI::onMenuItemRandNameClicked);
  on("onMenuItemGoBackClicked", &CreateRoleUI::onMenuItemGoBackClicked);
  for (int profession = 1; profession <= kProfessionCount; ++profession) {
    // The layout's callbacks carry the profession's number in their names, from 1 to 7.
    on(Utils::makeStr("onMenuItemProfession%dClicked", profession),
       [this, profession] { setControlContent(profession); });
  }
}

void CreateRoleUI::onEnter() {
  UILayer::onEnter();
  Init();
}

void CreateRoleUI::Init() {
  const Node& frame = node(kNaming, kNameFrame);
  // The edit box becomes a child of this screen and not of the frame, so the frame's place is
  // converted to the screen's coordinates.
  const engine::Point place = convertToLocal(frame.getWorldPosition());
  const engine::Size size = frame.getContentSize();
  mNameBox = UIMgr::createCEditBox("EditRoleName", this, place.x, place.y, size.width, size.height);
  if (mNameBox) {
    mNameBox->setMaxLength(kMaxNameCharacters);
    mNameBox->setMaxBytes(kMaxNameBytes);
    mNameBox->setInputMode(engine::InputMode::SingleLine);
    addChild(mNameBox);
  }
  outline(label(kNaming, kNameExists));
  showRoleNameHasExits(false);
  // mProfession is still 0 here, so this first choice also requests a name, where the language has
  // random ones.
  setControlContent(Random::between(1, kProfessionCount));
}

void CreateRoleUI::setControlContent(int profession) {
  // This and the sex are read before they are overwritten below, as the request for a name depends
  // on both.
  const bool isFirstChoice = mProfession == 0;
  const bool sexBefore = mSex;
  // At the first choice there is no earlier button to enable again.
  if (!isFirstChoice) menuItem(kProfessionMenu, kProfessionMenu + mProfession).setEnabled(true);
  // The chosen button is disabled, so that tapping it again does not rebuild the model.
  menuItem(kProfessionMenu, kProfessionMenu + profession).setEnabled(false);
  node(kProfessionPlaces, kSelectionMark)
      .setPosition(node(kProfessionPlaces, kProfessionPlaces + profession).getPosition());

  mProfession = profession;
  mTemplateId = kProfessions[profession - 1].templateId;
  // Must come before the comparison with sexBefore.
  setSex(profession);
  const bool hasRandomNames = MultiLanguageAdapter::Instance().getLanguageType() != kLanguageWithoutRandomNames;
  // A switch between professions of the same sex keeps the name that is there, be it typed or
  // proposed.
  if (hasRandomNames && (isFirstChoice || mSex != sexBefore)) ProduceRandomName();

  setPersonDesc(profession);
  playmRoleAnimation(mTemplateId);
  setModelProfile(profession);
}

void CreateRoleUI::setPersonDesc(int profession) {
  std::string text = UIMgr::getstringFromExpressionini("Creation_info", kProfessions[profession - 1].descriptionKey);
  // The configured text marks its line breaks with asterisks.
  std::replace(text.begin(), text.end(), '*', '\n');
  label(kProfile, kDescription).setString(text + '\n');
}

void CreateRoleUI::setModelProfile(int profession) {
  for (int block = kFirstProfileBlock; block <= kLastProfileBlock; ++block) {
    node(kProfile, block).setVisible(block == kProfessions[profession - 1].profileBlock);
  }
}

void CreateRoleUI::playmRoleAnimation(int templateId) {
  // mModel is cleared at once, so that it does not point to a removed node if the template turns
  // out to be missing.
  if (Node* before = std::exchange(mModel, nullptr)) before->removeFromParent();
  const RoleTpltCfg* type = RoleTpltCfg::getCfg(templateId);
  if (!type) return engine::reportFault("no role template {}", templateId);

  // A template may have a model of its own for this screen; 0 means that the usual one is shown.
  Graph* model =
      Graph::create(type->create_role_resid != 0 ? type->create_role_resid : type->res_id, ObjType::UIEffect);
  model->loadAnimate();
  model->runAnimation("stand", true, false);
  model->setPosition(0, -20);
  node(kModelStand).addChild(model);
  mModel = model;
}

// Only asks; the proposal comes back later through getRandomName.
void CreateRoleUI::ProduceRandomName() {
  req_randname request;
  request.sex = mSex;
  Tcp::send(request);
}

void CreateRoleUI::onMenuItemRandNameClicked() {
  constexpr float kHalfTurnSeconds = 0.2f;
  namespace act = engine::act;

  Node& dice = node(kNaming, kDiceHolder, kDice);
  // Stops the pending request along with the turn, so that quick taps lead to a single one, 0.4
  // seconds after the last tap.
  dice.stopAllActions();
  dice.runAction(act::sequence({act::rotateTo(kHalfTurnSeconds, 180), act::rotateTo(kHalfTurnSeconds, 360),
                                act::call([this] { ProduceRandomName(); })}));
  showRoleNameHasExits(false);
}

void CreateRoleUI::getRandomName(const std::string& name) {
  setName(name);
  // Set after setName, which clears it.
  mIsNameFromServer = true;
}

void CreateRoleUI::setName(const std::string& name) {
  mName = name;
  mIsNameFromServer = false;
  if (mNameBox) mNameBox->setText(name);
}

// Editing starts from an empty name, which also drops a proposal, and the note that the name
// exists no longer applies.
void CreateRoleUI::editBoxEditingDidBegin(engine::EditBox*) {
  setName({});
  showRoleNameHasExits(false);
}

void CreateRoleUI::editBoxTextChanged(engine::EditBox*, const std::string& text) {
  mName = LoginUI::deleteStringLastSpace(text);
  mIsNameFromServer = false;  // a proposal may have arrived since the editing began
}

bool CreateRoleUI::accountInputDetection() const {
  return std::none_of(sForbitWords.begin(), sForbitWords.end(),
                      [this](const std::string& word) { return mName.find(word) != std::string::npos; });
}

// Checks a typed name and shows the reason for a refusal. The order decides which reason is told:
// three blanks are reported as no name, because that test comes before the one for length.
bool CreateRoleUI::detectionInputStr() {
  std::vector<MatchResult> matches;
  const bool hasFilteredWord = WordMatchManager::match(mName, matches);

  // The first refusal alone is told, and the name stays, so that the player can mend it.
  const auto refusal = [&]() -> std::optional<Text> {
    // Blanks alone name nobody.
    if (mName.find_first_not_of(' ') == std::string::npos) return kTextNoName;
    if (mName.size() < kMinNameBytes) return kTextTooShort;
    if (mName.size() > kMaxNameBytes) return kTextTooLong;
    if (hasFilteredWord || !accountInputDetection() || ReservedNameMgr::find(mName) ||
        playertext::hidesCharacters(mName)) {
      return kTextForbidden;
    }
    if (Utils::isUtf8StringContainEmoji(mName)) return kTextEmoji;
    return std::nullopt;
  }();
  if (refusal) showNameTip(*refusal);
  return !refusal;
}

void CreateRoleUI::showNameTip(int textId) {
  uiMgr().showPromptTips(localText(textId), false, node(kNaming, kNameExists).getWorldPosition());
}

void CreateRoleUI::showRoleNameHasExits(bool show) { node(kNaming, kNameExists).setVisible(show); }

void CreateRoleUI::setBtnEnable(bool enabled) { menuItem(kCreate, kCreateMenu, kCreateItem).setEnabled(enabled); }

// Whoever enables the button through setBtnEnable thereby ends the wait as well.
bool CreateRoleUI::awaitsCreation() const { return !menuItem(kCreate, kCreateMenu, kCreateItem).isEnabled(); }

void CreateRoleUI::setBackBtnEnable(bool enabled) { menuItem(kBackMenu, kBackItem).setEnabled(enabled); }

void CreateRoleUI::onMenuItemGotoGameClicked() {
  if (!mIsNameFromServer && !detectionInputStr()) return;
  // Still needed for a proposal, which has skipped the check above and might be empty.
  if (mName.empty()) return showNameTip(kTextNoName);

  req_createrole request;
  request.templateId = mTemplateId;
  request.name = mName;
  Tcp::send(request);
  setBtnEnable(false);
  // Filled now from the values just sent, since the player can still change the name or profession
  // before the answer comes.
  describeNewRole(GameMgr::mRoleData, mTemplateId, mName);
}

void CreateRoleUI::onMenuItemGoBackClicked() {
  constexpr float kFadeSeconds = 0.5f;

  setBackBtnEnable(false);
  setName({});
  // Keeps ChooseCharacterUI from sending a second request for the list when it enters; the one
  // below is enough.
  uiMgr().mIsSwitchingRole = false;
  // Without characters there is no list to return to, so going back means logging out.
  if (GameMgr::mRoleSize <= 0) return platformManager().logout();

  engine::Director::get().fadeToScene(GameMgr::createLogin(), kFadeSeconds);
  if (LoginUI* login = LoginUI::current()) login->onDestroy();
  // Sent once createLogin has made the new scene, so that the list can arrive while that is still
  // fading in.
  Tcp::send(req_getroles());
}
