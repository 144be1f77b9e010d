/*
 * Keeps loaded styles by id and picks one by number through the current theme's table.
 * ThemeLoader::LoadThemes drives start-up: it empties the pool, reads the matching files, reports
 * and stops at the first one the reader returns null for, and registers the theme tables and
 * selects theme 1 only when all were read. Until those tables exist, GetStyle finds no theme and
 * returns null.
 */
#include "Pool/StylePool.h"

#include <cstdio>
#include <mutex>
#include <sstream>
#include <vector>

#include "Pool/CriticalErrorBox.h"
#include "Utils/Paths/FileList.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Stopwatch.h"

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

}  // namespace

// A number missing from the theme's table falls back to kFallbackStyle: number 4 gives
// si_HomeScreen_Grey. An unknown theme, or an id with no loaded style, gives null with no
// fallback.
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

void StylePool::OnDuplicateStyle(StylesGen::IStyle*, StylesGen::IStyle*) {}

void StylePool::AddStyle(std::unique_ptr<StylesGen::StylePlainWrapper> style) {
  const std::wstring id = style->GetId();
  auto held = styles_.find(id);
  if (held != styles_.end()) {
    // The newcomer is destroyed when this function returns, so an override must not keep its
    // pointer.
    OnDuplicateStyle(held->second.get(), style.get());
    return;
  }
  style->SetOwner(this);
  styles_.emplace(id, std::move(style));
}

// emplace keeps a table already stored for the theme, so a new table takes effect only after
// Clear.
void StylePool::SetThemeTable(int theme, const ThemeTable& table) { themes_.emplace(theme, table); }

void StylePool::RegisterThemeTables() {
  ThemeTable common = {{0, L"si_ActionScreen"},          {1, L"si_ActionScreenSimple"},
                       {2, L"si_ActionScreenSimpleInverted"}, {3, L"si_Calculator_Grey"},
                       {5, L"si_CommonNineParts"},       {6, L"si_HomeScreen_Grey"},
                       {7, L"si_KeyboardScreen_Grey"},   {9, L"si_SetupScreen_Grey_Cht"}};
  // The two themes differ only in number 8: theme 0 gives si_SetupScreen_Black, theme 1
  // si_SetupScreen_Grey.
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
  Util::PerformanceTimer timer;
  // Joined with "/": the folder is a host path.
  if (!ReadStyleFiles(folder_ + L"/" + L"*" + L".plain")) return false;
  std::ostringstream timing;
  timing << "Overall styles loading time " << timer.GetElapsedSeconds() << " sec";
  WriteDebugOutput(timing.str());
  pool_->RegisterThemeTables();
  pool_->SetTheme(1);
  return true;
}

bool ThemeLoader::ReadStyleFiles(const std::wstring& mask) {
  pool_->Clear();
  const Util::FileList entries(mask);
  const std::string folder = Util::WideToUtf8(folder_);
  for (const Util::FileEntry& entry : entries.Entries()) {
    const std::string path = folder + "/" + Util::WideToUtf8(entry.name);
    auto style = reader_.Load(Util::Utf8ToWide(path));
    if (!style) {
      const std::string report = "Can't load style from \"" + path + "\"";
      WriteDebugOutput(report);
      CriticalErrorHook hook;
      {
        std::lock_guard<std::mutex> lock(HookMutex());
        // Copied under the lock and called outside it, so a hook may itself call
        // SetCriticalErrorHook without deadlocking on the mutex.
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
    // The callback sees the style before the pool does: its owner is still null, and AddStyle will
    // destroy it if its id is already held.
    if (onStyleLoaded_ != nullptr) onStyleLoaded_(style.get());
    pool_->AddStyle(std::move(style));
  }
  return true;
}

}  // namespace Styles
