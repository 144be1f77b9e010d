#pragma once
// A cell a walk of the point index draws, as the walk hands it to a visitor.

#include "Cartavel/ValueTypes.h"

namespace Cartavel {

class GeomertyQuadTreeItem;
class SimplePointShape;

struct QuadTreeCell {
  // The node that holds the cell (a leaf holds several cells).
  GeomertyQuadTreeItem* node;
  TMarshalRect<double> cell;
  // The point the cell is drawn by: the selected one when the cell holds it, else its first.
  SimplePointShape* representative;
  PointD position;  // the representative's
};

// Consecutive cells of a walk, in its order. A representative is drawn only where its position
// lies in `visible`, the viewer's visible rectangle of every point of the walk.
struct QuadTreeCellSpan {
  const QuadTreeCell* begin;
  const QuadTreeCell* end;
  const TMarshalRect<double>* visible;
};

// Whether a representative at this position is drawn.
inline bool IsDrawnAt(PointD p, const TMarshalRect<double>& visible) {
  return visible.left <= p.x && p.x <= visible.right && visible.top <= p.y && p.y <= visible.bottom;
}

}  // namespace Cartavel
