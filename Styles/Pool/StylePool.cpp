#include "Pool/StylePool.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <vector>

#include "Pool/CriticalErrorBox.h"
#include "Utils/Text/TextConversion.h"

namespace Styles {

namespace {

constexpr const wchar_t* kFallbackStyle = L"si_HomeScreen_Grey";

std::mutex& HookMutex() {
  static std::mutex mutex;
  return mutex;
}
ThemeLoader::CriticalErrorHook& Hook() {
  static ThemeLoader::CriticalErrorHook hook;
  return hook;
}

bool HasPlainExtension(const std::string& name) {
  if (name.size() < 6) return false;
  std::string tail = name.substr(name.size() - 6);
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == ".plain";
}

}  // namespace

StylesGen::IStyle* StylePool::GetStyle(int styleNumber) {
  auto table = themes_.find(theme_);
  if (table == themes_.end()) return nullptr;
  auto entry = table->second.find(styleNumber);
  return GetStyleById(entry != table->second.end() ? entry->second : kFallbackStyle);
}

StylesGen::IStyle* StylePool::GetStyleById(const std::wstring& id) {
  auto it = styles_.find(id);
  return it != styles_.end() ? it->second.get() : nullptr;
}

void StylePool::Clear() {
  styles_.clear();
  themes_.clear();
}

void StylePool::AddStyle(std::unique_ptr<StylesGen::StylePlainWrapper> style) {
  const std::wstring id = style->GetId();
  if (styles_.count(id) != 0) return;
  style->SetOwner(this);
  styles_.emplace(id, std::move(style));
}

void StylePool::SetThemeTable(int theme, const ThemeTable& table) { themes_.emplace(theme, table); }

void StylePool::RegisterThemeTables() {
  ThemeTable common = {{0, L"si_ActionScreen"},          {1, L"si_ActionScreenSimple"},
                       {2, L"si_ActionScreenSimpleInverted"}, {3, L"si_Calculator_Grey"},
                       {5, L"si_CommonNineParts"},       {6, L"si_HomeScreen_Grey"},
                       {7, L"si_KeyboardScreen_Grey"},   {9, L"si_SetupScreen_Grey_Cht"}};
  ThemeTable dark = common, light = common;
  dark[8] = L"si_SetupScreen_Black";
  light[8] = L"si_SetupScreen_Grey";
  SetThemeTable(0, dark);
  SetThemeTable(1, light);
}

ThemeLoader::ThemeLoader(StylePool* pool, std::wstring stylesFolder, StyleLoadedCallback onStyleLoaded)
    : pool_(pool), folder_(std::move(stylesFolder)), onStyleLoaded_(onStyleLoaded) {}

void ThemeLoader::SetCriticalErrorHook(CriticalErrorHook hook) {
  std::lock_guard<std::mutex> lock(HookMutex());
  Hook() = std::move(hook);
}

bool ThemeLoader::LoadThemes() {
  const auto start = std::chrono::steady_clock::now();
  if (!ReadStyleFiles()) return false;
  std::ostringstream timing;
  timing << "Overall styles loading time " << std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count()
         << " sec";
  WriteDebugOutput(timing.str());
  pool_->RegisterThemeTables();
  pool_->SetTheme(1);
  return true;
}

bool ThemeLoader::ReadStyleFiles() {
  pool_->Clear();
  std::vector<std::string> names;
  std::error_code error;
  const std::string folder = Util::WideToUtf8(folder_);
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (HasPlainExtension(name)) names.push_back(name);
  }
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    auto style = reader_.Load(Util::Utf8ToWide(path));
    if (!style) {
      const std::string report = "Can't load style from \"" + path + "\"";
      WriteDebugOutput(report);
      CriticalErrorHook hook;
      {
        std::lock_guard<std::mutex> lock(HookMutex());
        hook = Hook();
      }
      if (hook) {
        hook(report);
      } else if (!ShowCriticalErrorBox("Critical error", report)) {
        // A headless run has no display to show the box on: its caption and text go to
        // standard error, and start-up stops all the same.
        std::fprintf(stderr, "Critical error: %s\n", report.c_str());
      }
      return false;
    }
    if (onStyleLoaded_ != nullptr) onStyleLoaded_(style.get());
    pool_->AddStyle(std::move(style));
  }
  return true;
}

}  // namespace Styles
