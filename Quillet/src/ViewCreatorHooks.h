// The one seam through which the setting views of the catalogue get their texts.
//
// Every catalogue view other than the bare item views and the empty preset lists is made by the
// hook of its view kind. Until the view creators with captions, formats and choices exist, every
// kind has the default hook, which returns an empty view from the view factory. Those creators
// install their hook per kind with ReplaceViewCreatorHook during start-up, before the first view
// is asked for, and find the key they serve in the request.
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
