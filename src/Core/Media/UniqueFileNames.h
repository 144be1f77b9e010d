#pragma once
// Names of new image and voice files that never overwrite an older file: built from the local
// time (read once per name), a receiver prefix and a caller's text with everything but letters
// and digits replaced by "_", and a counter from 2. The chosen name is reserved by creating the
// file empty and exclusively, so two names chosen in the same second, even before either file is
// written, always differ. Exhausted counters or a folder that cannot hold the file throw
// std::runtime_error("Can't get unique image file name").

#include <string>

// The first three characters of "Stng/Gnss/ReceiverName", sanitised like the text and filled up
// with "_" to three characters (UTF-8).
std::string GetReceiverNamePrefix();
// Every character that is not a letter or a digit becomes "_".
std::wstring SanitizeFileNameText(const std::wstring& text);

// <folder>[/YYYYMMDD]/<prefix>_<text>_HH.MM.SS-YYYYMMDD[_n].png
std::wstring MakeUniqueImageFileName(const std::wstring& text, const std::wstring& folder, bool dateFolder);
// <folder>/YYYY.MM.DD/YYYY.MM.DD - HH.MM.SS - <text>[_n].wav
std::wstring MakeUniqueVoiceFileName(const std::wstring& text, const std::wstring& folder);
