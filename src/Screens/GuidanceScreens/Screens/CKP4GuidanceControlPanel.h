#pragma once
// The tractor guidance panel: boundary, A/B, tracking, coverage, view, save, open and settings
// buttons; their toggle icons, which of them may be pressed, and the short highlight after a press.

#include <cstdint>
#include <functional>

#include "Screens/Bases/GuidanceDrawing/PanelAvailability.h"
#include "Screens/Bases/GuidancePanels/GuidancePanelBase.h"

class CKP4GuidanceActionScreen;

class CKP4GuidanceControlPanel : public GuidancePanelBase {
 public:
  static constexpr uint32_t kHighlightMs = 300;
  using Clock = std::function<uint32_t()>;

  // clock: milliseconds; default the system's steady clock.
  explicit CKP4GuidanceControlPanel(Clock clock = {});

  // Adds the eight buttons to the builder's grid, right-aligned, and arranges it.
  void Init(CKP4GuidanceActionScreen& owner, ScreenBuilder& screenBuilder);
  // 0 idle, 1 recording a boundary, 2 A stored, 3 tracking, 4 panning.
  void UpdateButtons(int mode);
  void ToggleBoundaryRecording();
  void TogglePointAB();
  void ToggleTracking();
  void ToggleCoverageLogging();
  // 0 offers the 3D view, 1 the 2D one; other values change nothing.
  void ShowViewMode(int view);
  void HighlightPressed();
  // Ends the highlight at the first call more than 300 ms after it began.
  void ReleaseHighlight();
  bool IsPanelBusy() const { return toggles_.Busy(); }
  bool HighlightOn() const { return highlightOn_; }
  const Guidance::PanelToggles& Toggles() const { return toggles_; }

 private:
  CKP4GuidanceActionScreen* owner_ = nullptr;
  Clock clock_;
  Guidance::PanelToggles toggles_;
  uint32_t pressTick_ = 0;
  bool highlightOn_ = false;
};
