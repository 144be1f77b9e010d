#pragma once
// A gSOAP plug-in that streams the DIME attachments of a received message into a sink instead
// of memory: the sink opens one handle per attachment, takes its bytes piece by piece as the
// runtime reads them, and closes it. Attachments are never held whole in memory.

struct soap;

namespace ExtgSOAP {
namespace Plugin {
namespace DimeWriter {

// Where the attachments of a message go.
class IStreamingDimeWriter {
 public:
  // A handle for the attachment's bytes, or null when it cannot take them.
  virtual void* Open(const char* id, const char* type, const char* options) = 0;
  // 0 when every byte was taken, -1 otherwise.
  virtual int Write(void* handle, const char* bytes, unsigned long count) = 0;
  // Called after the last piece, also after a failed write.
  virtual void Close(void* handle) = 0;

 protected:
  ~IStreamingDimeWriter() = default;
};

extern const char* const kPluginId;  // ends in ".ExtgSOAP.Plugin.DimeWriter.v0.1"

// Installs the plug-in with the sink (not owned; it must outlive every use of the context).
// 0 on success, SOAP_EOM when the plug-in data cannot be allocated. soap_done removes it and
// gives the context back the callbacks it had. A context carrying the plug-in cannot be copied
// (soap_copy fails with SOAP_EOM). An exception out of the sink fails that call with SOAP_EOF and
// goes no further.
int Register(soap* context, IStreamingDimeWriter* sink);

}  // namespace DimeWriter
}  // namespace Plugin
}  // namespace ExtgSOAP
