#pragma once

// The short forms of the tips are core's, so that its handlers tell refusals too; a screen includes core/Tips.h.
#include "core/Tips.h"
