// The message rules peers rely on: defaults, presence, unknown enumeration values, the
// required-field check and the identifier mapping.

#include "RemoteControl/GuidMessage.h"
#include "kelvo/protobuf/common_types.pb.h"
#include "kelvo/protobuf/gis_types.pb.h"
#include "kelvo/protobuf/yq_test_services.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kelvo::protobuf;

std::string Varint(int field, unsigned value) {
  std::string out(1, char(field << 3));
  do {
    unsigned char byte = value & 0x7F;
    value >>= 7;
    out += char(value ? byte | 0x80 : byte);
  } while (value);
  return out;
}

TEST(MessageRules, GeoCoordReadsItsDefaultsAndWritesOnlyWhatIsSet) {
  GeoCoord source;
  source.set_x(1);
  source.set_y(2);
  source.set_z(3);
  GeoCoord coord;
  ASSERT_TRUE(coord.ParseFromString(source.SerializeAsString()));
  EXPECT_TRUE(coord.IsInitialized());
  EXPECT_EQ(coord.cov_xx(), 1);
  EXPECT_EQ(coord.cov_zz(), 1);
  EXPECT_EQ(coord.cov_xy(), 0);
  EXPECT_EQ(coord.sys_type(), CST_ECEF);
  EXPECT_EQ(coord.sys_id(), "CSE_WGS_84");
  EXPECT_EQ(coord.vert_type(), VST_ELLIPSOIDAL);
  EXPECT_FALSE(coord.has_sys_id());
  EXPECT_EQ(coord.ByteSizeLong(), 27u);  // three doubles with one-byte tags

  coord.set_sys_id("other");
  coord.Clear();
  EXPECT_EQ(coord.sys_id(), "CSE_WGS_84");
  EXPECT_FALSE(coord.has_sys_id());
}

TEST(MessageRules, UndeclaredEnumerationValuesAreKeptAsUnknownFields) {
  struct Case {
    google::protobuf::Message* message;
    int field;
    unsigned value;
  };
  FileFormat format;
  UpdateReferenceStationRecord update;
  gis::ReceiverCoord coord;
  yq::YqScreenRequest screen;
  for (const Case& c : {Case{&format, 1, 7}, Case{&update, 2, 3}, Case{&coord, 15, 8}, Case{&screen, 2, 4}}) {
    const std::string wire = Varint(c.field, c.value);
    ASSERT_TRUE(c.message->ParsePartialFromString(wire)) << c.message->GetTypeName();
    const auto* field = c.message->GetDescriptor()->FindFieldByNumber(c.field);
    EXPECT_FALSE(c.message->GetReflection()->HasField(*c.message, field)) << c.message->GetTypeName();
    EXPECT_EQ(c.message->SerializePartialAsString(), wire) << c.message->GetTypeName();
  }
  EXPECT_EQ(format.file_type(), GFT_UNKNOWN);
  EXPECT_EQ(coord.data_type(), gis::UNKNOWN_DATA_TYPE);
  EXPECT_EQ(screen.type(), yq::PNG);
}

TEST(MessageRules, RequiredFieldsAreCheckedThroughSetSubMessages) {
  StringType text;
  EXPECT_FALSE(text.IsInitialized());
  EXPECT_TRUE(text.SerializePartialAsString().empty());
  EXPECT_FALSE(text.ParseFromString(""));
  EXPECT_TRUE(VoidType().ParseFromString(""));

  DownloadRequest download;
  download.mutable_begin_ts();
  download.mutable_end_ts();
  EXPECT_TRUE(download.IsInitialized());
  auto* rect = download.add_rect();
  rect->set_upperlatitude(1);
  rect->set_lowerlatitude(2);
  rect->set_rightlongitude(3);
  EXPECT_FALSE(download.IsInitialized());

  ReferenceStationRecord station;
  station.set_ref_st_id("A");
  EXPECT_TRUE(station.IsInitialized());
  station.mutable_arp_ecef_coord()->set_x(1);
  EXPECT_FALSE(station.IsInitialized());

  yq::TestGisMessage message;
  EXPECT_TRUE(message.IsInitialized());
  auto* coord = message.mutable_point()->add_coordinates();
  coord->set_x(1);
  coord->set_z(1);
  EXPECT_FALSE(message.IsInitialized());

  yq::StreamOpenResponse open;
  open.mutable_result();
  open.mutable_id();
  EXPECT_FALSE(open.IsInitialized());
  yq::StreamInfoResponse info;
  info.mutable_result();
  EXPECT_TRUE(info.IsInitialized());

  gis::GeoObjectBase object;
  EXPECT_EQ(object.type(), gis::GeoObjectBase::Point);
  EXPECT_FALSE(object.IsInitialized());
  object.set_type(gis::GeoObjectBase::Polyline);
  object.MutableExtension(gis::Polyline::geo_object)->add_points()->add_coordinates()->set_y(1);
  EXPECT_FALSE(object.IsInitialized());
}

