#pragma once
// The localization being built: the two compound systems (source WGS 84, target local), the
// fitted parameters, the identical-point pairs and the flags that steer the localization
// screens. One per process, kept by the model storage; its members are used on the GUI thread.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {

struct IdenticalPointPair {
  std::wstring wgsName;
  std::wstring localName;
  double latitude = 0.0;  // degrees
  double longitude = 0.0;
  double height = 0.0;
  double northing = 0.0;
  double easting = 0.0;
  double elevation = 0.0;
  std::int32_t wgsIndex = -1;
  std::int32_t localIndex = -1;
  bool useHorizontal = true;
  bool useVertical = true;
};

struct LocalizationData {
  std::int32_t kind = 0;
  std::int32_t version = 1;
  std::wstring sourceSystemKey = L"CSG_WGS_84$";
  std::wstring sourceVerticalKey = L"$";
  std::wstring targetSystemKey = L"CSL_LOCAL$";
  std::wstring targetVerticalKey = L"$";
  std::array<double, 14> parameters{};
  std::vector<IdenticalPointPair> pairs;
};

class LocalizationModel : public BaseScreenModel {
 public:
  GUID wgsLayerId{};
  GUID localLayerId{};
  // Set once the "Localization" screen has prepared a new localization; the points screen pairs
  // automatically only then.
  bool autoPairingPending = false;
  bool pairChoicePending = false;
  LocalizationData localization;
  std::int32_t selectedPoint = -1;
};

// The program's model storage's instance; a process-wide one without the program's registry.
LocalizationModel& GetLocalizationModel();

}  // namespace SCREEN_MODEL
