#pragma once
// The map controller as the map, point and add-point commands reach it (their port), with the
// drawing record over the controller's DrawPolyContext. The application installs it in the
// commands' environment.

#include <memory>

#include "Commands/MapCommands/MapCommandPorts.h"
#include "MapControl/Controller/CMapController.h"

namespace MapControl {

class MapControllerDrawingRecord : public Commands::IDrawingRecord {
 public:
  explicit MapControllerDrawingRecord(CMapController& controller) : controller_(controller) {}
  std::wstring ProposeNextPointName() override { return controller_.ProposePointName(); }
  void SetPointName(const std::wstring& name) override { controller_.GetDrawContext().pointBaseName = name; }
  // The drawing's action, also what the polygon screen's model is handed; null before the first
  // drawing.
  std::shared_ptr<SURVEY::ISurveyAction> GetSurveyMode() const override;

 private:
  CMapController& controller_;
};

class MapControllerCommandPort : public Commands::IMapController {
 public:
  explicit MapControllerCommandPort(CMapController& controller);

  Commands::AddedPoint AddPoint(const CoordPoint& point) override;
  void CancelDraw() override { controller_.CancelDrawPoly(); }
  void EndDraw(int kind) override { controller_.EndDrawPoly(kind); }
  bool StartDraw(int kind) override { return kind >= 0 && controller_.BeginDrawPoly(static_cast<unsigned>(kind)); }
  bool IsDrawingPoly() override { return controller_.IsDrawPolyActive(); }
  bool IsDrawingPolyStarted() override { return controller_.DrawPolyHasFirstPoint(); }
  std::wstring GetDrawingFigureName() override;
  std::shared_ptr<Commands::IDrawingRecord> GetDrawingRecord() override { return record_; }

 private:
  CMapController& controller_;
  std::shared_ptr<MapControllerDrawingRecord> record_;
};

}  // namespace MapControl
