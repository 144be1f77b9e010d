#pragma once
// The keypads test: one part per hardware key, its id the key code the screen receives. The key
// set is fixed when the model is built: 15 keys in controlling mode 1, 9 in any other mode
// (no Power key and no F1 to F5).

#include "Diagnostics/Models/CKP4LocalTestCombinedModelBase.h"

namespace Diagnostics {
namespace Models {

class CKP4KeypadsTestPartialModel : public CKP4LocalTestPartialModelBase {
 public:
  using CKP4LocalTestPartialModelBase::CKP4LocalTestPartialModelBase;
};

class CKP4KeypadsTestCombinedModel : public CKP4LocalTestCombinedModelBase {
 public:
  CKP4KeypadsTestCombinedModel(std::wstring name, int controllingMode);
  void CreatePartialModels() override;

 private:
  int controllingMode_;
};

}  // namespace Models
}  // namespace Diagnostics
