/*
 * Gives kit objects their default identifier, properties and click method for automation, and
 * collects such objects from a composite tree into a map by identifier. Calls on the automation
 * interface get back to the kit object through ToGuiObject, which needs a class that derives from
 * both. The click goes through one process-wide function, so it answers with an error until
 * SetClicker has installed one.
 */
#include "AutoTests/Model/AutoTestIdentifiableBase.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

#include <boost/format.hpp>

#include "AutoTests/Model/IAutoTestAliases.h"
#include "AutoTests/Model/Reply.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "Telvarin/IRemoteCommandRequest.h"

namespace AutoTests {
namespace {

std::string FloatText(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

RpcCommandHandlers::ClickAutoTestMethod::Clicker& InstalledClicker() {
  static RpcCommandHandlers::ClickAutoTestMethod::Clicker clicker;
  return clicker;
}

}  // namespace

CGUIObject& ToGuiObject(const IAutoTestIdentifiable& object) {
  auto* kit = dynamic_cast<const CGUIObject*>(&object);
  if (!kit) throw NoKitObject();
  return const_cast<CGUIObject&>(*kit);
}

// The root itself is not added, so a caller that wants it listed adds it separately. The cast
// yields null for a null child or one without the automation interface, and such a child is
// skipped.
void AddAutoTestDescendants(AutoTestObjectMap& map, const CGUICompositeObject& root,
                            const AutoTestObjectFilter& accept) {
  for (std::size_t i = 0; i < root.GetNumberOfChildren(); ++i) {
    CGUIObject* child = root.GetChild(i);
    auto* object = dynamic_cast<IAutoTestIdentifiable*>(child);
    if (object && (!accept || accept(*object))) AddAutoTestObject(map, object);
    if (const auto* composite = dynamic_cast<const CGUICompositeObject*>(child))
      AddAutoTestDescendants(map, *composite, accept);
  }
  if (const auto* aliases = dynamic_cast<const IAutoTestAliases*>(&root)) aliases->AddAutoTestAliases(map);
}

void AddAutoTestChildren(AutoTestObjectMap& map, const CGUICompositeObject& parent) {
  for (std::size_t i = 0; i < parent.GetNumberOfChildren(); ++i)
    if (auto* object = dynamic_cast<IAutoTestIdentifiable*>(parent.GetChild(i))) AddAutoTestObject(map, object);
  if (const auto* aliases = dynamic_cast<const IAutoTestAliases*>(&parent)) aliases->AddAutoTestAliases(map);
}

// Ids that lie 10000 apart share a number: 97 and 10097 both give 0, while 96 gives -1.
int GetAutoTestNumber(const CGUIObject& object) { return (object.GetID() - 97) % 10000; }

std::string AutoTestTypeName(const IAutoTestIdentifiable& object) {
  const char* mangled = typeid(object).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so free must release it. When demangling
  // fails, the mangled name is used instead.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return std::string("class ") + (status == 0 && demangled ? demangled.get() : mangled);
}

std::string AutoTestIdentifiableBase::GetAutoTestId() const {
  return autoTestId_.empty() ? GetDefaultAutoTestId() : autoTestId_;
}

// Tests the explicit identifier again, so a direct call gives the same answer as GetAutoTestId. An
// empty identifier counts as unset.
std::string AutoTestIdentifiableBase::GetDefaultAutoTestId() const {
  if (!autoTestId_.empty()) return autoTestId_;
  return "Control " + std::to_string(GetAutoTestNumber(ToGuiObject(*this)));
}

// The literal keys convert to PropertyKey with the flag at 1, so these entries also show in the
// user-interface view. A subclass that calls this first cannot change them with emplace, which
// keeps an existing entry.
PropertyMap AutoTestIdentifiableBase::GetAutoTestProperties() const {
  const CGUIObject& kit = ToGuiObject(*this);
  PropertyMap properties;
  properties.emplace("IsVisible", kit.IsInvisible() ? "False" : "True");
  properties.emplace("IsActive", kit.IsDisabled() ? "False" : "True");
  properties.emplace("Type", AutoTestTypeName(*this));
  const float left = kit.GetAbsXPos();
  const float top = kit.GetAbsYPos();
  // The order is left, top, right, bottom: an object at 10.5, 20 that measures 100 by 40 gives
  // "10.5, 20, 110.5, 60".
  properties.emplace("BoundingRectAbs", (boost::format("%1%, %2%, %3%, %4%") % FloatText(left) % FloatText(top) %
                                         FloatText(left + kit.GetWidth()) % FloatText(top + kit.GetHeight()))
                                            .str());
  return properties;
}

MethodList AutoTestIdentifiableBase::GetAutoTestMethods() const { return {std::make_shared<RpcCommandHandlers::ClickAutoTestMethod>()}; }

void DrawTextCentred(const CGUIObject& object, const std::string& text) {
  CFntWrap* font = CFntWrap::GetInstance();
  if (!font) return;
  const eC_String kitText(text, eC_String::Utf8);
  eC_Value width = 0, height = 0;
  font->GetTextExtent(kitText, width, height);
  const float x = object.GetAbsXPos() + object.GetWidth() * 0.5f - width * 0.5f;
  const float y = object.GetAbsYPos() + object.GetHeight() * 0.5f - height * 0.5f;
  // Adding 0.5 before floor rounds to the nearest whole pixel: 40.5 becomes 41 and 40.4 becomes
  // 40.
  font->Text(std::floor(x + 0.5f), std::floor(y + 0.5f), kitText);
}

void RpcCommandHandlers::ClickAutoTestMethod::SetClicker(Clicker clicker) { InstalledClicker() = std::move(clicker); }

void RpcCommandHandlers::ClickAutoTestMethod::Execute(IAutoTestIdentifiable*, Telvarin::IRemoteCommandRequest* request) {
  const auto parameters = ParametersOf(request);
  const Clicker& clicker = InstalledClicker();
  // The count check in InvokeAutoTestMethod guarantees index 0; in a direct call without
  // parameters, at would throw. A missing clicker and one that returns false give the same error.
  if (clicker && clicker(parameters.at(0)))
    ReplyOk(request, "Ok");
  else
    ReplyError(request, "Can't click on control");
}

}  // namespace AutoTests
