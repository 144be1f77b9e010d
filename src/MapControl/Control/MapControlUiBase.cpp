/*
 * Gives the map's button variants their common part: it sizes, places and removes the buttons on
 * the control, and it watches the core's view for changes. Attach binds a variant to a control
 * through a shared handle, and Rebuild then replaces the buttons and assigns their commands. Each
 * access to the control goes through that handle, whose null pointer means that the control and
 * its child buttons are gone. A view change in the one-to-one mode makes the listener switch the
 * auto-scale setting to "NoFit".
 */
#include "MapControl/Control/MapControlUiBase.h"

#include <stdexcept>
#include <utility>

#include "Commands/MapCommands/CommandSettings.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Resources/CGUIResourceManager.h"
#include "MapControl/Control/LayerIconButton.h"
#include "MapControl/Control/MapControl.h"
#include "MapControl/Control/MapControlSettingsAdapter.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"

namespace MapControl {
namespace {

constexpr float kEdgeGap = 2.0f;

// The wrapper knows an image's size only while it is loaded: claimed for the look, so that a
// button made before anything drew its picture is not laid out at size zero.
float ImageSize(int image, bool width) {
  const CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return 0.0f;
  const auto read = [gfx, image, width] {
    return static_cast<float>(width ? gfx->GetImgWidth(ImageResource_t{image})
                                    : gfx->GetImgHeight(ImageResource_t{image}));
  };
  float size = read();
  if (size > 0.0f) return size;
  CGUIResourceManager& resources = CGUIResourceManager::Instance();
  resources.RequestImageResource(ImageResource_t{image});
  size = read();
  // The release balances the request above and comes after the read, since the size is known only
  // while the image is loaded.
  resources.FreeImageResource(ImageResource_t{image});
  return size;
}
float ImageWidth(int image) { return ImageSize(image, true); }

}  // namespace

// The command must not be null; the returned pointer takes it over.
Commands::BasicCommandPtr MapControlUiBase::WithImage(Commands::BasicCommand* command, int image) {
  command->SetImage(image);
  return Commands::BasicCommandPtr(command);
}

CGUICommandPtr MapControlUiBase::MakeLayerCommand(int layer, int visibleImage, int hiddenImage) const {
  return layerCommand_ ? layerCommand_(layer, visibleImage, hiddenImage) : CGUICommandPtr();
}

float MapControlUiBase::BottomLineHeight() {
  const CKP4ScreenManager* screens = CKP4ScreenManager::Instance();
  return screens ? screens->GetBottomLineHeight() : 0.0f;
}

float MapControlUiBase::ImageHeight(int image) { return ImageSize(image, false); }

// With the control gone there is neither a core to unsubscribe from nor a button left to delete.
// Otherwise the listener must go, because its callback casts its argument back to this object.
MapControlUiBase::~MapControlUiBase() {
  if (Control() == nullptr) return;
  DetachViewListener();
  DestroyButtons();
}

MapControl* MapControlUiBase::Control() const { return handle_ ? handle_->control : nullptr; }

void MapControlUiBase::Attach(const MapControlHandlePtr& handle) {
  if (handle == handle_) return;
  // Detaching works through the old handle, so it must come before the assignment. The early
  // return above keeps the same handle from being attached again.
  DetachViewListener();
  handle_ = handle;
  AttachViewListener();
}

// The order matters: commands are set by button index, so the new buttons must exist first, and
// the old ones must be gone or they would shift the indexes.
void MapControlUiBase::Rebuild() {
  DestroyButtons();
  CreateButtons();
  AssignCommands();
}

// Affects just the first layerButtons_ entries, so a variant has to create its layer buttons
// before any others. Fewer buttons than that make at() throw.
void MapControlUiBase::ShowButtons(bool visible) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(layerButtons_); ++i) buttons_.at(i)->SetInvisible(!visible);
}

void MapControlUiBase::RefreshButtons() {
  for (LayerIconButton* button : buttons_) button->Refresh();
}

void MapControlUiBase::AttachViewListener() {
  if (MapControl* control = Control())
    control->GetCore()->GetMapViewer()->GetChangedEvent()->Subscribe(&OnViewChangedEvent, EventHandling::KeyOf(this));
}

void MapControlUiBase::DetachViewListener() {
  if (MapControl* control = Control())
    control->GetCore()->GetMapViewer()->GetChangedEvent()->Unsubscribe(EventHandling::KeyOf(this));
}

