#include "Screens/CoordinateSystemScreens/CKP4LocalizationIdenticalPointsScreen.h"

#include <cstdio>

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItemValueObserver.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/CoordinateSystemScreens/CAddLocalizationCommand.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/Bases/ExceptionMessages.h"
#include "Screens/CoordinateSystemScreens/LocalizationTexts.h"

using namespace CoordSystemScreens;

namespace {

constexpr const wchar_t* kContext = L"Localization Points";

std::wstring Text(const wchar_t* text) { return Localizing::Translated(text, kContext); }

SCREEN_MODEL::LocalizationModel& Model() { return SCREEN_MODEL::GetLocalizationModel(); }

const bool registered = RegisterScreen(kLocalizationPoints, L"Localization Points", &CreateScreen<CKP4LocalizationIdenticalPointsScreen>, 8, 0);

// Four identical points with each kind of use and residuals of a few millimetres.
const bool pairsState = ShootStates::Register(kLocalizationPoints, "pairs", [](CKP4BaseScreen& screen) {
  std::vector<SCREEN_MODEL::IdenticalPoint>& points = Model().localization.pairs;
  points.assign(4, SCREEN_MODEL::IdenticalPoint());
  const wchar_t* names[][2] = {{L"Base North", L"1001"}, {L"Base East", L"1002"}, {L"Mast", L"1003"}, {L"Gate", L"1004"}};
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i].wgsName = names[i][0];
    points[i].localName = names[i][1];
    points[i].residualNorth = 0.0012 * static_cast<double>(i);
    points[i].residualEast = -0.0008 * static_cast<double>(i);
    points[i].residualHeight = 0.0031;
  }
  points[1].useForHeight = false;
  points[2].useForPlane = false;
  points[3].useForPlane = points[3].useForHeight = false;
  // The counts above the pairs speak of the same points: both layers hold the four.
  Localizing::CandidateList wgs, local;
  for (const auto& name : names) {
    wgs.push_back({CoordPoint(), name[0]});
    local.push_back({CoordPoint(), name[1]});
  }
  auto& pairs = dynamic_cast<CKP4LocalizationIdenticalPointsScreen&>(screen);
  pairs.ShowLayerPoints(std::move(wgs), std::move(local));
  screen.DoInitialize(std::make_shared<CKP4BaseScreenDto>());
});

}  // namespace

CKP4LocalizationIdenticalPointsScreen::CKP4LocalizationIdenticalPointsScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel(args), table_(std::make_unique<CGUITableModel>()) {
  SCREEN_MODEL::LocalizationModel& model = Model();
  bottomLine = BottomLineButtons::MakeBackWith(eC_String(Text(L"Localize")), CGUICommandPtr(new CAddLocalizationCommand()));
  ReadLayerPoints(model.wgsLayerId, wgsPoints_);
  ReadLayerPoints(model.localLayerId, localPoints_);

  if (model.initialized && !wgsPoints_.empty()) AutoPairIdenticalPoints(wgsPoints_, localPoints_);
  if (!wgsPoints_.empty() && !model.localization.pairs.empty()) ComputeParameters(model.localization);
  if (!wgsPoints_.empty() && !localPoints_.empty() && model.localization.pairs.empty() && model.pairChoicePending) {
    bottomLine.right.caption = eC_String(Text(L""));
    bottomLine.right.command = CGUICommandPtr();
  }

  GridLayout& grid = builder->GetGrid();
  const float whole = GetWidth() - 2 * layout.GetLeftBound();
  builder->PushRowHeight(layout.GetLabelHeight());
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  wgsCount_ = builder->AddLabel(Localization::TranslatedText(eC_String(Localizing::WgsCountText(wgsPoints_, kContext))));
  localCount_ =
      builder->AddLabel(Localization::TranslatedText(eC_String(Localizing::LocalCountText(localPoints_, kContext))));
  grid.NextRow();
  computed_ = builder->AddLabel(Localization::TranslatedText(eC_String(
      Localizing::ComputedWithText(wgsPoints_, localPoints_, model.localization.pairs.size(), kContext))));
  grid.NextRow();
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  selectedView_ = builder->AddSelectedRowTable();
  builder->PushColumnWidth(layout.GetButtonWidthHalf() / 3 - 3);
  const auto button = [&](const wchar_t* caption, const CGUICommandPtr& command) {
    CKP4ButtonControl* made = builder->AddCommandButton(Localization::TranslatedText(eC_String(Text(caption))), command);
    made->SetAutoTestId(eC_String(caption).ToUtf8());
    return made;
  };
  edit_ = button(L"Edit", CGUICommandPtr(new SelectIdenticalPointCommand(this)));
  add_ = button(L"Add", CGUICommandPtr(new AddIdenticalPointCommand(this)));
  delete_ = button(L"Delete", CGUICommandPtr(new DeleteIdenticalPointCommand(this)));
  grid.NextRow();
  // The four columns need the whole width: the buttons' third above would cut every cell.
  builder->PushColumnWidth(whole);
  panel_ = builder->AddPanel(8, false, &controlTemplates.GetPanel().Storage());
  panel_->SetNavigator(GetPanelNavigator());
  // Each half of the panel holds the four columns: the residuals need the most room.
  const float half = (whole - layout.GetHorizontalGap()) / 2;
  panel_->GetColumnModel()->SetColumnCount(4);
  const float widths[] = {0.25f, 0.18f, 0.19f, 0.38f};
  for (int column = 0; column < 4; ++column) panel_->GetColumnModel()->SetColumnWidth(column, half * widths[column]);
  panel_->AttachSelectedRowView(selectedView_);
  AddModelItemValueObserver<int>(*panel_, &selectedRow_, {});
  grid.Arrange();
}

