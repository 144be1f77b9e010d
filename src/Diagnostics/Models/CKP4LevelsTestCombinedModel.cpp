#include "Diagnostics/Models/CKP4LevelsTestCombinedModel.h"

namespace Diagnostics {
namespace Models {

CKP4LevelsTestCombinedModel::CKP4LevelsTestCombinedModel(std::wstring name)
    : CKP4LocalTestCombinedModelWithCalibrationBase(std::move(name)) {
  CreatePartialModels();
}

void CKP4LevelsTestCombinedModel::CreatePartialModels() {
  struct Area {
    double tilt1, tilt2;
  };
  static const Area areas[] = {{0, 0}, {20, 0}, {0, 20}, {-20, 0}, {0, -20}};
  for (int id = 0; id < 5; ++id) {
    AddPartial(std::make_unique<CKP4LevelAreaTestPartialModel>(L"Area #" + std::to_wstring(id + 1), GetName(), id,
                                                               areas[id].tilt1, areas[id].tilt2, 0.0, nullptr,
                                                               423 + id, 428 + id));
  }
}

}  // namespace Models
}  // namespace Diagnostics