void MapControlUiBase::OnViewChangedEvent(void* self) {
  static_cast<MapControlUiBase*>(self)->OnViewChanged();
}

// Once the view has moved, the one-to-one scale no longer holds. After the first change the
// setting reads "NoFit", so further changes stop at this test.
void MapControlUiBase::OnViewChanged() {
  if (Commands::GetSettingText(MapControlSettingsAdapter::kAutoScaleId) != L"OneToOne") return;
  Commands::SetSettingText(MapControlSettingsAdapter::kAutoScaleId, L"NoFit");
  RefreshButtons();
}

// The first command belongs to the current mode and the second to the next one in the circle
// AutoFit, OneToOne, NoFit. Any other text counts as NoFit.
Commands::MultiMacroCommand::Selection MapControlUiBase::AutoScaleCommandPair() {
  const std::wstring mode = Commands::GetSettingText(MapControlSettingsAdapter::kAutoScaleId);
  if (mode == L"AutoFit") return {CreateFitAllCommand(), CreateZoomOneToOneCommand()};
  if (mode == L"OneToOne") return {CreateZoomOneToOneCommand(), CreateDisableAutoFitCommand()};
  return {CreateDisableAutoFitCommand(), CreateFitAllCommand()};
}

Commands::BasicCommandPtr MapControlUiBase::CreateAutoScaleCommand() {
  // The pair is worked out from the setting when the command asks for it, not here. The lambda
  // holds this object, so the command must not ask after the variant is destroyed.
  return Commands::BasicCommandPtr(new Commands::MultiMacroCommand([this] { return AutoScaleCommandPair(); }));
}

int MapControlUiBase::VectorLayerCount() const {
  MapControl* control = Control();
  if (control == nullptr) return 0;
  Cartavel::IStandardVectorLayersManager* layers =
      control->GetCore()->GetLayersDrawingManager()->GetStandardVectorLayersManager();
  return layers ? layers->GetLayerCount() : 0;
}

void MapControlUiBase::CreateButton(float x, float y, int image, const std::wstring& caption) {
  auto* button = new LayerIconButton(Control(), x, y, ImageWidth(image), ImageHeight(image), eC_String(caption));
  button->SetFocussable(false);
  button->GetLabel()->SetFont(FontResource_t_FromString(L"FNT_15_BOLD"));
  // The position in this list is the index that SetButtonCommand and ShowButtons use.
  buttons_.push_back(button);
}

void MapControlUiBase::CreateButtonColumn(Edge edge, float firstY, float gap, int image, int count, bool numbered,
                                            int firstNumber) {
  const float width = ImageWidth(image);
  // With a control 480 wide and an image 60 wide, the right column starts at 480 - 60 - 2 = 418
  // and the left one at 2.
  const float x = edge == Edge::Left ? kEdgeGap : Control()->GetWidth() - width - kEdgeGap;
  float y = firstY;
  // Automatic tests address the buttons by edge and their place on it, top down, counted over
  // every column of that edge.
  const std::string group = edge == Edge::Left ? "MapLeftButton:" : "MapRightButton:";
  // Counted before new buttons are added: with three buttons already on the left edge, the next
  // column there starts at "MapLeftButton:3".
  int onEdge = 0;
  for (const LayerIconButton* button : buttons_)
    if (button->GetAutoTestId().rfind(group, 0) == 0) ++onEdge;
  for (int i = 0; i < count; ++i) {
    CreateButton(x, y, image, numbered ? std::to_wstring(firstNumber + i) : std::wstring(L" "));
    buttons_.back()->SetAutoTestId(group + std::to_string(onEdge + i));
    // From firstY 10 with an image height of 40 and a gap of 4, the buttons stand at 10, 54 and
    // 98.
    y += ImageHeight(image) + gap;
  }
}

void MapControlUiBase::SetButtonCommand(std::size_t index, const CGUICommandPtr& command) {
  buttons_.at(index)->SetCommand(command);
}

void MapControlUiBase::DestroyButtons() {
  // Without the control its kit part has deleted them with its other children.
  if (MapControl* control = Control()) {
    for (LayerIconButton* button : buttons_) {
      // Taken out of the control before the delete, so that the control keeps no pointer to a
      // deleted child.
      control->RemoveObject(button);
      delete button;
    }
  }
  // Also needed without a control, since the pointers then refer to buttons already deleted.
  buttons_.clear();
}

}  // namespace MapControl
