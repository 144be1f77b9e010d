#pragma once
// What the map, point and survey commands need of the parts around them: the map controller
// with its drawing record, the screen models they prepare or read, the survey engine, the
// current map's coordinate systems, two map look-ups and the audio device. The application
// installs the real parts (SetMapCommandEnvironment); tests install doubles. A part left null
// makes the commands that need it do nothing.

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Coordinates/CoordPoint.h"
#include "GuiKit/Commands/CGUICommand.h"
#include "MapAccess/ShapeObject.h"
#include "Survey/ISurveyAction.h"
#include "Survey/SurveySetting.h"
#include "Utils/Text/Guid.h"

class CoordinateSystem;
class IAudioPlayback;

namespace Commands {

class DrawPolyPointValues;

// The map controller's record of the figure being drawn.
class IDrawingRecord {
 public:
  virtual ~IDrawingRecord() = default;
  // The next free point name derived from the stored name.
  virtual std::wstring ProposeNextPointName() = 0;
  virtual void SetPointName(const std::wstring& name) = 0;
  // The drawing's survey mode (the survey action the figure is drawn with); null when the record
  // has none.
  virtual std::shared_ptr<SURVEY::ISurveyAction> GetSurveyMode() const = 0;
};

// A point added by the controller: its id (all zero on failure) and the three values it was
// stored with.
struct AddedPoint {
  GUID id{};
  std::array<double, 3> values{{0.0, 0.0, 0.0}};
};

class IMapController {
 public:
  virtual ~IMapController() = default;
  // Shows its own message on failure and returns the zero id.
  virtual AddedPoint AddPoint(const CoordPoint& point) = 0;
  virtual void CancelDraw() = 0;
  // 0 closes the figure as a polygon, 1 keeps it a polyline.
  virtual void EndDraw(int kind) = 0;
  virtual bool StartDraw(int kind) = 0;
  virtual bool IsDrawingPoly() = 0;
  virtual bool IsDrawingPolyStarted() = 0;
  // The name of the figure the drawing state holds (empty outside the drawing state).
  virtual std::wstring GetDrawingFigureName() = 0;
  virtual std::shared_ptr<IDrawingRecord> GetDrawingRecord() = 0;
};

// The survey-setting block of the add-point and relative-point models: setting paths whose
// values are copied into the drawing's settings block, and two attribute lists.
struct PointAttributeBlock {
  std::string codeSetting;         // text: the feature code
  std::string numberSetting;       // integer
  std::string categorySetting;     // text
  std::string descriptionSetting;  // text
  std::string symbolSetting;       // its first character ("1" when empty)
  std::vector<std::wstring> attributeNames;
  std::vector<std::wstring> attributeValues;
};

struct AddPointModel {
  std::wstring pointName;
  std::wstring comment;
  std::wstring coordinateSource;
  CoordPoint coordinate;
  GUID coordinateSystemId{};
  bool liveCoordinateText = false;
  PointAttributeBlock block;
  // Run by the model's Apply; true is success.
  std::function<bool(AddPointModel& model)> apply;
};

struct RelativePointModel {
  std::wstring pointName;
  std::wstring comment;
  PointAttributeBlock block;
  bool originIsLastPoint = false;
  bool originIsSelectedObject = false;
};

// The position handed to the enter-position screen: NaN coordinates are unset.
struct EnterPositionRecord {
  std::array<double, 3> coordinates{{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::quiet_NaN()}};
  GUID coordinateSystemId{};
};

class IMapScreenModels {
 public:
  virtual ~IMapScreenModels() = default;

  // The name editor's two models: the edited name and abbreviation, and those before editing.
  virtual void SetEditedNames(const std::wstring& name, const std::wstring& abbreviation) = 0;
  virtual std::wstring GetEditedName() = 0;
  virtual std::wstring GetEditedAbbreviation() = 0;
  virtual void SetOldNames(const std::wstring& name, const std::wstring& abbreviation) = 0;
  virtual std::wstring GetOldName() = 0;
  // The keyboard editor's arguments: a converter over the edited name and abbreviation, and the
  // command its OK runs (Cancel goes back).
  virtual void SetNameKeyboardArgs(const CGUICommandPtr& okCommand) = 0;

