// The help-desk service's answers: any bytes taken as the whole HTTP answer (head, then plain,
// chunked, DIME or MIME content) to one of the client's seven calls, chosen by the first byte.
// The call reads them through the client's own operations, over the local message database, as
// the program does, and whatever came:
// - every message a conversation's answer leaves in the database has an id, and no two share one
//   (the database finds a message by its id alone);
// - a message asked to be deleted leaves the database exactly when the call finished, and stays
//   otherwise;
// - a call that did not finish leaves what it was to fill as it was.

#include "HelpDesk/help_desk_client/HelpDeskWebOperations.h"

#include "../FuzzCheck.h"
#include "../FuzzScratchFolder.h"

#include <fcntl.h>
#include <stdsoap2.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using NSHelpDeskServiceClasses::CAttachment;
using NSHelpDeskServiceClasses::CConversation;
using NSHelpDeskServiceClasses::CMessage;
using NSHelpDeskServiceClasses::HelpDeskWebOperations;
using NSHelpDeskServiceClasses::WebOutcome;

// The answer of the current input; every call of one input reads it from its start.
const std::uint8_t* answer = nullptr;
std::size_t answerSize = 0;
std::size_t answerRead = 0;

// A descriptor the runtime may hold and close as its socket; nothing is read from or written to it.
SOAP_SOCKET Open(soap*, const char*, const char*, int) {
  answerRead = 0;
  return ::open("/dev/null", O_RDWR | O_CLOEXEC);
}
int Send(soap*, const char*, std::size_t) { return SOAP_OK; }
std::size_t Receive(soap*, char* buffer, std::size_t length) {
  const std::size_t count = std::min(length, answerSize - answerRead);
  std::memcpy(buffer, answer + answerRead, count);
  answerRead += count;
  return count;
}
int Shutdown(soap*, SOAP_SOCKET, int) { return SOAP_OK; }

void InMemory(soap* context) {
  context->fopen = Open;
  context->fsend = Send;
  context->frecv = Receive;
  context->fshutdownsocket = Shutdown;
}

struct Fixture {
  FuzzScratchFolder folder{"yq-fuzz-helpdesk"};
  WQDomHelpDesk::HelpDeskDataBaseRegistry registry{[this] { return std::filesystem::path(folder.Path()).wstring(); },
                                                    std::filesystem::path(YQ_HELPDESK_TEMPLATE).wstring()};
  std::string attachmentPath = folder.Path() + "/attachment.jpg";
  Fixture() { std::ofstream(attachmentPath, std::ios::binary) << std::string(100, 'j'); }
};

Fixture& Scratch() {
  static Fixture fixture;
  return fixture;
}

std::vector<CMessage> Stored(HelpDeskWebOperations& client) {
  std::vector<CMessage> messages;
  client.ReadMessagesFromDB(messages);
  return messages;
}

bool Holds(const std::vector<CMessage>& messages, const std::string& id) {
  return std::any_of(messages.begin(), messages.end(), [&](const CMessage& m) { return m.messageId == id; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  answer = data + 1;
  answerSize = size - 1;
  Fixture& scratch = Scratch();
  ExtgSOAP::Timeouts timeouts;
  timeouts.connectSeconds = timeouts.sendSeconds = timeouts.receiveSeconds = 1;
  HelpDeskWebOperations client("http://127.0.0.1:9/cgi-bin/wqgnss/cgi", "SYS-42", scratch.registry, timeouts);
  client.SetConnectionSetup(InMemory);
  // Each input starts from an empty conversation but one message of the device's own.
  for (const CMessage& left : Stored(client)) client.DeleteMessageFromDB(left);
  CConversation own{"c1", "subject", "2026-12-19", "open"};
  CMessage kept;
  kept.messageId = "kept";
  kept.text = "text";
  client.StoreMessage(own, kept);

  switch (data[0] % 7) {
    case 0: {
      std::vector<CConversation> conversations{own};
      const WebOutcome outcome = client.GetConversations(conversations);
      if (outcome == WebOutcome::Error && conversations.size() == 1) FUZZ_CHECK(conversations[0].id == "c1");
      break;
    }
    case 1: {
      CConversation conversation;
      client.GetConversation(conversation);
      std::set<std::string> ids;
      for (const CMessage& message : Stored(client)) {
        FUZZ_CHECK(!message.messageId.empty());
        FUZZ_CHECK(ids.insert(message.messageId).second);
      }
      FUZZ_CHECK(ids.count("kept") == 1);
      break;
    }
    case 2:
      client.GetMessage(kept);
      break;
    case 3: {
      CConversation conversation{"before", "", "", ""};
      CMessage created;
      created.messageId = "before";
      if (client.CreateConversation(kept, conversation, created) != WebOutcome::Finished) {
        FUZZ_CHECK(conversation.id == "before" && created.messageId == "before");
      }
      break;
    }
    case 4: {
      std::vector<CAttachment> attachments(1);
      attachments[0].path = scratch.attachmentPath;
      attachments[0].name = "attachment.jpg";
      attachments[0].size = 100;
      std::string messageId = "before";
      if (client.CreateMessage(own, kept, &attachments, nullptr, nullptr, messageId) != WebOutcome::Finished) {
        FUZZ_CHECK(messageId == "before");
      }
      break;
    }
    case 5: {
      const WebOutcome outcome = client.DeleteMessage(kept);
      // As the client does: the local copy goes only after the service deleted its own.
      if (outcome == WebOutcome::Finished) client.DeleteMessageFromDB(kept);
      FUZZ_CHECK(Holds(Stored(client), "kept") == (outcome != WebOutcome::Finished));
      break;
    }
    default:
      client.DeleteConversation(own);
      break;
  }
  FUZZ_CHECK(scratch.registry.Size() == 0);
  return 0;
}
