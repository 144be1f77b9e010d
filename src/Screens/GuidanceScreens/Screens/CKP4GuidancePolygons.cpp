#include "Screens/GuidanceScreens/Screens/CKP4GuidancePolygons.h"

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"
#include "Controls/Window/CKP4Window.h"
#include "Localization/Translate.h"
#include "MapAccess/DbSpecs.h"
#include "MapAccess/ShapesWithCoords.h"
#include "MapControl/MapData/MapIdentifiers.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/GuidanceScreens/Screens/LoadBoundaryCommand.h"

namespace {
const wchar_t* const kContext = L"Polygons";
Localization::TranslatedText Text(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(kContext));
}
}  // namespace

class CKP4GuidancePolygons::SelectionObserver : public RowSelectionObserver {
 public:
  explicit SelectionObserver(CKP4GuidancePolygons& screen) : screen_(screen) {}
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override { screen_.SelectRow(value.ToInt()); }

 private:
  CKP4GuidancePolygons& screen_;
};

CKP4GuidancePolygons::CKP4GuidancePolygons(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), rows_(std::make_unique<CGUITableModel>()),
      selection_(std::make_unique<SelectionObserver>(*this)) {
  bottomLine = BottomLineRecords::MakeBackApply();
  bottomLine.right.command = CGUICommandPtr();
  load_ = new GuidanceCommands::LoadBoundary;
  loadHolder_ = CGUICommandPtr(load_);

  GridLayout& grid = builder->GetGrid();
  const StylesGen::ILayout listLayout = controlTemplates.GetLayout_List();
  grid.Init(listLayout, GetWidth(), GetHeight());
  builder->PushColumnWidth(listLayout.GetButtonWidthHalf() + listLayout.GetButtonWidthOneEighth());
  builder->PushRowHeight(listLayout.GetButtonHeight());
  CKP4TableRow* selectedRow = builder->AddSelectedRowTable();
  builder->PushColumnWidth(listLayout.GetButtonWidthOneEighth());
  builder->AddCommandButton(Text(L"Load"), loadHolder_);
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushColumnWidth(listLayout.GetButtonWidthWhole());
  list_ = builder->AddPanel(10, false, &controlTemplates.GetPanel().Storage());
  list_->SetNavigator(GetPanelNavigator());
  list_->AttachSelectedRowView(selectedRow);
  list_->AddRowObserver(selection_.get());
  grid.Arrange();
}

CKP4GuidancePolygons::~CKP4GuidancePolygons() {
  if (list_) list_->RemoveRowObserver(selection_.get());
}

std::vector<CKP4GuidancePolygons::Polygon> CKP4GuidancePolygons::ReadPolygons() {
  _MapAnticorruptionLayer_::ShapesFilterCriteria criteria;
  criteria.ObjectType = _DB_Specs_::e_Parcel;
  criteria.CurrentMapOnly = true;
  criteria.Ordering = 1;
  std::vector<_MapAnticorruptionLayer_::ShapeObject> shapes;
  std::vector<Polygon> polygons;
  if (!MapAccess::ReadShapesWithCoords(criteria, shapes)) return polygons;
  for (const auto& shape : shapes) {
    Polygon polygon{shape.Name.GetValue(), {}};
    bool placed = true;
    for (const auto& c : shape.Coords.GetValue()) {
      // Only WGS-84 (or no system) is degrees; metres of a projected system are not.
      const auto& system = c.CoordSysID.Value;
      if (!system.is_nil() && system != MapControl::Wgs84CoordSystemId()) {
        placed = false;
        break;
      }
      polygon.corners.push_back({c.R1.GetValue(), c.R2.GetValue(), c.R3.GetValue()});
    }
    if (placed && polygon.corners.size() >= 3) polygons.push_back(std::move(polygon));
  }
  return polygons;
}

void CKP4GuidancePolygons::SetPolygons(std::vector<Polygon> polygons) {
  polygons_ = std::move(polygons);
  listed_ = true;
  auto rows = std::make_unique<CGUITableModel>();
  rows->AddColumn(Text(L"Boundary Name").Text);
  for (const Polygon& polygon : polygons_) {
    const int row = rows->AddRow();
    rows->SetItem(row, 0, new CKP4ModelItemText(eC_String(polygon.name)));
  }
  list_->SetModel(rows.get());
  rows_ = std::move(rows);
  load_->SetPolygon({}, {});
  if (!polygons_.empty()) SelectRow(0);
}

void CKP4GuidancePolygons::SelectRow(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= polygons_.size()) return;
  const Polygon& polygon = polygons_[static_cast<std::size_t>(row)];
  load_->SetPolygon(polygon.name, polygon.corners);
}

void CKP4GuidancePolygons::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  saved_ = dto;
  const eC_String message = Text(L"Reading database...").Text;
  StartWaitOperation(
      [this] {
        // A list given while the read waited (the gallery's) is kept.
        if (!listed_) SetPolygons(ReadPolygons());
        if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
        CKP4BaseScreen::DoInitialize(saved_);
        saved_.reset();
      },
      [message] { ShowWaitMessage(message); }, 0, {});
}

bool CKP4GuidancePolygons::DoDraw() {
  const bool drawn = CKP4BaseScreen::DoDraw();
  DrawWaitState();
  return drawn;
}
