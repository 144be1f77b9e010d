#pragma once
// A scenario from its text, for tests that write their scenarios inline; a text the parser
// refuses fails the test with the parser's reason.

#include <gtest/gtest.h>

#include <string>

#include "Scenario.h"

namespace GnssSimTest {

inline GnssSim::Scenario ParsedScenario(const std::string& text) {
  GnssSim::Scenario scenario;
  std::string error;
  EXPECT_TRUE(GnssSim::ParseScenario(text, scenario, error)) << error;
  return scenario;
}

}  // namespace GnssSimTest
