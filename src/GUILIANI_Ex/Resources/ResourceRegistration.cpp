/*
 * Feeds the kit's resource manager with file paths for images and fonts, and fills the sound
 * paths. Image paths come from the catalogue, font rows from FontTable, and the language selects
 * replacements for both. Registering an id again is how a language swaps a file, so
 * RegisterLocalizedImages and RestoreDefaultImages must walk the same id list for a language.
 * Requests and releases of the preload set likewise share one list.
 */
#include "GUILIANI_Ex/Resources/ResourceRegistration.h"

#include "GUILIANI_Ex/ImageCatalogue/ImageCatalogue.h"
#include "GUILIANI_Ex/Resources/FontTable.h"
#include "GuiKit/Resources/CGUIResourceManager.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

std::array<std::wstring, kSoundCount> SoundPaths;

namespace {

constexpr int kFontStyle = 0;

CGUIResourceManager& Resources() { return CGUIResourceManager::Instance(); }

void RegisterFont(const char* file, int id, unsigned size) {
  Resources().RegisterFontResource(eC_String(file), FontResource_t{id}, size, kFontStyle, true);
}

// An exact match: "zh-tw" or "zh-CN" gets the default fonts.
bool IsChinese(const std::wstring& language) { return language == L"zh-CHT" || language == L"zh-TW"; }

// Expands inclusive ranges in the order given: {{211, 212}, {1157, 1157}} becomes 211, 212, 1157.
// A range with first above last adds nothing.
std::vector<int> Ids(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> ids;
  for (const auto& [first, last] : ranges)
    for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

}  // namespace

void RegisterProgramImages() {
  for (int id = ImageCatalogue::kFirstImageId; id <= ImageCatalogue::kLastImageId; ++id)
    Resources().RegisterImageResource(eC_String(ImageCatalogue::GetPath(id), eC_String::Utf8),
                                      ImageResource_t{id}, false);
}

const std::vector<int>& PreloadedImageIds() {
  // The gaps leave out 211, 501 to 503 and 800 to 804, nine ids, so 1147 of the first 1156 are
  // claimed. Ids from 1157 up are not preloaded.
  static const std::vector<int> ids = Ids({{1, 210}, {212, 500}, {504, 799}, {805, 1156}});
  return ids;
}

void RequestProgramImages() {
  for (int id : PreloadedImageIds()) Resources().RequestImageResource(ImageResource_t{id});
}

void FreeProgramImages() {
  for (int id : PreloadedImageIds()) Resources().FreeImageResource(ImageResource_t{id});
}

// Takes no language, so the twins keep the default file even while their plain fonts use the
// Chinese one.
void RegisterInvFonts() {
  // Ascending odd ids: -1's twin 1 comes first, as -1 is the first row.
  for (const FontTable::Row& row : FontTable::PlainFonts()) RegisterFont(row.file, FontTable::InvTwinOf(row.id), row.size);
}

void RegisterLanguageNeutralFonts() {
  for (const FontTable::Row& row : FontTable::PlainFonts())
    if (!FontTable::FollowsLanguage(row.id)) RegisterFont(row.file, row.id, row.size);
}

// The size always comes from the row; only the file changes with the language. Each plain id that
// follows the language is registered again, so no file of the previous language remains.
void RegisterLanguageFonts(const std::wstring& language) {
  const bool chinese = IsChinese(language);
  for (const FontTable::Row& row : FontTable::PlainFonts())
    if (FontTable::FollowsLanguage(row.id)) RegisterFont(chinese ? FontTable::kChineseFont : row.file, row.id, row.size);
}

// The lists are built once and returned by reference, so callers can keep the reference. An
// unlisted or empty language gets the shared empty list, which turns the loops below into no-ops.
const std::vector<int>& LocalizedImageIds(const std::wstring& language) {
  static const std::vector<int> reference = Ids({{211, 212}, {1157, 1169}, {1174, 1193}});
  static const std::vector<int> russian = Ids({{1157, 1157}, {1181, 1193}});
  static const std::vector<int> none;
  if (language == L"Reference") return reference;
  if (language == L"ru-RU") return russian;
  return none;
}

std::string LocalizedImageFolder(const std::wstring& language) {
  // The id list decides whether a folder exists, so a new language needs its ids there first.
  if (LocalizedImageIds(language).empty()) return "";
  return std::string(ImageCatalogue::kImagesFolder) + "Localization/" + Util::WideToUtf8(language) + "/";
}

// The copies mirror the catalogue's folder tree: for "Reference", id 211 becomes kImagesFolder +
// "Localization/Reference/Controls/Antenna/AntennaDefinitions.png".
void RegisterLocalizedImages(const std::wstring& language) {
  const std::string folder = LocalizedImageFolder(language);
  for (int id : LocalizedImageIds(language))
    Resources().RegisterImageResource(
        eC_String(folder + ImageCatalogue::GetRelativePath(id), eC_String::Utf8), ImageResource_t{id}, false);
}

// Takes the language being left, not the one entered, as its list names the ids to put back.
void RestoreDefaultImages(const std::wstring& language) {
  for (int id : LocalizedImageIds(language))
    Resources().RegisterImageResource(eC_String(ImageCatalogue::GetPath(id), eC_String::Utf8),
                                      ImageResource_t{id}, false);
}

const std::array<const wchar_t*, kSoundCount>& SoundFiles() {
  // The position is the sound's index in SoundPaths, so entries must not be reordered. A list
  // shorter than kSoundCount would still compile and end in null pointers.
  static const std::array<const wchar_t*, kSoundCount> files = {
      L"Answering_Machine_Beep.wav", L"Answering_Machine_Beep_J.wav", L"apply_error.wav", L"apply_ok.wav",
      L"audio_test_two_channels.wav", L"bluetooth_low.wav", L"bluetooth_ok.wav", L"bulleye_in.wav",
      L"bulleye_out.wav", L"connection.wav", L"disconnection.wav", L"epoch_accepted.wav", L"epoch_rejected.wav",
      L"gprs_status.wav", L"low_power.wav", L"Navigation_Back.wav", L"Navigation_Forward.wav",
      L"Navigation_Here.wav", L"Navigation_Left.wav", L"Navigation_Right.wav", L"point_ready.wav",
      L"point_start.wav", L"ppp_status.wav", L"radiolink_lost.wav", L"radiolink_ok.wav", L"rcv_status.wav",
      L"sats_bad.wav", L"sats_ok.wav", L"solution_better.wav", L"solution_worse.wav", L"solution_worse_ppk.wav",
      L"tone01.wav", L"tone02.wav", L"tone03.wav", L"tone04.wav", L"tone05.wav", L"tone06.wav", L"tone07.wav",
      L"tone08.wav", L"tone09.wav", L"tone10.wav", L"tone11.wav", L"tone12.wav", L"tone13.wav", L"tone14.wav",
      L"tone15.wav", L"tone16.wav", L"tone17.wav", L"tone18.wav", L"tone19.wav"};
  return files;
}

void InitSoundIds() {
  const std::wstring folder = Util::CombinePath(Util::GetProgramDirectory(), L"Sounds");
  // Both arrays have kSoundCount entries, so one index serves both; a second call writes the same
  // paths again.
  for (std::size_t k = 0; k < kSoundCount; ++k) SoundPaths[k] = Util::CombinePath(folder, SoundFiles()[k]);
}
