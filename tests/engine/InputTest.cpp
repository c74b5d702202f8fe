/*
 * Checks how touches and keys travel from the window to the layers, and how the application's loop
 * treats its window. Most tests put Ear layers on a stage; they all write to one log, so a single
 * string shows who heard what and in which order. The dispatcher tests send touches straight in,
 * while others pass SDL events through DesktopInput. The ApplicationTest cases run a whole game on
 * SDL's offscreen driver and act from a scheduled callback, because run() returns only when the
 * game is over. What such a game notes in its members is checked after that.
 */
#include <vector>

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/app/Application.h"
#include "engine/app/DesktopInput.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"
#include "support/Folders.h"
#include "support/Stage.h"

namespace engine {
namespace {

/// Claims every touch and writes down what it hears.
struct Ear : Layer {
  // The log is kept by reference, so it has to outlive the layer and is shared with every other
  // Ear on it.
  Ear(std::string& log, std::string name, int priority = 0) : log(log), name(std::move(name)) {
    setTouchPriority(priority);
    setTouchEnabled(true);
  }
  // The note is written before onDown runs, so a hook that changes the scene comes after its own
  // "down" in the log. Returning true claims the finger, which brings its later up or cancel to
  // this layer.
  bool onTouchBegan(const Touch& touch) override {
    note("down");
    last = touch.location;
    if (onDown) onDown();
    return true;
  }
  void onTouchEnded(const Touch&) override { note("up"); }
  void onTouchCancelled(const Touch&) override { note("cancel"); }
  void onTouchesBegan(const Touches& touches) override { note(fmt::format("down*{}", touches.size())); }
  // Notes the id of the first finger only, where the "down" of a set notes how many there are.
  void onTouchesEnded(const Touches& touches) override { note(fmt::format("up#{}", touches[0].id)); }
  void keyMenuDownClicked(int key) override { note(fmt::format("key{}", key)); }
  void handleTouchBegin(float x, float y) override { note(fmt::format("{:.1f},{:.1f}", x, y)); }
  void handleTouchEnd(float, float) override { note("rest"); }
  // The note is written even if the answer is no, so the log also shows the layers that were asked
  // and declined.
  bool onDialogKey(EditKey key) override {
    note(key == EditKey::Return ? "return" : "escape");
    return answersKeys;
  }
  void note(const std::string& what) { log += name + ":" + what + " "; }

  std::string& log;
  std::string name;
  Point last;
  std::function<void()> onDown;
  bool answersKeys = true;
};

class InputTest : public testing::Test, protected test::Stage {
 protected:
  // Hands over the log and empties it, so each expectation covers only what happened since the one
  // before.
  std::string heard() { return std::exchange(log, {}); }
  std::string tapped() {
    tap({5, 5});
    return heard();
  }

