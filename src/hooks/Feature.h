#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "hooks/Events.h"
#include "hooks/Ranks.h"

class MainRole;
namespace engine {
class Node;
}

/// Where a player meets a screen; the town unless a feature says otherwise.
enum class ScreenPlace { Login, Selection, Town, Battle };

/// What a town HUD button does besides its action. Bits.
enum HudStep {
  kPlainPress = 0,
  kStandFirst = 1,  ///< first the character stops following a path
  kHideHud = 2,     ///< afterwards the HUD is parked; the screen brings it back
};

/// A button of the town HUD, found by the handler that the layout names (`on="onMenuItemMailClicked"`).
struct HudButton {
  std::string handler;
  std::function<void()> action;
  int steps = kPlainPress;        ///< HudStep bits
  std::string arrow;              ///< the key of the guidance arrow that a press removes
  std::function<bool()> isReady;  ///< while it gives false, a press does nothing
};

/// Everything that joins one feature to the game, filled by its ZORQ_FEATURE. Main thread only; the game reads the
/// declarations through the statics below, the features never.
class Feature {
 public:
  /// Makes `slot`'s manager when a game begins, after those of lower rank, and deletes it in reverse as the game ends;
  /// the slot is null meanwhile. A slot that lives in another object (`PetEliteMgr::mCurrent`) is
  /// named by a function that gives it, as that object does not exist before the game.
  template <typename Manager>
  void manager(Manager*& slot, ManagerRank rank) {
    addManager(rank, [&slot] {
      return Maker{[&slot] { slot = new Manager(); }, [&slot] { delete std::exchange(slot, nullptr); }};
    });
  }
  template <typename Manager>
  void manager(Manager*& (*slot)(), ManagerRank rank) {
    addManager(rank, [slot] {
      Manager*& held = slot();
      return Maker{[&held] { held = new Manager(); }, [&held] { delete std::exchange(held, nullptr); }};
    });
  }
  /// The same for a manager of the main character, made with it and deleted with it: `&MainRole::mFriendsMgr`.
  template <typename Manager>
  void roleManager(Manager* MainRole::*slot) {
    mRoleManagers.push_back({[slot](MainRole& role) { (role.*slot) = new Manager(); },
                             [slot](MainRole& role) { delete std::exchange(role.*slot, nullptr); }});
  }

  /// Sends requests of the start-up burst after the login, at `rank` of the burst.
  void startUp(BurstRank rank, std::function<void()> send) { mStartUps.push_back({rank, std::move(send)}); }

  /// Answers a button of the town HUD. A button that no feature answers stays hidden.
  void button(HudButton button) { mButtons.push_back(std::move(button)); }

  /// Lights the dot that the HUD layout names `member="dot:name"` while `isLit` gives true. The HUD asks when it is
  /// built; the feature asks again with RedDots::refresh(name) when its state changes.
  void redDot(std::string name, std::function<bool()> isLit) {
    mRedDots.push_back({std::move(name), std::move(isLit)});
  }

  /// Work for each second of the game's timer, which runs in the scenes that need it.
  void everySecond(std::function<void()> work) { mEverySecond.push_back(std::move(work)); }

  /// A panel that the game keeps for its whole life, such as the quest log: `make` builds it as the game's content is
  /// made, after the main character, and again when the window changes its shape; it parks the panel, fills its slot
  /// and gives it, or null when its layout is broken. The game adds it to its scene at `depth`. The game's end takes
  /// it away with the scene.
  void panel(std::function<engine::Node*()> make, int depth) { mPanels.push_back({std::move(make), depth}); }

  /// Pictures that a screen of this feature shows as it opens, too large to decode in its first frame without the
  /// player waiting for them: the game decodes them on threads of their own each time the town is shown, and keeps
  /// them until a screen first draws them or the town is left. `files` is asked then; a name that is no file is
  /// skipped.
  void townPictures(std::function<std::vector<std::string>()> files) { mTownPictures.push_back(std::move(files)); }
  /// Figures, by their row of the resources table, that a screen of this feature shows as it opens: each time the town
  /// is shown the game loads the skeletons of those not loaded yet and keeps them for as long as a feature names them,
  /// so that the screen's opening reads no skeleton file. `figures` is asked then.
  void townFigures(std::function<std::vector<int>()> figures) { mTownFigures.push_back(std::move(figures)); }
  /// A screen of this feature that a player meets outside a town, for the tests that open every screen.
  template <typename Screen>
  void outsideTown(ScreenPlace place) {
    mPlaces.push_back({&typeid(Screen), place});
  }

