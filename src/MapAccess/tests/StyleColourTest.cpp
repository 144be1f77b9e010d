// A style colour written by the map store reads as the same colour through the map access, and
// the other way round; the map screens turn the access side's value into bytes as done here.

#include <boost/make_shared.hpp>
#include <boost/uuid/random_generator.hpp>
#include <gtest/gtest.h>

#include "CurrentMapFixture.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"
#include "Utils/Colours/NamedColors.h"

namespace {

using namespace MapAccessTest;
using _MapAnticorruptionLayer_::SqlStore::FromStore;
using _MapAnticorruptionLayer_::SqlStore::StoreKey;

// What a map screen draws of the access side's colour: its bytes with the opacity set.
Util::Rgba Drawn(unsigned color) {
  unsigned char bytes[4];
  Util::WriteArgbAsRgba(color, bytes);
  return Util::Rgba{bytes[0], bytes[1], bytes[2], 255};
}

class StyleColourTest : public CurrentMapTest {
 protected:
  boost::shared_ptr<MapStyleObject> ReadThroughAccess(const MapsDb::Guid& id) {
    boost::shared_ptr<MapStyleObject> read;
    EXPECT_TRUE(Run(factory->GetMapStyleCommands()->ReadMapStyle_CurMap(FromStore(id), &read)));
    return read;
  }
};

// Red and blue apart, so two byte orders cannot pass for one.
const Util::Rgba kColours[] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {255, 128, 0, 255}, {0, 160, 64, 128}};

TEST_F(StyleColourTest, WrittenByTheStoreReadThroughTheAccess) {
  for (const Util::Rgba& colour : kColours) {
    MapsDb::MapsDbStyleRecord record;
    record.SetDefaults();
    record.color = MapsDb::StyleColor::FromRgba(colour);
    ASSERT_EQ(MapsDb::Result::Ok, Store().CurrentMap().AddStyle(record));
    EXPECT_EQ(colour, record.color.ToRgba());
    auto read = ReadThroughAccess(record.ID());
    ASSERT_TRUE(read);
    EXPECT_EQ((Util::Rgba{colour.red, colour.green, colour.blue, 255}), Drawn(read->Color.Value));
  }
}

TEST_F(StyleColourTest, WrittenThroughTheAccessReadByTheStore) {
  boost::uuids::random_generator ids;
  for (const Util::Rgba& colour : kColours) {
    auto style = boost::make_shared<MapStyleObject>();
    style->ID.Set(ids());
    const unsigned char bytes[4] = {colour.red, colour.green, colour.blue, colour.opacity};
    style->Color.Set(Util::ReadRgbaAsArgb(bytes));
    style->Font.Set(std::wstring(L"FNT_16"));
    ASSERT_TRUE(Run(factory->GetMapStyleCommands()->AddMapStyle_CurMap(style)));
    MapsDb::MapsDbStyleRecord record;
    ASSERT_EQ(MapsDb::Result::Ok, Store().CurrentMap().GetStyle(record, StoreKey(style->ID.Value)));
    EXPECT_EQ(colour, record.color.ToRgba());
  }
}

// The stored value of a new layer's style is kept as files have it; both sides name one colour.
TEST_F(StyleColourTest, TheDefaultStyleIsOneColourOnBothSides) {
  MapsDb::MapsDbStyleRecord record;
  record.SetDefaults();
  ASSERT_EQ(MapsDb::MapsDbStyleRecord::kDefaultColor, record.color.value);
  ASSERT_EQ(MapsDb::Result::Ok, Store().CurrentMap().AddStyle(record));
  auto read = ReadThroughAccess(record.ID());
  ASSERT_TRUE(read);
  EXPECT_EQ(record.color.ToRgba(), Drawn(read->Color.Value));
  EXPECT_EQ((Util::Rgba{0, 0, 255, 255}), record.color.ToRgba());
}

}  // namespace
