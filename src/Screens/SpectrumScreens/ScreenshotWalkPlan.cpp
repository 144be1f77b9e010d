/*
 * Turns the recording settings and the results at hand into an ordered list of screen ids. The
 * list is empty when nothing applies. The settings are read through the callback, so the choice
 * needs no settings store of its own.
 */
#include "Screens/SpectrumScreens/ScreenshotWalkPlan.h"

#include "Screens/SpectrumScreens/SpectrumScreenIds.h"

namespace SpectrumScreens {

namespace {

const std::string kGroup = "Stng/Gnss/Spectrum/WhatToRecord/";

bool AnyOn(const SettingIsOn& isOn, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (isOn(kGroup + name)) return true;
  return false;
}

}  // namespace

std::vector<int> ChooseScreenshotScreens(const SettingIsOn& isOn, bool hasGnss, bool hasSpectrum) {
  std::vector<int> screens;
  if (hasGnss && isOn(kGroup + "Satellites")) screens.push_back(SpectrumScreenIds::kSatellites);
  if (hasGnss && isOn(kGroup + "Polar_Plot")) screens.push_back(SpectrumScreenIds::kPolarPlot);
  if (hasSpectrum && AnyOn(isOn, {"GPS_L1", "GPS_L2", "GPS_L5", "GLN_L1", "GLN_L2", "GLN_L3"}))
    screens.push_back(SpectrumScreenIds::kSpectrumAnalyzer);
  // This screen depends on its own switch alone, not on any results.
  if (isOn(kGroup + "Action_Screen")) screens.push_back(SpectrumScreenIds::kActionScreen);
  // The cycle-slip views exist for the L1 and L2 bands only.
  if (isOn(kGroup + "Cycle_Slips") && AnyOn(isOn, {"GPS_L1", "GPS_L2", "GLN_L1", "GLN_L2"}))
    screens.push_back(SpectrumScreenIds::kCycleSlips);
  return screens;
}

}  // namespace SpectrumScreens
