#include "Screens/SystemToolsScreens/HeapsViewerScreen.h"

#include <exception>

#include "Commands/CommandWithHandler.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ColumnModel.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SystemToolsScreens/HeapRows.h"
#include "Utils/Logging/Log.h"

using namespace SystemToolsScreens;

namespace {

constexpr const wchar_t* kContext = L"HeapsViewer";
constexpr int kVisibleRows = 6;

[[maybe_unused]] const bool registered = RegisterScreen(
    HeapsViewerScreen::kScreenId, kContext, &CreateScreen<HeapsViewerScreen>, ScreenStyles::kSettings, 1);

HeapsViewerScreen::HeapSource& Source() {
  static HeapsViewerScreen::HeapSource source;
  return source;
}

std::wstring Text(const wchar_t* text) { return ScreenBases::Text(text, kContext).Text.ToWide(); }

}  // namespace

void HeapsViewerScreen::SetHeapSource(HeapSource source) { Source() = std::move(source); }

HeapsViewerScreen::HeapsViewerScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  builder->AddCommandButton(ScreenBases::Text(L"Dump to log", kContext),
                            CGUICommandPtr(new Commands::CommandWithHandler([this] { DumpToLog(); })));
  builder->AddCommandButton(ScreenBases::Text(L"Refresh panel", kContext),
                            CGUICommandPtr(new Commands::CommandWithHandler([this] { RefreshPanel(); })));
  grid.SetRowGapLarge();
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  panel_ = builder->AddPanel(kVisibleRows, false, nullptr);
  builder->PopColumnWidth();
  if (panel_) panel_->SetNavigator(GetPanelNavigator());
  RefreshPanel();
  if (panel_)
    if (const ColumnModelPtr& columns = panel_->GetColumnModel()) {
      columns->SetColumnWidth(0, 200);
      columns->SetColumnWidth(1, 80);
      columns->SetColumnWidth(2, columns->totalWidth - 280);
      panel_->SetModel(tableModel_.get());
    }
  grid.Arrange();
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshMs);
}

HeapsViewerScreen::~HeapsViewerScreen() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  if (panel_) panel_->SetModel(nullptr);
}

void HeapsViewerScreen::DoAnimate(const eC_Value&) {
  // A failing collection goes on to the kit's timer pass, which logs it.
  RefreshPanel();
}

void HeapsViewerScreen::Collect() {
  heaps_.clear();
  if (Source())
    Source()(heaps_);
  else
    Util::GetHeapStatistics(heaps_);
}

void HeapsViewerScreen::LogHeaps() const {
  for (const std::string& line : HeapRows::LogLines(heaps_)) Util::Log(line, true, Util::LogDefault);
}

void HeapsViewerScreen::DumpToLog() {
  Collect();
  LogHeaps();
}

void HeapsViewerScreen::RefreshPanel() {
  Collect();
  LogHeaps();
  auto model = std::make_shared<CGUITableModel>();
  for (const wchar_t* column : {L"Name", L"Count", L"Size"}) model->AddColumn(eC_String(column));
  HeapRows::Formats formats;
  formats.name = Text(L"%1$x : %2%");
  formats.count = Text(L"%1%");
  formats.size = Text(L"%1% k");
  for (const HeapRow& row : HeapRows::Rows(heaps_, formats)) {
    const int index = model->AddRow();
    model->SetItem(index, 0, new CKP4ModelItemText(eC_String(row.name.c_str())));
    model->SetItem(index, 1, new CKP4ModelItemText(eC_String(row.count.c_str())));
    model->SetItem(index, 2, new CKP4ModelItemText(eC_String(row.size.c_str())));
  }
  // The panel lets the old model go before it is freed.
  if (panel_) panel_->SetModel(model.get());
  tableModel_ = std::move(model);
}
