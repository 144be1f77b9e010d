/*
 * Fills a SettingsSnapshot from two sources: built-in start values, and the stored settings read
 * as text through Reader. LoadSettings converts a text, limits the number where a range applies,
 * and stores it in the snapshot; the scaling values also go back to the settings in their
 * corrected form. The first InitDisplayDefaults replaces the entire snapshot, so it has to come
 * before LoadSettings or the loaded values are lost.
 */
#include "Guidance/Hydro/SettingsSnapshot.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <sstream>

#include "Settings/Views/ValueTextFunctions.h"
#include "Utils/Generic/WideToInt.h"

namespace HydroGuidance {

namespace {

// Holds a reference only, so the settings object must outlive the reader.
class Reader {
 public:
  explicit Reader(Guidance::ISettingValues& settings) : settings_(settings) {}
  // The settings framework's typed reads: a switch is on only for its "on" text, and an integer
  // that is not exactly one reads as 2147483647.
  bool Bool(const char* id) { return Settings::ValueTextToBool(settings_.Get(id)); }
  // A real that is not a finite number reads as 0: a NaN scale step or offset would carry into
  // every position the view draws.
  float Real(const char* id) {
    const std::wstring text = settings_.Get(id);
    // wcstod takes the leading number and ignores what follows it; text without a number gives 0.
    const float value = static_cast<float>(std::wcstod(text.c_str(), nullptr));
    return std::isfinite(value) ? value : 0.0f;
  }
  int Int(const char* id) { return Util::WideToInt(settings_.Get(id)); }
  void Write(const char* id, float value) {
    std::wostringstream text;
    // Default stream formatting keeps six significant digits, so the stored text can be slightly
    // coarser than the float in the snapshot.
    text << value;
    settings_.Set(id, text.str());
  }
  void Write(const char* id, int value) { settings_.Set(id, std::to_wstring(value)); }

