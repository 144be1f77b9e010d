/*
 * Decides which tiles the action screen holds, where they stand and when they are greyed, as one
 * constant table of plain function pointers. A row pairs a factory with two rules, and the rules
 * read nothing but the LayoutInputs snapshot handed to them, so a row keeps no state of its own.
 * On a refresh the registry walks ControlKinds(), calls both rules of a row and runs its factory
 * when the tile should appear but does not exist yet. Rows that share a position are alternatives
 * for one slot, and their shown rules choose between them.
 */
#include "Screens/ActionScreen/Registry/ControlKinds.h"

#include "Screens/ActionScreen/Controls/CKP4AS_MapControl.h"
#include "Screens/ActionScreen/Controls/CKP4AntennaControl.h"
#include "Screens/ActionScreen/Controls/CKP4AzimuthCompassControl.h"
#include "Screens/ActionScreen/Controls/CKP4InclinometerControls.h"
#include "Screens/ActionScreen/Controls/CKP4CenterPanelControl.h"
#include "Screens/ActionScreen/Controls/CKP4CoordinateControl.h"
#include "Screens/ActionScreen/Controls/CKP4DelayControl.h"
#include "Screens/ActionScreen/Controls/CKP4EpochNumberControl.h"
#include "Screens/ActionScreen/Controls/CKP4LinkControls.h"
#include "Screens/ActionScreen/Controls/CKP4MemoryControl.h"
#include "Screens/ActionScreen/Controls/CKP4MicrophoneControl.h"
#include "Screens/ActionScreen/Controls/CKP4NamedControl.h"
#include "Screens/ActionScreen/Controls/CKP4PositionControl.h"
#include "Screens/ActionScreen/Controls/CKP4ResultControls.h"
#include "Screens/ActionScreen/Controls/CKP4RTKControl.h"
#include "Screens/ActionScreen/Controls/CKP4SatellitesControl.h"
#include "Screens/ActionScreen/Controls/CKP4SurveyManagingControls.h"
#include "Screens/ActionScreen/Controls/CKP4SurveyStateControl.h"
#include "Screens/ActionScreen/Controls/CKP4TimerControls.h"
#include "Screens/ActionScreen/Controls/CKP4TrackInfoControls.h"

