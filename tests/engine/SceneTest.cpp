/*
 * Drives the scene graph frame by frame and checks how long objects live, in which order work runs
 * and what callbacks may do to the tree and the scheduler while they run. The fixture is itself a
 * stage: add() makes a node in the scene, step() advances by frames and run() by seconds. What
 * make() returns lasts until the frame ends and then needs a holder, such as a parent or a Handle;
 * a Weak watches without holding. Within a frame, actions step before timers, and timers run
 * before grouped updates. Several expected numbers follow from a frame of 0.025 seconds.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Scheduler.h"
#include "support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Provokes re-entry: `entering` runs before the base class has entered the node, and onExit
// removes the node again while it is being removed.
struct Hooked : Node {
  void onEnter() override {
    if (entering) entering();
    Node::onEnter();
  }
  void onExit() override {
    ++exits;
    removeFromParent();
    Node::onExit();
  }
  void tick(float seconds) { ticks.push_back(seconds); }

  std::function<void()> entering;
  std::vector<float> ticks;
  int exits = 0;
};

class SceneTest : public testing::Test, protected test::Stage {};

// A handle let go of after the frame has ended destroys its object at once, as nothing else holds
// it by then.
TEST_F(SceneTest, ObjectsLiveUntilTheFrameEndsUnlessHeld) {
  const Weak<Node> loose = make<Node>();
  Handle<Node> held = make<Node>();
  const Weak<Node> watcher = held.get();
  EXPECT_TRUE(loose);
  step();
  EXPECT_FALSE(loose);
  EXPECT_TRUE(watcher);
  held = nullptr;
  EXPECT_FALSE(watcher);
}

TEST_F(SceneTest, LifeTokensTellTheLivingFromTheDeadAsTheirPlacesAreTakenAgain) {
  // More objects than one block of tokens holds, half of them let go of, and as many made again in their places.
  constexpr int kObjects = 3000;
  std::vector<Handle<Node>> held;
  std::vector<Weak<Node>> first;
  for (int i = 0; i < kObjects; ++i) {
    held.push_back(make<Node>());
    first.emplace_back(held.back().get());
  }
  // Dropping the handles isn't enough, since the objects last until the frame ends; the step
  // destroys them. The even watchers stay behind, pointing at the dead.
  for (int i = 0; i < kObjects; i += 2) held[i] = nullptr;
  step();
  // A watcher let go of on another thread gives its token back there.
  std::thread([watcher = first[1]]() mutable { watcher = nullptr; }).join();
  std::vector<Weak<Node>> again;
  for (int i = 0; i < kObjects; ++i) {
    held.push_back(make<Node>());
    again.emplace_back(held.back().get());
  }
  int wrong = 0;
  // An odd object must still be seen as living and an even one as dead, even though new objects
  // have been made since. A watcher that took a new object for its old one would count as wrong
  // here.
  for (int i = 0; i < kObjects; ++i) wrong += static_cast<bool>(first[i]) != (i % 2 == 1) || !again[i];
  EXPECT_EQ(wrong, 0);
  held.clear();
  step();
  int living = 0;
  for (int i = 0; i < kObjects; ++i) living += static_cast<bool>(first[i]) + static_cast<bool>(again[i]);
  EXPECT_EQ(living, 0);
}

TEST_F(SceneTest, AnyCallbackMayRemoveItsParentAndGoOn) {
  using Arm = std::function<void(Hooked&, std::function<void()>)>;
  // Three places to be called from: a timer, an action, and the entry into the scene. The last one
  // runs inside addChild, while the parent is still passing the entry on to its children.
  const Arm ways[] = {
      [](Hooked& node, auto callback) { node.schedule("timer", 0, callback); },
      [](Hooked& node, auto callback) { node.runAction(act::forever(act::sequence({act::call(callback)}))); },
      [](Hooked& node, auto callback) { node.entering = callback; },
  };
  for (const Arm& arm : ways) {
    auto* parent = make<Node>();
    const Weak<Hooked> node = make<Hooked>();
    const Weak<Node> sibling = make<Node>();
    parent->addChild(node);
    parent->addChild(sibling);
    int calls = 0;
    arm(*node, [&] {
      sibling->removeFromParent();
      parent->removeFromParent();
      // Uses the node after its parent has been removed, so the node has to outlive the callback
      // that is running on it. One call in three frames shows that the removal also ended the
      // timer or action.
      node->setTag(++calls);
    });
    scene().addChild(parent);
    step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node || sibling);
  }
}

TEST_F(SceneTest, ANodeThatRemovesItselfOnExitExitsOnce) {
  auto* node = add<Hooked>();
  // Enters the node once more by hand, which must not earn it a second exit.
  node->onEnter();
  // The removal calls onExit, which calls removeFromParent again. That inner call has to find
  // nothing left to do, or the exits would go on counting.
  node->removeFromParent();
  EXPECT_EQ(node->exits, 1);
  EXPECT_EQ(scene().getChildCount(), 0);
}

TEST_F(SceneTest, ATreeTellsOnceOfEachNodeThatJoinedOrLeftBelowItAndOfNothingElse) {
  Handle<Node> root = make<Node>();
  Node& middle = *make<Node>();
  Node& leaf = *make<Node>();
  Handle<Node> other = make<Node>();
  EXPECT_TRUE(root->takeTreeChange()) << "a new node has not been looked at";
  EXPECT_FALSE(root->takeTreeChange());
  root->addChild(&middle);
  EXPECT_TRUE(root->takeTreeChange()) << "a child joined";
  middle.addChild(&leaf);
  EXPECT_TRUE(root->takeTreeChange()) << "a grandchild joined";
  leaf.setPosition({5, 5});
  leaf.setVisible(false);
  leaf.setDepth(3);
  EXPECT_FALSE(root->takeTreeChange()) << "nothing joined or left";
  // A change far below reaches the root, whatever the nodes between have or have not been asked.
  EXPECT_TRUE(middle.takeTreeChange());
  // Clears the mark that a new node starts with, so that the later answer can only come from the
  // leaf's arrival.
  other->takeTreeChange();
  // Adding a node that has a parent moves it, so one call changes two trees.
  other->addChild(&leaf);
  EXPECT_TRUE(root->takeTreeChange()) << "a grandchild moved to another tree";
  EXPECT_TRUE(other->takeTreeChange()) << "which it joined";
  // The middle node hasn't been asked since the leaf left it, whereas the root has. A change that
  // stopped rising at a node already marked would never reach the root here.
  middle.addChild(&leaf);
  EXPECT_TRUE(root->takeTreeChange()) << "it came back";
  EXPECT_TRUE(other->takeTreeChange()) << "and left the other tree";
  leaf.removeFromParent();
  EXPECT_TRUE(root->takeTreeChange()) << "a grandchild left";
  EXPECT_FALSE(root->takeTreeChange());
  root->removeChild(&middle);
  EXPECT_TRUE(root->takeTreeChange()) << "a child left";
}

TEST_F(SceneTest, ConvertsThroughAnchorScaleAndRotation) {
  auto* node = add<Node>();
  node->setContentSize({20, 10});
  node->setAnchorPoint(anchor::kCenter);
  node->setPosition(100, 100);
  node->setScaleX(-2);
  node->setRotation(90);
  // The anchor is at 10,5, so the point lies 10,0 from it. The scale makes that -20,0 and the
  // clockwise quarter turn 0,20, which added to the position gives 100,120. The next check goes
  // the other way: 5,0 turns back to 0,5 and lands at 10,10.
  EXPECT_LT(node->convertToWorld({20, 5}).distanceTo({100, 120}), 0.01);
  EXPECT_LT(node->convertToLocal({105, 100}).distanceTo({10, 10}), 0.01);
  // The width of 20, doubled by the scale, stands upright after the turn.
  EXPECT_NEAR(node->getBoundingBox().size.height, 40, 0.01);
  // At scale 0 there is no way back into local space, so even the node's own position must not
  // count as inside.
  node->setScale(0);
  EXPECT_FALSE(node->containsWorldPoint({100, 100}));
}

TEST_F(SceneTest, TimersAndActionsWaitOutsideTheSceneAndEndWithCleanup) {
  const Handle<Node> node = make<Node>();
  int ticks = 0;
  node->schedule("count", 0, [&] { ++ticks; });
  node->runAction(act::moveBy(1, {40, 0}));
  // The first round ticks twice and leaves without cleanup, so timer and action wait and go on in
  // the second round. That one ends with cleanup, and the third finds nothing to run. Four frames
  // in the scene move the node by 4 * 0.025 * 40 = 4.
  for (const Cleanup cleanup : {Cleanup::No, Cleanup::Yes, Cleanup::Yes}) {
    step(5);
    scene().addChild(node);
    step(2);
    node->removeFromParent(cleanup);
  }
  EXPECT_EQ(ticks, 4);
  EXPECT_NEAR(node->getPositionX(), 4, 0.01);
}

TEST_F(SceneTest, TimersKeepTheirRateAndFollowScaleAndPause) {
  auto* node = add<Hooked>();
  node->schedule(&Hooked::tick, 1);
  node->schedule(&Hooked::tick, 0.03);  // the same key: one timer
  run(3);
  // The interval is no multiple of the frame, so the time left over must carry on to the next
  // tick: 3 / 0.03 = 100. Counting from zero after each tick would make it two frames a tick, and
  // 60 in all.
  EXPECT_EQ(node->ticks.size(), 100);

  node->ticks.clear();
  // The same method is the same key, so this replaces the repeating timer and a single tick
  // remains to be seen.
  node->scheduleOnce(&Hooked::tick, 0.5);
  director().getScheduler().setTimeScale(0.5);
  director().pause();
  run(5);
  director().resume();
  // At half speed, 39 frames make 39 * 0.025 * 0.5 = 0.4875 seconds, just short of the half
  // second. The five paused seconds must not count towards it.
  step(39);
  EXPECT_TRUE(node->ticks.empty());
  run(2);
  EXPECT_THAT(node->ticks, ElementsAre(testing::FloatNear(0.5, 0.001)));
}

TEST_F(SceneTest, ATickMayRearmCancelAndDestroyTimers) {
  auto timers = std::make_unique<Timers>();
  int rounds = 0;
  std::function<void()> again = [&] {
    timers->unschedule("later");
    // A timer set under the running one's own key waits for the next frame, which is why two steps
    // make two rounds and not an endless loop.
    timers->scheduleOnce("again", 0, again);
    // Destroys the timers from within their own tick. `again` lives outside them, but whatever
    // walks their list must stop here.
    if (++rounds == 3) timers.reset();
  };
  timers->scheduleOnce("again", 0, again);
  timers->schedule("later", 0, [] { FAIL() << "a cancelled timer ran"; });
  step(2);
  EXPECT_EQ(rounds, 2);
  step(5);
  EXPECT_EQ(rounds, 3);
}

TEST_F(SceneTest, ARepeatingTickMayReplaceOrEndItsOwnTimer) {
  Timers timers;
  std::vector<std::string> calls;
  // Its text lies outside the callback's own bytes, so that a callback freed while it runs shows under the sanitiser.
  timers.schedule("tick", 0, [&, text = std::string(64, 'a')] {
    timers.schedule("tick", 0, [&] { calls.emplace_back("replaced"); });
    calls.push_back(text.substr(0, 3));
  });
  int ended = 0;
  timers.schedule("once", 0, [&] {
    ++ended;
    timers.unschedule("once");
  });
  step(3);
  EXPECT_THAT(calls, ElementsAre("aaa", "replaced", "replaced"));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(timers.isScheduled("once"));
}

TEST_F(SceneTest, ATickMayEndEveryTimerAndAction) {
  std::vector<std::string> log;
  auto* node = add<Node>();
  node->runAction(act::moveBy(1, {40, 0}));
  // The clear takes away `second` before its turn and the running action too, but not the timer
  // that is set after it. That one first runs in the next frame.
  node->schedule("first", 0, [&] {
    log.emplace_back("first");
    director().getScheduler().clear();
    node->schedule("set since", 0, [&] { log.emplace_back("set since"); });
  });
  node->schedule("second", 0, [&] { log.emplace_back("second"); });
  step();
  EXPECT_THAT(log, ElementsAre("first"));
  EXPECT_EQ(node->getActionCount(), 0);
  step();
  EXPECT_THAT(log, ElementsAre("first", "set since"));
}

TEST_F(SceneTest, AnUpdatedNodeHasOneTimerUnderTheKeyOfItsUpdate) {
  struct Counted : Node {
    void update(float) override { ++updates; }
    int updates = 0;
  };
  auto* node = add<Counted>();
  node->scheduleUpdate();
  node->scheduleUpdate();
  step(3);
  EXPECT_EQ(node->updates, 3);
  // The key is the base class's method, though the override is what runs.
  EXPECT_TRUE(node->isScheduled(&Node::update));
  node->unschedule(&Node::update);
  step(2);
  EXPECT_EQ(node->updates, 3);
}

TEST_F(SceneTest, GroupedUpdatesFollowTheTimersGroupByGroupAndMayChangeThemselves) {
  struct Grouped : Node {
    // Leaves the scheduler in any case. A node may already have left, or the scheduler may have
    // been cleared, so removing one that isn't listed has to be harmless.
    ~Grouped() override { Director::get().getScheduler().removeUpdate(*this); }
    void update(float seconds) override {
      log->push_back(name);
      // The callback is taken out before it is called, so it runs once and stays whole even if
      // `onUpdate` is set again. The line after it writes to the node, which must therefore
      // outlive the callback.
      if (onUpdate) std::exchange(onUpdate, {})();
      last = seconds;
    }
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::function<void()> onUpdate;
    float last = 0;
  };
  std::vector<std::string> log;
  Scheduler& scheduler = director().getScheduler();
  const auto grouped = [&](std::string name, std::string_view group) {
    auto* node = add<Grouped>();
    node->log = &log;
    node->name = std::move(name);
    scheduler.addUpdate(*node, group);
    return node;
  };
  Grouped* first = grouped("a1", "a");
  Grouped* other = grouped("b1", "b");
  Handle<Grouped> second = grouped("a2", "a");
  Grouped* paused = grouped("a3", "a");
  scheduler.addUpdate(*first, "b");  // joined already: stays where it is
  paused->pause();
  auto* timed = add<Node>();
  Grouped* late = nullptr;
  timed->schedule("timer", 0, [&] {
    log.emplace_back("timer");
    if (!late) late = grouped("late", "b");  // joins during the tick, so from the next
  });
  scheduler.setTimeScale(0.5);
  // The timer runs before the groups, yet the node that it adds to group b has to wait for the
  // next tick. The paused a3 keeps its place without being called.
  step();
  EXPECT_THAT(log, ElementsAre("timer", "a1", "a2", "b1"));
  EXPECT_FLOAT_EQ(first->last, 0.5f * kFrame);

  // The first of the group destroys the next, takes in a newcomer, and leaves and joins again; the other group's
  // node leaves. What joins runs from the next tick; what leaves runs no more.
  Grouped* newcomer = nullptr;
  first->onUpdate = [&] {
    // The scene lets go here and the handle on the next line, so the next node in the list is
    // destroyed while the list is being walked.
    second->removeFromParent();
    second = nullptr;
    newcomer = grouped("a4", "a");
    // Leaving and joining again puts the node at the end, behind a4. It has had its turn in this
    // tick and must not get another.
    scheduler.removeUpdate(*first);
    scheduler.addUpdate(*first, "a");
    scheduler.removeUpdate(*other);
  };
  log.clear();
  step();
  EXPECT_THAT(log, ElementsAre("timer", "a1", "late"));
  paused->resume();
  log.clear();
  step();
  EXPECT_THAT(log, ElementsAre("timer", "a3", "a4", "a1", "late"));

  // An update may end everything.
  newcomer->onUpdate = [&] { scheduler.clear(); };
  log.clear();
  // The clear comes in the middle of group a, so a1 and the node in group b are skipped, and the
  // second step has not even the timer left to run.
  step(2);
  EXPECT_THAT(log, ElementsAre("timer", "a3", "a4"));
}

TEST_F(SceneTest, AnActionNamesItsNodeUntilTheNodeIsGone) {
  auto* node = add<Node>();
  const Handle<Action> walk = node->runAction(act::moveBy(1, {10, 0}));
  TimedAction* part = act::moveBy(1, {10, 0});
  // The sequence passes its target on to its parts, so `part` names the node without having been
  // run on it directly.
  const Handle<Action> whole = node->runAction(act::sequence({part}));
  step();
  EXPECT_EQ(walk->getTarget(), node);
  EXPECT_EQ(part->getTarget(), node);
  node->stopAction(walk);
  EXPECT_EQ(walk->getTarget(), node) << "the node that it last ran on";

  node->removeFromParent();
  step(2);
  // Actions held from outside outlive the node. Their target must turn null then, rather than
  // point at what is gone.
  EXPECT_EQ(walk->getTarget(), nullptr);
  EXPECT_EQ(whole->getTarget(), nullptr);
  EXPECT_EQ(part->getTarget(), nullptr);
}

/// Notes its name each step and runs `onStep` once after it; ends after `steps` steps, or never.
struct Noting : Action {
  // The default of -1 never ends, because step() counts down only from a positive number and
  // isDone() waits for exactly 0.
  Noting(std::string name, std::vector<std::string>& log, int steps = -1)
      : name(std::move(name)), log(log), left(steps) {}
  void step(float) override {
    log.push_back(name);
    if (left > 0) --left;
    if (onStep) std::exchange(onStep, {})();
  }
  bool isDone() const override { return left == 0; }

  std::string name;
  std::vector<std::string>& log;
  int left;
  std::function<void()> onStep;
};

TEST_F(SceneTest, ActionsStepInTheOrderInWhichTheyStartedWhateverAStepStopsOrStarts) {
  std::vector<std::string> log;
  auto* a = add<Node>();
  auto* b = add<Node>();
  auto* c = add<Node>();
  const Handle<Noting> first = make<Noting>("a", log);
  a->runAction(first);
  b->runAction(make<Noting>("b", log));
  auto* third = make<Noting>("c", log);
  c->runAction(third);
  auto* fourth = make<Noting>("d", log);
  c->runAction(fourth);
  // The third starts one that ends after a step; the fourth stops two that it has passed.
  third->onStep = [&] { c->runAction(make<Noting>("e", log, 1)); };
  fourth->onStep = [&] {
    // The handle keeps `first` usable after the stop, so that it can be run again; the action on b
    // has no such holder.
    a->stopAction(first);
    b->stopAllActions();
  };
  step();
  EXPECT_THAT(log, ElementsAre("a", "b", "c", "d"));

  // Started again, the first goes behind those that started after it, the new one among them.
  a->runAction(first);
  log.clear();
  step();
  EXPECT_THAT(log, ElementsAre("c", "d", "e", "a"));
  log.clear();
  step();
  // The one-step action has ended by itself. Two actions remain on c, and the restarted one keeps
  // its new place at the end.
  EXPECT_THAT(log, ElementsAre("c", "d", "a"));
  EXPECT_EQ(c->getActionCount(), 2);
}

TEST_F(SceneTest, AnActionsStepMayEndEveryTimerAndAction) {
  std::vector<std::string> log;
  auto* node = add<Node>();
  // Held by nothing but the node and the scheduler, so that the clear lets it go while it steps.
  auto* clearing = make<Noting>("clearing", log);
  node->runAction(clearing);
  node->runAction(make<Noting>("behind", log));
  node->schedule("timer", 0, [&] { log.emplace_back("timer"); });
  clearing->onStep = [&] {
    director().getScheduler().clear();
    node->runAction(make<Noting>("started since", log));
  };
  // The clear drops the last holders of the action that is stepping, so the scheduler has to keep
  // it until its step returns. The timer is missing from the log because timers come after
  // actions.
  step();
  EXPECT_THAT(log, ElementsAre("clearing"));
  EXPECT_EQ(node->getActionCount(), 1);
  step();
  EXPECT_THAT(log, ElementsAre("clearing", "started since"));
}

TEST_F(SceneTest, AnActionThatStopsAllOfItsNodesActionsLeavesNoneOfThemBehind) {
  std::vector<std::string> log;
  auto* node = add<Node>();
  const Handle<Noting> endless = make<Noting>("e", log);
  node->runAction(endless);
  auto* last = make<Noting>("s", log, 1);
  // Stops its own action in the very step that finishes it, so that ending and stopping meet.
  last->onStep = [&] { node->stopAllActions(); };
  node->runAction(last);
  step();
  EXPECT_THAT(log, ElementsAre("e", "s"));

  // Started again after one that started since, the endless one steps after it.
  node->runAction(make<Noting>("y", log));
  // An entry left over from the first run would let it step before "y", or twice.
  node->runAction(endless);
  log.clear();
  step();
  EXPECT_THAT(log, ElementsAre("y", "e"));
}

TEST_F(SceneTest, ScenesChangeLateAndTheNotificationNodeSurvives) {
  int ticks = 0;
  director().setNotificationNode(make<Node>());
  director().getNotificationNode()->schedule("count", 0, [&] { ++ticks; });
  const Weak<Scene> first = &scene();
  auto* second = make<Scene>();
  // The change waits for the next frame, so a caller inside the old scene can finish its work.
  director().replaceScene(second);
  EXPECT_EQ(&scene(), first.get());
  step();
  EXPECT_TRUE(!first && second->isRunning());

  director().fadeToScene(make<Scene>(), 1);
  // The scenes change halfway through the one-second fade, at 0.5 / 0.025 = 20 frames, so 19 still
  // show the old one. The notification node ticks in each of the 1 + 19 + 1 frames.
  step(19);
  EXPECT_EQ(&scene(), second);
  const Weak<Scene> fading = second;
  step();
  EXPECT_FALSE(fading);
  EXPECT_EQ(ticks, 21);
}

TEST_F(SceneTest, ComposedActionsRunEachStepOnceEvenInALongFrame) {
  // The whole sequence lasts 2 * 0.11 + 0.3 = 0.52 seconds. Thirty short frames cover it in 0.75,
  // while the long frame passes all of it in one update and must still make each call once and in
  // order.
  for (const float frame : {kFrame, 10.f}) {
    auto* node = add<Node>();
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(std::round(node->getPositionX())); };
    node->runAction(act::sequence({
        act::repeat(act::sequence({act::moveBy(0.11, {10, 0}), act::call(note)}), 2),
        act::spawn({act::eased(act::jumpTo(0.3, {50, 5}, 20), ease::backOut), act::fadeOut(0.1), act::call(note)}),
        act::call(note),
    }));
    for (int i = 0; i < 30; ++i) director().update(frame);
    // The third note is taken as the jump sets out, and how far the jump has come by then depends
    // on the frame, so its value is left open.
    EXPECT_THAT(seen, ElementsAre(10, 20, testing::_, 50));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getActionCount(), 0);
  }
}

TEST_F(SceneTest, StoppingEndsAnActionButNotTheCallsThatFollowAtOnce) {
  const Handle<Node> node = add<Node>();
  node->runAction(act::forever(act::rotateBy(0.11, 11)), 7);
  run(1);
  node->stopActionByTag(7);
  run(1);
  // One second holds a little over nine rounds of 0.11. The time left at the end of a round must
  // pass into the next for the rotation to reach 100, and the second run shows that nothing turns
  // after the stop.
  EXPECT_NEAR(node->getRotation(), 100, 0.1);

  bool told = false;
  // Removing the node ends its actions, but the call takes no time and follows in the same
  // instant, so it is still made. The move needs time and never starts. The handle keeps the node
  // for the checks.
  node->runAction(act::sequence({act::removeSelf(), act::call([&] { told = true; }), act::moveTo(0.01, {9, 9})}));
  step(2);
  EXPECT_TRUE(told);
  EXPECT_EQ(node->getPosition(), Point());
}

}  // namespace
}  // namespace engine
