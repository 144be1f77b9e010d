#pragma once
// The model behind the "Edit Point" screen: one point of the current map, selected by its id, with
// its name, layer and comment as properties, its feature code in settings the screen binds
// ("EditPointModel_CodeName", ...), and a working copy of its coordinate records. Leaving the
// screen writes everything back. GUI thread only.

#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

#include "MapAccess/CoordObject.h"
#include "MapAccess/ShapeObject.h"
#include "ScreenModel/Codes/CodeRecord.h"
#include "ScreenModel/Core/BaseScreenModel.h"
#include "ScreenModel/Points/MovePointModel.h"
#include "ScreenModel/Points/PositionWithSystem.h"
#include "Settings/Objects/TModelProperty.h"
#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {

class EditPointModel : public BaseScreenModel {
 public:
  // Told of a failed store (the text of the error), for a message the user sees even when the
  // store ran on leaving the screen.
  using FailureNotice = boost::function<void(const std::string&)>;

  EditPointModel();

  // Stores the edits; a failure is logged and noticed (the error text goes with the screen).
  void OnScreenDeactivated() override;

  const GUID& GetPointId() const { return pointId_; }
  // Selects the point (id as GUID). The held id re-reads nothing and restores the properties
  // from the held record. std::runtime_error("Required point info not found in database") when
  // the read fails; the model then stays reset with the new id.
  void SetPointId(const GUID& id);
  void Reset();
  // False with "There is no selected object to edit." or "Can't UpdateObject in database"; the
  // "coordinates changed" flag is cleared as the list is handed to the held record.
  bool StoreChanges();

  std::vector<_MapAnticorruptionLayer_::CoordObject>& GetCoordinates() { return coordinates_; }
  _MapAnticorruptionLayer_::CoordObject* GetChosenCoordinate();
  bool SetChosenCoordinate(const PositionWithSystem& position);
  void AppendCoordinate(const _MapAnticorruptionLayer_::CoordObject& record) { coordinates_.push_back(record); }
  bool AreCoordinatesChanged() const { return coordinatesChanged_; }
  void SetCoordinatesChanged(bool changed) { coordinatesChanged_ = changed; }
  const boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject>& GetPoint() const { return point_; }
  bool HasPoint() const { return static_cast<bool>(point_); }
  void SetErrorText(const std::string& text) { BaseScreenModel::SetErrorText(text); }
  // The coordinate system of the point's layer; all zero when the layer is nil or unknown.
  GUID GetLayerCoordSysId() const;
  // Moves the chosen record by the vector in its layer's system plane; a failed conversion leaves
  // the point as it was.
  void MovePoint(const MovePointModel::MoveVector& vector);

  void SetFailureNotice(const FailureNotice& notice) { failureNotice_ = notice; }
  // The ids of the settings that hold the point's code.
  const CodeRecord& GetCodeSettings() const { return code_; }

  Settings::TModelProperty<std::wstring> Name;
  Settings::TModelProperty<boost::uuids::uuid> Layer;
  Settings::TModelProperty<std::wstring> Comment;

 private:
  void Reload();

  CodeRecord code_;
  // The code values as the settings gave them back when the point was read: a code left as it
  // was is not written, so a point without a sign or code (0, -1) keeps them, where the record's
  // settings would give it symbol "1" and code 0.
  std::vector<std::wstring> loaded_;
  GUID pointId_{};
  std::vector<_MapAnticorruptionLayer_::CoordObject> coordinates_;
  boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> point_;
  bool coordinatesChanged_ = false;
  FailureNotice failureNotice_;
};

}  // namespace SCREEN_MODEL
