#pragma once
// The methods every screen offers besides the click: its description ("ViewAll" with every
// property, "ViewUserInterface" without the properties kept out of it) and a tap at a point.

#include "AutoTests/Model/AutoTestObjectMap.h"
#include "AutoTests/Model/ObjectAutoTestMethodBase.h"

namespace AutoTests {

// What the view methods read of a screen: its automation objects by identifier.
class IAutoTestObjectSource {
 public:
  virtual void CollectAutoTestObjects(AutoTestObjectMap& objects) = 0;

 protected:
  ~IAutoTestObjectSource() = default;
};

// The decimal integer of the whole text, else -1.
int ParseIntOrMinusOne(const std::string& text);

namespace RpcCommandHandlers {

class ViewAutoTestMethodBase : public CountedAutoTestMethod {
 public:
  using CountedAutoTestMethod::CountedAutoTestMethod;
  void Execute(IAutoTestIdentifiable* target, Telvarin::IRemoteCommandRequest* request) override;
  virtual bool AcceptsProperty(const PropertyKey& key) const = 0;
  // The id, CR LF and the accepted properties indented by a tab.
  std::string DescribeObject(const std::string& id, const IAutoTestIdentifiable& object) const;
};

class ViewAllAutoTestMethod : public ViewAutoTestMethodBase {
 public:
  ViewAllAutoTestMethod() : ViewAutoTestMethodBase("ViewAll", "() - shows all screen content", 2) {}
  bool AcceptsProperty(const PropertyKey&) const override { return true; }
};

class ViewUserIntefaceAutoTestMethod : public ViewAutoTestMethodBase {
 public:
  ViewUserIntefaceAutoTestMethod() : ViewAutoTestMethodBase("ViewUserInterface", "() - shows screen content", 2) {}
  bool AcceptsProperty(const PropertyKey& key) const override { return key.IsUserInterface != 0; }
};

class ClickOnAutoTestMethod : public CountedAutoTestMethod {
 public:
  ClickOnAutoTestMethod() : CountedAutoTestMethod("ClickAtPos", "(x, y)", 4) {}
  void Execute(IAutoTestIdentifiable* target, Telvarin::IRemoteCommandRequest* request) override;
};

}  // namespace RpcCommandHandlers

// The base list of a screen: the click, then the two views and the tap at a point.
MethodList ScreenAutoTestMethods(MethodList base);

}  // namespace AutoTests
