#pragma once
// The places and folders of each kind of media file (photos, voice notes, raw data,
// screenshots, spectrum files, background maps). A kind is a number from 1 to 12; kinds 1 to 4
// keep their files with the current map, kinds 5 to 12 are program-wide. Internal memory is the
// program's data folder, the card place the data folder on the storage card. Folders are created
// on demand whenever one is asked for.

#include <string>

enum MediaKind {
  kMediaBottomCameraPhoto = 1,
  kMediaFrontCameraPhoto = 2,
  kMediaSurveyPhotoAndVoice = 3,
  kMediaRawData = 4,
  kMediaScreenshot = 5,
  kMediaSpectrumScreenshot = 6,
  kMediaSpectrumCache = 7,
  kMediaVoice = 8,
  kMediaPhotos = 9,
  kMediaBottomCameraPhotos = 10,
  kMediaFrontCameraPhotos = 11,
  kMediaBackgroundMaps = 12,
};

// Storage mask bits.
constexpr int kInternalMemoryPlace = 1;
constexpr int kStorageCardPlace = 2;

std::wstring GetProgramFolder();
// The kind's folder on internal memory, created when missing; empty for kinds outside 1 to 12 and
// when a map kind has no current map folder.
std::wstring GetMapResourceFolder(int kind);
// Whether a card is in, as the device's system state last saw it; without a system state (the
// tools) the device list it is filled from answers.
bool IsMediaStorageCardPresent();
// The kind's folder on the storage card, created when missing; empty while the system state says
// no card is in, when no card is mounted, for kinds outside 1 to 12, and for map kinds without a
// usable current map name.
std::wstring GetStorageResourceFolder(int kind);
// Both flags false for kinds outside 1 to 11 and for kind 9.
void GetResourceStoragePlace(int kind, bool& internalMemory, bool& storageCard);
int GetResourceStorageMask(int kind);
