#pragma once

#include <string>

#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

/// What the root of a layout implements to receive its named nodes and to supply its handlers. A refused member and a
/// handler that it does not know are faults.
class LayoutOwner {
 public:
  /// For `member="name"`; the node has its children by then.
  virtual bool bindMember(const std::string& /*name*/, Node* /*node*/) { return true; }
  /// For `on="name"` of an item: `return {this, &MailUI::onClose};`
  virtual MenuHandler resolveMenuHandler(const std::string& /*name*/) { return {}; }
  /// For the handlers of a button.
  virtual ControlHandler resolveControlHandler(const std::string& /*name*/) { return {}; }

 protected:
  ~LayoutOwner() = default;
};

}  // namespace engine