 private:
  Guidance::ISettingValues& settings_;
};


}  // namespace

void InitDisplayDefaults(SettingsSnapshot& s) {
  if (!s.defaultsPending) return;
  // The assignment also sets defaultsPending back to true, so the flag must be cleared after it,
  // not before.
  s = SettingsSnapshot{};
  s.defaultsPending = false;
  s.compassOffset = {{38, 38}};
  // The rows follow the order of ColourIndex, so a new index needs its row at the same place.
  s.colours = {{{0.1f, 0.1f, 1, 1},
                {0.6f, 0.4f, 0.3f, 1},
                {0, 0, 0, 1},
                {1, 0.2f, 0.2f, 1},
                {0.9f, 0.3f, 0.3f, 1},
                {0.5f, 1, 1, 1},
                {0.9f, 0.3f, 0.3f, 1},
                {0.2f, 0.1f, 0.9f, 1},
                {0.9f, 0.3f, 0.3f, 1},
                {0.8f, 0.6f, 0.4f, 1},
                {0.9f, 1, 0.4f, 1},
                {0.9f, 1, 0.4f, 1}}};
  s.gridSteps = {1,     2,     5,      10,     20,     50,      100,     200,     500,     1000,   2000,
                 5000,  10000, 20000,  50000,  100000, 200000,  500000,  1000000, 2000000, 5000000};
}

void LoadSettings(SettingsSnapshot& s, Guidance::ISettingValues& settings, bool deviceManagerCondition) {
  Reader r(settings);
  s.UseOnlyRTKFixedSol = r.Bool("Stng/Guidance/Tractor/UseOnlyRTKFixedSol");
  s.autoScale = r.Bool("Stng/HydroGuidance/Scaling/isAutoScale");
  s.IsFilteringHeading = r.Bool("Stng/HydroGuidance/Filtering/IsFilteringHeading");
  s.HeadingFilterDepth = std::max(1, r.Int("Stng/HydroGuidance/Filtering/HeadingFilterDepth"));
  s.CenteredHeadingFilterDepth = std::max(1, r.Int("Stng/HydroGuidance/Debug/CenteredHeadingFilterDepth"));
  s.ScaleFactorStep = std::fabs(r.Real("Stng/HydroGuidance/Scaling/ScaleFactorStep"));

  // Unreadable text arrives here as 0 and so becomes the lower limit, 0.0002.
  s.AutoScaleMaxScale = std::min(10.0f, std::max(0.0002f, r.Real("Stng/HydroGuidance/Scaling/AutoScaleMaxScale")));
  r.Write("Stng/HydroGuidance/Scaling/AutoScaleMaxScale", s.AutoScaleMaxScale);
  // Text that is not an integer arrives as 2147483647 and ends at the upper limit, 200.
  s.PreferredGridSize = std::min(200, std::max(10, r.Int("Stng/HydroGuidance/Scaling/PreferredGridSize")));
  r.Write("Stng/HydroGuidance/Scaling/PreferredGridSize", s.PreferredGridSize);

  float r0 = r.Real("Stng/HydroGuidance/Scaling/AutoScaleR0");
  float r2 = r.Real("Stng/HydroGuidance/Scaling/AutoScaleR2");
  if (r0 < r2) std::swap(r0, r2);
  // Radii closer than 0.1 are spread by halving the smaller: 0.5 and 0.45 become 0.5 and 0.25,
  // with R1 at 0.375.
  if (r0 - r2 < 0.1f) r2 = r0 * 0.5f;
  s.AutoScaleR0 = r0;
  s.AutoScaleR2 = r2;
  // R1 is never read from the settings; it is the midpoint of the other two and is only written
  // out.
  s.AutoScaleR1 = (r0 + r2) * 0.5f;
  r.Write("Stng/HydroGuidance/Scaling/AutoScaleR0", s.AutoScaleR0);
  r.Write("Stng/HydroGuidance/Scaling/AutoScaleR1", s.AutoScaleR1);
  r.Write("Stng/HydroGuidance/Scaling/AutoScaleR2", s.AutoScaleR2);

  // The sign is dropped before the limits apply, so -2 becomes 2 instead of falling to 0.01.
  s.minRecPathPointsDist =
      std::min(5.0f, std::max(0.01f, std::fabs(r.Real("Stng/HydroGuidance/TrackCreation/minRecPathPointsDist"))));
  // The step has its own floor: a distance of 0.05 gives 0.1, while 2 stays 2.
  s.recPathMinStep = std::max(s.minRecPathPointsDist, 0.1f);

  s.HeadingDefiningVThreshold = std::fabs(r.Real("Stng/HydroGuidance/Filtering/HeadingDefiningVThreshold"));
  s.NoHeadingVThreshold = std::fabs(r.Real("Stng/HydroGuidance/Filtering/NoHeadingVThreshold"));
  s.isUsingNoHeadingVThreshold = r.Bool("Stng/HydroGuidance/Filtering/isUsingNoHeadingVThreshold");
  s.MaxTapAmbiguity = static_cast<float>(r.Int("Stng/HydroGuidance/Interface/MaxTapAmbiguity"));
  s.WarningPointsAmbiguity = std::fabs(r.Real("Stng/HydroGuidance/Behavior/WarningPointsAmbiguity"));
  s.WarningDistance = std::fabs(r.Real("Stng/HydroGuidance/Behavior/WarningDistance"));

  // Unlike the thresholds above, the antenna offsets keep their sign, since a negative value is
  // the opposite direction.
  s.OffsetRight = r.Real("Stng/HydroGuidance/Boat/OffsetRight");
  s.OffsetForward = r.Real("Stng/HydroGuidance/Boat/OffsetForward");
  s.isUsingTwoAntennas = r.Bool("Stng/HydroGuidance/MultiAntenna/isUsingTwoAntennas");
  s.isOrientationAlong = r.Bool("Stng/HydroGuidance/MultiAntenna/isOrientationAlong");
  s.isHidingNonTracked = r.Bool("Stng/HydroGuidance/Behavior/isHidingNonTracked");
  s.isCenterOnGuidedTrack = r.Bool("Stng/HydroGuidance/Behavior/isCenterOnGuidedTrack");
  s.isRecapturingOnTrackFinish = r.Bool("Stng/HydroGuidance/Behavior/isRecapturingOnTrackFinish");

  s.centerOnLoadedTask = deviceManagerCondition && r.Bool("Stng/Guidance/Tractor/UseSimulator") &&
                         r.Bool("Stng/HydroGuidance/Debug/isCenteringOnLoadedTask");
  // Runs after the five corrected values have been set.
  settings.Commit();
}

}  // namespace HydroGuidance
