#include "Diagnostics/Models/CKP4EthernetTestResultModel.h"

#include "Diagnostics/Helpers/CKP4MacAddressHelper.h"
#include "Diagnostics/Models/TestResultsIni.h"
#include "Utils/Text/TextConversion.h"

namespace Diagnostics {
namespace Models {
namespace {

template <class Read>
std::wstring ReadOrFailure(Read read) {
  try {
    return Util::Utf8ToWide(read());
  } catch (Helpers::CKP4MacAddressHelper::ExceptionCode) {
    return L"-2";
  }
}

}  // namespace

void CKP4EthernetTestResultModel::Save(bool) {
  const std::wstring nandId = ReadOrFailure(&Helpers::CKP4MacAddressHelper::ReadNandId);
  const std::wstring macAddress = ReadOrFailure(&Helpers::CKP4MacAddressHelper::ReadMacAddress);
  ResultsGuard guard(TestResultsLock());
  nandId_ = nandId;
  TestResultsIni().SetValue(L"NAND", L"ID", nandId_);
  macAddress_ = macAddress;
  TestResultsIni().SetValue(L"Mac Address", L"Ethernet", macAddress_);
}

int CKP4EthernetTestResultModel::Load(bool) {
  ResultsGuard guard(TestResultsLock());
  nandId_ = TestResultsIni().GetValue(L"NAND", L"ID", L"");
  macAddress_ = TestResultsIni().GetValue(L"Mac Address", L"Ethernet", L"");
  return StoredResult();
}

std::wstring CKP4EthernetTestResultModel::GetNandId() const {
  ResultsGuard guard(TestResultsLock());
  return nandId_;
}

std::wstring CKP4EthernetTestResultModel::GetMacAddress() const {
  ResultsGuard guard(TestResultsLock());
  return macAddress_;
}

}  // namespace Models
}  // namespace Diagnostics
