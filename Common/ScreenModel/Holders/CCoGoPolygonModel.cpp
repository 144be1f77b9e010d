#include "ScreenModel/Holders/CCoGoPolygonModel.h"

#include <stdexcept>

namespace SCREEN_MODEL {

const CCoGoPolygonModel::Edge& CCoGoPolygonModel::EdgeAt(int index) const {
  // The same text whichever standard library the program is built with.
  if (index < 0 || index >= GetEdgeCount()) throw std::out_of_range("invalid vector<T> subscript");
  return edges_[static_cast<std::size_t>(index)];
}

const CCoGoPolygonModel::Edge* CCoGoPolygonModel::SelectedEdge() const {
  if (selected_ < 0 || selected_ >= GetEdgeCount()) return nullptr;
  return &edges_[static_cast<std::size_t>(selected_)];
}

}  // namespace SCREEN_MODEL
