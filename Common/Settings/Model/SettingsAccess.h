#pragma once
// The program-wide settings model and view model, and the access functions through which the
// rest of the program reaches settings. SetupSettingsModel builds both models at start-up (after
// the quick-task command handler exists), registers the program's own settings, lets the
// catalogue fill the factories and the mapper groups register; CloseSettingsModel shuts the
// settings down last at exit.

#include <functional>
#include <string>

#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/TranslatedText.h"
#include "Settings/Objects/ValueTexts.h"
#include "Settings/Objects/ValueToSettingText.h"

namespace Util {
class ICommandHandler;
}

namespace Settings {

class ISettingObjectModel;
class ISettingViewModel;

namespace Factory {
class ISettingObjectFactory;
class ISettingViewFactory;
class ISettingMapperFactory;
}  // namespace Factory

// The catalogue's export (Quillet_FillSettingObjectFactory has this type).
using CatalogueFiller = void (*)(Factory::ISettingObjectFactory*, Factory::ISettingViewFactory*);
// Constructs the mapper groups over the factory; they register and are discarded.
using MapperRegistration = std::function<void(Factory::ISettingMapperFactory*)>;

// In this order: new models (replacing, and shutting down, any earlier ones), the program's own
// settings, the catalogue, "Register mappers" in the log, the mapper groups.
void SetupSettingsModel(Util::ICommandHandler* quickTasks, const SettingsTranslator& translate,
                        CatalogueFiller fillCatalogue, const MapperRegistration& registerMappers);
// Shuts the model down (mapper handler detached, pending changes committed) and drops both models.
void CloseSettingsModel();

// Null before SetupSettingsModel and after CloseSettingsModel.
ISettingObjectModel* GetSettingObjectModel();
ISettingViewModel* GetSettingViewModel();

// Never null: without a model, or for an unknown id, the shared dummy.
SettingObjectPtr GetObjectById(const std::string& id);
void SetValueTextById(const std::string& id, const std::wstring& text, int mode);

// The value as setting text (ValueToSettingText: 0.5 gives "0.5"; an uncastable value "").
template <class T>
void SetValueByKey(const char* id, const T& value, int mode) {
  SetValueTextById(id ? id : "", ValueToSettingText(value), mode);
}
// A bool is stored as the switch text "on" / "off", the only texts a switch reads as true and
// false: the cast's "1" / "0" would read back as off.
template <>
inline void SetValueByKey<bool>(const char* id, const bool& value, int mode) {
  SetValueTextById(id ? id : "", value ? OnText() : OffText(), mode);
}

}  // namespace Settings
