#pragma once

struct SceneCfgDef;

namespace practice {

class Session;

/// Takes the character out of its town into the copy, for its energy; the copy's end (req_finishcopy) then judges the
/// run and pays it.
void startCopyRun(Session& session, const SceneCfgDef& copy);

}  // namespace practice
