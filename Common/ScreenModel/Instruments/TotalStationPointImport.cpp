/*
 * Works in two stages that meet only in the shared received data. Parsing pulls complete lines out
 * of the byte buffer and appends a record for each valid one; storing walks those records, writes
 * a point shape for each and leaves behind the ones that failed. Both stages hold the data's lock
 * from start to end, so parsing waits while a store is writing to the map. The helpers that cut
 * and check a single line touch no shared state.
 */
#include "ScreenModel/Instruments/TotalStationPointImport.h"

#include <algorithm>
#include <cmath>

#include <boost/lexical_cast.hpp>
#include <boost/make_shared.hpp>

#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "ScreenModel/Codes/CodeModel.h"
#include "ScreenModel/Codes/CodeRecord.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace SCREEN_MODEL {
namespace {

// The text before the first separator into `token`, the source losing it and the separator.
bool CutToken(std::wstring& source, std::wstring& token, wchar_t separator) {
  // Without a separator both strings stay as they were. A separator in first place still counts as
  // a cut and gives an empty token, which is how a line with an empty name gets through.
  const std::size_t at = source.find(separator);
  if (at == std::wstring::npos) return false;
  token.assign(source, 0, at);
  source.erase(0, at + 1);
  return true;
}

bool AddPoint(const ReceivedPoint& record, const boost::uuids::uuid& layerId, const GUID& layerSystem,
              CodeModel& codes) {
  auto shape = boost::make_shared<_MapAnticorruptionLayer_::ShapeObject>();
  shape->OType.Set(_DB_Specs_::e_Point);
  shape->ID.GenerateNew();
  shape->Name.Set(record.name);
  shape->CodeComment.Set(std::wstring());
  shape->Layer.Set(layerId);

  const std::string codeName = Util::WideToUtf8(record.code);
  _CodeNS_::Code code;
  // A code name not found is added as a copy of the selected code, with the received name and an
  // empty description. If the selected code cannot be found either, `code` stays
  // default-constructed and the point is written with it.
  if (!codes.FindCode(codeName, &code)) {
    _CodeNS_::Code selected;
    if (codes.FindCode(codes.GetSelectedCode(), &selected)) {
      selected.SetName(codeName);
      selected.SetDescription(std::string());
      // The stored copy carries the UUID the code database gave it.
      if (!codes.AddCode(selected) || !codes.FindCode(codeName, &code)) code = selected;
    }
  }
  CopyCodeToShape(code, shape);

  _MapAnticorruptionLayer_::CoordObject coordinate;
  coordinate.R1.Set(record.X);
  coordinate.R2.Set(record.Y);
  coordinate.R3.Set(record.Z);
  coordinate.CoordSysID.Set(Ids::ToStorageOrder(layerSystem));
  // Ties the coordinate to its shape, so the shape's ID has to be generated before this.
  coordinate.GeomObjID.Set(shape->ID.Value);
  coordinate.CoordsType.Set(_DB_Specs_::e_Target);
  shape->Coords.Set({coordinate});

  auto factory = MapAccess::GetMapCommandFactory();
  boost::uuids::uuid added{};
  // A command that succeeds but hands back a nil ID counts as a failure, so the caller keeps the
  // record.
  return factory && MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->AddShape_CurMap(shape, &added)) &&
         !added.is_nil();
}

}  // namespace

bool ParseNumberToken(const std::wstring& token, double& value) {
  double parsed = 0.0;
  if (!boost::conversion::try_lexical_convert(Util::WideToUtf8(token), parsed)) return false;
  value = parsed;
  return true;
}

bool ParsePointLine(const std::wstring& line, ReceivedPoint& point, std::string* refusal) {
  const auto refuse = [refusal](const char* why) {
    if (refusal) *refusal = why;
    return false;
  };
  // The cuts consume a copy, and what remains after the fourth is the code: "P4,1,2,3,A,B" leaves
  // "A,B". "P2,1,2,3" has only three commas and is refused, so the comma after Z is needed even
  // when the code is empty.
  std::wstring rest = line;
  std::wstring name, x, y, z;
  if (!CutToken(rest, name, L',') || !CutToken(rest, x, L',') || !CutToken(rest, y, L',') ||
      !CutToken(rest, z, L','))
    return refuse("fewer than four commas");
  // Filled apart from `point`, so a refused line leaves the caller's record unchanged.
  ReceivedPoint parsed;
  if (!ParseNumberToken(x, parsed.X) || !ParseNumberToken(y, parsed.Y) || !ParseNumberToken(z, parsed.Z))
    return refuse("a coordinate that is no number");
  // The number reader takes "nan" and "inf"; a point there would poison every figure drawn or
  // computed from the map.
  if (!std::isfinite(parsed.X) || !std::isfinite(parsed.Y) || !std::isfinite(parsed.Z))
    return refuse("a coordinate that is not finite");
  if (rest.size() > kMaxReceivedCodeLength) return refuse("a code over 50 characters");
  parsed.name = std::move(name);
  parsed.code = std::move(rest);
  point = std::move(parsed);
  return true;
}

void ParseReceivedLines(TotalStationReceivedData& data) {
  // The mutex is not recursive: a caller that already holds it must release it first.
  std::lock_guard<std::mutex> guard(data.lock);
  std::string bytes;
  while (data.text.NextLine(bytes)) {
    const std::wstring line = Util::Utf8ToWide(bytes);
    ReceivedPoint point;
    // A line that is no point line goes without a word; malformed UTF-8 decodes to the empty
    // text, which no point line is.
    if (line.empty() || !ParsePointLine(line, point)) continue;
    data.points.push_back(std::move(point));
  }
}

bool IsEndOfTransmission(TotalStationReceivedData& data) {
  std::lock_guard<std::mutex> guard(data.lock);
  const std::string& pending = data.text.Pending();
  // Exactly one byte is required; a marker behind an unfinished line, or with bytes after it, does
  // not end the transmission.
  return pending.size() == 1 && pending[0] == TotalStationReceivedData::kEndMarker;
}

std::size_t StoreReceivedPoints(TotalStationReceivedData& data, const boost::uuids::uuid& layerId, CodeModel& codes) {
  std::lock_guard<std::mutex> guard(data.lock);
  const GUID layerSystem = _MapAnticorruptionLayer_::GetLayerCoordSysID(Ids::FromStorageOrder(layerId));
  std::vector<ReceivedPoint> failed;
  std::size_t stored = 0;
  for (const ReceivedPoint& record : data.points) {
    if (AddPoint(record, layerId, layerSystem, codes))
      ++stored;
    else
      failed.push_back(record);
  }
  if (!failed.empty())
    Util::Log("Total station: the map refused " + std::to_string(failed.size()) + " received points; they are kept",
              true, Util::LogPort);
  // Replaced under the same lock as the loop, so no record can arrive in between and be lost.
  data.points = std::move(failed);
  return stored;
}

}  // namespace SCREEN_MODEL
