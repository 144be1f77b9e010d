#include "HelpDeskServiceProxy.h"

#include <cerrno>
#include <cstdio>

namespace ExtgSOAP {

HelpDeskServiceProxy::HelpDeskServiceProxy(const Timeouts& timeouts) : cppHelpDeskServiceNS::HelpDeskProxy(timeouts) {}

int HelpDeskServiceProxy::CreateMessage(cppHelpDeskServiceNS::_xHelpDeskServiceNS2__CreateMessage* request,
                                        cppHelpDeskServiceNS::_xHelpDeskServiceNS2__CreateMessageResponse* response) {
  Plugin::DimeReader::Register(soap, this);
  // The generated short form calls the full one through the virtual table.
  return cppHelpDeskServiceNS::HelpDeskServiceProxy::CreateMessage(request, response);
}

unsigned HelpDeskServiceProxy::Percent(std::uint64_t sent, std::uint64_t total) {
  if (total <= 1) return 0;
  double percent = static_cast<double>(sent) * 1.0 / static_cast<double>(total) * 100.0;
  if (percent > 100.0) percent = 100.0;
  return static_cast<unsigned>(percent);
}

void* HelpDeskServiceProxy::Open(void* handle, const char*, const char*, const char*) {
  const char* path = static_cast<const char*>(handle);
  std::FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
  if (file == nullptr) {
    soap->errnum = path != nullptr ? errno : ENOENT;
    soap->error = SOAP_EOF;
    return nullptr;
  }
  if (progressStatus != nullptr) progressStatus->OnStart(path);
  return file;
}

size_t HelpDeskServiceProxy::Read(void* stream, char* buffer, size_t length) {
  if (stream == nullptr) {
    soap->errnum = EBADF;
    soap->error = SOAP_EOF;
    return 0;
  }
  const size_t count = std::fread(buffer, 1, length, static_cast<std::FILE*>(stream));
  sentBytes += count;
  if (progressStatus != nullptr) progressStatus->OnProgress(Percent(sentBytes, totalBytes), sentBytes);
  return count;
}

void HelpDeskServiceProxy::Close(void* stream) {
  if (progressStatus != nullptr) progressStatus->OnFinish(0);
  if (stream != nullptr) std::fclose(static_cast<std::FILE*>(stream));
}

}  // namespace ExtgSOAP