  /// Listens to a game event (GameEvents.h) from the beginning of a game to its end.
  template <typename Event>
  void on(std::function<void(const Event&)> listener) {
    mListeners.push_back([listener] { return events::subscribe<Event>(listener); });
  }

  // For the game.

  static const std::vector<const Feature*>& all();
  /// Makes the managers and subscribes the listeners; endGame undoes both, in reverse.
  static void beginGame();
  static void endGame();
  static void makeRoleManagers(MainRole& role);
  static void deleteRoleManagers(MainRole& role);
  /// The declared requests of the start-up burst, by rank.
  static std::vector<std::pair<BurstRank, std::function<void()>>> startUps();
  /// Null when no feature answers the handler.
  static const HudButton* buttonFor(const std::string& handler);
  /// Calls `show(name, lit)` for each declared dot.
  static void forEachRedDot(const std::function<void(const std::string&, bool)>& show);
  /// False for a name that no feature declared.
  static bool isRedDotLit(const std::string& name, bool* lit);
  static void tickEverySecond();
  /// Builds the declared panels and adds them to `scene`, taking away those that it made before.
  static void makePanels(engine::Node& scene);
  /// The pictures that the features name with townPictures now.
  static std::vector<std::string> picturesForTown();
  /// The figures that the features name with townFigures now.
  static std::vector<int> figuresForTown();
  /// The screens that the features declared with outsideTown, and where.
  static std::vector<std::pair<const std::type_info*, ScreenPlace>> screensOutsideTown();

  /// What two features both declared: a HUD button or a red dot, of which the one first by name holds. These are faults
  /// as well, but most come before main, when a fault only reaches stderr, so a test looks here.
  static const std::vector<std::string>& clashes();

  std::string mName;

  /// For ZORQ_FEATURE.
  static bool declare(const char* name, void (*fill)(Feature&));

 private:
  struct Maker {
    std::function<void()> make;
    std::function<void()> destroy;
  };
  struct ManagerEntry {
    ManagerRank rank;
    std::function<Maker()> slot;
  };
  struct RoleManager {
    std::function<void(MainRole&)> make;
    std::function<void(MainRole&)> destroy;
  };
  struct StartUp {
    BurstRank rank;
    std::function<void()> send;
  };
  struct RedDot {
    std::string name;
    std::function<bool()> isLit;
  };
  struct Panel {
    std::function<engine::Node*()> make;
    int depth;
  };
  struct Place {
    const std::type_info* screen;
    ScreenPlace place;
  };

  void addManager(ManagerRank rank, std::function<Maker()> slot) { mManagers.push_back({rank, std::move(slot)}); }
  /// What the lists that the features keep under `lists` give now, feature by feature.
  template <typename T>
  static std::vector<T> gather(std::vector<std::function<std::vector<T>()>> Feature::*lists);

  std::vector<ManagerEntry> mManagers;
  std::vector<RoleManager> mRoleManagers;
  std::vector<StartUp> mStartUps;
  std::vector<HudButton> mButtons;
  std::vector<RedDot> mRedDots;
  std::vector<std::function<void()>> mEverySecond;
  std::vector<Panel> mPanels;
  std::vector<std::function<std::vector<std::string>()>> mTownPictures;
  std::vector<std::function<std::vector<int>()>> mTownFigures;
  std::vector<Place> mPlaces;
  std::vector<std::function<events::Subscription()>> mListeners;
};

/// Declares a feature; the block fills `feature`, once, before main:
///
///     ZORQ_FEATURE(Mail) {
///       feature.manager(MailMgr::mCurrent, ManagerRank::Mail);
///       feature.button({.handler = "onMenuItemMailClicked", .action = [] { showMailUI(); }});
///     }
#define ZORQ_FEATURE(Name)                                                                         \
  static void zorqDeclare##Name(Feature& feature);                                                 \
  [[maybe_unused]] static const bool kFeature##Name = Feature::declare(#Name, &zorqDeclare##Name); \
  static void zorqDeclare##Name(Feature& feature)
