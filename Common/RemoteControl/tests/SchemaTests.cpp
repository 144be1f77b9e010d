// Checks every schema's descriptor against a table written by hand from the protocol's message
// definitions. A wrong field number or label would go unnoticed by a peer generated from the same
// files, so the table is kept apart from the .proto sources on purpose.

#include "kelvo/protobuf/common_types.pb.h"
#include "kelvo/protobuf/gis_types.pb.h"
#include "kelvo/protobuf/service_types.pb.h"
#include "kelvo/protobuf/yq_test_services.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

const char* LabelName(const FieldDescriptor& f) {
  switch (f.label()) {
    case FieldDescriptor::LABEL_REQUIRED: return "required";
    case FieldDescriptor::LABEL_REPEATED: return "repeated";
    default: return "optional";
  }
}

std::string TypeName(const FieldDescriptor& f) {
  if (f.type() == FieldDescriptor::TYPE_MESSAGE) return f.message_type()->full_name();
  if (f.type() == FieldDescriptor::TYPE_ENUM) return f.enum_type()->full_name();
  return f.type_name();
}

std::string DefaultText(const FieldDescriptor& f) {
  if (!f.has_default_value()) return "";
  char number[64];
  switch (f.cpp_type()) {
    case FieldDescriptor::CPPTYPE_DOUBLE:
      std::snprintf(number, sizeof number, "%g", f.default_value_double());
      return std::string(" =") + number;
    case FieldDescriptor::CPPTYPE_STRING: return " =\"" + f.default_value_string() + "\"";
    case FieldDescriptor::CPPTYPE_ENUM: return " =" + f.default_value_enum()->name();
    case FieldDescriptor::CPPTYPE_BOOL: return f.default_value_bool() ? " =true" : " =false";
    case FieldDescriptor::CPPTYPE_INT32: return " =" + std::to_string(f.default_value_int32());
    case FieldDescriptor::CPPTYPE_UINT32: return " =" + std::to_string(f.default_value_uint32());
    case FieldDescriptor::CPPTYPE_INT64: return " =" + std::to_string(f.default_value_int64());
    case FieldDescriptor::CPPTYPE_UINT64: return " =" + std::to_string(f.default_value_uint64());
    default: return " =?";
  }
}

void DumpEnum(const EnumDescriptor& e, const std::string& indent, std::ostringstream& out) {
  out << indent << "enum " << e.name();
  if (e.options().allow_alias()) out << " [allow_alias]";
  for (int i = 0; i < e.value_count(); ++i) out << ' ' << e.value(i)->name() << '=' << e.value(i)->number();
  out << '\n';
}

void DumpField(const FieldDescriptor& f, std::ostringstream& out) {
  out << "  ";
  if (f.is_extension()) out << "extend " << f.containing_type()->full_name() << ' ';
  out << f.number() << ' ' << LabelName(f) << ' ' << TypeName(f) << ' ' << f.name() << DefaultText(f)
      << (f.is_packed() ? " [packed]" : "") << '\n';
}

std::string Dump(const FileDescriptor& file) {
  std::ostringstream out;
  out << "file " << file.name() << " package " << file.package() << '\n';
  for (int i = 0; i < file.dependency_count(); ++i) out << "import " << file.dependency(i)->name() << '\n';
  if (file.options().cc_generic_services()) out << "option cc_generic_services\n";
  if (file.options().java_generic_services()) out << "option java_generic_services\n";
  if (file.options().py_generic_services()) out << "option py_generic_services\n";
  for (int i = 0; i < file.enum_type_count(); ++i) DumpEnum(*file.enum_type(i), "", out);
  for (int i = 0; i < file.message_type_count(); ++i) {
    const Descriptor& m = *file.message_type(i);
    out << "message " << m.name() << '\n';
    for (int j = 0; j < m.enum_type_count(); ++j) DumpEnum(*m.enum_type(j), "  ", out);
    EXPECT_EQ(m.nested_type_count(), 0) << m.full_name();
    for (int j = 0; j < m.field_count(); ++j) DumpField(*m.field(j), out);
    for (int j = 0; j < m.extension_range_count(); ++j)
      out << "  extensions " << m.extension_range(j)->start << '-' << m.extension_range(j)->end - 1 << '\n';
    for (int j = 0; j < m.extension_count(); ++j) DumpField(*m.extension(j), out);
  }
  EXPECT_EQ(file.extension_count(), 0) << file.name();
  for (int i = 0; i < file.service_count(); ++i) {
    const auto& s = *file.service(i);
    out << "service " << s.name() << '\n';
    for (int j = 0; j < s.method_count(); ++j)
      out << "  " << s.method(j)->name() << ' ' << s.method(j)->input_type()->full_name() << ' '
          << s.method(j)->output_type()->full_name() << '\n';
  }
  return out.str();
}

