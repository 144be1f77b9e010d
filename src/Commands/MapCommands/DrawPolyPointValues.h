#pragma once
// The point values of a polyline or polygon drawn on the map: what the next point of the figure
// is stored with. The drawing commands fill it before each point is added; the map controller's
// survey setting of the drawing (MapControl::DrawPolySetting) builds on it and adds the layer,
// the shape name and the survey-wide values.

#include <string>
#include <vector>

#include "Survey/SurveySetting.h"

namespace Commands {

class DrawPolyPointValues : public SURVEY::ISurveySetting {
 public:
  void SetName(const std::wstring& value) { pointName_ = value; }
  void SetComment(const std::wstring& value) { comment_ = value; }
  void SetCodeName(const std::wstring& value) { codeName_ = value; }
  void SetCodeNumber(int value) { codeNumber_ = value; }
  void SetCodeCategory(const std::wstring& value) { codeCategory_ = value; }
  void SetCodeDescription(const std::wstring& value) { codeDescription_ = value; }
  void SetSymbol(wchar_t value) { symbol_ = value; }
  void SetAttributeNames(const std::vector<std::wstring>& value) { attributeNames_ = value; }
  void SetAttributeValues(const std::vector<std::wstring>& value) { attributeValues_ = value; }

  std::wstring GetPointName() override { return pointName_; }
  GUID GetLayerId() override { return GUID{}; }
  GUID GetCoordinateSystemId() override { return GUID{}; }
  std::wstring GetComment() override { return comment_; }
  std::wstring GetCodeName() override { return codeName_; }
  int GetCodeNumber() override { return codeNumber_; }
  std::wstring GetCodeCategory() override { return codeCategory_; }
  std::wstring GetCodeDescription() override { return codeDescription_; }
  wchar_t GetSymbol() override { return symbol_; }
  std::vector<std::wstring> GetAttributeNames() override { return attributeNames_; }
  std::vector<std::wstring> GetAttributeValues() override { return attributeValues_; }
  std::wstring GetParcelName() override { return std::wstring(); }
  GUID GetShapeLayerId() override { return GUID{}; }
  int GetAverageTime() override { return 0; }
  double GetDeltaDistance() override { return 0.0; }
  void GetAntennaInfo(std::wstring& name, double& height, int& heightMode) override {
    name.clear();
    height = 0.0;
    heightMode = 0;
  }

 private:
  std::wstring pointName_;
  std::wstring comment_;
  std::wstring codeName_;
  int codeNumber_ = 0;
  std::wstring codeCategory_;
  std::wstring codeDescription_;
  wchar_t symbol_ = 0;  // none until filled
  std::vector<std::wstring> attributeNames_;
  std::vector<std::wstring> attributeValues_;
};

}  // namespace Commands
