#pragma once
// The fragments of each kind of value: Fill* appends the value fragments of a text to the buffer
// (reading the buffer's format where the kind has one) and answers whether the text was a value
// of that kind; Apply* joins the value fragments (numbered from 0) back into the text to store.

#include <string>

#include "KeyboardCore/Text/CKP4TextBuffer.h"

namespace KP4Keyboard {

// An editable field in the value style.
CKP4TextFragment ValueField(const std::wstring& text, int minLength, int maxLength);

bool FillString(CKP4TextBuffer& buffer, const std::wstring& text);
bool FillMultiline(CKP4TextBuffer& buffer, const std::wstring& text);
bool FillInt(CKP4TextBuffer& buffer, const std::wstring& text);
bool FillFloat(CKP4TextBuffer& buffer, const std::wstring& text);
bool FillDegrees(CKP4TextBuffer& buffer, const std::wstring& text);
// Without exactly four octets the buffer shows "000.000.000.000" after its first fragment.
bool FillIP(CKP4TextBuffer& buffer, const std::wstring& text);

std::wstring ApplyString(const CKP4TextBuffer& values);
std::wstring ApplyInt(const CKP4TextBuffer& values);
std::wstring ApplyFloat(const CKP4TextBuffer& values);
std::wstring ApplyDegrees(const CKP4TextBuffer& values);
std::wstring ApplyIP(const CKP4TextBuffer& values);

}  // namespace KP4Keyboard
