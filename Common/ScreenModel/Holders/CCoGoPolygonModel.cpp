#include "ScreenModel/Holders/CCoGoPolygonModel.h"

namespace SCREEN_MODEL {

CCoGoPolygonModel& CCoGoPolygonModel::Instance() {
  static CCoGoPolygonModel model;
  return model;
}

const CCoGoPolygonModel::Edge* CCoGoPolygonModel::SelectedEdge() const {
  if (selected_ < 0 || selected_ >= GetEdgeCount()) return nullptr;
  return &edges_[static_cast<std::size_t>(selected_)];
}

}  // namespace SCREEN_MODEL
