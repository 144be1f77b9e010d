/*
 * Hands one metadata value to the context as UTF-8 when the command runs; without a context it
 * fails.
 */
#include "MapAccess/Domain/DomainMetaDataCommands.h"

#include "MapAccess/MapDomainInfo.h"
#include "Utils/Text/TextConversion.h"

namespace _MapAnticorruptionLayer_ {
namespace MetaData {

bool SetMetaDataCommand::Execute() { return HasContext() && Context().SetMetaDataParameter(name_, Util::WideToUtf8(value_)); }

}  // namespace MetaData
}  // namespace _MapAnticorruptionLayer_
