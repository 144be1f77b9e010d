#pragma once
// The model behind the "Add Point" and "Add Absolute Point" screens: the new point's name,
// comment, feature code (settings "AddPointModel_CodeName", ...) and position, shown as text in
// the system of the layer that receives surveyed points. Apply checks that the position can be
// expressed there and runs the storing action the opening command installed. GUI thread only.

#include <string>

#include <boost/function.hpp>
#include <boost/uuid/uuid.hpp>

#include "Coordinates/CoordPoint.h"
#include "MapAccess/CoordObject.h"
#include "ScreenModel/Codes/CodeRecord.h"
#include "ScreenModel/Core/BaseScreenModel.h"
#include "ScreenModel/Points/PositionWithSystem.h"
#include "Settings/Objects/TModelProperty.h"
#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {

class MapModel;

class AddPointModel : public BaseScreenModel {
 public:
  using ApplyAction = boost::function<bool(AddPointModel&)>;

  AddPointModel();
  ~AddPointModel() override;

  // False with the translated "Invalid coordinates" when the position has no text in the survey
  // layer's system; the action then stays installed. Otherwise the action's result; the action is
  // removed once it succeeded, so a failed store can be retried.
  bool Apply() override;

  CoordPoint GetPosition() const { return position_; }
  void SetPosition(const CoordPoint& position);
  void SetPositionFromSystem(const PositionWithSystem& position);
  // A point that cannot be read gives a default position.
  void SetPositionFromPoint(const GUID& pointId);
  // The position in the survey layer's system; false when the conversion fails (the values are
  // then unusable).
  bool ConvertToSurveyLayerSystem(const CoordPoint& point, PositionWithSystem& out) const;
  GUID GetSurveyLayerCoordSysId() const;
  // Empty when the position cannot be converted to the survey layer's system.
  std::wstring GetCoordinateText() const;
  bool HasValidCoordinates() const { return !GetCoordinateText().empty(); }
  void DisableTextUpdates() { textUpdates_ = false; }
  void EnableTextUpdates();
  _MapAnticorruptionLayer_::CoordObject BuildCoordObject() const;
  MapModel* GetMapModel() const;
  // A captureless lambda fills one byte of boost::function's small buffer; copying the function
  // copies the whole buffer, and gcc's -O3 reports the unwritten bytes as uninitialized.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
  void SetApplyAction(const ApplyAction& action) { applyAction_ = action; }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  bool HasApplyAction() const { return static_cast<bool>(applyAction_); }
  void SetErrorText(const std::string& text) { BaseScreenModel::SetErrorText(text); }
  const CodeRecord& GetCodeSettings() const { return code_; }

  // A storing action: the point with name, comment, code and position into the survey layer of
  // the current map. False with "Can't add point to the map" when the map refuses it or gives no id.
  static bool AddToCurrentMap(AddPointModel& model, boost::uuids::uuid* added = nullptr);

  Settings::TModelProperty<std::wstring> Name;
  Settings::TModelProperty<std::wstring> Comment{std::wstring()};
  Settings::TModelProperty<std::wstring> PositionSource;
  Settings::TModelProperty<std::wstring> CoordinateText;

 private:
  void RefreshText();
  void OnPositionSourceChanged();

  CodeRecord code_;
  CoordPoint position_;
  bool textUpdates_ = true;
  ApplyAction applyAction_;
};

}  // namespace SCREEN_MODEL
