#pragma once
// The UI variants that lay out the buttons over the map: the buttons they create over the map
// control (the layer buttons first, button i for layer i, the command buttons after them), their
// columns, the view listener that leaves the one-to-one mode when the view is panned or zoomed,
// and the auto-scale button that shows the current mode and moves on to the next one of the cycle
// AutoFit, OneToOne, NoFit. The map control keeps one variant; the settings adapter shows its
// buttons and silences its view listener while it moves the view itself. A variant supplies the
// layout, the commands and their icons.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Commands/BasicCommand.h"
#include "Commands/MacroCommands.h"
#include "GuiKit/Commands/CGUICommand.h"

namespace MapControl {

class LayerIconButton;
class MapControl;

// What a variant keeps to reach its control; the control points it at itself when it is built.
struct MapControlHandle {
  MapControl* control = nullptr;
};
using MapControlHandlePtr = std::shared_ptr<MapControlHandle>;

// A layer button's command for the layer, with its visible and hidden images.
using LayerCommandFactory = std::function<CGUICommandPtr(int layer, int visibleImage, int hiddenImage)>;

class MapControlUiBase {
 public:
  MapControlUiBase() = default;
  virtual ~MapControlUiBase();
  MapControlUiBase(const MapControlUiBase&) = delete;
  MapControlUiBase& operator=(const MapControlUiBase&) = delete;

  // The buttons of the variant, then their commands; the three auto-scale commands with the
  // variant's icons.
  virtual void AssignCommands() = 0;
  virtual void CreateButtons() = 0;
  virtual CGUICommandPtr CreateLayerCommand(int layer) = 0;
  virtual Commands::BasicCommandPtr CreateFitAllCommand() = 0;
  virtual Commands::BasicCommandPtr CreateZoomOneToOneCommand() = 0;
  virtual Commands::BasicCommandPtr CreateDisableAutoFitCommand() = 0;
  virtual std::wstring GetStyleName() const = 0;

  // A handle of another control: the listener moves from the old control to the new one.
  void Attach(const MapControlHandlePtr& handle);
  // Destroys the buttons, creates them for the current layer count and gives them commands.
  void Rebuild();
  // The layer buttons only; std::out_of_range when a build stopped short of them.
  void ShowButtons(bool visible);
  void RefreshButtons();
  void AttachViewListener();
  void DetachViewListener();
  // A pan or zoom in "OneToOne" leaves that mode for "NoFit".
  void OnViewChanged();
  // Shows the current mode's command and runs the next mode's, both chosen when asked.
  Commands::BasicCommandPtr CreateAutoScaleCommand();
  Commands::MultiMacroCommand::Selection AutoScaleCommandPair();

  // The layer commands work on the map screen's database adapter, which the control's handle does
  // not name: the screen hands their maker in before it gives the variant to its control.
  void SetLayerCommandFactory(LayerCommandFactory factory) { layerCommand_ = std::move(factory); }

  const MapControlHandlePtr& GetHandle() const { return handle_; }
  const std::vector<LayerIconButton*>& Buttons() const { return buttons_; }
  int GetLayerButtonCount() const { return layerButtons_; }
  int GetCommandButtonCount() const { return commandButtons_; }

 protected:
  enum class Edge { Left, Right };
  // `count` buttons of the image's size from `firstY` down with `gap` pixels between them, at 2
  // pixels from the edge; numbered from `firstNumber`, else captioned " ".
  void CreateButtonColumn(Edge edge, float firstY, float gap, int image, int count, bool numbered,
                          int firstNumber);
  // The command with the variant's icon.
  static Commands::BasicCommandPtr WithImage(Commands::BasicCommand* command, int image);
  // Empty without a maker.
  CGUICommandPtr MakeLayerCommand(int layer, int visibleImage, int hiddenImage) const;
  // Height of the main window's bottom line, which the QX bottom row stays above.
  static float BottomLineHeight();
  // Throws std::out_of_range for an index outside the list.
  void SetButtonCommand(std::size_t index, const CGUICommandPtr& command);
  void DestroyButtons();
  // The image's height, read while the image is claimed when nothing has loaded it yet.
  static float ImageHeight(int image);
  // Null once the control is gone.
  MapControl* Control() const;
  int VectorLayerCount() const;
  void SetCounts(int layerButtons, int commandButtons) {
    layerButtons_ = layerButtons;
    commandButtons_ = commandButtons;
  }

 private:
  static void OnViewChangedEvent(void* self);
  void CreateButton(float x, float y, int image, const std::wstring& caption);

  LayerCommandFactory layerCommand_;
  MapControlHandlePtr handle_;
  std::vector<LayerIconButton*> buttons_;
  int layerButtons_ = 0;
  int commandButtons_ = 0;
};
using MapControlUiPtr = std::shared_ptr<MapControlUiBase>;

// Two variants are the same when both are missing, are one object, or share a style name.
bool IsSameUi(const MapControlUiPtr& a, const MapControlUiPtr& b);

}  // namespace MapControl
