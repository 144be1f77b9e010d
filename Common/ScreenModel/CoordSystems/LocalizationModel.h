#pragma once
// The localization being built: the two layers it is made from (WGS 84 points and local points),
// the two compound systems (source WGS 84, target local), the fitted parameters, the identical
// points and the flags that steer the localization screens. One per process, kept by the model
// storage; its members are used on the GUI thread.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Coordinates/CoordPoint.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "ScreenModel/Core/BaseScreenModel.h"
#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {

// One point of a map layer as the localization screens list it: the keys of its coordinate record;
// latitude, longitude (degrees) and height for a WGS 84 layer, north, east and height for a local
// one.
struct IdenticalPointCandidate {
  CoordPoint point;
  std::wstring name;
};

// One point known both by its WGS 84 position and by its local grid coordinates.
struct IdenticalPoint {
  IdenticalPoint() = default;
  // From a local and a WGS 84 candidate (local first): their names and coordinates; no indices,
  // both use flags on.
  IdenticalPoint(const IdenticalPointCandidate& local, const IdenticalPointCandidate& wgs);

  std::int32_t wgsIndex = -1;    // candidate index in the WGS 84 layer's list; -1 none
  std::int32_t localIndex = -1;  // candidate index in the local layer's list
  bool useForPlane = true;
  bool useForHeight = true;
  std::wstring wgsName;
  std::wstring localName;
  double wgsLatitude = 0.0;  // degrees
  double wgsLongitude = 0.0;
  double wgsHeight = 0.0;
  double localNorth = 0.0;  // metres
  double localEast = 0.0;
  double localHeight = 0.0;
  double residualNorth = 0.0;  // metres, written by the fit
  double residualEast = 0.0;
  double residualHeight = 0.0;
};

// Indices of the parameter block.
enum LocalizationParameter {
  kShiftNorth = 0,
  kShiftEast = 1,
  kRotation = 2,       // radians
  kScaleMinusOne = 3,
  kHeightShift = 4,    // Ah
  kTiltNorth = 5,      // Bh
  kTiltEast = 6,       // Ch
  kOriginLatitude = 7,   // radians
  kOriginLongitude = 8,  // radians
};

struct LocalizationRecord {
  using Parameters = std::array<double, 14>;
  std::int32_t kind = 0;  // 0: a new localization
  std::int32_t revision = 1;
  // The local system first, then WGS 84, each with no vertical system.
  CS::KeyPair targetSystem{CS::LocalSystemKey, CS::EmptyKey};
  CS::KeyPair sourceSystem{CS::Wgs84SystemKey, CS::EmptyKey};
  Parameters parameters{};
  std::vector<IdenticalPoint> pairs;
  // False until a fit succeeded for the current identical points.
  bool parametersValid = false;
};

class LocalizationModel : public BaseScreenModel {
 public:
  // A new localization of the two layers: data reset, the points screen pairs automatically and
  // sends the user to the pair choice when nothing pairs.
  void Start(const GUID& wgsLayer, const GUID& localLayer);

  GUID wgsLayerId{};
  GUID localLayerId{};
  // While set, the points screen pairs automatically and the Localization screen reads its
  // settings into the model first; set by Start and by the Localization screen, cleared by the
  // add-localization command and by the points screen's first fit.
  bool initialized = false;
  bool pairChoicePending = false;
  LocalizationRecord localization;
  // The identical point the pair choice edits; out of range: a new one is appended.
  std::int32_t selectedPair = -1;
};

// The instance of the program's model storage (of the process's own storage without the
// program's), the one the localization screens are bound to.
LocalizationModel& GetLocalizationModel();

}  // namespace SCREEN_MODEL
