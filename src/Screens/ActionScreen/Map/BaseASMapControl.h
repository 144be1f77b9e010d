#pragma once
// What every overlay shares: its map area, the scale (the area's width in the user's distance
// unit) and the survey type it was made for, with the projection onto the area.

#include "Screens/ActionScreen/Map/IASMapControl.h"
#include "Screens/ActionScreen/Map/MapGeometry.h"
#include "Screens/ActionScreen/Map/SurveyedTrace.h"

class CoordPoint;
class OglStateStack;

namespace ActionScreen {

class BaseASMapControl : public IASMapControl {
 public:
  void SetSurveyType(int type) override { surveyType_ = type; }
  int GetSurveyType() const override { return surveyType_; }
  void SetMapArea(KP4AS_Map* area) override { area_ = area; }
  void Reset() override { OnReset(); }
  void Activate() override { OnActivate(); }
  void SetScale(double scale) override;

  double GetScale() const { return scale_; }
  KP4AS_Map* GetMapArea() const { return area_; }
  // The area's geometry; all zero without an area.
  MapAreaGeometry Geometry() const;
  // Writes the point's map-area pixels relative to the reference, which lands at the centre.
  void Project(SURVEY::SurveyedTrace& point, const SURVEY::SurveyedTrace& reference) const;

 protected:
  virtual void OnReset() = 0;
  virtual void OnActivate() {}
  virtual void OnScaleChanged(double scale) = 0;

 private:
  KP4AS_Map* area_ = nullptr;
  double scale_ = 10.0;
  int surveyType_ = 0;
};

// The program's GL state stack, or one of the map's own where no registry runs (tests, tools).
OglStateStack& MapGlStack();

// Untextured GL drawing for its lifetime, texturing as it was afterwards. The kit leaves
// texturing on after each image it draws (the map's own pictures, a marker image): a line or
// square drawn then takes the alpha of the bound texture's texel and mostly vanishes.
class UntexturedDrawing {
 public:
  UntexturedDrawing();
  ~UntexturedDrawing();
  UntexturedDrawing(const UntexturedDrawing&) = delete;
  UntexturedDrawing& operator=(const UntexturedDrawing&) = delete;

 private:
  bool wasTextured_ = false;
};

// Copies the north, east and elevation of the record converted by the current action's
// converter into the trace record; nothing without an action or a converter.
void ConvertToPlane(const CoordPoint& record, SURVEY::SurveyedTrace& out);

}  // namespace ActionScreen
