#pragma once
// The update-service client as the update code uses it: the generated proxy without a connect or
// send time-out, a bounded wait on every receive, an endpoint it owns (http, or https with
// certificate and host-name checks), and the attachments of a DownloadUpdate answer streamed
// into files of a download folder while progress is reported and a cancel test is honoured.
//
// One proxy serves one operation; it owns its context, which its destructor ends.

#include "cppUpdateServiceNSUpdateServiceProxy.h"

#include "Soap/Plugins/DimeWriter.h"
#include "Soap/SoapEndpoint.h"
#include "SoftwareUpdate/UpdateServiceMessages/IProgressStatus.h"

#include <boost/noncopyable.hpp>

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace ExtgSOAP {

class UpdateServiceProxy : public cppUpdateServiceNS::UpdateServiceProxy,
                           public virtual Plugin::DimeWriter::IStreamingDimeWriter,
                           private boost::noncopyable {
 public:
  using CancelTest = std::function<bool()>;
  static constexpr int kDefaultReceiveWaitMs = 10000;
  // No connect or send time-out; the context's own receive bound is the receive wait's.
  static constexpr Timeouts kServiceTimeouts{0, 0, kDefaultReceiveWaitMs / 1000};

  explicit UpdateServiceProxy(const Timeouts& timeouts = kServiceTimeouts);
  ~UpdateServiceProxy() override;

  // http:// or https://; for https the server is checked against the CA file (the system's
  // store when empty). False, with the endpoint unchanged, for any other URL or a TLS set-up
  // that fails.
  bool SetEndpoint(const std::string& endpoint, const std::string& caFile = std::string());
  const std::string& GetEndpoint() const { return endpoint_; }

  void SetDownloadFolder(const std::string& folder) { folder_ = folder; }
  void SetProgressStatus(UpdateServiceHelper::IProgressStatus* progress) { progress_ = progress; }
  void SetCancelCondition(CancelTest test) { cancelTest_ = std::move(test); }
  bool IsCancelled() const { return cancelTest_ && cancelTest_(); }
  // The longest a receive waits for bytes.
  void SetReceiveWait(int milliseconds) { receiveWaitMs_ = milliseconds; }

  using cppUpdateServiceNS::UpdateServiceProxy::GetUpdateInfo;
  int GetUpdateInfo(cppUpdateServiceNS::_xUpdateServiceNS2__UpdateInfoRequest* request,
                    cppUpdateServiceNS::_xUpdateServiceNS2__UpdateInfoResponse* response) override;
  // The attachments go to the download folder during the call.
  int DownloadUpdateWithAttachments(cppUpdateServiceNS::_xUpdateServiceNS2__DownloadUpdateRequest* request,
                                    cppUpdateServiceNS::__xUpdateServiceNS1__DownloadUpdateResponse& response);

  // After a failed call; empty when absent.
  std::string FaultString();
  std::string FaultDetail();
  // The runtime's fault report.
  void StreamFault(std::ostream& out);
  // The system error number of the last failed attachment file operation (0: none).
  int GetAttachmentError() const { return attachmentError_; }
  // The attachment files this proxy created, in order.
  const std::vector<std::string>& CreatedFiles() const { return created_; }

  // Whether an attachment id may name a file in the download folder: not empty, no "/", "\" or
  // ":", not made of dots only.
  static bool IsSafeAttachmentId(const std::string& id);

  // The attachment sink.
  void* Open(const char* id, const char* type, const char* options) override;
  int Write(void* handle, const char* bytes, unsigned long count) override;
  void Close(void* handle) override;

 private:
  bool PreparePlugins(bool attachments);

  std::string endpoint_;
  UpdateServiceHelper::IProgressStatus* progress_ = nullptr;
  std::string folder_;
  CancelTest cancelTest_;
  int receiveWaitMs_ = kDefaultReceiveWaitMs;
  int attachmentError_ = 0;
  std::vector<std::string> created_;
};

// soap_destroy and soap_end, then soap_done: the plug-ins go and the callbacks come back.
void SoapDone(soap* context);

}  // namespace ExtgSOAP
