/*
 * Runs single commands of the map data access and reduces each outcome to a bool. Run fetches the
 * factory, lets the caller's lambda build one command from it and executes that command. The
 * reading functions give the command a holder to fill, and CopyOut then copies its content into
 * the caller's object. That object is written only after a command that succeeded and filled its
 * holder, so it keeps its old content on failure.
 */
#include "Commands/MapCommands/MapAccessSteps.h"

#include <boost/shared_ptr.hpp>

#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"

namespace Commands {

namespace {

using namespace _MapAnticorruptionLayer_;

boost::shared_ptr<CommandFactoryX> Factory() { return MapAccess::GetMapCommandFactory(); }

template <class Make>
bool Run(Make make) {
  auto factory = Factory();
  // Leaving here means the lambda is not called, so the lambdas can use the factory reference
  // without a check of their own.
  if (!factory) return false;
  return MapAccess::ExecuteMapCommand(make(*factory));
}

template <class T>
bool CopyOut(bool done, const boost::shared_ptr<T>& holder, T& out) {
  // A command that reports success but leaves the holder null counts as a failure, since there is
  // nothing to copy.
  if (!done || !holder) return false;
  out = *holder;
  return true;
}

}  // namespace

bool IsCurrentMapUsable() {
  bool connected = false;
  const bool done = Run([&](CommandFactoryX& f) { return f.GetCurMapCommands()->CheckConnection_CurMap(&connected); });
  // The command's success and its answer are separate: done with connected still false means the
  // check ran and found no connection.
  return done && connected;
}

bool ReadCurrentMap(MapObject& map) {
  boost::shared_ptr<MapObject> holder;
  // Run fills the holder inside the argument list. CopyOut takes the holder by reference, so it
  // sees the filled pointer in whatever order the arguments are evaluated.
  return CopyOut(Run([&](CommandFactoryX& f) { return f.GetCurMapCommands()->ReadCurMap(&holder); }), holder, map);
}

bool ReadMapByName(const std::wstring& name, MapObject& map) {
  boost::shared_ptr<MapObject> holder;
  return CopyOut(Run([&](CommandFactoryX& f) { return f.GetCurMapCommands()->ReadMap_byName(name, &holder); }),
                 holder, map);
}

bool ChooseCurrentMapByName(const std::wstring& name) {
  return Run([&](CommandFactoryX& f) { return f.GetCurMapCommands()->ChooseCurMapByName(name); });
}

bool AddStoredMap(const std::wstring& name, const std::wstring& abbreviation) {
  return Run([&](CommandFactoryX& f) { return f.GetMapCommands()->AddMap(name, abbreviation); });
}

bool DeleteStoredMap(const std::wstring& name) {
  return Run([&](CommandFactoryX& f) { return f.GetMapCommands()->DeleteMap(name); });
}

bool RenameStoredMap(const std::wstring& oldName, const std::wstring& newName, const std::wstring& newAbbreviation) {
  return Run([&](CommandFactoryX& f) { return f.GetMapCommands()->RenameMap(oldName, newName, newAbbreviation); });
}

bool ReadShape(const GUID& id, ShapeObject& shape) {
  boost::shared_ptr<ShapeObject> holder;
  // The shape command takes the id in its uuid form, so it is converted here, unlike the resource
  // commands below, which take the GUID as it is.
  const bool done =
      Run([&](CommandFactoryX& f) { return f.GetShapeCommands()->ReadShape(ToUuid(id), &holder, true, true, true); });
  return CopyOut(done, holder, shape);
}

bool ReadResource(const GUID& id, ResourceObject& resource) {
  boost::shared_ptr<ResourceObject> holder;
  return CopyOut(Run([&](CommandFactoryX& f) { return f.GetResourceCommands()->ReadResource(id, &holder); }), holder,
                 resource);
}

bool RemoveResource(const GUID& id) {
  return Run([&](CommandFactoryX& f) { return f.GetResourceCommands()->DeleteResource(id); });
}

}  // namespace Commands
