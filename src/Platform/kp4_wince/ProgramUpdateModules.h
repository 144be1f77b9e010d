#pragma once
// The program's makers of the software-update modules that the module manager creates on first
// use: the software manager over the program's repository, the application manager with the
// power board, the system image and the GNSS receiver of the device manager; the update manager
// over the update service; the Internet client. They share one set of update objects, made with
// the first module that needs it and kept until the last module holding it is gone.

#include "Core/Modules/WQModuleManager.h"

#include <functional>
#include <memory>

class CoreEventHub;
class WQKP4DeviceManager;
namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {
class IKP4DomainModel;
class KP4DomainModel;
}
}  // namespace DomainModelNS
}  // namespace WQDom

namespace AppStartup {

struct UpdateModuleSources {
  // The core registry's hub; without one no module is made.
  std::function<CoreEventHub*()> hub;
  // Null when the program runs without its device manager: no device applications then.
  std::function<WQKP4DeviceManager*()> devices;
  // Asks the program to quit after the installer started; posts the exit command when unset.
  std::function<void()> quit;
  // The application repository model the modules work over; unset or null: one of their own.
  std::function<WQDom::DomainModelNS::ApplicationNS::KP4DomainModel*()> repository;
};

// The sources of the running program: GetCoreRegistry(), WQKP4DeviceManager::GetInstance() and
// the domain model's application model.
UpdateModuleSources ProgramUpdateModuleSources();

WQModuleManager::Factories UpdateModuleFactories(UpdateModuleSources sources);

// The domain model's application repository model, opened: its database is made from the
// program folder's template when there is none and made anew when its version differs (once per
// run). Always built: what the check found is only logged.
std::shared_ptr<WQDom::DomainModelNS::ApplicationNS::KP4DomainModel> CreateApplicationModel();

}  // namespace AppStartup
