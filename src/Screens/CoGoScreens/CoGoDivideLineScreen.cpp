/*
 * Divides a segment by a point count or by a spacing, with one stored mode deciding which of the
 * two values is used. The constructor builds the rows, links an observer to the mode buttons for
 * the greying, and then calls Compute, which leaves the named points in points_ or nothing at all.
 * Calculate reuses that list for the preview and for creating points. The observer touches only
 * the two fields' look; Compute reads the mode from the settings.
 */
#include "Screens/CoGoScreens/CoGoDivideLineScreen.h"

#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/CAbstractRadioButtonGroup.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/CoGoScreens/CoGoTasks.h"

namespace {

const CoGoPointSettings kPoint1 = CoGoPointSettings::Of("Stng/Cogo/DivideLine/Point1");
const CoGoPointSettings kPoint2 = CoGoPointSettings::Of("Stng/Cogo/DivideLine/Point2");
const char kNumber[] = "Stng/Cogo/DivideLine/PointNumber";
const char kIncrement[] = "Stng/Cogo/DivideLine/PointIncrement";

const bool registered = RegisterScreen(CoGoDivideLineScreen::kScreenId, L"Divide Line", &CreateScreen<CoGoDivideLineScreen>, 8, 0);

// The two radio buttons' setting paths end in the words stored here. Any text other than
// "PointNumber" counts as increment mode, in line with GreyByMode, where any index but 0 does.
bool NumberMode() {
  return Settings::GetValueTextById("Stng/Cogo/DivideLine/PointNumberOrIncrement") == L"PointNumber";
}

}  // namespace

// Passes changes of the mode group on to GreyByMode. It is nested in the screen so that it can
// reach the private modes_ and GreyByMode.
class CoGoDivideLineScreen::CSelectPointCountObserver : public CGUIObserver {
 public:
  explicit CSelectPointCountObserver(CoGoDivideLineScreen& screen) : screen_(screen) {}
  using CGUIObserver::OnNotification;
  // Only the mode group's own word counts.
  void OnNotification(const CGUIValue&, CGUIObject* sender) override {
    Changed(dynamic_cast<CAbstractRadioButtonGroup*>(sender));
  }
  void OnNotification() override { Changed(screen_.modes_); }

 private:
  // 0 ("Numer of Points") frees NP and greys PI; any other index, none chosen included, the other way.
  void Changed(CAbstractRadioButtonGroup* group) {
    // The group is null when the sender is not a radio group or the screen has none; the greying
    // then stays as it is.
    if (group) screen_.GreyByMode(static_cast<int>(group->IndexOfSelected()));
  }
  // The screen owns the observer through countObserver_, so this reference stays valid for the
  // observer's whole life.
  CoGoDivideLineScreen& screen_;
};

CoGoDivideLineScreen::CoGoDivideLineScreen(const ScreenCreateArgs& args)
    : BaseCoGoScreen(args), countObserver_(std::make_unique<CSelectPointCountObserver>(*this)) {
  context_ = eC_String(L"Divide Line");
  GridLayout& grid = builder->GetGrid();
  AddLayerAndChart(IMG_CONTROLS_COGO_BIG_DIVIDELINE);
  AddPointRow(L"P1", kPoint1);
  grid.NextRow();
  AddPointRow(L"P2", kPoint2);
  grid.NextRow();
  AddRowCaption(Localization::TranslatedText(L""));
  CKP4RadioButtonControl* numberMode =
      builder->AddRadioButton(Text(L"Numer of Points"), "Stng/Cogo/DivideLine/PointNumberOrIncrement/PointNumber");
  grid.NextRow();
  AddRowCaption(Localization::TranslatedText(L""));
  builder->AddRadioButton(Text(L"Point Increment"), "Stng/Cogo/DivideLine/PointNumberOrIncrement/PointIncrement");
  grid.NextRow();
  builder->PushColumnWidth(GetNarrowColumnWidth());
  // Both fields must be set before the observer is first told below: GreyByMode does nothing while
  // either is null, and the first greying would be lost.
  number_ = AddValueRow(L"NP", kNumber, true);
  increment_ = AddValueRow(L"PI", kIncrement, true);
  builder->PopColumnWidth();
  modes_ = numberMode ? numberMode->GetGroup() : nullptr;
  if (modes_) {
    modes_->AddObserver(countObserver_.get());
    // Told once at once, so that the greying follows the group's stored choice.
    countObserver_->OnNotification(CGUIValue(), modes_);
  }
  const bool solved = Compute();
  AddCreateButton(solved);
  if (tooMany_) {
    SetStatusText(Text(L"Too many points: at most 10000 points can be made on one line").Text);
  }
  grid.Arrange();
}

