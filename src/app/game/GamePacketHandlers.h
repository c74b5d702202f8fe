#pragma once

// The handlers that run only while a game exists are core's; a feature includes core/GamePacketHandlers.h.
#include "core/GamePacketHandlers.h"
