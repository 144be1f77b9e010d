#pragma once
// A gSOAP plug-in that bounds every receive wait: before each read of the socket it waits with
// poll() at most the given time for bytes, and hands back what one read brings as soon as any
// arrived. Only a wait that ends with nothing received fails the read (the runtime sees the end
// of input). Works over plain sockets and TLS (bytes already decrypted are read at once).

struct soap;

namespace ExtgSOAP {
namespace Plugin {
namespace SocketReceive {

extern const char* const kPluginId;  // ends in ".ExtgSOAP.Plugin.WindowsSocket.v0.1"
constexpr int kDefaultWaitMs = 10000;

// Installs the plug-in (once per context; a second call only changes the wait). 0 on success,
// SOAP_EOM when its data cannot be allocated. soap_done puts the kept receive callback back.
int Register(soap* context, int waitMs = kDefaultWaitMs);

}  // namespace SocketReceive
}  // namespace Plugin
}  // namespace ExtgSOAP
