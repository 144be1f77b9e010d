#pragma once
// The help-desk proxy that sends a message's attachment files straight from disk: each
// attachment's DIME data pointer is the file's path, the file is opened, read block by block
// while the runtime writes the request, and closed; the upload's progress over all files of
// the call goes to a receiver.

#include "HelpDeskProxy.h"
#include "Soap/Plugins/DimeReader.h"

#include <cstdint>

namespace ExtgSOAP {

class HelpDeskServiceProxy : public cppHelpDeskServiceNS::HelpDeskProxy,
                             public virtual Plugin::DimeReader::IStreamingDimeReader {
 public:
  // Called on the calling thread from inside the call.
  class IProgressStatus {
   public:
    virtual void OnStart(const char* path) = 0;
    // percent of the whole upload, 0 to 100; bytes read so far over all files.
    virtual void OnProgress(unsigned percent, std::uint64_t bytes) = 0;
    virtual void OnFinish(int result) = 0;

   protected:
    ~IProgressStatus() = default;
  };

  explicit HelpDeskServiceProxy(const Timeouts& timeouts = Timeouts());

  // Not owned; null reports nothing.
  void SetProgressStatus(IProgressStatus* status) { progressStatus = status; }
  // The sum of the attachment sizes of the next call, and the bytes read so far.
  void SetTotalBytes(std::uint64_t total) { totalBytes = total; }
  void SetSentBytes(std::uint64_t sent) { sentBytes = sent; }
  std::uint64_t GetSentBytes() const { return sentBytes; }

  // Streams the attachments with the message: the data pointer of one with an identifier or a
  // type is a NUL-terminated path; data with neither goes inline, its bytes as base64 text.
  using cppHelpDeskServiceNS::HelpDeskProxy::CreateMessage;
  int CreateMessage(cppHelpDeskServiceNS::_xHelpDeskServiceNS2__CreateMessage* request,
                    cppHelpDeskServiceNS::_xHelpDeskServiceNS2__CreateMessageResponse* response) override;

  // The percentage reported for sent of total bytes: 0 for a total of 0 or 1, at most 100,
  // truncated.
  static unsigned Percent(std::uint64_t sent, std::uint64_t total);

 private:
  void* Open(void* handle, const char* id, const char* type, const char* options) override;
  size_t Read(void* stream, char* buffer, size_t length) override;
  void Close(void* stream) override;

  IProgressStatus* progressStatus = nullptr;
  // 64-bit: a 32-bit count would wrap on uploads above 4 GiB and report nonsense percentages.
  std::uint64_t totalBytes = 0;
  std::uint64_t sentBytes = 0;
};

}  // namespace ExtgSOAP
