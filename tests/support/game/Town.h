#pragma once

class NPC;

namespace test {

class Journey;

/// The NPC of that template in the hero's town; null when it is not there.
NPC* npcOf(int templateId);

/// Taps the NPC, walking the hero into its sight first if need be, and waits until the hero has walked up to it and
/// it speaks.
void talkTo(Journey& journey, int templateId);

}  // namespace test
