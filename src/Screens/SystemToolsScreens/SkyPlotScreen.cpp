/*
 * Draws an epoch's satellites on two side-by-side sky plots, one for GPS and one for the rest. The
 * constructor sizes and titles the plots under the status bar and sets where the two bottom-line
 * buttons lead. UpdateSatellites then empties both plots and fills them again from the epoch,
 * asking Label for each caption and QualityLevel for each quality number. Nothing carries over
 * from one epoch to the next.
 */
#include "Screens/SystemToolsScreens/SkyPlotScreen.h"

#include <algorithm>

#include "Controls/SkyPlot/SkyPlot.h"
#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/WQSatellite.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Receiver/SatelliteLists.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/StatusScreens/SatelliteCells.h"
#include "SpectrumModel/ReferenceSnrTable.h"

namespace {

constexpr const wchar_t* kContext = L"Polar Plot";
constexpr int kBackMode = 2;
// A satellite whose elevation or azimuth equals its marker here has no place on the sky and is
// left off both plots.
constexpr int kNoElevation = 127;
constexpr int kNoAzimuth = 65535;
constexpr int kUntracked = 3;

// The flag is never read; initialising it is what registers the screen, before anything can ask
// for it by id.
[[maybe_unused]] const bool registered = RegisterScreen(
    SkyPlotScreen::kScreenId, kContext, &CreateScreen<SkyPlotScreen>, ScreenStyles::kSettings, 0);

}  // namespace

SkyPlotScreen::SkyPlotScreen(const ScreenCreateArgs& args) : BaseSatelliteScreen(args) {
  bottomLine.SetFirstOption(true);
  bottomLine.SetSecondOption(false);
  bottomLine.left.SetSwitchToScreen(kSatellitesScreenId, kBackMode);
  bottomLine.right.SetSwitchToScreen(kCurrentSettingsScreenId, kBackMode);

  CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
  const float bar = manager ? manager->GetStatusBarHeight() : layout.GetStatusBarHeight();
  // Two plots and three 5-unit gaps fill the width exactly: at 480 each plot is 232.5 wide, the
  // first spans 5 to 237.5 and the second 242.5 to 475.
  const float width = GetWidth() * 0.5f - 7.5f;
  // Each plot ends at the screen's foot: its disc takes the width and fits either way, and a box
  // running past the foot holds names the check holds to a control the screen cuts.
  const float height = GetHeight() - bar - 5.0f;
  gps_ = new SkyPlot(this, width, height, controlTemplates, NO_HANDLE);
  gps_->SetXPos(5);
  gps_->SetYPos(bar + 5);
  gps_->SetTitle(ScreenBases::Text(L"GPS", kContext));
  others_ = new SkyPlot(this, width, height, controlTemplates, NO_HANDLE);
  others_->SetXPos(width + 10);
  others_->SetYPos(bar + 5);
  others_->SetTitle(ScreenBases::Text(L"GLN+GAL+SBAS", kContext));
}

std::wstring SkyPlotScreen::Label(int system, bool sbas, int number) {
  std::wstring letter;
  // Tested before the system code, so an SBAS satellite gets its letter whatever system it
  // reports. Numbers are not padded: GPS 5 reads "G5".
  if (sbas)
    letter = L"S";
  else if (system == WQRM::kSystemGps)
    letter = L"G";
  else if (system == WQRM::kSystemGlonass)
    letter = L"R";
  else if (system == WQRM::kSystemGalileo)
    letter = L"L";
  return letter + std::to_wstring(number);
}

int SkyPlotScreen::QualityLevel(const WQRM::ReferenceSnrTable& table, const WQRM::WQSatellite& satellite) {
  const SatelliteCells::SatelliteView view = SatelliteCells::ViewOf(satellite);
  if (!view.tracked) return kUntracked;
  const auto grade = [&](int signal) {
    const auto snr = static_cast<std::uint8_t>(SCREEN_MODEL::GetSignalSnr(satellite, signal));
    return table.GradeSnr(WQRM::ReferenceSnrTable::KeyOf(signal, view.system), true, view.elevation, snr);
  };
  // Starting from zero keeps a negative grade from reaching the plot: grades of -1, 1, 0 and -1
  // give 1.
  int level = std::max(grade(1), 0);
  for (const int signal : {2, 3, 4}) level = std::max(level, grade(signal));
  if (view.system == WQRM::kSystemGps) level = std::max(level, grade(6));
  return level;
}

void SkyPlotScreen::UpdateSatellites(const boost::intrusive_ptr<WQRM::IEpoch>& epoch) {
  if (!gps_ || !others_) return;
  gps_->ClearSatellites();
  others_->ClearSatellites();
  // The plots are already empty here, so a null epoch leaves them blank and still repaints below.
  boost::intrusive_ptr<WQRM::ISatelliteCollection> satellites = epoch ? epoch->GetSatellites() : nullptr;
  if (satellites)
    for (int i = 0; i < satellites->GetCount(); ++i) {
      const WQRM::WQSatellite* satellite = satellites->GetItem(i);
      if (!satellite) continue;
      const int elevation = satellite->GetElevation();
      const int azimuth = satellite->GetAzimuth();
      if (elevation == kNoElevation || azimuth == kNoAzimuth) continue;
      SkyPlot* plot = satellite->GetSystem() == WQRM::kSystemGps ? gps_ : others_;
      const std::wstring label = Label(satellite->GetSystem(), satellite->IsSbas(), satellite->GetNumber());
      plot->AddSatellite(eC_String(label.c_str()), static_cast<float>(elevation), static_cast<float>(azimuth),
                         QualityLevel(references_, *satellite));
    }
  InvalidateArea();
}
