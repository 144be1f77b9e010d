#include "ScreenModel/HelpDesk/CKP4HelpDeskScreenModel.h"

#include "ScreenModel/HelpDesk/ProgramHelpDeskClient.h"

#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Text/TextConversion.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Client = HelpDeskServiceClient;
using HelpDeskEvent = CModuleEvent<kHelpDeskModuleType, Client::Traits::TE_EventCode>;

std::string Location(const char* method, int line) {
  return std::string("[CKP4HelpDeskScreenModel::") + method + " at " + __FILE__ + ":" + std::to_string(line) + "]";
}

// The four events of each web request: start, error, refusal, finish.
enum Step { kStart = 0, kError = 1, kRefused = 2, kFinish = 3 };

constexpr int kLastCode = Client::Traits::kSTART_UPLOAD_ATTACHMENT;

// Whether the event is of the class the client sends with the code; the classes with a payload
// derive from it, so their own checks follow in ApplyCode.
template <int Code>
bool IsOfCode(const IModuleEvent& event) {
  return dynamic_cast<const Client::Templ_ModuleEvent<Code>*>(&event) != nullptr;
}

template <std::size_t... Codes>
constexpr std::array<bool (*)(const IModuleEvent&), sizeof...(Codes)> CodeChecks(std::index_sequence<Codes...>) {
  return {&IsOfCode<static_cast<int>(Codes)>...};
}

constexpr auto kCodeChecks = CodeChecks(std::make_index_sequence<kLastCode + 1>());

}  // namespace

CKP4HelpDeskScreenModel::CKP4HelpDeskScreenModel() : CKP4HelpDeskScreenModel(GetHelpDeskServiceClient()) {}

CKP4HelpDeskScreenModel::CKP4HelpDeskScreenModel(HelpDeskServiceClient* client) : client_(client) {
  if (client_) client_->Subscribe(this);
}

CKP4HelpDeskScreenModel::~CKP4HelpDeskScreenModel() {
  // Waits for a delivery in flight: the emitter holds its set's lock while it delivers.
  if (client_) client_->Unsubscribe(this);
}

void CKP4HelpDeskScreenModel::ListenTo(HelpDeskServiceClient* client) {
  if (client_ == client) return;
  if (client_) client_->Unsubscribe(this);
  client_ = client;
  if (client_) client_->Subscribe(this);
}

void CKP4HelpDeskScreenModel::doOnModuleEvent(const IModuleEvent& event) {
  if (event.GetModuleType() != kHelpDeskModuleType) return;
  const auto* typed = dynamic_cast<const HelpDeskEvent*>(&event);
  if (typed == nullptr) {
    Util::Log(Location("doOnModuleEvent", __LINE__), true, 0);
    Util::Log("Error: Event has ModuleType of HelpDeskServiceClient but it's wrong!", true, 0);
    return;
  }
  isRead = false;
  const int code = typed->GetEventCode();
  if (code < 0 || code > kLastCode) {
    Util::Log("Warning: Unknown HelpDeskServiceClient-Event was received", true, 0);
    Util::Log(Location("doOnModuleEvent", __LINE__) + "EventCode[" + std::to_string(code) + "]", true, 0);
    return;
  }
  // Codes the client has no event for: nothing to update.
  if (code == 29 || code == 30) return;
  if (!kCodeChecks[static_cast<std::size_t>(code)](event) || !ApplyCode(code, event)) {
    Util::Log("Warning" + Location("ProcessModule_DynamicCast", __LINE__) + "ptr is NULL", true, 0);
    return;
  }
  lastEventCode = code;
}

bool CKP4HelpDeskScreenModel::ApplyCode(int code, const IModuleEvent& event) {
  if (code <= 27) {
    // Codes 0-11 are the read requests, 12-27 the write requests.
    bool& busy = code < 12 ? isRetrieving : isSubmiting;
    const int step = code % 4;
    if (step == kFinish) {
      switch (code) {
        case Client::Traits::kFINISH_RETRIEVING_CONVERSATIONS: {
          const auto* e = dynamic_cast<const Client::EvFinishRetrievingConversations*>(&event);
          if (e == nullptr || e->conversations == nullptr) return false;
          conversations.assign(e->conversations->begin(), e->conversations->end());
          break;
        }
        case Client::Traits::kFINISH_RETRIEVING_CONVERSATION: {
          const auto* e = dynamic_cast<const Client::EvFinishRetrievingConversation*>(&event);
          if (e == nullptr || e->conversation == nullptr) return false;
          currentConversation = *e->conversation;
          break;
        }
        case Client::Traits::kFINISH_CREATE_CONVERSATION:
          // Its data is not taken: the screen reads the conversation next, and that result
          // (code 7) makes it the current one.
          if (dynamic_cast<const Client::EvFinishCreateConversation*>(&event) == nullptr) return false;
          break;
        case Client::Traits::kFINISH_CREATE_MESSAGE: {
          const auto* e = dynamic_cast<const Client::EvFinishCreateMessage*>(&event);
          if (e == nullptr || e->conversation == nullptr || e->message == nullptr) return false;
          currentConversation = *e->conversation;
          currentMessage = *e->message;
          break;
        }
        default:
          break;
      }
    }
    busy = step == kStart;
    isAuthError = step == kRefused;
    return true;
  }
  switch (code) {
    case Client::Traits::kFINISH_MESSAGES_LOADING: {
      const auto* e = dynamic_cast<const Client::EvFinishMessagesLoading*>(&event);
      if (e == nullptr || e->messages == nullptr) return false;
      isRetrieving = false;
      isAuthError = false;
      messages.assign(e->messages->begin(), e->messages->end());
      return true;
    }
    case Client::Traits::kPROGRESS_UPLOAD_ATTACHMENT: {
      const auto* e = dynamic_cast<const Client::EvProgressUploadAttachment*>(&event);
      if (e == nullptr) return false;
      isUploading = true;
      uploadProgress = e->percent > 98 ? 99 : e->percent;
      return true;
    }
    case Client::Traits::kFINISH_UPLOAD_ATTACHMENT:
      uploadProgress = 99;
      isUploading = false;
      return true;
    case Client::Traits::kSTART_UPLOAD_ATTACHMENT: {
      const auto* e = dynamic_cast<const Client::EvProgressStartUploadAttachment*>(&event);
      if (e == nullptr) return false;
      uploadProgress = 0;
      // Device paths separate with a backslash as well as "/". A path the helpers cannot take apart
      // keeps the former name and upload flag: the event comes from inside the proxy's attachment
      // callback, which an exception must not cross.
      try {
        uploadFileName = Util::WideToUtf8(Util::GetFileName(Util::Utf8ToWide(e->filePath)));
      } catch (const std::runtime_error&) {
        return true;
      }
      isUploading = true;
      return true;
    }
    default:  // 31: the attachment model's
      return true;
  }
}
