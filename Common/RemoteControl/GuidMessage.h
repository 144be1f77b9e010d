#pragma once
// Fills the identifier message of the remote-control schemas from one of the program's 16-byte
// object identifiers.

#include "kelvo/protobuf/common_types.pb.h"

namespace RemoteControl {

// a: bytes 0-3 as a little-endian signed 32-bit number; b and c: bytes 4-5 and 6-7 as
// little-endian unsigned 16-bit numbers; d: bytes 8-15 unchanged. All four fields are set.
void FillGuid(const unsigned char (&id)[16], kelvo::protobuf::Guid& out);

}  // namespace RemoteControl