  std::string log;
};

// Lower priorities hear first: -5, then 0. The second layer swallows the finger, so the front one
// at priority 1 is not asked, for all its depth of 100.
TEST_F(InputTest, PriorityBeatsDepthAndSwallowingEndsTheRound) {
  add<Ear>(log, "first", -5)->setSwallowsTouches(false);
  add<Ear>(log, "second", 0);
  add<Ear>(log, "front", 1)->setDepth(100);
  EXPECT_EQ(tapped(), "first:down second:down first:up second:up ");
}

TEST_F(InputTest, AMaskLosesToItsDialogAndBeatsScreensBelow) {
  auto* dialog = add<Node>();
  dialog->setDepth(10);
  auto* button = make<Ear>(log, "button");
  auto* mask = make<Ear>(log, "mask");
  mask->setTouchMask(true);
  // The button lies beneath the mask within the dialog, and still hears first: a touch mask gives
  // way to the layers of its own dialog. Once the button stops listening the mask takes the tap,
  // and the layer below hears neither.
  dialog->addChild(button, -1);
  dialog->addChild(mask);
  add<Ear>(log, "below");
  EXPECT_EQ(tapped(), "button:down button:up ");
  button->setTouchEnabled(false);
  EXPECT_EQ(tapped(), "mask:down mask:up ");
  director().setNotificationNode(make<Ear>(log, "notice"));
  EXPECT_EQ(tapped(), "notice:down notice:up ");
  director().getSystemNode().addChild(make<Ear>(log, "alert"));
  EXPECT_EQ(tapped(), "alert:down alert:up ");
}

TEST_F(InputTest, LayersRemovedOrAddedInATouchHearNoMoreOfIt) {
  add<Ear>(log, "sibling", 1);
  auto* first = add<Ear>(log, "first");
  // Without swallowing, the round would go on to the sibling, so it is the removal that keeps the
  // sibling silent.
  first->setSwallowsTouches(false);
  first->onDown = [this] {
    scene().removeAllChildren();
    add<Ear>(log, "new");
  };
  EXPECT_EQ(tapped(), "first:down ");
  EXPECT_EQ(tapped(), "new:down new:up ");
}

TEST_F(InputTest, ALayerThatStopsAndStartsInATouchHearsNoMoreOfItAndTheOthersHearOn) {
  auto* below = add<Ear>(log, "below", 1);
  std::vector<Ear*> rows;
  for (int row = 0; row < 40; ++row) {
    rows.push_back(add<Ear>(log, "row"));
    rows.back()->setSwallowsTouches(false);
  }
  auto* first = add<Ear>(log, "first", -1);
  first->setSwallowsTouches(false);
  // This layer has the highest priority number and hears last, so the hook runs when the first
  // layer and all the rows have claimed the finger. None of them may hear the "up".
  below->onDown = [&] {
    // Enough rows go to clear the dispatcher's emptied entries in the touch.
    for (Ear* row : rows) row->removeFromParent();
    first->setTouchEnabled(false);
    first->setTouchEnabled(true);
    below->onDown = nullptr;
  };
  std::string downs = "first:down ";
  for (std::size_t row = 0; row < rows.size(); ++row) downs += "row:down ";
  EXPECT_EQ(tapped(), downs + "below:down below:up ");
  // On a new tap the first layer listens again. It does not swallow, so the layer below still gets
  // its turn.
  EXPECT_EQ(tapped(), "first:down below:down first:up below:up ");
}

TEST_F(InputTest, SetsHoldTheUnswallowedFingersAndCancelReachesClaimers) {
  TouchDispatcher& dispatcher = director().getTouchDispatcher();
  add<Ear>(log, "stick")->setTouchMode(TouchMode::Multi);
  // Two fingers in one event arrive as one set, "down*2". The menu is added later, claims finger 3
  // and swallows it, so the stick hears nothing of that one.
  dispatcher.dispatch(TouchPhase::Began, Touches{{1}, {2}});
  add<Ear>(log, "menu");
  touchDown({}, 3);
  touchUp({}, 2);
  dispatcher.cancelAll();
  // Finger 3 was cancelled already, so lifting it adds nothing. The stick's finger 1 is also down
  // at the cancel, but Ear notes a cancel only for single touches.
  touchUp({}, 3);
  EXPECT_EQ(heard(), "stick:down*2 menu:down stick:up#2 menu:cancel ");
}

TEST_F(InputTest, ManyLayersStartAndStopListeningInTimeLinearInTheirNumber) {
  TouchDispatcher& dispatcher = director().getTouchDispatcher();
  // A panel of `rows` buttons that takes a tap through all of them, then closes while a finger is down.
  const auto cost = [&](int rows) {
    const std::size_t before = dispatcher.entriesLookedAt();
    auto* panel = add<Node>();
    for (int row = 0; row < rows; ++row) {
      auto* button = make<Ear>(log, "row");
      button->setSwallowsTouches(false);
      panel->addChild(button);
    }
    tap({5, 5});
    touchDown({5, 5});
    // The panel goes while its rows hold the finger, so the cost of many layers leaving in the
    // middle of a touch is counted too.
    panel->removeFromParent();
    touchUp({5, 5});
    heard();
    return static_cast<double>(dispatcher.entriesLookedAt() - before) / rows;
  };
  add<Ear>(log, "below", 1);
  const double few = cost(100);
  const double many = cost(2000);
  // If each row had to search all the others, 20 times the rows would cost about 20 times as much
  // per row, far above the factor of 2 allowed here.
  EXPECT_LT(many, 2 * few) << "each row costs as much in a long panel as in a short one";
  EXPECT_EQ(tapped(), "below:down below:up ") << "the layer that stays hears on";
}

TEST_F(InputTest, AFadeIgnoresTouchesUntilItIsOver) {
  auto* next = make<Scene>();
  next->addChild(make<Ear>(log, "next"));
  director().fadeToScene(next, 1);
  // 0.7 of the fade's 1 second has passed, so it is still on; the 0.3 below complete it.
  run(0.7);
  EXPECT_EQ(tapped(), "");
  run(0.3);
  EXPECT_EQ(tapped(), "next:down next:up ");
}

TEST_F(InputTest, TheMouseIsAFingerAndKeysAreAPad) {
  // The design is twice the frame, so the mouse's x of 284 becomes 568. The game counts y from the
  // bottom: in a frame 640 high, 160 from the top is 480 from the bottom, or 960.
  director().setDesignResolution(director().getFrameSize() * 2);
  auto* ear = add<Ear>(log, "e");
  ear->setKeysEnabled(true);
  DesktopInput input;
  input.handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 284, .y = 160}});
  EXPECT_EQ(ear->last, Point(568, 960));
  // W alone pushes the stick straight up, noted as -1 in y. Adding the right arrow gives a
  // diagonal of length 1, so each part is 1/√2, about 0.7.
  for (const SDL_Scancode key : {SDL_SCANCODE_W, SDL_SCANCODE_RIGHT, SDL_SCANCODE_SPACE, SDL_SCANCODE_J}) {
    input.handle({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = key}}});
  }
  // No button or key was let go, so this ends everything still held: the finger is cancelled and
  // the stick comes to rest.
  input.releaseAll();
  EXPECT_EQ(heard(), "e:down e:0.0,-1.0 e:0.7,-0.7 e:key64 e:cancel e:rest ");
}