  // The map model.
  virtual void SetSelectedObject(const GUID& id, const std::array<double, 3>& values) = 0;
  // The 16 bytes of the id made zero; the values stay.
  virtual void ClearSelectedObjectId() = 0;
  virtual GUID GetSelectedObject() = 0;
  virtual CoordPoint GetCurrentCoordinate() = 0;

  virtual GUID GetEditPointId() = 0;
  virtual void SetEditPointId(const GUID& id) = 0;
  virtual void ClearActionScreenObject() = 0;

  // The memory storage: the point list Previous and Next step through, the current map's name.
  virtual std::vector<GUID> GetPointIds() = 0;
  virtual void SetCurrentMapName(const std::wstring& name) = 0;

  // Null when the model cannot be had.
  virtual AddPointModel* GetAddPointModel() = 0;
  // The record from GetAddPointModel is filled: the screen may show it.
  virtual void AddPointModelFilled() {}
  virtual RelativePointModel& GetRelativePointModel() = 0;
  // The record from GetRelativePointModel is filled: the screen may show it.
  virtual void RelativePointModelFilled() {}
  virtual void SetEnterPosition(const EnterPositionRecord& position) = 0;
  virtual void SetEnterPositionApplyHandler(std::function<void(const EnterPositionRecord&)> handler) = 0;
  // The point typed in on the enter-position screen, from its coordinate settings.
  virtual CoordPoint LoadCoordinateFromEnterPositionSettings() = 0;
  virtual void PrepareAddPolyModel(const std::wstring& figureName, const std::shared_ptr<IDrawingRecord>& record) = 0;
};

class ISurveyCommandsPort {
 public:
  virtual ~ISurveyCommandsPort() = default;
  virtual void StopAndEndSurvey() = 0;
  virtual bool IsSurveyStarted() = 0;
  // 0 without an action; 1 is the point survey.
  virtual int GetSurveyActionType() = 0;
  // True when the current point survey, not started, will measure this point again.
  virtual bool SetPointToSurveyAgain(const GUID& id) = 0;
  // The setting paths the next point survey reads.
  virtual SURVEY::SurveySettingKeys GetLastSurveyInfo() = 0;
};

class IMapCoordSysPort {
 public:
  virtual ~IMapCoordSysPort() = default;
  // After a map was opened: its systems made known to the coordinate-systems manager.
  virtual void LoadCurMapCoordSys() = 0;
  virtual void AddCoordSysToCurMap() = 0;
  virtual void AddLayerCoordSysToCurMap() = 0;
  // The current map's system; null when there is none.
  virtual const CoordinateSystem* GetCurrentMapSystem() = 0;
  // The map's compound key ("horizontal|vertical" or the horizontal key alone).
  virtual std::wstring GetCurrentMapCompoundKey() = 0;
  virtual bool IsWgs84GeographicId(const GUID& id) = 0;
};

class IMapLookups {
 public:
  virtual ~IMapLookups() = default;
  // Empty when the lookup fails.
  virtual std::wstring GetMapNameOfObject(const GUID& id) = 0;
  virtual bool LoadPointCoordinates(const GUID& id, CoordPoint& point) = 0;
  // Writes a shape's further properties into the settings the survey reads (layer, texts,
  // attributes).
  virtual void WritePointProperties(const SURVEY::SurveySettingKeys& keys,
                                    const _MapAnticorruptionLayer_::ShapeObject& shape) = 0;
};

struct MapCommandEnvironment {
  IMapController* controller = nullptr;
  IMapScreenModels* models = nullptr;
  ISurveyCommandsPort* survey = nullptr;
  IMapCoordSysPort* coordSystems = nullptr;
  IMapLookups* lookups = nullptr;
  std::function<IAudioPlayback*()> audio;
};

// GUI thread. Not owned.
void SetMapCommandEnvironment(const MapCommandEnvironment& environment);
const MapCommandEnvironment& GetMapCommandEnvironment();

}  // namespace Commands
