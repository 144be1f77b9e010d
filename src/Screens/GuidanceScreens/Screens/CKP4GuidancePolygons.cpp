#include "Screens/GuidanceScreens/Screens/CKP4GuidancePolygons.h"

#include "Guidance/Geo.h"
#include "Localization/Translate.h"
#include "MapAccess/DbSpecs.h"
#include "MapAccess/ShapesWithCoords.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "Screens/GuidanceScreens/Screens/LoadBoundaryCommand.h"
#include "Surface/Map/ECEFTransformer.h"

namespace {
const wchar_t* const kContext = L"Polygons";
Localization::TranslatedText Text(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(kContext));
}
}  // namespace

CKP4GuidancePolygons::CKP4GuidancePolygons(const ScreenCreateArgs& args)
    : BaseListScreen(args) {
  bottomLine = BottomLineRecords::MakeBackApply();
  bottomLine.right.command = CGUICommandPtr();
  load_ = new GuidanceCommands::LoadBoundary;
  loadHolder_ = CGUICommandPtr(load_);

  const StylesGen::ILayout listLayout = ListLayout();
  // The same frame as the fields list: the chosen row as wide, "Open" in the first button's place.
  BuildList({true, listLayout.GetButtonWidthHalf(), listLayout.GetButtonWidthOneEighth()},
            [this] { builder->AddCommandButton(Text(L"Open"), loadHolder_); });
}

std::vector<CKP4GuidancePolygons::Polygon> CKP4GuidancePolygons::ReadPolygons() {
  _MapAnticorruptionLayer_::ShapesFilterCriteria criteria;
  criteria.ObjectType = _DB_Specs_::e_Parcel;
  criteria.CurrentMapOnly = true;
  criteria.Ordering = 1;
  std::vector<_MapAnticorruptionLayer_::ShapeObject> shapes;
  std::vector<Polygon> polygons;
  if (!MapAccess::ReadShapesWithCoords(criteria, shapes)) return polygons;
  ECEFTransformer toEcef;
  for (const auto& shape : shapes) {
    Polygon polygon{shape.Name.GetValue(), {}};
    bool placed = true;
    for (const auto& c : shape.Coords.GetValue()) {
      // A record without a system holds degrees as they were measured; any other goes through
      // its own system to the earth-centred frame.
      if (c.CoordSysID.Value.is_nil()) {
        polygon.corners.push_back({c.R1.GetValue(), c.R2.GetValue(), c.R3.GetValue()});
        continue;
      }
      Geo::Ecef ecef;
      if (!toEcef.ToEcef(c, ecef.x, ecef.y, ecef.z)) {
        placed = false;
        break;
      }
      const Geo::LatLonHeight geodetic = Geo::EcefToGeodetic(ecef);
      polygon.corners.push_back({geodetic.latitude / Geo::kRadiansPerDegree, geodetic.longitude / Geo::kRadiansPerDegree,
                                 geodetic.height});
    }
    // Every polygon is listed; one whose corners cannot be placed loads nothing.
    if (!placed) polygon.corners.clear();
    polygons.push_back(std::move(polygon));
  }
  return polygons;
}

void CKP4GuidancePolygons::SetPolygons(std::vector<Polygon> polygons) {
  polygons_ = std::move(polygons);
  listed_ = true;
  std::vector<std::wstring> names;
  for (const Polygon& polygon : polygons_) names.push_back(polygon.name);
  SetRows(TextRows(Text(L"Boundary Name").Text, names));
  // Nothing is chosen until the user picks a row: "Open" before that loads nothing.
  load_->SetPolygon({}, {});
}

void CKP4GuidancePolygons::OnRowSelected(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= polygons_.size()) return;
  const Polygon& polygon = polygons_[static_cast<std::size_t>(row)];
  load_->SetPolygon(polygon.name, polygon.corners);
}

void CKP4GuidancePolygons::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  const eC_String message = Text(L"Reading database...").Text;
  ReadBehindWait(
      std::move(dto), [message] { return message; },
      [this] {
        // A list given while the read waited (the gallery's) is kept.
        if (!listed_) SetPolygons(ReadPolygons());
      },
      false);
}
