#pragma once
// What the map means at the moment, asked by everything that depends on the mode: the map
// control (title, mode image), the map screen and buttons (the command of a tap), the map
// commands (drawing a shape) and the CoGo, coordinate-picking and add-point screens (switching
// into their mode). Every call comes from the GUI thread.

#include "Coordinates/CoordPoint.h"
#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Core/eC_String.h"
#include "Utils/Text/Guid.h"

namespace MapControl {

class IMapController {
 public:
  virtual ~IMapController() = default;

  // Makes sure a shape is being drawn; kind 0 or 1 (callers pass 1).
  virtual bool BeginDrawPoly(unsigned kind) = 0;
  // 0 closes the shape as a polygon, 1 as a polyline.
  virtual void EndDrawPoly(int closeAs) = 0;
  virtual void CancelDrawPoly() = 0;
  virtual eC_String GetCaption() = 0;
  // A new command on each call; empty when a tap does nothing.
  virtual CGUICommandPtr GetMainCommand() = 0;
  virtual CGUICommandPtr GetObjectTapCommand() = 0;
  // The id of the stored point; nil when nothing was stored.
  virtual GUID AddPoint(const CoordPoint& coordinate) = 0;
  virtual int GetPointCount() = 0;
  virtual void BeginPickCoord() = 0;
  virtual void BeginCoGo() = 0;
  virtual void EndCoGo() = 0;
  // Called on the state just entered.
  virtual void OnEnter() = 0;
  virtual bool IsViewMode() = 0;
  // 0 for none.
  virtual int GetModeImage() = 0;
};

}  // namespace MapControl
