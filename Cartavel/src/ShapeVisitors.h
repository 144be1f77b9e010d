#pragma once
// The visitors that do work: collect points to draw, find the point nearest a screen position,
// find a shape by identifier, drop cached drawing coordinates, and bound the points in map units.

#include "AbstractShape.h"

#include <vector>

namespace Cartavel {

class DrawerToBufferVisitor : public AbstractShapeVisitor {
 public:
  DrawerToBufferVisitor(bool pointsOff, bool collectItems) : pointsOff_(pointsOff), collectItems_(collectItems) {}
  void VisitSimplePoint(SimplePointShape* point) override;
  void VisitQuadTreeItem(GeomertyQuadTreeItem* item) override;
  void VisitQuadTreeCell(GeomertyQuadTreeItem* node, const TMarshalRect<double>& cell) override;
  // Every point kind visits VisitSimplePoint first and this visitor hears nothing else of a
  // point, so a walk's cells are taken in as they come, with no shape read.
  void VisitQuadTreeCells(const QuadTreeCellSpan& cells) override;
  std::vector<SimplePointShape*> points;
  std::vector<GeomertyQuadTreeItem*> items;
  // The drawn cells, beside `items`.
  std::vector<TMarshalRect<double>> cells;

 private:
  bool pointsOff_;
  bool collectItems_;
};

// The full point nearest the query within the radius (screen units); the first visited wins a tie.
class SelectedPointVisitor : public AbstractShapeVisitor {
 public:
  SelectedPointVisitor(double radius, double queryX, double queryY)
      : radius2_(radius * radius), queryX_(queryX), queryY_(queryY) {}
  void VisitPoint(PointShape* point) override;
  bool SkipsTrajectories(TrajectoryShape*) override { return true; }
  PointShape* best = nullptr;
  double bestDistance2 = 0.0;

 protected:
  bool ignoreUnidentified_ = true;

 private:
  double radius2_;
  double queryX_;
  double queryY_;
};

// Snapping the view centre: points without identifier count, trajectories are visited.
class SnapToPointVisitor : public SelectedPointVisitor {
 public:
  SnapToPointVisitor(double radius, double queryX, double queryY) : SelectedPointVisitor(radius, queryX, queryY) {
    ignoreUnidentified_ = false;
  }
  bool SkipsTrajectories(TrajectoryShape*) override { return false; }
};

// The last shape visited whose identifier matches.
class ShapeFinderVisitor : public AbstractShapeVisitor {
 public:
  explicit ShapeFinderVisitor(const ShapeId& id) : id_(id) {}
  void BeginLineStrip(LineStripShape* line) override;
  void VisitSimplePoint(SimplePointShape* point) override;
  AbstractShape* found = nullptr;

 private:
  void Match(AbstractShape* shape);
  ShapeId id_;
};

class TransformCoordsInvalidatorVisitor : public AbstractShapeVisitor {
 public:
  explicit TransformCoordsInvalidatorVisitor(PointD reference) : reference_(reference) {}
  void BeginLineStrip(LineStripShape* line) override;
  void VisitSimplePoint(SimplePointShape* point) override;
  PointD Reference() const { return reference_; }

 private:
  PointD reference_;
};

// Points in map units: left/top the minimum, right/bottom the maximum; all NaN until a point
// counted. Points of screen-fixed layers have no map position and are skipped.
class BoundRectVisitor : public AbstractShapeVisitor {
 public:
  void VisitSimplePoint(SimplePointShape* point) override;
  virtual bool AcceptsShape(SimplePointShape* point) { return true; }
  TMarshalRect<double> rect = TMarshalRect<double>::Empty();
};

// Only the points of the given layers count.
class BoundRectOfSpecifiedLayersVisitor : public BoundRectVisitor {
 public:
  bool AcceptsShape(SimplePointShape* point) override;
  std::vector<const IShapeLayer*> layers;
};

}  // namespace Cartavel
