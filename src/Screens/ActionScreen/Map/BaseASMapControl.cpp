/*
 * Gives the overlays their shared link from plane coordinates to pixels: ConvertToPlane fills
 * north and east, and Project turns them into mapX and mapY with the current scale and area.
 * Project stores its result in the point, so the pixels go stale when scale, area or reference
 * changes.
 */
#include "Screens/ActionScreen/Map/BaseASMapControl.h"

#include "Controls/Base/DisplayGlStack.h"
#include "Coordinates/CoordPoint.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Screens/ActionScreen/Map/KP4AS_Map.h"
#include "Survey/SurveyManager.h"
#include "Utils/OpenGL/OglStateStack.h"
#include "Utils/OpenGL/OglStateStackSlot.h"
#include "Utils/OpenGL/OglHelpers.h"

namespace ActionScreen {

void BaseASMapControl::SetScale(double scale) {
  // Stored before the hook runs, because overlays reproject in OnScaleChanged and Project reads
  // scale_.
  scale_ = scale;
  OnScaleChanged(scale);
}

MapAreaGeometry BaseASMapControl::Geometry() const { return area_ != nullptr ? area_->Geometry() : MapAreaGeometry{}; }

void BaseASMapControl::Project(SURVEY::SurveyedTrace& point, const SURVEY::SurveyedTrace& reference) const {
  const MapPixel pixel =
      ProjectToMap(point.north, point.east, reference.north, reference.east, ScaleInMetres(scale_), Geometry());
  point.mapX = pixel.x;
  point.mapY = pixel.y;
}

OglStateStack& MapGlStack() { return DisplayGlStack(); }

UntexturedDrawing::UntexturedDrawing() : wasTextured_(glIsEnabled(GL_TEXTURE_2D) == GL_TRUE) {
  if (wasTextured_) glDisable(GL_TEXTURE_2D);
}

UntexturedDrawing::~UntexturedDrawing() {
  if (wasTextured_) glEnable(GL_TEXTURE_2D);
}

void ConvertToPlane(const CoordPoint& record, SURVEY::SurveyedTrace& out) {
  SURVEY::ISurveyAction* action = SURVEY::GetSurveyAction();
  CS::ICWSConverter* converter = action != nullptr ? action->GetConverter() : nullptr;
  if (converter == nullptr) return;
  // The converter works in place, so it gets a copy and the caller's record keeps its values.
  CoordPoint copy = record;
  converter->ToLocalPlane(copy);
  out.north = copy.GetNorth();
  out.east = copy.GetEast();
  out.elevation = copy.GetElevation();
}

}  // namespace ActionScreen
