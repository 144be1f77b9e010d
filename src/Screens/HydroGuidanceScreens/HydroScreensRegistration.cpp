// The hydro guidance screens under their ids (style 8, flag 0). Ids of screens not built yet stay
// unregistered, so the framework refuses them.

#include <new>

#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/HydroGuidanceScreens/CKP4HGActionScreen.h"

namespace {

template <class T>
CKP4BaseScreen* Create(ScreenCreateArgs& args) {
  return new (std::nothrow) T(args);
}

constexpr int kHydroStyle = 8;

[[maybe_unused]] const bool registered[] = {
    KP4ScreensFactory::Instance()->RegisterScreen(CKP4HGActionScreen::kScreenId, eC_String(L"Hydro Guidance"),
                                                  &Create<CKP4HGActionScreen>, kHydroStyle, 0),
};

}  // namespace
