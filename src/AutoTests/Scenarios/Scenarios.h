#pragma once
// The two built-in scripted runs: a new map and its name; metric units, a new map, three points
// and the checks of the map view. A failed check throws "AutoTest assert failed"; the interface
// stays where the failing step left it.

#include "AutoTests/Scenarios/ScenarioUi.h"

namespace AutoTests {

// Taps of "MapRightButton:5" at most, waiting for the autoscale icon to show.
constexpr int kAutoScaleTapLimit = 10;

void AutoTestAssert(bool condition);

void CreateMapScenario(IScenarioUi& ui);
void MapViewScenario(IScenarioUi& ui);
// Over the program's interface.
void CreateMapScenario();
void MapViewScenario();

}  // namespace AutoTests
