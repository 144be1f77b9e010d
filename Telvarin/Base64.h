#pragma once
// Base64 decoding (RFC 4648 alphabet) that skips every character outside the alphabet, padding
// and line breaks included.

namespace Telvarin {

// `size` gives the buffer's capacity on entry and the number of bytes decoded on return. True
// when everything fit; a null buffer only counts (and gives false); a null text or size gives
// false and changes nothing. Reading ends at `length` or at a zero where a new group would begin.
bool Base64Decode(const char* text, int length, unsigned char* buffer, int* size);

}  // namespace Telvarin
