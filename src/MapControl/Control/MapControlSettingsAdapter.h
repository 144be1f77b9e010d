#pragma once
// Carries the map settings into the renderer core of one map control.

#include "Cartavel/ILayer.h"
#include "Cartavel/ValueTypes.h"
#include "MapControl/Controller/MapSelection.h"
#include "MapControl/Loading/CoordSystemCache.h"
#include "Settings/Interfaces/IObserverHandler.h"

#include <functional>
#include <string>

namespace MapControl {

class MapControl;

// The text of a setting by its id.
using SettingTextReader = std::function<std::wstring(const std::string& id)>;
// The selection the map controller previews while it is in its CoGo mode; null otherwise.
using CoGoSelectionSource = std::function<const MapSelection*()>;
// A CoGo point's position as WGS-84 degrees (kind 1); kind 0 when it cannot be converted.
using CoGoPointConverter = std::function<Cartavel::MarshalUnivCoord(const CoordPoint&)>;

// Points stored in WGS-84 (or without a system) as they are; any other system gives kind 0, so
// that projected metres are never placed as degrees.
Cartavel::MarshalUnivCoord Wgs84CoGoPosition(const CoordPoint& point);

// The record of one CoGo point: the converter's position; failing that, for a key that is a
// system identifier, the stored values when it is WGS-84's and otherwise the values converted
// from that system into the WGS-84 system, both made by the cache (NaN where either is missing
// or the conversion fails), always as kind 1. A key that is no identifier keeps the converter's
// answer.
Cartavel::MarshalUnivCoord CoGoPointPosition(const CoordPoint& point, const CoGoPointConverter& toWgs84,
                                             CoordSystemCache& systems);

class MapControlSettingsAdapter final : public Settings::IObjectObserver {
 public:
  static constexpr const char* kAutoScaleId = "Stng/Maps/Draw/AutoScale";
  static constexpr const char* kCursorMotionId = "Stng/Common/MapDraw/CursorMotion";

  // With an observer registry the adapter re-applies the auto-scale mode whenever that setting
  // changes, until it is destroyed.
  MapControlSettingsAdapter(MapControl& control, SettingTextReader readSetting,
                            Settings::IObserverHandler* observers = nullptr);
  ~MapControlSettingsAdapter();
  MapControlSettingsAdapter(const MapControlSettingsAdapter&) = delete;
  MapControlSettingsAdapter& operator=(const MapControlSettingsAdapter&) = delete;

  // Applies the auto-scale mode when it is the changed setting; a failure goes to the writer.
  void OnChanged(Settings::ISettingObject* object) override;
  // Where the CoGo preview comes from; without a source the map is never in its CoGo mode. A
  // point the converter cannot place whose key is a system identifier is converted through the
  // system the factory makes of it (the current map's by default).
  void SetCoGo(CoGoSelectionSource source, CoGoPointConverter toWgs84 = Wgs84CoGoPosition,
               CoordSystemFactory systems = ReadCurrentMapCoordSystem);

  // "AutoFit" turns fitting on, fits the view and then centres on the fitted centre, so the point
  // under the centre cross is selected as after any centring; any other mode turns it off, and "OneToOne"
  // then shows the map at the one-to-one scale of the shown coordinate kind. The UI variant's
  // view listener is silenced meanwhile and listens again when every step succeeded.
  void ApplyAutoScale();
  // The CoGo objects cleared, then the CoGo preview (in the CoGo mode) or the auto-scale mode,
  // the variant's buttons shown, the point presentation of every vector layer, the snap radius,
  // the cursor motion, the render settings record and the presentation parameters.
  void ApplyAll();
  // The selection's preview handed to the CoGo layers, then the view fitted when fitting is on.
  // Before the auto-scale mode was ever applied the fit flag is still the controller's initial
  // "off": it is then taken from the mode's setting, or a map first shown from a CoGo task would
  // leave its preview a dot in the whole world.
  void ApplyCoGoView(const MapSelection& selection);

 private:
  // "on" is true; a text that is not exactly a number reads as NaN, one that is not exactly an int
  // as the fallback (the strict conversions of the setting readers).
  bool ReadBool(const std::string& id) const;
  double ReadReal(const std::string& id) const;
  // NaN also for a number beyond the float range.
  float ReadFloat(const std::string& id) const;
  int ReadInt(const std::string& id, int fallback) const;
  void SnapToFittedCentre();
  void ApplyToAllLayers(void (Cartavel::ILayerAttributes::*setter)(bool), bool value);

  MapControl& control_;
  SettingTextReader readSetting_;
  Settings::IObserverHandler* observers_;
  CoGoSelectionSource cogoSelection_;
  CoGoPointConverter cogoToWgs84_ = Wgs84CoGoPosition;
  CoordSystemFactory cogoSystems_ = ReadCurrentMapCoordSystem;
  // Whether the auto-scale mode reached the controller's fit flag yet.
  bool autoScaleApplied_ = false;
};

}  // namespace MapControl
