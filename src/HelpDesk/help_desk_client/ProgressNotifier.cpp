/*
 * Each upload callback becomes one client event: a null path is sent as an empty string, the
 * percentage goes on as an int, and the finish result is dropped.
 */
#include "HelpDesk/help_desk_client/ProgressNotifier.h"

#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"

namespace StrategyImpl {

void ProgressNotifier::OnStart(const char* path) {
  client->Emit(HelpDeskServiceClient::EvProgressStartUploadAttachment(path != nullptr ? path : ""));
}

void ProgressNotifier::OnProgress(unsigned percent, std::uint64_t) {
  client->Emit(HelpDeskServiceClient::EvProgressUploadAttachment(static_cast<int>(percent)));
}

void ProgressNotifier::OnFinish(int) {
  client->Emit(HelpDeskServiceClient::Templ_ModuleEvent<HelpDeskServiceClient::Traits::kFINISH_UPLOAD_ATTACHMENT>());
}

}  // namespace StrategyImpl