const char* const kCommonTypes = R"(file kelvo/protobuf/common_types.proto package kelvo.protobuf
enum CoordSysType CST_UNKNOWN=0 CST_ECEF=1 CST_GEODETIC=2 CST_GRID=3 CST_LOCAL=4
enum VertSysType VST_UNKNOWN=0 VST_ELLIPSOIDAL=1 VST_ORTHOMETRIC=2
enum StationNetStateEnum SNS_EXCLUDED=0 SNS_INIT_REQUESTED=1 SNS_INITIALIZING=2 SNS_INCLUDED_HEALTHY=3 SNS_BAD_POSITION=4 SNS_BAD_MEASUREMENTS=5
enum UpdateReferenceStationEnum URSE_NONE=0 URSE_STATE=1 URSE_COORD=2 URSE_AUXILIARIES=4 URSE_DELETED=5 URSE_ADDED=6
enum DataFileTypeEnum [allow_alias] GFT_UNKNOWN=0 GFT_RTCM=0 GFT_BWX_KORDA=1 GFT_RINEX_OBS=2 GFT_RINEX_NAV=3 GFT_SP3=4
message VoidType
message IntType
  1 required int32 body
message StringType
  1 required string body
message BlobType
  1 required bytes body
message Version
  1 optional uint32 major =0
  2 optional uint32 minor =0
  3 optional uint32 build =0
  4 optional uint32 revision =0
message FileFormat
  1 optional kelvo.protobuf.DataFileTypeEnum file_type =GFT_UNKNOWN
  2 optional kelvo.protobuf.Version version
message TimeSpan
  1 optional sint64 value =0
message DateTime
  1 optional sint64 value =0
message Guid_old
  1 optional fixed64 lo =0
  2 optional fixed64 hi =0
message Guid
  1 optional int32 a =0
  2 optional int32 b =0
  3 optional int32 c =0
  4 optional bytes d =""
message Decimal
  1 optional uint64 lo =0
  2 optional uint32 hi =0
  3 optional sint32 signScale =0
message GeoCoord
  1 required double x
  2 required double y
  3 required double z
  4 optional double cov_xx =1
  5 optional double cov_yy =1
  6 optional double cov_zz =1
  7 optional double cov_xy =0
  8 optional double cov_xz =0
  9 optional double cov_yz =0
  10 optional kelvo.protobuf.CoordSysType sys_type =CST_ECEF
  11 optional string sys_id ="CSE_WGS_84"
  12 optional string sys_zn =""
  13 optional kelvo.protobuf.VertSysType vert_type =VST_ELLIPSOIDAL
  14 optional string vert_id =""
  15 optional string vert_zn =""
message ReferenceStationRecord
  1 required string ref_st_id
  2 optional kelvo.protobuf.StationNetStateEnum state =SNS_EXCLUDED
  3 optional kelvo.protobuf.GeoCoord arp_ecef_coord
  4 optional double ant_h
  5 optional string ant_type ="UNKNOWN"
  6 repeated string aux_st_id
message UpdateReferenceStationRecord
  1 required kelvo.protobuf.ReferenceStationRecord ref_rec
  2 optional kelvo.protobuf.UpdateReferenceStationEnum upd_flag =URSE_NONE
message UpdateReferenceStations
  1 repeated kelvo.protobuf.UpdateReferenceStationRecord ref_sts
message ReferenceStationsRequestFilter
  1 repeated string ref_st_ids
message ReferenceStations
  1 repeated kelvo.protobuf.ReferenceStationRecord ref_sts
