#pragma once
// The field view of the hydro action screen: every 50 ms it moves the vessel (receiver or
// simulator), records the path, runs the guidance step and draws the task, the vessel, the
// compass and the guidance texts, north-up or heading-up, landscape or upright; taps run the
// one-shot action the commands chose. It is also the view the hydro commands drive.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "Guidance/CappedLog.h"
#include "Commands/HydroCommands/HydroView.h"
#include "GuiKit/Core/eC_String.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "Coordinates/YVector.h"

namespace HydroGuidance {
class GuidanceState;
}
class CKP4HGActionScreen;

class CKP4HGFieldControl : public CGUICompositeObject, public HydroGuidanceCommands::IHydroView {
 public:
  static constexpr unsigned kPeriodMs = 50;
  static constexpr float kMaxScale = 30.0f;
  static constexpr float kMinScale = 0.0002f;
  // The view modes: from above, from the helm, from behind and above the vessel.
  static constexpr int kTopView = 0, kDriverView = 1, kChaseView = 2;

  // What the frame writes over the view, in the order it is drawn; empty texts are not drawn.
  struct Texts {
    std::wstring scale, speed, distance, approach, warning, solution, nextTap, freeMove, status;
    bool approachNegative = false, statusIsWarning = false;
  };

  // One text of the frame where it lands: a pixel of the picture as the user sees it (see
  // UprightToControl), in its kit font: the point labels and the measured distance, the mark
  // warning with the pending tap and free-move notices, the solution, the status message, and the
  // scale, speed, distance and approach texts.
  struct PlacedText {
    enum Font { kLabel = 28, kNotice = 60, kSolution = 70, kStatus = 72, kGuidance = 74 } font = kGuidance;
    float x = 0, y = 0;
    std::wstring text;
    bool red = false;
  };
  // Width and height of a text in the given font.
  using TextMeasure = std::function<void(PlacedText::Font, const std::wstring&, float& width, float& height)>;

  // Told the new view mode, so the owner can show it on its buttons.
  std::function<void(int)> onViewMode;
  // The position of a tap in mode 32 as the survey layer's system gives it; unset, the
  // program's coordinate systems serve.
  std::function<bool(const Yt::YVector3d& grid, Yt::YVector3d& geodetic)> gridToGeodetic;

  // viewLeft, viewTop: the view's GL viewport origin in window pixels, the guidance viewport
  // record until a draw takes it again from the kit's place of the view.
  CKP4HGFieldControl(CGUICompositeObject* parent, eC_Value width, eC_Value height, int viewLeft, int viewTop,
                     ObjectHandle_t id);
  ~CKP4HGFieldControl() override;

  // Whole seconds since 1970-01-01 UTC: the recorded path's time stamps.
  static std::int64_t UnixTimeNow();

  bool DoClick(eC_Value absX, eC_Value absY) override;
  bool DoButtonDown(eC_Value absX, eC_Value absY) override;
  bool DoDrag(eC_Value dx, eC_Value dy, eC_Value absX, eC_Value absY) override;
  bool DoDraw() override;
  void DoAnimate(const eC_Value& tickFactor) override;

  // The screen whose right panel the view resets; null leaves the panel alone.
  void SetScreen(CKP4HGActionScreen* screen) { screen_ = screen; }
  // True while one of the right panel's toggles is on.
  bool IsPanelBusy() const;
  // Every button of the right panel back to normal (the commands call it after a change of mode).
  void ResetPanel();
  // The tractor field named by "Stng/Guidance/Field/FieldName", loaded into the tractor engine;
  // false (a message shown, the name cleared) when it cannot be opened. An empty name loads nothing.
  bool OpenField();
  // A line "<what> <local time>" in "debug.txt" of the guidance folder (opened for appending when
  // the view is made, never capped), written only while "Stng/Guidance/Tractor/Logging" is on.
  void DebugLine(const std::string& what);
  const Guidance::CappedLog& DebugLog() const { return debugLog_; }

