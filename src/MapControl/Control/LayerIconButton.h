#pragma once
// A small square button over the map: it shows the icon of the command it carries, greys itself
// out while the command cannot run, takes its caption from the command, and refreshes itself
// right after each run of the command, so that a command that changes its own icon (a layer
// switched on or off) shows the change at once.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Controls/Base/IRefreshable.h"
#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "GuiKit/Controls/CGUIButton.h"
#include "StyleAccessors.h"

namespace MapControl {

class LayerIconButton : public CGUIButton, public IRefreshable, public AutoTests::AutoTestIdentifiableBase {
 public:
  LayerIconButton(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                  const eC_String& text, const CGUICommandPtr& command = CGUICommandPtr(),
                  ObjectHandle_t id = NO_HANDLE);
  // The screen builder's form: at 0, 0 in the builder's cell, the text " ", no command yet (the
  // button draws its command's images, so the style is not read).
  LayerIconButton(CGUICompositeObject* parent, eC_Value width, eC_Value height, const StylesGen::IControlTemplates&,
                  const StylesGen::StyleGroup*, ObjectHandle_t id)
      : LayerIconButton(parent, 0, 0, width, height, eC_String(" "), CGUICommandPtr(), id) {}
  ~LayerIconButton() override;

  void SetCommand(const CGUICommandPtr& command);
  // With a program command: its caption (unless switched off), its five state images (each
  // missing one the icon), greyed out while it cannot run. A plain kit command changes nothing.
  void Refresh() override;
  // Posts the command with a refresh of this button behind it; the click is always taken.
  bool DoClick(eC_Value absX, eC_Value absY) override;
  // Two quick taps on the button are two presses of it (each comes as its own click); the double
  // tap stays here instead of zooming the map under the button.
  bool DoDoubleClick(eC_Value, eC_Value) override { return true; }

  void SetCaptionFromCommand(bool fromCommand) { captionFromCommand_ = fromCommand; }
  // What automatic tests read of the button: "StandartIcon" with the name of its normal image.
  // The base properties and "StandartIcon", the resource name of the picture shown.
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  bool captionFromCommand_ = true;
  // The refresh queued behind a click reaches the button only while it lives.
  std::shared_ptr<LayerIconButton*> self_ = std::make_shared<LayerIconButton*>(this);
};

}  // namespace MapControl
