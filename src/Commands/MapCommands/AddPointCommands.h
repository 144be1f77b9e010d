#pragma once
// The commands that open the add-point, add-polygon, create-map, points-list and enter-position
// screens. Each prepares its screen's model first; the add-point commands also install the
// action that stores the applied point on the map.

#include <functional>

#include "Commands/DelegatedCommand.h"
#include "Commands/MapCommands/MapCommandPorts.h"
#include "Commands/SwitchToScreen.h"

namespace Commands {

constexpr int kAllPointsScreenId = 5;
constexpr int kEnterPositionScreenId = 89;
constexpr int kAddPointScreenId = 189;
constexpr int kAddAbsolutePointScreenId = 190;
constexpr int kPolygonScreenId = 192;
constexpr int kCreateMapScreenId = 199;

// The add-point model with the proposed name, the map cursor and AddPointToMap as its apply.
void PrepareAddPointModel();
// The add-point model's apply: the point's attributes into the drawing's settings block, the
// point (converted from WGS-84 to the map's system when it was entered so) to the map
// controller, and the new point selected on the map. False when the controller stored nothing.
bool AddPointToMap(AddPointModel& model);

class SwitchToAddPointScreeenCommand : public SwitchToScreen {
 public:
  SwitchToAddPointScreeenCommand() : SwitchToScreen(kAddPointScreenId, nullptr, kForward) {}
  void Do() override;
};

class SwitchToAddAbsolutePointCommand : public BasicCommand {
 public:
  void Execute() override;
};

class SwitchToAddPolyScreenCommand : public BasicCommand {
 public:
  void Execute() override;
};

class SwitchToCreateMapScreenCommand : public SwitchToScreen {
 public:
  SwitchToCreateMapScreenCommand(ScreenArgsPtr args, int mode) : SwitchToScreen(kCreateMapScreenId, std::move(args), mode) {}
  void Do() override;
};

class SwitchToPointsListCommand : public DelegatedCommand {
 public:
  using DelegatedCommand::DelegatedCommand;
  void Execute() override;
};

using PositionProvider = std::function<EnterPositionRecord()>;
using PositionApplyHandler = std::function<void(const EnterPositionRecord&)>;

SmartPtr::SharedPtr<SwitchToScreen> MakeEnterPositionCommand(const EnterPositionRecord& position);
SmartPtr::SharedPtr<SwitchToScreen> MakeEnterPositionCommand(PositionProvider provider, PositionApplyHandler handler);

}  // namespace Commands
