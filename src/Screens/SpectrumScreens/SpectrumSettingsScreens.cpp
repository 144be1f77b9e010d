/*
 * Builds four settings screens whose controls are bound to setting paths, so the constructors do
 * nearly all the work. A small helper translates captions in the screen's context and passes cells
 * to the screen's builder row by row; its last call arranges the grid. Only one screen changes
 * after that: it adds or removes a button with the device's test mode, in the constructor and
 * again on each activation.
 */
#include "Screens/SpectrumScreens/SpectrumSettingsScreens.h"

#include <string>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Screens/SpectrumScreens/SpectrumScreenIds.h"
#include "Screens/SpectrumScreens/SpectrumScreenTexts.h"

namespace {

constexpr int kHarmonicsScreen = 124;
// Two of the screens below bind this title and the sample count, so a change made in one is a
// change to the other's value too.
constexpr const char* kTitle = "Stng/Gnss/Spectrum/Title";
constexpr const char* kSamples = "Stng/Gnss/Spectrum/SamplesNumber";
constexpr const char* kRecordInSd = "Stng/Share/Spectrum/RecordInSDMemory";

// Without a device manager the answer is false, so the screen opens without the extra button. The
// state is asked for anew on each call.
bool IsTestMode() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices != nullptr && devices->GetSystemState().IsTestMode();
}

// Rows of two half-width cells.
class Rows {
 public:
  // Keeps a reference to the builder and the bare context pointer, so both must outlive the
  // helper; here it is a constructor's local variable and the context a literal. The cell size is
  // pushed before any cell is added.
  Rows(ScreenBuilder& builder, const StylesGen::ILayout& layout, const wchar_t* context)
      : builder_(builder), context_(context) {
    builder_.PushColumnWidth(layout.GetButtonWidthHalf());
    builder_.PushRowHeight(layout.GetButtonHeight());
  }
  // With the hint the language file gives, which the bottom line shows for the focused control.
  Localization::TranslatedText Caption(const wchar_t* text) const {
    return Localization::Translate(eC_String(text), eC_String(context_));
  }
  void Value(const wchar_t* caption, const char* setting) { builder_.AddValueButton(Caption(caption), setting, 0); }
  // Takes a std::string, unlike Value, because one caller joins the setting's path from two parts.
  void Check(const wchar_t* caption, const std::string& setting) { builder_.AddBoundCheckBox(Caption(caption), setting); }
  CKP4ButtonControl* Menu(const wchar_t* caption, int screenId) { return builder_.AddMenuButton(Caption(caption), screenId); }
  void Next() { builder_.GetGrid().NextRow(); }
  void Done() { builder_.GetGrid().Arrange(); }

 private:
  ScreenBuilder& builder_;
  const wchar_t* context_;
};

}  // namespace

CKP4InterferenceSpectrum::CKP4InterferenceSpectrum(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  Rows rows(*builder, layout, L"Spectrum Settings");
  rows.Value(L"Title", kTitle);
  rows.Next();
  rows.Value(L"Spectrum Samples", kSamples);
  rows.Menu(L"Freq. Harmonics (MHz)", kHarmonicsScreen);
  rows.Next();
  rows.Value(L"Record Period", "Stng/Gnss/Spectrum/SpectrumPeriod");
  rows.Menu(L"What to Record", SpectrumScreenIds::kWhatToRecord);
  rows.Next();
  rows.Check(L"Record in SD Card", kRecordInSd);
  rows.Done();
}

CKP4SpectrumSettings::CKP4SpectrumSettings(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  Rows rows(*builder, layout, L"Spectrum Set.");
  rows.Value(L"Title", kTitle);
  rows.Next();
  rows.Value(L"Samples to Average", kSamples);
  rows.Menu(L"Freq. Harmonics (MHz)", kHarmonicsScreen);
  rows.Next();
  rows.Value(L"How Many", "Stng/Gnss/Spectrum/SpectrumHowMany");
  rows.Value(L"How Often", "Stng/Gnss/Spectrum/SpectrumHowOften");
  rows.Next();
  rows.Menu(L"What to Record", SpectrumScreenIds::kWhatToRecord);
  // Must be read before Next, while the row of "What to Record" is still the current one;
  // ShowCombinations uses it as an index into the grid's rows.
  combinationsRow_ = builder->GetGrid().currentRow;
  rows.Next();
  rows.Check(L"Record in SD Card", kRecordInSd);
  rows.Value(L"Graph slices", "Stng/Gnss/Spectrum/SpectrumGraphSlices");
  rows.Next();
  rows.Check(L"Share via FTP Server", "Stng/Share/Spectrum/UploadToFTPServer");
  rows.Menu(L"FTP Server Settings", SpectrumScreenIds::kUploadSettings);
  rows.Done();
  bottomLine.SetFirstOption(true);
  // Comes after Done, when all the other rows exist. Outside the test mode this returns at once,
  // since there is no button yet.
  ShowCombinations(IsTestMode());
}

