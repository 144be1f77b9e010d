#pragma once
// The domain model's metadata commands: who surveys with which receiver, kept by the context for
// maps made later and written into every open map. Its spectrum commands: the domain model keeps
// no spectrum tests, so they read and write nothing.

#include <string>

#include "MapAccess/Domain/DomainCommandBases.h"
#include "MapAccess/ICommandGroups.h"
#include "MapAccess/SpectrumObjects.h"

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

namespace MapDomainModel {

// Each keeps the caller's arguments and never uses them: Execute answers true at once, the
// holders as the caller left them, and records no event.
class ReadSpectrumTestCommand_CurMap : public ControllerCommand {
 public:
  ReadSpectrumTestCommand_CurMap(Controller* controller, const uuid* id, SharedHolder<SpectrumTestObject> result)
      : ControllerCommand(controller), id_(id), result_(result) {}
  bool Execute() override { return true; }

 private:
  [[maybe_unused]] const uuid* id_;
  [[maybe_unused]] SharedHolder<SpectrumTestObject> result_;
};

class ReadSpectrumMeasCommand_CurMap : public ControllerCommand {
 public:
  ReadSpectrumMeasCommand_CurMap(Controller* controller, const uuid* id, SharedHolder<SpectrumMeas> result)
      : ControllerCommand(controller), id_(id), result_(result) {}
  bool Execute() override { return true; }

 private:
  [[maybe_unused]] const uuid* id_;
  [[maybe_unused]] SharedHolder<SpectrumMeas> result_;
};

class AddSpectrumMeasCommand_CurMap : public ControllerCommand {
 public:
  AddSpectrumMeasCommand_CurMap(Controller* controller, const SpectrumMeas* measurement)
      : ControllerCommand(controller), measurement_(measurement) {}
  bool Execute() override { return true; }

 private:
  [[maybe_unused]] const SpectrumMeas* measurement_;
};

class AddSpectrumTestCommand_CurMap : public ControllerCommand {
 public:
  AddSpectrumTestCommand_CurMap(Controller* controller, const SpectrumTestObject* test)
      : ControllerCommand(controller), test_(test) {}
  bool Execute() override { return true; }

 private:
  [[maybe_unused]] const SpectrumTestObject* test_;
};

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
