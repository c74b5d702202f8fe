// Every declared screen, opened where a player meets it, with each of its buttons tapped, and closed again. A screen
// that is added later is swept with no more work. One that a player meets outside a town says so in its feature's
// declaration (Feature::outsideTown), and one that shows little without its data has an opener in a file of
// tests/sweep/openers/ (Openers.h); kPlaces and kOpeners hold the game's own.
//
// Each tap starts from the screen freshly opened. A tap that leaves the place (a log-out, a switch of heroes, the
// entry to a copy) is followed by going back there, so no button needs to be left out. A control that follows a finger
// is held a moment before it is let go, and what it shows while held (an item's tip, a help) is read then.
//
// The cases of one process share a client (test::sharedClient): each closes what the case before it left open and
// goes on in the same town, or at the same login screen; it launches anew only where the place is lost. The cases are
// registered in the order of their places, so that a run of several moves the client seldom. A screen with many
// buttons is swept in parts (kParts), each a case that taps a share of them.
//
// With ZORQ_SWEEP_SCREENSHOTS=/some/folder, a picture of each screen is saved there as it first opens, and with
// ZORQ_SWEEP_WINDOW=1920x1080 the sweep runs in a window of that many pixels instead of 1136x640.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string_view>
#include <unordered_map>

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "app/login/ChooseCharacterUI.h"
#include "app/login/LoginLayer.h"
#include "app/login/LoginUI.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "hooks/Feature.h"
#include "platform/desktop/Alert.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/TestTools.h"
#include "protocol/messages/Copy.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "sweep/Openers.h"
#include "sweep/Sweep.h"
#include "uilogic/Huds.h"
#include "uilogic/TagAccess.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/FixDialog.h"
#include "uilogic/dialogs/Notice.h"
#include "uilogic/hud/DialogState.h"
#include "uilogic/hud/battle/CDButton.h"
#include "uilogic/hud/battle/SpecialSkill.h"
#include "uilogic/widgets/PagedScrollViews.h"

using engine::Node;

