/*
 * Fills a table with one row per satellite and shows it in a panel that reads down the left half
 * and then down the right. DoInitialize gives the model its columns and the panel its widths;
 * after that UpdateSatellites does the work, filtering, sorting and rewriting the rows from
 * whatever epoch it is handed. The screen owns the model and the panel only points to it, so the
 * two must be parted before the model goes.
 */
#include "Screens/StatusScreens/CKP4StatusBarGPSScreen.h"

#include <algorithm>
#include <vector>

#include "Commands/SwitchToScreen.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ColumnModel.h"
#include "Controls/Tables/ModelItems.h"
#include "DeviceManager/SystemState.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Localization/Translate.h"
#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/IEpochSolution.h"
#include "ReceiverData/Epochs/WQSatellite.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Receiver/SatelliteLists.h"
#include "Screens/StatusScreens/SatelliteCells.h"
#include "Screens/StatusScreens/StatusBarDevices.h"

namespace {

struct Column {
  const wchar_t* header;
  float width;
};

// The order here fixes the column numbers that UpdateSatellites writes to: 0 to 3 for the
// satellite itself, then the five signals from column 4 on.
const Column kColumns[] = {{L"SAT", 76}, {L"EL", 43}, {L"AZ", 45}, {L"H", 25}, {L"L1", 41},
                           {L"P1", 41},  {L"P2", 41}, {L"L2C", 41}, {L"L5", 41}};
// Signal ids for columns 4 to 8, index for index with the headers: k = 2 reads signal 3 into
// column 6, "P2". The ids are not consecutive, as "L5" is signal 6.
const int kSignals[] = {1, 2, 3, 4, 6};

// A strict ordering, as std::sort requires: two satellites equal in all three keys are not before
// each other. Validity outweighs the rest, so a valid satellite of system 2 stands above an
// invalid one of system 1.
bool Before(const WQRM::WQSatellite* a, const WQRM::WQSatellite* b) {
  if (a->IsValid() != b->IsValid()) return a->IsValid();
  if (a->GetSystem() != b->GetSystem()) return a->GetSystem() < b->GetSystem();
  return a->GetNumber() < b->GetNumber();
}

const bool registered = RegisterScreen(CKP4StatusBarGPSScreen::kScreenId, L"Satellites", &CreateScreen<CKP4StatusBarGPSScreen>, 8, 0);

}  // namespace

CKP4StatusBarGPSScreen::CKP4StatusBarGPSScreen(const ScreenCreateArgs& args)
    : BaseSatelliteScreen(args), model_(std::make_unique<CGUITableModel>()) {
  bottomLine.SetFirstOption(true);
  // Replaces only the command; the button's image and caption stay as the base constructors left
  // them.
  bottomLine.right.command = CGUICommandPtr(new Commands::SwitchToScreen(kPolarPlotId, nullptr, 1));
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  // The narrow-row panel, not the status tables' plain one: 16 rows fit above the bottom line.
  const StylesGen::IPanel panel = controlTemplates.GetPanelWithNarrowHeaderAndRow();
  panel_ = builder->AddPanel(kVisibleRows, true, &panel.Storage());
  builder->GetGrid().Arrange();
  if (panel_) {
    panel_->SetNavigator(GetPanelNavigator());
    // The sorted list reads down the left table, then down the right one.
    panel_->ColumnMajor = true;
  }
}

CKP4StatusBarGPSScreen::~CKP4StatusBarGPSScreen() {
  // model_ is destroyed as soon as this body ends, so the panel has to let go of its raw pointer
  // here.
  if (panel_) panel_->SetModel(nullptr);
}

void CKP4StatusBarGPSScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4StatusBarScreen::DoInitialize(dto);
  for (const Column& column : kColumns)
    model_->AddColumn(Localization::Translate(eC_String(column.header), eC_String(L"Satellites")).Text);
  // Without a panel the model still has its columns, so UpdateSatellites can go on filling it.
  if (!panel_) return;
  panel_->SetModel(model_.get());
  if (const ColumnModelPtr& widths = panel_->GetColumnModel())
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) widths->SetColumnWidth(i, kColumns[i].width);
  panel_->SetModel(model_.get());
  panel_->SetRowsValue(true);
}

void CKP4StatusBarGPSScreen::OnActivate() {
  // Before the start-up has finished neither the notice nor the table: the first tick fills it.
  SystemState* state = GetStatusBarDevices().GetSystemState();
  if (!state || !state->uiStarted.load()) return;
  // The base's notice (flags, box, tone), then the first table at once.
  CKP4StatusBarScreen::OnActivate();
  BaseSatelliteScreen::OnActivate();
}

// Rows are reused rather than rebuilt: the row count is matched to the list first, then every cell
// is overwritten. A null epoch, or one without a collection, gives an empty list and so an empty
// table.
void CKP4StatusBarGPSScreen::UpdateSatellites(const boost::intrusive_ptr<WQRM::IEpoch>& epoch) {
  const int rows = model_->GetNumberOfRows();
  std::vector<const WQRM::WQSatellite*> list;
  // Held until the rows are written, because the list below keeps only raw pointers taken from
  // this collection.
  boost::intrusive_ptr<WQRM::ISatelliteCollection> satellites = epoch ? epoch->GetSatellites() : nullptr;
  if (satellites)
    for (int i = 0; i < satellites->GetCount(); ++i)
      if (const WQRM::WQSatellite* satellite = satellites->GetItem(i))
        if (satellite->GetSystem() != 0) list.push_back(satellite);
  std::sort(list.begin(), list.end(), Before);
  const int count = static_cast<int>(list.size());
  // With 12 rows and 9 satellites this removes 3 rows from row 9 on; with 9 rows and 12 satellites
  // the loop below adds 3 instead.
  if (rows > count) model_->RemoveRows(count, rows - count);
  for (int i = rows; i < count; ++i) model_->AddRow();
  const StyleColor grey = SatelliteCells::SignalClassColour(3);
  for (int row = 0; row < count; ++row) {
    const WQRM::WQSatellite& satellite = *list[static_cast<std::size_t>(row)];
    const SatelliteCells::SatelliteView view = SatelliteCells::ViewOf(satellite);
    // Grey applies to the whole row of an untracked satellite except its signal cells, which get
    // their colour from SatelliteSignalColour.
    const StyleColor rowColour = view.tracked ? StyleColor{} : grey;
    const auto set = [&](int column, const std::wstring& text, const StyleColor& colour) {
      model_->SetItem(row, column, new CKP4ModelItemText(eC_String(text), colour));
    };
    set(0, SatelliteCells::SatelliteLabel(view), rowColour);
    set(1, SatelliteCells::SatelliteElevationText(view), rowColour);
    // 65535 marks a missing azimuth and is shown as "--".
    const std::uint16_t azimuth = satellite.GetAzimuth();
    set(2, azimuth == 65535 ? std::wstring(L"--") : std::to_wstring(azimuth), rowColour);
    set(3, satellite.IsStatusAccepted() ? L"H" : L"U", rowColour);
    for (int k = 0; k < 5; ++k) {
      // The cast keeps the low eight bits, so -1 would also arrive as 255, the value shown as
      // "--".
      const auto value = static_cast<std::uint8_t>(SCREEN_MODEL::GetSignalSnr(satellite, kSignals[k]));
      set(4 + k, value == 255 ? std::wstring(L"--") : std::to_wstring(value),
          SatelliteCells::SatelliteSignalColour(references_, kSignals[k], value, view));
    }
  }
  if (panel_) panel_->SetModel(model_.get());
}

bool SatellitesScreenRegistered() { return registered; }
