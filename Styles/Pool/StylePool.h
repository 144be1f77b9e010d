#pragma once
// Every loaded style under its id, and the two theme tables that map a style number to an id.

#include <map>
#include <memory>
#include <string>

#include "Pool/StylePlainWrapper.h"
#include "Reader/PlainStyleLoader.h"

namespace Styles {

using ThemeTable = std::map<int, std::wstring>;

class StylePool : public Dll::Object, public virtual IStylePool {
 public:
  StylesGen::IStyle* GetStyle(int styleNumber) override;
  void SetTheme(int theme) override { theme_ = theme; }
  int GetTheme() const override { return theme_; }
  void Clear() override;

  // The style held under `id`, or null.
  virtual StylesGen::IStyle* GetStyleById(const std::wstring& id);
  // Told when a style arrives under an id already held, before the newcomer is dropped (the
  // first one read stays); does nothing here.
  virtual void OnDuplicateStyle(StylesGen::IStyle* held, StylesGen::IStyle* newcomer);
  void AddStyle(std::unique_ptr<StylesGen::StylePlainWrapper> style);
  void SetThemeTable(int theme, const ThemeTable& table);
  void RegisterThemeTables();
  std::size_t Size() const { return styles_.size(); }

 protected:
  ~StylePool() override { Clear(); }

 private:
  std::map<std::wstring, std::unique_ptr<StylesGen::StylePlainWrapper>> styles_;
  std::map<int, ThemeTable> themes_;
  int theme_ = 1;
};

class ThemeLoader : public Dll::Object, public virtual IThemeLoader {
 public:
  ThemeLoader(StylePool* pool, std::wstring stylesFolder, StyleLoadedCallback onStyleLoaded);
  bool LoadThemes() override;
  // The entries that match `mask` (the styles folder, "/" and "*.plain"; any letter case, regular
  // files and not), in the order the file system lists them.
  bool ReadStyleFiles(const std::wstring& mask);

  // Told when a style file cannot be read; without a hook the "Critical error" box shows the text
  // (ShowCriticalErrorBox), and a headless run writes the caption and text to standard error.
  using CriticalErrorHook = std::function<void(const std::string& text)>;
  static void SetCriticalErrorHook(CriticalErrorHook hook);

 protected:
  ~ThemeLoader() override = default;

 private:
  StylePool* pool_;
  std::wstring folder_;
  StyleLoadedCallback onStyleLoaded_;
  PlainStyleLoader reader_;
};

}  // namespace Styles
