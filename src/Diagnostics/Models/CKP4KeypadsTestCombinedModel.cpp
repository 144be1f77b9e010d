#include "Diagnostics/Models/CKP4KeypadsTestCombinedModel.h"

namespace Diagnostics {
namespace Models {

CKP4KeypadsTestCombinedModel::CKP4KeypadsTestCombinedModel(std::wstring name, int controllingMode)
    : CKP4LocalTestCombinedModelBase(std::move(name)), controllingMode_(controllingMode) {
  CreatePartialModels();
}

void CKP4KeypadsTestCombinedModel::CreatePartialModels() {
  struct Key {
    const wchar_t* name;
    int id;
    int icon;
    int focusedIcon;
    bool internalBoardOnly;
  };
  static const Key keys[] = {
      {L"Power Key", 20, 224, 239, true},  {L"Accept Key", 1, 223, 238, false}, {L"Down Key", 2, 215, 230, false},
      {L"Up Key", 3, 226, 241, false},     {L"Left Key", 4, 221, 236, false},   {L"Right Key", 5, 225, 240, false},
      {L"F1 Key", 15, 216, 231, true},     {L"F2 Key", 16, 217, 232, true},     {L"F3 Key", 17, 218, 233, true},
      {L"F4 Key", 18, 219, 234, true},     {L"F5 Key", 19, 220, 235, true},     {L"Fn Key", 21, 214, 229, false},
      {L"Home Key", 12, 222, 237, false},  {L"Minus Key", 22, 228, 243, false}, {L"Plus Key", 23, 227, 242, false},
  };
  for (const Key& key : keys) {
    if (key.internalBoardOnly && controllingMode_ != 1) continue;
    AddPartial(
        std::make_unique<CKP4KeypadsTestPartialModel>(key.name, GetName(), key.id, nullptr, key.icon, key.focusedIcon));
  }
}

}  // namespace Models
}  // namespace Diagnostics
