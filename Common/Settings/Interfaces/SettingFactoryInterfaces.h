#pragma once
// The interfaces through which a settings catalogue registers itself into the framework: an object
// creator and any number of view creators per setting id. The catalogue keeps the two factory
// pointers for its creators, which run long after registration, whenever a setting or a view is
// first needed. The virtual slot order of these interfaces is a contract between separately built
// libraries: append, never reorder.

#include <string>

#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/ISettingObjectBuilder.h"
#include "Settings/Interfaces/ISettingView.h"
#include "Settings/Interfaces/TranslatedText.h"
#include "Settings/Objects/BasicEnumeratorClass.h"

namespace Settings {

// Makes a new, configured object; ownership passes to the caller.
using SettingObjectCreator = ISettingObjectBuilderBase* (*)();

// Makes a new, filled view; ownership passes to the caller.
using SettingViewCreator = ISettingView* (*)(const SettingsTranslator& translate);

namespace Factory {

class ISettingObjectFactory {
 public:
  // The id text is copied; a second registration of an id replaces its creator.
  virtual void Register(const char* const& id, SettingObjectCreator creator) = 0;
  // A new value object seen through its builder face.
  virtual ISimpleSettingObjectBuilder* CreateSimple() = 0;
  // A new enumeration item of the setting parentId (both texts copied).
  virtual BasicEnumeratorClass* CreateEnumItem(const std::string& parentId, const wchar_t* itemName) = 0;

 protected:
  ~ISettingObjectFactory() = default;
};

class ISettingViewFactory {
 public:
  // The id text is copied; the first creator registered for an (id, kind) stays.
  virtual void Register(const char* const& id, SettingViewCreator creator, int viewKind) = 0;
  // A new, empty view.
  virtual ISettingView* CreateView() = 0;
  // A new choice; the caller deletes it once it has been added to a view (AddItem copies).
  virtual IValueEnumerator* CreateValueEnumerator(const wchar_t* itemName, int unitKind,
                                                  const wchar_t* caption, const wchar_t* parentCaption) = 0;

 protected:
  ~ISettingViewFactory() = default;
};

}  // namespace Factory
}  // namespace Settings
