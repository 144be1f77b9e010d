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
class Layer;
class LineStripShape;

class CoGoBuilder : public CartavelObjectBase {
 public:
  using CartavelObjectBase::CartavelObjectBase;
  // The whole record is checked first: a record that would read past a list, divide by zero or
  // read a missing text throws std::invalid_argument before any layer is made.
  void Build(CoGoManager& manager, const MarshalCoGoObject* object);
  static void Validate(const MarshalCoGoObject& object);

 private:
  Layer* NewLineLayer(RgbaColour colour);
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
  const MarshalCoGoPoint& S(int i) const { return object_.sourcePoints[i]; }
  const MarshalCoGoPoint& T(int i) const { return object_.targetPoints[i]; }
  static std::vector<MarshalUnivCoord> ToCoordinateList(const MarshalCoGoPoint* points, int count);

  MarshalCoGoObject object_{};
  CoGoManager* manager_ = nullptr;
};

}  // namespace Cartavel
