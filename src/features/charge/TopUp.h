#pragma once

namespace charge {

/// What every charge button of these screens does: the top-up screen where the channel sells fixed amounts, else the
/// channel's own choice of amount.
void openTopUp();

}  // namespace charge