CoGoDivideLineScreen::~CoGoDivideLineScreen() {
  // This body runs before the members are destroyed, so the group lets go of the observer while it
  // still exists.
  if (modes_) modes_->RemoveObserver(countObserver_.get());
}

// 0 the number mode; the increment mode otherwise.
void CoGoDivideLineScreen::GreyByMode(int selectedIndex) {
  if (!number_ || !increment_) return;
  // The two calls are exact opposites, so one field is greyed and the other free, whatever the
  // index.
  number_->SetGrayedOut(selectedIndex != 0);
  increment_->SetGrayedOut(selectedIndex == 0);
}

bool CoGoDivideLineScreen::Compute() {
  // Emptied first, so that each early return below leaves neither old points nor an old "too many"
  // mark.
  points_.clear();
  tooMany_ = false;
  LoadPointFromSettings(p1_, kPoint1);
  LoadPointFromSettings(p2_, kPoint2);
  CoordPoint a = p1_, b = p2_;
  if (!PointsToPlane({&a, &b})) return false;
  // The points take P1's height: P2 gives the line's direction and length alone.
  b.SetElevation(0);
  const bool numberMode = NumberMode();
  // One number with two meanings: 4 is a count of points in number mode and a distance between
  // points in increment mode.
  const double value = ReadDoubleSetting(numberMode ? kNumber : kIncrement);
  CoGo::PointList plane;
  const CoGoScreens::DivideOutcome outcome = CoGoScreens::DivideSegment(a, b, numberMode, value, plane);
  // Set before the return below, because the constructor picks its message by it after a failed
  // Compute.
  tooMany_ = outcome == CoGoScreens::DivideOutcome::kTooManyPoints;
  if (outcome != CoGoScreens::DivideOutcome::kSolved) return false;
  // Converted once, here, on copies: a second Calculate must not convert again.
  if (!PointsFromPlane(plane)) return false;
  for (std::size_t i = 0; i < plane.size(); ++i) {
    // The name depends on the position and the total, so it can be made only once the list is
    // complete: for five points i runs from 0 to 4 with a total of 5.
    points_.push_back({CoGoScreens::DivisionPointName(static_cast<int>(i), static_cast<int>(plane.size()), numberMode,
                                                      value),
                       plane[i]});
  }
  return true;
}

bool CoGoDivideLineScreen::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) {
  // Without a solution the chart still shows the two given points, never a result.
  if (!HasResult() && (create || !InputsReachedPlane())) return false;
  if (create) {
    std::vector<CoordPoint> points;
    // Only the coordinates are passed for creation; the names reach the map through the selection.
    for (const MapControl::NamedPoint& named : points_) points.push_back(named.coordinate);
    if (!points.empty() && !CreateResultPoints(points)) return false;
  }
  selection.taskCode = 10;
  selection.second.push_back({L"P1_cogo", p1_});
  selection.second.push_back({L"P2_cogo", p2_});
  // Adds nothing after a failed Compute, as points_ is then empty.
  selection.first.insert(selection.first.end(), points_.begin(), points_.end());
  showOnMap = true;
  return true;
}
