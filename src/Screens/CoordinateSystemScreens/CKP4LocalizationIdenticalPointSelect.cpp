/*
 * Lets the user pair a point of the WGS84 layer with one of the local layer and stores the pair in
 * the shared localization model. The constructor reads both candidate lists and lays out the
 * controls; DoInitialize then fills the tables and, when the model's selectedPair is a valid
 * index, preselects that pair. From then on wgsRow_ and localRow_ hold the chosen list indices,
 * with -1 for no choice. The right bottom button stores the selection and then switches to the
 * points screen, while the left one switches without storing.
 */
#include "Screens/CoordinateSystemScreens/CKP4LocalizationIdenticalPointSelect.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItemValueObserver.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Window/CKP4Window.h"
#include "Coordinates/CoordinateFormats.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/LocalizationTexts.h"

using namespace CoordSystemScreens;

namespace {

constexpr const wchar_t* kContext = L"Identical Point";
// Radians per degree: 180 times this is 3.14159.
constexpr double kDegree = 0.017453292519943295;
constexpr int kGeodeticType = 2;
constexpr int kLocalType = 4;

Localization::TranslatedText Text(const wchar_t* text) {
  return Localization::TranslatedText(eC_String(Localizing::Translated(text, kContext)));
}

SCREEN_MODEL::LocalizationModel& Model() { return SCREEN_MODEL::GetLocalizationModel(); }

// The sign is tested before the cast, since -1 as a size_t would be a huge number. For an empty
// list no index is valid, so callers need no separate test for that.
bool ValidIndex(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

const bool registered = RegisterScreen(kIdenticalPoint, L"Identical Point", &CreateScreen<CKP4LocalizationIdenticalPointSelect>, 8, 0);

}  // namespace

CKP4LocalizationIdenticalPointSelect::CKP4LocalizationIdenticalPointSelect(const ScreenCreateArgs& args)
    : BaseScreenWithModel(args),
      wgsTable_(std::make_unique<CGUITableModel>()),
      localTable_(std::make_unique<CGUITableModel>()) {
  // "Select": the pair is stored, then the points screen fits again.
  bottomLine.right.SetCommand(CGUICommandPtr(new ModifyIdenticalPointCommand(this)));
  bottomLine.right.caption = Text(L"Select").Text;
  // Left leaves without StoreSelection, so the model's pairs stay as they were.
  bottomLine.left.SetSwitchToScreen(kLocalizationPoints, kBack);
  SCREEN_MODEL::LocalizationModel& model = Model();
  // Cleared on opening already and not only on storing, so that it is also off after leaving by
  // the left button.
  model.pairChoicePending = false;
  // Both lists must be read before DoInitialize, which makes the table rows from them; a row's
  // number is an index into its list.
  ReadLayerPoints(model.wgsLayerId, wgsPoints_);
  ReadLayerPoints(model.localLayerId, localPoints_);

  GridLayout& grid = builder->GetGrid();
  // Each half: its caption and its row view, then its table, 20 short of a half-width button.
  const float width = layout.GetButtonWidthHalf();
  const float caption = layout.GetButtonWidthOneSixth();
  builder->PushRowHeight(layout.GetLabelHeight());
  builder->PushColumnWidth(caption);
  builder->AddLabel(Text(L"WGS84"));
  // Caption and row view together are as wide as the panel below them: with a half of 400 and a
  // sixth of 130 the view gets 250, and 130 + 250 is the panel's 380.
  builder->PushColumnWidth(width - caption - 20);
  CKP4TableRow* wgsView = builder->AddSelectedRowTable();
  builder->PushColumnWidth(10);
  builder->AddLabel(Localization::TranslatedText(eC_String(L"|")));
  builder->PushColumnWidth(caption);
  builder->AddLabel(Text(L"Local"));
  builder->PushColumnWidth(width - caption - 20);
  CKP4TableRow* localView = builder->AddSelectedRowTable();
  grid.NextRow();
  // Names are short, the coordinates take the rest of each table.
  const auto addPanel = [&](CKP4TableRow* view, int* row) {
    builder->PushColumnWidth(width - 20);
    CKP4PanelControl* panel = builder->AddPanel(9, false, &controlTemplates.GetPanel().Storage());
    panel->SetNavigator(GetPanelNavigator());
    panel->AttachSelectedRowView(view);
    AddModelItemValueObserver<int>(*panel, row, {});
    panel->GetColumnModel()->SetColumnCount(2);
    // Each of the panel's two tables is half of it; two fifths of one hold the "Names" caption whole.
    const float table = (width - 20) / 2;
    // For a panel of 380 each table is 190 wide and its columns are 76 and 114.
    panel->GetColumnModel()->SetColumnWidth(0, table * 0.4f);
    panel->GetColumnModel()->SetColumnWidth(1, table * 0.6f);
    return panel;
  };
  wgsPanel_ = addPanel(wgsView, &wgsRow_);
  builder->PushColumnWidth(10);
  builder->AddLabel(Localization::TranslatedText(eC_String(L"|")));
  localPanel_ = addPanel(localView, &localRow_);
  grid.NextRow();
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  plane_ = builder->AddCheckBox(Text(L"Use for plain"));
  height_ = builder->AddCheckBox(Text(L"Use for height"));
  grid.Arrange();
}

CKP4LocalizationIdenticalPointSelect::~CKP4LocalizationIdenticalPointSelect() = default;

int CKP4LocalizationIdenticalPointSelect::ReadLayerPoints(const GUID& layerId, Localizing::CandidateList& list) {
  // The qualification is needed: the bare name would find this member function and call it without
  // end.
  return Localizing::ReadLayerPoints(layerId, list);
}

CKP4LocalizationIdenticalPointSelect::ModifyIdenticalPointCommand::ModifyIdenticalPointCommand(
    CKP4LocalizationIdenticalPointSelect* screen)
    : Commands::SwitchToScreen(kLocalizationPoints, nullptr, kForward), screen_(screen) {}

void CKP4LocalizationIdenticalPointSelect::ModifyIdenticalPointCommand::Do() {
  // Stored before the switch, so that the points screen finds the pair in the model when it opens.
  // The switch follows even when StoreSelection had nothing complete to store.
  if (screen_) screen_->StoreSelection();
  Commands::SwitchToScreen::Do();
}

void CKP4LocalizationIdenticalPointSelect::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  // The parameter is empty after the move, which is why the base class is given saved_ at the end.
  saved_ = std::move(dto);
  FillPointTable(wgsPanel_, *wgsTable_, wgsPoints_, true);
  FillPointTable(localPanel_, *localTable_, localPoints_, false);
  const SCREEN_MODEL::LocalizationModel& model = Model();
  // A new pair starts with both uses ticked; only an existing pair brings its own settings.
  bool plane = true, height = true;
  if (ValidIndex(model.selectedPair, model.localization.pairs.size())) {
    const SCREEN_MODEL::IdenticalPoint& point = model.localization.pairs[static_cast<std::size_t>(model.selectedPair)];
    plane = point.useForPlane;
    height = point.useForHeight;
  }
  plane_->SetChecked(plane);
  height_->SetChecked(height);
  if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
  CKP4BaseScreen::DoInitialize(saved_);
}

