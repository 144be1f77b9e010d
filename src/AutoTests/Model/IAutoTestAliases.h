#pragma once
// A container whose objects automation also reaches under further identifiers of the container's
// choosing (a row of buttons answers by position as well as by name). The walk over a screen asks
// it after the container's own objects, so a name an object already has keeps that object.

#include "AutoTests/Model/AutoTestObjectMap.h"

namespace AutoTests {

class IAutoTestAliases {
 public:
  virtual void AddAutoTestAliases(AutoTestObjectMap& map) const = 0;

 protected:
  ~IAutoTestAliases() = default;
};

}  // namespace AutoTests
