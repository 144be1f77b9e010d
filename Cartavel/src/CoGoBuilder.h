#pragma once
// Turns the host's description of one CoGo object into preview layers of the CoGo manager: lines
// and arrows between the given points, the north arrow, figures with their texts, and the red
// (target) and green (source) point markers. It computes no geometry: the host did.

#include "Cartavel/ILayerManagers.h"
#include "CartavelObjectBase.h"

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace Cartavel {

class CoGoManager;
class InnerCoordSystemBase;
class Layer;
class LineStripShape;

class CoGoBuilder : public CartavelObjectBase {
 public:
  using CartavelObjectBase::CartavelObjectBase;
  // The host keeps the record within what each kind reads; the lists and texts stay the host's
  // and are read only here.
  void Build(const MarshalCoGoObject& object);

 private:
  Layer* NewLineLayer(RgbaColour colour, const InnerCoordSystemBase* system);
  Layer* NewResultLayer();
  Layer* NewConstructionLayer();
  void AddPointMarkers();
  void BuildKind();
  void BuildStakeoutLine();
  void BuildStakeoutCurve();
  void BuildFigures();

  boost::shared_ptr<LineStripShape> Line(const MarshalCoGoPoint& from, const MarshalCoGoPoint& to,
                                         const std::wstring& label = L"");
  boost::shared_ptr<LineStripShape> Arrow(const MarshalCoGoPoint& from, const MarshalCoGoPoint& to,
                                          const std::wstring& label = L"");
  boost::shared_ptr<LineStripShape> NorthArrow();
  // A shape with map positions keeps the map's system in the construction layer as well.
  boost::shared_ptr<LineStripShape> OnTheMap(const boost::shared_ptr<LineStripShape>& shape);
  CoGoManager& Manager();
  const MarshalCoGoPoint& S(int i) const { return object_.sourcePoints[i]; }
  const MarshalCoGoPoint& T(int i) const { return object_.targetPoints[i]; }
  static std::vector<MarshalUnivCoord> ToCoordinateList(const MarshalCoGoPoint* points, int count);

  MarshalCoGoObject object_{};
};

}  // namespace Cartavel
