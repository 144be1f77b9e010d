/*
 * Holds one shared guidance state for the run and connects it to the program around it: coordinate
 * systems, settings, translation and the status bar. The constructor fills the state's callbacks
 * and the command environment once, on the first Instance call. The task store is made separately
 * by RenewStore and handed to the commands through the environment. The conversions look their
 * coordinate system up at each call and report failure by returning false.
 */
#include "Screens/HydroGuidanceScreens/HydroSession.h"

#include "GuiKit/Object/CGUICompositeObject.h"
#include "Core/Settings/SettingAccessors.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Coordinates/Systems/CoordinateSystemsManagerSlot.h"
#include "Guidance/Hydro/Conversion.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/HydroGuidanceScreens/HydroColours.h"
#include "Screens/HydroGuidanceScreens/HydroSimulatorKeys.h"
#include "Survey/SurveySetting.h"
#include "Utils/Paths/FolderRoots.h"

namespace HydroGuidanceScreens {

// A set `system` function decides alone: even a null from it is returned, with no fallback to the
// manager. The layer index is checked for being negative before it is cast to unsigned for
// GetSlot.
const CoordinateSystem* SurveyLayerConversion::Current() const {
  if (system) return system();
  CoordinateSystemsManager* manager = GetCoordinateSystemsManager();
  const int layer = SURVEY::GetSurveyLayerIndex();
  if (!manager || layer < 0 || layer >= static_cast<int>(CoordinateSystemsManager::kSlotCount)) return nullptr;
  return &manager->GetSlot(static_cast<unsigned>(layer));
}

bool SurveyLayerConversion::Forward(const Yt::YVector3d& in, Yt::YVector3d& out) const {
  // With no current system the && stops here, so the result is false and `out` is left as the
  // caller passed it.
  const CoordinateSystem* current = Current();
  return current && HydroGuidance::SystemConversion(*current).Forward(in, out);
}

bool SurveyLayerConversion::Inverse(const Yt::YVector3d& in, Yt::YVector3d& out) const {
  const CoordinateSystem* current = Current();
  return current && HydroGuidance::SystemConversion(*current).Inverse(in, out);
}

std::wstring SurveyLayerConversion::Name() const {
  const CoordinateSystem* current = Current();
  return current ? std::wstring(current->GetName()) : std::wstring();
}

bool EcefConversion::Forward(const Yt::YVector3d& in, Yt::YVector3d& out) const {
  return HydroGuidance::SystemConversion(HydroGuidance::GetEcefSystem()).Forward(in, out);
}

bool EcefConversion::Inverse(const Yt::YVector3d& in, Yt::YVector3d& out) const {
  return HydroGuidance::SystemConversion(HydroGuidance::GetEcefSystem()).Inverse(in, out);
}

HydroSession& HydroSession::Instance() {
  static HydroSession session;
  return session;
}

// The conversions are declared before state_ in the class, so they are constructed by the time
// state_ receives them. The pointers and the captured `this` stay valid for the run because the
// one session is a function static.
HydroSession::HydroSession() : state_(grid_, ecef_) {
  environment_.state = &state_;
  environment_.grid = &grid_;
  // The title is stored first, so it is kept even when there is no status bar or the bar does not
  // implement IScreenStatusBar.
  state_.titleSink = [this](const std::wstring& shown) {
    title = shown;
    if (auto* bar = dynamic_cast<IScreenStatusBar*>(GetStatusBar())) bar->SetTitle(eC_String(shown));
  };
  state_.translate = [](const std::wstring& text, const char* context) {
    return Localization::Translate(eC_String(text), eC_String(context)).Text.ToWide();
  };
  state_.readAutoScale = [] { return HydroGuidanceCommands::ReadBoolSetting(HydroGuidanceCommands::kIsAutoScale); };
  state_.readIntSetting = [](const char* id) { return Settings::GetValueIntById(id); };
  // The colour editor's apply reloads these colours with the tractor ones.
  Guidance::GuidanceSession::Instance().loadHydroColours = [this](const Guidance::SettingReader& read) {
    HydroGuidance::LoadColors(state_.settings, read);
  };
}

// The environment's pointer is cleared first because assigning store_ destroys the previous store.
// It is set again only after the new store has its callbacks, so commands never find a
// half-prepared one through it.
void HydroSession::RenewStore() {
  environment_.store = nullptr;
  store_ = std::make_unique<HydroGuidance::TaskStore>(
      state_, grid_, Util::ToHostPathUtf8(HydroGuidanceCommands::DataFolder() + L"\\Guidance"));
  store_->showMessage = [](const std::wstring& text) { ShowMessageBox(eC_String(text), 0, 1); };
  store_->setLastProject = [](const std::wstring& name) {
    HydroGuidanceCommands::WriteSetting(HydroGuidanceCommands::kLastProject, name);
  };
  environment_.store = store_.get();
}

// nonUtm is a snapshot: a change of system, or of surveySystemName, shows in it only after the
// next call.
void HydroSession::CheckSystemName() {
  nonUtm = !NamesUtm(surveySystemName ? surveySystemName() : grid_.Name());
}

}  // namespace HydroGuidanceScreens
