#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutOwner.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Handler.h"
#include "graph/Kit.h"
#include "uilogic/Screen.h"
#include "uilogic/TagAccess.h"

namespace engine {
class MenuItem;
class Timelines;
}  // namespace engine

/// The base of every screen, panel and dialog that has a layout. "Adding a screen" in CONTRIBUTING.md shows its use.
///
/// A screen is made in three steps: its constructor names its handlers and members, onLoaded() follows when the
/// layout's nodes are there, and onEnter() when it joins the running scene.
class UILayer : public engine::Layer, public engine::LayoutOwner, public TagAccess {
 public:
  UILayer();

  /// A new T from the layout that its declaration names, in no scene and no slot; null after a fault.
  /// UIMgr::show is the usual way to a screen.
  template <typename T>
  static T* load() {
    return static_cast<T*>(build(typeid(T)));
  }

  /// Reads a layout in which `loader` makes the nodes of class `className`; all declared classes are known too. The
  /// root is in no scene and kept for this frame. Null for a null argument and, after a fault, for a bad file.
  static engine::Node* addGxengbuilderLayer(const char* className, const std::function<engine::Node*()>& loader,
                                            const char* fileName);

  /// Applies the declared ScreenMode. An override calls this first.
  void onEnter() override;

  /// Leaves the scene, the register of full screens and the slot. See UIMgr::removeLayer for `refreshSchedule`.
  void close(bool refreshSchedule = false);

  /// The layout's animations; null unless this is the root of a layout.
  engine::Timelines* getTimelines() const { return mTimelines; }

  bool onTouchBegan(const engine::Touch&) override { return mTakesAllTouches; }

  /// Return and Escape on a desktop press the button of the handler that this screen gives them, as a tap would, if
  /// it is on the screen and enabled. Escape presses "onMenuItemCloseClicked" unless the screen says otherwise; but
  /// while a pop-up of the screen is open, Escape closes that alone (closesPopUps, closePopUp).
  bool onDialogKey(engine::EditKey key) override;

  bool bindMember(const std::string& name, engine::Node* node) override;
  engine::MenuHandler resolveMenuHandler(const std::string& name) override;
  engine::ControlHandler resolveControlHandler(const std::string& name) override;

 protected:
  /// The layout's nodes and members are there; the screen is in no scene yet.
  virtual void onLoaded() {}

  /// For the constructor: `on("onCloseClicked", &MailUI::onCloseClicked)` serves the layout's `on="onCloseClicked"`.
  /// The function takes nothing or the sender: a Node*, a MenuItem* or a Control* (and then perhaps the event).
  template <typename T, typename Function>
  void on(const std::string& name, Function T::*method) {
    T* self = static_cast<T*>(this);
    constexpr bool plain = std::is_invocable_v<Function T::*, T*> || std::is_invocable_v<Function T::*, T*, Node*>;
    constexpr bool forItem = std::is_invocable_v<Function T::*, T*, engine::MenuItem*>;
    if constexpr (plain || forItem) mMenuHandlers[name] = {self, method};
    if constexpr (plain || !forItem) mControlHandlers[name] = {self, method};
  }
  /// The same with a lambda, for a menu item.
  void on(const std::string& name, engine::MenuHandler handler) { mMenuHandlers[name] = std::move(handler); }

  /// For the constructor: `member` receives the node of `member="name"`. If the layout has none of that class, that
  /// is a fault and it receives a stand-in, so it is never null once the screen is loaded.
  template <typename T>
  void bind(const std::string& name, T*& member) {
    mUnbound[name] = {[&member](Node* node) { return (member = dynamic_cast<T*>(node)) != nullptr; },
                      []() -> Node* { return makeStandIn<T>(); }};
  }

  /// For the constructor: the handlers of the buttons that Return and Escape press; empty for none.
  void answerKeys(std::string returnHandler, std::string escapeHandler) {
    mReturnHandler = std::move(returnHandler);
    mEscapeHandler = std::move(escapeHandler);
  }
  /// For the constructor: the handlers of the buttons that close what opens over this screen, its pop-ups and panels.
  /// Escape presses the frontmost of them that is on the screen, before it closes the screen.
  void closesPopUps(std::vector<std::string> handlers) { mPopUpClosers = std::move(handlers); }
  /// Closes a pop-up that has no button of closesPopUps, such as a tip that a tap beside it closes. Escape calls it
  /// after those buttons; true when something was open and is closed now.
  virtual bool closePopUp() { return false; }

  /// Presses the button of that handler as a tap would; false when none is on the screen and enabled.
  bool pressButton(std::string_view handler);

  /// Keeps touches from all that lies behind this screen; its own menus still work. The tag lets it be removed again.
  void blockTouchesBehind(int priority = kModalPriority, int tag = 0);

  /// Makes the screen itself claim and swallow every touch that reaches it at `priority`.
  void takeAllTouches(int priority);

 private:
  struct Binding {
    std::function<bool(Node*)> assign;
    Node* (*standIn)();
  };

  static Node* build(const std::type_info& type);
  /// The first button on the screen, or the frontmost, whose handler matches; enabled, and inside the window.
  engine::MenuItem* buttonOnScreen(const std::function<bool(const std::string&)>& matches, bool frontmost);
  void finishLoading(const std::string& file);

  std::map<std::string, engine::MenuHandler> mMenuHandlers;
  std::map<std::string, engine::ControlHandler> mControlHandlers;
  std::map<std::string, Binding> mUnbound;
  std::vector<engine::Handle<Node>> mStandIns;
  engine::Handle<engine::Timelines> mTimelines;
  bool mTakesAllTouches = false;
  std::string mReturnHandler;
  std::string mEscapeHandler = "onMenuItemCloseClicked";
  std::vector<std::string> mPopUpClosers;
};