namespace {

constexpr int kWoods = 503001;
constexpr engine::Point kPortal{1832, 215};
constexpr engine::Point kBeforeThePortal{1500, 215};
/// Long enough for a screen's count-ups to end, and for the buttons that wait for them to show.
constexpr float kOpeningSeconds = 3;
/// How many taps in a row a path takes: one, and one on what it brought out.
constexpr size_t kLongestPath = 2;
constexpr int kNewbieSpeaker = 10000;  ///< who speaks in the opening fight

using Place = ScreenPlace;

/// The screens of the game itself that a player meets outside a town; a feature declares its own
/// (Feature::outsideTown). Each of the others is swept in a town.
const std::map<std::string, Place, std::less<>> kPlaces = {
    {"ChooseCharacterUI", Place::Selection},
    {"CreateRoleUI", Place::Selection},
    {"LoginUI", Place::Login},
    {"RegisterUI", Place::Login},
    {"ServerSelect", Place::Login},
    {"BattleDialog", Place::Battle},
    {"DailyPvpSummonDialog", Place::Battle},
    {"FightingUI", Place::Battle},
};

/// Names that players of the practice world typed, and may hold Chinese as any name may: those of the players and
/// servers on the dragon trial's list.
const std::vector<std::string> kPlayersNames = {"龍騎士", "東方"};

/// The screens on which a small picture still lies over a part of a text (a slot, a mark or a frame over a caption or a
/// count): each is for its own feature to mend, and then to leave this list.
const std::set<std::string, std::less<>> kCutTextsToMend = {};

/// What the text-fit check looks at beyond a screen's own texts: all that it knows, and under a HUD its scene's names.
const test::TextFitKinds kTextFitKinds{.frames = true, .contrast = true, .bubbles = true};

/// The longest name that a hero may have: six characters of three bytes, as many as the name box takes.
constexpr const char* kLongestName = "龍騎士龍騎士";

/// A pass that opens every screen once, in one client, in a window of another size or with the longest names, and
/// checks that the texts fit; the taps are the business of each screen's own sweep. With `holds`, it also holds each
/// control of the screen as it opened, and checks what a finger on it shows, as a screen's own sweep does in its
/// window.
struct FitPass {
  const char* name;
  engine::Size window;
  const char* heroName;
  bool holds = false;
};
constexpr FitPass kFitPasses[] = {
    {"960x640", {960, 640}, "Robin", true},
    {"LongNames", {1136, 640}, kLongestName},
    {"LongNames_960x640", {960, 640}, kLongestName},
};

/// The screens with so many paths of taps that their sweep is split: into this many cases, each of which opens and
/// closes the screen and takes the paths that start with its share of the buttons, so that each case stays short. By
/// what each took when it was one case: about a part for each 6 s of its own under the sanitizers.
const std::map<std::string, int, std::less<>> kParts = {
    {"AllianceUI", 5},
    {"BagUI", 4},
    {"VientianeTowerCopyUI", 4},
    {"PetMatchUI", 4},
    {"WingUI", 3},
    {"PetMonsterUI", 3},
    {"RetinueUI", 3},
    {"StarUI", 2},
    {"PetArenaUI", 2},
    {"AutoTestUI", 2},
    {"RankUI", 2},
    {"ZodiacCopyUI", 2},
    {"SystemSettingUI", 2},
    {"MountUI", 2},
    {"ElectionUI", 2},
    {"ElectionRankUI", 2},
    {"CrossServiceWarUI", 2},
    {"FashionCollectUI", 2},
    {"LevelChooseDialog", 2},
    {"SynPvpUI", 2},
    {"ZodiacStoreUI", 2},
    {"WorldBossResultUI", 2},
};
/// Each pass of the text-fit check opens every screen; it is split so, each part opening every count-th of them.
constexpr int kFitParts = 2;

/// A share of a screen's sweep: the paths that start with every `count`th of its buttons, from the `index`th on.
struct Part {
  int index = 0;
  int count = 1;
};

class ScreenSweep;

/// Opens the screen as a player would, for those that show little without the data that comes with them. False for
/// any other screen, which is opened bare.
bool openAsAPlayer(ScreenSweep& sweep, const Screen& screen);

Place placeOf(const Screen& screen) {
  const auto found = kPlaces.find(screen.name);
  if (found != kPlaces.end()) return found->second;
  for (const auto& [type, place] : Feature::screensOutsideTown()) {
    if (classNameOf(*type) == screen.name) return place;
  }
  return Place::Town;
}

std::string className(const Node& node) { return classNameOf(typeid(node)); }

/// Menu items, controls, and the buttons of a fight, whose touches their bar takes.
bool isButton(const Node& node) {
  return dynamic_cast<const engine::MenuItem*>(&node) ||
         (dynamic_cast<const engine::Control*>(&node) && !dynamic_cast<const engine::EditBox*>(&node)) ||
         dynamic_cast<const CDButton*>(&node) || dynamic_cast<const AttackButton*>(&node);
}

/// What a failure calls a button: its handler or its caption, and the tags from the screen down to it.
std::string describe(const Node& button, const Node& screen) {
  std::string name;
  if (const auto* item = dynamic_cast<const engine::MenuItem*>(&button)) {
    name = item->getHandlerName();
    if (name.empty() && item->getCaption()) name = '"' + item->getCaption()->getString() + '"';
  } else if (const auto* control = dynamic_cast<const engine::ControlButton*>(&button)) {
    if (control->getTitleLabel()) name = '"' + control->getTitleLabel()->getString() + '"';
  }
  if (name.empty() || name == "\"\"") name = className(button);

  std::string tags;
  for (const Node* node = &button; node && node != &screen; node = node->getParent()) {
    tags.insert(0, '/' + std::to_string(node->getTag()));
  }
  return name + " at " + className(screen) + tags;
}

/// A button that says that it closes what it stands on: by its handler's name, as the layouts' Escape check reads it,
/// or by the close button's picture, which the pop-ups built in code wear too.
bool isCloser(const Node& button) {
  static const std::regex name("close|cancel|hide", std::regex::icase);
  // A key's word in its own case, so that a description ("Desc") or a call-back is none.
  static const std::regex word("Esc[A-Z]|([^l]|^)Back");
  const auto* item = dynamic_cast<const engine::MenuItem*>(&button);
  if (!item) return false;
  const auto* picture = dynamic_cast<const engine::Sprite*>(item->getNormalImage());
  const std::string image = picture ? picture->getImageName() : std::string();
  const std::string& handler = item->getHandlerName();
  if (handler == ScrollViewBase::kArrowBack) return false;  // a paged list's arrow to the page before
  return std::regex_search(handler, name) || std::regex_search(handler, word) || image == "ui_close.png" ||
         image == "CloseBtn_Normal.png";
}

/// What a tap brings out that the name takes for a pop-up's closer, and is none.
const std::set<std::pair<std::string, std::string>, std::less<>> kNoPopUpClosers = {
    // The start button, turned to end the wait for a match; leaving the screen ends the wait as well.
    {"SynPvpUI", "onMenuItemCancelMatchClicked"},
};

/// Controls follow a finger from the moment it comes down, and many show a tip while it stays there (an award's, an
/// item's, a help mark's); a menu item only lights up.
bool followsAFinger(const Node& button) { return dynamic_cast<const engine::Control*>(&button) != nullptr; }

/// The texts that the window shows now, with what each says.
std::set<std::pair<Node*, std::string>> shownTexts(Node& root) {
  std::set<std::pair<Node*, std::string>> shown;
  for (Node* node : test::allNodes(root)) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (label && !label->getString().empty() && test::isOnScreen(*label)) shown.emplace(node, label->getString());
  }
  return shown;
}

/// How long a finger stays on a control that shows something while held, before the texts are read: as long as a
/// tip takes to grow or slide into its place.
constexpr float kHeldSeconds = 0.3f;

