/*
 * Shows the owner settings as value rows and one identification line below them. The constructor
 * only places that line's empty label; DoInitialize fills it from the system facts, so the
 * connection state at initialisation decides the text, not the one at construction.
 */
#include "Screens/SystemToolsScreens/CKP4ReceiverDetailsScreen.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SystemToolsScreens/RowTable.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"
#include "Utils/Text/TextConversion.h"

namespace {

constexpr const wchar_t* kContext = L"Receiver Details";

// Registers the screen during static initialisation; the variable exists only to run that call,
// hence the attribute.
[[maybe_unused]] const bool registered =
    RegisterScreen(CKP4ReceiverDetailsScreen::kScreenId, kContext, &CreateScreen<CKP4ReceiverDetailsScreen>,
                   ScreenStyles::kSettings, 0);

}  // namespace

CKP4ReceiverDetailsScreen::CKP4ReceiverDetailsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  using namespace SystemToolsScreens;
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->GetGrid().UseZeroGap();
  AddRows(*builder,
          {Value(L"Organization", "Stng/Common/System/Organization"),
           Value(L"Division", "Stng/Common/System/Division").Break(),
           Value(L"Operator", "Stng/Common/System/Operator").Break(),
           Value(L"Receiver Name", "Stng/Gnss/ReceiverName").Break(),
           Value(L"Receiver Code", "Stng/Common/System/ReceiverCode").Break()},
          kContext);
  builder->GetGrid().NextRow();
  // Made with an empty text and kept as a member, because ShowSystemId sets it later.
  systemId_ = builder->AddLabelSized(Localization::TranslatedText(eC_String()), nullptr, false);
  builder->GetGrid().Arrange();
}

// A connected receiver wins whatever the controlling mode is; the mode matters only without one.
// An id "ABC" shows as "System ID: ABC", while the "not available" text stands without the prefix.
// The hint is the same in all three cases.
void CKP4ReceiverDetailsScreen::ShowSystemId() {
  const SystemToolsScreens::SystemFacts& facts = SystemToolsScreens::GetSystemFacts();
  const eC_String hint = ScreenBases::Text(L"Unique System Identification Number", kContext).Text;
  const eC_String prefix = ScreenBases::Text(L"System ID: ", kContext).Text;
  eC_String text;
  if (facts.isReceiverConnected())
    text = prefix + eC_String(Util::Utf8ToWide(facts.receiverId()));
  else if (facts.controllingMode() == 1)
    text = ScreenBases::Text(L"ID IS NOT AVAILABLE", kContext).Text;
  else
    text = prefix + eC_String(Util::Utf8ToWide(facts.controllerSystemId()));
  // The label keeps its cell's full width: sized to its empty text at build time it would clip.
  if (systemId_) systemId_->SetTextAndHint(text, hint);
}

void CKP4ReceiverDetailsScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  ShowSystemId();
  CKP4BaseScreen::DoInitialize(dto);
}