// Fills one side's table model and attaches it to the panel. It appends columns and rows and
// clears nothing, so it expects an empty model. Rows are added in list order, one for each
// candidate, which keeps row number and list index equal.
void CKP4LocalizationIdenticalPointSelect::FillPointTable(CKP4PanelControl* panel, CGUITableModel& model,
                                                          const Localizing::CandidateList& list, bool geodetic) {
  model.AddColumn(Text(L"Names").Text);
  model.AddColumn(Text(L"Coords").Text);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const CoordPoint& p = list[i].point;
    std::wstring first, second, third;
    if (geodetic) {
      // Latitude and longitude are converted from degrees to radians for the formatter, while the
      // height is passed unchanged.
      FormatCoordinateText(p.GetLatitude() * kDegree, p.GetLongitude() * kDegree, p.GetHeight(), first, second, third,
                           kGeodeticType, false);
    } else {
      FormatCoordinateText(p.GetNorth(), p.GetEast(), p.GetHeight(), first, second, third, kLocalType, false);
    }
    const int row = model.AddRow();
    // One line per row: the panel's rows are one text line high.
    const std::wstring cells[] = {list[i].name, first + L" " + second + L" " + third};
    for (int column = 0; column < 2; ++column) {
      auto* item = new CKP4ModelItemText(eC_String(cells[column]));
      // Both cells of a row carry the same list index, so the value does not depend on which
      // column is tapped.
      item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<int>(static_cast<int>(i))));
      model.SetItem(row, column, item);
    }
  }
  panel->SetModel(&model);
  panel->ShowRow(0);
  // The panel marks its first row; only a preselection by name or a tap chooses one.
  (geodetic ? wgsRow_ : localRow_) = -1;
  // Has to follow the reset to -1 above, which would otherwise wipe out the row found here.
  SelectRowOfChosenPoint(panel, geodetic);
}

