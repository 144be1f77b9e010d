/*
 * Turns clicks, button and key events into log lines. Each handler builds a short text and passes
 * it to LogActivity, which checks the logging switches, finds the identity to name and writes the
 * line. Key names come from one function shared by all instances.
 */
#include "Controls/Behaviours/LogBehaviour.h"

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "GuiKit/Events/CGUIEvent.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"

namespace {

// Created on first use, so names can be installed during static initialisation as well.
LogBehaviour::KeyNames& KeyNameTable() {
  static LogBehaviour::KeyNames names;
  return names;
}

// The identity of the nearest identified control from the object up.
const AutoTests::IAutoTestIdentifiable* NearestIdentified(const CGUIObject* object) {
  // Starts at the object itself; a null object skips the loop and gives null.
  for (; object; object = object->GetParent()) {
    if (const auto* identified = dynamic_cast<const AutoTests::IAutoTestIdentifiable*>(object)) return identified;
  }
  return nullptr;
}

}  // namespace

void LogBehaviour::SetKeyNames(KeyNames names) { KeyNameTable() = std::move(names); }

void LogBehaviour::LogActivity(const std::string& text, int category) const {
  // Tested first, so disabled logging costs no walk up the parents.
  if (!Util::IsLoggingEnabled() || !Util::Logger::Instance().IsCategoryEnabled(category)) return;
  const AutoTests::IAutoTestIdentifiable* identified = NearestIdentified(GetAssociatedObject());
  if (!identified) return;
  Util::WriteLog(text + " on \"" + identified->GetAutoTestId() + "\"\n", category);
}

bool LogBehaviour::DoClick(eC_Value, eC_Value) {
  LogActivity("Click", Util::LogUserClickActivity);
  return false;
}

bool LogBehaviour::DoButtonDown(eC_Value, eC_Value) {
  LogActivity("Mouse Down", Util::LogUserActivity);
  return false;
}

bool LogBehaviour::DoButtonUp(eC_Value, eC_Value) {
  LogActivity("Mouse Up", Util::LogUserActivity);
  return false;
}

bool LogBehaviour::DoUserEvent(const CGUIEvent& event) {
  if (event.GetType() != ET_KEYDOWN && event.GetType() != ET_KEYUP) return false;
  std::string name = "None";
  // Calling an empty std::function would throw, hence the test of the table itself.
  if (!confidential_ && KeyNameTable()) {
    // The cast relies on the type check above, which lets only key events through.
    name = KeyNameTable()(static_cast<const CGUIKeyboardEvent&>(event).GetKeyIdentifier());
  }
  LogActivity(name + (event.GetType() == ET_KEYDOWN ? " Key Down" : " Key Up"), Util::LogUserActivity);
  return false;
}
