/*
 * Puts three callbacks into a gSOAP context's DIME read hooks and forwards them to the registered
 * source. The first Register has the runtime run Create, which keeps the old hooks in a record;
 * later calls only change the source in that record. Each callback finds the record again by
 * kPluginId, because the runtime hands it just the context. When the runtime drops the plug-in,
 * Delete puts the old hooks back.
 */
#include "Soap/Plugins/DimeReader.h"

#include <stdsoap2.h>

#include <new>

namespace ExtgSOAP {
namespace Plugin {
namespace DimeReader {

const char* const kPluginId = "example.kelvo.ExtgSOAP.Plugin.DimeReader.v0.1";

namespace {

// One record per context, made in Create and freed in Delete. The source is borrowed and is not
// deleted with it.
struct Data {
  IStreamingDimeReader* source = nullptr;
  void* (*open)(soap*, void*, const char*, const char*, const char*) = nullptr;
  void (*close)(soap*, void*) = nullptr;
  size_t (*read)(soap*, void*, char*, size_t) = nullptr;
};

Data* Find(soap* context) { return static_cast<Data*>(soap_lookup_plugin(context, kPluginId)); }

// An exception must not unwind through the C runtime: it fails the call instead.
void* OpenAttachment(soap* context, void* handle, const char* id, const char* type, const char* options) {
  Data* data = Find(context);
  // A null source is treated like a missing plug-in: nothing opens, reads give 0, and closing does
  // nothing.
  if (data == nullptr || data->source == nullptr) return nullptr;
  try {
    return data->source->Open(handle, id, type, options);
  } catch (...) {
    context->error = SOAP_EOF;
    return nullptr;
  }
}

size_t ReadAttachment(soap* context, void* stream, char* buffer, size_t length) {
  Data* data = Find(context);
  if (data == nullptr || data->source == nullptr) return 0;
  try {
    return data->source->Read(stream, buffer, length);
  } catch (...) {
    context->error = SOAP_EOF;
    return 0;
  }
}

void CloseAttachment(soap* context, void* stream) {
  Data* data = Find(context);
  if (data == nullptr || data->source == nullptr) return;
  try {
    data->source->Close(stream);
  } catch (...) {
    // An error set earlier in the call is the real cause, so a failing close must not overwrite
    // it.
    if (context->error == SOAP_OK) context->error = SOAP_EOF;
  }
}

int Copy(soap*, soap_plugin*, soap_plugin*) { return SOAP_EOM; }

void Delete(soap* context, soap_plugin* plugin) {
  Data* data = static_cast<Data*>(plugin->data);
  if (data == nullptr) return;
  // The hooks go back before the record is freed, as the record holds the only copy of them.
  context->fdimereadopen = data->open;
  context->fdimereadclose = data->close;
  context->fdimeread = data->read;
  delete data;
  plugin->data = nullptr;
}

int Create(soap* context, soap_plugin* plugin, void* argument) {
  Data* data = new (std::nothrow) Data;
  // Fails before any hook is changed, so the context stays as it was.
  if (data == nullptr) return SOAP_EOM;
  data->source = static_cast<IStreamingDimeReader*>(argument);
  data->open = context->fdimereadopen;
  data->close = context->fdimereadclose;
  data->read = context->fdimeread;
  plugin->id = kPluginId;
  plugin->data = data;
  plugin->fcopy = Copy;
  plugin->fdelete = Delete;
  context->fdimereadopen = OpenAttachment;
  context->fdimereadclose = CloseAttachment;
  context->fdimeread = ReadAttachment;
  return SOAP_OK;
}

}  // namespace

int Register(soap* context, IStreamingDimeReader* source) {
  // One record per context: a second registration hands the running one the new source, so
  // the kept callbacks stay the context's own.
  if (Data* existing = Find(context)) {
    existing->source = source;
    return SOAP_OK;
  }
  return soap_register_plugin_arg(context, Create, source);
}

}  // namespace DimeReader
}  // namespace Plugin
}  // namespace ExtgSOAP
