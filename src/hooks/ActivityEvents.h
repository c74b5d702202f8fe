#pragma once

// What the HUD tells the activities.

/// The town HUD was built, or a level opened new functions: the running activities may mark their icons.
struct ActivityMarksDue {};
