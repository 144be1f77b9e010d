/*
 * Helps settings screens to register, to get their texts and to open one another by number, where
 * a number without a registered screen is logged instead of opened.
 */
#include "Screens/SettingsScreens/SettingsScreenRegistration.h"

#include <string>

#include "Commands/ScreenServices.h"
#include "Commands/SwitchToScreen.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Utils/Logging/Log.h"

namespace SettingsScreens {

// The title is passed as the context with an empty text, and only the returned context is stored,
// so the factory gets an untranslated title.
bool RegisterSettingsScreen(int screenId, const wchar_t* title, ScreenCreator creator, int styleId, std::uint8_t flag,
                            const char* sourceFile) {
  const eC_String untranslated = Localization::Translate(eC_String(), eC_String(title)).Context;
  return KP4ScreensFactory::Instance()->RegisterScreen(screenId, untranslated, creator, styleId, flag, sourceFile);
}

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context));
}

// Both texts are the same string; the hint is left empty for the caller to fill.
Localization::TranslatedText Untranslated(const wchar_t* text) {
  Localization::TranslatedText shown;
  shown.Text = eC_String(text);
  shown.SourceText = eC_String(text);
  return shown;
}

// The switch runs within this call, unlike PostSwitch, which queues it.
void OpenRegisteredScreen::Do() {
  const KP4ScreensFactory* factory = GetScreensFactory();
  if (!factory || !factory->IsRegistered(targetId_)) {
    Util::Log("OpenRegisteredScreen::Do() screen " + std::to_string(targetId_) + " is not in the program");
    return;
  }
  Commands::SwitchToScreen(targetId_, ScreenArgsPtr(), Commands::kForward).Do();
}

CGUICommandPtr MakeOpenCommand(int targetId) { return CGUICommandPtr(new OpenRegisteredScreen(targetId)); }

}  // namespace SettingsScreens
