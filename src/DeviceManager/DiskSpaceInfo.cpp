#include "DeviceManager/DiskSpaceInfo.h"

#include "Core/Controllers/SystemRecords.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

bool DiskSpaceInfo::Read(DiskSpaceInfo& record, const std::wstring& folder) {
  Util::Log(L"GetDiskFreeSpaceEx: lpDirectoryName = " + folder, true, Util::LogMainController);
  const Core::DiskSpaceRecord reading = Core::ReadDiskSpace(Util::ToHostPath(folder));
  record.totalText = Util::Utf8ToWide(reading.totalText);
  record.freeText = Util::Utf8ToWide(reading.freeText);
  record.totalBytes = reading.totalBytes;
  record.freeBytes = reading.freeBytes;
  return reading.totalBytes >= 0;
}
