#include "Devices/GnssReceiver/GnssDataListener.h"

#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace WQRM {

GnssDataListener::GnssDataListener(const std::string& fileName)
    : path_(Util::WideToUtf8(Util::GetProgramDirectory()) + "/" + (fileName.empty() ? "gnss_data.log" : fileName)) {}

void GnssDataListener::OnData(const char* data, int length) {
  // The first block opens the file, an empty one too. A file that could not be opened stays
  // unwritten: the blocks are lost, as a diagnostic log may.
  if (!tried_) {
    tried_ = true;
    writer_.Open(path_, false);
  }
  if (!data || length <= 0) return;
  writer_.OnData(data, length);
}

}  // namespace WQRM
