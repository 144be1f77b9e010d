#include "Diagnostics/Models/CKP4GSMTestCombinedModel.h"

#include <boost/lexical_cast.hpp>

#include "Diagnostics/Models/TestResultsIni.h"

namespace Diagnostics {
namespace Models {
namespace {

int TextToInt(const std::wstring& text) {
  try {
    return boost::lexical_cast<int>(text);
  } catch (const boost::bad_lexical_cast&) {
    return kUnreadableResult;
  }
}

}  // namespace

void CKP4GSMTestPartialModel::Save(bool) {
  ResultsGuard guard(TestResultsLock());
  Util::IniFile& ini = TestResultsIni();
  const std::wstring& section = GetTestName();
  const std::wstring part = GetName();
  ini.SetValue(section, part + L" Sim Status", fields_.simStatus);
  ini.SetValue(section, part + L" Network Status", fields_.networkStatus);
  ini.SetValue(section, part + L" RSSI", std::to_wstring(fields_.rssi));
  ini.SetValue(section, part + L" Vendor", fields_.vendor);
  ini.SetValue(section, part + L" Revision", fields_.revision);
  ini.SetValue(section, part + L" Serial Number", fields_.serialNumber);
  ini.SetValue(section, part + L" Operator", fields_.operatorName);
  ini.SetValue(section, part + L" Result", std::to_wstring(GetResult()));
}

void CKP4GSMTestPartialModel::Load(bool) {
  ResultsGuard guard(TestResultsLock());
  const Util::IniFile& ini = TestResultsIni();
  const std::wstring& section = GetTestName();
  const std::wstring part = GetName();
  fields_.simStatus = ini.GetValue(section, part + L" Sim Status", L"N/A");
  fields_.networkStatus = ini.GetValue(section, part + L" Network Status", L"N/A");
  fields_.rssi = TextToInt(ini.GetValue(section, part + L" RSSI", L"0"));
  fields_.vendor = ini.GetValue(section, part + L" Vendor", L"N/A");
  fields_.revision = ini.GetValue(section, part + L" Revision", L"N/A");
  fields_.serialNumber = ini.GetValue(section, part + L" Serial Number", L"N/A");
  fields_.operatorName = ini.GetValue(section, part + L" Operator", L"N/A");
  SetResult(ParseResultText(ini.GetValue(section, part + L" Result", L"-2")));
}

CKP4GSMTestPartialModel::Fields CKP4GSMTestPartialModel::GetFields() const {
  ResultsGuard guard(TestResultsLock());
  return fields_;
}

void CKP4GSMTestPartialModel::SetFields(const Fields& fields) {
  ResultsGuard guard(TestResultsLock());
  fields_ = fields;
}

CKP4GSMTestCombinedModel::CKP4GSMTestCombinedModel(std::wstring name) : CKP4LocalTestCombinedModelBase(std::move(name)) {
  CreatePartialModels();
}

void CKP4GSMTestCombinedModel::CreatePartialModels() {
  for (int slot = 1; slot <= 2; ++slot) {
    AddPartial(std::make_unique<CKP4GSMTestPartialModel>(L"SIM Card #" + std::to_wstring(slot), GetName(), slot,
                                                         nullptr, 224, 239));
  }
}

void CKP4GSMTestCombinedModel::Save(bool) {
  ResultsGuard guard(TestResultsLock());
  SaveCombined();
}

void CKP4GSMTestCombinedModel::Load(bool) {
  ResultsGuard guard(TestResultsLock());
  for (const auto& partial : GetPartials()) partial->Load(false);
}

}  // namespace Models
}  // namespace Diagnostics