bool CKP4SpectrumSettings::IsCombinationsShown() const { return combinations_ != nullptr; }

// Outside the test mode the row holds "What to Record" alone: the button is made or taken away,
// and the grid placed and linked again.
void CKP4SpectrumSettings::ShowCombinations(bool testMode) {
  // The pointer doubles as the shown flag. Repeated calls with the same mode do nothing, so
  // activating the screen again never adds a second button.
  if (testMode == (combinations_ != nullptr)) return;
  GridLayout& grid = builder->GetGrid();
  if (testMode) {
    // The builder adds to the current row, which is the FTP row at the bottom, so the new cell is
    // the last one there. It is then moved behind "What to Record" in a copy of the rows, which is
    // handed back to the grid.
    const int last = grid.currentRow;
    combinations_ = builder->AddMenuButton(
        Localization::Translate(eC_String(L"Combinations"), eC_String(L"Spectrum Set.")), SpectrumScreenIds::kCombinations);
    GridLayout::Rows cells = grid.GetRows();
    cells[combinationsRow_].push_back(cells[last].back());
    cells[last].pop_back();
    grid.SetRows(cells);
  } else {
    GridLayout::Rows cells = grid.GetRows();
    GridLayout::Row& row = cells[combinationsRow_];
    // erase returns the cell after the removed one, so the iterator moves on by itself only when
    // the cell is kept.
    for (auto cell = row.begin(); cell != row.end();)
      cell = cell->control == combinations_ ? row.erase(cell) : cell + 1;
    grid.SetRows(cells);
    // The order matters: the grid has already let go of the cell, the screen now lets go of the
    // control, and only then is it deleted. Arranging with the cell still in place would reach a
    // deleted control. The null pointer afterwards records that the button is gone.
    RemoveObject(combinations_);
    delete combinations_;
    combinations_ = nullptr;
  }
  grid.Arrange();
  InvalidateArea();
}

// The mode may have changed since the screen was built or last active, so it is compared again
// here, after the base class has done its part.
void CKP4SpectrumSettings::OnActivate() {
  CKP4BaseScreen::OnActivate();
  ShowCombinations(IsTestMode());
}

CKP4SpectrumCombinations::CKP4SpectrumCombinations(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  Rows rows(*builder, layout, L"Combinations");
  rows.Check(L"Internal/External antenna", "Stng/Gnss/Spectrum/Combinations/IntExtAnt");
  rows.Next();
  rows.Check(L"In Band Interference Rejection", "Stng/Gnss/Spectrum/Combinations/IBIR");
  rows.Done();
}

CKP4SpectrumWhatToRecord::CKP4SpectrumWhatToRecord(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  Rows rows(*builder, layout, L"What To Record");
  const char* const group = "Stng/Gnss/Spectrum/WhatToRecord/";
  const struct {
    const wchar_t* caption;
    const char* name;
  } cells[] = {{L"Spectrum Summary screen", "Spectrum_Summary"}, {L"Satellites screen", "Satellites"},
               {L"Action Screen", "Action_Screen"},              {L"Polar Plot screen", "Polar_Plot"},
               {L"GPS L1 graph", "GPS_L1"},                      {L"GLONASS L1 graph", "GLN_L1"},
               {L"GPS L2 graph", "GPS_L2"},                      {L"GLONASS L2 graph", "GLN_L2"},
               {L"GPS L5 graph", "GPS_L5"},                      {L"GLONASS L3 graph", "GLN_L3"},
               {L"Cycle Slips", "Cycle_Slips"}};
  std::size_t index = 0;
  for (const auto& cell : cells) {
    // Starts a row before each even index except 0, which would leave an empty first row. The
    // eleven cells break at 2, 4, 6, 8 and 10, giving six rows with "Cycle Slips" alone in the
    // last.
    if (index > 0 && index % 2 == 0) rows.Next();
    rows.Check(cell.caption, std::string(group) + cell.name);
    ++index;
  }
  rows.Done();
  bottomLine.SetFirstOption(true);
}