message FileInfo
  1 required string file_url
  2 optional kelvo.protobuf.DateTime begin_ts
  3 optional kelvo.protobuf.DateTime end_ts
  4 optional kelvo.protobuf.FileFormat file_type
  5 optional uint32 size
message FileInfos
  1 repeated kelvo.protobuf.FileInfo file_info
message RectangularRegion
  1 required double UpperLatitude
  2 required double LowerLatitude
  3 required double LeftLongitude
  4 required double RightLongitude
message DownloadRequest
  1 repeated string ref_st_id
  2 repeated kelvo.protobuf.FileFormat file_format
  3 required kelvo.protobuf.DateTime begin_ts
  4 required kelvo.protobuf.DateTime end_ts
  5 repeated kelvo.protobuf.RectangularRegion rect
)";

const char* const kGisTypes = R"(file kelvo/protobuf/gis_types.proto package kelvo.protobuf.gis
import kelvo/protobuf/common_types.proto
enum CoordDataType UNKNOWN_DATA_TYPE=1 STAND_ALONE=2 CODE_DIFF=3 PHASE_FLOAT=4 PHASE_FIXED=5 FIXED_POS=6 TRAJ_FIXED=7
enum CoordSetType NOT_SET=1 TARGET=2 SURVEY=3 BASE_STATION=4
enum CoordAntHeightMode UNKNOWN_ANT_HEIGHT_MODE=1 VERTICAL=2 SLANT=3
enum CoordErrorType UNKNOWN_ERR_TYPE=1 COV_MATR=2
enum MediaType RAW=1 AUDIO=2 VIDEO=3 PICTURE=4 TRAJECTORY=5
message Color
  1 optional int32 r
  2 optional int32 g
  3 optional int32 b
  4 optional int32 a
message Style
  1 optional string font
  2 optional string line
  3 optional kelvo.protobuf.gis.Color color
message GeoCoordSystem
  1 optional string name
  2 optional kelvo.protobuf.CoordSysType sys_type =CST_ECEF
  3 optional string sys_id ="CSE_WGS_84"
  4 optional string sys_zn =""
  5 optional kelvo.protobuf.VertSysType vert_type =VST_ELLIPSOIDAL
  6 optional string vert_id =""
  7 optional string vert_zn =""
  8 optional string transformation =""
message ReceiverCoord
  1 required double x
  2 required double y
  3 required double z
  4 optional double cov_xx =1
  5 optional double cov_yy =1
  6 optional double cov_zz =1
  7 optional double cov_tt =1
  8 optional double cov_xy =0
  9 optional double cov_xz =0
  10 optional double cov_xt =0
  11 optional double cov_yz =0
  12 optional double cov_yt =0
  13 optional double cov_zt =0
  14 optional kelvo.protobuf.gis.GeoCoordSystem coord_sys
  15 optional kelvo.protobuf.gis.CoordDataType data_type
  16 optional kelvo.protobuf.gis.CoordSetType set_type
  17 optional double ant_height
  18 optional kelvo.protobuf.gis.CoordAntHeightMode ant_height_mode
  19 optional kelvo.protobuf.gis.CoordErrorType error_type
  20 optional int32 epochs
  21 optional int32 gps_sats
  22 optional int32 glo_sats
  23 optional double h_dop
  24 optional double v_dop
  25 optional double t_dop
  26 optional double h_rms
  27 optional double v_rms
message GeoFeature
  1 optional string name
  2 optional string value
message Resource
  1 required kelvo.protobuf.Guid uuid
  2 optional string name
  3 optional kelvo.protobuf.gis.MediaType type
message GeoObjectBase
  enum Type Point=1 Polyline=2 Polygon=3 Trajectory=4 StopnGo=5
  1 optional kelvo.protobuf.Guid uuid
  2 optional string name
  3 optional double time
  4 optional int32 codeID
  5 optional string code_name
  6 optional string code_description
  7 optional string code_category
  8 optional string code_comment
  9 optional string geo_name
  10 optional string sign
  11 repeated kelvo.protobuf.gis.GeoFeature features
  12 repeated kelvo.protobuf.gis.Resource resources
  13 required kelvo.protobuf.gis.GeoObjectBase.Type type
  extensions 100-200
