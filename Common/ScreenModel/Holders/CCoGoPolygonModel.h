#pragma once
// The named edges of the polygon a CoGo screen (Parallel, Hinge) last read from the target layer,
// and the edge picked among them in "Select edge" (246). One model of the model storage serves the
// whole program, so the choice outlives the screens; the choice is a position in the list, which
// the screens check against the edges they read. Used on the GUI thread only.

#include <string>
#include <vector>

#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class CCoGoPolygonModel : public BaseScreenModel {
 public:
  struct Edge {
    std::wstring name;  // "<first name> - <second name>"
    int first = 0;      // vertex indices in reading order, from 0
    int second = 0;
  };

  void AddEdge(const Edge& edge) { edges_.push_back(edge); }
  // The choice stays: it is checked against the next list.
  void ClearEdges() { edges_.clear(); }
  // Throws std::out_of_range ("invalid vector<T> subscript") outside the list.
  const Edge& EdgeAt(int index) const;
  int GetEdgeCount() const { return static_cast<int>(edges_.size()); }
  int GetSelectedEdge() const { return selected_; }
  void SetSelectedEdge(int index) { selected_ = index; }
  // The chosen edge when the choice lies in the list.
  const Edge* SelectedEdge() const;

 private:
  std::vector<Edge> edges_;
  int selected_ = -1;
};

}  // namespace SCREEN_MODEL
