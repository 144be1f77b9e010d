#pragma once
// The field view of the tractor guidance screen: the field, its boundary, AB line, swaths and
// covered area with the vehicle, from above (heading up), from the driver's seat or from behind,
// with the deviation, position and width texts over it. It loads the current field on its second
// frame, moves the vehicle from the receiver's fixes or the simulator and feeds the light bar.

#include <array>
#include <string>
#include <vector>

#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "Guidance/CappedLog.h"
#include "Guidance/VehicleSimulator.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "Screens/Bases/GuidanceDrawing/FieldViewState.h"

class CKP4GuidanceActionScreen;

class CKP4GuidanceFieldControl : public CGUICompositeObject {
 public:
  static constexpr unsigned kPeriodMs = 50;

  // The viewport's left and top (pixels of the window) go into the field's drawing record; each
  // draw renews it from the control's place in the kit.
  CKP4GuidanceFieldControl(CGUICompositeObject* parent, eC_Value width, eC_Value height, int viewLeft = 0,
                           int viewTop = 0, ObjectHandle_t id = NO_HANDLE);
  ~CKP4GuidanceFieldControl() override;

  bool DoClick(eC_Value absX, eC_Value absY) override;
  bool DoButtonDown(eC_Value absX, eC_Value absY) override;
  bool DoDrag(eC_Value dx, eC_Value dy, eC_Value absX, eC_Value absY) override;
  bool DoDraw() override;
  void DoAnimate(const eC_Value& tickFactor) override;

  void SetScreen(CKP4GuidanceActionScreen* screen) { screen_ = screen; }
  // The field named by "Stng/Guidance/Field/FieldName"; false (and a message) when it failed.
  bool OpenField();
  void ZoomIn();
  void ZoomOut();
  void ResetZoom() { view_.ResetZoom(); }
  void StartStopTracking();
  void UpdatePanelButtons();
  bool IsPanelBusy() const;
  void EndPan() { view_.EndPan(); }
  // The axis-parallel rectangle with those corners, a four-point triangle strip in the current
  // colour (vertex arrays enabled by the caller's 2-D drawing).
  static void DrawQuad(float x0, float y0, float x1, float y1);
  // The light bar's deviation (metres, positive to the right) and its rebuild after the light bar
  // settings were applied; the bar reads both at its next draw.
  static void SetLightBarDeviation(float deviation);
  static void RequestLightBarRebuild();

  // A line "<what> <local time>" in "debug.txt" of the guidance folder (opened for appending when
  // the view is made, never capped), written whenever the file is open.
  void DebugLine(const std::string& what);

  // The field is loaded again, but only after that many more frames than usual: the gallery's
  // picture of the loading view is taken after a few frames. A loaded field ends the hold.
  void HoldLoading(int frames);

  // The frame's work without drawing: field loading, pose, the guidance step, texts, planning.
  // DoDraw runs it too; tests call it to step the view.
  void UpdateFrame();

  Guidance::TractorPose& Pose() { return pose_; }
  const Guidance::FieldViewState& View() const { return view_; }
  Guidance::FieldViewState& View() { return view_; }
  const std::string& DeviationText() const { return deviationText_; }
  const std::string& PositionText() const { return positionText_; }
  const std::string& WidthText() const { return widthText_; }
  // "Loading field...", "Planning field...", "Strayed? Click Stop" or empty.
  const std::string& CentreMessage() const { return centreMessage_; }
  const Guidance::CappedLog& DebugLog() const { return debugLog_; }

  // The texts over the picture at their places in screen pixels, as the next draw writes them
  // (the centre message, placed by its extent, is not among them).
  struct PlacedText {
    float x, y;
    bool smallFont;  // else the main font
    bool debug;      // the debug colour, else the info colour
    std::string text;
  };
  std::vector<PlacedText> PlacedTexts() const;
  const std::wstring& GuidanceFolder() const { return folder_; }

  int ViewLeft() const { return viewLeft_; }
  int ViewTop() const { return viewTop_; }

 private:
  void BeginFrame();
  void EndFrame();
  void TakePose();
  void DrawFrame();
  void DrawVehicle();
  void DrawTexts();
  void BuildVehicle();

  CKP4GuidanceActionScreen* screen_ = nullptr;
  Guidance::FieldViewState view_;
  Guidance::TractorPose pose_;
  int solution_ = 0;
  int loadDelay_ = 0;
  int viewLeft_ = 0;
  int viewTop_ = 0;
  std::size_t boundaryPoints_ = 0;
  std::string deviationText_, positionText_, widthText_, centreMessage_;
  std::vector<std::string> debugTexts_;
  std::wstring folder_;
  Guidance::CappedLog debugLog_;
  std::array<std::vector<float>, 11> vehicle_;
  float vehicleHitch_ = -1, vehicleImplement_ = -1;
  // Claimed for the control's life: centre messages, deviation and position, small texts.
  FontResourceRef messageFont_, mainFont_, smallFont_;
};
