/*
 * Owns the map controller together with its command port, the coordinate-system port and the
 * screen-model port, and publishes their addresses while the module lives. The constructor sets
 * the controller first and then merges the three ports into the commands' environment; the
 * destructor undoes this in reverse. Each pointer is cleared only if it still is this module's
 * own, so a successor installed meanwhile stays in place.
 */
#include "Platform/kp4_wince/ProgramMapController.h"

#include <memory>

#include "Commands/MapCommands/MapCommandPorts.h"
#include "MapControl/Controller/CMapController.h"
#include "MapControl/Controller/MapControllerCommandPort.h"
#include "Platform/kp4_wince/ProgramMapCoordSystems.h"
#include "Platform/kp4_wince/ProgramMapScreenModels.h"

namespace AppStartup {

namespace {

class ProgramMapController {
 public:
  ProgramMapController() : port_(controller_) {
    MapControl::SetMapController(&controller_);
    // The controller's, the coordinate systems' and the screen models' parts: the other parts of
    // the commands' environment are installed (or not) by their own owners.
    Commands::MapCommandEnvironment environment = Commands::GetMapCommandEnvironment();
    environment.controller = &port_;
    environment.coordSystems = &coordSystems_;
    environment.models = &models_;
    Commands::SetMapCommandEnvironment(environment);
  }
  ~ProgramMapController() {
    Commands::MapCommandEnvironment environment = Commands::GetMapCommandEnvironment();
    if (environment.controller == &port_) environment.controller = nullptr;
    if (environment.coordSystems == &coordSystems_) environment.coordSystems = nullptr;
    if (environment.models == &models_) environment.models = nullptr;
    Commands::SetMapCommandEnvironment(environment);
    if (MapControl::GetMapController() == &controller_) MapControl::SetMapController(nullptr);
  }
  ProgramMapController(const ProgramMapController&) = delete;
  ProgramMapController& operator=(const ProgramMapController&) = delete;

 private:
  // Must stay declared before port_, which is constructed from it: members are made in this order
  // and destroyed in the opposite one, so the port never outlives its controller.
  MapControl::CMapController controller_;
  MapControl::MapControllerCommandPort port_;
  ProgramMapCoordSysPort coordSystems_;
  ProgramMapScreenModels models_;
};

}  // namespace

KP4AppRegistry::ModulePtr CreateProgramMapController() { return std::make_shared<ProgramMapController>(); }

}  // namespace AppStartup
