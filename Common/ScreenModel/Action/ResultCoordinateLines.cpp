#include "ScreenModel/Action/ResultCoordinateLines.h"

#include <algorithm>
#include <memory>

#include "Coordinates/CoordPoint.h"
#include "Coordinates/CoordinateFormats.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"

namespace SCREEN_MODEL {

namespace {

constexpr std::size_t kMaxLine = 17;
constexpr int kGeodeticKind = 1;

CoordinateLines LinesInLayerSystem(const CoordPoint& point) {
  const GUID system = _MapAnticorruptionLayer_::GetLayerCoordSysID(SURVEY::GetSurveyLayerID());
  if (system == GUID{}) return CoordinateLines{};
  double x = 0, y = 0, z = 0;
  int type = 0;
  std::wstring sourceName, targetName;
  if (!ConvertByIdsWithNames(point.GetLatitude(), point.GetLongitude(), point.GetHeight(), Ids::kWgs84Geodetic, system,
                             x, y, z, type, sourceName, targetName))
    return CoordinateLines{};
  return FormatResultCoordinate(x, y, z, type);
}

}  // namespace

CoordinateLines FormatResultCoordinate(double x, double y, double z, int type) {
  CoordinateLines lines;
  // The long form: a surveyed result is read to the millimetre.
  if (!FormatCoordinateText(x, y, z, lines[0], lines[1], lines[2], type, true)) return CoordinateLines{};
  return lines;
}

CoordinateLines AlignCoordinateLines(const CoordinateLines& lines) {
  std::size_t width = 0;
  for (const std::wstring& line : lines) width = std::max(width, line.size());
  CoordinateLines aligned;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::wstring cut = lines[i].substr(0, kMaxLine);
    aligned[i] = std::wstring(width > cut.size() ? width - cut.size() : 0, L' ') + cut;
  }
  return aligned;
}

bool UpdateResultCoordinateLines(CActionScreenModel& model) {
  const std::shared_ptr<SURVEY::ISurveyAction> action = SURVEY::GetSurveyActionShared();
  if (!action) return false;
  CoordPoint point;
  action->GetCoordinate(point, kGeodeticKind);
  if (!point.IsValid()) return false;
  const CoordinateLines lines = AlignCoordinateLines(LinesInLayerSystem(point));
  CoordinateTexts texts;
  texts.axis = lines;
  model.SetCoordinateTexts(texts);
  return true;
}

}  // namespace SCREEN_MODEL
