#pragma once

#include <initializer_list>

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

/// Takes the touches for the MenuItems among its children. It has no size and starts at (0, 0). It claims and swallows
/// a touch that begins on a visible, enabled item, and activates the item on which the touch ends.
class Menu : public Layer {
 public:
  static constexpr int kDefaultPriority = -128;

  /// `make<Menu>()`, `make<Menu>(item)` or `make<Menu>(yes, no)`.
  Menu();
  template <typename... More>
  explicit Menu(MenuItem* first, More*... more) : Menu() {
    for (MenuItem* item : std::initializer_list<MenuItem*>{first, more...}) addChild(item);
  }

  /// A disabled menu lets touches pass, and its items keep their look.
  void setEnabled(bool enabled) { mEnabled = enabled; }
  bool isEnabled() const { return mEnabled; }

  void setTouchEnabled(bool enabled) override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  MenuItem* itemAt(Point world) const;
  void press(MenuItem* item);
  void letGo();

  Weak<MenuItem> mPressed;
  bool mTracking = false;
  bool mScrolled = false;
  bool mEnabled = true;
};

}  // namespace engine
