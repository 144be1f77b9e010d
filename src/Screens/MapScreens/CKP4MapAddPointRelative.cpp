#include "Screens/MapScreens/CKP4MapAddPointRelative.h"

#include <algorithm>
#include <optional>

#include "Commands/CommandWithHandler.h"
#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/MapCommands/PointCommands.h"
#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Coordinates/SystemKeyForms.h"
#include "Core/Settings/CustomSettings.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Units/CoordinateSettings.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "MapControl/Controller/CMapController.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "ScreenModel/Map/MapModel.h"
#include "ScreenModel/Map/ShapesFilterModel.h"
#include "ScreenModel/Points/LocalSystemConverter.h"
#include "ScreenModel/Points/PointLookup.h"
#include "Screens/MapScreens/PointRows.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Utils/Text/TextConversion.h"

namespace {

using Model = SCREEN_MODEL::KP4MapAddPointRelativeModel;
using SCREEN_MODEL::GetProgramScreenModel;

const eC_String kContext(L"Add Relative Point");

Localization::TranslatedText Text(const wchar_t* text) { return Localization::Translate(eC_String(text), kContext); }

MapControl::CMapController* DrawingController() {
  MapControl::CMapController* controller = MapControl::GetMapController();
  return controller != nullptr && controller->IsDrawPolyActive() ? controller : nullptr;
}

const bool registered =
    RegisterScreen(CKP4MapAddPointRelative::kScreenId, L"Add Relative Point", &CreateScreen<CKP4MapAddPointRelative>, 8, 0);

// The screen asks for the points list as it is built, which replaces the request its opener left
// there; the gallery puts that request back after the last picture, so that the list drawn after
// this screen shows the same request as the list drawn before it.
struct PointsListRequest {
  std::wstring title;
  int returnScreenId = 0;
  std::wstring buttonCaption;
  SCREEN_MODEL::KP4AllPointsScreenModel::SelectionCallback selectionCallback;
  decltype(SCREEN_MODEL::ShapesFilterModel::_mapType) mapType = nullptr;
  decltype(SCREEN_MODEL::ShapesFilterModel::_objectType) objectType = nullptr;
};
std::optional<PointsListRequest> requestBeforeGallery;

void KeepPointsListRequest() {
  if (requestBeforeGallery) return;
  auto* points = GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>();
  PointsListRequest kept;
  kept.title = points->title;
  kept.returnScreenId = points->returnScreenId;
  kept.buttonCaption = points->buttonCaption;
  kept.selectionCallback = points->selectionCallback;
  if (SCREEN_MODEL::ShapesFilterModel* filter = points->GetShapesFilterModel()) {
    kept.mapType = filter->_mapType;
    kept.objectType = filter->_objectType;
  }
  requestBeforeGallery = std::move(kept);
}

void PutBackPointsListRequest() {
  if (!requestBeforeGallery) return;
  auto* points = GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>();
  points->title = requestBeforeGallery->title;
  points->returnScreenId = requestBeforeGallery->returnScreenId;
  points->buttonCaption = requestBeforeGallery->buttonCaption;
  points->selectionCallback = requestBeforeGallery->selectionCallback;
  SCREEN_MODEL::ShapesFilterModel* filter = points->GetShapesFilterModel();
  if (filter && requestBeforeGallery->mapType) filter->_mapType = requestBeforeGallery->mapType;
  if (filter && requestBeforeGallery->objectType) filter->_objectType = requestBeforeGallery->objectType;
  requestBeforeGallery.reset();
}

// The gallery opens it as the map screen's drawing does, on a polyline begun there, with the map's
// first point chosen from the points list as the reference; the drawing and the choice are given
// up after the screen's last picture, so the map screen after it is in its view mode with nothing
// selected (a chosen point centres its view and bears the selection's ring).
const bool shootOpener = ShootStates::RegisterOpen(CKP4MapAddPointRelative::kScreenId, [] {
  KeepPointsListRequest();
  MapControl::CMapController* controller = MapControl::GetMapController();
  if (controller == nullptr || (!controller->IsDrawPolyActive() && !controller->BeginDrawPoly(1))) return;
  _MapAnticorruptionLayer_::CoordObject first;
  boost::uuids::uuid id{};
  if (SCREEN_MODEL::ReadFirstPointOfCurrentMap(first, nullptr, &id)) {
    GetProgramScreenModel<SCREEN_MODEL::MapModel>()->SetSelectedObjectId(SCREEN_MODEL::Ids::FromStorageOrder(id));
    GetProgramScreenModel<Model>()->ChosenFromList = true;
  }
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance())
    manager->SwitchToScreen(CKP4MapAddPointRelative::kScreenId, nullptr, 0);
});
const bool shootLeave = ShootStates::RegisterLeave(CKP4MapAddPointRelative::kScreenId, [] {
  if (MapControl::CMapController* controller = DrawingController()) controller->CancelDrawPoly();
  GetProgramScreenModel<SCREEN_MODEL::MapModel>()->SetSelectedObjectId(GUID{});
  GetProgramScreenModel<Model>()->ChosenFromList = false;
  PutBackPointsListRequest();
});

}  // namespace