CKP4LocalizationIdenticalPointsScreen::~CKP4LocalizationIdenticalPointsScreen() = default;

int CKP4LocalizationIdenticalPointsScreen::ReadLayerPoints(const GUID& layerId, Localizing::CandidateList& list) {
  return Localizing::ReadLayerPoints(layerId, list);
}

int CKP4LocalizationIdenticalPointsScreen::AutoPairIdenticalPoints(const Localizing::CandidateList& wgs,
                                                                   const Localizing::CandidateList& local) {
  return Localizing::AutoPairIdenticalPoints(Model(), wgs, local);
}

bool CKP4LocalizationIdenticalPointsScreen::ComputeParameters(SCREEN_MODEL::LocalizationRecord& data) {
  const int result = Localizing::FitParameters(data);
  // A failed fit goes the way of the program's other refusals: the box and the log.
  if (result != Localizing::kFitDone) ShowExceptionMessage(Localizing::FitFailureText(result, kContext).c_str());
  if (result == Localizing::kNoIdenticalPoints) return false;
  Model().initialized = false;
  return true;
}

CKP4LocalizationIdenticalPointsScreen::SelectIdenticalPointCommand::SelectIdenticalPointCommand(
    CKP4LocalizationIdenticalPointsScreen* screen)
    : Commands::SwitchToScreen(kIdenticalPoint, nullptr, kForward), screen_(screen) {}

void CKP4LocalizationIdenticalPointsScreen::SelectIdenticalPointCommand::Do() {
  if (screen_) Model().selectedPair = screen_->selectedRow_;
  Commands::SwitchToScreen::Do();
}

CKP4LocalizationIdenticalPointsScreen::AddIdenticalPointCommand::AddIdenticalPointCommand(
    CKP4LocalizationIdenticalPointsScreen* screen)
    : Commands::SwitchToScreen(kIdenticalPoint, nullptr, kForward), screen_(screen) {}

void CKP4LocalizationIdenticalPointsScreen::AddIdenticalPointCommand::Do() {
  std::vector<SCREEN_MODEL::IdenticalPoint>& points = Model().localization.pairs;
  points.push_back(SCREEN_MODEL::IdenticalPoint());
  const int last = static_cast<int>(points.size()) - 1;
  if (screen_) screen_->selectedRow_ = last;
  Model().selectedPair = last;
  Commands::SwitchToScreen::Do();
}

