#pragma once
// A gSOAP plug-in that bounds every receive wait: each receive reads until the runtime's buffer is
// full or the peer closes the connection (then it hands back what arrived), waiting with poll() at
// most the given time for each further piece. A wait that stalls or a failed read ends the input
// (0), also when some bytes of that receive had already arrived. Without a socket it answers 0.
// Works over plain sockets and TLS (bytes already decrypted are read at once).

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
