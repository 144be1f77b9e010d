#include "Devices/GnssReceiver/GnssDataListener.h"

#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace WQRM {

GnssDataListener::GnssDataListener(const std::string& fileName)
    : path_(Util::WideToUtf8(Util::GetProgramDirectory()) + "/" + (fileName.empty() ? "gnss_data.log" : fileName)) {}

void GnssDataListener::OnData(const char* data, int length) {
  if (!data || length <= 0) return;
  // A file that could not be opened stays unwritten: the blocks are lost, as a diagnostic log may.
  if (!tried_) {
    tried_ = true;
    writer_.Open(path_, false);
  }
  writer_.OnData(data, length);
}

}  // namespace WQRM
