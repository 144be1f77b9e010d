#include "Screens/NetworkScreens/CheckedEditor.h"

#include <memory>

#include "ScreenFramework/Binders/BindingCommand.h"

namespace NetworkScreens {

CGUICommandPtr MakeCheckedEditor(const std::string& settingId, EntryKind check) {
  auto* editor = new BindingCommand;
  editor->SetSettingId(settingId);
  if (check != EntryKind::None)
    editor->SetKeyboardExtra(std::static_pointer_cast<KP4Keyboard::CKP4ITextValidation>(std::make_shared<EntryValidation>(check)));
  return CGUICommandPtr(editor);
}

}  // namespace NetworkScreens