message Point
  1 repeated kelvo.protobuf.gis.ReceiverCoord coordinates
  extend kelvo.protobuf.gis.GeoObjectBase 100 optional kelvo.protobuf.gis.Point geo_object
message Polyline
  1 repeated kelvo.protobuf.gis.Point points
  extend kelvo.protobuf.gis.GeoObjectBase 101 optional kelvo.protobuf.gis.Polyline geo_object
message Polygon
  1 repeated kelvo.protobuf.gis.Point points
  extend kelvo.protobuf.gis.GeoObjectBase 102 optional kelvo.protobuf.gis.Polygon geo_object
message Trajectory
  1 repeated kelvo.protobuf.gis.ReceiverCoord coordinates
  extend kelvo.protobuf.gis.GeoObjectBase 103 optional kelvo.protobuf.gis.Trajectory geo_object
message StopnGoObject
  1 optional kelvo.protobuf.gis.Point point
  2 optional kelvo.protobuf.gis.Trajectory trajectory
message StopnGo
  1 repeated kelvo.protobuf.gis.StopnGoObject objects
  extend kelvo.protobuf.gis.GeoObjectBase 104 optional kelvo.protobuf.gis.StopnGo geo_object
message Layer
  1 optional kelvo.protobuf.Guid uuid
  2 optional string name
  3 optional kelvo.protobuf.gis.GeoCoordSystem coord_system
  4 optional kelvo.protobuf.gis.Style style
  5 repeated kelvo.protobuf.gis.Point points
  6 repeated kelvo.protobuf.gis.Polyline polylines
  7 repeated kelvo.protobuf.gis.Polygon polygons
  8 repeated kelvo.protobuf.gis.Trajectory trajectories
  9 repeated kelvo.protobuf.gis.StopnGo stop_n_gos
message Map
  1 optional kelvo.protobuf.Guid uuid
  2 optional string name
  3 optional kelvo.protobuf.gis.GeoCoordSystem coord_system
  4 repeated kelvo.protobuf.gis.Layer layers
)";

const char* const kTestServices = R"(file kelvo/protobuf/yq_test_services.proto package kelvo.protobuf.yq
import kelvo/protobuf/common_types.proto
import kelvo/protobuf/gis_types.proto
option cc_generic_services
option java_generic_services
option py_generic_services
enum YqScreenType PNG=1 JPG=2 BMP=3
message TestCommandResultType
  1 required string result
  2 required int32 error_code
message YqScreenRequest
  1 optional int32 quality
  2 optional kelvo.protobuf.yq.YqScreenType type
message YqScreenResponse
  1 optional int32 quality
  2 optional kelvo.protobuf.yq.YqScreenType type
  3 optional bool is_partial =false
  4 optional bytes data
message TestGisUserInfo
  1 required int32 id
message TestGisUsers
  1 repeated kelvo.protobuf.yq.TestGisUserInfo users
message TestGisMessage
  1 optional kelvo.protobuf.yq.TestGisUserInfo subscriber
  2 optional bool is_broadcast =false
  3 optional string message
  4 optional kelvo.protobuf.gis.Point point
message YqMaps
  1 repeated kelvo.protobuf.gis.Map maps
message StreamID
  1 required int64 id
message StreamOperationResult
  1 optional int32 error_code
message StreamOpenRequest
  1 required string name
  2 optional string mode
message StreamOpenResponse
  1 required kelvo.protobuf.yq.StreamOperationResult result
  2 required kelvo.protobuf.yq.StreamID id
message StreamInfoResponse
  1 required kelvo.protobuf.yq.StreamOperationResult result
  2 optional int64 size
  3 optional string name
message StreamWriteRequest
  1 required kelvo.protobuf.yq.StreamID id
  2 optional bytes data
message StreamReadRequest
  1 required kelvo.protobuf.yq.StreamID id
  2 optional int32 size
message StreamReadResponse
  1 required kelvo.protobuf.yq.StreamOperationResult result
  2 optional bytes data
message YqDeviceInfo
  1 optional string id
message YqDevices
  1 repeated kelvo.protobuf.yq.YqDeviceInfo devices
