#pragma once
// The seam of the UI variants that lay out the buttons over the map. The map control keeps one
// variant; the settings adapter shows its buttons and silences its view listener while it moves
// the view itself.

#include <memory>
#include <string>

namespace MapControl {

class MapControl;

// What a variant keeps to reach its control; the control points it at itself when it is built.
struct MapControlHandle {
  MapControl* control = nullptr;
};
using MapControlHandlePtr = std::shared_ptr<MapControlHandle>;

class MapControlUiBase {
 public:
  virtual ~MapControlUiBase() = default;

  virtual std::wstring GetStyleName() const = 0;
  virtual void Attach(const MapControlHandlePtr& handle) = 0;
  virtual void Rebuild() = 0;
  virtual void ShowButtons(bool visible) = 0;
  virtual void AttachViewListener() = 0;
  virtual void DetachViewListener() = 0;
};
using MapControlUiPtr = std::shared_ptr<MapControlUiBase>;

// Two variants are the same when both are missing, are one object, or share a style name.
bool IsSameUi(const MapControlUiPtr& a, const MapControlUiPtr& b);

}  // namespace MapControl