bool CKP4MapAddPointRelative::ReadReference(const GUID& pointId, Model::NamedPosition& out) {
  boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> shape;
  if (SCREEN_MODEL::Ids::IsNil(pointId) || !SCREEN_MODEL::ReadShapeById(SCREEN_MODEL::Ids::ToStorageOrder(pointId), shape) ||
      !shape)
    return false;
  out.name = shape->Name.Value;
  if (!shape->Coords.Value.empty()) {
    const _MapAnticorruptionLayer_::CoordObject* record = &shape->Coords.Value.front();
    out.position = CoordPoint();
    out.position.SetX(record->R1.Value).SetY(record->R2.Value).SetZ(record->R3.Value);
    // The values are in the record's own system: the offsets must be added there.
    out.position.Keys = CS::SplitCompoundKey(SCREEN_MODEL::Ids::BracedText(record->CoordSysID.Value));
  }
  return true;
}

CoordPoint CKP4MapAddPointRelative::AddPlaneOffsets(const CoordPoint& reference, const CoordPoint& offsets) {
  // The offsets are north, east and up of a plane: the reference goes to the plane form of its
  // own system (a map's own system included) and back, as a moved point does.
  CoordPoint record = reference;
  TransformationHelper::LocalSystemConverter converter(record);
  if (!converter.ToPlane(record)) return reference;
  record.SetNorth(record.GetNorth() + offsets.GetNorth())
      .SetEast(record.GetEast() + offsets.GetEast())
      .SetElevation(record.GetElevation() + offsets.GetElevation());
  if (!converter.FromPlane(record)) return reference;
  return record;
}

CKP4MapAddPointRelative::CKP4MapAddPointRelative(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  Model& model = GetModel();
  MapScreenStuff::PresetCodeModelFromRelativePoint(model.GetCodeSettings());
  GridLayout& grid = builder->GetGrid();
  // The rows start a little higher than on the other point screens.
  grid.area.y1 -= 8;
  drawing_ = DrawingController() != nullptr;
  if (!drawing_) return;

  TakeOverReference();
  const CoordPoint offsets = model.GetOffsets();

  bottomLine = BottomLineButtons::MakeCancelCreate();
  bottomLine.left.SetCommand(CGUICommandPtr(new Commands::CancelSettingsCommand(
      CGUICommandPtr(new Commands::BackScreenCommand()))));

  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  const std::wstring title = GetTitle().ToWide();
  nameSetting_ = MapScreenStuff::AddNameAndLayerRow(*builder, title, Text(L"Name"), Text(L"Layer"), &model.Name);
  grid.SetRowGapSmall();
  grid.NextRow();

  builder->AddBoundCheckBox(Text(L"Relative to origin"), kRelativeToOrigin);
  relativeTo_ = builder->AddValueTextButton(Text(L"Relative to"), eC_String(), MakeSelectCommand(), nullptr);
  ShowReference();
  if (Settings::IObserverHandler* observers = Settings::GetObserverHandler())
    observers->Subscribe(kRelativeToOrigin, this);
  grid.NextRow();

  commentSetting_ = MapScreenStuff::AddCodeAndCommentRow(*builder, title, Text(L"Code"), model.GetCodeSettings(),
                                                         Text(L"Comment"), &model.Comment);
  grid.SetRowGapSmall();
  grid.NextRow();

  const std::pair<const wchar_t*, const char*> rows[3][2] = {
      {{L"East", "Stng/Temporary/MapDraw/RelativePoint/East"},
       {L"Hor. Distance", "Stng/Temporary/MapDraw/RelativePoint/HorDistance"}},
      {{L"North", "Stng/Temporary/MapDraw/RelativePoint/North"},
       {L"Hor. Angle", "Stng/Temporary/MapDraw/RelativePoint/HorAngle"}},
      {{L"Up", "Stng/Temporary/MapDraw/RelativePoint/Up"},
       {L"Vert. Angle", "Stng/Temporary/MapDraw/RelativePoint/VertUp"}}};
  for (const auto& row : rows) {
    for (const auto& [caption, setting] : row) builder->AddValueButtonWithTemplate(Text(caption), setting, 0, nullptr);
    grid.NextRow();
  }
  builder->PopColumnWidth();
  grid.Arrange();

  const bool fromOrigin = Settings::GetValueBoolById(kRelativeToOrigin);
  position_ = AddPlaneOffsets(model.GetReference(fromOrigin).position, offsets);
  CGUICommandPtr create(new Commands::AddRelativePointCommand(position_));
  create->AddFollowUp(CGUICommandPtr(new Commands::SwitchToScreen(kMapScreenId, ScreenArgsPtr(), Commands::kForward)));
  bottomLine.right.SetCommand(create);
}

