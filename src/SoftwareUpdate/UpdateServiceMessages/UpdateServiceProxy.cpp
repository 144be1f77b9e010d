#include "SoftwareUpdate/UpdateServiceMessages/UpdateServiceProxy.h"

#include "Soap/Plugins/SocketReceive.h"
#include "Soap/SoapCleanup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>

namespace ExtgSOAP {

namespace {

struct AttachmentFile {
  int descriptor = -1;
};

}  // namespace

UpdateServiceProxy::UpdateServiceProxy(const Timeouts& timeouts) { ApplyTimeouts(soap, timeouts); }

UpdateServiceProxy::~UpdateServiceProxy() {
  // The generated destructor ends the context (and removes the plug-ins); nothing calls the
  // sink after this point.
  SoapCleanup(soap);
}

bool UpdateServiceProxy::SetEndpoint(const std::string& endpoint, const std::string& caFile) {
  if (!PrepareEndpoint(soap, endpoint, caFile.empty() ? kSystemCaBundle : caFile.c_str())) return false;
  endpoint_ = endpoint;
  soap_endpoint = endpoint_.c_str();
  return true;
}

bool UpdateServiceProxy::PreparePlugins(bool attachments) {
  if (Plugin::SocketReceive::Register(soap, receiveWaitMs_) != SOAP_OK) return false;
  if (attachments && Plugin::DimeWriter::Register(soap, this) != SOAP_OK) return false;
  return true;
}

int UpdateServiceProxy::GetUpdateInfo(cppUpdateServiceNS::_xUpdateServiceNS2__UpdateInfoRequest* request,
                                      cppUpdateServiceNS::_xUpdateServiceNS2__UpdateInfoResponse* response) {
  if (!PreparePlugins(false)) return soap->error = SOAP_EOM;
  return cppUpdateServiceNS::UpdateServiceProxy::GetUpdateInfo(nullptr, nullptr, request, response);
}

int UpdateServiceProxy::DownloadUpdateWithAttachments(
    cppUpdateServiceNS::_xUpdateServiceNS2__DownloadUpdateRequest* request,
    cppUpdateServiceNS::__xUpdateServiceNS1__DownloadUpdateResponse& response) {
  if (!PreparePlugins(true)) return soap->error = SOAP_EOM;
  attachmentError_ = 0;
  return cppUpdateServiceNS::UpdateServiceProxy::DownloadUpdate(nullptr, nullptr, request, response);
}

std::string UpdateServiceProxy::FaultString() {
  const char* text = soap_fault_string();
  return text ? text : "";
}

std::string UpdateServiceProxy::FaultDetail() {
  const char* text = soap_fault_detail();
  return text ? text : "";
}

void UpdateServiceProxy::StreamFault(std::ostream& out) { soap_stream_fault(out); }

bool UpdateServiceProxy::IsSafeAttachmentId(const std::string& id) {
  if (id.empty() || id.find_first_of("/\\:") != std::string::npos) return false;
  return id.find_first_not_of('.') != std::string::npos;
}

void* UpdateServiceProxy::Open(const char* id, const char* /*type*/, const char* /*options*/) {
  if (id == nullptr || !IsSafeAttachmentId(id)) {
    soap->error = SOAP_EOF;
    return nullptr;
  }
  const std::string path = folder_ + "/" + id;
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    attachmentError_ = errno;
    soap->errnum = errno;
    soap->error = SOAP_EOF;
    return nullptr;
  }
  created_.push_back(path);
  if (progress_) progress_->OnBegin(0);
  return new AttachmentFile{descriptor};
}

int UpdateServiceProxy::Write(void* handle, const char* bytes, unsigned long count) {
  auto* file = static_cast<AttachmentFile*>(handle);
  if (file == nullptr || IsCancelled()) {
    soap->error = SOAP_EOF;
    return -1;
  }
  while (count > 0) {
    const ssize_t written = ::write(file->descriptor, bytes, count);
    if (written <= 0) {
      // A write that takes nothing ends the attachment with the system's error.
      attachmentError_ = errno;
      soap->errnum = errno;
      soap->error = SOAP_EOF;
      return -1;
    }
    bytes += written;
    count -= static_cast<unsigned long>(written);
    if (progress_) progress_->OnProgress(static_cast<unsigned int>(written));
  }
  return 0;
}

void UpdateServiceProxy::Close(void* handle) {
  auto* file = static_cast<AttachmentFile*>(handle);
  if (file == nullptr) return;
  if (progress_) progress_->OnEnd(0);
  if (::close(file->descriptor) != 0 && attachmentError_ == 0) attachmentError_ = errno;
  delete file;
}

void SoapDone(soap* context) {
  if (context == nullptr) return;
  SoapCleanup(context);
  soap_done(context);
}

}  // namespace ExtgSOAP
