#include "PointModelsCommands.h"

#include "MapSession.h"

#include <cstdio>
#include <memory>

#include <boost/lexical_cast.hpp>

#include "Coordinates/Systems/ICoordSysDescriptionReader.h"
#include "MapAccess/CoordSystems/MapCoordSysDescriptionReader.h"
#include "MapAccess/MapDataAccess.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/AddPointModel.h"
#include "ScreenModel/Points/EditPointModel.h"
#include "ScreenModel/Points/XYZTransformer.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyMapStore.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

namespace {

using namespace SCREEN_MODEL;

bool Numbers(const Arguments& args, std::size_t first, double (&values)[3], std::ostream& err) {
  for (std::size_t i = 0; i < 3; ++i) {
    if (!boost::conversion::try_lexical_convert(args[first + i], values[i])) {
      err << "not a number: " << args[first + i] << "\n";
      return false;
    }
  }
  return true;
}

std::string Fixed(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

int Xyz(const Arguments& args, std::ostream& out, std::ostream& err) {
  double values[3];
  if (!Numbers(args, 2, values, err)) return 2;
  GUID system = Ids::kWgs84Geodetic;
  if (args[1] == "ECEF") {
    system = Ids::kWgs84Ecef;
  } else if (args[1] != "WGS84") {
    system = Ids::GuidOfText(Util::Utf8ToWide(args[1]));
    if (Ids::IsNil(system)) {
      err << "xyz: " << args[1] << " is no system id\n";
      return 2;
    }
  }
  const TransformationHelper::XYZTransformer transformer =
      system == Ids::kWgs84Ecef ? TransformationHelper::XYZTransformer(TransformationHelper::XYZTransformer::MakeEcefSystem())
                                : TransformationHelper::XYZTransformer(system);
  double x = 0, y = 0, z = 0;
  if (!transformer.ToXYZ(values[0], values[1], values[2], x, y, z)) {
    err << "xyz: the position could not be transformed\n";
    return 1;
  }
  out << Fixed(x, 4) << " " << Fixed(y, 4) << " " << Fixed(z, 4) << "\n";
  return 0;
}

void Show(const EditPointModel& edit, std::ostream& out) {
  const auto& point = *edit.GetPoint();
  out << "name=" << Util::WideToUtf8(point.Name.Value) << "\n"
      << "layer=" << Util::WideToUtf8(Ids::BracedText(point.Layer.Value)) << "\n"
      << "code=" << Util::WideToUtf8(point.CodeName.Value) << "\n";
  for (const auto& record : point.Coords.Value)
    out << "coord type=" << static_cast<int>(record.CoordsType.Value) << " " << Fixed(record.R1.Value, 9) << " "
        << Fixed(record.R2.Value, 9) << " " << Fixed(record.R3.Value, 4) << " "
        << Util::WideToUtf8(Ids::BracedText(record.CoordSysID.Value)) << "\n";
}

int Point(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args[1] == "add") {
    double values[3];
    if (args.size() != 6 || !Numbers(args, 3, values, err)) return 2;
    AddPointModel model;
    model.Name.SetValue(Util::Utf8ToWide(args[2]));
    PositionWithSystem position;
    position.first = values[0];
    position.second = values[1];
    position.third = values[2];
    position.system = Ids::ToStorageOrder(Ids::kWgs84Geodetic);
    model.SetPositionFromSystem(position);
    boost::uuids::uuid added{};
    model.SetApplyAction([&added](AddPointModel& adding) { return AddPointModel::AddToCurrentMap(adding, &added); });
    if (!model.Apply()) {
      err << "point add: " << model.GetErrorText() << "\n";
      return 1;
    }
    out << Util::UuidToString(added) << "\n";
    return 0;
  }
  const GUID id = Ids::GuidOfText(Util::Utf8ToWide(args[2]));
  EditPointModel edit;
  try {
    edit.SetPointId(id);
  } catch (const std::exception& failure) {
    err << "point: " << failure.what() << "\n";
    return 1;
  }
  if (!edit.HasPoint()) {
    err << "point: no point " << args[2] << "\n";
    return 1;
  }
  if (args[1] == "move") {
    double vector[3];
    if (args.size() != 6 || !Numbers(args, 3, vector, err)) return 2;
    edit.MovePoint({vector[0], vector[1], vector[2]});
    if (!edit.AreCoordinatesChanged()) {
      err << "point move: the point's coordinates could not be converted to its layer's system\n";
      return 1;
    }
    if (!edit.StoreChanges()) {
      err << "point move: " << edit.GetErrorText() << "\n";
      return 1;
    }
    // Shown as stored.
    EditPointModel stored;
    stored.SetPointId(id);
    if (stored.HasPoint()) Show(stored, out);
    return 0;
  }
  Show(edit, out);
  return 0;
}

}  // namespace

int RunPointModels(const Arguments& args, std::ostream& out, std::ostream& err) {
  const bool xyz = args.size() == 5 && args[0] == "xyz";
  const bool point = args.size() >= 3 && args[0] == "point" &&
                     (args[1] == "add" || (args[1] == "show" && args.size() == 3) || args[1] == "move");
  if (!xyz && !point) {
    err << "usage: yq-tool models xyz KEY A B C | point add NAME LAT LON H | point show ID | point move ID N E U\n";
    return 2;
  }
  MapSession map;
  if (!map.IsOpen()) {
    err << "models: the current map could not be opened\n";
    return 1;
  }
  return xyz ? Xyz(args, out, err) : Point(args, out, err);
}

}  // namespace YqTool
