#pragma once
// The model behind the "Add Relative Point" screen: a new point placed at an offset from a base
// point. The offset lives in temporary settings in two forms, east/north/up and horizontal
// distance/azimuth/vertical angle; the form the user changed last is the input and the other is
// derived. Name and comment are the vertex's own; the code settings are the add-point model's, so
// both screens propose the code chosen last on either. The screen combines offset and base
// position.

#include <limits>
#include <string>

#include "Coordinates/CoordPoint.h"
#include "ScreenModel/Codes/CodeRecord.h"
#include "ScreenModel/Core/BaseScreenModel.h"
#include "Settings/Objects/TModelProperty.h"

namespace SCREEN_MODEL {

class KP4MapAddPointRelativeModel : public BaseScreenModel {
 public:
  struct NamedPosition {
    CoordPoint position;
    std::wstring name;
  };

  KP4MapAddPointRelativeModel();

  // Derives the other form from the one that changed since the last call (east/north/up when
  // any of them differs from the held values, else the polar form) and returns the plane offset.
  CoordPoint GetOffsets();
  NamedPosition GetReference(bool relativeToOrigin) const { return relativeToOrigin ? origin : relativeTo; }
  void FromEastNorthUp();
  void FromPolar();
  const CodeRecord& GetCodeSettings() const { return code_; }

  Settings::TModelProperty<std::wstring> Name;
  Settings::TModelProperty<std::wstring> Comment;
  bool Reinitialise = true;
  // One-shot: set by the command that opens the screen from the drawing (the origin is the
  // drawing's last vertex) and by the screen's Select (the reference is the point chosen in the
  // list); used by the next building of the screen, then cleared.
  bool UseLastAddedPoint = false;
  bool ChosenFromList = false;
  NamedPosition origin;
  NamedPosition relativeTo;

 private:
  static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

  CodeRecord code_;
  double east_ = kUnset;
  double north_ = kUnset;
  double up_ = kUnset;
  double distance_ = kUnset;
  double azimuth_ = kUnset;
  double vertical_ = kUnset;
};

}  // namespace SCREEN_MODEL
