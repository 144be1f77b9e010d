#pragma once
// What every settings screen shares: its registration (id, untranslated title, creator, style 8
// or 9, flag), its captions translated in the context of its title, and the menu command that
// opens a target only once that target is in the program (an unregistered one is logged and the
// user stays where he is).

#include <cstdint>

#include "GuiKit/Commands/CGUICommand.h"
#include "Localization/TranslatedText.h"
#include "ScreenFramework/Manager/ScreenCreateArgs.h"

class CKP4BaseScreen;

namespace SettingsScreens {

constexpr int kSettingsStyle = 8;
constexpr int kLanguageStyle = 9;

// Registers the title untranslated (the context of an empty translation, which is the title as
// given); false when the id was registered before. `sourceFile` names the registering file.
bool RegisterSettingsScreen(int screenId, const wchar_t* title, ScreenCreator creator, int styleId = kSettingsStyle,
                            std::uint8_t flag = 0, const char* sourceFile = __builtin_FILE());

template <class T>
bool RegisterSettingsScreen(int screenId, const wchar_t* title, int styleId = kSettingsStyle, std::uint8_t flag = 0,
                            const char* sourceFile = __builtin_FILE()) {
  return RegisterSettingsScreen(screenId, title, &CreateScreen<T>, styleId, flag, sourceFile);
}

// The text translated in the context (a screen's captions take its title as context).
Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context);
// Shown as it stands (language names, angle masks): the text with no translation looked up.
Localization::TranslatedText Untranslated(const wchar_t* text);

// A forward switch to the target when it is registered; otherwise "<id> is not in the program"
// is logged and nothing else happens.
class OpenRegisteredScreen : public CGUICommand {
 public:
  explicit OpenRegisteredScreen(int targetId) : targetId_(targetId) {}
  void Do() override;
  int GetTargetId() const { return targetId_; }

 private:
  int targetId_;
};

CGUICommandPtr MakeOpenCommand(int targetId);

}  // namespace SettingsScreens
