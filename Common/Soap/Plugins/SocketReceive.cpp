#include "Soap/Plugins/SocketReceive.h"

#include <stdsoap2.h>

#include <poll.h>

#include <cerrno>
#include <new>

#ifdef WITH_OPENSSL
#include <openssl/ssl.h>
#endif

namespace ExtgSOAP {
namespace Plugin {
namespace SocketReceive {

const char* const kPluginId = "example.kelvo.ExtgSOAP.Plugin.WindowsSocket.v0.1";

namespace {

struct Data {
  int waitMs = kDefaultWaitMs;
  size_t (*receive)(soap*, char*, size_t) = nullptr;
};

bool HasBufferedBytes(soap* context) {
#ifdef WITH_OPENSSL
  if (context->ssl != nullptr && SSL_pending(context->ssl) > 0) return true;
#else
  (void)context;
#endif
  return false;
}

// Whether bytes (or the peer's close) can be read now or within the wait.
bool WaitReadable(soap* context, int waitMs) {
  pollfd entry{};
  entry.fd = context->socket;
  entry.events = POLLIN;
  for (;;) {
    const int ready = poll(&entry, 1, waitMs);
    if (ready > 0) return true;
    if (ready == 0) {
      context->errnum = ETIMEDOUT;
      return false;
    }
    if (errno != EINTR) {
      context->errnum = errno;
      return false;
    }
  }
}

size_t Receive(soap* context, char* buffer, size_t length) {
  Data* data = static_cast<Data*>(soap_lookup_plugin(context, kPluginId));
  if (data == nullptr || data->receive == nullptr || !soap_valid_socket(context->socket)) return 0;
  // The buffer is filled before the call returns; only the peer's close ends it early. A failed
  // read or a wait that stalls ends the input, even when bytes of this call had arrived.
  size_t received = 0;
  while (received < length) {
    if (!HasBufferedBytes(context) && !WaitReadable(context, data->waitMs)) return 0;
    context->errnum = 0;
    const size_t count = data->receive(context, buffer + received, length - received);
    if (count == 0) return context->errnum == 0 ? received : 0;
    received += count;
  }
  return received;
}

void Delete(soap* context, soap_plugin* plugin) {
  Data* data = static_cast<Data*>(plugin->data);
  if (data == nullptr) return;
  context->frecv = data->receive;
  delete data;
  plugin->data = nullptr;
}

// A copied context gets a record of its own, keeping the copy's receive, so that ending either
// context never frees the other's.
int Copy(soap* copy, soap_plugin* target, soap_plugin* source) {
  const Data* original = static_cast<const Data*>(source->data);
  Data* data = new (std::nothrow) Data;
  if (data == nullptr) return SOAP_EOM;
  if (original != nullptr) data->waitMs = original->waitMs;
  data->receive = original != nullptr ? original->receive : nullptr;
  if (copy->frecv != Receive) data->receive = copy->frecv;
  target->data = data;
  return SOAP_OK;
}

int Create(soap* context, soap_plugin* plugin, void* argument) {
  Data* data = new (std::nothrow) Data;
  if (data == nullptr) return SOAP_EOM;
  data->waitMs = *static_cast<int*>(argument);
  data->receive = context->frecv;
  plugin->id = kPluginId;
  plugin->data = data;
  plugin->fcopy = Copy;
  plugin->fdelete = Delete;
  context->frecv = Receive;
  return SOAP_OK;
}

}  // namespace

int Register(soap* context, int waitMs) {
  if (Data* existing = static_cast<Data*>(soap_lookup_plugin(context, kPluginId))) {
    existing->waitMs = waitMs;
    return SOAP_OK;
  }
  return soap_register_plugin_arg(context, Create, &waitMs);
}

}  // namespace SocketReceive
}  // namespace Plugin
}  // namespace ExtgSOAP