/// The buttons of `screen` that a player can tap now, in the order of the tree.
std::vector<Node*> buttonsOf(Node& screen) {
  std::vector<Node*> buttons;
  for (Node* node : test::allNodes(screen)) {
    if (node == &screen || !isButton(*node)) continue;
    // The attack button has no size of its own; its picture takes the touch.
    if (dynamic_cast<AttackButton*>(node) && node->getChildCount() > 0) node = node->getChildren().front();
    if (test::isOnScreen(*node)) buttons.push_back(node);
  }
  return buttons;
}

/// A button as a later instance of its screen finds it again: the `occurrence`th that is described so. Its screen is
/// the swept one, or a dialog that a tap on it opened.
struct Tap {
  std::string description;
  int occurrence = 0;
  const Screen* owner = nullptr;
  bool operator==(const Tap&) const = default;
};

std::vector<Tap> tapsOf(Node& instance, const Screen& owner) {
  std::vector<Tap> taps;
  std::map<std::string, int> seen;
  for (Node* button : buttonsOf(instance)) {
    std::string description = describe(*button, instance);
    const int occurrence = seen[description]++;
    taps.push_back({std::move(description), occurrence, &owner});
  }
  return taps;
}

struct Path {
  std::vector<Tap> taps;
  bool hurried = false;
};

std::string describe(const std::vector<Tap>& path) {
  std::string text;
  for (const Tap& tap : path) text += (text.empty() ? "" : ", then ") + tap.description;
  return text;
}

Node* findButton(Node& instance, const Tap& tap) {
  int occurrence = tap.occurrence;
  for (Node* button : buttonsOf(instance)) {
    if (describe(*button, instance) == tap.description && occurrence-- == 0) return button;
  }
  return nullptr;
}

/// The running instance of `screen` that its slot holds, or null. A parked one, such as a hidden panel, is not open.
Node* runningInSlot(const Screen& screen) {
  Node* slot = uiMgr().find(screen.name);
  return slot && slot->isRunning() && !isParked(*slot) ? slot : nullptr;
}

/// The running instance of `screen`, wherever it is, or null.
Node* runningInstance(const Screen& screen) {
  if (Node* slot = runningInSlot(screen)) return slot;
  for (Node* node : test::allNodes(*engine::Director::get().getRunningScene())) {
    if (Screen::of(typeid(*node)) == &screen && node->isRunning() && !isParked(*node)) return node;
  }
  return nullptr;
}

/// The running instances of every screen as the scene holds them now, each the one that runningInstance gives, found
/// in one walk of the scene: a town's scene holds thousands of nodes, and the sweep asks after each declared screen
/// around every tap.
class RunningScreens {
 public:
  RunningScreens() {
    for (Node* node : test::allNodes(*engine::Director::get().getRunningScene())) {
      const Screen* screen = Screen::of(typeid(*node));
      if (screen && node->isRunning() && !isParked(*node)) mInScene.try_emplace(screen, node);
    }
  }

