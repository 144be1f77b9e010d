#pragma once
// Screens drawn headless through the program's EGL wrapper inside the main window: a style pool
// over the default theme, the screen manager, the window, and two coloured stand-ins (Home on
// the tile-menu base, a settings screen built with the builder) next to the real message
// screen. Shared by the walk test and the benchmark.

#include <memory>

#include "Commands/SwitchToScreen.h"
#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "ScreenFramework/Manager/BaseIconsScreen.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenManagerSettings.h"
#include "Styles.h"

class ThemePool : public Styles::IStylePool {
 public:
  StylesGen::IStyle* GetStyle(int) override { return const_cast<StylesGen::IStyle*>(&DefaultStyle()); }
  void SetTheme(int) override {}
  int GetTheme() const override { return 0; }
  void Clear() override {}
  void Release() override {}
};

// Paints its content area (between the bars) in one colour over the base drawing.
template <class Base>
class ColouredScreen : public Base {
 public:
  ColouredScreen(const ScreenCreateArgs& args, CGUIColor colour) : Base(args), colour_(colour) {}
  bool DoDraw() override {
    Base::DoDraw();
    const CGUIRect rect = this->GetAbsRect();
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    gfx->SetForegroundColor(colour_.r, colour_.g, colour_.b, 255);
    gfx->FilledRect(rect.x1, rect.y1 + 60, rect.x2, rect.y2 - 100);
    return true;
  }

 private:
  CGUIColor colour_;
};

constexpr int kWalkHomeId = 168;
constexpr int kWalkSettingsId = 249;
inline CGUIColor HomeColour() { return {200, 30, 30, 255}; }
inline CGUIColor SettingsColour() { return {30, 160, 40, 255}; }

class WalkHome : public ColouredScreen<BaseIconsScreen> {
 public:
  explicit WalkHome(const ScreenCreateArgs& args) : ColouredScreen(args, HomeColour()) { cacheable = true; }
};

// A settings screen as the program builds them: rows of command buttons and labels.
class WalkSettings : public ColouredScreen<CKP4BaseScreen> {
 public:
  explicit WalkSettings(const ScreenCreateArgs& args) : ColouredScreen(args, SettingsColour()) {
    for (int row = 0; row < 4; ++row) {
      builder->AddLabel(Localization::TranslatedText(L"Setting"));
      builder->AddCommandButton(Localization::TranslatedText(L"Value"), CGUICommandPtr());
      builder->GetGrid().NextRow();
    }
    builder->GetGrid().Arrange();
  }
};

inline bool RegisterWalkScreens() {
  static const bool done =
      RegisterScreen(kWalkHomeId, L"Home", [](ScreenCreateArgs& a) -> CKP4BaseScreen* { return new WalkHome(a); }, 8,
                     0) &&
      RegisterScreen(kWalkSettingsId, L"Settings",
                     [](ScreenCreateArgs& a) -> CKP4BaseScreen* { return new WalkSettings(a); }, 8, 0);
  return done;
}

// The manager, the pool and the window over an existing kit root.
class ScreenWorld {
 public:
  explicit ScreenWorld(CGUICompositeObject* root) : root_(root) {
    RegisterWalkScreens();
    manager_ = CKP4ScreenManager::Create(nullptr);
    manager_->SetSettingReader([this](const std::string& id) {
      if (id == ScreenManagerSettings::kScreenAnimation) return std::wstring(animation ? L"on" : L"off");
      if (id == ScreenManagerSettings::kUseSnapshot) return std::wstring(snapshot ? L"on" : L"off");
      if (id == ScreenManagerSettings::kSwitchingSpeed) return std::wstring(L"100");
      if (id == ScreenManagerSettings::kUseScreenCache) return std::wstring(L"on");
      return std::wstring();
    });
    manager_->SetSettingsCommitter([] {});
    KP4ScreensFactory::Instance()->SetStylePool(&pool_);
    window_ = new CKP4Window(root, DefaultStyle());
    window_->SetNavigationMode(Navigation::kNearestObject);
  }
  ~ScreenWorld() {
    root_->RemoveObject(window_);
    delete window_;
    manager_.reset();
    KP4ScreensFactory::Instance()->SetStylePool(nullptr);
  }
  ScreenWorld(const ScreenWorld&) = delete;
  ScreenWorld& operator=(const ScreenWorld&) = delete;

  CKP4ScreenManager& Manager() { return *manager_; }
  CKP4Window& Window() { return *window_; }
  int CurrentId() const {
    return manager_->GetCurrentScreen() ? manager_->GetCurrentScreen()->GetScreenId() : 0;
  }

  bool animation = true;
  bool snapshot = true;

 private:
  CGUICompositeObject* root_;
  ThemePool pool_;
  std::unique_ptr<CKP4ScreenManager> manager_;
  CKP4Window* window_ = nullptr;
};