namespace ActionScreen {

// Looks a setting up without adding it to the map. A name that was not read counts as off, so a
// misspelt name in a rule keeps its tile hidden.
bool LayoutInputs::On(const char* name) const {
  const auto found = test.find(name);
  // The end test has to come first, because the end iterator must not be dereferenced.
  return found != test.end() && found->second;
}

// One differing entry is enough: "None", "None", "X" gives true. The comparison is exact and
// case-sensitive, so any other text counts as a set format.
bool AnyFormatSet(const std::vector<std::wstring>& formats) {
  for (const std::wstring& format : formats)
    if (format != L"None") return true;
  // An empty list ends here too and so counts as nothing set.
  return false;
}

namespace {

// Each tile class gets its own instance of this function, whose address fits the table's Create
// pointer. T must derive from the base control and take exactly these four constructor arguments.
template <class T>
CKP4BaseActionScreenControl* Make(CGUICompositeObject* parent, const ControlKind& kind,
                                  const StylesGen::IControlTemplates& templates) {
  // The row's width and height are not passed on, so editing them in the table does not tell this
  // constructor about a new size.
  return new T(parent, kind.x, kind.y, templates);
}

// Unlike Make, this hands over the row's size and name, since one class serves for different
// slots. Center uses it as its fallback.
CKP4BaseActionScreenControl* Named(CGUICompositeObject* parent, const ControlKind& kind,
                                   const StylesGen::IControlTemplates& templates) {
  return new CKP4NamedControl(parent, kind.x, kind.y, kind.width, kind.height, templates, kind.name);
}

// The row's name selects the tile, so all nine centre rows can share this factory.
CKP4BaseActionScreenControl* Center(CGUICompositeObject* parent, const ControlKind& kind,
                                    const StylesGen::IControlTemplates& templates) {
  // A null result means there is no special tile for this name. The slot is then filled by a named
  // placeholder of the row's size, so the registry still receives a control to store.
  CKP4CenterPanelControl* tile = MakeCenterPanelControl(parent, kind.x, kind.y, templates, kind.name);
  return tile != nullptr ? tile : Named(parent, kind, templates);
}

// Stands in for a rule that has no condition, because both rule pointers of a row are called
// without a null check.
bool Always(const LayoutInputs&) { return true; }
// Used as an enabled rule: the tile is shown but stays greyed. The three rows that use it, Delay,
// Position and SurveyManaging - Empty, also have no tap command.
bool Never(const LayoutInputs&) { return false; }
// The usual enabled rule: the tile stays on screen during a survey but is greyed until the survey
// is no longer active.
bool NotSurveying(const LayoutInputs& in) { return !in.surveying; }
// Despite the setting's name this switch governs the whole result slot, all six variants from
// Coordinate to Empty Coordinate, not just the NEU tile.
bool ResultsOn(const LayoutInputs& in) { return in.On("NEU_visibility"); }
// Common switch of the four link tiles. Their rules add the four combinations of receiving and
// transmitting, so exactly one of them shows while this holds.
bool LinksOn(const LayoutInputs& in) { return in.On("rec_and_trans_visibility"); }
// Shows the nine centre tiles. Map and Delay test the same flag negated, which keeps them out of
// the area these tiles cover.
bool CentrePanel(const LayoutInputs& in) { return in.centerPanel; }
// True for the survey types that have no button of their own in the second managing row. Type 2
// gets Parcel, types 5 and 6 get StopAndGo and the rest get the Empty tile, so the three rows
// exclude each other. A new button for another type must be excluded here too.
bool OtherSecondRow(int type) { return type != 2 && type != 5 && type != 6; }

using In = const LayoutInputs&;


// Names must stay unique, because the registry stores tiles by name and a later row would
// otherwise delete or reuse an earlier row's tile. Lambdas used as rules may not capture, or they
// no longer convert to function pointers. The short Epoch Number and RTK rows make room for the
// managing buttons: 594 + 146 = 740 ends before the buttons at 744, while the full width 594 + 202
// = 796 reaches their right edge, 744 + 52. The centre tiles step by 129 across (124 wide plus a
// gap of 5) and 125 down (119 plus 6).
const std::vector<ControlKind> kKinds = {
    {L"Manual Timer", &Make<CKP4ManualTimerControl>, [](In in) { return in.On("timer_visibility") && in.durationManual; }, 4, 60,
     &NotSurveying, 194, 40},
    {L"Timed Timer", &Make<CKP4TimedTimerControl>, [](In in) { return in.On("timer_visibility") && in.durationTimed; }, 4, 60,
     &NotSurveying, 194, 40},
    {L"Accuracy Timer", &Make<CKP4AccuracyTimerControl>, [](In in) { return in.On("timer_visibility") && in.durationAccuracy; }, 4, 60,
     &NotSurveying, 194, 40},
    {L"Satellites", &Make<CKP4SatellitesControl>, [](In in) { return in.On("satellites_visibility"); }, 4, 105,
     &NotSurveying, 194, 100},
    {L"SurveyState", &Make<CKP4SurveyStateControl>, [](In in) { return in.On("survey_state_visibility"); }, 4, 210, &NotSurveying, 95, 84},
    {L"Antenna", &Make<CKP4AntennaControl>, &Always, 103, 210, &NotSurveying, 95, 84},
    {L"Microphone", &Make<CKP4MicrophoneControl>, [](In in) { return in.On("memory_visibility") && in.recording; }, 4, 299, &NotSurveying,
     194, 137},
    {L"Memory", &Make<CKP4MemoryControl>, [](In in) { return in.On("memory_visibility") && !in.recording; }, 4, 299, &NotSurveying,
     194, 137},
    {L"Epoch Number - Short", &Make<CKP4EpochNumberControl>, [](In in) { return in.On("epoch_number_visibility") && in.managing; }, 594, 60,
     &NotSurveying, 146, 40},
    {L"Epoch Number", &Make<CKP4EpochNumberControl>, [](In in) { return in.On("epoch_number_visibility") && !in.managing; }, 594, 60,
     &NotSurveying, 202, 40},
    {L"RTK - Short", &Make<CKP4RTKControl>, [](In in) { return in.On("RTK_visibility") && in.managing; }, 594, 105,
     &Always, 146, 100},
    {L"RTK", &Make<CKP4RTKControl>, [](In in) { return in.On("RTK_visibility") && !in.managing; }, 594, 105, &Always,
     202, 100},
    {L"Coordinate", &Make<CKP4CoordinateControl>, [](In in) { return ResultsOn(in) && in.coordinate; }, 594, 210, &NotSurveying, 202, 84},
    {L"Parcel Result", &Make<CKP4ParcelResultControl>, [](In in) { return ResultsOn(in) && in.parcelResult; }, 594, 210, &NotSurveying, 202,
     84},
    {L"NEU", &Make<CKP4NEUControl2>, [](In in) { return ResultsOn(in) && in.neu; }, 594, 210, &NotSurveying, 202, 84},
    {L"Trajectory", &Make<CKP4TrajectoryControl>, [](In in) { return ResultsOn(in) && in.trajectory; }, 594, 210, &NotSurveying, 202, 84},
    {L"STAKELINE", &Make<CKP4StakeLineInfoOutControl>, [](In in) { return ResultsOn(in) && in.stakeLine; }, 594, 210, &NotSurveying, 202, 84},
    {L"Empty Coordinate", &Make<CKP4EmptyCoordinateControl>,
     [](In in) {
       // The exact opposite of the five variants above, so the result slot is not left empty while
       // its switch is on. A new variant flag has to be added to this list, or its tile and this
       // one would both be shown.
       return ResultsOn(in) && !(in.coordinate || in.parcelResult || in.neu || in.trajectory || in.stakeLine);
     },
     594, 210, &NotSurveying, 202, 84},
    {L"Receiver", &Make<CKP4ReceiverControl>, [](In in) { return LinksOn(in) && in.receiving && !in.transmitting; }, 594, 299,
     &NotSurveying, 202, 137},
    {L"Transmitter", &Make<CKP4TransmitterControl>, [](In in) { return LinksOn(in) && in.transmitting && !in.receiving; }, 594, 299,
     &NotSurveying, 202, 137},
    {L"Receiver and Transmitter", &Make<CKP4RecAndTransControl>, [](In in) { return LinksOn(in) && in.receiving && in.transmitting; }, 594,
     299, &NotSurveying, 202, 137},
    {L"Neither Receiver nor Transmitter", &Make<CKP4NoReceiverControl>,
     [](In in) { return LinksOn(in) && !in.receiving && !in.transmitting; }, 594, 299, &NotSurveying, 202, 137},
    {L"Map", &Make<CKP4AS_MapControl>, [](In in) { return in.mapView && in.On("AS_map_visibility") && !in.centerPanel; }, 208, 68,
     &Always, 382, 393},
    {L"Delay", &Make<CKP4DelayControl>, [](In in) { return in.On("delay_visibility") && in.delayRunning && !in.centerPanel; }, 421, 63,
     &Never, 180, 180},
    {L"Position", &Make<CKP4PositionControl>, [](In in) { return in.On("position_visibility"); }, 96, 459, &Never,
     CKP4PositionControl::kWidth, CKP4PositionControl::kHeight},
    {L"Inclinometer Values", &Make<CKP4InclinometerValuesControl>, [](In in) { return in.On("inclinometer_values_visibility"); }, 74, 440,
     &NotSurveying, 124, kBottomTileHeight},
    {L"Azimuth Compass", &Make<CKP4AzimuthCompassControl>, [](In in) { return in.On("azimuth_visibility"); }, 594, 440, &NotSurveying,
     CKP4AzimuthCompassControl::kWidth, CKP4AzimuthCompassControl::kHeight},
    {L"Center Controls - Cameras", &Center, &CentrePanel, 208, 68, &NotSurveying, 124, 119},
    {L"Center Controls - RTKSettings", &Center, &CentrePanel, 337, 68, &NotSurveying, 124, 119},
    {L"Center Controls - MountingMethod", &Center, &CentrePanel, 466, 68, &NotSurveying, 124, 119},
    {L"Center Controls - Spectrum", &Center, &CentrePanel, 208, 193, &NotSurveying, 124, 119},
    {L"Center Controls - Accuracy", &Center, &CentrePanel, 337, 193, &NotSurveying, 124, 119},
    {L"Center Controls - ElevationMask", &Center, &CentrePanel, 466, 193, &NotSurveying, 124, 119},
    {L"Center Controls - Warnings", &Center, &CentrePanel, 208, 318, &Always, 124, 119},
    {L"Center Controls - CLRScreen", &Center, &CentrePanel, 337, 318, &NotSurveying, 124, 119},
    {L"Center Controls - Back", &Center, &CentrePanel, 466, 318, &Always, 124, 119},
    {L"SurveyManaging - Start", &Make<CKP4StartControl>, [](In in) { return in.managing && !in.surveying; }, 744, 60,
     [](In in) { return in.canStart; }, 52, 70},
    {L"SurveyManaging - Stop", &Make<CKP4StopControl>, [](In in) { return in.managing && in.surveying; }, 744, 60,
     [](In in) { return in.canStop; }, 52, 70},
    {L"SurveyManaging - Parcel", &Make<CKP4ParcelControl>, [](In in) { return in.managing && in.surveyType == 2; }, 744, 135,
     [](In in) { return in.canEnd; }, 52, 70},
    {L"SurveyManaging - StopAndGo", &Make<CKP4StopAndGoSurveyControl>,
     [](In in) { return in.managing && (in.surveyType == 5 || in.surveyType == 6); }, 744, 135,
     [](In in) { return in.started; }, 52, 70},
    {L"SurveyManaging - Empty", &Make<CKP4EmptyControl>, [](In in) { return in.managing && OtherSecondRow(in.surveyType); }, 744, 135,
     &Never, 52, 70},
};

}  // namespace

// Hands out the one table itself, not a copy, so references and pointers to its rows stay valid
// while the program runs.
const std::vector<ControlKind>& ControlKinds() { return kKinds; }

// Searches the rows in order and compares the full text. The result points into the table and must
// not be deleted; an unknown name gives null, which the caller has to check.
const ControlKind* FindControlKind(const std::wstring& name) {
  for (const ControlKind& kind : kKinds)
    if (name == kind.name) return &kind;
  return nullptr;
}

}  // namespace ActionScreen
