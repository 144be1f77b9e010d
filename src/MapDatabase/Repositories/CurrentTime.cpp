#include "MapDatabase/Repositories/CurrentTime.h"

#include "Utils/Time/Mjd.h"

namespace MapDomainModel {

double GetCurrentTime() { return Util::NowMjd(); }

}  // namespace MapDomainModel
