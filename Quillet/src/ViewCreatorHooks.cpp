/*
 * Keeps a table with one view-making function per view-kind bit and serves a request by calling
 * the function of its kind with the kept view factory. Entries start as the empty-view default,
 * and a null replacement turns back into it, so a looked-up hook is called without a check.
 */
#include "ViewCreatorHooks.h"

#include "KeptFactories.h"

#include <array>

namespace Quillet {
namespace {

constexpr std::size_t kKindBits = 14;  // view kinds 1 to 8192

// One hook per view-kind bit, indexed by the bit's position.
std::array<ViewCreatorHook, kKindBits>& Hooks() {
  static std::array<ViewCreatorHook, kKindBits> hooks = [] {
    std::array<ViewCreatorHook, kKindBits> all{};
    all.fill(&CreateEmptyView);
    return all;
  }();
  return hooks;
}

// The bit position of a one-bit kind, or kKindBits for anything else.
std::size_t SlotOf(int kind) {
  // Kind 8 gives slot 3 and 8192 slot 13; 0, 3 and 16384 match no bit and give 14.
  for (std::size_t bit = 0; bit < kKindBits; ++bit)
    if (kind == (1 << bit)) return bit;
  return kKindBits;
}

}  // namespace

Settings::ISettingView* CreateEmptyView(const ViewRequest& request) { return request.views.CreateView(); }

ViewCreatorHook FindViewCreatorHook(int kind) {
  const std::size_t slot = SlotOf(kind);
  return slot < kKindBits ? Hooks()[slot] : &CreateEmptyView;
}

ViewCreatorHook ReplaceViewCreatorHook(int kind, ViewCreatorHook hook) {
  const std::size_t slot = SlotOf(kind);
  // A kind without a slot installs nothing; the default returned is what serves it before and
  // after.
  if (slot == kKindBits) return &CreateEmptyView;
  ViewCreatorHook previous = Hooks()[slot];
  Hooks()[slot] = hook ? hook : &CreateEmptyView;
  return previous;
}

Settings::ISettingView* CreateHookedView(const char* id, int kind,
                                         const Settings::SettingsTranslator& translate) {
  Settings::Factory::ISettingViewFactory* views = KeptViewFactory();
  if (views == nullptr) return nullptr;
  return FindViewCreatorHook(kind)(ViewRequest{id, kind, translate, *views});
}

}  // namespace Quillet
