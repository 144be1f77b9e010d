#pragma once
// The map panel's view switches, the twelve "Stng/ActionScreen/View" settings that the view
// screen (445) edits, as the panel last read them. Only some of them change what the panel
// draws today: "compas" decides whether the panel is laid out at all, "inclinometr" the tilt
// bars beside it, and "each_position" / "averaged_position" the trace overlays' squares; the
// others are kept as read so that the panel's view follows the screen's choice as one record.

namespace ActionScreen {

struct MapViewOptions {
  bool bottomCamera = true;
  bool backgroundMap = true;
  bool compass = true;
  bool inclinometers = true;
  bool eachPosition = true;
  bool averagedPosition = true;
  bool standalonePosition = true;
  bool dgpsPosition = true;
  bool rtkFloatPosition = true;
  bool rtkFixedPosition = true;
  bool northUp = true;
  bool autoScale = true;
};

// One read of the twelve settings, each "on" or not.
MapViewOptions ReadMapViewOptions();

}  // namespace ActionScreen
