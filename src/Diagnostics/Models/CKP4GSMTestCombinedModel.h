#pragma once
// The GSM test: two SIM slots, each with the modem's answers and the slot's result, all under
// keys "<part name> <field>" of the section "GSM Test". The workers of the test write these
// fields; every access takes the results lock.

#include "Diagnostics/Models/CKP4LocalTestCombinedModelBase.h"

namespace Diagnostics {
namespace Models {

class CKP4GSMTestPartialModel : public CKP4LocalTestPartialModelBase {
 public:
  using CKP4LocalTestPartialModelBase::CKP4LocalTestPartialModelBase;

  void Save(bool toFile) override;
  int Load(bool fromFile) override;

  std::wstring GetSimStatus() const;
  void SetSimStatus(const std::wstring& text);
  std::wstring GetNetworkStatus() const;
  void SetNetworkStatus(const std::wstring& text);
  // dBm; 0 means no value.
  int GetRssi() const;
  void SetRssi(int dbm);
  std::wstring GetVendor() const;
  void SetVendor(const std::wstring& text);
  std::wstring GetRevision() const;
  void SetRevision(const std::wstring& text);
  std::wstring GetSerialNumber() const;
  void SetSerialNumber(const std::wstring& text);
  std::wstring GetOperatorName() const;
  void SetOperatorName(const std::wstring& text);

 private:
  std::wstring simStatus_;
  std::wstring networkStatus_;
  int rssi_ = 0;
  std::wstring vendor_;
  std::wstring revision_;
  std::wstring serialNumber_;
  std::wstring operatorName_;
};

class CKP4GSMTestCombinedModel : public CKP4LocalTestCombinedModelBase {
 public:
  explicit CKP4GSMTestCombinedModel(std::wstring name);

  void Save(bool toFile) override;
  // The parts only: the own "Result" is not read.
  int Load(bool fromFile) override;
  void CreatePartialModels() override;
};

}  // namespace Models
}  // namespace Diagnostics
