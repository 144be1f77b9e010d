/*
 * Pins the bytes, the parsing and the schema names of the generated YqTableContent message, so a
 * change of field number, type or package shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "YqUiRpcSerialization.pb.h"

namespace {

std::string Serialize(const RpcSerialization::YqTableContent& message) {
  std::string bytes;
  EXPECT_TRUE(message.SerializeToString(&bytes));
  return bytes;
}

TEST(TableContent, WireFormIsOneLengthDelimitedFieldPerTitle) {
  RpcSerialization::YqTableContent content;
  EXPECT_EQ(Serialize(content), "");
  content.add_titles("N");
  content.add_titles("E");
  // Each title is tag 0x0A (field 1, length-delimited), its length, then its bytes. The literal is
  // split before E because E is a hex digit and would join the \x01 escape.
  EXPECT_EQ(Serialize(content), std::string("\x0A\x01N\x0A\x01" "E", 6));

  RpcSerialization::YqTableContent withEmpty;
  withEmpty.add_titles("");
  // The explicit length keeps the zero byte, at which a plain C string would end.
  EXPECT_EQ(Serialize(withEmpty), std::string("\x0A\x00", 2));
}

TEST(TableContent, ParsingKeepsUnknownFieldsAfterTheTitles) {
  // Field 2 (varint 7) between two titles: readers of another schema version lose nothing.
  const std::string bytes("\x0A\x01" "A" "\x10\x07" "\x0A\x01" "B", 8);
  RpcSerialization::YqTableContent content;
  ASSERT_TRUE(content.ParseFromString(bytes));
  ASSERT_EQ(content.titles_size(), 2);
  EXPECT_EQ(content.titles(1), "B");
  EXPECT_EQ(Serialize(content), std::string("\x0A\x01" "A" "\x0A\x01" "B" "\x10\x07", 8));
}

TEST(TableContent, DescriptorIsRegisteredUnderTheSchemaName) {
  const auto* descriptor = RpcSerialization::YqTableContent::descriptor();
  EXPECT_EQ(descriptor->file()->name(), "YqUiRpcSerialization.proto");
  EXPECT_EQ(descriptor->full_name(), "RpcSerialization.YqTableContent");
  EXPECT_EQ(descriptor->field_count(), 1);
}

}  // namespace
