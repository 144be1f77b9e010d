#pragma once
// The automation face of a screen or a control: found by its identifier, read through its
// properties, driven through its methods. Objects are owned as kit objects, never through this.

#include <string>

#include "AutoTests/Model/ObjectAutoTestMethodBase.h"
#include "AutoTests/Model/PropertyMap.h"

namespace AutoTests {

class IAutoTestIdentifiable {
 public:
  virtual std::string GetAutoTestId() const = 0;
  virtual void SetAutoTestId(const std::string& id) = 0;
  virtual PropertyMap GetAllPropertyValues() const = 0;
  virtual MethodList GetAllMethods() const = 0;
  virtual std::string GetDefaultAutoTestId() const = 0;
  virtual PropertyMap GetAutoTestProperties() const = 0;
  virtual MethodList GetAutoTestMethods() const = 0;

 protected:
  ~IAutoTestIdentifiable() = default;
};

}  // namespace AutoTests