  void UserZoomIn() override;
  void UserZoomOut() override;
  // Top view to the driver's view; the driver's and the chase view back to the top view. Going to
  // the driver's view while no panel toggle is on drops the pending tap action and resets the
  // right panel.
  void SwitchViewMode() override;
  // Any of the three modes (tests and the gallery; the view switch never chooses the chase view).
  void SetViewMode(int mode);
  void ToggleOrientationType() override;
  void ToggleHorVer() override;

  // One zoom step of the current view; false when the top view's limit stops it.
  bool ZoomIn();
  bool ZoomOut();
  void ResetZoom() { scale_ = 1.0f; factor3d_ = 1.0f; }
  void SetZoom(float zoom) { scale_ = zoom; }
  // One step of the scale bar towards the preferred pixel length; five steps.
  void UpdateScaleBar();
  void UpdateScaleBarFully();
  void UpdateLayout();
  // The view centre follows the vessel again.
  void ResetViewCenter();

  // Local point (x north, y east) to the control's pixel and back (top view).
  Yt::YVector3f WorldToScreen(const Yt::YVector3f& p) const;
  Yt::YVector3f ScreenToWorld(const Yt::YVector3f& pixel) const;
  // A tap at the control's pixel, as DoClick runs it.
  void Tap(float x, float y);

  // The frame's work without drawing (tests and a view without GL): vessel, path, guidance
  // step, texts, scaling.
  void UpdateFrame();
  void RecordPathPoint();

  float Scale() const { return scale_; }
  float Factor3d() const { return factor3d_; }
  int ViewMode() const { return viewMode_; }
  bool HeadingUp() const;
  bool Vertical() const;
  const Texts& GetTexts() const { return texts_; }
  // The frame's texts and labels in the order they are drawn, placed with the given measure.
  std::vector<PlacedText> LayoutTexts(const TextMeasure& measure) const;
  // Whether the next frame is the first of a group of four that show the blinking status text
  // (the non-UTM warning or a status message); true when nothing blinks.
  bool NextFrameStartsStatusText() const;
  // The texts' frame: in the upright layout a pixel of the upright picture (the control's height
  // wide, its width high) and the control's pixel it lands on; the identity in landscape.
  Yt::YVector3f UprightToControl(const Yt::YVector3f& upright) const;
  Yt::YVector3f ControlToUpright(const Yt::YVector3f& pixel) const;
  // "Solution: " and the solution's name (or "Simulated"), as the view shows it between blinks.
  std::wstring SolutionText() const;
  float MetresPerPixel() const { return metresPerPixel_; }
  const Yt::YVector3f& Anchor() const { return anchor_; }
  // Zone 0..2 of automatic scaling; false for any other index.
  bool InsideZone(int zone, const Yt::YVector3f& pixel) const;
  // The last message a tap in mode 32 showed.
  const std::wstring& LastPositionMessage() const { return positionMessage_; }

 private:
  HydroGuidance::GuidanceState& State() const;
  void MoveVessel();
  void BuildTexts();
  void ScaleToFitStep();
  void AutoScaleStep();
  bool FollowsViewCentre() const;
  bool NorthUp() const;
  float ViewAngle() const;
  void DrawView();
  void DrawTexts();
  // A text meant for pixel (x, y) of the upright picture, drawn turned onto the control in the
  // vertical layout (the glyphs follow UprightToControl).
  void DrawRotatedText(eC_Value x, eC_Value y, const eC_String& text);
  void StepFrame();
  void ScaleStep();
  void LoadFieldStep();
  void ShowPosition(const Yt::YVector3f& local);

  float scale_ = 1.0f, factor3d_ = 1.0f;
  int viewMode_ = 0;
  float halfWidth_ = 25, heightUnit_ = 25, aspect_ = 1, metresPerPixel_ = 1;
  Yt::YVector3f anchor_;
  std::array<std::array<Yt::YVector3f, 2>, 3> zones_{};
  std::array<float, 2> dragStartCentre_{}, dragStartTouch_{};
  int solutionBlink_ = 0;
  CKP4HGActionScreen* screen_ = nullptr;
  int loadDelay_ = 0;
  Guidance::CappedLog debugLog_;
  Texts texts_;
  std::wstring positionMessage_;
  std::vector<FontResourceRef> fonts_;
};
