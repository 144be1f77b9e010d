#include "Screens/NetworkScreens/CKP4MountPointsScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "NetworkServices/Manager/NetworkServiceSettings.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

using namespace NetworkScreens;

namespace {

const wchar_t* const kContext = L"Mount Points";
const char* const kClientRoot = "Stng/Vrs/NetworkServices/ntrip_client/settings/";

[[maybe_unused]] const bool registered =
    RegisterScreen(CKP4MountPointsScreen::kScreenId, kContext, &CreateScreen<CKP4MountPointsScreen>,
                   ScreenStyles::kSettings, 0);

// The gallery's look of a request under way: the wait cursor over the list.
[[maybe_unused]] const bool waitingState =
    ShootStates::Register(CKP4MountPointsScreen::kScreenId, "waiting", [](CKP4BaseScreen& screen) {
      auto* list = dynamic_cast<CKP4MountPointsScreen*>(&screen);
      if (!list) return;
      list->GetWaitIndicator().Show(true);
      list->SetState(Util::Utf8ToWide(Ntrip::GetStateText(Ntrip::NtripState::Connecting)));
    });

SourceTableFetch::Runner& InstalledRunner() {
  static SourceTableFetch::Runner runner;
  return runner;
}

std::string ClientSetting(const char* key) {
  return Util::WideToUtf8(Settings::GetValueTextById(std::string(kClientRoot) + key));
}

CGUICommandPtr Run(std::function<void()> work) { return CGUICommandPtr(new Commands::CommandWithHandler(std::move(work))); }

static_assert(MountPointPages::kPerPage == PickList::kRows, "a page fills the list");

}  // namespace

void CKP4MountPointsScreen::SetFetchRunner(SourceTableFetch::Runner runner) { InstalledRunner() = std::move(runner); }

CKP4MountPointsScreen::CKP4MountPointsScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), fetch_(InstalledRunner()), self_(std::make_shared<CKP4MountPointsScreen*>(this)) {
  list_ = AddPickList(*builder, layout, [this](std::size_t row) { Pick(row); });
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  builder->AddCommandButton(ScreenBases::Text(L"Get Mount Points", kContext), Run([this] { StartFetch(); }));
  builder->AddCommandButton(ScreenBases::Text(L"Cancel", kContext), Run([this] { CancelFetch(); }));
  builder->AddCommandButton(ScreenBases::Text(L"Previous", kContext), Run([this] { ShowPreviousPage(); }));
  builder->AddCommandButton(ScreenBases::Text(L"Next", kContext), Run([this] { ShowNextPage(); }));
  builder->GetGrid().Arrange();
  waiting_.Add(*this);
  ShowPage();
}

CKP4MountPointsScreen::~CKP4MountPointsScreen() {
  self_.reset();
  fetch_.Cancel();
}

void CKP4MountPointsScreen::OnDeactivate() {
  CKP4BaseScreen::OnDeactivate();
  fetch_.Cancel();
  waiting_.Show(false);
}

AutoTests::PropertyMap CKP4MountPointsScreen::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseScreen::GetAutoTestProperties();
  properties["ListState"] = Util::WideToUtf8(stateText_);
  properties["Waiting"] = waiting_.StateText();
  return properties;
}

void CKP4MountPointsScreen::StartFetch() {
  if (fetch_.IsRunning()) return;
  NetworkServices::ServiceSettings peer;
  peer.address = ClientSetting("IPAddress");
  peer.port = Settings::GetValueIntById(std::string(kClientRoot) + "TCPport");
  std::string address;
  if (!NetworkServices::CheckPeerAddress(peer, address)) {
    Util::Log("Mount points: no request, the caster's address or port is not usable");
    SetState(Util::Utf8ToWide(Ntrip::GetStateText(Ntrip::NtripState::SocketFailed)));
    return;
  }
  Ntrip::NtripSettings settings;
  settings.host = address;
  settings.port = peer.port;
  settings.user = ClientSetting("Username");
  settings.password = ClientSetting("Password");
  const std::weak_ptr<CKP4MountPointsScreen*> self = self_;
  const bool started = fetch_.Start(settings, [self](FetchResult result) {
    auto shared = std::make_shared<FetchResult>(std::move(result));
    CGUICommandHandler::Instance().AddCommand(Run([self, shared] {
      if (const auto screen = self.lock()) (*screen)->ShowResult(std::move(*shared));
    }));
  });
  if (!started) return;
  waiting_.Show(true);
  SetState(Util::Utf8ToWide(Ntrip::GetStateText(Ntrip::NtripState::Connecting)));
}

void CKP4MountPointsScreen::CancelFetch() {
  if (!fetch_.IsRunning()) return;
  fetch_.Cancel();
  waiting_.Show(false);
  SetState(ScreenBases::Text(L"Cancelled", kContext).Text.ToWide());
}

void CKP4MountPointsScreen::ShowResult(FetchResult result) {
  waiting_.Show(false);
  if (result.state != Ntrip::NtripState::Connected) {
    SetState(Util::Utf8ToWide(Ntrip::GetStateText(result.state)));
    return;
  }
  pages_ = std::move(result.pages);
  ShowPage();
}

void CKP4MountPointsScreen::ShowNextPage() {
  if (pages_.Next()) ShowPage();
}

void CKP4MountPointsScreen::ShowPreviousPage() {
  if (pages_.Previous()) ShowPage();
}

void CKP4MountPointsScreen::ShowPage() {
  const std::vector<MountPointRow> rows = pages_.PageRows();
  for (std::size_t i = 0; i < list_.rows.size(); ++i) {
    CKP4ValueButtonControl* button = list_.rows[i];
    const bool used = i < rows.size();
    button->SetInvisible(!used);
    // The caster's texts are data: set as they stand, never looked up or formatted.
    const std::wstring mount = used ? Util::Utf8ToWide(rows[i].mountPoint) : std::wstring();
    button->SetCaption(eC_String(mount));
    button->SetAutoTestId(used ? rows[i].mountPoint : "MountPointRow" + std::to_string(i));
    button->SetValueText(used ? eC_String(Util::Utf8ToWide(rows[i].identifier + " " + rows[i].format + " " +
                                                           rows[i].navigation + " " + rows[i].country))
                              : eC_String());
  }
  std::wstring text =
      ScreenBases::Text(L"Mount points", kContext).Text.ToWide() + L": " + std::to_wstring(pages_.RowCount());
  if (pages_.RowCount() > 0)
    text += L"  " + std::to_wstring(pages_.PageIndex() + 1) + L"/" + std::to_wstring(pages_.PageCount());
  SetState(text);
  InvalidateArea();
}

void CKP4MountPointsScreen::Pick(std::size_t row) {
  const std::vector<MountPointRow> rows = pages_.PageRows();
  if (row >= rows.size()) return;
  Settings::SetValue<std::string>(kMountPointId, rows[row].mountPoint, Settings::kDeferChange);
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::BackScreenCommand()));
}

void CKP4MountPointsScreen::SetState(const std::wstring& text) {
  stateText_ = text;
  list_.SetState(text);
}
