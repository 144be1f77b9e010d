#pragma once
// The screen registry: screen id -> creator, style number, untranslated title and a flag byte.
// Each screen source file registers its screens while the static objects are built (the first
// registration of an id wins); the screen manager builds screens through CreateScreen, which
// reports every exception of a creator (message box and log) and yields null instead.
//
// The registry is a process-wide singleton made on first use and destroyed by an exit handler;
// a use after that throws std::logic_error("Dead Reference Detected") once, and a later use
// makes a new, empty registry. Registration runs single-threaded before main; everything else on
// the GUI thread. No lock.

#include <cstdint>
#include <map>
#include <string>

#include "GuiKit/Core/eC_String.h"
#include "ScreenFramework/Manager/ScreenCreateArgs.h"

namespace Styles {
class IStylePool;
}

class KP4ScreensFactory {
 public:
  struct ScreenRegistration {
    ScreenCreator creator = nullptr;
    int styleNumber = 0;
    eC_String title;
    std::uint8_t flag = 0;
  };

  static KP4ScreensFactory* Instance();
  // The exit handler's work: destroys the registry and marks it destroyed.
  static void DestroyInstance();

  // False (the earlier entry kept) when the id is registered already.
  bool RegisterScreen(int screenId, const eC_String& title, ScreenCreator creator, int styleNumber,
                      std::uint8_t flag);
  // Null when the id is not registered or its creator failed; failures are reported here.
  CKP4BaseScreen* CreateScreen(int screenId, CGUICompositeObject* parent, ObjectHandle_t objectId,
                               ScreenArgsPtr args);
  // What the last failed creation reported (the text of its message box); empty after a
  // creation that succeeded.
  const std::string& GetLastCreationError() const { return lastCreationError_; }
  // A shared empty text for an unregistered id.
  const eC_String& GetTitle(int screenId) const;
  // The smallest id whose title equals `title` exactly; 0 when none.
  int GetScreenIdByTitle(const eC_String& title) const;

  // The pool that turns style numbers into styles (the application registry's; not owned).
  void SetStylePool(Styles::IStylePool* pool) { stylePool_ = pool; }
  Styles::IStylePool* GetStylePool() const { return stylePool_; }

  bool IsRegistered(int screenId) const { return screens_.count(screenId) != 0; }
  const std::map<int, ScreenRegistration>& GetRegistrations() const { return screens_; }

 private:
  KP4ScreensFactory() = default;

  std::map<int, ScreenRegistration> screens_;
  Styles::IStylePool* stylePool_ = nullptr;
  std::string lastCreationError_;
};

// The style numbers a registration names most: the settings-like screens (title bar, rows'
// frame) and the language list. The registry hands them to the style pool unread.
namespace ScreenStyles {
constexpr int kSettings = 8;
constexpr int kLanguage = 9;
}  // namespace ScreenStyles

// What every screen source file calls from a static initialiser; the registry's answer (false
// when the id was registered before). The one form for every screen:
//   RegisterScreen(MyScreen::kScreenId, L"Title", &CreateScreen<MyScreen>, ScreenStyles::kSettings, 0)
// The title is stored as given; screens translate their captions in its context.
bool RegisterScreen(int screenId, const eC_String& title, ScreenCreator creator, int styleNumber,
                    std::uint8_t flag);
