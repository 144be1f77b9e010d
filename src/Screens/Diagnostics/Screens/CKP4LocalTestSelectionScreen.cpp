#include "Screens/Diagnostics/Screens/CKP4LocalTestSelectionScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Window/CKP4Window.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"

namespace Diagnostics {
namespace {

const Localization::ContextTexts Caption(L"Diagnostics");

const bool registered = RegisterScreen(CKP4LocalTestSelectionScreen::kScreenId, L"Diagnostics", &CreateScreen<CKP4LocalTestSelectionScreen>, 8, 1);

}  // namespace

CKP4LocalTestSelectionScreen::CKP4LocalTestSelectionScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  // The bottom line keeps its own text here, not the hint of the focused test button.
  if (CKP4Window* window = GetMainWindow()) window->SetHintFlag(false);
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight() * 0.8333333333333334f);
  if (Core::GetControllingMode() == 1) {
    BuildFullList();
  } else {
    BuildShortList();
  }
  builder->GetGrid().Arrange();

  BottomLineButtons record;
  record.left.caption = Caption(L"Back").Text;
  record.left.imageId = 17;
  record.left.command = CGUICommandPtr(new Commands::SwitchToScreen(kHardwareStatusScreenId, nullptr, 2));
  record.right.caption = Caption(L"").Text;
  record.right.imageId = 18;
  record.right.shown = false;
  bottomLine = record;
}

CKP4LocalTestSelectionScreen::~CKP4LocalTestSelectionScreen() { CKP4LocalTestsModel::GetInstance().Save(true); }

void CKP4LocalTestSelectionScreen::OnActivate() { CKP4LocalTestsModel::GetInstance().Load(true); }

void CKP4LocalTestSelectionScreen::OnDeactivate() { CKP4LocalTestsModel::GetInstance().Save(true); }

void CKP4LocalTestSelectionScreen::BuildFullList() {
  GridLayout& grid = builder->GetGrid();
  const float half = layout.GetButtonWidthHalf();
  const float quarter = layout.GetButtonWidthQuarter();
  struct Cell {
    const wchar_t* caption;
    int screenId;
    float width;
  };
  const std::vector<std::vector<Cell>> rows = {
      {{L"Speaker Test", 80, half}, {L"GSM Test", 72, quarter}, {L"LED Test", 76, quarter}},
      {{L"Microphone Test", 79, half}, {L"Top Camera Test", 83, half}},
      {{L"Headset SP Test", 74, half}, {L"Bottom Camera Test", 68, half}},
      {{L"Headset Mic Test", 73, half}, {L"Compass Test", 70, half}},
      {{L"Levels Test", 77, half}, {L"Video Test", 84, half}},
      {{L"Keypads Test", 75, half}, {L"Charger Test", 69, quarter}, {L"Ethernet Test", 71, quarter}},
      {{L"Test Results", 82, half}, {L"Test Client", 81, half}},
  };
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (const Cell& cell : rows[row]) {
      builder->PushColumnWidth(cell.width);
      builder->AddButton(Caption(cell.caption), cell.screenId);
    }
    if (row == 5) grid.SetRowGapSmall();
    grid.NextRow();
  }
}

void CKP4LocalTestSelectionScreen::BuildShortList() {
  GridLayout& grid = builder->GetGrid();
  builder->AddButton(Caption(L"Speaker Test"), 80);
  builder->AddButton(Caption(L"Test Client"), 81);
  grid.NextRow();
  for (const auto& [caption, screenId] : {std::make_pair(L"Microphone Test", 79), std::make_pair(L"Headset SP Test", 74),
                                          std::make_pair(L"Headset Mic Test", 73), std::make_pair(L"Keypads Test", 75),
                                          std::make_pair(L"LED Test", 76), std::make_pair(L"Test Results", 82)}) {
    builder->AddButton(Caption(caption), screenId);
    grid.NextRow();
  }
}

}  // namespace Diagnostics

bool DiagnosticsSelectionScreenRegistered() { return Diagnostics::registered; }
