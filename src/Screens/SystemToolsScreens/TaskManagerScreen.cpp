/*
 * Lists CPU load by thread name in a two-column table refreshed on a timer. The constructor builds
 * the panel and picks the period, DoInitialize binds the table model to the panel, OnActivate
 * fills it and DoAnimate repeats that on the timer. The figures come through the installed
 * Statistics functions, by default those of ThreadStatistics. While the CPU-loading log category
 * is on, the screen only reads the usage; while it is off, the screen also runs the idle thread
 * and triggers the updates itself.
 */
#include "Screens/SystemToolsScreens/TaskManagerScreen.h"

#include <cstdio>

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ColumnModel.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Text/TextConversion.h"

namespace {

constexpr int kVisibleRows = 12;

[[maybe_unused]] const bool registered =
    RegisterScreen(TaskManagerScreen::kScreenId, L"Task Viewer", &CreateScreen<TaskManagerScreen>,
                   ScreenStyles::kSettings, 1);

TaskManagerScreen::Statistics ProgramStatistics() {
  TaskManagerScreen::Statistics statistics;
  statistics.update = [] { ThreadStatistics::Instance().UpdateThreads(); };
  statistics.usage = [](std::map<std::string, double>& usage) { ThreadStatistics::Instance().GetCpuUsage(usage); };
  statistics.startIdle = [] { ThreadStatistics::Instance().StartIdleThread(); };
  statistics.stopIdle = [] { ThreadStatistics::Instance().StopIdleThread(); };
  statistics.cpuLoadingLogged = [] { return Util::Logger::Instance().IsCategoryEnabled(Util::LogCpuLoading); };
  return statistics;
}

TaskManagerScreen::Statistics& Installed() {
  static TaskManagerScreen::Statistics statistics = ProgramStatistics();
  return statistics;
}

}  // namespace

// Functions left empty are taken from the program's set, not from the set installed before.
void TaskManagerScreen::SetStatistics(Statistics statistics) {
  Statistics program = ProgramStatistics();
  if (!statistics.update) statistics.update = std::move(program.update);
  if (!statistics.usage) statistics.usage = std::move(program.usage);
  if (!statistics.startIdle) statistics.startIdle = std::move(program.startIdle);
  if (!statistics.stopIdle) statistics.stopIdle = std::move(program.stopIdle);
  if (!statistics.cpuLoadingLogged) statistics.cpuLoadingLogged = std::move(program.cpuLoadingLogged);
  Installed() = std::move(statistics);
}

// %g gives up to six significant digits and drops trailing zeros: 12.5 stays "12.5", 3.0 becomes
// "3" and 0.1234567 becomes "0.123457". Such a text fits well within the 32 characters.
std::wstring TaskManagerScreen::LoadText(double load) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", load);
  return Util::Utf8ToWide(text);
}

TaskManagerScreen::TaskManagerScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), tableModel_(std::make_unique<CGUITableModel>()) {
  bottomLine = BottomLineButtons::MakeBackApplyVariant2();
  const StylesGen::ILayout list = controlTemplates.GetLayout_List();
  GridLayout& grid = builder->GetGrid();
  grid.Init(list, GetWidth(), GetHeight());
  builder->PushColumnWidth(list.GetButtonWidthWhole());
  const StylesGen::IPanel panel = controlTemplates.GetPanelWithNarrowHeader();
  panel_ = builder->AddPanel(kVisibleRows, true, &panel.Storage());
  builder->PopColumnWidth();
  grid.Arrange();
  if (panel_) {
    panel_->SetNavigator(GetPanelNavigator());
    // As the program's other lists: a page fills the left table first, then the right one.
    panel_->ColumnMajor = true;
  }
  if (Installed().cpuLoadingLogged()) {
    periodMs_ = kLoggedPeriodMs;
  } else {
    Installed().startIdle();
    periodMs_ = kOwnPeriodMs;
  }
  CGUITimer::Instance().AddAnimationCallback(this, periodMs_);
}

TaskManagerScreen::~TaskManagerScreen() {
  // Comes first, so that no refresh is started by the timer while the screen is being taken down.
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  // Decided by the category's state now, as the start was by its state at opening.
  if (!Installed().cpuLoadingLogged()) Installed().stopIdle();
  // The panel was given a raw pointer to the model, which tableModel_ deletes once this body ends.
  if (panel_) panel_->SetModel(nullptr);
}

void TaskManagerScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  // Columns are added only to a model without them, so a repeated initialisation does not double
  // them.
  if (tableModel_->GetNumberOfColumns() == 0) {
    tableModel_->AddColumn(eC_String(L"Task"));
    tableModel_->AddColumn(eC_String(L"CPU"));
  }
  if (!panel_) return;
  panel_->SetModel(tableModel_.get());
  if (const ColumnModelPtr& columns = panel_->GetColumnModel()) {
    columns->SetColumnWidth(0, 334);
    columns->SetColumnWidth(1, 60);
  }
  panel_->SetModel(tableModel_.get());
  panel_->SetRowsValue(true);
}

void TaskManagerScreen::OnActivate() {
  CKP4BaseScreen::OnActivate();
  // Fills the table on activation; otherwise it would stay empty until the first timer period has
  // passed.
  DoAnimate(eC_Value(1));
}

void TaskManagerScreen::DoAnimate(const eC_Value&) {
  if (!Installed().cpuLoadingLogged()) Installed().update();
  std::map<std::string, double> usage;
  Installed().usage(usage);
  const int count = static_cast<int>(usage.size());
  const int rows = tableModel_->GetNumberOfRows();
  // The row count is fitted to the map before the cells are written: with 10 rows and 7 names,
  // rows 7 to 9 are removed; with 5 rows and 7 names, two are added.
  if (rows > count) tableModel_->RemoveRows(count, rows - count);
  for (int i = rows; i < count; ++i) tableModel_->AddRow();
  int row = 0;
  // std::map iterates by key, so the rows are in name order and a new name shifts those after it;
  // the name cells are therefore rewritten along with the loads.
  for (const auto& [name, load] : usage) {
    tableModel_->SetItem(row, 0, new CKP4ModelItemText(eC_String(Util::Utf8ToWide(name).c_str())));
    tableModel_->SetItem(row, 1, new CKP4ModelItemText(eC_String(LoadText(load).c_str())));
    ++row;
  }
  if (panel_) panel_->SetModel(tableModel_.get());
}
