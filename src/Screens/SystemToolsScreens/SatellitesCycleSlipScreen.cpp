#include "Screens/SystemToolsScreens/SatellitesCycleSlipScreen.h"

#include <limits>
#include <string>
#include <vector>

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ColumnModel.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/WQSatellite.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Receiver/SatelliteLists.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/StatusScreens/SatelliteCells.h"

using namespace SystemToolsScreens;

namespace {

constexpr const wchar_t* kContext = L"Last Cycle Slip";
// Rows per half down to the bottom line: a whole sky of GPS and GLONASS satellites on one page.
constexpr int kVisibleRows = 15;
constexpr int kL1Signal = 1;
constexpr int kP2Signal = 3;

struct Column {
  const wchar_t* header;
  float width;
};
const Column kColumns[] = {{L"SAT", 76}, {L"EL", 43},     {L"AZ", 45}, {L"L1", 41},
                           {L"CSC_L1", 74}, {L"P2", 41}, {L"CSC_P2", 74}};

[[maybe_unused]] const bool registered =
    RegisterScreen(SatellitesCycleSlipScreen::kScreenId, kContext, &CreateScreen<SatellitesCycleSlipScreen>,
                   ScreenStyles::kSettings, 0);

}  // namespace

SatellitesCycleSlipScreen::SatellitesCycleSlipScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel(args), tableModel_(std::make_unique<CGUITableModel>()) {
  bottomLine = BottomLineButtons::MakeBackApply();
  const StylesGen::ILayout list = controlTemplates.GetLayout_List();
  GridLayout& grid = builder->GetGrid();
  grid.Init(list, GetWidth(), GetHeight());
  builder->PushColumnWidth(list.GetButtonWidthWhole());
  const StylesGen::IPanel panel = controlTemplates.GetPanelWithNarrowHeaderAndRowWithInvFont();
  panel_ = builder->AddPanel(kVisibleRows, true, &panel.Storage());
  builder->PopColumnWidth();
  grid.Arrange();
  if (panel_) panel_->SetNavigator(GetPanelNavigator());
}

SatellitesCycleSlipScreen::~SatellitesCycleSlipScreen() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  if (panel_) panel_->SetModel(nullptr);
}

void SatellitesCycleSlipScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  BaseScreenWithModel::DoInitialize(dto);
  if (tableModel_->GetNumberOfColumns() == 0)
    for (const Column& column : kColumns)
      tableModel_->AddColumn(ScreenBases::Text(column.header, kContext).Text);
  if (!panel_) return;
  panel_->SetModel(tableModel_.get());
  if (const ColumnModelPtr& widths = panel_->GetColumnModel())
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) widths->SetColumnWidth(i, kColumns[i].width);
  panel_->SetRowsValue(true);
}

void SatellitesCycleSlipScreen::OnActivate() {
  BaseScreenWithModel::OnActivate();
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshMs);
  Show(GetModel().GetLastEpoch());
}

void SatellitesCycleSlipScreen::OnDeactivate() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  BaseScreenWithModel::OnDeactivate();
}

void SatellitesCycleSlipScreen::DoAnimate(const eC_Value&) { Show(GetModel().GetLastEpoch()); }

void SatellitesCycleSlipScreen::Show(const boost::intrusive_ptr<WQRM::IEpoch>& epoch) {
  maxima_.Clear();
  std::vector<const WQRM::WQSatellite*> list;
  boost::intrusive_ptr<WQRM::ISatelliteCollection> satellites = epoch ? epoch->GetSatellites() : nullptr;
  if (satellites)
    for (int i = 0; i < satellites->GetCount(); ++i)
      if (const WQRM::WQSatellite* satellite = satellites->GetItem(i)) {
        const int system = satellite->GetSystem();
        if ((system == WQRM::kSystemGps || system == WQRM::kSystemGlonass) && SatelliteCells::ViewOf(*satellite).tracked)
          list.push_back(satellite);
      }
  const int count = static_cast<int>(list.size());
  const int rows = tableModel_->GetNumberOfRows();
  if (rows > count) tableModel_->RemoveRows(count, rows - count);
  for (int i = rows; i < count; ++i) tableModel_->AddRow();
  for (int row = 0; row < count; ++row) {
    const WQRM::WQSatellite& satellite = *list[static_cast<std::size_t>(row)];
    SatelliteCells::SatelliteView view = SatelliteCells::ViewOf(satellite);
    // The board's satellite records carry no elevation trend, so no mark follows the elevation.
    view.arrow = std::numeric_limits<double>::quiet_NaN();
    const auto set = [&](int column, const std::wstring& text, const StyleColor& colour) {
      tableModel_->SetItem(row, column, new CKP4ModelItemText(eC_String(text.c_str()), colour));
    };
    const auto signal = [&](int column, int which) {
      const auto value = static_cast<std::uint8_t>(SCREEN_MODEL::GetSignalSnr(satellite, which));
      set(column, value == 255 ? std::wstring(L"--") : std::to_wstring(value),
          SatelliteCells::SatelliteSignalColour(references_, which, value, view));
    };
    set(0, SatelliteCells::SatelliteLabel(view), StyleColor{});
    set(1, SatelliteCells::SatelliteElevationText(view), StyleColor{});
    set(2, CycleSlipMaxima::CounterText(satellite.GetAzimuth()), StyleColor{});
    signal(3, kL1Signal);
    set(4, CycleSlipMaxima::CounterText(satellite.GetCycleSlipsL1()), StyleColor{});
    signal(5, kP2Signal);
    set(6, CycleSlipMaxima::CounterText(satellite.GetCycleSlipsL2()), StyleColor{});
    maxima_.Raise(satellite.GetCycleSlipsL1(), satellite.GetCycleSlipsL2());
  }
  if (panel_) panel_->SetModel(tableModel_.get());
  if (maxima_.Any()) ShowStatusMessage(eC_String(maxima_.Text().c_str()));
}
