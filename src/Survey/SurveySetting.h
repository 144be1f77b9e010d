#pragma once
// The settings a survey type reads (names, comment, feature code, layer, antenna), the keys
// record that names them for the current survey type, and the survey setting object every action
// holds. The setting reads afresh at every call, so it always answers the current values.

#include <memory>
#include <string>
#include <vector>

#include "Utils/Text/Guid.h"

namespace SURVEY {

struct SurveySettingKeys {
  std::string name, comment, parcelName, startPoint, endPoint;
  std::string codeName, codeNumber, codeDescription, codeCategory, symbol;
  std::vector<std::string> attributeNames, attributeValues;  // five each
};

// Keys under prefix; the feature-code keys as the code record reads them.
void FillSettingKeys(SurveySettingKeys& keys, const std::string& prefix);
// The prefix of the survey-type setting's text, or empty for a type without its own keys (the
// record then stays as it was).
std::string SettingPrefixOfSurveyType(const std::wstring& surveyTypeText);
// Refills keys from "Stng/Survey/Actions/ActionType".
void SelectSettingKeys(SurveySettingKeys& keys);
// The survey type number of "Stng/Survey/Actions/ActionType" (1-17; 0 for any other text).
int GetSurveyTypeFromSetting();
int SurveyTypeOfText(const std::wstring& text);

class ISurveySetting {
 public:
  virtual ~ISurveySetting() = default;
  virtual std::wstring GetPointName() = 0;
  virtual GUID GetLayerId() = 0;
  virtual GUID GetCoordinateSystemId() = 0;
  virtual std::wstring GetComment() = 0;
  virtual std::wstring GetCodeName() = 0;
  virtual int GetCodeNumber() = 0;
  virtual std::wstring GetCodeCategory() = 0;
  virtual std::wstring GetCodeDescription() = 0;
  virtual wchar_t GetSymbol() = 0;
  virtual std::vector<std::wstring> GetAttributeNames() = 0;
  virtual std::vector<std::wstring> GetAttributeValues() = 0;
  virtual std::wstring GetParcelName() = 0;
  virtual GUID GetShapeLayerId() = 0;
  virtual int GetAverageTime() = 0;
  virtual double GetDeltaDistance() = 0;
  virtual void GetAntennaInfo(std::wstring& name, double& height, int& heightMode) = 0;
};

class SurveySetting : public ISurveySetting {
 public:
  // keys is the registry's record; it is not owned and must outlive the setting.
  explicit SurveySetting(const SurveySettingKeys* keys) : keys_(keys) {}
  std::wstring GetPointName() override;
  GUID GetLayerId() override;
  GUID GetCoordinateSystemId() override;
  std::wstring GetComment() override;
  std::wstring GetCodeName() override;
  int GetCodeNumber() override;
  std::wstring GetCodeCategory() override;
  std::wstring GetCodeDescription() override;
  wchar_t GetSymbol() override;
  std::vector<std::wstring> GetAttributeNames() override;
  std::vector<std::wstring> GetAttributeValues() override;
  std::wstring GetParcelName() override;
  GUID GetShapeLayerId() override;
  int GetAverageTime() override;
  double GetDeltaDistance() override;
  void GetAntennaInfo(std::wstring& name, double& height, int& heightMode) override;

 private:
  const SurveySettingKeys* keys_;
};

// Antenna: the vertical internal antenna adds its offset to the measured height.
bool IsVerticalInternalAntenna();
double GetMeasuredAntennaHeight();
double GetAntennaHeightOffset();
double GetAntennaHeight();
std::string GetAntennaName();

// The layer index the survey manager keeps, 0 outside 0..9; the id of that layer of the current
// map, nil when the layer set cannot be read or has no such layer.
int GetSurveyLayerIndex();
GUID GetSurveyLayerID();

}  // namespace SURVEY
