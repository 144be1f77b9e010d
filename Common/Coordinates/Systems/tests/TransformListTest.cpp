/*
 * Runs short hand-written XML answers through ParseTransformList and checks each entry's name,
 * selected flag, rebuilt script and file names. GetSelectedTransform is then asked for the entry
 * to use, and XmlEscape is tried on a bare string. Scripts are compared as whole strings, so line
 * breaks and the space before a closing slash are part of what is fixed.
 */
#include "Coordinates/Systems/TransformList.h"

#include <gtest/gtest.h>

namespace {

// Serves both as input and as the start of the expected scripts, so the root tag must come back
// with its attributes unchanged and in this order.
const std::wstring kRoot = L"<TRANSFORM_LIST SOURCE_COORDINATE_SYSTEM_ID=\"CSG_WGS_84\" LANGUAGE_ID=\"en-US\">";

// The XML declaration added here appears in none of the expected scripts, which begin directly at
// the root tag.
std::wstring Answer(const std::wstring& children) {
  return L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + kRoot + L"\n" + children + L"\n</TRANSFORM_LIST>\n";
}

TEST(TransformList, TwoChildrenInDocumentOrderOnlyTheSecondSelected) {
  TransformEntryList list;
  ParseTransformList(Answer(L"\t<TRANSFORM NAME=\"First\" selected=\"false\"><MDL_A P=\"1\"/></TRANSFORM>\n"
                            L"\t<TRANSFORM NAME=\"Second\" selected=\"TRUE\"><MDL_B/></TRANSFORM>"),
                     list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, L"First");
  EXPECT_FALSE(list[0].selected);
  // The input spells this flag TRUE, so the value is matched without regard to case.
  EXPECT_TRUE(list[1].selected);
  EXPECT_EQ(GetSelectedTransform(list).name, L"Second");
  // Both scripts mark their own child selected.
  EXPECT_EQ(list[0].script,
            kRoot + L"\n<TRANSFORM NAME=\"First\" selected=\"true\">\n<MDL_A P=\"1\" />\n</TRANSFORM></TRANSFORM_LIST>");
  EXPECT_EQ(list[1].script,
            kRoot + L"\n<TRANSFORM NAME=\"Second\" selected=\"true\">\n<MDL_B />\n</TRANSFORM></TRANSFORM_LIST>");
}

TEST(TransformList, EmptyAndNestedChildren) {
  TransformEntryList list;
  ParseTransformList(Answer(L"<TRANSFORM NAME=\"Empty\" selected=\"true\"/>"
                            L"<STEP><A><B X=\"1\"/><C/></A></STEP>"),
                     list);
  ASSERT_EQ(list.size(), 2u);
  // An element without children stays self-closing, and the root's end tag follows it without a
  // line break.
  EXPECT_EQ(list[0].script, kRoot + L"\n<TRANSFORM NAME=\"Empty\" selected=\"true\" /></TRANSFORM_LIST>");
  EXPECT_EQ(list[1].script, kRoot + L"\n<STEP>\n<A>\n<B X=\"1\" />\n<C />\n</A>\n</STEP></TRANSFORM_LIST>");
  // Without a NAME attribute the entry is named after its element; no selected attribute, no flag.
  EXPECT_EQ(list[1].name, L"STEP");
  EXPECT_FALSE(list[1].selected);
}

TEST(TransformList, ValuesAreEscapedAgainAndFilesAreKeptAsWritten) {
  TransformEntryList list;
  ParseTransformList(Answer(L"<TRANSFORM NAME=\"A &amp; B &lt;x&gt;\" selected=\"true\">"
                            L"<MDL_NTV2 GRID_FILE=\"../../etc/ntv2_0.gsb\" GEOID_FILE=\"egm96.grd\" NOTE=\"'q'\"/>"
                            L"</TRANSFORM>"),
                     list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, L"A & B <x>");
  EXPECT_NE(list[0].script.find(L"NAME=\"A &amp; B &lt;x&gt;\""), std::wstring::npos);
  // The apostrophes are plain in the input, so the script is written anew from parsed values, not
  // copied.
  EXPECT_NE(list[0].script.find(L"NOTE=\"&apos;q&apos;\""), std::wstring::npos);
  // A folder part stays: the screen that checks the files names this very text when it refuses it.
  EXPECT_EQ(list[0].files, (std::vector<std::wstring>{L"../../etc/ntv2_0.gsb", L"egm96.grd"}));
}

TEST(TransformList, MalformedAnswerKeepsTheEntriesBeforeTheFault) {
  TransformEntryList list;
  // The X element is still open when its parent closes, so the parse fails inside the second
  // entry, after the first is complete.
  ParseTransformList(kRoot + L"<TRANSFORM NAME=\"Good\" selected=\"true\"/><TRANSFORM NAME=\"Bad\"><X>"
                             L"</TRANSFORM>",
                     list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, L"Good");
  list.clear();
  ParseTransformList(Answer(L""), list);
  EXPECT_TRUE(list.empty());
}

TEST(TransformList, SelectionFallsBackToTheFirstThenToADefault) {
  const TransformEntry none = GetSelectedTransform({});
  EXPECT_EQ(none.name, L"UNKNOWN");
  EXPECT_TRUE(none.script.empty());
  EXPECT_FALSE(none.selected);
  TransformEntryList list(2);
  // Neither entry is given a selected flag, so the first one wins.
  list[0].name = L"a";
  list[1].name = L"b";
  EXPECT_EQ(GetSelectedTransform(list).name, L"a");
}

TEST(TransformList, XmlEscapeWritesTheFiveEntities) {
  EXPECT_EQ(XmlEscape(L"a&b\"c'd<e>f"), L"a&amp;b&quot;c&apos;d&lt;e&gt;f");
}

}  // namespace
