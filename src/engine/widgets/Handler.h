#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/Ref.h"

namespace engine {

/// What a widget calls: a lambda, or `{this, &Screen::onClose}`. Either may take the sender and the details, the sender
/// alone, or nothing. A member function of a counted object is no longer called once that object is gone.
template <typename Sender, typename... Details>
class Handler {
  template <typename F, typename... Bound>
  static constexpr bool kFits = std::is_invocable_v<F&, Bound..., Sender*, Details...> ||
                                std::is_invocable_v<F&, Bound..., Sender*> || std::is_invocable_v<F&, Bound...>;

 public:
  Handler() = default;
  Handler(std::nullptr_t) {}

  template <typename F, typename = std::enable_if_t<!std::is_same_v<F, Handler> && kFits<F>>>
  Handler(F function)
      : mFunction([function = std::move(function)](Sender* sender, Details... details) mutable {
          call(function, sender, details...);
        }) {}

  template <typename T, typename Method, typename = std::enable_if_t<std::is_member_function_pointer_v<Method>>>
  Handler(T* target, Method method) {
    using Pointer = std::conditional_t<std::is_base_of_v<Ref, T>, Weak<T>, T*>;
    mFunction = [pointer = Pointer(target), method](Sender* sender, Details... details) {
      if (T* object = pointer) call(method, sender, details..., object);
    };
  }

  explicit operator bool() const { return static_cast<bool>(mFunction); }

  void operator()(Sender* sender, Details... details) const {
    // A copy, as the handler may replace itself.
    if (const auto function = mFunction) function(sender, details...);
  }

 private:
  template <typename F, typename... Bound>
  static void call(F& function, Sender* sender, [[maybe_unused]] Details... details, Bound... bound) {
    if constexpr (std::is_invocable_v<F&, Bound..., Sender*, Details...>) {
      std::invoke(function, bound..., sender, details...);
    } else if constexpr (std::is_invocable_v<F&, Bound..., Sender*>) {
      std::invoke(function, bound..., sender);
    } else {
      std::invoke(function, bound...);
    }
  }

  std::function<void(Sender*, Details...)> mFunction;
};

class Control;
class MenuItem;
enum class ControlEvent;

using MenuHandler = Handler<MenuItem>;
using ControlHandler = Handler<Control, ControlEvent>;

}  // namespace engine
