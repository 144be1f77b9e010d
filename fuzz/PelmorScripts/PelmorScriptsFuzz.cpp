// PelmorLib's script reader over any text (scripts come from the catalogue, from files and from
// the Pelmor tool's requests): whatever the text, reading gives a transformation or nothing, and
// a transformation it gives can be run once on a point without fault.
#include "../FuzzCheck.h"

#include "PelmorLib/PelmorBase.h"
#include "PelmorLib/PelmorFactory.h"

#include <string>

using SpacialReferencing::PelmorBase;
using SpacialReferencing::PelmorFactory;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  PelmorBase* read = PelmorFactory::createUtf8(script.c_str());
  if (read != nullptr) {
    double y1 = 0, y2 = 0, y3 = 0;
    read->forward(0.8, 0.2, 100.0, y1, y2, y3);
    read->inverse(5400000.0, 500000.0, 100.0, y1, y2, y3);
    PelmorFactory::destroy(read);
  }
  return 0;
}
