#include "Soap/Plugins/DimeWriter.h"

#include <stdsoap2.h>

#include <new>

namespace ExtgSOAP {
namespace Plugin {
namespace DimeWriter {

const char* const kPluginId = "example.kelvo.ExtgSOAP.Plugin.DimeWriter.v0.1";

namespace {

struct Data {
  IStreamingDimeWriter* sink = nullptr;
  void* (*open)(soap*, const char*, const char*, const char*) = nullptr;
  int (*write)(soap*, void*, const char*, size_t) = nullptr;
  void (*close)(soap*, void*) = nullptr;
};

Data* Find(soap* context) { return static_cast<Data*>(soap_lookup_plugin(context, kPluginId)); }

// An exception must not unwind through the C runtime: it ends the reception with an error.
void* OpenAttachment(soap* context, const char* id, const char* type, const char* options) {
  Data* data = Find(context);
  if (data == nullptr || data->sink == nullptr) return nullptr;
  try {
    return data->sink->Open(id, type, options);
  } catch (...) {
    context->error = SOAP_EOF;
    return nullptr;
  }
}

int WriteAttachment(soap* context, void* handle, const char* bytes, size_t count) {
  Data* data = Find(context);
  if (data == nullptr || data->sink == nullptr) return SOAP_EOF;
  int written = -1;
  try {
    written = data->sink->Write(handle, bytes, static_cast<unsigned long>(count));
  } catch (...) {
    return context->error = SOAP_EOF;
  }
  // The sink's -1 ends the reception; its own reason (file, cancel) it leaves in the context.
  if (written != 0) return context->error ? context->error : SOAP_EOF;
  return SOAP_OK;
}

void CloseAttachment(soap* context, void* handle) {
  Data* data = Find(context);
  if (data == nullptr || data->sink == nullptr) return;
  try {
    data->sink->Close(handle);
  } catch (...) {
    if (context->error == SOAP_OK) context->error = SOAP_EOF;
  }
}

// A context that streams attachments into a sink is not copied: two contexts would write into
// one sink's handles.
int Copy(soap*, soap_plugin*, soap_plugin*) { return SOAP_EOM; }

void Delete(soap* context, soap_plugin* plugin) {
  Data* data = static_cast<Data*>(plugin->data);
  if (data == nullptr) return;
  context->fdimewriteopen = data->open;
  context->fdimewrite = data->write;
  context->fdimewriteclose = data->close;
  delete data;
  plugin->data = nullptr;
}

int Create(soap* context, soap_plugin* plugin, void* argument) {
  Data* data = new (std::nothrow) Data;
  if (data == nullptr) return SOAP_EOM;
  data->sink = static_cast<IStreamingDimeWriter*>(argument);
  data->open = context->fdimewriteopen;
  data->write = context->fdimewrite;
  data->close = context->fdimewriteclose;
  plugin->id = kPluginId;
  plugin->data = data;
  plugin->fcopy = Copy;
  plugin->fdelete = Delete;
  context->fdimewriteopen = OpenAttachment;
  context->fdimewrite = WriteAttachment;
  context->fdimewriteclose = CloseAttachment;
  return SOAP_OK;
}

}  // namespace

int Register(soap* context, IStreamingDimeWriter* sink) {
  if (Data* existing = Find(context)) {
    existing->sink = sink;
    return SOAP_OK;
  }
  return soap_register_plugin_arg(context, Create, sink);
}

}  // namespace DimeWriter
}  // namespace Plugin
}  // namespace ExtgSOAP
