#pragma once
// Measurements from the cursor to one object of a model: vertical offset to a surface, position
// along a line, or shortest distance; and the volume texts of the selected solids.
#include <optional>
#include <string>
#include <vector>

#include "Surface/SurfaceGeometry.h"
#include "Surface/SurfaceModel.h"

class SurfaceMeasurement {
 public:
  enum Status { Valid = 0, NoMeasurement = 1, NoPosition = 2, NoObject = 3, NoTriangle = 4, CannotMeasure = 5 };

  int mode = 0;
  int object = -1;
  int status = NoMeasurement;
  SurfaceVec3 nearest{};
  SurfaceVec3 cursor{};
  double value = 0.0;
  double remaining = -1.0;

  // The object is the single selected one, else the model's default; none leaves mode 0.
  void SetMeasurementMode(int m, SurfaceModel& model, const std::vector<int>& selection,
                          const std::optional<SurfaceVec3>& position);
  void UpdateMeasurement(SurfaceModel& model, const std::optional<SurfaceVec3>& position);
  void ClearMeasurement() { mode = 0; object = -1; }
  void SetResult(const SurfaceVec3& point, double v) { nearest = point; status = Valid; value = v; remaining = -1.0; }

 private:
  void MeasureVerticalOffset(const SurfaceObject& o);
  void MeasureAlongLine(const SurfaceObject& o);
  void MeasureDistance(SurfaceObject& o);
  void MeasureDistanceToLines(SurfaceObject& o);
};

// Kind 1 is the difference of exactly two selected volumes, any other kind their sum; false when
// there is nothing to show.
bool GetVolumeText(const SurfaceModel& model, const std::vector<int>& selection, int kind, std::string& caption,
                   std::string& value);