// Looks the edited pair's point up by name and not by its stored index, since the layer may have
// been read with other contents this time. With several points of one name the first is taken;
// with no match, or no pair being edited, the row stays -1.
void CKP4LocalizationIdenticalPointSelect::SelectRowOfChosenPoint(CKP4PanelControl* panel, bool wgsSide) {
  const SCREEN_MODEL::LocalizationModel& model = Model();
  if (!ValidIndex(model.selectedPair, model.localization.pairs.size())) return;
  const SCREEN_MODEL::IdenticalPoint& point = model.localization.pairs[static_cast<std::size_t>(model.selectedPair)];
  const Localizing::CandidateList& list = wgsSide ? wgsPoints_ : localPoints_;
  const std::wstring& name = wgsSide ? point.wgsName : point.localName;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].name != name) continue;
    // The row is both marked in the panel and written to the member, which is what StoreSelection
    // reads.
    panel->SelectRow(static_cast<int>(i));
    (wgsSide ? wgsRow_ : localRow_) = static_cast<int>(i);
    return;
  }
}

// Writes the choice into the model, either over the edited pair or as a new one. Both sides need a
// valid row: with wgsRow_ 3 and localRow_ -1 it returns with the model untouched.
void CKP4LocalizationIdenticalPointSelect::StoreSelection() {
  const bool plane = plane_->IsChecked();
  const bool height = height_->IsChecked();
  if (!ValidIndex(wgsRow_, wgsPoints_.size()) || !ValidIndex(localRow_, localPoints_.size())) return;
  SCREEN_MODEL::LocalizationModel& model = Model();
  std::vector<SCREEN_MODEL::IdenticalPoint>& points = model.localization.pairs;
  const Localizing::IdenticalPointCandidate& wgs = wgsPoints_[static_cast<std::size_t>(wgsRow_)];
  const Localizing::IdenticalPointCandidate& local = localPoints_[static_cast<std::size_t>(localRow_)];
  // The local candidate goes first. Both arguments have the same type, so the compiler would not
  // notice a swap.
  SCREEN_MODEL::IdenticalPoint chosen = Localizing::MakeIdenticalPoint(local, wgs);
  chosen.wgsIndex = wgsRow_;
  chosen.localIndex = localRow_;
  chosen.useForPlane = plane;
  chosen.useForHeight = height;
  // With selectedPair 1 and three pairs the second is replaced and three remain; with -1 the new
  // pair is appended as the fourth.
  if (ValidIndex(model.selectedPair, points.size())) {
    SCREEN_MODEL::IdenticalPoint& edited = points[static_cast<std::size_t>(model.selectedPair)];
    // The residuals stay for the next fit to replace.
    chosen.residualNorth = edited.residualNorth;
    chosen.residualEast = edited.residualEast;
    chosen.residualHeight = edited.residualHeight;
    // Replaces the whole element, so whatever is to survive from the old pair must be copied into
    // chosen before this.
    edited = chosen;
  } else {
    points.push_back(chosen);
  }
  model.pairChoicePending = false;
}

bool IdenticalPointScreenRegistered() { return registered; }