  Node* of(const Screen& screen) const {
    if (Node* slot = runningInSlot(screen)) return slot;
    const auto found = mInScene.find(&screen);
    return found == mInScene.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<const Screen*, Node*> mInScene;
};

/// The client of the screens' sweeps, which the cases share.
class ScreenSweep final : public test::Journey {
 public:
  /// With `tester`, the account is a tester's, for whom the battle HUD shows the test tool's button.
  explicit ScreenSweep(bool tester) : mScreen(Screen::all().front()), mPlace(placeOf(*mScreen)), mTester(tester) {
    const char* window = std::getenv("ZORQ_SWEEP_WINDOW");
    int width = 0;
    int height = 0;
    if (window && std::sscanf(window, "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
      setWindowSize({width, height});
    }
  }

  explicit ScreenSweep(const FitPass& pass) : ScreenSweep(false) {
    mPass = &pass;
    setWindowSize(pass.window);
    mHero.name = pass.heroName;
  }

  void TestBody() override {}  // each case calls sweep() or checkEveryScreen()
  /// One case: `part` of the sweep of `screen`.
  void sweep(const Screen& screen, Part part);
  /// Where the last tap of a path brought out a closer on the screen, Escape closes that pop-up and leaves the screen:
  /// the layouts' Escape check cannot see the pop-ups that the screens build in code.
  void expectEscapeClosesAPopUpAlone(const engine::Weak<Node>& screen, const std::vector<Tap>& before,
                                     const Path& path);
  /// One case: `part` of the screens, each opened and its texts checked.
  void checkEveryScreen(Part part);

  /// In a town, to the portal that leads to the copies.
  void walkIntoThePortal() {
    MainRole& hero = *Game::mMainRole;
    if (hero.getPosition().x > kBeforeThePortal.x) {  // the portal opens the chooser only to one who comes in
      hero.walkTo(kBeforeThePortal, 0, "run");
      waitUntil([&] { return hero.getPosition().x <= kBeforeThePortal.x + 1; }, "a few steps back");
    }
    hero.walkTo(kPortal, 0, "run");
    waitForText("Whispering Woods");
    // What the server sent meanwhile is handled first, however many frames a loaded machine takes for it, so that no
    // late answer comes between the taps that follow.
    waitForAnswers();
  }

 protected:
  /// Brings the game to the place of the screen, unless it is there with all that it showed, and notes which screens
  /// belong to that place.
  void goToPlace() {
    if (isAtPlace()) {
      const RunningScreens running;
      const auto shown = [&](const std::string& name) { return running.of(*Screen::named(name)) != nullptr; };
      if (std::all_of(mBaseline.begin(), mBaseline.end(), shown)) return;
    }
    if (!std::exchange(mLaunched, true)) {
      // The battle HUD offers the test tool's button to testers only: its own sweep plays one, so as to tap it too.
      if (mTester) {
        const auto held = server().server().lock();
        practice::markTester(server().server(), kAccount);
      }
      addCharacter(mHero);
    }
    switch (mPlace) {
      case Place::Login: launchToLogin(); break;
      case Place::Selection:
        launchToLogin();
        logIn();
        break;
      case Place::Town: enterTown(); break;
      case Place::Battle:
        enterTown();
        walkIntoThePortal();
        tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
        tapText("Enter");
        waitForAnswers();
        waitUntil([this] { return isAtPlace(); }, "the fight");
        break;
    }
    waitForAnswers();
    mBaseline.clear();
    const RunningScreens running;
    for (const Screen* screen : Screen::all()) {
      if (running.of(*screen)) mBaseline.insert(screen->name);
    }
  }

  bool isAtPlace() const {
    if (!mLaunched) return false;
    switch (mPlace) {
      case Place::Login:
        return GameMgr::mLoginLayer && GameMgr::mLoginLayer->isRunning() && LoginUI::current() && GameMgr::mIsConnent &&
               !GameMgr::isRunning(GameMgr::mGameScene);
      case Place::Selection:
        return ChooseCharacterUI::current() && ChooseCharacterUI::current()->isRunning() &&
               !isParked(*ChooseCharacterUI::current()) && !GameMgr::isRunning(GameMgr::mGameScene);
      case Place::Town:
        return GameMgr::isRunning(GameMgr::mGameScene) && !GameMgr::mIsLoading && !Game::mIsSwitchingScene &&
               Game::mainRoleIsInTown() && TownHud::current();
      case Place::Battle:
        return GameMgr::isRunning(GameMgr::mGameScene) && !GameMgr::mIsLoading && !Game::mIsSwitchingScene &&
               !Game::mainRoleIsInTown() && BattleHud::current() && Game::getState() == GameState::Playing;
    }
    return false;
  }

  /// The running instance of the swept screen, opened if need be and then given `seconds` to settle. It fails the test
  /// when there is none.
  Node* open(float seconds = kOpeningSeconds) {
    if (Node* running = runningInstance(*mScreen)) return running;
    engine::Weak<Node> opened;
    const int level = Game::mMainRole ? Game::mMainRole->getLvl() : 0;
    if (openAsAPlayer(*this, *mScreen)) {
      if (Game::mMainRole && Game::mMainRole->getLvl() != level) mRaised = {level, Game::mMainRole->getLvl()};
      opened = runningInstance(*mScreen);
      if (!opened) {  // one that opens with the server's answer
        settle();
        opened = runningInstance(*mScreen);
      }
    } else if (mScreen->mode == ScreenMode::Panel) {  // its place keeps it hidden, or it joins the scene now
      opened = uiMgr().find(mScreen->name) ? uiMgr().find(mScreen->name) : uiMgr().open(*mScreen);
      uiMgr().showLayer(opened);
    } else {
      opened = uiMgr().open(*mScreen);
    }
    if (seconds > 0) settle(seconds);
    if (!opened || !opened->isRunning()) ADD_FAILURE() << mScreen->name << " does not open";
    return opened && opened->isRunning() ? opened.get() : nullptr;
  }

  /// Answers what the server sent and lets the screens' actions run.
  void settle(float seconds = 0.5f) {
    waitForAnswers();
    stage().run(seconds);
    waitForAnswers();
  }

  using Nodes = std::vector<engine::Weak<Node>>;

  static Nodes nodesOf(Node& screen) {
    Nodes nodes;
    for (Node* node : test::allNodes(screen)) nodes.emplace_back(node);
    return nodes;
  }

  /// Closes `screen` if it is open, and expects all that it was made of to be gone a frame later.
  void closeAndExpectReleased(const Nodes& nodes) {
    if (Node* open = runningInstance(*mScreen)) {
      uiMgr().closeScreen(open);
      if (open->getParent()) open->removeFromParent();
    }
    stage().step(2);
    int left = 0;
    std::string first;
    for (const engine::Weak<Node>& node : nodes) {
      if (!node) continue;
      if (left++ == 0) first = className(*node) + " tagged " + std::to_string(node->getTag());
    }
    EXPECT_EQ(left, 0) << mScreen->name << " keeps nodes alive after it closed, the first a " << first;
    EXPECT_FALSE(uiMgr().isOpen(mScreen->name)) << "the slot still holds it";
  }

  /// The dialogs on screen, but the swept screen and those that the place shows by itself.
  std::set<const Screen*> openDialogs() const {
    std::set<const Screen*> dialogs;
    const RunningScreens running;
    for (const Screen* screen : Screen::all()) {
      if (screen == mScreen || screen->mode != ScreenMode::Overlay || mBaseline.count(screen->name)) continue;
      if (running.of(*screen)) dialogs.insert(screen);
    }
    return dialogs;
  }

  /// Answers the platform's alerts, and closes the screens that are not of this place.
  void tidyUp() {
    // The hero goes back to the level that an opener raised for its screen, so that the next case meets the hero that
    // it meets when it runs alone.
    if (mRaised && Game::mMainRole && Game::mMainRole->getLvl() == mRaised->to) Game::mMainRole->setLvl(mRaised->from);
    mRaised.reset();
    for (int answered = 0; desktop::Alert::front() && answered < 10; ++answered) {
      tapHandler(desktop::Alert::front()->hasCancel() ? "onAlertCancel" : "onAlertOk");
    }
    uiMgr().closeDeleteRoleDialog();
    uiMgr().moveTownHud({});  // as a screen's own close button does
    RunningScreens running;
    for (const Screen* screen : Screen::all()) {
      if (mBaseline.count(screen->name) || screen->mode == ScreenMode::Hud || !running.of(*screen)) continue;
      if (Node* open = runningInstance(*screen); open && screen->mode == ScreenMode::Panel) uiMgr().hideLayer(open);
      if (Node* open = runningInstance(*screen)) uiMgr().closeScreen(open);
      if (Node* open = runningInstance(*screen)) open->removeFromParent();
      running = RunningScreens();  // closing one may have opened or closed others
    }
    stage().step();
  }

  /// Each finding once in a test, though the screen shows it again after every tap.
  /// Each finding once in a test, though the screen shows it again after every tap. With screenshots asked for, the
  /// picture of what a tap brought out is saved beside the screen's own when it has new findings.
  void expectTextsFit(Node& screen, const std::string& picture = {}, const Nodes& held = {}) {
    bool found = false;
    std::vector<std::string> names = kPlayersNames;
    names.push_back(mHero.name);
    // The texts that the screen's answers set are drawn in the frame after they arrive.
    const engine::Weak<Node> shown(&screen);
    waitForAnswers();
    stage().step();
    if (!shown || !shown->isRunning()) return;
    test::TextFitKinds kinds = kTextFitKinds;
    kinds.scene = mScreen->mode == ScreenMode::Hud;
    for (const engine::Weak<Node>& text : held) {
      if (text && text->isRunning()) kinds.held.push_back(text.get());
    }
    for (std::string& finding : test::textFitFindings(*shown, mScreen->name, names, kinds)) {
      const bool cutToMend = finding.find(" is cut by engine::") != std::string::npos &&
                             kCutTextsToMend.contains(finding.substr(0, finding.find(':')));
      if (cutToMend || !mFindings.insert(finding).second) continue;
      ADD_FAILURE() << finding;
      found = true;
    }
    if (found && !picture.empty()) saveScreenshot(picture);
  }

  /// Holds `button` as a finger that stays on it, checks the texts while it does when it shows some that the window
  /// did not show before (a tip, a pop-up), and lifts the finger where it came down, as a tap would.
  void holdAndExpectTextsFit(Node& button, const engine::Weak<Node>& screen, const std::string& description) {
    const engine::Point at = button.convertToWorld(button.getContentSize().center());
    if (!engine::Rect({}, engine::winSize()).contains(at)) return stage().tap(button);  // which fails
    const auto before = shownTexts(stage().scene());
    stage().touchDown(at);
    Nodes brought;
    for (const auto& [text, string] : shownTexts(stage().scene())) {
      if (!before.contains({text, string})) brought.emplace_back(text);
    }
    if (!brought.empty() && screen && screen->isRunning()) {
      SCOPED_TRACE("while a finger holds " + description);
      stage().run(kHeldSeconds);
      if (screen && screen->isRunning())
        expectTextsFit(*screen, ".held" + std::to_string(++mHoldsWithFindings), brought);
    }
    stage().touchUp(at);
  }

  /// Holds each control of the screen as it opened, one after another (holdAndExpectTextsFit). A dialog that a tap
  /// opened is closed again; one that closed the screen or left the place has the screen opened afresh for the next.
  void holdEachControl() {
    Node* opened = runningInstance(*mScreen);
    if (!opened) return;
    std::vector<Tap> controls;
    for (const Tap& tap : tapsOf(*opened, *mScreen)) {
      if (Node* button = findButton(*opened, tap); button && followsAFinger(*button)) controls.push_back(tap);
    }
    for (const Tap& tap : controls) {
      // The screen may hide what its place shows by itself (a full screen the HUD): it is still there while it is open.
      if (!runningInstance(*mScreen)) goToPlace();
      const engine::Weak<Node> screen = open();
      if (!screen) return;
      Node* button = findButton(*screen, tap);
      if (!button) continue;  // the screen changed with what a control before it did
      const std::set<const Screen*> dialogs = openDialogs();
      holdAndExpectTextsFit(*button, screen, tap.description);
      waitForAnswers();
      stage().step();
      for (const Screen* dialog : isAtPlace() ? openDialogs() : std::set<const Screen*>{}) {
        if (Node* open = dialogs.contains(dialog) ? nullptr : runningInstance(*dialog)) uiMgr().closeScreen(open);
      }
      if (!screen || !screen->isRunning() || !isAtPlace()) tidyUp();
    }
  }

  void saveScreenshot(const std::string& suffix = {}) {
    const char* folder = std::getenv("ZORQ_SWEEP_SCREENSHOTS");
    if (folder && *folder) stage().savePng(std::filesystem::absolute(folder) / (mScreen->name + suffix + ".png"));
  }

  const Screen* mScreen;
  Place mPlace;
  bool mTester;
  std::set<std::string> mBaseline;
  bool mLaunched = false;
  std::set<std::string> mFindings;
  int mTapsWithFindings = 0;
  int mHoldsWithFindings = 0;
  Hero mHero;
  const FitPass* mPass = nullptr;
  struct Raised {
    int from;
    int to;
  };
  std::optional<Raised> mRaised;  ///< the hero's level before and after the opener of the screen now open
};

void ScreenSweep::checkEveryScreen(Part part) {
  if (mLaunched) tidyUp();  // what the part before left open
  mFindings.clear();
  std::vector<const Screen*> screens;
  for (std::size_t index = 0; index < Screen::all().size(); ++index) {
    if (static_cast<int>(index % part.count) == part.index) screens.push_back(Screen::all()[index]);
  }
  std::stable_sort(screens.begin(), screens.end(), [](const Screen* one, const Screen* other) {
    return placeOf(*one) < placeOf(*other);  // so that the client moves seldom
  });
  test::SweepCase sweepCase;
  for (const Screen* screen : screens) {
    const std::string what = screen->name + ", in the pass " + mPass->name;
    sweepCase.begin(what);
    SCOPED_TRACE(what);
    mScreen = screen;
    mPlace = placeOf(*screen);
    goToPlace();
    if (Node* opened = open()) {
      expectTextsFit(*opened);
      saveScreenshot(std::string("@") + mPass->name);
      if (mPass->holds) holdEachControl();
    }
    tidyUp();
  }
}

void ScreenSweep::expectEscapeClosesAPopUpAlone(const engine::Weak<Node>& screen, const std::vector<Tap>& before,
                                                const Path& path) {
  std::vector<Tap> closers;
  for (const Tap& tap : tapsOf(*screen, *mScreen)) {
    if (std::find(before.begin(), before.end(), tap) != before.end()) continue;
    Node* button = findButton(*screen, tap);
    const auto* item = dynamic_cast<const engine::MenuItem*>(button);
    if (item && isCloser(*item) && !kNoPopUpClosers.contains({mScreen->name, item->getHandlerName()})) {
      closers.push_back(tap);
    }
  }
  if (closers.empty()) return;
  stage().pressEditKey(engine::EditKey::Escape);
  settle();
  const bool open = screen && screen->isRunning() && !isParked(*screen);
  EXPECT_TRUE(open) << mScreen->name << ": Escape on what " << describe(path.taps) << " brought out ("
                    << closers.front().description << ") closed the screen under it";
  if (!open) return;
  const bool closed = std::ranges::any_of(closers, [&](const Tap& tap) { return !findButton(*screen, tap); });
  EXPECT_TRUE(closed) << mScreen->name << ": Escape left what " << describe(path.taps) << " brought out ("
                      << closers.front().description << ") open";
}

void ScreenSweep::sweep(const Screen& screen, Part part) {
  if (mLaunched) tidyUp();  // what the case before left open
  mScreen = &screen;
  mPlace = placeOf(screen);
  mFindings.clear();
  mTapsWithFindings = 0;
  mHoldsWithFindings = 0;
  test::SweepCase sweepCase;
  const auto begin = [&](const std::string& what) {
    sweepCase.begin(what);
    return what;
  };

  SCOPED_TRACE(begin(mScreen->name + ", opening"));
  goToPlace();
  Node* first = open();
  ASSERT_TRUE(first);
  saveScreenshot();
  expectTextsFit(*first);

  // A HUD, a panel, or a screen that its place opens by itself: it stays in the scene.
  const bool stays = mBaseline.count(mScreen->name) > 0 || mScreen->mode == ScreenMode::Panel;

  // Each path of taps starts from the screen freshly opened. A button that a tap brings out (a popup's, a menu's that
  // unfolds, a dialog's that it opened) adds a path that taps it next. Each path is also taken in a hurry: the screen
  // closes at once after the last tap, and the answers to what it asked find it gone.
  // A part takes the paths that begin with its share of the first buttons, every count-th of them: neighbours, such as
  // the tabs of a screen, are alike in how many paths follow them.
  std::deque<Path> paths;
  const std::vector<Tap> firstTaps = tapsOf(*first, *mScreen);
  for (std::size_t index = 0; index < firstTaps.size(); ++index) {
    if (static_cast<int>(index % part.count) != part.index) continue;
    for (const bool hurried : {false, true}) paths.push_back({{firstTaps[index]}, hurried});
  }
  while (!paths.empty()) {
    const Path path = paths.front();
    paths.pop_front();
    SCOPED_TRACE(
        begin(mScreen->name + ", tapping " + describe(path.taps) + (path.hurried ? ", and closing at once" : "")));
    goToPlace();
    const engine::Weak<Node> screen = open();
    ASSERT_TRUE(screen);
    const Nodes nodes = nodesOf(*screen);
    const auto stillOpen = [&] { return screen && screen->isRunning(); };
    const auto instanceOf = [&](const Screen& owner) {
      return &owner == mScreen ? stillOpen() ? screen.get() : nullptr : runningInstance(owner);
    };

    std::vector<Tap> before;
    std::set<const Screen*> dialogsBefore;
    bool tapped = true;
    for (const Tap& tap : path.taps) {
      Node* owner = instanceOf(*tap.owner);
      Node* button = owner ? findButton(*owner, tap) : nullptr;
      if (!(tapped = button != nullptr)) break;  // the screen changed with what an earlier tap did
      before = stillOpen() ? tapsOf(*screen, *mScreen) : std::vector<Tap>{};
      dialogsBefore = openDialogs();
      // The last tap of a path holds a control a moment first: what it shows while held is read then.
      if (!path.hurried && &tap == &path.taps.back() && followsAFinger(*button)) {
        holdAndExpectTextsFit(*button, screen, tap.description);
      } else {
        stage().tap(*button);
      }
      if (!path.hurried || &tap != &path.taps.back()) settle();
    }
    if (!path.hurried && stillOpen()) expectTextsFit(*screen, ".after" + std::to_string(++mTapsWithFindings));
    // Escape on what the last tap brought out is checked once the paths after it are counted: it closes the screen's
    // own pop-up, and is taken by a dialog that the tap opened.
    const bool checksEscape = !path.hurried && tapped && stillOpen() && openDialogs() == dialogsBefore;
    if (path.hurried) {
      if (!stays) closeAndExpectReleased(nodes);
      settle();
    } else if (tapped && path.taps.size() < kLongestPath) {
      std::vector<Tap> next;
      if (stillOpen()) next = tapsOf(*screen, *mScreen);
      for (const Screen* dialog : isAtPlace() ? openDialogs() : std::set<const Screen*>{}) {
        if (dialogsBefore.count(dialog)) continue;
        const std::vector<Tap> more = tapsOf(*runningInstance(*dialog), *dialog);
        next.insert(next.end(), more.begin(), more.end());
      }
      for (const Tap& tap : next) {
        if (std::find(before.begin(), before.end(), tap) != before.end()) continue;
        for (const bool hurried : {false, true}) {
          paths.push_back({path.taps, hurried});
          paths.back().taps.push_back(tap);
        }
      }
    }
    if (checksEscape) expectEscapeClosesAPopUpAlone(screen, before, path);
    tidyUp();
    if (!stays && isAtPlace()) closeAndExpectReleased(nodes);
  }

  if (!stays) {
    SCOPED_TRACE(begin(mScreen->name + ", closing at once after opening"));
    goToPlace();
    const engine::Weak<Node> screen = open(0);
    ASSERT_TRUE(screen);
    closeAndExpectReleased(nodesOf(*screen));
    settle();
  }

  SCOPED_TRACE(begin(mScreen->name + ", closing"));
  goToPlace();
  Node* last = open();
  ASSERT_TRUE(last);
  if (mScreen->mode == ScreenMode::Panel) {
    uiMgr().hideLayer(last);
    stage().step();
    EXPECT_TRUE(isParked(*last)) << "a panel is hidden by parking it";
    return;
  }
  closeAndExpectReleased(nodesOf(*last));
  if (mScreen->mode == ScreenMode::Hud) {
    mPlace == Place::Town ? uiMgr().townMode() : uiMgr().battleMode();
    stage().step();
  }
}

/// See openAsAPlayer.
const std::map<std::string, std::function<void(ScreenSweep&)>, std::less<>> kOpeners = {
    {"BagUI",
     [](ScreenSweep& sweep) {
       // One of each kind that the bag treats apart, given once: the bag is opened afresh for every path of taps, and
       // the hero who keeps what it holds goes on to the screens after it, whose copies take no hero with a full bag.
       std::vector<ItemGroup> kinds;
       for (const ItemGroup& stack :
            std::vector<ItemGroup>{{108, 2}, {101, 12}, {2001, 3}, {119, 1}, {120, 4}, {1011, 1}, {1031, 1}}) {
         if (Game::mMainRole->mBackBag->GetItemNum(stack.itemId) == 0) kinds.push_back(stack);
       }
       sweep.server().withSession([&](practice::Session& session) { practice::giveItems(session, kinds); });
       sweep.waitForAnswers();
       sweep.tapHandler("onMenuItemPeopleClicked");
     }},
    {"BattleDialog", [](ScreenSweep&) { uiMgr().showBattleDialog(kNewbieSpeaker, 1, DialogState::Nothing); }},
    {"BulkPurchaseDialogUI",
     [](ScreenSweep&) {
       uiMgr().showBulkPurchaseDialog(engine::make<engine::Sprite>("Lottery_random.png"), "A gift",
                                      engine::color::kYellow, "Who knows what is in it?", "120", "Gold.png", 120, 500,
                                      {}, {}, true, 10, true);
     }},
    {"ChannelSelect", [](ScreenSweep& sweep) { sweep.tapHandler("onMenuItemChnnelClicked"); }},
    {"CommonDialogUI",
     [](ScreenSweep&) {
       uiMgr().showCommonDialog("Leave the copy?", "What you have found so far stays behind.", {}, {});
     }},
    {"CreateRoleUI", [](ScreenSweep& sweep) { sweep.tapHandler("onMenuItemCreateRoleClicked"); }},
    {"FixDialog",
     [](ScreenSweep&) {
       FixDialog::createTwoButtonAlert("A new version", "Download it now? It takes a minute.", {}, {});
     }},
    {"LevelChooseDialog", [](ScreenSweep& sweep) { sweep.walkIntoThePortal(); }},
    {"NewConfirmDialog",
     [](ScreenSweep&) { uiMgr().showNewConfirmDialog("gift", 0, "A gift", "Something waits for you in your bag."); }},
    {"Notice",
     [](ScreenSweep&) {
       uiMgr().show<Notice>([](Notice& notice) {
         std::string text;
         for (int line = 1; line <= 30; ++line) text += "Line " + std::to_string(line) + " of the notice.\n";
         notice.setText(text);
       });
     }},
    {"RegisterUI", [](ScreenSweep& sweep) { sweep.tapHandler("onMenuItemRegisterClicked"); }},
    {"ServerSelect", [](ScreenSweep& sweep) { sweep.tapHandler("onMenuItemServerSelectionClicked"); }},
    {"ShoppingCommonDialogUI",
     [](ScreenSweep&) {
       uiMgr().showShoppingCommonDialog(engine::make<engine::Sprite>("Lottery_random.png"), "A gift",
                                        engine::color::kYellow, "Who knows what is in it?", {}, {}, "120",
                                        engine::make<engine::Sprite>("Diamond.png"));
     }},
};

bool openAsAPlayer(ScreenSweep& sweep, const Screen& screen) {
  EXPECT_FALSE(sweep::hasTwoOpeners(screen.name)) << screen.name << " has two openers in tests/sweep/openers/";
  if (const auto opener = kOpeners.find(screen.name); opener != kOpeners.end()) {
    opener->second(sweep);
    return true;
  }
  if (const sweep::Opener open = sweep::openerOf(screen.name)) {
    open();
    return true;
  }
  return false;
}

/// Sweep.Screens/MailUI and the like: one case for each declared screen, or for each part of it (Screens/AllianceUI,
/// Screens/AllianceUI/2), in the order of their places; and for each part of each pass of the text-fit check
/// (Screens/Fit/LongNames, Screens/Fit/LongNames/2).
const bool registered = [] {
  std::vector<const Screen*> screens = Screen::all();
  std::stable_sort(screens.begin(), screens.end(),
                   [](const Screen* one, const Screen* other) { return placeOf(*one) < placeOf(*other); });
  for (const Screen* screen : screens) {
    // The battle HUD's own sweep plays a tester, and so has a client of its own.
    const bool tester = screen->name == "FightingUI";
    const auto parts = kParts.find(screen->name);
    const int count = parts == kParts.end() ? 1 : parts->second;
    for (int index = 0; index < count; ++index) {
      const std::string name = "Screens/" + screen->name + (index > 0 ? '/' + std::to_string(index + 1) : "");
      test::registerSharingCase(
          name,
          [screen, tester, part = Part{index, count}] {
            test::sharedClient<ScreenSweep>(tester ? "screens, as a tester" : "screens", [tester] {
              return std::make_unique<ScreenSweep>(tester);
            }).sweep(*screen, part);
          },
          __FILE__, __LINE__);
    }
  }
  for (const FitPass& pass : kFitPasses) {
    for (int index = 0; index < kFitParts; ++index) {
      test::registerSharingCase(
          std::string("Screens/Fit/") + pass.name + (index > 0 ? '/' + std::to_string(index + 1) : ""),
          [&pass, part = Part{index, kFitParts}] {
            test::sharedClient<ScreenSweep>(std::string("the text-fit pass ") + pass.name, [&pass] {
              return std::make_unique<ScreenSweep>(pass);
            }).checkEveryScreen(part);
          },
          __FILE__, __LINE__);
    }
  }
  return true;
}();

}  // namespace
