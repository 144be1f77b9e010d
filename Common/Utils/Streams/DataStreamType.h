#pragma once
// The kind of transport behind one end of a data stream, as GetType reports it.

namespace Util {

enum DataStreamType : int {
  None = 0,      // nothing attached
  Port = 1,      // a port (and the byte-buffer destination)
  Receiver = 2,  // the receiver model
  Socket = 3,    // a connected socket
  Buffer = 4,    // a byte buffer as source
  File = 5,      // a file stream
};

}  // namespace Util
