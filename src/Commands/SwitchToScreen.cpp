/*
 * Carries out screen switches through the installed screen services and turns a failed switch into
 * a message box and a log line. The back commands and the message builders end in a
 * SwitchToScreen, whose Do leads to DoSwitch, where exceptions stop; SwitchToScreenCommand calls
 * the services by itself. Without screen services nothing is switched, but SwitchToScreen still
 * writes its log lines.
 */
#include "Commands/SwitchToScreen.h"

#include <boost/core/demangle.hpp>

#include <typeinfo>

#include "GuiKit/Core/CGUIException.h"
#include "Localization/GuilianiStringBuilder.h"
#include "Localization/Translate.h"
#include "Utils/Logging/Log.h"

namespace Commands {

namespace {

HistoryEntry HomeEntry() { return {kHomeScreenId, nullptr}; }

void ShowAndLog(const eC_String& text) {
  if (IScreenServices* services = GetScreenServices()) services->ShowMessageBox(text, 0.0f, 1);
  Util::Log(text.ToUtf8(), true, Util::LogDefault);
}

}  // namespace

void SwitchToScreen::Do() {
  Util::Log("SwitchToScreen::Do(): __try", true, Util::LogDefault);
  DoSwitch();
}

void SwitchToScreen::DoSwitch() {
  Util::Log("SwitchToScreen::DoSwitch() BEGIN", true, Util::LogDefault);
  try {
    // Runs before the switch, so it can still change the arguments the screen receives. args_ may
    // be null, as in the home entry, and the callback then gets a null pointer. If it throws, no
    // switch is made.
    if (preSwitch_) preSwitch_(args_.get());
    if (IScreenServices* services = GetScreenServices()) services->SwitchToScreen(screenId_, args_, mode_);
  } catch (const CGUIException& e) {
    ShowAndLog(eC_String("SwitchToScreen::DoSwitch(): GUILIANI exception\n") + e.GetText() + eC_String("\n"));
  } catch (const std::exception& e) {
    // Caught by reference, the exception keeps its real type, so typeid names the derived class: a
    // std::runtime_error with the text "disk gone" fills %1% with std::runtime_error and %2% with
    // disk gone.
    const Localization::TranslatedText format =
        Localization::Translate(eC_String("SwitchToScreen::DoSwitch(): %1%\n%2%\n"), eC_String("No name group"));
    const eC_String text = (Localization::GuilianiStringBuilder::FromTranslatedText(format)
                            % eC_String(boost::core::demangle(typeid(e).name()), eC_String::Utf8)
                            % eC_String(std::string(e.what()), eC_String::Utf8))
                               .GetString();
    ShowAndLog(text);
  } catch (...) {
    ShowAndLog("SwitchToScreen::DoSwitch(): An unrecoverable error\n");
  }
  Util::Log("SwitchToScreen::DoSwitch() END", true, Util::LogDefault);
}

void SwitchToScreenCommand::Execute() {
  // There is no try here: an exception leaves Execute and is up to the caller.
  if (IScreenServices* services = GetScreenServices()) services->SwitchToScreen(entry_.screenId, entry_.args, mode_);
}

void BackScreenCommand::Do() {
  // The previous screen is looked up after the handler, so the lookup sees anything the handler
  // changed.
  CommandWithHandler::Do();
  IScreenServices* services = GetScreenServices();
  SwitchToScreen(services ? services->GetPreviousScreen() : HomeEntry(), kBack).Do();
}

void DoubleBackScreenCommand::Do() {
  CommandWithHandler::Do();
  IScreenServices* services = GetScreenServices();
  SwitchToScreen(services ? services->GetSecondPreviousScreen() : HomeEntry(), kBack).Do();
}

CGUICommandPtr MakeMessageScreenCommand(const CGUICommandPtr& first, const CGUICommandPtr& second,
                                        const eC_String& caption, const eC_String& message,
                                        const eC_String& firstButton, const eC_String& secondButton, bool back) {
  auto args = std::make_shared<MessageParameters>(first, second, caption, message, firstButton, secondButton, back);
  return CGUICommandPtr(new SwitchToScreen(kMessageScreenId, std::move(args), kForward));
}

CGUICommandPtr MakeQuestionCommand(const CGUICommandPtr& command, const eC_String& caption, const eC_String& question,
                                   const eC_String& firstButton, const eC_String& secondButton, bool back) {
  return MakeMessageScreenCommand(nullptr, command, caption, question, firstButton, secondButton, back);
}

}  // namespace Commands
