#pragma once
// A gSOAP plug-in that lets a message's outgoing DIME attachments be read from a source piece by
// piece while the runtime writes them (files streamed from disk instead of loaded into memory):
// the source opens a stream for each attachment's data handle, fills the runtime's buffer from
// it, and closes it.

#include <cstddef>

struct soap;

namespace ExtgSOAP {
namespace Plugin {
namespace DimeReader {

// Where the bytes of outgoing attachments come from.
class IStreamingDimeReader {
 public:
  // handle is the attachment's data pointer as the sender set it. A stream, or null with the
  // context's error set to fail the call.
  virtual void* Open(void* handle, const char* id, const char* type, const char* options) = 0;
  // Bytes placed in buffer (at most length); 0 fails the call before the attachment is complete.
  virtual size_t Read(void* stream, char* buffer, size_t length) = 0;
  virtual void Close(void* stream) = 0;

 protected:
  ~IStreamingDimeReader() = default;
};

extern const char* const kPluginId;  // ends in ".ExtgSOAP.Plugin.DimeReader.v0.1"

// Installs the plug-in with the source (not owned; it must outlive every use of the context).
// The newest registration serves. SOAP_OK, or SOAP_EOM when the plug-in data cannot be
// allocated. soap_done gives the context back the callbacks it had; a context carrying the
// plug-in cannot be copied (the source belongs to one call).
int Register(soap* context, IStreamingDimeReader* source);

}  // namespace DimeReader
}  // namespace Plugin
}  // namespace ExtgSOAP
