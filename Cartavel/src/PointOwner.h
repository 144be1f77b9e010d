#pragma once
// The vertex ownership of lines that make their own vertex points: each point is held by the line
// and registered with the core's spatial index, and leaves both when removed or when the line goes.

#include "Cartavel/IShapes.h"
#include "LayersDrawingManager.h"
#include "ResultGuard.h"
#include "ShapeLayer.h"
#include "SimplePointShape.h"

#include <boost/shared_ptr.hpp>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Cartavel {

// The host reaches the vertex append through IPointOwner; the library adds and removes points
// itself through the rest.
class PointOwnerBase : public virtual IPointOwner {
 public:
  virtual ~PointOwnerBase() = default;
  virtual SimplePointShape* AddPoint(const boost::shared_ptr<SimplePointShape>& point) = 0;
  virtual void RemovePoint(const boost::shared_ptr<SimplePointShape>& point) = 0;
  // A new point of the owner's vertex kind, already shared.
  virtual boost::shared_ptr<SimplePointShape> CreatePoint() = 0;
};

// T is the owning line (a LineStripShape); it calls ReleaseAllPointShapes from its destructor,
// while its line members still exist.
template <class T>
class PointOwner : public virtual PointOwnerBase {
 public:
  Dll::Result AddVertex(const MarshalPointData& record) override { return AddVertexRecord(record); }

  SimplePointShape* AddPoint(const boost::shared_ptr<SimplePointShape>& point) override {
    T& owner = Owner();
    point->SetOwnerLayer(owner.GetOwnerLayer());
    if (IPointIndex* index = owner.GetLayersDrawingManager().GetPointIndex()) index->AddShape(point);
    const Dll::Result appended = owner.AddPoint(point.get());
    if (appended.code != Dll::ResultCode::Success) throw std::domain_error(appended.message);
    return point.get();
  }

  void RemovePoint(const boost::shared_ptr<SimplePointShape>& point) override {
    T& owner = Owner();
    owner.RemoveVertex(point);
    if (IPointIndex* index = owner.GetLayersDrawingManager().GetPointIndex()) index->RemoveShape(point);
  }

 protected:
  Dll::Result AddVertexRecord(const MarshalPointData& record) {
    return GuardResult([&] {
      const boost::shared_ptr<SimplePointShape> point = CreatePoint();
      point->Update(record);
      AddPoint(point);
    });
  }

  // In one pass: a trajectory of a long day holds 100 000 vertices or more, and removing them one
  // by one scanned the line for each (quadratic: minutes at that size). The line is emptied first,
  // so the index's removed events find no entry left to take out of it. Every entry is removed, as
  // one by one: a point listed twice is told of twice.
  void ReleaseAllPointShapes() {
    T& owner = Owner();
    IPointIndex* index = owner.GetLayersDrawingManager().GetPointIndex();
    for (const auto& point : owner.TakeVertices()) {
      if (index) index->RemoveShape(point);
    }
  }

 private:
  T& Owner() { return static_cast<T&>(*this); }
};

}  // namespace Cartavel
