#pragma once
// The Ethernet test's record: the NAND id and the MAC address, read from the hardware on every
// save (or "-2" when a read fails) and stored in the sections "NAND" and "Mac Address". The
// test's own result is never set.

#include "Diagnostics/Models/CKP4LocalTestModelBase.h"

namespace Diagnostics {
namespace Models {

class CKP4EthernetTestResultModel : public CKP4LocalTestModelBase {
 public:
  using CKP4LocalTestModelBase::CKP4LocalTestModelBase;

  void Save(bool toFile) override;
  int Load(bool fromFile) override;

  std::wstring GetNandId() const;
  std::wstring GetMacAddress() const;

 private:
  std::wstring nandId_;
  std::wstring macAddress_;
};

}  // namespace Models
}  // namespace Diagnostics
