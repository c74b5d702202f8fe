#pragma once

// The small things that every screen does with its nodes are graph's; a screen includes graph/Kit.h.
#include "graph/Kit.h"
