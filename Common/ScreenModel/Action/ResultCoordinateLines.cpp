#include "ScreenModel/Action/ResultCoordinateLines.h"

#include <algorithm>
#include <memory>

#include "Coordinates/CoordPoint.h"
#include "Coordinates/CoordinateFormats.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Coordinates/Systems/CoordinateSystemsManagerSlot.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"

namespace SCREEN_MODEL {

namespace {

constexpr std::size_t kMaxLine = 17;
constexpr int kGeodeticKind = 1;

// The survey layer's system is the manager's slot of the layer index, as the map layers' systems
// were put there when the map was opened or a layer's system chosen.
CoordinateLines LinesInLayerSystem(const CoordPoint& point) {
  CoordinateSystemsManager* systems = GetCoordinateSystemsManager();
  if (systems == nullptr) return CoordinateLines{};
  const CoordinateSystem& system = systems->GetSlot(static_cast<unsigned>(SURVEY::GetSurveyLayerIndex()));
  constexpr double kRadians = 0.017453292519943295;
  double x = 0, y = 0, z = 0;
  if (!system.Forward(point.GetLatitude() * kRadians, point.GetLongitude() * kRadians, point.GetHeight(), x, y, z))
    return CoordinateLines{};
  return FormatResultCoordinate(x, y, z, system.GetType());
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
