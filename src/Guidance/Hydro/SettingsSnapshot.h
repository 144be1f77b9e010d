#pragma once
// Hydro guidance keeps copies of its settings: the guidance step and the view read these, never
// the settings while guiding. Filled when the guidance screen opens.

#include <array>
#include <vector>

#include "Guidance/SettingsAppliers.h"

namespace HydroGuidance {

struct Colour {
  float red = 0, green = 0, blue = 0, opacity = 1;
};

enum ColourIndex : int {
  kBoatTriangleColour,
  kPipesColour,
  kTracksColour,
  kCapturedTrackColour,
  kBordersColour,
  kSnakeHelpersColour,
  kPointsColour,
  kRecordedPathColour,
  kGuidedPointColour,
  kGuidedEndingColour,
  kGuideLineToPointColour,
  kMeasurementHelpersColour,
  kColourCount
};

struct SettingsSnapshot {
  bool UseOnlyRTKFixedSol = true;
  bool autoScale = true;
  bool IsFilteringHeading = true;
  int HeadingFilterDepth = 7;
  int CenteredHeadingFilterDepth = 15;
  float ScaleFactorStep = 1.1f;
  float AutoScaleMaxScale = 5;
  int PreferredGridSize = 50;
  float AutoScaleR0 = 0.95f, AutoScaleR1 = 0.5f, AutoScaleR2 = 0.1f;
  float minRecPathPointsDist = 1.0f;
  float recPathMinStep = 1.0f;
  float HeadingDefiningVThreshold = 0.9f;
  float NoHeadingVThreshold = 0.1f;
  bool isUsingNoHeadingVThreshold = false;
  float MaxTapAmbiguity = 10;
  float WarningPointsAmbiguity = 3;
  float WarningDistance = 20;
  float OffsetRight = 0, OffsetForward = 0;
  bool isUsingTwoAntennas = false;
  bool isOrientationAlong = true;
  bool isHidingNonTracked = false;
  bool isCenterOnGuidedTrack = false;
  bool isRecapturingOnTrackFinish = false;
  bool centerOnLoadedTask = false;
  float originResetDistanceSquared = 2.5e7f;
  std::vector<int> gridSteps;
  int gridStepIndex = 2;
  float gridPixelFactor = 7.6f;
  // Set by the first InitDisplayDefaults; the corner until then.
  std::array<float, 2> compassOffset{{0, 0}};
  float compassRadius = 30;
  bool fitMode = false, freeMove = false, orientationType = false, horVer = false;
  float measureWidth = 0.5f, markerDiameter = 0.9f, pathWidth = 0.3f, snakeLinkWidth = 0.2f, borderWidth = 0.4f,
        trackWidth = 0.4f, pipeWidth = 0.4f;
  int circleSegments = 20;
  std::array<Colour, kColourCount> colours{};

  // Cleared by the first InitDisplayDefaults.
  bool defaultsPending = true;
};

// The start values, once per snapshot: later calls return at once.
void InitDisplayDefaults(SettingsSnapshot& snapshot);

// Reads the settings, corrects out-of-range values and writes the corrected scaling values back.
// `deviceManagerCondition`: the device manager holds the object that the debug centring on a
// loaded task needs (the program asks for a receiver model).
void LoadSettings(SettingsSnapshot& snapshot, Guidance::ISettingValues& settings, bool deviceManagerCondition);

}  // namespace HydroGuidance
