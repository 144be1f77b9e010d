#pragma once
// The domain model's metadata commands: who surveys with which receiver, kept by the context for
// maps made later and written into every open map.

#include <string>

#include "MapAccess/Domain/DomainCommandBases.h"

namespace _MapAnticorruptionLayer_ {
namespace MetaData {

class SetMetaDataCommand : public MapDomainModel::ContextCommand {
 public:
  // `name` is one of the five metadata names; the value is UTF-8.
  SetMetaDataCommand(const char* name, std::string value) : name_(name), value_(std::move(value)) {}
  bool Execute() override;
  const char* Name() const { return name_; }

 private:
  const char* name_;
  std::string value_;
};

#define YQ_METADATA_COMMAND(Class, Key)                                                  \
  class Class : public SetMetaDataCommand {                                              \
   public:                                                                               \
    explicit Class(std::string value) : SetMetaDataCommand(Key, std::move(value)) {}     \
  };
YQ_METADATA_COMMAND(SetOrganizationCommand, "Organization")
YQ_METADATA_COMMAND(SetDivisionCommand, "Division")
YQ_METADATA_COMMAND(SetOperatorCommand, "Operator")
YQ_METADATA_COMMAND(SetReceiverNameCommand, "ReceiverName")
YQ_METADATA_COMMAND(SetSystemIDCommand, "SystemID")
#undef YQ_METADATA_COMMAND

}  // namespace MetaData
}  // namespace _MapAnticorruptionLayer_
