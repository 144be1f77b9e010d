#pragma once
// Identifier texts over caller buffers with result codes (ResultCodes.h). The identifier is the
// GUID record; its plain text is 36 lower-case hexadecimal digits in groups 8-4-4-4-12.

#include "Utils/Text/Guid.h"

namespace Util {

using UUID = GUID;

// A new text (freed with Uuid_FreeString*); 13 for a null argument.
int Uuid_ToStringA(const UUID* uuid, char** text);
int Uuid_ToStringW(const UUID* uuid, wchar_t** text);
int Uuid_FreeStringA(char** text);
int Uuid_FreeStringW(wchar_t** text);

// "{", the 36 characters, "}": capacity at least 39.
int Uuid_ToBracedTextA(const UUID* uuid, char* buffer, int capacity);
int Uuid_ToBracedTextW(const UUID* uuid, wchar_t* buffer, int capacity);

// Accepts the text with braces, without, or with an opening brace only.
int Uuid_FromTextA(UUID* uuid, const char* text);
int Uuid_FromTextW(UUID* uuid, const wchar_t* text);

void Uuid_Copy(UUID* target, const UUID* source);

}  // namespace Util
