#pragma once
// The one hydro-guidance state: the task, the recorded path, what is followed and how, the local
// origin, the vessel, the guidance values and the view records. The GUI thread owns it; only the
// origin move takes its lock. Local geometry is grid minus `origin`, x north, y east.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Guidance/Hydro/Conversion.h"
#include "Guidance/Hydro/DisplayCache.h"
#include "Guidance/Hydro/FixRecords.h"
#include "Guidance/Hydro/RecordedPath.h"
#include "Guidance/Hydro/SettingsSnapshot.h"
#include "Guidance/Hydro/Task.h"
#include "Guidance/ReceiverInput.h"
#include "Guidance/VehicleSimulator.h"

namespace HydroGuidance {

class GuidanceState : public Guidance::IBoatPose {
 public:
  static constexpr float kGuideWidth = 0.4f;

  // The conversions must outlive the state; `grid` is the survey layer's system.
  GuidanceState(const IConversion& grid, const IConversion& ecef, FixRecords& fixes = FixRecords::Instance());

  // Hooks of the surroundings: the status-bar title, the translation of the state's texts, the
  // setting read when scaling is restored.
  std::function<void(const std::wstring&)> titleSink;
  std::function<std::wstring(const std::wstring& text, const char* context)> translate;
  std::function<bool()> readAutoScale;
  // An integer setting read as the settings framework reads it (the reset's filter lengths);
  // without it the reset takes the snapshot's copies.
  std::function<int(const char* id)> readIntSetting;
  static constexpr const char* kHeadingFilterDepthSetting = "Stng/HydroGuidance/Filtering/HeadingFilterDepth";
  static constexpr const char* kCentredHeadingFilterDepthSetting = "Stng/HydroGuidance/Debug/CenteredHeadingFilterDepth";

  void ResetState();
  void Recalculate();
  void ReCapture(const Yt::YVector3f& p);
  float DistanceToCurve(const Yt::YVector3f& p, const Curve& curve, bool& alongFlag) const;
  void FindMarks();
  void MoveOrigin(const Yt::YVector3d& point, int level, bool isGrid);
  void MoveOriginToFix();
  void OfferOrigin(const Yt::YVector3d& point, int level);
  bool AddSpecialPointAt(const std::wstring& name, const Yt::YVector3f& position);
  void InvertFollowedSnake();
  // Remove a curve of a kind (4 pipe, 5 border, other kinds a track) or a snake, keeping the
  // follow state on what it named: removing the followed track or snake stops following, removing
  // one before it moves the followed index down. False (nothing changed) for an index out of range.
  bool DeleteCurve(int kind, int index);
  bool DeleteSnake(int index);
  void ClearRecordedPath();
  void UpdateTitle();
  void CentreVesselOnTask();
  void EndFreeMove();
  void UpdateVesselPosition();
  void GuidanceStep();
  // One simulated frame of the boat; the first after a reset re-synchronises with the vessel.
  void SimulateBoat(Guidance::VehicleSimulator& simulator);

  // Guide strips: 0 the guided ending (or the line to the target point), 1 the line from the
  // vessel to its nearest point; a zero-length line leaves its strip empty.
  void UpdateRecordedPathStrip() { task.display.UpdatePathStrip(path); }
  void RebuildMeasurementStrips() { RebuildMeasurement(task.display, measurePoint1, measurePoint2, measureMode); }
  void BeginFreeMove();
  void SetStatusText(const std::wstring& text, int duration);
  void ClearTaskLists();

  // The scale-to-fit view: on, it frames the vessel and the special points (10 % margin) and
  // stops automatic scaling; off, it restores automatic scaling from the setting.
  void ToggleScaleToFit();

  // The followed curve, null when the follow indexes name none.
  const Curve* FollowedCurve() const;

  // The lock of the action screen's open and close: it lives as long as the state, so these do
  // nothing. Origin moves come also from the task imports and the event point command while the
  // action screen is closed or has never opened; a lock deleted at the close would be taken
  // after its deletion then.
  void CreateStateLock() {}
  void DeleteStateLock() {}

  // IBoatPose (hydro x north, y east: the angle is an azimuth).
  traj::Vector2 Position() const override { return {vesselPosition.x, vesselPosition.y}; }
  void SetPosition(const traj::Vector2& position) override;
  traj::Vector2 Velocity() const override { return {velocity.x, velocity.y}; }
  void SetVelocity(const traj::Vector2& v) override;
  double HeadingAngle() const override;
  void SetHeadingAngle(double theta) override;
  traj::Vector2 HeadingVector() const override { return {heading.x, heading.y}; }
  float SteeringAngle() const override { return simulatorSteeringAngle; }
  bool NoHeadingThreshold(double& threshold) const override;
  void SetHeadingInvalid(bool invalid) override { headingInvalid = invalid; }

  SettingsSnapshot settings;
  Task task;
  RecordedPath path;
  std::wstring taskName = L"Unnamed";
  int followMode = 0;
  int followedTrack = -1;
  int followedSnake = -1;
  bool alongTrack = true;
  Yt::YVector3f targetPoint;
  std::wstring targetName;
  std::vector<Yt::YVector3f> marks;
  float markDistanceUsed = 0;
  Yt::YVector3d origin;
  int originLevel = 0;
  Yt::YVector3f vesselPosition, heading{1, 0, 0}, velocity;
  int solutionType = 0;
  bool headingInvalid = false;
  float guidanceAngle = 0, speed = 0, approachSpeed = 0, targetDistance = 0, nextMarkDistance = 0;
  int targetSide = 0;
  Yt::YVector3f viewCentre, viewDirection;
  float viewAngle = 0;
  bool freeMove = false;
  bool autoScale = true;
  bool autoScaleWhileGuiding = false;
  bool fitMode = false, fitRestoresAutoScale = false;
  Yt::YVector3f fitCorners[4];
  int nextTapMode = 0;
  bool layoutChanged = false;
  int measureMode = 0;
  Yt::YVector3f measurePoint1, measurePoint2;
  // Empty until the first reset gives it its caption.
  std::wstring distanceLabel;
  std::wstring statusText;
  int statusTextTime = 0;
  float simulatorSteeringAngle = 0;
  bool simulatorRestart = true;

  const Guidance::AngleSmoother& HeadingFilter() const { return headingFilter_; }
  const Guidance::AngleSmoother& CentredHeadingFilter() const { return centredFilter_; }

 private:
  // Following ends; the deletions leave the title to the screen they switch to.
  void EndFollowing();
  void StopFollowing();
  bool ToGrid(const Yt::YVector3d& geodetic, Yt::YVector3d& grid) const;

  const IConversion& grid_;
  const IConversion& ecef_;
  FixRecords& fixes_;
  Guidance::AngleSmoother headingFilter_;
  Guidance::AngleSmoother centredFilter_;
  std::mutex lock_;
};

}  // namespace HydroGuidance
