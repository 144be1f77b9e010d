#include "Screens/UpdateScreens/UpdateNowMediator.h"

#include "Controls/Base/StyleValues.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenModel/Update/CKP4UpdateNowScreenModel.h"
#include "Screens/UpdateScreens/IUpdateNowView.h"
#include "Screens/UpdateScreens/ShowConfirmationCmd.h"
#include "Screens/UpdateScreens/UpdateNowTexts.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

using UpdateNowTexts::Translate;

namespace {

const StyleColor kGrey = StyleColor::FromStyle({128, 128, 128, 255});
const StyleColor kRed = StyleColor::FromStyle({200, 5, 5, 255});

// A version worth showing: every part set and not all of them 0.
bool IsShownVersion(const Util::CVersion& version) { return version.IsValid() && !version.IsZero(); }

template <class State>
bool IsCurrent(const CKP4UpdateNowScreenModel& model, const State& state) {
  return model.changedModule == state.moduleType;
}

}  // namespace

UpdateNowMediator::UpdateNowMediator(IUpdateNowView& view, CKP4UpdateNowScreenModel& model, Commands commands)
    : view_(view), model_(model), commands_(std::move(commands)) {}

void UpdateNowMediator::FillTable() {
  using UpdateNowTexts::TranslateShown;
  CGUITableModel& table = view_.GetTableModel();
  table.RemoveAllRows();
  for (const auto& entry : model_.applications) {
    const CKP4UpdateNowScreenModel::Application& application = entry.second;
    if (application.GetName().empty()) continue;
    const int row = table.AddRow();
    table.SetItem(row, 0, new CKP4ModelItemText(TranslateShown(Util::Utf8ToWide(application.GetName()))));
    const Util::CVersion& installed = application.GetCurrentVersion();
    table.SetItem(row, 1,
                  new CKP4ModelItemText(TranslateShown(IsShownVersion(installed) ? installed.ToString() : L"N/A"), kGrey));
    table.SetItem(row, 2, new CKP4ModelItemText(TranslateShown(L""), kGrey));
    const auto part = installed.IsValid() && application.IsUpdateAvailable() ? application.GetNewestPart()
                                                                             : decltype(application.GetNewestPart())();
    table.SetItem(row, 3, new CKP4ModelItemText(part ? TranslateShown(part->GetVersion().ToString()) : eC_String(), kRed));
    table.SetItem(row, 4,
                  new CKP4ModelItemText(part && part->GetSize() != 0 ? eC_String(UpdateNowTexts::SizeText(part->GetSize()))
                                                                     : eC_String(),
                                        kRed));
  }
  view_.TableModelChanged();
}

int UpdateNowMediator::CountApplicationsWithUpdate() const {
  int count = 0;
  for (const auto& entry : model_.applications) {
    if (entry.second.IsUpdateAvailable()) ++count;
  }
  return count;
}

std::wstring UpdateNowMediator::AvailableText() const {
  const int count = CountApplicationsWithUpdate();
  if (count == 0) return Translate(L"Software is Up-To-Date");
  if (count == 1) return Translate(L"1 update is available");
  return UpdateNowTexts::Number(count) + Translate(L" updates are available.");
}

std::wstring UpdateNowMediator::ApplicationName(const std::wstring& uuid) const {
  const auto found = model_.applications.find(uuid);
  if (uuid.empty() || found == model_.applications.end()) return std::wstring();
  return Util::Utf8ToWide(found->second.GetName());
}

std::optional<std::wstring> UpdateNowMediator::StatusText(bool& insertCardHint) {
  const auto& client = model_.updateServiceClientState;
  const auto& software = model_.softwareManagerState;
  auto& manager = model_.updateSoftwareManagerState;
  const bool applying = manager.isInstallerNeeded;
  switch (manager.action) {
    case 1:
      if (manager.returnCode == 0) {
        std::wstring text = Translate(L"Checking for new versions...");
        if (software.action == 2 && software.returnCode == 0)
          text += Translate(L" (") + Translate(Util::Utf8ToWide(software.readingApplication)) + Translate(L")");
        return text;
      }
      if (!client.errors.empty()) return Translate(L"No Connection!");
      if (!software.errors.empty()) return Translate(L"Can not read versions");
      return AvailableText();
    case 2:
    case 4:
      // A mark other than running or finished leaves the text as it is.
      if (manager.returnCode == 0) return Translate(manager.action == 2 ? L"Schedule updating..." : L"Cleaning up...");
      if (manager.returnCode == 1) return Translate(L"");
      return std::nullopt;
    case 3:
      break;
    default:
      return std::nullopt;
  }
  if (manager.returnCode == 1) {
    if (manager.stopReason == 6) {
      manager.stopReason = 0;
      return Translate(L"Charge Battery or use Power Supply.");
    }
    if (manager.stopReason == 7) {
      manager.stopReason = 0;
      if (view_.IsStorageCardPresent()) return Translate(L"Insufficient free space at device");
      insertCardHint = true;
      return Translate(L"Insufficient free space at device\nPlease, insert SD card");
    }
    if (applying) return Translate(L"Applying updates ...");
    return AvailableText();
  }
  if (manager.returnCode != 0) return std::nullopt;
  if (manager.backUpState == 1) return Translate(L"Performing data backup... ");
  const bool installing = software.action == 1 && IsCurrent(model_, software);
  if (installing) {
    if (software.returnCode == 0) {
      if (software.installingApplication.empty()) return Translate(L"Gathering information ...");
      const std::wstring name = ApplicationName(software.installingApplication);
      if (model_.applications.count(software.installingApplication) == 0) return Translate(L"Installing...");
      return Translate(L"Installing") + Translate(L" ") + Translate(name) + Translate(L"...");
    }
    if (software.returnCode == 1) {
      if (!software.errors.empty()) return Translate(L"Can not install");
      if (applying) return Translate(L"Applying updates ...");
      return Translate(L"Gathering information ...");
    }
    return std::nullopt;
  }
  const bool downloading = client.action == 2 && IsCurrent(model_, client);
  if (downloading) {
    if (client.returnCode == 1) {
      if (!client.errors.empty()) return Translate(L"Connection interrupted!");
      return Translate(L"Download complete");
    }
    if (client.returnCode == 0) {
      const std::wstring name = ApplicationName(client.applicationUuid);
      std::wstring text = model_.applications.count(client.applicationUuid) == 0
                              ? Translate(L"Downloading...")
                              : Translate(L"Downloading") + Translate(L" ") + Translate(name) + Translate(L"...");
      view_.SetProgressText(UpdateNowTexts::ProgressText(model_.downloadPercent, model_.rateCalculator.GetRate()));
      return text;
    }
    return std::nullopt;
  }
  return Translate(L"Gathering information ...");
}

