#pragma once
// The domain model's metadata commands: who surveys with which receiver, kept by the context for
// maps made later and written into every open map.

#include <string>

#include "MapAccess/Domain/DomainCommandBases.h"

namespace _MapAnticorruptionLayer_ {
namespace MetaData {

class SetMetaDataCommand : public MapDomainModel::ContextCommand {
 public:
  // `name` is one of the five metadata names. The caller's text is kept, not copied, and goes to
  // the maps in UTF-8 as it reads when the command runs.
  SetMetaDataCommand(const char* name, const std::wstring& value) : name_(name), value_(value) {}
  bool Execute() override;
  const char* Name() const { return name_; }

 private:
  const char* name_;
  const std::wstring& value_;
};

#define YQ_METADATA_COMMAND(Class, Key)                                                  \
  class Class : public SetMetaDataCommand {                                              \
   public:                                                                               \
    explicit Class(const std::wstring& value) : SetMetaDataCommand(Key, value) {}         \
  };
YQ_METADATA_COMMAND(SetOrganizationCommand, "Organization")
YQ_METADATA_COMMAND(SetDivisionCommand, "Division")
YQ_METADATA_COMMAND(SetOperatorCommand, "Operator")
YQ_METADATA_COMMAND(SetReceiverNameCommand, "ReceiverName")
YQ_METADATA_COMMAND(SetSystemIDCommand, "SystemID")
#undef YQ_METADATA_COMMAND

}  // namespace MetaData
}  // namespace _MapAnticorruptionLayer_
