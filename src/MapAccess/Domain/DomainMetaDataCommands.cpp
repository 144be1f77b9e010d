#include "MapAccess/Domain/DomainMetaDataCommands.h"

#include "MapAccess/MapDomainInfo.h"

namespace _MapAnticorruptionLayer_ {
namespace MetaData {

bool SetMetaDataCommand::Execute() { return HasContext() && Context().SetMetaDataParameter(name_, value_); }

}  // namespace MetaData
}  // namespace _MapAnticorruptionLayer_
