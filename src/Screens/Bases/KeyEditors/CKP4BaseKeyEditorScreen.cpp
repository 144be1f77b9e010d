/*
 * Adds the entered text, as UTF-8, and the string-entry method to what the base screen offers
 * automation, starting from the base's own map and list so that its entries remain.
 */
#include "Screens/Bases/KeyEditors/CKP4BaseKeyEditorScreen.h"

#include "AutoTests/Commands/KeyboardCommands.h"
#include "Utils/Text/TextConversion.h"

AutoTests::PropertyMap CKP4BaseKeyEditorScreen::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseScreen::GetAutoTestProperties();
  properties["EnteredText"] = Util::WideToUtf8(GetEnteredText());
  return properties;
}

AutoTests::MethodList CKP4BaseKeyEditorScreen::GetAutoTestMethods() const {
  AutoTests::MethodList methods = CKP4BaseScreen::GetAutoTestMethods();
  methods.push_back(std::make_shared<AutoTests::RpcCommandHandlers::EnterStringAutoTestMethod>());
  return methods;
}
