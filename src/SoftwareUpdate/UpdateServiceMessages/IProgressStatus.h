#pragma once
// The byte progress of an attachment download, told by the proxy while it writes the files.

namespace ExtgSOAP {
namespace UpdateServiceHelper {

class IProgressStatus {
 public:
  virtual ~IProgressStatus() = default;
  // With 0, right after the attachment file was opened.
  virtual void OnBegin(int code) = 0;
  // After each block written, with the bytes of that block.
  virtual void OnProgress(unsigned int bytes) = 0;
  // With 0, just before the attachment file is closed.
  virtual void OnEnd(int code) = 0;
};

}  // namespace UpdateServiceHelper
}  // namespace ExtgSOAP
