/*
 * Keeps the list of declared features and drives the running game from it. Declarations are
 * gathered first; beginGame then turns them into live managers and subscriptions, which endGame
 * undoes. The other statics walk the same list in name order, whether they build panels, collect
 * start-up requests or look up a button or red dot. What the running game made is kept apart from
 * the declarations, so a game can end and begin again without declaring anything twice.
 */
#include "hooks/Feature.h"

#include <algorithm>

#include "engine/base/Diagnostics.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "hooks/RedDots.h"

namespace {

// Owns the features. It is a function-local static because declare runs during static
// initialisation, when a namespace-scope vector of this file might not be constructed yet.
std::vector<std::unique_ptr<Feature>>& declared() {
  static std::vector<std::unique_ptr<Feature>> features;
  return features;
}

// Borrowed pointers into declared(); they stay valid as the vector grows, since each feature has
// its own heap allocation.
std::vector<const Feature*>& sortedByName() {
  static std::vector<const Feature*> features;
  return features;
}

/// What the running game made, in the order made.
struct Running {
  // Run from the back, so the manager made last goes first.
  std::vector<std::function<void()>> destroyers;
  std::vector<events::Subscription> subscriptions;
};

Running& running() {
  static Running game;
  return game;
}

RedDots::Painter gPainter = nullptr;

std::vector<std::string>& clashList() {
  static std::vector<std::string> clashes;
  return clashes;
}

void clash(std::string what) {
  engine::reportFault("{}", what);
  clashList().push_back(std::move(what));
}

}  // namespace

// Compares the new feature only with those declared before it, so each clashing pair is reported
// once. A clash does not stop the declaration: both features stay in the list.
bool Feature::declare(const char* name, void (*fill)(Feature&)) {
  auto feature = std::make_unique<Feature>();
  feature->mName = name;
  fill(*feature);
  for (const auto& earlier : declared()) {
    for (const HudButton& button : feature->mButtons) {
      for (const HudButton& other : earlier->mButtons) {
        if (button.handler == other.handler)
          clash(fmt::format("{} and {} both answer {}", earlier->mName, name, button.handler));
      }
    }
    for (const RedDot& dot : feature->mRedDots) {
      for (const RedDot& other : earlier->mRedDots) {
        if (dot.name == other.name)
          clash(fmt::format("{} and {} both light the red dot \"{}\"", earlier->mName, name, dot.name));
      }
    }
  }
  std::vector<const Feature*>& byName = sortedByName();
  // Keeps the list sorted at each insertion: with Arena and Mail present, Guild goes between them.
  // Equal names stay in the order of declaration.
  byName.insert(std::upper_bound(byName.begin(), byName.end(), feature.get(),
                                 [](const Feature* a, const Feature* b) { return a->mName < b->mName; }),
                feature.get());
  declared().push_back(std::move(feature));
  return true;
}

const std::vector<std::string>& Feature::clashes() { return clashList(); }

// By name, so that the order does not hang on the order of static initialisation.
const std::vector<const Feature*>& Feature::all() { return sortedByName(); }

void Feature::beginGame() {
  // Ends a game still running, so its managers are deleted before their slots are filled again.
  endGame();
  std::vector<std::pair<ManagerRank, const ManagerEntry*>> managers;
  for (const Feature* feature : all()) {
    for (const ManagerEntry& entry : feature->mManagers) managers.emplace_back(entry.rank, &entry);
  }
  // Stable, so equal ranks keep the name order: A with ranks 2 and 1 and B with rank 1 give A1,
  // B1, A2.
  std::stable_sort(managers.begin(), managers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [rank, entry] : managers) {
    // The slot is asked for only now, because it may lie in an object that a manager of lower rank
    // has just made.
    Maker maker = entry->slot();
    maker.make();
    running().destroyers.push_back(std::move(maker.destroy));
  }
  // Listeners join after the last manager is made, so none hears an event while a slot is still to
  // be filled.
  for (const Feature* feature : all()) {
    for (const auto& subscribe : feature->mListeners) running().subscriptions.push_back(subscribe());
  }
}

