#pragma once
// The default automation face that screens and controls take as a base beside their kit class:
// the explicit identifier, the four base properties and the click method.

#include <functional>
#include <string>
#include <typeinfo>

#include "AutoTests/Model/AutoTestObjectMap.h"
#include "AutoTests/Model/IAutoTestIdentifiable.h"

class CGUIObject;
class CGUICompositeObject;

namespace AutoTests {

class AutoTestIdentifiableBase : public IAutoTestIdentifiable {
 public:
  std::string GetAutoTestId() const final;
  void SetAutoTestId(const std::string& id) final { autoTestId_ = id; }
  PropertyMap GetAllPropertyValues() const final { return GetAutoTestProperties(); }
  MethodList GetAllMethods() const final { return GetAutoTestMethods(); }
  // The explicit identifier, else "Control " and the kit object's automation number.
  std::string GetDefaultAutoTestId() const override;
  // "IsVisible", "IsActive", "Type", "BoundingRectAbs".
  PropertyMap GetAutoTestProperties() const override;
  // "ClickAtControlCenter".
  MethodList GetAutoTestMethods() const override;

 protected:
  AutoTestIdentifiableBase() = default;
  ~AutoTestIdentifiableBase() = default;

 private:
  std::string autoTestId_;
};

// Which objects of a walk are added; the walk still goes into every composite.
using AutoTestObjectFilter = std::function<bool(const IAutoTestIdentifiable& object)>;

// Every automation object inside the composite (those the filter accepts, without one all),
// depth first in child order; each composite that offers aliases (IAutoTestAliases) adds them
// after its own objects.
void AddAutoTestDescendants(AutoTestObjectMap& map, const CGUICompositeObject& root,
                            const AutoTestObjectFilter& accept = {});

// The composite's direct children that are automation objects, in child order, then its aliases
// (IAutoTestAliases) when it offers them.
void AddAutoTestChildren(AutoTestObjectMap& map, const CGUICompositeObject& parent);

// What ToGuiObject throws: a std::bad_cast whose text is "bad cast", as the automation tools
// read it.
class NoKitObject : public std::bad_cast {
 public:
  const char* what() const noexcept override { return "bad cast"; }
};

// Throws NoKitObject when the automation object is no kit object.
CGUIObject& ToGuiObject(const IAutoTestIdentifiable& object);
// (kit object id - 97) remainder 10000, keeping the sign of the dividend.
int GetAutoTestNumber(const CGUIObject& object);
// The demangled name of the object's most-derived class as "class " and the qualified name.
std::string AutoTestTypeName(const IAutoTestIdentifiable& object);
// Draws the text centred over the object with the kit's current font (nothing without one).
void DrawTextCentred(const CGUIObject& object, const std::string& text);

namespace RpcCommandHandlers {

// "ClickAtControlCenter": taps the centre of the control that parameter 0 names on the current
// screen. The screen lives above this library, so the layer that knows it installs the click.
class ClickAutoTestMethod : public CountedAutoTestMethod {
 public:
  // True when a control of that id was found and tapped; runs on the GUI thread.
  using Clicker = std::function<bool(const std::string& id)>;
  static void SetClicker(Clicker clicker);

  ClickAutoTestMethod() : CountedAutoTestMethod("ClickAtControlCenter", "()", 2) {}
  void Execute(IAutoTestIdentifiable* target, Telvarin::IRemoteCommandRequest* request) override;
};

}  // namespace RpcCommandHandlers
}  // namespace AutoTests
