/*
 * Holds the program's one settings model and one view model behind a mutex and hands them out as
 * raw pointers. Setup builds a new pair, swaps it in under the lock, closes the old pair outside
 * it and only then fills the factories. The generation rises under the same lock as each swap. An
 * accessor's lock ends when it returns and its pointer carries no reference, so a caller must not
 * use that pointer across a later setup or close.
 */
#include "Settings/Model/SettingsAccess.h"

#include <mutex>

#include <boost/shared_ptr.hpp>

#include "Settings/Model/SettingObjectModel.h"
#include "Settings/Model/SettingsModelGeneration.h"
#include "Settings/Objects/DummySettingObject.h"
#include "Settings/Registrations/SettingObjectFactoryFiller.h"
#include "Settings/Views/SettingViewModel.h"
#include "Utils/Logging/Log.h"

namespace Settings {
namespace {

// The setting model registry: both models, each released through Dll::IObject.
struct ModelRegistry {
  std::mutex lock;
  boost::shared_ptr<ISettingObjectModel> objects;
  boost::shared_ptr<ISettingViewModel> views;
  unsigned long long generation = 0;
};

// Allocated once and never deleted, so a lookup made during static destruction still finds a valid
// mutex.
ModelRegistry& Registry() {
  static ModelRegistry* const registry = new ModelRegistry();
  return *registry;
}

// The deleter gives the model back through its own release instead of deleting it, so the last
// shared pointer to go ends the registry's hold.
template <class Model>
boost::shared_ptr<Model> Held(Model* model) {
  return boost::shared_ptr<Model>(model, [](Model* held) { Dll::ReleaseObject(held); });
}

}  // namespace

void SetupSettingsModel(Util::ICommandHandler* quickTasks, const SettingsTranslator& translate,
                        CatalogueFiller fillCatalogue, const MapperRegistration& registerMappers) {
  boost::shared_ptr<ISettingObjectModel> objects = Held(CreateSettingObjectModel(quickTasks));
  boost::shared_ptr<ISettingViewModel> views = Held(CreateSettingViewModel(translate));
  boost::shared_ptr<ISettingObjectModel> replacedObjects;
  boost::shared_ptr<ISettingViewModel> replacedViews;
  {
    // Only pointers move under this lock. Closing a model commits its pending changes, and
    // anything that work calls may ask for the model again, which would deadlock on this
    // non-recursive mutex.
    std::lock_guard<std::mutex> lock(Registry().lock);
    replacedObjects.swap(Registry().objects);
    replacedViews.swap(Registry().views);
    Registry().objects = objects;
    Registry().views = views;
    ++Registry().generation;
  }
  if (replacedObjects) CloseSettingObjectModel(replacedObjects.get());
  replacedObjects.reset();
  replacedViews.reset();

  // The local shared pointers keep both models, and so these raw factory pointers, alive until
  // registration has finished.
  Factory::ISettingObjectFactory* objectFactory = objects->GetObjectFactory();
  Factory::ISettingViewFactory* viewFactory = views->GetViewFactory();
  SettingObjectFactoryFiller filler(objectFactory, viewFactory);
  if (fillCatalogue) fillCatalogue(objectFactory, viewFactory);
  if (Util::IsLoggingEnabled()) Util::Log("Register mappers");
  if (registerMappers) registerMappers(objects->GetMapperFactory());
}

void CloseSettingsModel() {
  boost::shared_ptr<ISettingObjectModel> objects;
  boost::shared_ptr<ISettingViewModel> views;
  {
    std::lock_guard<std::mutex> lock(Registry().lock);
    objects.swap(Registry().objects);
    views.swap(Registry().views);
    ++Registry().generation;
  }
  // Runs while the local still holds the model. Afterwards the locals go in reverse order, the
  // view model before the object model.
  if (objects) CloseSettingObjectModel(objects.get());
}

unsigned long long GetSettingsModelGeneration() {
  std::lock_guard<std::mutex> lock(Registry().lock);
  return Registry().generation;
}

ISettingObjectModel* GetSettingObjectModel() {
  std::lock_guard<std::mutex> lock(Registry().lock);
  return Registry().objects.get();
}

ISettingViewModel* GetSettingViewModel() {
  std::lock_guard<std::mutex> lock(Registry().lock);
  return Registry().views.get();
}

SettingObjectPtr GetObjectById(const std::string& id) {
  ISettingObjectModel* model = GetSettingObjectModel();
  if (!model) return GetDummySettingObject();
  SettingObjectPtr object = model->GetObject(id);
  return object ? object : GetDummySettingObject();
}

void SetValueTextById(const std::string& id, const std::wstring& text, int mode) {
  GetObjectById(id)->SetValue(text.c_str(), mode);
}

}  // namespace Settings