TEST_F(InputTest, ReturnAndEscapeWithoutAnInputGoToTheLayerInFrontThatAnswers) {
  add<Ear>(log, "back");
  add<Ear>(log, "hidden")->setVisible(false);
  Ear* front = add<Ear>(log, "front");
  front->setDepth(5);
  // The layer in front is asked first and declines, so the key passes to the next in depth. That
  // one answers, and the layer at the back hears nothing.
  front->answersKeys = false;
  add<Ear>(log, "middle")->setDepth(2);
  DesktopInput input;
  for (const SDL_Keycode key : {SDLK_RETURN, SDLK_ESCAPE})
    input.handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
  EXPECT_EQ(heard(), "front:return middle:return front:escape middle:escape ");

  struct Box : TextInput {
    void onTextTyped(std::string_view) override {}
    void onEditKey(EditKey) override { ++keys; }
    int keys = 0;
  } box;
  director().getKeyboard().setFocus(&box);
  input.handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_RETURN}}});
  // The box is a local variable, so the keyboard has to let go of it before it is gone.
  director().getKeyboard().setFocus(nullptr);
  EXPECT_EQ(box.keys, 1);
  EXPECT_EQ(heard(), "") << "an input with the focus takes them";
}

TEST_F(InputTest, AResizedWindowKeepsThePicturesProportionsAndItsTouches) {
  director().setDesignResolution({1136, 640});
  director().setFrameSize({1136, 640});
  EXPECT_EQ(director().getViewport(), Rect(0, 0, 1136, 640));
  // The width allows a scale of 2 and the height 3.125. The smaller one counts, so the picture is
  // 2272 by 1280 and the 720 pixels left over make two bars of 360.
  director().setFrameSize({2272, 2000});  // twice as wide, and taller still: bars above and below
  EXPECT_EQ(director().getViewport(), Rect(0, 360, 2272, 1280));

  auto* ear = add<Ear>(log, "e");
  DesktopInput input;
  // Less the bar of 360, y is 640 pixels down the picture, or 320 in the design; x is 1136 / 2 =
  // 568.
  input.handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 1136, .y = 1000}});
  EXPECT_EQ(ear->last, Point(568, 320)) << "the middle of the window is the middle of the picture";
  // Lifts the first finger, so the next press is a new touch.
  input.handle({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 1136, .y = 1000}});
  input.handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 0, .y = 360}});
  EXPECT_EQ(ear->last, Point(0, 640)) << "the picture's top left corner";
  input.releaseAll();
}

TEST(ApplicationTest, AWindowIsNoSmallerThanItsLeastSize) {
  struct Game : Application {
    bool onLaunch() override {
      frame = Director::get().getFrameSize();
      return true;
    }
    Size frame;
  } game;
  // The override priority puts this hint above an SDL_VIDEODRIVER set in the environment. It has
  // to be in place before run() starts the video.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const test::TempDir folder;
  EXPECT_EQ(game.run({.title = "test",
                      .pixels = {300, 200},
                      .leastPixels = {480, 320},
                      .headless = true,
                      .frames = 1,
                      .screenshot = (folder.path() / "small.png").string()}),
            EXIT_SUCCESS);
  EXPECT_EQ(game.frame, Size(480, 320));
}

TEST(ApplicationTest, RunsFramesUntilTheWindowIsClosed) {
  struct Game : Application {
    bool onLaunch() override {
      auto* scene = make<Scene>();
      scene->schedule("close", 0, [this] {
        SDL_Event quit{.type = SDL_QUIT};
        // SDL copies the event into its queue, so the local variable may go at once. The event is
        // taken out later, and a further frame may run before the loop ends, so the test asks for
        // at least 3.
        if (++frames == 3) SDL_PushEvent(&quit);
      });
      Director::get().replaceScene(scene);
      return true;
    }
    int frames = 0;
  } game;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  EXPECT_EQ(game.run({.title = "test", .pixels = {64, 64}}), EXIT_SUCCESS);
  EXPECT_GE(game.frames, 3);
  EXPECT_EQ(Director::get().getRunningScene(), nullptr);
}

