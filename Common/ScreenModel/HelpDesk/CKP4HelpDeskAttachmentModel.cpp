/*
 * Turns help-desk events into the state an attachment screen shows, and keeps the user's choice of
 * files beside it. The constructor subscribes to a client, whose events then enter through
 * doOnModuleEvent. A listing result replaces the available files, while the attached ones change
 * only through calls from the screen. Those calls take the model's lock themselves;
 * doOnModuleEvent takes none, as it is delivered under it.
 */
#include "ScreenModel/HelpDesk/CKP4HelpDeskAttachmentModel.h"

#include "ScreenModel/HelpDesk/ProgramHelpDeskClient.h"

#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"
#include "Utils/Logging/Log.h"

#include <algorithm>
#include <string>

namespace SCREEN_MODEL {

namespace {

using Client = HelpDeskServiceClient;
using HelpDeskEvent = CModuleEvent<kHelpDeskModuleType, Client::Traits::TE_EventCode>;

// Builds the prefix of the log lines. The method name is free text: the failed class checks pass
// "ProcessModule_DynamicCast", and the tests look for exactly that.
std::string Location(const char* method, int line) {
  return std::string("[SCREEN_MODEL::CKP4HelpDeskAttachmentModel::") + method + " at " + __FILE__ + ":" +
         std::to_string(line) + "]";
}

}  // namespace

CKP4HelpDeskAttachmentModel::CKP4HelpDeskAttachmentModel() : CKP4HelpDeskAttachmentModel(GetHelpDeskServiceClient()) {}

CKP4HelpDeskAttachmentModel::CKP4HelpDeskAttachmentModel(ModuleEventEmitter* client) : client_(client) {
  // Subscribing comes last, when the members have their values, since an event may arrive from
  // here on.
  if (client_) client_->Subscribe(this);
}

CKP4HelpDeskAttachmentModel::~CKP4HelpDeskAttachmentModel() {
  // Waits for a delivery in flight: the emitter holds its set's lock while it delivers.
  if (client_) client_->Unsubscribe(this);
}

void CKP4HelpDeskAttachmentModel::doOnModuleEvent(const IModuleEvent& event) {
  if (event.GetModuleType() != kHelpDeskModuleType) return;
  const auto* typed = dynamic_cast<const HelpDeskEvent*>(&event);
  if (typed == nullptr) {
    Util::Log(Location("doOnModuleEvent", __LINE__) + "Error: Event has ModuleType of HelpDeskServiceClient but it's wrong!",
              true, 0);
    return;
  }
  // Cleared before the code is looked at, so even an event refused below makes the screen look
  // again.
  isRead = false;
  switch (typed->GetEventCode()) {
    case Client::Traits::kFINISH_GET_AVAILABLE_ATTACHMENTS: {
      const auto* listed = dynamic_cast<const Client::EvFinishGetAvailableAttachments*>(&event);
      if (listed == nullptr || listed->GetAttachments() == nullptr) {
        Util::Log("Warning" + Location("ProcessModule_DynamicCast", __LINE__) + "ptr is NULL", true, 0);
        return;
      }
      lastEventCode = Client::Traits::kFINISH_GET_AVAILABLE_ATTACHMENTS;
      isBusy = false;
      // The event carries only a pointer to the sender's list, so the records are copied. This and
      // the two lines before it come after the null check, so a wrong event leaves the former
      // listing and busy state.
      availableAttachments.assign(listed->GetAttachments()->begin(), listed->GetAttachments()->end());
      return;
    }
    case 29:  // a listing under way
      if (dynamic_cast<const Client::Templ_ModuleEvent<29>*>(&event) == nullptr) {
        Util::Log("Warning" + Location("ProcessModule_DynamicCast", __LINE__) + "ptr is NULL", true, 0);
        return;
      }
      lastEventCode = 29;
      isBusy = true;
      return;
    case 30:  // the service is unavailable
      if (dynamic_cast<const Client::Templ_ModuleEvent<30>*>(&event) == nullptr) {
        Util::Log("Warning" + Location("ProcessModule_DynamicCast", __LINE__) + "ptr is NULL", true, 0);
        return;
      }
      lastEventCode = 30;
      isBusy = false;
      return;
    // The conversation events of the same client end here too: they are logged, and lastEventCode
    // stays as it was.
    default:
      Util::Log("Warning: Unknown HelpDeskServiceClient-Event was received", true, 0);
      Util::Log(Location("doOnModuleEvent", __LINE__) + "EventCode[" + std::to_string(typed->GetEventCode()) + "]", true, 0);
      return;
  }
}

void CKP4HelpDeskAttachmentModel::SetAttached(const NSHelpDeskServiceClasses::CAttachment& attachment, bool attach) {
  // Held from the search to the change, because another change to the list in between would make
  // the iterator invalid.
  ScopedLock lock(*this);
  const auto same = [&](const NSHelpDeskServiceClasses::CAttachment& a) { return a.path == attachment.path; };
  const auto found = std::find_if(attachedAttachments.begin(), attachedAttachments.end(), same);
  if (attach && found == attachedAttachments.end()) {
    attachedAttachments.push_back(attachment);
    isRead = false;
  } else if (!attach && found != attachedAttachments.end()) {
    attachedAttachments.erase(found);
    isRead = false;
  }
}

void CKP4HelpDeskAttachmentModel::ClearAttached() {
  ScopedLock lock(*this);
  attachedAttachments.clear();
}

int CKP4HelpDeskAttachmentModel::CountAttachments(NSHelpDeskServiceClasses::AttachmentType kind) const {
  ScopedLock lock(*this);
  // Qualified to reach the namespace's function; the bare name would find this member.
  return SCREEN_MODEL::CountAttachments(attachedAttachments, kind);
}

void CKP4HelpDeskAttachmentModel::ListenTo(ModuleEventEmitter* client) {
  if (client_ == client) return;
  // The destructor leaves only the client held last, so the former one must be left here.
  if (client_) client_->Unsubscribe(this);
  client_ = client;
  if (client_) client_->Subscribe(this);
}

}  // namespace SCREEN_MODEL
