#pragma once
// The program's pictures, fonts and sounds as the kit's resource manager and the audio device
// know them: the image catalogue under its ids, the fonts per language, the language copies of
// some pictures, and the 50 sound files. Everything but InitSoundIds runs on the GUI thread.
// Registration stores paths only: no file is opened here.

#include <array>
#include <string>
#include <vector>

// Registers the catalogue's 1193 pictures under their ids.
void RegisterProgramImages();
// One claim, respectively one release, of each picture of the preload set (1 to 1156 without the
// antenna definitions, the stake-out flags and five screen backgrounds).
void RequestProgramImages();
void FreeProgramImages();
const std::vector<int>& PreloadedImageIds();

// The 53 "INV_" fonts, with the files and sizes of their plain twins in the default language.
void RegisterInvFonts();
// The symbol fonts 96, 98, 100 and the Chinese fonts 102, 104.
void RegisterLanguageNeutralFonts();
// The plain fonts -1 and 2 to 94: the Chinese font for "zh-CHT" and "zh-TW", the default files
// for any other language (texts compared whole, with case).
void RegisterLanguageFonts(const std::wstring& language);

// The language copies of "Reference" and "ru-RU", and the catalogue files back for the ids the
// language replaced; other languages replace nothing.
void RegisterLocalizedImages(const std::wstring& language);
void RestoreDefaultImages(const std::wstring& language);
// The ids a language replaces (empty for other languages), and the folder of its copies.
const std::vector<int>& LocalizedImageIds(const std::wstring& language);
std::string LocalizedImageFolder(const std::wstring& language);

// The 50 sounds: program folder + "/Sounds/" + file; empty until InitSoundIds fills them, then
// read-only (any thread). Entries 32 to 50 (indices 31 to 49) are tone 1 to tone 19.
constexpr std::size_t kSoundCount = 50;
extern std::array<std::wstring, kSoundCount> SoundPaths;
const std::array<const wchar_t*, kSoundCount>& SoundFiles();
void InitSoundIds();
