#pragma once
// Spectrum tests and measurements of the current map, and the map-level texts (organization,
// division, operator, receiver name, system identifier) of the current map.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapAccess/ShapesFilterCriteria.h"
#include "MapAccess/SpectrumObjects.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

// Base fields only; the layer selection is not used.
class ReadSpectrumTestsCommand : public SqlStoreCommand {
 public:
  ReadSpectrumTestsCommand(const ShapesFilterFlags* filter,
                           boost::shared_ptr<std::vector<SpectrumTestObject>>* out)
      : filter_(filter), out_(out) {}
  bool Execute() override;

 private:
  const ShapesFilterFlags* filter_;
  boost::shared_ptr<std::vector<SpectrumTestObject>>* out_;
};

class ReadSpectrumTestCommand_CurMap : public SqlStoreCommand {
 public:
  ReadSpectrumTestCommand_CurMap(const boost::uuids::uuid* id, boost::shared_ptr<SpectrumTestObject>* out)
      : id_(id), out_(out) {}
  bool Execute() override;

 private:
  const boost::uuids::uuid* id_;
  boost::shared_ptr<SpectrumTestObject>* out_;
};

class ReadSpectrumMeasCommand_CurMap : public SqlStoreCommand {
 public:
  ReadSpectrumMeasCommand_CurMap(const boost::uuids::uuid* id, boost::shared_ptr<SpectrumMeas>* out)
      : id_(id), out_(out) {}
  bool Execute() override;

 private:
  const boost::uuids::uuid* id_;
  boost::shared_ptr<SpectrumMeas>* out_;
};

// The measurement with its channels, all or nothing, into the test its TestID names.
class AddSpectrumMeasCommand_CurMap : public SqlStoreCommand {
 public:
  explicit AddSpectrumMeasCommand_CurMap(const SpectrumMeas* measurement) : measurement_(measurement) {}
  bool Execute() override;

 private:
  const SpectrumMeas* measurement_;
};

class AddSpectrumTestCommand_CurMap : public SqlStoreCommand {
 public:
  explicit AddSpectrumTestCommand_CurMap(const SpectrumTestObject* test) : test_(test) {}
  bool Execute() override;

 private:
  const SpectrumTestObject* test_;
};

// One map-level text of the current map, updated or inserted.
class SetMetaDataCommand : public SqlStoreCommand {
 public:
  SetMetaDataCommand(const char* name, const std::wstring& value) : name_(name), value_(value) {}
  bool Execute() override;
  const char* Name() const { return name_; }

 private:
  const char* name_;
  const std::wstring& value_;
};

// The five texts of who made the map's data, each under its own Params name.
class SetOrganizationCommand : public SetMetaDataCommand {
 public:
  explicit SetOrganizationCommand(const std::wstring& value) : SetMetaDataCommand("Organization", value) {}
};
class SetDivisionCommand : public SetMetaDataCommand {
 public:
  explicit SetDivisionCommand(const std::wstring& value) : SetMetaDataCommand("Division", value) {}
};
class SetOperatorCommand : public SetMetaDataCommand {
 public:
  explicit SetOperatorCommand(const std::wstring& value) : SetMetaDataCommand("Operator", value) {}
};
class SetReceiverNameCommand : public SetMetaDataCommand {
 public:
  explicit SetReceiverNameCommand(const std::wstring& value) : SetMetaDataCommand("ReceiverName", value) {}
};
class SetSystemIDCommand : public SetMetaDataCommand {
 public:
  explicit SetSystemIDCommand(const std::wstring& value) : SetMetaDataCommand("SystemID", value) {}
};

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
