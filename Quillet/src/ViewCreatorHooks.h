// The seam through which the setting views that the view tables do not serve yet are made.
//
// Every such view goes to the hook of its view kind. The default hook returns an empty view from
// the view factory. A hook is installed per kind with ReplaceViewCreatorHook during start-up,
// before the first view is asked for, and finds the key it serves in the request.
#pragma once

#include "Settings/Interfaces/SettingFactoryInterfaces.h"

namespace Quillet {

struct ViewRequest {
  const char* id;  // the key whose view is wanted
  int kind;        // the view kind it was registered with
  const Settings::SettingsTranslator& translate;
  Settings::Factory::ISettingViewFactory& views;  // the kept view factory
};

// Returns a new view that belongs to the caller, or null.
using ViewCreatorHook = Settings::ISettingView* (*)(const ViewRequest& request);

// The default hook: a new, empty view from the factory.
Settings::ISettingView* CreateEmptyView(const ViewRequest& request);

// The hook that serves a view kind; never null.
ViewCreatorHook FindViewCreatorHook(int kind);

// Installs the hook of a view kind (null restores the default) and returns the one it replaces.
// Start-up only: hooks are read without a lock while views are made.
ViewCreatorHook ReplaceViewCreatorHook(int kind, ViewCreatorHook hook);

// Makes the view of one registered (key, kind) through the hook of the kind.
Settings::ISettingView* CreateHookedView(const char* id, int kind,
                                         const Settings::SettingsTranslator& translate);

}  // namespace Quillet
