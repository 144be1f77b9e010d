/*
 * Shows the application's options and carries some of them over to the running program. Most boxes
 * are bound to settings by id and need no further code. For four settings the screen also
 * subscribes as an observer, and OnChanged passes the new value to the settings model, the font
 * wrapper or the graphics wrapper. The binding switch has no setting: it is read from the screen
 * manager's binder when the screen is built, and Update writes it back. The destructor undoes both
 * the subscriptions and the attachment.
 */
#include "Screens/OptionsScreens/SettingsModelOptionsScreen.h"

#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "GUILIANI_Ex/Graphics/CFntWrapFreeTypeGLEx.h"
#include "GUILIANI_Ex/Graphics/CGfxWrapEGL_Kelvo.h"
#include "ScreenFramework/Binders/KP4Binder.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenModel/Options/SettingsModelOptionsModel.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/OptionsScreens/OptionsScreens.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/ISettingObjectModel.h"

namespace OptionsScreens {
namespace {

using ScreenBases::Text;
const wchar_t* const kContext = L"Application Options";

// Fetched anew on each use instead of being stored. The result is null when there is no screen
// manager, so callers have to check it.
KP4Binder* ManagerBinder() {
  CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
  return manager ? manager->GetBinder() : nullptr;
}

}  // namespace

// The options model applies its own settings; building this screen makes sure it exists.
SettingsModelOptionsScreen::SettingsModelOptionsScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {

  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->AddBoundCheckBox(Text(L"Save Temporary Settings", kContext), kSaveTemporary);
  builder->AddBoundCheckBox(Text(L"Save Custom Settings", kContext), kSaveCustom);
  grid.NextRow();
  // A plain check box, not a bound one, as it mirrors the binder's flag and no setting. It is kept
  // in a member so that Update can recognise it.
  binding_ = builder->AddCheckBox(Text(L"Enable Settings Binding", kContext));
  builder->AddBoundCheckBox(Text(L"Use Screen Cache", kContext), "Stng/Temporary/Application/UseScreenCache");
  grid.NextRow();
  builder->AddBoundCheckBox(Text(L"Data Sending To Port", kContext),
                            "Stng/Temporary/GnssReceiverModel/DataSendingToPort");
  builder->AddValueButtonWithTemplate(Text(L"Object Store Size", kContext),
                                      "Stng/Temporary/Application/RAMObjectStoreSize", 0, nullptr);
  grid.NextRow();
  builder->AddBoundCheckBox(Text(L"Gnss Data Parsing", kContext), "Stng/Temporary/GnssReceiverModel/GnssDataParsing");
  builder->AddBoundCheckBox(Text(L"Enable Images Rendering", kContext), kImagesRendering);
  builder->PopRowHeight();
  builder->PopColumnWidth();
  grid.Arrange();

  const KP4Binder* binder = ManagerBinder();
  // Attached first: setting the box writes the same flag back to the binder.
  binding_->Attach(this);
  // Without a binder the box shows as off.
  binding_->SetChecked(binder && binder->IsEnabled());

  observers_ = Settings::GetObserverHandler();
  // kFixedFont is watched too, although no control here edits it, so a change made elsewhere is
  // applied while this screen exists.
  if (observers_)
    for (const char* id : {kSaveTemporary, kSaveCustom, kFixedFont, kImagesRendering}) observers_->Subscribe(id, this);
}

// Both registrations hold a pointer to this screen, so they must end before it does.
SettingsModelOptionsScreen::~SettingsModelOptionsScreen() {
  if (observers_) observers_->UnsubscribeAll(this);
  if (binding_) binding_->Detach(this);
}

// Only the id is taken from the object; the value is read again through it. If the target is
// absent, the change is not passed on. An id outside the four falls through without effect.
void SettingsModelOptionsScreen::OnChanged(Settings::ISettingObject* object) {
  if (!object) return;
  // Held as a std::string so that the comparisons below go by text.
  const std::string id = object->GetId().Text();
  if (id == kSaveTemporary || id == kSaveCustom) {
    Settings::ISettingObjectModel* model = Settings::GetObjectModel();
    if (!model) return;
    const bool save = Settings::GetValueBoolById(id);
    if (id == kSaveTemporary)
      model->SetSaveTemporary(save);
    else
      model->SetSaveCustom(save);
  } else if (id == kFixedFont) {
    if (CFntWrapFreeTypeGLEx* fonts = CFntWrapFreeTypeGLEx::Instance())
      fonts->SetFixedFont(Settings::GetValueBoolById(kFixedFont));
  } else if (id == kImagesRendering) {
    // The setting says "enabled", the wrapper takes "disabled", hence the negation: on gives
    // SetImageBlitsDisabled(false).
    if (CGfxWrapEGL_Kelvo* gfx = CGfxWrapEGL_Kelvo::Instance())
      gfx->SetImageBlitsDisabled(!Settings::GetValueBoolById(kImagesRendering));
  }
}

// Called for the controls this screen is attached to. The pointer check lets only the binding box
// through, and the second test covers the case of both being null.
void SettingsModelOptionsScreen::Update(CGUIObject* argument) {
  if (argument != binding_ || !binding_) return;
  if (KP4Binder* binder = ManagerBinder()) binder->SetEnabled(binding_->IsChecked());
}

namespace {
// Done at static initialisation, before a screen can be asked for by this id.
const bool registered = RegisterScreen(kSettingsModelOptionsId, L"Application Options",
                                       &CreateScreen<SettingsModelOptionsScreen>, ScreenStyles::kSettings, 1);
}  // namespace

}  // namespace OptionsScreens

// The name is found through the unnamed namespace inside OptionsScreens, so the constant can stay
// local to this file.
bool SettingsModelOptionsScreenRegistered() { return OptionsScreens::registered; }
