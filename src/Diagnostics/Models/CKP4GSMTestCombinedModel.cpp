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
  ini.SetValue(section, part + L" Sim Status", simStatus_);
  ini.SetValue(section, part + L" Network Status", networkStatus_);
  ini.SetValue(section, part + L" RSSI", std::to_wstring(rssi_));
  ini.SetValue(section, part + L" Vendor", vendor_);
  ini.SetValue(section, part + L" Revision", revision_);
  ini.SetValue(section, part + L" Serial Number", serialNumber_);
  ini.SetValue(section, part + L" Operator", operatorName_);
  ini.SetValue(section, part + L" Result", std::to_wstring(GetResult()));
}

int CKP4GSMTestPartialModel::Load(bool) {
  ResultsGuard guard(TestResultsLock());
  const Util::IniFile& ini = TestResultsIni();
  const std::wstring& section = GetTestName();
  const std::wstring part = GetName();
  simStatus_ = ini.GetValue(section, part + L" Sim Status", L"N/A");
  networkStatus_ = ini.GetValue(section, part + L" Network Status", L"N/A");
  rssi_ = TextToInt(ini.GetValue(section, part + L" RSSI", L"0"));
  vendor_ = ini.GetValue(section, part + L" Vendor", L"N/A");
  revision_ = ini.GetValue(section, part + L" Revision", L"N/A");
  serialNumber_ = ini.GetValue(section, part + L" Serial Number", L"N/A");
  operatorName_ = ini.GetValue(section, part + L" Operator", L"N/A");
  SetResult(ParseResultText(ini.GetValue(section, part + L" Result", L"-2")));
  return StoredResult();
}

std::wstring CKP4GSMTestPartialModel::GetSimStatus() const {
  ResultsGuard guard(TestResultsLock());
  return simStatus_;
}

void CKP4GSMTestPartialModel::SetSimStatus(const std::wstring& text) {
  ResultsGuard guard(TestResultsLock());
  simStatus_ = text;
}

std::wstring CKP4GSMTestPartialModel::GetNetworkStatus() const {
  ResultsGuard guard(TestResultsLock());
  return networkStatus_;
}

void CKP4GSMTestPartialModel::SetNetworkStatus(const std::wstring& text) {
  ResultsGuard guard(TestResultsLock());
  networkStatus_ = text;
}

int CKP4GSMTestPartialModel::GetRssi() const {
  ResultsGuard guard(TestResultsLock());
  return rssi_;
}

void CKP4GSMTestPartialModel::SetRssi(int dbm) {
  ResultsGuard guard(TestResultsLock());
  rssi_ = dbm;
}

std::wstring CKP4GSMTestPartialModel::GetVendor() const {
  ResultsGuard guard(TestResultsLock());
  return vendor_;
}

void CKP4GSMTestPartialModel::SetVendor(const std::wstring& text) {
  ResultsGuard guard(TestResultsLock());
  vendor_ = text;
}

std::wstring CKP4GSMTestPartialModel::GetRevision() const {
  ResultsGuard guard(TestResultsLock());
  return revision_;
}

void CKP4GSMTestPartialModel::SetRevision(const std::wstring& text) {
  ResultsGuard guard(TestResultsLock());
  revision_ = text;
}

std::wstring CKP4GSMTestPartialModel::GetSerialNumber() const {
  ResultsGuard guard(TestResultsLock());
  return serialNumber_;
}

void CKP4GSMTestPartialModel::SetSerialNumber(const std::wstring& text) {
  ResultsGuard guard(TestResultsLock());
  serialNumber_ = text;
}

std::wstring CKP4GSMTestPartialModel::GetOperatorName() const {
  ResultsGuard guard(TestResultsLock());
  return operatorName_;
}

void CKP4GSMTestPartialModel::SetOperatorName(const std::wstring& text) {
  ResultsGuard guard(TestResultsLock());
  operatorName_ = text;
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

int CKP4GSMTestCombinedModel::Load(bool) {
  ResultsGuard guard(TestResultsLock());
  for (const auto& partial : GetPartials()) partial->Load(false);
  return StoredResult();
}

}  // namespace Models
}  // namespace Diagnostics
