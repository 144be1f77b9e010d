#include "Screens/Diagnostics/Screens/CKP4TestClientScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Diagnostics/NetworkClients/KP4TestClientService.h"
#include "Utils/NetworkClients/KP4TestClient.h"

namespace Diagnostics {
namespace {

NetworkClients::KP4TestClientService*& ServiceOverride() {
  static NetworkClients::KP4TestClientService* service = nullptr;
  return service;
}

NetworkClients::KP4TestClientService& CurrentService() {
  return ServiceOverride() ? *ServiceOverride() : NetworkClients::KP4TestClientService::Instance();
}

const Localization::ContextTexts Caption(L"Test Client");

const bool registered = RegisterScreen(CKP4TestClientScreen::kScreenId, L"Test Client", &CreateScreen<CKP4TestClientScreen>, 8, 1);

}  // namespace

void CKP4TestClientScreen::SetService(NetworkClients::KP4TestClientService* service) { ServiceOverride() = service; }

CKP4TestClientScreen::CKP4TestClientScreen(const ScreenCreateArgs& args)
    : CKP4LocalTestScreenBase(args), service_(CurrentService()), self_(std::make_shared<CKP4TestClientScreen*>(this)) {
  service_.GetClient().Subscribe(this);
  service_.SetShowMessage([](const std::wstring& text) {
    CGUICommandHandler::Instance().AddCommand(
        CGUICommandPtr(new Commands::CommandWithHandler([text] { ShowMessageBox(eC_String(text), 0, 1); })));
  });
}

CKP4TestClientScreen::~CKP4TestClientScreen() {
  service_.GetClient().Unsubscribe(this);
  self_.reset();
}

void CKP4TestClientScreen::CreateContent(CKP4BaseScreenDtoPtr) {
  ClearHintFlag();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetLabelHeight());
  builder->AddLabel(Caption(L"Test Client"));
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->AddValueButtonWithTemplate(Caption(L"IP"), "Stng/Communication/NetworkServices/test_client/settings/IPAddress",
                                      0, nullptr);
  builder->AddValueButtonWithTemplate(Caption(L"Port"), "Stng/Communication/NetworkServices/test_client/settings/TCPport",
                                      0, nullptr);
  grid.NextRow();
  CKP4ButtonControl* action = builder->AddCommandButton(
      Caption(service_.GetClient().IsConnected() ? L"Stop Test Client" : L"Start Test Client"),
      CGUICommandPtr(new Commands::CommandWithHandler([this] { OnStartStop(); })));
  SetStartButton(action);
  grid.NextRow();
}

void CKP4TestClientScreen::OnStartStop() {
  ShowApplicationLock(eC_String(L"Please wait..."), 0, CGUICommandPtr());
  if (service_.GetClient().IsConnected()) {
    service_.Stop();
  } else if (!service_.Start()) {
    ShowMessageBox(eC_String(L"Can not connect to the Test Server."), 0, 1);
  }
  HideApplicationLock();
}

void CKP4TestClientScreen::OnConnected(NetworkClients::KP4TestClient*) { PostCaption(true); }

void CKP4TestClientScreen::OnDisconnected(NetworkClients::KP4TestClient*) { PostCaption(false); }

void CKP4TestClientScreen::PostCaption(bool connected) {
  const std::weak_ptr<CKP4TestClientScreen*> handle = self_;
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::CommandWithHandler([handle, connected] {
    if (const auto screen = handle.lock()) (*screen)->ShowCaption(connected);
  })));
}

void CKP4TestClientScreen::ShowCaption(bool connected) {
  CKP4ButtonControl* button = GetStartButton();
  if (!button) return;
  button->SetCaption(Caption(connected ? L"Stop Test Client" : L"Start Test Client").Text);
  button->InvalidateArea();
}

}  // namespace Diagnostics

bool DiagnosticsTestClientScreenRegistered() { return Diagnostics::registered; }
