#pragma once
// An overlay of the map panel: what the current survey looks like on the map area. The map area
// forwards its host's requests (reset, activate, new data, draw, scale) to the one it holds.

namespace ActionScreen {

class KP4AS_Map;

class IASMapControl {
 public:
  virtual ~IASMapControl() = default;
  virtual void SetSurveyType(int type) = 0;
  virtual int GetSurveyType() const = 0;
  virtual void SetMapArea(KP4AS_Map* area) = 0;
  virtual void Reset() = 0;
  virtual void Activate() = 0;
  // Takes fresh data from the current survey action.
  virtual void Update() = 0;
  virtual void Draw() = 0;
  virtual void SetScale(double scale) = 0;
};

}  // namespace ActionScreen
