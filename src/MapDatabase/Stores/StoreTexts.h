#pragma once
// The small text moves of the stores between the program's wide texts and the UTF-8 texts of
// SQLite and of serialized records, for callers that hand over fixed buffers; beside them the
// two-byte writer of 16-bit values and the default data folder text. Sizes count characters
// (bytes for UTF-8, wide characters otherwise), terminator included.

#include <cstdint>
#include <string>

namespace MapsDb {

// 1 and the text's length without terminator; 1 and length 0 for no text (an empty text is
// written when there is a buffer); 0 without a buffer or when the text and its terminator do
// not fit.
int CopyNarrowText(const char* text, char* buffer, int size, int& length);

// UTF-8 of a wide text: 1 and the bytes written, terminator included; 1 and 0 bytes for no text;
// 0 without a buffer, when the text is no valid text or when it does not fit.
int WideToUtf8Text(const wchar_t* text, char* buffer, int size, int& written);

// A UTF-8 text of at most n bytes (n < 0: up to its terminator) into a buffer of m wide
// characters: 1 and the bytes consumed, terminator included; 0 when an argument is missing, no
// terminator lies within the n bytes, the bytes are no valid UTF-8 or the text does not fit.
int Utf8ToWideText(const char* text, int n, wchar_t* buffer, int m, int& consumed);

// Wide characters a UTF-8 text needs, terminator included (1 for no text or invalid bytes).
int WideUnitsForUtf8(const char* text);
// UTF-8 bytes a wide text needs, terminator included; 0 for no text; -1 when it is no valid text.
int Utf8BytesForWide(const wchar_t* text);

// Two texts over at most n characters, as CompareTextA (SqlText.h).
int CompareTexts(const std::string& a, const std::string& b, std::size_t n);

// The value as two bytes at out, the high byte first when bigEndian; gives the value.
std::uint16_t WriteUInt16(std::uint8_t* out, std::uint16_t value, bool bigEndian);

// The default data folder as the device spells it, "\Mounted Volume\YQ Data": 0; 13 no buffer
// or a size below 1; 14 it does not fit (the buffer then holds the empty text).
int GetDefaultDataFolder(wchar_t* buffer, int size);

}  // namespace MapsDb