CKP4LocalizationIdenticalPointsScreen::DeleteIdenticalPointCommand::DeleteIdenticalPointCommand(
    CKP4LocalizationIdenticalPointsScreen* screen)
    : Commands::SwitchToScreen(kLocalizationPoints, nullptr, kForward), screen_(screen) {}

void CKP4LocalizationIdenticalPointsScreen::DeleteIdenticalPointCommand::Do() {
  // The points screen stays with its table refilled, so no switch follows.
  if (screen_) screen_->DeleteSelected();
}

void CKP4LocalizationIdenticalPointsScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  FillTable();
  CKP4BaseScreen::DoInitialize(std::move(dto));
}

void CKP4LocalizationIdenticalPointsScreen::FillTable() {
  table_ = std::make_unique<CGUITableModel>();
  for (const wchar_t* header : {L"WGS 84", L"Local", L"Type", L"Residuals, mm"})
    table_->AddColumn(eC_String(Text(header)));
  const std::vector<SCREEN_MODEL::IdenticalPoint>& points = Model().localization.pairs;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const int row = table_->AddRow();
    const std::wstring cells[] = {points[i].wgsName, points[i].localName, TypeText(points[i]), ResidualText(points[i])};
    for (int column = 0; column < 4; ++column) {
      auto* item = new CKP4ModelItemText(eC_String(cells[column]));
      item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<int>(static_cast<int>(i))));
      table_->SetItem(row, column, item);
    }
  }
  panel_->SetModel(table_.get());
  panel_->ShowRow(0);
}

void CKP4LocalizationIdenticalPointsScreen::DeleteSelected() {
  std::vector<SCREEN_MODEL::IdenticalPoint>& points = Model().localization.pairs;
  if (selectedRow_ < 0 || selectedRow_ >= static_cast<int>(points.size())) return;
  points.erase(points.begin() + selectedRow_);
  // The fit no longer describes the points left: the Localization screen must not take it.
  Model().localization.parametersValid = false;
  Model().selectedPair = -1;
  FillTable();
  selectedRow_ = -1;
  RefreshCounts();
  Refresh();
}

void CKP4LocalizationIdenticalPointsScreen::ShowLayerPoints(Localizing::CandidateList wgs,
                                                            Localizing::CandidateList local) {
  wgsPoints_ = std::move(wgs);
  localPoints_ = std::move(local);
  RefreshCounts();
}

void CKP4LocalizationIdenticalPointsScreen::RefreshCounts() {
  wgsCount_->SetTextAndHint(eC_String(Localizing::WgsCountText(wgsPoints_, kContext)), eC_String());
  localCount_->SetTextAndHint(eC_String(Localizing::LocalCountText(localPoints_, kContext)), eC_String());
  computed_->SetTextAndHint(eC_String(Localizing::ComputedWithText(
                                wgsPoints_, localPoints_, Model().localization.pairs.size(), kContext)),
                            eC_String());
}

std::wstring CKP4LocalizationIdenticalPointsScreen::TypeText(const SCREEN_MODEL::IdenticalPoint& point) {
  if (point.useForPlane && point.useForHeight) return Text(L"H+V");
  if (point.useForPlane) return Text(L"H only");
  if (point.useForHeight) return Text(L"V only");
  return Text(L"Off");
}

std::wstring CKP4LocalizationIdenticalPointsScreen::ResidualText(const SCREEN_MODEL::IdenticalPoint& point) {
  wchar_t text[96];
  std::swprintf(text, sizeof text / sizeof text[0], L"%.1f %.1f %.1f", point.residualNorth * 1000.0,
                point.residualEast * 1000.0, point.residualHeight * 1000.0);
  return text;
}

std::wstring CKP4LocalizationIdenticalPointsScreen::GetWgsCountText() const {
  return wgsCount_->GetLabel()->GetText().ToWide();
}
std::wstring CKP4LocalizationIdenticalPointsScreen::GetLocalCountText() const {
  return localCount_->GetLabel()->GetText().ToWide();
}
std::wstring CKP4LocalizationIdenticalPointsScreen::GetComputedText() const {
  return computed_->GetLabel()->GetText().ToWide();
}

bool LocalizationPointsScreenRegistered() { return registered && pairsState; }
