/*
 * Assembles the surroundings Home needs to be drawn: one loaded style, a screen manager with
 * settings answered from code, and a main window under the caller's root. The constructor hands
 * the style pool to the screen factory before any screen can be requested, and the destructor
 * takes it back. The root belongs to the caller and must outlive the world.
 */
#pragma once
// Home drawn through the program's headless EGL wrapper with the program's pictures and the
// Home style: the screen manager and the main window over a kit root. Shared by the pixel test
// and the benchmark.

#include <memory>
#include <stdexcept>

#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Loop/CGUI.h"
#include "Pool/StylePlainWrapper.h"
#include "Reader/PlainStyleLoader.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenManagerSettings.h"
#include "Styles.h"

class HomeStylePool : public Styles::IStylePool {
 public:
  // A missing style file ends construction with an exception, so GetStyle has a style to return
  // for whatever number is asked.
  HomeStylePool() : style_(Styles::PlainStyleLoader().Load(L"" THEME_FOLDER L"/si_HomeScreen_Grey.plain")) {
    if (!style_) throw std::runtime_error("the Home style could not be read");
  }
  StylesGen::IStyle* GetStyle(int) override { return style_.get(); }
  void SetTheme(int) override {}
  int GetTheme() const override { return 0; }
  void Clear() override {}
  void Release() override {}

 private:
  std::unique_ptr<StylesGen::StylePlainWrapper> style_;
};

class HomeDrawingWorld {
 public:
  explicit HomeDrawingWorld(CGUICompositeObject* root) : root_(root) {
    manager_ = CKP4ScreenManager::Create(nullptr);
    // The reader captures nothing because cache is static, so a change of the flag counts from the
    // next time the setting is read.
    manager_->SetSettingReader([](const std::string& id) {
      if (id == ScreenManagerSettings::kUseScreenCache) return std::wstring(cache ? L"on" : L"off");
      if (id == ScreenManagerSettings::kSwitchingSpeed) return std::wstring(L"100");
      return std::wstring(L"off");
    });
    manager_->SetSettingsCommitter([] {});
    KP4ScreensFactory::Instance()->SetStylePool(&pool_);
    window_ = new CKP4Window(root, *pool_.GetStyle(6));
    window_->SetNavigationMode(Navigation::kNearestObject);
  }
  // The window leaves the root before it is deleted, so the root keeps no dangling child. The
  // factory drops its pointer to the pool last, while the pool, a member, is still alive.
  ~HomeDrawingWorld() {
    root_->RemoveObject(window_);
    delete window_;
    manager_.reset();
    KP4ScreensFactory::Instance()->SetStylePool(nullptr);
  }
  HomeDrawingWorld(const HomeDrawingWorld&) = delete;
  HomeDrawingWorld& operator=(const HomeDrawingWorld&) = delete;

  CKP4ScreenManager& Manager() { return *manager_; }
  CKP4Window& Window() { return *window_; }

  static inline bool cache = true;

 private:
  CGUICompositeObject* root_;
  HomeStylePool pool_;
  std::unique_ptr<CKP4ScreenManager> manager_;
  CKP4Window* window_ = nullptr;
};
