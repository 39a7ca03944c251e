// Precompiled for the tests: what every target has, and the test framework.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pch.h"