// Subscriptions end before any manager is deleted, so these listeners cannot be called on managers
// already gone. With no game running it does nothing.
void Feature::endGame() {
  Running& game = running();
  while (!game.subscriptions.empty()) game.subscriptions.pop_back();
  while (!game.destroyers.empty()) {
    const std::function<void()> destroy = std::move(game.destroyers.back());
    // Taken off the list before it runs, so no destroyer can run twice.
    game.destroyers.pop_back();
    destroy();
  }
}

void Feature::makeRoleManagers(MainRole& role) {
  for (const Feature* feature : all()) {
    for (const RoleManager& manager : feature->mRoleManagers) manager.make(role);
  }
}

void Feature::deleteRoleManagers(MainRole& role) {
  const std::vector<const Feature*>& features = all();
  for (auto feature = features.rbegin(); feature != features.rend(); ++feature) {
    const std::vector<RoleManager>& managers = (*feature)->mRoleManagers;
    for (auto manager = managers.rbegin(); manager != managers.rend(); ++manager) manager->destroy(role);
  }
}

std::vector<std::pair<BurstRank, std::function<void()>>> Feature::startUps() {
  std::vector<std::pair<BurstRank, std::function<void()>>> requests;
  for (const Feature* feature : all()) {
    for (const StartUp& each : feature->mStartUps) requests.emplace_back(each.rank, each.send);
  }
  std::stable_sort(requests.begin(), requests.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return requests;
}

void Feature::makePanels(engine::Node& scene) {
  // Weak, because the scene may have deleted the panels already; those entries read as null and
  // are skipped.
  static std::vector<engine::Weak<engine::Node>> made;
  for (const engine::Weak<engine::Node>& earlier : made) {
    if (earlier) earlier->removeFromParent();
  }
  made.clear();
  for (const Feature* feature : all()) {
    for (const Panel& panel : feature->mPanels) {
      engine::Node* node = panel.make();
      if (!node) continue;
      scene.addChild(node, panel.depth);
      made.emplace_back(node);
    }
  }
}

// The pointer stays good after the call, as declared features are never removed.
const HudButton* Feature::buttonFor(const std::string& handler) {
  for (const Feature* feature : all()) {
    for (const HudButton& button : feature->mButtons) {
      if (button.handler == handler) return &button;
    }
  }
  return nullptr;
}

void Feature::forEachRedDot(const std::function<void(const std::string&, bool)>& show) {
  for (const Feature* feature : all()) {
    for (const RedDot& dot : feature->mRedDots) show(dot.name, dot.isLit());
  }
}

// Leaves `lit` untouched when it returns false.
bool Feature::isRedDotLit(const std::string& name, bool* lit) {
  for (const Feature* feature : all()) {
    for (const RedDot& dot : feature->mRedDots) {
      if (dot.name != name) continue;
      *lit = dot.isLit();
      return true;
    }
  }
  return false;
}

void Feature::tickEverySecond() {
  for (const Feature* feature : all()) {
    for (const auto& work : feature->mEverySecond) work();
  }
}

template <typename T>
std::vector<T> Feature::gather(std::vector<std::function<std::vector<T>()>> Feature::*lists) {
  // Repeats are kept when two lists name the same item.
  std::vector<T> gathered;
  for (const Feature* feature : all()) {
    for (const auto& list : feature->*lists) {
      const std::vector<T> more = list();
      gathered.insert(gathered.end(), more.begin(), more.end());
    }
  }
  return gathered;
}

std::vector<std::string> Feature::picturesForTown() { return gather(&Feature::mTownPictures); }

std::vector<int> Feature::figuresForTown() { return gather(&Feature::mTownFigures); }

std::vector<std::pair<const std::type_info*, ScreenPlace>> Feature::screensOutsideTown() {
  std::vector<std::pair<const std::type_info*, ScreenPlace>> screens;
  for (const Feature* feature : all()) {
    for (const Place& each : feature->mPlaces) screens.emplace_back(each.screen, each.place);
  }
  return screens;
}

namespace RedDots {

void refresh(const std::string& name) {
  bool lit = false;
  if (!Feature::isRedDotLit(name, &lit)) return engine::reportFault("no feature declares the red dot \"{}\"", name);
  // Without a painter the state is still asked for, but nothing is drawn.
  if (gPainter) gPainter(name, lit);
}

void setPainter(Painter painter) { gPainter = painter; }

}  // namespace RedDots
