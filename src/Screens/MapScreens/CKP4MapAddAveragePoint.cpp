#include "Screens/MapScreens/CKP4MapAddAveragePoint.h"

#include <cmath>
#include <string>

#include "Commands/ApplicationCommands.h"
#include "Commands/MapCommands/PointCommands.h"
#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Core/Settings/CustomSettings.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Units/CoordinateSettings.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Map/MapModel.h"
#include "Screens/MapScreens/CKP4MapCurveFitModel.h"
#include "Screens/MapScreens/MapScreensMemory.h"
#include "Screens/MapScreens/PointRows.h"
#include "Survey/SurveySetting.h"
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

CoordPoint SharedRecord() {
  const MemStorage* memory = MapScreenStuff::GetMapScreensMemStorage();
  return memory ? memory->sharedCoordinate : CoordPoint();
}

// A coordinate record whose keys name the system by its record id, as the map's records do.
CoordPoint RecordPoint(double first, double second, double third, const GUID& system) {
  CoordPoint point;
  point.Keys = CS::SplitCompoundKey(SCREEN_MODEL::Ids::BracedText(SCREEN_MODEL::Ids::ToStorageOrder(system)));
  point.SetX(first).SetY(second).SetZ(third);
  return point;
}

// The position "Create" adds: the shared record as it stands when the button is pressed, in the
// system the new point is stored in (the survey layer's, which the "Layer" row may have changed
// since the mean was taken). A record whose keys name no system of the map, or that cannot be
// expressed in the layer's, adds nothing; the box is posted so that it stands over the map screen
// the button goes on to.
bool SharedRecordPosition(CoordPoint& position) {
  const CoordPoint shared = SharedRecord();
  const GUID target = _MapAnticorruptionLayer_::GetLayerCoordSysID(SURVEY::GetSurveyLayerID());
  double values[3] = {shared.GetX(), shared.GetY(), shared.GetZ()};
  GUID source{};
  bool usable = SCREEN_MODEL::FindMapSystemOfKeys(shared.Keys, source) &&
                (source == target || ConvertCoordinates(shared.GetX(), shared.GetY(), shared.GetZ(), source, target,
                                                        values[0], values[1], values[2]));
  for (const double value : values) usable = usable && std::isfinite(value);
  if (!usable) {
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ShowMessageBoxCommand(
        Localization::Translate(eC_String(L"Invalid coordinates"), eC_String(L"Add Point")).Text)));
    return false;
  }
  position = RecordPoint(values[0], values[1], values[2], target);
  return true;
}

const bool registered =
    RegisterScreen(CKP4MapAddAveragePoint::kScreenId, L"Average Point", &CreateScreen<CKP4MapAddAveragePoint>, 8, 0);

}  // namespace

CKP4MapAddAveragePoint::CKP4MapAddAveragePoint(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  AddPointModel& model = GetModel();
  MapScreenStuff::PresetCodeModelFromAddPoint(model.GetCodeSettings());

  // Create: the point at the record shown (not at the source the add-point screen's user chose),
  // then the map, then the edited name, code and comment kept.
  CGUICommandPtr create(new Commands::AddPointCommand(&SharedRecordPosition));
  create->AddFollowUp(CGUICommandPtr(new Commands::SwitchToScreen(kMapScreenId, ScreenArgsPtr(), Commands::kForward)));
  create->AddFollowUp(CGUICommandPtr(new Commands::CloseSettingTransCommand(true)));
  bottomLine = BottomLineButtons::MakeBackWith(Text(L"Create").Text, create);

  GridLayout& grid = builder->GetGrid();
  grid.UseSmallGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  const std::wstring title = GetTitle().ToWide();
  nameSetting_ = MapScreenStuff::AddNameAndLayerRow(*builder, title, Text(L"Name"), Text(L"Layer"), &model.Name);
  grid.SetRowGapSmall();
  grid.NextRow();
  commentSetting_ = MapScreenStuff::AddCodeAndCommentRow(*builder, title, Text(L"Code"), model.GetCodeSettings(),
                                                         Text(L"Comment"), &model.Comment);
  builder->PopColumnWidth();

  StoreCoordinateToSettings(kShown, SharedRecord());
  grid.SetRowGapLarge();
  grid.NextRow();

  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  // The position's 34 px type is taller than the half-height row it stands in.
  const int positionFont = static_cast<int>(FontResource_t_FromString(L"FNT_34_BOLD"));
  builder->PushRowHeight(RowHeightForFont(positionFont, layout.GetButtonHeightHalf()));
  const StylesGen::ILabel centred = controlTemplates.GetLabelValue_Center();
  positionLabel_ = builder->AddLabelSized(Localization::TranslatedText(eC_String(FormatCoordinateFromSettings(kShown))),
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
