#pragma once

namespace practice {

class Session;

/// Gives a playing character the title and tells its client; a timed title lasts its row's "effectiveTime" seconds.
/// Does nothing for a title that the character owns or the table lacks.
void grantTitle(Session& session, int titleId);

}  // namespace practice
