/*
 * Turns the C-style calls of the model interface into calls on the parts the model owns. Text
 * pointers become strings, a missing reply pointer is replaced by a local string, and most
 * timeouts are raised to at least zero before the link sees them. Commands, parameter reads and
 * writes go through core_, subscriptions to parameters go through parameters_, and program
 * settings go to state_. Port listing uses none of them.
 */
#include "ReceiverConnection/ReceiverModel.h"

#include "Utils/Ports/PortEnumeration.h"

#include <list>

namespace WQRM {
namespace {
// A null pointer becomes an empty string here, because building a std::string from null is
// undefined behaviour.
std::string Text(const char* text) { return text != nullptr ? text : ""; }
int Clamped(int ms) { return ms < 0 ? 0 : ms; }
}  // namespace

// scripts_ takes the address of core_, and the other parts take references, so core_ must be built
// before them and state_ before core_.
ReceiverModel::ReceiverModel(std::shared_ptr<Util::IWaitClock> clock)
    : core_(state_, std::move(clock)), parameters_(core_), scripts_(&core_), files_(core_) {}

ReceiverModel::~ReceiverModel() = default;

// The count is kept in a local because references_ is gone after the delete. With two holders the
// first call returns 1 and the second deletes the model and returns 0, so the caller must not
// touch it afterwards.
int ReceiverModel::Release() {
  const int count = --references_;
  if (count <= 0) delete this;
  return count;
}

// The timeout is not used; the result is whatever core_ reports for the received bytes.
bool ReceiverModel::Read(std::vector<char>& out, int) { return core_.ReadReceived(out); }

bool ReceiverModel::Write(const char* bytes, int length) { return core_.WriteBytes(bytes, length); }

int ReceiverModel::SendCommand(const char* command) {
  // The tag stays in this local, so the caller learns only 1 or 0 and cannot match a later reply
  // by tag.
  std::string tag;
  return core_.SendTagged(Text(command), tag, true) ? 1 : 0;
}

int ReceiverModel::SendText(const char* text) { return core_.SendText(Text(text)) ? 1 : 0; }

int ReceiverModel::ExecuteCommand(const char* command, std::string* reply, int timeoutMs) {
  std::string ignored;
  return core_.Execute(Text(command), reply != nullptr ? *reply : ignored, Clamped(timeoutMs), 0, WaitMode::Strict,
                       false);
}

int ReceiverModel::GetParameter(const char* path, std::string* reply, int timeoutMs) {
  std::string ignored;
  return core_.Print(Text(path), reply != nullptr ? *reply : ignored, Clamped(timeoutMs), 0, WaitMode::Strict);
}

int ReceiverModel::GetParameterEx(const char* path, std::string* reply, int firstTimeoutMs, int gapMs) {
  std::string ignored;
  // Unlike the gap, the first timeout is passed on unclamped, so a negative value reaches core_ as
  // it is.
  return core_.Print(Text(path), reply != nullptr ? *reply : ignored, firstTimeoutMs, Clamped(gapMs),
                     WaitMode::Collecting);
}

int ReceiverModel::SetParameter(const char* path, const char* value, int timeoutMs, std::string* reply) {
  std::string ignored;
  return core_.Set(Text(path), Text(value), Clamped(timeoutMs), reply != nullptr ? *reply : ignored);
}

bool ReceiverModel::ListPorts(int kind, std::vector<PortDescriptor>& out) {
  std::list<Communication::PortAddress> found;
  // Kind 1 gathers USB and serial ports into one list; any other kind is passed straight to the
  // enumeration.
  if (kind == 1) {
    Communication::EnumeratePortAddresses(found, Communication::PortKind::Usb, false);
    Communication::EnumeratePortAddresses(found, Communication::PortKind::Serial, true);
  } else {
    Communication::EnumeratePortAddresses(found, kind, false);
  }
  // Entries are appended, so what out already held stays in front. The result tells only whether
  // this call found something.
  for (const Communication::PortAddress& address : found)
    out.push_back({address.kind, address.name, address.displayText, address.deviceName});
  return !found.empty();
}

void ReceiverModel::Disconnect() {
  // Subscriptions go first, while the link they read through is still open.
  parameters_.ClearSubscriptions();
  core_.Close();
}

void ReceiverModel::SubscribeParameter(const char* name, IParameterListener* listener, int periodMs) {
  parameters_.SubscribeParameter(Text(name), listener, periodMs);
}

bool ReceiverModel::IsParameterSubscribed(const char* name) { return parameters_.IsParameterSubscribed(Text(name)); }

void ReceiverModel::UnsubscribeParameterListener(IParameterListener* listener) {
  parameters_.UnsubscribeParameterListener(listener);
}

void ReceiverModel::UnsubscribeParameter(const char* name, IParameterListener* listener) {
  parameters_.UnsubscribeParameter(Text(name), listener);
}

int ReceiverModel::SetDropCallback(IDropListener* listener) {
  return core_.SetDropCallback(listener);
}

int ReceiverModel::Subscribe(IGnssMessageListener* listener, const char* format, const char* id) {
  return core_.Subscribe(listener, Text(format), Text(id));
}

void ReceiverModel::SetModelParameter(const char* path, const char* value) {
  state_.SetModelParameter(Text(path), Text(value));
}

// The new model starts with a count of zero, so it must go straight into a counting pointer.
void CreateReceiverModel(ReceiverModelPtr& out) { out = ReceiverModelPtr(new ReceiverModel()); }

}  // namespace WQRM
