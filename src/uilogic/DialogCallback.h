#pragma once

#include "engine/widgets/Handler.h"

namespace engine {
class Node;
}

/// What a dialog's button calls: `{this, &ShopUI::onBuy}`, a lambda, a static function, or `{}` for nothing. It takes
/// the sender or no argument. A member function of a node that is gone by then is not called.
using DialogCallback = engine::Handler<engine::Node>;
