#include "Core/Media/MediaFolders.h"

#include "Core/Controllers/SystemRecords.h"
#include "Core/Maps/MapHelpers.h"
#include "Core/Maps/MapQueries.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Storage/StorageFolders.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Storage/StorageDiscovery.h"

namespace {

struct KindPlaces {
  const char* internalSetting;  // null: never
  const char* cardSetting;      // null: never
};

// Map name as a folder name: a name that could leave the maps folder gives no folder.
bool IsUsableFolderName(const std::wstring& name) {
  return !name.empty() && name != L"." && name != L".." && name.find_first_of(L"/\\") == std::wstring::npos;
}

std::wstring CardMapFolder(const std::wstring& cardData, const wchar_t* leaf) {
  const std::wstring map = GetCurrentMapName();
  if (!IsUsableFolderName(map)) return std::wstring();
  return cardData + L"/Maps/" + map + L"/" + leaf;
}

std::wstring MapFolderOfCode(int code) {
  Core::IMapQueries* queries = Core::GetMapQueries();
  std::wstring folder;
  if (!queries || !queries->GetResourceFolder(code, folder)) return std::wstring();
  return folder;
}

const wchar_t* ProgramWideLeaf(int kind) {
  switch (kind) {
    case kMediaScreenshot:
    case kMediaSpectrumScreenshot:
      return L"ScreenShots";
    case kMediaSpectrumCache:
      return L"Spectrum_Cache";
    case kMediaVoice:
      return L"Media";
    case kMediaPhotos:
    case kMediaBottomCameraPhotos:
    case kMediaFrontCameraPhotos:
      return L"Photos";
    case kMediaBackgroundMaps:
      return L"BackgroundMaps";
    default:
      return nullptr;
  }
}

std::wstring Created(const std::wstring& folder) {
  if (!folder.empty()) CreateFolderPath(folder);
  return folder;
}

}  // namespace

std::wstring GetProgramFolder() { return Util::GetProgramDirectory(); }

std::wstring GetMapResourceFolder(int kind) {
  switch (kind) {
    case kMediaBottomCameraPhoto:
    case kMediaFrontCameraPhoto:
      return Created(MapFolderOfCode(9));
    case kMediaSurveyPhotoAndVoice:
      return Created(MapFolderOfCode(10));
    case kMediaRawData:
      return Created(MapFolderOfCode(8));
    case kMediaBackgroundMaps:
      return Created(GetProgramFolder() + L"/BackgroundMaps");
    default:
      break;
  }
  const wchar_t* leaf = ProgramWideLeaf(kind);
  return leaf ? Created(Util::GetDataDirectory() + L"/" + leaf) : std::wstring();
}

bool IsMediaStorageCardPresent() {
  const Core::ISystemStateRecords* records = Core::GetSystemStateRecords();
  return records ? records->IsStorageCardPresent() : Util::IsStorageDevicePresent();
}

std::wstring GetStorageResourceFolder(int kind) {
  if (kind < kMediaBottomCameraPhoto || kind > kMediaBackgroundMaps) return std::wstring();
  if (!IsMediaStorageCardPresent()) return std::wstring();
  // The flag is refreshed once a second: a card pulled since then has no mount, and its data
  // folder would otherwise be made in the device's root, away from the card.
  if (GetStorageCardPath().empty()) return std::wstring();
  const std::wstring cardData = GetYQDataFolder();
  switch (kind) {
    case kMediaBottomCameraPhoto:
    case kMediaFrontCameraPhoto:
      return Created(CardMapFolder(cardData, L"Pictures"));
    case kMediaSurveyPhotoAndVoice:
      return Created(CardMapFolder(cardData, L"Media"));
    case kMediaRawData:
      return Created(CardMapFolder(cardData, L"Raw Data"));
    default:
      return Created(cardData + L"/" + ProgramWideLeaf(kind));
  }
}

void GetResourceStoragePlace(int kind, bool& internalMemory, bool& storageCard) {
  internalMemory = storageCard = false;
  const KindPlaces bottomCamera{"Stng/Camera/BottomCamera/InternalMemory", "Stng/Camera/BottomCamera/SDCard"};
  const KindPlaces frontCamera{"Stng/Camera/FrontCamera/InternalMemory", "Stng/Camera/FrontCamera/SDCard"};
  const KindPlaces photoAndVoice{"Stng/Survey/PhotoAndVoice/InternalMemory", "Stng/Survey/PhotoAndVoice/SDCard"};
  const KindPlaces spectrum{nullptr, "Stng/Share/Spectrum/RecordInSDMemory"};
  KindPlaces places{nullptr, nullptr};
  switch (kind) {
    case kMediaBottomCameraPhoto:
    case kMediaBottomCameraPhotos:
      places = bottomCamera;
      break;
    case kMediaFrontCameraPhoto:
    case kMediaFrontCameraPhotos:
      places = frontCamera;
      break;
    case kMediaSurveyPhotoAndVoice:
    case kMediaVoice:
      places = photoAndVoice;
      break;
    case kMediaRawData:
      storageCard = Settings::GetValueTextById("Stng/Gnss/RecordData/SDCardFormat") != L"None" &&
                    Settings::GetValueTextById("Stng/Gnss/RecordData/SDCardPeriod") != L"0";
      return;
    case kMediaScreenshot:
      places = {"Stng/Common/DisplayAudio/ScreenShotsStorage/InternalMemory",
                "Stng/Common/DisplayAudio/ScreenShotsStorage/SDCard"};
      break;
    case kMediaSpectrumScreenshot:
    case kMediaSpectrumCache:
      places = spectrum;
      break;
    default:
      return;
  }
  internalMemory = places.internalSetting && Settings::GetValueBoolById(places.internalSetting);
  storageCard = places.cardSetting && Settings::GetValueBoolById(places.cardSetting);
}

int GetResourceStorageMask(int kind) {
  bool internalMemory = false;
  bool storageCard = false;
  GetResourceStoragePlace(kind, internalMemory, storageCard);
  return (internalMemory ? kInternalMemoryPlace : 0) | (storageCard ? kStorageCardPlace : 0);
}
