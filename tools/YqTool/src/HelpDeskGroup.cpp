/*
 * Runs one help-desk request per call from the command line and turns the client's asynchronous
 * events into an exit code. The arguments are parsed first, then a client is built over the data
 * folder and a listener subscribed to it. Each request goes through the same step: start it, block
 * until one of its closing events arrives, let the client's command handler go idle, and judge the
 * event code. Payloads reach the main thread through the listener, which the event callback fills
 * under a mutex.
 */
#include "HelpDeskGroup.h"

#include "HelpDesk/help_desk_client/AttachmentFiles.h"
#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace YqTool {

const char* const kHelpDeskUsage =
    "helpdesk [conversations | send TEXT [--attach FILE]... | delete ID | count-new]\n"
    "        --endpoint URL --data DIR [--machine-id ID] [--ca FILE] [--timeout S]";

namespace {

using Traits = HelpDeskServiceClient::Traits;

// Keeps the codes of the client's events and the payloads the commands print.
class Listener : public CModuleEventListener {
 public:
  void doOnModuleEvent(const IModuleEvent& event) override {
    // Events of other modules fail this cast and are dropped, so their codes cannot be mistaken
    // for help-desk codes.
    const auto* typed = dynamic_cast<const CModuleEvent<kHelpDeskModuleType, Traits::TE_EventCode>*>(&event);
    if (typed == nullptr) return;
    std::lock_guard<std::mutex> lock(mutex);
    if (const auto* list = dynamic_cast<const HelpDeskServiceClient::EvFinishRetrievingConversations*>(&event))
      conversations = *list->conversations;
    if (const auto* created = dynamic_cast<const HelpDeskServiceClient::EvFinishCreateMessage*>(&event))
      messageId = created->message->messageId;
    if (const auto* progress = dynamic_cast<const HelpDeskServiceClient::EvProgressUploadAttachment*>(&event))
      lastPercent = progress->percent;
    // The code goes in after the payload and under the same lock, so a waiter that sees a finish
    // code also finds its payload stored.
    codes.push_back(typed->GetEventCode());
    changed.notify_all();
  }
  // The first of `ends` that came, or -1.
  int WaitFor(std::initializer_list<int> ends, int seconds) {
    std::unique_lock<std::mutex> lock(mutex);
    // Stays -1 when the time runs out. Codes that came before the call are still in the list and
    // match at once, so a quick answer is not missed.
    int found = -1;
    changed.wait_for(lock, std::chrono::seconds(seconds), [&] {
      for (int code : codes)
        for (int end : ends)
          if (code == end) {
            found = code;
            return true;
          }
      return false;
    });
    // Drops the progress codes and the matched one, so the next step cannot end on an event of the
    // step before.
    codes.clear();
    return found;
  }
  // Read by the command without the lock, after WaitFor has returned and the command handler is
  // idle.
  std::vector<NSHelpDeskServiceClasses::CConversation> conversations;
  std::string messageId;
  int lastPercent = -1;

 private:
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<int> codes;
};

// Empty endpoint or data means the option was not given; Parse refuses both.
struct Options {
  std::string endpoint, data, machineId = "YQ-TOOL", ca;
  int timeout = 15;
  std::vector<std::string> attachments;
  std::vector<std::string> positional;
};

bool Parse(const Arguments& args, Options& o, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    // An option takes the next word as its value whatever it looks like. An option standing last
    // has no value, falls through to the "--" branch and is reported as unknown. A message text
    // beginning with "--" ends there too.
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--endpoint" && hasValue) o.endpoint = args[++i];
    else if (a == "--data" && hasValue) o.data = args[++i];
    else if (a == "--machine-id" && hasValue) o.machineId = args[++i];
    else if (a == "--ca" && hasValue) o.ca = args[++i];
    else if (a == "--timeout" && hasValue) o.timeout = std::atoi(args[++i].c_str());
    else if (a == "--attach" && hasValue) o.attachments.push_back(args[++i]);
    else if (a.rfind("--", 0) == 0) {
      err << "unknown option " << a << "\n";
      return false;
    } else {
      o.positional.push_back(a);
    }
  }
  // atoi gives 0 for a text that is no number, so "--timeout abc" is caught here along with zero
  // and negative times.
  if (o.endpoint.empty() || o.data.empty() || o.timeout <= 0) {
    err << "--endpoint URL and --data DIR are required\n";
    return false;
  }
  return true;
}

}  // namespace