TEST(ApplicationTest, AResizedWindowIsLaidOutOnceItRests) {
  struct Game : Application {
    bool onLaunch() override {
      auto* scene = make<Scene>();
      scene->schedule("drag", 0, [this] {
        ++frames;
        // Dragged through two sizes to the third, where it rests.
        if (frames == 1) {
          // All three sizes are set within one frame. Only the last may reach onResize, and the
          // frames up to the 40th give the window time to rest.
          for (const int width : {700, 800, 900}) SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, 400);
        }
        if (frames == 40) Director::get().end();
      });
      Director::get().replaceScene(scene);
      return true;
    }
    void onResize(Size pixels) override {
      resizes.push_back(pixels);
      // Read inside the callback, to show that the director was told before the game was.
      frame = Director::get().getFrameSize();
    }
    int frames = 0;
    std::vector<Size> resizes;
    Size frame;
  } game;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  EXPECT_EQ(game.run({.title = "test", .pixels = {640, 400}}), EXIT_SUCCESS);
  EXPECT_EQ(game.resizes, std::vector<Size>{Size(900, 400)}) << "once, at the size where it came to rest";
  EXPECT_EQ(game.frame, Size(900, 400)) << "the director has the new size already";
}

/// Presses a key as the window system does: it gives the key its typed text only while the text input is on, and the
/// events wait in the queue for the next frame's pump, with the taps queued before them.
void pressKey(SDL_Scancode key, const char* text) {
  SDL_Event down{.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = key}}};
  SDL_PushEvent(&down);
  // SDL turns this event type on and off with its text input, so the question tells whether a real
  // key press would bring text now. No release is ever sent: a key pressed here stays down until
  // the game lets go of it.
  if (SDL_EventState(SDL_TEXTINPUT, SDL_QUERY) != SDL_ENABLE) return;
  SDL_Event typed{.text = {.type = SDL_TEXTINPUT}};
  SDL_strlcpy(typed.text.text, text, sizeof typed.text.text);
  SDL_PushEvent(&typed);
}

void click(int x, int y) {
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    SDL_PushEvent(&event);
  }
}

TEST(ApplicationTest, KeysTypedInTheFrameOfTheTapThatFocusesAFieldGoIntoIt) {
  struct Walker : Layer {
    Walker() { setKeysEnabled(true); }
    void handleTouchBegin(float, float) override { walking = true; }
    void handleTouchEnd(float, float) override { walking = false; }
    bool walking = false;
  };
  struct Game : Application {
    bool onLaunch() override {
      auto* scene = make<Scene>();
      walker = make<Walker>();
      scene->addChild(walker);
      box = make<EditBox>(Size(200, 40), "");
      box->setPosition(winSize().center());
      scene->addChild(box);
      scene->schedule("type", 0, [this] {
        ++frames;
        // What one frame queues is handled by a later frame's pump, so the outcome of the miss is
        // read two frames on.
        if (frames == 2) {
          click(10, 10);  // beside the field: the key after it plays, and types nothing
          textInputAtAMiss = SDL_IsTextInputActive();
          pressKey(SDL_SCANCODE_W, "w");
        }
        if (frames == 4) {
          walkedAfterAMiss = walker->walking;
          textInputAfterAMiss = SDL_IsTextInputActive();
          click(160, 100);  // on the field, and typed at once
          // The click is still waiting in the queue here, yet text comes along only if the text
          // input is already on. The "S" and "t" in the field at the end depend on that.
          pressKey(SDL_SCANCODE_S, "S");
          pressKey(SDL_SCANCODE_T, "t");
        }
        // Typed in a later frame without another click, so the field must still have the focus.
        if (frames == 6) pressKey(SDL_SCANCODE_A, "a");
        if (frames == 8) Director::get().end();
      });
      Director::get().replaceScene(scene);
      return true;
    }
    Handle<Walker> walker;
    Handle<EditBox> box;
    int frames = 0;
    // These three start as the opposite of what is expected, so a step that never ran fails the
    // test.
    bool walkedAfterAMiss = false;
    bool textInputAtAMiss = true;
    bool textInputAfterAMiss = true;
  } game;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  EXPECT_EQ(game.run({.title = "test", .pixels = {320, 200}}), EXIT_SUCCESS);
  // "S" and "t" come from the frame of the click and "a" from a later one; the "w" after the miss
  // is not among them.
  EXPECT_EQ(game.box->getText(), "Sta");
  EXPECT_TRUE(game.walkedAfterAMiss);
  EXPECT_FALSE(game.textInputAtAMiss)
      << "a tap beside every field leaves the text input off, so that an input method cannot take the keys after it";
  EXPECT_FALSE(game.textInputAfterAMiss) << "a tap that focuses no field leaves the keys to the game";
  EXPECT_FALSE(game.walker->walking) << "the field's focus lets go of the keys held for the game";
}

}  // namespace
}  // namespace engine
