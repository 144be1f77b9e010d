#pragma once
// The GSM test: two SIM slots, each with the modem's answers and the slot's result, all under
// keys "<part name> <field>" of the section "GSM Test". The workers of the test write these
// fields; every access takes the results lock.

#include "Diagnostics/Models/CKP4LocalTestCombinedModelBase.h"

namespace Diagnostics {
namespace Models {

class CKP4GSMTestPartialModel : public CKP4LocalTestPartialModelBase {
 public:
  struct Fields {
    std::wstring simStatus;
    std::wstring networkStatus;
    int rssi = 0;  // dBm; 0 means no value
    std::wstring vendor;
    std::wstring revision;
    std::wstring serialNumber;
    std::wstring operatorName;
  };

  using CKP4LocalTestPartialModelBase::CKP4LocalTestPartialModelBase;

  void Save(bool toFile) override;
  void Load(bool fromFile) override;

  Fields GetFields() const;
  void SetFields(const Fields& fields);

 private:
  Fields fields_;
};

class CKP4GSMTestCombinedModel : public CKP4LocalTestCombinedModelBase {
 public:
  explicit CKP4GSMTestCombinedModel(std::wstring name);

  void Save(bool toFile) override;
  // The parts only: the own "Result" is not read.
  void Load(bool fromFile) override;
  void CreatePartialModels() override;
};

}  // namespace Models
}  // namespace Diagnostics
