#pragma once
// For the screen gallery: what a survey screen's pictures measured (a scripted walk, a surveyed
// point) is no user's measurement, so it is dropped before the survey ends or changes type.

namespace ScreenBases {

// The current action emptied and the survey ended; a trajectory's line, stored vertex by vertex as
// it came, is deleted from the map first, or Trajectories and the map screen would show the walk.
void DropWhatPicturesMeasured();
// The action of the type made current; a survey of another type that still runs (a state that
// started one) is stopped and ended first, since making another action current leaves it running.
void MakeSurveyCurrent(int type);
// The survey the settings give made current and empty, as the program starts with it; its type.
int MakeSettingsSurveyCurrent();

}  // namespace ScreenBases