CKP4MapAddPointRelative::~CKP4MapAddPointRelative() {
  if (Settings::IObserverHandler* observers = Settings::GetObserverHandler()) observers->UnsubscribeAll(this);
}

void CKP4MapAddPointRelative::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  GetModel().UseLastAddedPoint = false;
  GetModel().ChosenFromList = false;
  GetModel().Reinitialise = false;
}

void CKP4MapAddPointRelative::TakeOverReference() {
  Model& model = GetModel();
  if (model.UseLastAddedPoint) {
    if (const auto* last = DrawingController()->GetDrawPolyState().GetLastPoint()) {
      model.origin.position = last->coordinate;
      model.origin.name = last->name;
    }
    model.relativeTo = model.origin;
    Settings::SetValue<bool>(kRelativeToOrigin, true, 0);
  } else if (model.ChosenFromList) {
    const GUID chosen = GetProgramScreenModel<SCREEN_MODEL::MapModel>()->selectedObjectId;
    Model::NamedPosition reference = model.relativeTo;
    // A point that cannot be read leaves the reference as it was.
    if (ReadReference(chosen, reference)) model.relativeTo = reference;
    Settings::SetValue<bool>(kRelativeToOrigin, false, 0);
  }
}

void CKP4MapAddPointRelative::RequestReferenceFromList() {
  auto* points = GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>();
  // The reference is a point of the current map, as the drawing's vertices are.
  points->SetSelectionRequest(
      Text(L"Select relative point").Text.ToWide(), kScreenId, Text(L"Select").Text.ToWide(),
      [](const GUID& id) { GetProgramScreenModel<SCREEN_MODEL::MapModel>()->SetSelectedObjectId(id); }, false, false);
}

CGUICommandPtr CKP4MapAddPointRelative::MakeSelectCommand() {
  // The list is asked for as the command is made; a press only marks that the list chose.
  RequestReferenceFromList();
  return CGUICommandPtr(
      new Commands::SwitchToPointsListCommand([] { GetProgramScreenModel<Model>()->ChosenFromList = true; }));
}

void CKP4MapAddPointRelative::ShowReference() {
  if (!relativeTo_) return;
  const bool fromOrigin = Settings::GetValueBoolById(kRelativeToOrigin);
  relativeTo_->SetValueText(eC_String(GetModel().GetReference(fromOrigin).name));
  relativeTo_->InvalidateArea();
}

void CKP4MapAddPointRelative::OnChanged(Settings::ISettingObject* object) {
  if (!object || object->GetId().Text() != kRelativeToOrigin) return;
  ShowReference();
  if (relativeTo_) relativeTo_->GetCaptionButton()->SetCommand(MakeSelectCommand());
}