void UpdateNowMediator::Update() {
  LogLabels();
  if (model_.applicationsState == 1) {
    FillTable();
    model_.applicationsState = 2;
  }
  const auto& client = model_.updateServiceClientState;
  const auto& software = model_.softwareManagerState;
  const auto& manager = model_.updateSoftwareManagerState;
  bool insertCardHint = false;
  const bool idle = client.action == 0 && software.action == 0 && manager.action == 0 && client.returnCode == 1 &&
                    software.returnCode == 1 && manager.returnCode == 1;
  if (idle) {
    // Nothing has run yet.
    model_.CheckForUpdates();
  } else if (const std::optional<std::wstring> status = StatusText(insertCardHint)) {
    view_.SetStatusText(*status);
    if (client.action == 2 && client.returnCode == 0 && IsCurrent(model_, client)) LogLabels();
  }
  view_.ShowWaiting(manager.returnCode == 0);
  UpdateButtons();
  const bool downloading = client.action == 2 && client.returnCode == 0;
  view_.ShowDownload(downloading, downloading ? model_.downloadPercent : 0);
  view_.RaiseStatus(insertCardHint);
  HandleQuestions();
  if (Util::IsLoggingEnabled()) Util::Log("LastActivity:" + std::to_string(model_.changedModule), true, 0);
  LogLabels();
}

void UpdateNowMediator::UpdateButtons() {
  const auto& software = model_.softwareManagerState;
  const auto& manager = model_.updateSoftwareManagerState;
  const bool running = manager.returnCode == 0;
  if (view_.HasButton(IUpdateNowView::kResetButton))
    view_.EnableButton(IUpdateNowView::kResetButton,
                       !running && !(manager.isInstallerNeeded && software.errors.empty()));
  if (view_.HasButton(IUpdateNowView::kThirdButton)) view_.EnableButton(IUpdateNowView::kThirdButton, !running);
  if (!running && !manager.isInstallerNeeded && model_.isEnoughSpace && model_.isExternalPower) {
    if (CountApplicationsWithUpdate() > 0) {
      view_.SetUpdateButton(Translate(L"Update"), commands_.makeUpdate ? commands_.makeUpdate() : CGUICommandPtr(),
                            true);
      view_.EnableButton(IUpdateNowView::kUpdateButton, true);
    }
  } else if (manager.manualUpdateState == 1) {
    view_.SetUpdateButton(Translate(L"Cancel"), commands_.makeCancel ? commands_.makeCancel() : CGUICommandPtr(),
                          false);
    view_.EnableButton(IUpdateNowView::kUpdateButton, true);
  } else {
    view_.EnableButton(IUpdateNowView::kUpdateButton, false);
    view_.RemoveUpdateCommand();
  }
}

const wchar_t* UpdateNowMediator::QuestionOf(int requestCode) {
  switch (requestCode) {
    case 2:
      return L"Update procedure is ready to start.\n Are you sure?";
    case 4:
      return L"Can not detect SD card.\nPlease insert SD Card into device and start Update again.\n Continue without "
             L"backup?";
    case 5:
      return L"Not enough space at SD card to backup data.\nContinue without backup?";
    case 201:
      return L"Please, insert SD card to continue install";
    case 202:
      return L"Please, insert SD card to backup.";
    case 301:
      return L"Can not perform backup.\nContinue without backup?";
    case 302:
      return L"Continue without backup?";
    default:
      return nullptr;
  }
}

void UpdateNowMediator::HandleQuestions() {
  auto& manager = model_.updateSoftwareManagerState;
  if (manager.action != 3) return;
  if (manager.isStopRequested) {
    // The shown flag stays: a question pending meanwhile follows the model's next change.
    manager.isStopRequested = false;
    view_.ShowMessage(Translate(kStopMessage));
    return;
  }
  if (const wchar_t* question = QuestionOf(manager.stopReason)) {
    manager.stopReason = 0;
    view_.PostCommand(CGUICommandPtr(new ShowConfirmationCmd(eC_String(Translate(question)))));
  }
}

void UpdateNowMediator::DisableButtons() {
  view_.EnableButton(IUpdateNowView::kUpdateButton, false);
  if (view_.HasButton(IUpdateNowView::kThirdButton)) view_.EnableButton(IUpdateNowView::kThirdButton, false);
  if (view_.HasButton(IUpdateNowView::kResetButton)) view_.EnableButton(IUpdateNowView::kResetButton, false);
}

void UpdateNowMediator::LogLabels() {
  if (!Util::IsLoggingEnabled()) return;
  Util::Log(L"Str1" + view_.GetStatusText(), true, 0);
  Util::Log(L"Str2" + view_.GetProgressText(), true, 0);
  model_.LogState();
}
