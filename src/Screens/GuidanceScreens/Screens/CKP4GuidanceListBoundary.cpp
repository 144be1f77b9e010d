#include "Screens/GuidanceScreens/Screens/CKP4GuidanceListBoundary.h"

#include "Localization/Translate.h"
#include "MapAccess/DbSpecs.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/MapObject.h"
#include "MapAccess/ShapeObject.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "Screens/GuidanceScreens/Screens/LoadBoundaryCommand.h"

namespace {
const wchar_t* const kContext = L"Polygons";
Localization::TranslatedText Text(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(kContext));
}
}  // namespace

CKP4GuidanceListBoundary::CKP4GuidanceListBoundary(const ScreenCreateArgs& args)
    : BaseListScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  bottomLine.right.command = CGUICommandPtr();
  load_ = new GuidanceCommands::LoadBoundaryCommand;
  loadHolder_ = CGUICommandPtr(load_);

  const StylesGen::ILayout listLayout = ListLayout();
  // The same frame as the fields list: the chosen row as wide, "Open" in the first button's place.
  BuildList({true, listLayout.GetButtonWidthHalf(), listLayout.GetButtonWidthOneEighth()},
            [this] { builder->AddCommandButton(Text(L"Open"), loadHolder_); });
}

std::vector<CKP4GuidanceListBoundary::Polygon> CKP4GuidanceListBoundary::ReadPolygons() {
  _MapAnticorruptionLayer_::ShapesFilterCriteria criteria;
  criteria.objectType = _DB_Specs_::e_Parcel;
  criteria.currentMapOnly = true;
  criteria.sortMode = 1;
  std::vector<Polygon> polygons;
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return polygons;
  // The current map first: a failed read lists nothing.
  boost::shared_ptr<_MapAnticorruptionLayer_::MapObject> map;
  if (!MapAccess::ExecuteMapCommand(factory->GetCurMapCommands()->ReadCurMap(&map))) return polygons;
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::ShapeObject>> shapes;
  if (!MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadShapes(&shapes, criteria, true, true, true)) ||
      !shapes)
    return polygons;
  for (const auto& shape : *shapes) polygons.push_back({shape.Name.GetValue(), shape.ID.Value});
  return polygons;
}

void CKP4GuidanceListBoundary::SetPolygons(std::vector<Polygon> polygons) {
  polygons_ = std::move(polygons);
  listed_ = true;
  std::vector<std::wstring> names;
  for (const Polygon& polygon : polygons_) names.push_back(polygon.name);
  SetRows(TextRows(Text(L"Boundary Name").Text, names));
  // Nothing is chosen until the user picks a row: "Open" before that loads nothing.
  load_->SetShape({});
}

void CKP4GuidanceListBoundary::OnRowSelected(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= polygons_.size()) return;
  // The row's key is the shape's identifier, so two polygons of one name each load their own.
  load_->SetShape(polygons_[static_cast<std::size_t>(row)].id);
}

void CKP4GuidanceListBoundary::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  const eC_String message = Text(L"Reading database...").Text;
  ReadBehindWait(
      std::move(dto), [message] { return message; },
      [this] {
        // A list given while the read waited (the gallery's) is kept.
        if (!listed_) SetPolygons(ReadPolygons());
      },
      false);
}
