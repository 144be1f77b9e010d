#pragma once
// The map commands' view of the current map's coordinate systems in the program: the systems a
// new or opened map stores kept in step with the coordinate-systems manager's favourites, and the
// map's own system for points typed in WGS-84. The manager is looked up at each call, so the port
// may be installed before the registry has made it; without one the calls do nothing.

#include <string>

#include "Commands/MapCommands/MapCommandPorts.h"
#include "Coordinates/Systems/CoordinateSystem.h"

namespace AppStartup {

class ProgramMapCoordSysPort : public Commands::IMapCoordSysPort {
 public:
  void LoadCurMapCoordSys() override;
  void AddCoordSysToCurMap() override;
  void AddLayerCoordSysToCurMap() override;
  const CoordinateSystem* GetCurrentMapSystem() override;
  std::wstring GetCurrentMapCompoundKey() override;
  bool IsWgs84GeographicId(const GUID& id) override;

 private:
  // The last system GetCurrentMapSystem read; GUI thread only.
  CoordinateSystem current_;
};

}  // namespace AppStartup