int RunHelpDeskGroup(const Arguments& args, std::ostream& out, std::ostream& err) {
  Options o;
  // The emptiness test comes first because begin() + 1 is not allowed on an empty list. The first
  // word is the subcommand and is not parsed as an option.
  if (args.empty() || !Parse(Arguments(args.begin() + 1, args.end()), o, err)) {
    err << "usage: yq-tool " << kHelpDeskUsage << "\n";
    return 2;
  }
  const std::string command = args[0];
  // send needs its text and delete its id, the other two take no word at all; a surplus or missing
  // word ends in the usage text.
  const std::size_t positional = command == "send" || command == "delete" ? 1 : 0;
  if (o.positional.size() != positional ||
      (command != "conversations" && command != "send" && command != "delete" && command != "count-new")) {
    err << "usage: yq-tool " << kHelpDeskUsage << "\n";
    return 2;
  }
  std::filesystem::create_directories(o.data);
  const std::wstring data = std::filesystem::path(o.data).wstring();
  WQDomHelpDesk::HelpDeskDataBaseRegistry registry([data] { return data; },
                                                     std::filesystem::path(YQ_HELPDESK_DB_TEMPLATE_FILE).wstring());
  ExtgSOAP::Timeouts timeouts;
  timeouts.connectSeconds = timeouts.sendSeconds = timeouts.receiveSeconds = o.timeout;
  HelpDeskServiceClient client(o.endpoint, o.machineId, registry, timeouts, [] {});
  if (!o.ca.empty()) client.SetCaBundle(o.ca);
  Listener listener;
  // Done before the first request, so no event can come while nobody listens.
  client.Subscribe(&listener);
  // Each step waits for its last event; a request ends within the transport time-outs.
  const int wait = 3 * o.timeout + 5;
  int result = 1;
  // Turns one request into true or false. A code other than 0 means the request did not start, so
  // there is no event to wait for. Otherwise the wait is bounded: with the default time-out of 15
  // it is 3 * 15 + 5 = 50 seconds.
  auto step = [&](int code, std::initializer_list<int> ends, int success) {
    if (code != 0) {
      err << "the request was refused\n";
      return false;
    }
    const int last = listener.WaitFor(ends, wait);
    // The event may arrive while its command is still running; going idle first keeps the next
    // request or the local count from overlapping it.
    client.GetCommandHandler().WaitIdle();
    if (last == success) return true;
    // Relies on the order of the event codes: the authorisation error must sit directly below the
    // finish code of the same request. Renumbering the codes would change which text is printed.
    err << (last < 0 ? "no answer in time" : last == success - 1 ? "refused by the service" : "the request failed")
        << "\n";
    return false;
  };
  using NSHelpDeskServiceClasses::CConversation;
  using NSHelpDeskServiceClasses::CMessage;
  if (command == "conversations") {
    if (step(client.GetConversations(), {Traits::kERROR_RETRIEVING_CONVERSATIONS, Traits::kAUTH_ERROR_RETRIEVING_CONVERSATIONS,
                                          Traits::kFINISH_RETRIEVING_CONVERSATIONS},
             Traits::kFINISH_RETRIEVING_CONVERSATIONS)) {
      for (const auto& c : listener.conversations) out << c.id << "\t" << c.subject << "\t" << c.stage << "\n";
      result = 0;
    }
  } else if (command == "send") {
    // All files are checked before anything is sent, so a wrong path leaves no message without its
    // attachment. This early return has to unsubscribe by itself.
    for (const std::string& file : o.attachments)
      if (!std::filesystem::is_regular_file(file)) {
        err << "no such file: " << file << "\n";
        client.Unsubscribe(&listener);
        return 1;
      }
    CMessage message;
    message.text = o.positional[0];
    message.type = "Customer";
    const auto files = NSHelpDeskServiceClasses::MakeAttachments(o.attachments, NSHelpDeskServiceClasses::kUserImage);
    const int code = o.attachments.empty() ? client.CreateMessage(CConversation{"0", "", "", ""}, message)
                                           : client.CreateMessage(CConversation{"0", "", "", ""}, message, files);
    // The conversation is fetched only when the message was created. If that second step fails the
    // command returns 1 and prints no id, although the message has been sent.
    if (step(code, {Traits::kERROR_CREATE_MESSAGE, Traits::kAUTH_ERROR_CREATE_MESSAGE, Traits::kFINISH_CREATE_MESSAGE},
             Traits::kFINISH_CREATE_MESSAGE) &&
        step(client.GetConversation(CConversation()),
             {Traits::kERROR_RETRIEVING_CONVERSATION, Traits::kAUTH_ERROR_RETRIEVING_CONVERSATION,
              Traits::kFINISH_RETRIEVING_CONVERSATION},
             Traits::kFINISH_RETRIEVING_CONVERSATION)) {
      out << listener.messageId << "\n";
      result = 0;
    }
  } else if (command == "delete") {
    CMessage message;
    message.messageId = o.positional[0];
    if (step(client.DeleteMessage(message),
             {Traits::kERROR_DELETE_MESSAGE, Traits::kAUTH_ERROR_DELETE_MESSAGE, Traits::kFINISH_DELETE_MESSAGE},
             Traits::kFINISH_DELETE_MESSAGE))
      result = 0;
  } else {  // count-new
    // The refresh reports itself with the events of a single conversation's retrieval, hence the
    // same three codes as after a send.
    if (step(client.CountNewMessagesDB(),
             {Traits::kERROR_RETRIEVING_CONVERSATION, Traits::kAUTH_ERROR_RETRIEVING_CONVERSATION,
              Traits::kFINISH_RETRIEVING_CONVERSATION},
             Traits::kFINISH_RETRIEVING_CONVERSATION)) {
      // The counts come from a second object over the same registry, created once the refresh has
      // finished and the handler is idle.
      NSHelpDeskServiceClasses::HelpDeskWebOperations local(o.endpoint, o.machineId, registry);
      const auto counts = local.CountUnread();
      out << counts.all << "\t" << counts.fromHelpDesk << "\t" << counts.other << "\n";
      result = 0;
    }
  }
  // The listener is declared after the client and so is destroyed before it; without this the
  // client would be left with a pointer to a dead listener.
  client.Unsubscribe(&listener);
  return result;
}

}  // namespace YqTool
