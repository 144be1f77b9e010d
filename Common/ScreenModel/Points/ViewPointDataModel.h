#pragma once
// The model of the "View Point Data" screen: the file paths of the resources attached to one point
// (pictures, type 9; voice records, type 10) and the date and time of its newest coordinate record.

#include <string>
#include <vector>

#include <boost/uuid/uuid.hpp>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {

class ViewPointDataModel : public BaseScreenModel {
 public:
  // Fills everything for the point (id as GUID); failed reads leave the affected members empty.
  void Load(const GUID& pointId);
  void LoadResourceNames(std::vector<std::wstring>& pictures, std::vector<std::wstring>& voices) const;

  const GUID& GetPointId() const { return pointId_; }
  const std::vector<std::wstring>& GetPhotoPaths() const { return pictures_; }
  const std::vector<std::wstring>& GetVoicePaths() const { return voices_; }
  // "Date/Time : d.m.yyyy - h:m:s" (translated), empty without a coordinate record.
  const std::wstring& GetDateTimeText() const { return dateTime_; }

 private:
  // Given by Load; the storage makes the model value-initialised, so it reads nil before that.
  GUID pointId_;
  std::vector<std::wstring> pictures_;
  std::vector<std::wstring> voices_;
  std::wstring dateTime_;
};

}  // namespace SCREEN_MODEL
