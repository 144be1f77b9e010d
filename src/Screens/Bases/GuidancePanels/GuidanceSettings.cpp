/*
 * Runs each settings operation through one helper, which builds the setting values, the message
 * sink and the appliers for that call alone. Nothing is kept here between calls, and the appliers'
 * answer goes straight back to the caller.
 */
#include "Screens/Bases/GuidancePanels/GuidanceSettings.h"

#include "Guidance/SettingsAppliers.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/Bases/GuidancePanels/SettingsColourLoaders.h"

namespace Guidance {

namespace {

class MessageBoxSink : public IMessageSink {
 public:
  void Show(const std::string& text) override { ShowMessageBox(eC_String(text), 0, 1); }
};

// The return type follows the operation, so one helper serves both the bool and the void calls.
// The three locals end with the call, so an operation must not keep a reference to the appliers.
template <typename Operation>
auto WithAppliers(Operation operation) {
  ModelSettingValues values;
  MessageBoxSink messages;
  SettingsAppliers appliers(values, messages);
  return operation(appliers);
}

}  // namespace

bool ApplyTractorSettings() {
  return WithAppliers([](SettingsAppliers& a) { return a.ApplyTractorSettings(); });
}
void RevertTractorSettings() {
  WithAppliers([](SettingsAppliers& a) { a.RevertTractorSettings(); });
}
bool ApplyLightBarSettings() {
  return WithAppliers([](SettingsAppliers& a) { return a.ApplyLightBarSettings(); });
}
void RevertLightBarSettings() {
  WithAppliers([](SettingsAppliers& a) { a.RevertLightBarSettings(); });
}
bool ApplyDebugSettings() {
  return WithAppliers([](SettingsAppliers& a) { return a.ApplyDebugSettings(); });
}
void RevertDebugSettings() {
  WithAppliers([](SettingsAppliers& a) { a.RevertDebugSettings(); });
}

// The loaders are captured by reference, which holds because the operation runs before
// WithAppliers returns.
void LoadAllSettings() {
  GuidanceSession& session = GuidanceSession::Instance();
  SettingsColourLoaders colours(session.Colours(), session.View());
  WithAppliers([&colours](SettingsAppliers& a) { a.LoadAllSettings(colours); });
}

}  // namespace Guidance
