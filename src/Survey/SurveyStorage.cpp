#include "Survey/SurveyStorage.h"

#include "Utils/Time/UniqueTimeStamp.h"

#include <cmath>

#include "Survey/ISurveyAction.h"
#include "Survey/SurveyEnvironment.h"
#include "Utils/Time/Mjd.h"

namespace SURVEY {
namespace {

using MapsDb::Guid;

ISurveyMapStore* Map() { return GetSurveyEnvironment().map; }

// The map's columns hold numbers only: a quality figure the receiver did not give (NaN) is
// written as 0, the "not known" of those columns.
double Known(double value) { return std::isnan(value) ? 0.0 : value; }

Guid ToRecordId(const GUID& id) { return Guid::FromGUID(id); }
GUID FromRecordId(const Guid& id) { return id.ToGUID(); }
bool IsNil(const GUID& id) { return id == GUID{}; }

// The day number of a point's time: the receiver's time of the epochs it was measured at. A point
// without a time of its own (a computed one) gives 0, which the store dates with the program's
// clock as it writes the row; year 0 would have been a date before the calendar.
double PointTime(const SYSTEMTIME& time) {
  if (time.wYear == 0 || time.wMonth < 1 || time.wMonth > 12 || time.wDay < 1 || time.wDay > 31) return 0.0;
  return Util::SystemTimeToMjd(time);
}

void FillShapeHeader(ISurveySetting* setting, MapsDb::MapsDbShapeRecord& shape) {
  if (setting == nullptr) return;
  shape.SetName(setting->GetPointName());
  shape.layer = ToRecordId(setting->GetLayerId());
  shape.codeComment = setting->GetComment();
  FillShapeCode(setting, shape);
}

void FillBaseRow(MapsDb::MapsDbCoordRecord& row, const Util::GeodeticPosition& base, const SYSTEMTIME& time) {
  row.r = {base.GetLatitude(), base.GetLongitude(), base.GetHeight()};
  row.SetCoordsType(kBaseCoordinate);
  row.SetCTime(PointTime(time));
}

}  // namespace

void FillCoordObject(ISurveySetting* setting, const CoordPoint& point, MapsDb::MapsDbCoordRecord& record) {
  record.SetDataType(point.SolutionType);
  record.r = {point.GetLatitude(), point.GetLongitude(), point.GetHeight()};
  record.coordSysId = ToRecordId(setting != nullptr ? setting->GetCoordinateSystemId() : GUID{});
  record.hrms = Known(point.HRms);
  record.vrms = Known(point.VRms);
  static const int order[10] = {0, 4, 5, 1, 7, 2, 6, 8, 9, 3};
  for (int i = 0; i < 10; ++i) record.c[i] = Known(point.Accuracy[order[i]]);
  record.SetErrorType(1);
  record.SetCTime(PointTime(point.Time));
  record.dop = {static_cast<float>(Known(point.Hdop)), static_cast<float>(Known(point.Vdop)),
                static_cast<float>(Known(point.Tdop))};
  record.gpsSats = point.GpsSats;
  record.gloSats = point.GloSats;
  std::wstring antenna;
  double height = 0.0;
  int mode = 0;
  if (setting != nullptr) setting->GetAntennaInfo(antenna, height, mode);
  record.antId = antenna;
  record.antHeight = Known(height);
  record.SetAntHeightMode(mode);
  record.epochs = point.GetStoredEpochs();
}

void FillShapeCode(ISurveySetting* setting, MapsDb::MapsDbShapeRecord& shape) {
  shape.codeName = setting->GetCodeName();
  shape.codeId = setting->GetCodeNumber();
  shape.codeCategory = setting->GetCodeCategory();
  shape.codeDescription = setting->GetCodeDescription();
  shape.sign = static_cast<std::uint16_t>(setting->GetSymbol());
  const std::vector<std::wstring> names = setting->GetAttributeNames();
  const std::vector<std::wstring> values = setting->GetAttributeValues();
  // All five pairs, in order, an unnamed one too: a reader of the map finds each attribute at
  // the place its setting has.
  shape.info.clear();
  for (std::size_t i = 0; i < names.size(); ++i)
    shape.info.push_back(MapsDb::ObjectInfoPair{names[i], i < values.size() ? values[i] : std::wstring()});
}

void AppendBaseCoordinate(MapsDb::MapsDbShapeRecord& shape, const Util::GeodeticPosition& base,
                          const SYSTEMTIME& pointTime) {
  if (!base.IsValid()) return;
  MapsDb::MapsDbCoordRecord row;
  FillBaseRow(row, base, pointTime);
  shape.AddCoordinate(row);
}

bool StoreNewPoint(ISurveySetting* setting, const GUID& objectId, const CoordPoint& point, int kind,
                   const Util::GeodeticPosition& base, const GUID& parentId) {
  ISurveyMapStore* map = Map();
  if (kind == 0 || map == nullptr) return false;
  MapsDb::MapsDbShapeRecord shape;
  shape.SetType(kPointObject);
  shape.SetID(IsNil(objectId) ? Guid::New() : ToRecordId(objectId));
  FillShapeHeader(setting, shape);
  MapsDb::MapsDbCoordRecord row;
  FillCoordObject(setting, point, row);
  row.SetCoordsType(kind);
  shape.AddCoordinate(row);
  AppendBaseCoordinate(shape, base, point.Time);
  if (!map->AddShape(shape)) return false;
  // A point whose link fails stays stored as a lone point, the survey's files not attached to it;
  // the action does not count it as one of its vertices.
  if (!IsNil(parentId) && !map->LinkPointToPolyShape(shape.ID(), ToRecordId(parentId))) return false;
  map->AttachPendingResources(shape.ID());
  return true;
}

namespace {

// Writes the measured rows (and, for a valid base, the base rows) of a read shape again, one row
// update each; a shape whose measured rows were not written gets a new one, started from
// startRow, and one without a written base row a new base row. The shape is then written back
// with the resulting rows. A stake survey's measured row counts as written whatever its update
// answered.
bool RewriteMeasurement(ISurveyMapStore& map, ISurveySetting* setting, MapsDb::MapsDbShapeRecord& shape,
                        const CoordPoint& point, const Util::GeodeticPosition& base,
                        MapsDb::MapsDbCoordRecord startRow, bool measuredRowCounts) {
  bool measuredWritten = false;
  bool baseWritten = false;
  for (MapsDb::MapsDbCoordRecord& row : shape.coordinates) {
    if (row.CoordsType() == kMeasuredCoordinate) {
      FillCoordObject(setting, point, row);
      measuredWritten = map.UpdateCoordinate(row) || measuredRowCounts;
    } else if (row.CoordsType() == kBaseCoordinate && base.IsValid()) {
      FillBaseRow(row, base, point.Time);
      baseWritten = map.UpdateCoordinate(row);
    }
  }
  if (!measuredWritten) {
    FillCoordObject(setting, point, startRow);
    startRow.SetCoordsType(kMeasuredCoordinate);
    shape.AddCoordinate(startRow);
  }
  if (!baseWritten) AppendBaseCoordinate(shape, base, point.Time);
  return map.UpdateShape(shape, true);
}

}  // namespace

bool UpdateRemeasuredPoint(ISurveySetting* setting, const CoordPoint& point, const GUID& objectId,
                           const Util::GeodeticPosition& base) {
  ISurveyMapStore* map = Map();
  MapsDb::MapsDbShapeRecord shape;
  if (IsNil(objectId) || map == nullptr || !map->ReadShape(shape, ToRecordId(objectId), true)) return false;
  FillShapeHeader(setting, shape);
  const bool ok = RewriteMeasurement(*map, setting, shape, point, base, MapsDb::MapsDbCoordRecord(), false);
  map->AttachPendingResources(shape.ID());
  return ok;
}

bool UpdateStakeSurveyPoint(ISurveySetting* setting, const CoordPoint& point, const GUID& objectId,
                            const Util::GeodeticPosition& base) {
  ISurveyMapStore* map = Map();
  MapsDb::MapsDbShapeRecord shape;
  if (IsNil(objectId) || map == nullptr || !map->ReadShape(shape, ToRecordId(objectId), true)) return false;
  // A new measured row starts from the target's last row, so its other fields carry over.
  MapsDb::MapsDbCoordRecord start = shape.coordinates.empty() ? MapsDb::MapsDbCoordRecord() : shape.coordinates.back();
  start.SetID(Guid::New());
  return RewriteMeasurement(*map, setting, shape, point, base, start, true);
}

namespace {
GUID CreateEmptyShape(ISurveySetting* setting, int type, bool withCode) {
  ISurveyMapStore* map = Map();
  if (map == nullptr) return GUID{};
  MapsDb::MapsDbShapeRecord shape;
  shape.SetType(type);
  shape.SetID(Guid::New());
  if (setting != nullptr) {
    shape.SetName(setting->GetPointName());
    shape.layer = ToRecordId(setting->GetLayerId());
    if (withCode) {
      shape.codeComment = setting->GetComment();
      FillShapeCode(setting, shape);
    }
  }
  return map->AddShape(shape) ? FromRecordId(shape.ID()) : GUID{};
}
}  // namespace

GUID CreatePolyShape(ISurveySetting* setting) { return CreateEmptyShape(setting, kPolylineObject, false); }

GUID CreateTrajectoryShape(ISurveySetting* setting) { return CreateEmptyShape(setting, kTrajectoryObject, true); }

// One row more for the shape, as a new coordinate is made: its own id, the next unique time stamp
// as its name; the rows already stored stay as they are, however long the line has grown.
bool AddShapeVertex(ISurveySetting* setting, const GUID& shapeId, const CoordPoint& point, int kind) {
  ISurveyMapStore* map = Map();
  if (map == nullptr || IsNil(shapeId)) return false;
  MapsDb::MapsDbCoordRecord row;
  row.SetID(Guid::New());
  wchar_t stamp[32] = {};
  if (Util::UniqueTimeStamp::Instance().Format(stamp, 32)) row.SetName(stamp);
  FillCoordObject(setting, point, row);
  row.SetCoordsType(kind);
  row.geomObjId = ToRecordId(shapeId);
  return map->AddCoordinate(row);
}

void UpdatePolyShapeHeader(ISurveySetting* setting, const GUID& shapeId, int surveyType) {
  ISurveyMapStore* map = Map();
  MapsDb::MapsDbShapeRecord shape;
  if (map == nullptr || IsNil(shapeId) || !map->ReadShape(shape, ToRecordId(shapeId), true)) return;
  if (setting != nullptr) {
    shape.SetName(setting->GetParcelName());
    shape.layer = ToRecordId(setting->GetShapeLayerId());
  }
  if (surveyType == 2) shape.SetType(kPolygonObject);
  if (surveyType == 3) shape.SetType(kPolylineObject);
  if (surveyType == 4) shape.SetType(kTrajectoryObject);
  map->UpdateShape(shape, true);
}

namespace {
void SetMeasure(const GUID& shapeId, double value, bool area) {
  ISurveyMapStore* map = Map();
  MapsDb::MapsDbShapeRecord shape;
  if (std::isnan(value) || map == nullptr || IsNil(shapeId) || !map->ReadShapeFields(shape, ToRecordId(shapeId)))
    return;
  (area ? shape.area : shape.length) = value;
  map->UpdateShape(shape, false);
}
}  // namespace

void SetShapeLength(const GUID& shapeId, double length) { SetMeasure(shapeId, length, false); }
void SetShapeArea(const GUID& shapeId, double area) { SetMeasure(shapeId, area, true); }

void QueuePendingResource(const std::wstring& path, int type, int place) {
  if (ISurveyMapStore* map = Map()) map->QueuePendingResource(path, type, place);
}

void AttachPendingResources(const GUID& objectId) {
  if (ISurveyMapStore* map = Map()) map->AttachPendingResources(ToRecordId(objectId));
}

void ClearPendingResources() {
  if (ISurveyMapStore* map = Map()) map->ClearPendingResources();
}

bool RemovePendingResource(const std::wstring& path) {
  ISurveyMapStore* map = Map();
  return map != nullptr && map->RemovePendingResource(path);
}

bool ReadShapeName(const GUID& shapeId, std::wstring& name) {
  ISurveyMapStore* map = Map();
  MapsDb::MapsDbShapeRecord shape;
  if (map == nullptr || !map->ReadShape(shape, ToRecordId(shapeId), true)) return false;
  name = shape.Name();
  return true;
}

int CountShapeCoordinates(const GUID& shapeId) {
  ISurveyMapStore* map = Map();
  MapsDb::MapsDbShapeRecord shape;
  if (map == nullptr || IsNil(shapeId) || !map->ReadShape(shape, ToRecordId(shapeId), true)) return 0;
  return static_cast<int>(shape.coordinates.size());
}

bool ReadCurrentLayerSet(std::vector<MapsDb::MapsDbLayerRecord>& layers) {
  ISurveyMapStore* map = Map();
  return map != nullptr && map->ReadLayers(layers);
}

Guid GetLayerIDByIndex(int index) {
  std::vector<MapsDb::MapsDbLayerRecord> layers;
  if (!ReadCurrentLayerSet(layers) || index < 0 || index >= static_cast<int>(layers.size())) return Guid{};
  return layers[static_cast<std::size_t>(index)].ID();
}

int FindLayerIndexByID(const Guid& id) {
  std::vector<MapsDb::MapsDbLayerRecord> layers;
  if (!ReadCurrentLayerSet(layers)) return -1;
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].ID().ToBlob() == id.ToBlob()) return static_cast<int>(i);
  return -1;
}

std::bitset<10> GetLayerStateBits() {
  std::bitset<10> bits;
  bits.set();
  std::vector<MapsDb::MapsDbLayerRecord> layers;
  if (!ReadCurrentLayerSet(layers)) return bits;
  for (std::size_t i = 0; i < layers.size() && i < bits.size(); ++i) bits[i] = (layers[i].state & 1) != 0;
  return bits;
}

GUID NewObjectGuid() { return FromRecordId(Guid::New()); }

}  // namespace SURVEY
