#pragma once
// The byte progress of an attachment download, told by the proxy while it writes the files.

namespace ExtgSOAP {
namespace UpdateServiceHelper {

class IProgressStatus {
 public:
  virtual ~IProgressStatus() = default;
  // With 0, right after the attachment file was opened.
  virtual void Start(int count) = 0;
  // After each block written, with the bytes of that block.
  virtual void Progress(unsigned int count) = 0;
  // Just before the attachment file is closed.
  virtual void Finish() = 0;
};

}  // namespace UpdateServiceHelper
}  // namespace ExtgSOAP
