#pragma once
// The one table that maps the device's fixed places onto real folders of this machine. Paths in
// the program are written as on the device ("\Mounted Volume\GeoData\...", "\Storage Card\...",
// "\YQ Data") or as host paths ("/home/..."); ToHostPath turns either into the host path that the
// file calls use. Every root can be moved by an environment variable (read at first use and by
// ReloadFolderRoots), so that tests and the run script point them at their own folders:
//
//   YQ_PROGRAM_DIR   program folder          default: folder of the running executable
//   YQ_DEVICE_ROOT   root of the device      default: $XDG_DATA_HOME/yq (~/.local/share/yq)
//   YQ_NAND_ROOT     "\Mounted Volume"       default: <device root>/Mounted Volume
//   YQ_SDCARD_ROOT   "\Storage Card"         default: <device root>/Storage Card
//   YQ_DATA_DIR      data folder "YQ Data"   default: <"\Mounted Volume">/YQ Data
//   YQ_GEODATA_DIR   "\Mounted Volume\GeoData" default: <"\Mounted Volume">/GeoData
//   YQ_REGISTRY_FILE registry store file     default: <device root>/registry.txt

#include <string>

namespace Util {

enum class FolderRoot { Program, Device, InternalVolume, StorageCard, Data, GeoData };

// The real folder of a root: absolute, "/"-separated, without a trailing separator.
std::wstring GetFolderRoot(FolderRoot root);
// True when the root's environment variable is set (and not empty).
bool IsFolderRootOverridden(FolderRoot root);
// The file of the registry store.
std::wstring GetRegistryFile();

// Device texts of the roots, as the device spells them.
extern const wchar_t* const kInternalVolumeName;  // "\Mounted Volume"
extern const wchar_t* const kStorageCardName;     // "\Storage Card"

// Device path ("\" first) -> the host path below the matching root, compared without regard to
// case, with every "\" turned into "/"; a place named without its "\" ("Storage Card\x") is taken
// from the root, as on the device. Any other path keeps its place (only its separators change).
std::wstring ToHostPath(const std::wstring& path);
// The same in UTF-8, as the host's file calls take it.
std::string ToHostPathUtf8(const std::wstring& path);

// Reads the environment again (tests call it after changing a variable).
void ReloadFolderRoots();

}  // namespace Util
