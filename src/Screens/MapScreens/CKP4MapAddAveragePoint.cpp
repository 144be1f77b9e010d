#include "Screens/MapScreens/CKP4MapAddAveragePoint.h"

#include <string>

#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "Core/Settings/CustomSettings.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Units/CoordinateSettings.h"
#include "Localization/Translate.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Map/MapModel.h"
#include "Screens/MapScreens/CreatePointCommand.h"
#include "Screens/MapScreens/MapScreensMemory.h"
#include "Screens/MapScreens/PointRows.h"
#include "Utils/Text/TextConversion.h"

namespace {

using SCREEN_MODEL::AddPointModel;
using SCREEN_MODEL::GetProgramScreenModel;

const eC_String kContext(L"Average Point");
const CoordinateSettingPaths kShown{"Stng/Temporary/MapDraw/Point/PositionFromMap/Latitude",
                                    "Stng/Temporary/MapDraw/Point/PositionFromMap/Longitude",
                                    "Stng/Temporary/MapDraw/Point/PositionFromMap/Altitude",
                                    "Stng/Temporary/MapDraw/Point/PositionFromMap/CS"};

Localization::TranslatedText Text(const wchar_t* text) { return Localization::Translate(eC_String(text), kContext); }

// Geographic systems in degrees, minutes and seconds, others in metres; the shared record names its
// system by the map's record id, so the kind comes from the map's description of it. A system the
// map does not describe is geographic only when it is the fixed WGS-84 one; any other could be
// either, so rather than print degrees as metres the screen says it does not know the system.
std::wstring PositionText(const CoordPoint& position, const GUID& system) {
  CoordinateSystem description;
  bool built = false;
  bool geographic = false;
  if (_MapAnticorruptionLayer_::FillCoordSysDescription(system, description, built))
    geographic = description.GetType() == CS::kGeodeticSystemType;
  else if (system == SCREEN_MODEL::Ids::kWgs84Geodetic)
    geographic = true;
  else
    return Text(L"Unknown coordinate system").Text.ToWide();
  std::wstring texts[3];
  FormatCoordinateTexts(position, geographic ? 1 : 3, kLengthMetres, texts[0], texts[1], texts[2], true);
  return texts[0] + L" " + texts[1] + L" " + texts[2];
}

const bool registered =
    RegisterScreen(CKP4MapAddAveragePoint::kScreenId, L"Average Point", &CreateScreen<CKP4MapAddAveragePoint>, 8, 0);

}  // namespace

bool CKP4MapAddAveragePoint::StoreAveragePoint(AddPointModel& model) {
  boost::uuids::uuid id{};
  if (!AddPointModel::AddToCurrentMap(model, &id)) return false;
  if (SCREEN_MODEL::MapModel* map = model.GetMapModel()) map->SetSelectedObjectId(SCREEN_MODEL::Ids::FromStorageOrder(id));
  return true;
}

CKP4MapAddAveragePoint::CKP4MapAddAveragePoint(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  AddPointModel& model = GetModel();
  MapScreenStuff::PresetCodeModel(model.GetCodeSettings(), "Average point");
  // The point is made where the screen says it is: the shared record, not the drawing's sources.
  SharedCoordinateRecord shared;
  if (const MemStorage* memory = MapScreenStuff::GetMapScreensMemStorage()) shared = memory->sharedCoordinate;
  SCREEN_MODEL::PositionWithSystem position;
  position.first = shared.first;
  position.second = shared.second;
  position.third = shared.third;
  position.system = SCREEN_MODEL::Ids::ToStorageOrder(shared.system);
  model.SetPositionFromSystem(position);
  model.SetApplyAction(&CKP4MapAddAveragePoint::StoreAveragePoint);
  StoreCoordinateToSettings(kShown, model.GetPosition());

  // Create: the model stores the point, the edited settings are kept, the map shows it.
  CGUICommandPtr create(new MapScreenStuff::CreatePointCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(kMapScreenId, ScreenArgsPtr(), Commands::kForward))));
  bottomLine = BottomLineRecords::MakeBackWith(Text(L"Create").Text, create);

  GridLayout& grid = builder->GetGrid();
  grid.UseSmallGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  const std::wstring title = GetTitle().ToWide();
  nameSetting_ = MapScreenStuff::AddNameAndLayerRow(*builder, title, Text(L"Name"), Text(L"Layer"), &model.Name);
  grid.SetRowGapSmall();
  grid.NextRow();
  MapScreenStuff::AddCodeAndCommentRow(*builder, title, Text(L"Code"), model.GetCodeSettings(), Text(L"Comment"),
                                       &model.Comment);
  builder->PopColumnWidth();
  grid.SetRowGapLarge();
  grid.NextRow();

  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  // The position's 34 px type is taller than the half-height row it stands in.
  const int positionFont = static_cast<int>(FontResource_t_FromString(L"FNT_34_BOLD"));
  builder->PushRowHeight(RowHeightForFont(positionFont, layout.GetButtonHeightHalf()));
  const StylesGen::ILabel centred = controlTemplates.GetLabelValue_Center();
  positionLabel_ = builder->AddLabelSized(Localization::TranslatedText(eC_String(PositionText(model.GetPosition(), shared.system))),
                                          &centred.Storage(), false);
  if (positionLabel_) {
    TextStyleValues style = positionLabel_->GetStoredTextStyle();
    style.SetFont(positionFont);
    positionLabel_->SetTextStyle(style);
  }
  builder->PopRowHeight();
  builder->PopColumnWidth();
  grid.Arrange();
}
