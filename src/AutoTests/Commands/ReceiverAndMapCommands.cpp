#include "AutoTests/Commands/ReceiverAndMapCommands.h"

#include <boost/shared_ptr.hpp>

#include "AutoTests/Commands/RequestRunner.h"
#include "AutoTests/Commands/ScreenCommands.h"
#include "AutoTests/Model/ObjectAutoTestMethodBase.h"
#include "AutoTests/Model/Reply.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/ICommandGroups.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/MapObject.h"
#include "ReceiverConnection/IReceiverModel.h"
#include "Utils/Text/TextConversion.h"
#include "kelvo/protobuf/yq_test_services.pb.h"

namespace AutoTests {
namespace {

constexpr int kBoardTimeoutMs = 3000;

ReceiverModelSource& InstalledSource() {
  static ReceiverModelSource source;
  return source;
}

WQRM::ReceiverModelPtr CommandPortModel() {
  if (InstalledSource()) return InstalledSource()();
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  WQRM::WQReceiver* receiver = devices ? devices->GetReceiver() : nullptr;
  return receiver ? receiver->GetReceiverModel(0) : WQRM::ReceiverModelPtr();
}

std::uint32_t BigEndian(const std::uint8_t* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
  return value;
}

// The maps of the map database as a serialized YqMaps message; false when the read failed. Runs
// on the request thread: the map database serves any thread, so the GUI thread is not asked.
bool ReadGisMaps(std::string& value) {
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::MapObject>> maps(
      new std::vector<_MapAnticorruptionLayer_::MapObject>);
  const auto factory = MapAccess::GetMapCommandFactory();
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetMapCommands()->ReadMapsX(&maps))) return false;
  kelvo::protobuf::yq::YqMaps message;
  if (maps) {
    for (const auto& map : *maps) {
      kelvo::protobuf::gis::Map* entry = message.add_maps();
      entry->set_name(Util::WideToUtf8(map.Name.GetValue()));
      // The identifier in the layout of a GUID printed from it: Data1 to Data3 most
      // significant byte first, Data4 as it stands.
      const std::uint8_t* bytes = map.ID.GetValue().data;
      kelvo::protobuf::Guid* guid = entry->mutable_uuid();
      guid->set_a(std::int32_t(BigEndian(bytes, 4)));
      guid->set_b(std::int32_t(BigEndian(bytes + 4, 2)));
      guid->set_c(std::int32_t(BigEndian(bytes + 6, 2)));
      guid->set_d(bytes + 8, 8);
    }
  }
  value = message.SerializeAsString();
  return true;
}

}  // namespace

void SetReceiverModelSource(ReceiverModelSource source) { InstalledSource() = std::move(source); }

bool IsSafeBoardText(const std::string& text) {
  // Read as the board reads its command line: a quote opens or closes a quoted text anywhere, a
  // brace outside one nests, and only a ";" outside both ends a command.
  int depth = 0;
  bool quoted = false;
  for (unsigned char c : text) {
    if (c == '\r' || c == '\n') return false;
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '{') ++depth;
    if (!quoted && c == '}' && depth > 0) --depth;
    if (c == ';' && depth == 0 && !quoted) return false;
  }
  return true;
}

void OnKordaPrintParameter(Telvarin::IRemoteCommandRequest* request) {
  const auto parameters = ParametersOf(request);
  if (parameters.size() != 1 || !IsSafeBoardText(parameters[0])) return ReplyText(request, "Invalid parameters");
  const WQRM::ReceiverModelPtr model = CommandPortModel();
  if (!model) return ReplyError(request, "Can't find receiver");
  std::string value;
  const int code = model->GetParameter(parameters[0].c_str(), &value, kBoardTimeoutMs);
  if (code == 1)
    ReplyOk(request, value);
  else
    ReplyError(request, value);
}

void OnKordaSetParameter(Telvarin::IRemoteCommandRequest* request) {
  const auto parameters = ParametersOf(request);
  // Path and value are read together: a quote the path leaves open is closed by the value.
  if (parameters.size() != 2 || !IsSafeBoardText(parameters[0] + "," + parameters[1]))
    return ReplyText(request, "Invalid parameters");
  const WQRM::ReceiverModelPtr model = CommandPortModel();
  if (!model) return ReplyError(request, "Can't find receiver");
  std::string reply;
  const int code = model->SetParameter(parameters[0].c_str(), parameters[1].c_str(), kBoardTimeoutMs, &reply);
  if (code == 1)
    ReplyOk(request, "Ok");
  else
    ReplyError(request, reply);
}

void OnGetGisMaps(Telvarin::IRemoteCommandRequest* request) {
  std::string value;
  if (!ReadGisMaps(value)) return ReplyError(request, "Can't read GIS Maps from DB");
  ReplyOk(request, value);
}

}  // namespace AutoTests
