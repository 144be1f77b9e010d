#include "Screens/CoGoScreens/CoGoVerticalScaleScreen.h"

#include <cmath>
#include <cwchar>

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Enumerations/StyleEnumerations.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Ids/ObjectIds.h"

namespace {

const char kLevel[] = "Stng/Cogo/VerticalScale/SeaLevel";

const bool registered = RegisterScreen(CoGoVericalScaleScreen::kScreenId, L"Vertical Scale", &CreateScreen<CoGoVericalScaleScreen>, 8, 0);

// Only latitudes give the radius: the layer's own system must be geographic.
bool IsGeographicSystem(const GUID& id) {
  if (id == SCREEN_MODEL::Ids::kWgs84Geodetic) return true;
  CoordinateSystem description;
  return _MapAnticorruptionLayer_::ReadCoordSysDescription(id, description) &&
         description.GetType() == CS::kGeodeticSystemType;
}

}  // namespace

CoGoVericalScaleScreen::CoGoVericalScaleScreen(const ScreenCreateArgs& args) : BaseCoGoScreen(args) {
  context_ = eC_String(L"Vertical Scale");
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  AddLayerAndChart(IMG_CONTROLS_COGO_BIG_VERTSCALE);
  solved_ = Compute();
  const int n = static_cast<int>(points_.size());
  // The count and the factor stand at the rows' left edge, in the caption column and beyond.
  builder->AddLabel(Localization::TranslatedText(n > 0 ? CountText(L"Compute vert. scale for %1% points", n)
                                                       : Text(L"Selected layer is empty.").Text));
  grid.NextRow();
  AddValueRow(L"LH", kLevel, true);
  if (n > 0) {
    grid.NextRow();
    builder->AddLabel(geographic_ ? Text(GetScaleLine().c_str())
                                  : Text(L"The layer is in a projected system: the vertical scale needs latitudes"));
  }
  grid.NextRow();
  AddRowCaption(Localization::TranslatedText(L""));
  grid.NextRow();
  grid.Arrange();
}

void CoGoVericalScaleScreen::OnLayerPointLoaded(const std::wstring& name, const CoordPoint& point,
                                                const _MapAnticorruptionLayer_::ShapeObject&) {
  points_.push_back({name, point});
}

bool CoGoVericalScaleScreen::Compute() {
  points_.clear();
  scale_ = 0;
  geographic_ = IsGeographicSystem(GetLayerSystemId());
  LoadLayerPoints();
  if (!geographic_) return false;
  CoGo::PointList geographic;
  for (const MapControl::NamedPoint& named : points_) geographic.push_back(named.coordinate);
  // Any points give a factor; a level or height that is no number gives none that is one.
  return CoGo::VerticalScaleFactor(geographic, ReadDoubleSetting(kLevel), scale_) != 0;
}

std::wstring CoGoVericalScaleScreen::GetScaleLine() const {
  // No denominator (R + H - LH = 0): an endless factor reads "--".
  if (!solved_ || std::isinf(scale_)) return L"  Vertical Scale = --";
  wchar_t text[64];
  std::swprintf(text, 64, L"  Vertical Scale = %.9f", scale_);
  return text;
}

bool CoGoVericalScaleScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool) {
  solved_ = Compute();
  selection.taskCode = 22;
  for (const MapControl::NamedPoint& named : points_) selection.second.push_back(named);
  // The factor as computed; 0 where none was.
  selection.values[0] = scale_;
  showOnMap = false;
  return true;
}
