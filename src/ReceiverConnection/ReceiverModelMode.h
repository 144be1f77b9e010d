#pragma once
// The reading modes of a receiver port.

namespace WQRM {
namespace ReceiverModelMode {
enum EReceiverModelMode {
  Stopped = 0,   // the reading thread is stopped; nothing switches away from it
  Idle = 1,      // nothing is read; the fallback after any mode other than the data mode
  Stream = 2,    // the data mode: messages and raw data flow, commands may be written
  Download = 3,  // a file is read with the block protocol
};
}  // namespace ReceiverModelMode
}  // namespace WQRM