TEST(MessageRules, ExtensionRangeKeepsUndeclaredNumbers) {
  gis::GeoObjectBase object;
  const std::string wire = Varint(13, 1) + std::string("\xB0\x09\x05", 3);  // field 150, varint 5
  ASSERT_TRUE(object.ParseFromString(wire));
  EXPECT_EQ(object.SerializeAsString(), wire);
}

TEST(MessageRules, MergeAppendsRepeatedFieldsAndOverwritesSetScalars) {
  ReferenceStationRecord target;
  target.set_ref_st_id("T");
  target.add_aux_st_id("t1");
  ReferenceStationRecord source;
  source.add_aux_st_id("s1");
  source.add_aux_st_id("s2");
  source.set_state(SNS_BAD_POSITION);
  target.MergeFrom(source);
  ASSERT_EQ(target.aux_st_id_size(), 3);
  EXPECT_EQ(target.aux_st_id(0), "t1");
  EXPECT_EQ(target.aux_st_id(2), "s2");
  EXPECT_EQ(target.state(), SNS_BAD_POSITION);
}

TEST(MessageRules, ScreenResponseAndEmptyMessagesSerializeToNothing) {
  yq::YqScreenResponse screen;
  EXPECT_EQ(screen.type(), yq::PNG);
  EXPECT_FALSE(screen.is_partial());
  EXPECT_EQ(screen.ByteSizeLong(), 0u);
  gis::GeoCoordSystem system;
  EXPECT_EQ(system.ByteSizeLong(), 0u);
  system.set_sys_id("CSE_WGS_84");
  EXPECT_GT(system.ByteSizeLong(), 0u);
  EXPECT_EQ(gis::ReceiverCoord().ByteSizeLong(), 0u);
  EXPECT_EQ(gis::ReceiverCoord().cov_tt(), 1);
}

TEST(MessageRules, StringFieldsCarryBytesThatAreNotUtf8) {
  StringType text;
  text.set_body(std::string("\xFF\xFE", 2));
  StringType back;
  ASSERT_TRUE(back.ParseFromString(text.SerializeAsString()));
  EXPECT_EQ(back.body(), std::string("\xFF\xFE", 2));
}

TEST(GuidMessage, FillsTheFourPartsFromSixteenBytes) {
  const unsigned char id[16] = {1, 0, 0, 0, 2, 0, 0xFF, 0xFF, 4, 5, 6, 7, 8, 9, 10, 11};
  Guid guid;
  RemoteControl::FillGuid(id, guid);
  EXPECT_EQ(guid.a(), 1);
  EXPECT_EQ(guid.b(), 2);
  EXPECT_EQ(guid.c(), 65535);
  EXPECT_EQ(guid.d(), std::string("\x04\x05\x06\x07\x08\x09\x0A\x0B", 8));
  EXPECT_TRUE(guid.has_a() && guid.has_b() && guid.has_c() && guid.has_d());

  const unsigned char negative[16] = {0xFF, 0xFF, 0xFF, 0xFF};
  RemoteControl::FillGuid(negative, guid);
  EXPECT_EQ(guid.a(), -1);
  Guid onlyA;
  onlyA.set_a(-1);
  EXPECT_EQ(onlyA.ByteSizeLong(), 11u);  // tag and a ten-byte varint
}

}  // namespace
