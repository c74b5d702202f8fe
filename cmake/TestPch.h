// The precompiled header of the tests.

#include "Pch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
