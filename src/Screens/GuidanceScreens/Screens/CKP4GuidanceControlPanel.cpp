/*
 * Runs the tractor guidance panel by keeping its toggle states and matching icons and availability
 * to them. Init builds the buttons and must come first; a button's place in its table is the index
 * the other methods use. Each toggle method flips its flag, swaps the icon and then has
 * UpdateButtons work out which buttons can be pressed. HighlightPressed and ReleaseHighlight form
 * a pair around a press, timed by the clock given to the constructor.
 */
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceControlPanel.h"

#include <chrono>

#include "Commands/SwitchToScreen.h"
#include "Controls/Wrappers/KitControls.h"
#include "Enumerations/StyleEnumerations.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceActionScreen.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldScreens.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceSettingsScreens.h"
#include "Screens/GuidanceScreens/Screens/GuidanceCommands.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"

namespace {
// A steady clock is not moved by changes to the system time. The cast to 32 bits makes the count
// wrap about every 49.7 days, which ReleaseHighlight allows for.
uint32_t SteadyMs() {
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
}  // namespace

// An empty function tests as false and is replaced by SteadyMs, so clock_ can be called without a
// check.
CKP4GuidanceControlPanel::CKP4GuidanceControlPanel(Clock clock) : clock_(clock ? std::move(clock) : Clock(SteadyMs)) {}

// Clears the toggles and the highlight, so the state agrees with the icons below, which are those
// of the switched-off state.
void CKP4GuidanceControlPanel::Init(CKP4GuidanceActionScreen& owner, ScreenBuilder& screenBuilder) {
  toggles_ = {};
  highlightOn_ = false;
  owner_ = &owner;
  using namespace GuidanceCommands;
  // The order is fixed: the toggle methods and ShowViewMode address the first five buttons by
  // number, 0 for boundary to 4 for view. Moving an entry means changing those numbers too.
  const std::array<Entry, kButtonCount> entries = {{
      {IMG_CONTROLS_GUIDANCE_STARTRECBOUNDARY, IMG_CONTROLS_GUIDANCE_SELECTED_STARTRECBOUNDARY,
       CGUICommandPtr(new StartStopRecBoundaryCommand(owner)), "Boundary"},
      {IMG_CONTROLS_GUIDANCE_POINTA, IMG_CONTROLS_GUIDANCE_SELECTED_POINTA, CGUICommandPtr(new StorePointABCommand(owner)), "Point A/B"},
      {IMG_CONTROLS_ACTIONSCREEN_ICONS_START, IMG_CONTROLS_ACTIONSCREEN_ICONS_SELECTED_START,
       CGUICommandPtr(new StartStopTrackingCommand(owner)), "Tracking"},
      {IMG_CONTROLS_GUIDANCE_TILLAGEON, IMG_CONTROLS_GUIDANCE_SELECTED_TILLAGEON,
       CGUICommandPtr(new StartStopLoggingCoverageCommand(owner)), "Coverage"},
      {IMG_CONTROLS_GUIDANCESURFACECOMMON_3D, IMG_CONTROLS_GUIDANCESURFACECOMMON_SELECTED_3D,
       CGUICommandPtr(new ChangeViewCommand(owner)), "View"},
      {IMG_CONTROLS_GUIDANCE_SAVEFIELD, IMG_CONTROLS_GUIDANCE_SELECTED_SAVEFIELD, MakeSaveFieldAsCommand(), "Save Field"},
      {IMG_CONTROLS_GUIDANCESURFACECOMMON_OPEN, IMG_CONTROLS_GUIDANCESURFACECOMMON_SELECTED_OPEN,
       CGUICommandPtr(new Commands::SwitchToScreen(CKP4GuidanceOpenField::kScreenId, nullptr, 2)), "Open Field"},
      {IMG_CONTROLS_GUIDANCESURFACECOMMON_SETTINGS, IMG_CONTROLS_GUIDANCESURFACECOMMON_SELECTED_SETTINGS,
       CGUICommandPtr(new Commands::SwitchToScreen(CKP4GuidanceSettingsScreen::kScreenId, nullptr, 2)),
       "Guidance Settings"},
  }};
  BuildButtons(owner, screenBuilder, kAlignRight, entries);
}

void CKP4GuidanceControlPanel::UpdateButtons(int mode) {
  const auto availability = Guidance::PanelAvailability(mode, toggles_, Guidance::HasBoundary(), Guidance::HasABLine());
  // With no availability for the mode, or before the buttons are built, they stay as they are.
  if (!availability || buttons_.empty()) return;
  for (int i = 0; i < kButtonCount; ++i) SetAvailable(i, (*availability)[static_cast<std::size_t>(i)]);
}

void CKP4GuidanceControlPanel::ToggleBoundaryRecording() {
  // Flipped before UpdateButtons, which passes the toggles on and must see the new state; the
  // other toggle methods keep the same order.
  toggles_.recordingBoundary = !toggles_.recordingBoundary;
  if (toggles_.recordingBoundary) {
    ShowIcon(0, IMG_CONTROLS_GUIDANCE_STOPRECBOUNDARY, IMG_CONTROLS_GUIDANCE_SELECTED_STOPRECBOUNDARY);
    UpdateButtons(1);
  } else {
    ShowIcon(0, IMG_CONTROLS_GUIDANCE_STARTRECBOUNDARY, IMG_CONTROLS_GUIDANCE_SELECTED_STARTRECBOUNDARY);
    UpdateButtons(0);
  }
}

void CKP4GuidanceControlPanel::TogglePointAB() {
  // The first press stores A and offers B under mode 2; the second returns to the A icon and mode
  // 0.
  toggles_.pointAStored = !toggles_.pointAStored;
  if (toggles_.pointAStored) {
    ShowIcon(1, IMG_CONTROLS_GUIDANCE_POINTB, IMG_CONTROLS_GUIDANCE_SELECTED_POINTB);
    UpdateButtons(2);
  } else {
    ShowIcon(1, IMG_CONTROLS_GUIDANCE_POINTA, IMG_CONTROLS_GUIDANCE_SELECTED_POINTA);
    UpdateButtons(0);
  }
}

void CKP4GuidanceControlPanel::ToggleTracking() {
  // The icon shows what the next press will do, so stop appears while tracking runs.
  toggles_.tracking = !toggles_.tracking;
  if (toggles_.tracking) {
    ShowIcon(2, IMG_CONTROLS_ACTIONSCREEN_ICONS_STOP, IMG_CONTROLS_ACTIONSCREEN_ICONS_SELECTED_STOP);
    UpdateButtons(3);
  } else {
    ShowIcon(2, IMG_CONTROLS_ACTIONSCREEN_ICONS_START, IMG_CONTROLS_ACTIONSCREEN_ICONS_SELECTED_START);
    UpdateButtons(0);
  }
}

void CKP4GuidanceControlPanel::ToggleCoverageLogging() {
  toggles_.loggingCoverage = !toggles_.loggingCoverage;
  if (toggles_.loggingCoverage) {
    ShowIcon(3, IMG_CONTROLS_GUIDANCE_TILLAGEOFF, IMG_CONTROLS_GUIDANCE_SELECTED_TILLAGEOFF);
  } else {
    ShowIcon(3, IMG_CONTROLS_GUIDANCE_TILLAGEON, IMG_CONTROLS_GUIDANCE_SELECTED_TILLAGEON);
  }
  // Coverage logging has no mode of its own, so both directions use 0; the flag itself reaches the
  // availability rules through toggles_.
  UpdateButtons(0);
}

// Call this only after Init, because button 4 is repainted for every value, even one that leaves
// the icon alone.
void CKP4GuidanceControlPanel::ShowViewMode(int view) {
  if (view == 0) ShowIcon(4, IMG_CONTROLS_GUIDANCESURFACECOMMON_3D, IMG_CONTROLS_GUIDANCESURFACECOMMON_SELECTED_3D);
  if (view == 1) ShowIcon(4, IMG_CONTROLS_GUIDANCESURFACECOMMON_2D, IMG_CONTROLS_GUIDANCESURFACECOMMON_SELECTED_2D);
  Button(4)->InvalidateArea();
}

void CKP4GuidanceControlPanel::HighlightPressed() {
  if (buttons_.empty()) return;
  // A further press restarts the time, so the highlight is measured from the latest one.
  pressTick_ = clock_();
  highlightOn_ = true;
  CKP4IconButton& button = *Button(pressedIndex_);
  // The look of an unavailable button only: greyed out or disabled, the button would lose the
  // release that completes this very press, and its command would never run.
  SetIconButtonImages(button, IMG_CONTROLS_ACTIONSCREEN_ACTIONSCREEN_ICON, IMG_CONTROLS_ACTIONSCREEN_ACTIONSCREEN_ICON,
                      IMG_CONTROLS_ACTIONSCREEN_ACTIONSCREEN_ICON);
  button.RefreshIcon();
  button.InvalidateArea();
}

// Works by polling: the highlight lasts until a call finds the time exceeded. For a press at 1000,
// a call at 1300 keeps it and one at 1301 ends it. The unsigned difference survives a wrap of the
// clock: from 4294967200 to 300 it is 396, which ends the highlight as it should.
void CKP4GuidanceControlPanel::ReleaseHighlight() {
  if (!highlightOn_ || static_cast<uint32_t>(clock_() - pressTick_) <= kHighlightMs) return;
  highlightOn_ = false;
  SetAvailable(pressedIndex_, true);
}