message YqTestMasterCommand
  1 optional int32 device_num
  2 optional string command
service YqTestService_Listner
  Execute kelvo.protobuf.StringType kelvo.protobuf.yq.TestCommandResultType
  GetScreen kelvo.protobuf.yq.YqScreenRequest kelvo.protobuf.yq.YqScreenResponse
  OnMessage kelvo.protobuf.yq.TestGisMessage kelvo.protobuf.VoidType
  GetMaps kelvo.protobuf.VoidType kelvo.protobuf.yq.YqMaps
  StreamOpen kelvo.protobuf.yq.StreamOpenRequest kelvo.protobuf.yq.StreamOpenResponse
  StreamClose kelvo.protobuf.yq.StreamID kelvo.protobuf.yq.StreamOperationResult
  StreamInfo kelvo.protobuf.yq.StreamID kelvo.protobuf.yq.StreamInfoResponse
  StreamRead kelvo.protobuf.yq.StreamReadRequest kelvo.protobuf.yq.StreamReadResponse
  StreamWrite kelvo.protobuf.yq.StreamWriteRequest kelvo.protobuf.yq.StreamOperationResult
service YqTestService_Client
  OnDone kelvo.protobuf.yq.TestCommandResultType kelvo.protobuf.VoidType
  SetInfo kelvo.protobuf.yq.YqDeviceInfo kelvo.protobuf.VoidType
  GetUsers kelvo.protobuf.VoidType kelvo.protobuf.yq.TestGisUsers
  SendMsg kelvo.protobuf.yq.TestGisMessage kelvo.protobuf.VoidType
service MasterTestService_Listner
  GetDevices kelvo.protobuf.VoidType kelvo.protobuf.yq.YqDevices
  YqExecute kelvo.protobuf.yq.YqTestMasterCommand kelvo.protobuf.yq.TestCommandResultType
service MasterTestService_Client
)";

const char* const kServiceTypes = R"(file kelvo/protobuf/service_types.proto package kelvo.protobuf
message Frame
  enum FrameType CALL=1 MESSAGE=2
  1 required kelvo.protobuf.Frame.FrameType type =CALL
  2 optional bytes body
message CallFrame
  enum CallType CALL=1 REPLY=2 EXCEPTION=3 ONEWAY=4
  1 required kelvo.protobuf.CallFrame.CallType type =CALL
  2 optional string name
  3 optional int32 seqId
  4 optional bytes body
message FaultException
  1 required string message
  2 optional string stackTrace
)";

struct SchemaCase {
  const FileDescriptor* (*file)();
  const char* expected;
};

class SchemaDescriptor : public ::testing::TestWithParam<SchemaCase> {};

TEST_P(SchemaDescriptor, MatchesTheTranscribedTable) {
  const FileDescriptor* file = GetParam().file();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Dump(*file), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    AllSchemas, SchemaDescriptor,
    ::testing::Values(SchemaCase{[] { return kelvo::protobuf::VoidType::descriptor()->file(); }, kCommonTypes},
                      SchemaCase{[] { return kelvo::protobuf::gis::Map::descriptor()->file(); }, kGisTypes},
                      SchemaCase{[] { return kelvo::protobuf::yq::YqMaps::descriptor()->file(); }, kTestServices},
                      SchemaCase{[] { return kelvo::protobuf::Frame::descriptor()->file(); }, kServiceTypes}));

TEST(SchemaDescriptor, FilesAreFoundByTheirNamesInTheGeneratedPool) {
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  kelvo::protobuf::yq::YqMaps::descriptor();  // makes sure all four are registered
  kelvo::protobuf::Frame::descriptor();
  for (const char* name : {"kelvo/protobuf/common_types.proto", "kelvo/protobuf/gis_types.proto",
                           "kelvo/protobuf/yq_test_services.proto", "kelvo/protobuf/service_types.proto"})
    EXPECT_NE(pool->FindFileByName(name), nullptr) << name;
  // The first of the two names of zero is the one reported for it.
  EXPECT_EQ(kelvo::protobuf::DataFileTypeEnum_Name(kelvo::protobuf::GFT_RTCM), "GFT_UNKNOWN");
}

}  // namespace
