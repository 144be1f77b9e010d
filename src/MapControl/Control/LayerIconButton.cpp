/*
 * Draws a button from the state of its command and runs that command through the kit queue.
 * Setting a command refreshes the button, and each click attaches another refresh to run after the
 * command.
 */
#include "MapControl/Control/LayerIconButton.h"

#include "Commands/BasicCommand.h"
#include "Commands/CommandWithHandler.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Utils/Text/TextConversion.h"

namespace MapControl {

LayerIconButton::LayerIconButton(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                 eC_Value height, const eC_String& text, const CGUICommandPtr& command,
                                 ObjectHandle_t id)
    : CGUIButton(parent, x, y, width, height, text, CGUICommandPtr(), id) {
  Refresh();
  SetFocussable(false);
  // The base was given an empty command, so the real one arrives here and brings its images along.
  SetCommand(command);
}

// A queued refresh that still holds the shared pointer then reads null instead of a destroyed
// button.
LayerIconButton::~LayerIconButton() { *self_ = nullptr; }

void LayerIconButton::SetCommand(const CGUICommandPtr& command) {
  CGUIButton::SetCommand(command);
  Refresh();
}

void LayerIconButton::Refresh() {
  auto* command = dynamic_cast<Commands::BasicCommand*>(GetCommand().get());
  if (command == nullptr) return;
  // The layer commands carry their layer's number as their caption.
  if (captionFromCommand_) {
    SetLabel(command->GetCaption().Text);
  }
  const int third = Commands::GetImage3OrDefault(*command);
  SetImages(ImageResource_t{command->GetImage()}, ImageResource_t{Commands::GetImage2OrDefault(*command)},
            ImageResource_t{third}, ImageResource_t{Commands::GetImage4OrDefault(*command)},
            ImageResource_t{third});
  // Whether the command can run is read only here, so a later change shows at the next refresh.
  SetDisabled(!command->CanExecute());
  InvalidateArea();
}

bool LayerIconButton::DoClick(eC_Value, eC_Value) {
  const CGUICommandPtr command = GetCommand();
  if (!command) return true;
  // A weak reference lets the queued command outlive the button without keeping its pointer slot
  // alive.
  const std::weak_ptr<LayerIconButton*> self = self_;
  command->AddFollowUp(CGUICommandPtr(new Commands::CommandWithHandler([self] {
                         if (const auto button = self.lock())
                           if (*button) (*button)->Refresh();
                       })),
                       true);
  CGUICommandHandler::Instance().AddCommand(command);
  return true;
}

AutoTests::PropertyMap LayerIconButton::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = AutoTestIdentifiableBase::GetAutoTestProperties();
  const wchar_t* icon = ImageResource_t_ToString(GetImage(0));
  // An image without a name is reported as an empty text.
  properties.emplace("StandartIcon", Util::WideToUtf8(icon ? icon : L""));
  return properties;
}

}  // namespace MapControl
