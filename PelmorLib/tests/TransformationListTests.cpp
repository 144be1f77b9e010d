#include <expat.h>
#include <sqlite3.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "PelmorLib/PelmorFactory.h"
#include "PelmorLib/PelmorGridPlaneLocalization.h"
#include "PelmorLib/PelmorJointAdapter.h"
#include "crsdb/PelmorFactoryExtension.h"
#include "factory/ScriptText.h"
#include "factory/TransformationChains.h"
#include "factory/TransformationListBuilder.h"

namespace {

using PelmorTest::CatalogueFixture;
using SpacialReferencing::PelmorBase;
using SpacialReferencing::PelmorFactory;
using SpacialReferencing::Scripts::TransformationRequest;

struct Text {
  char* text = nullptr;
  ~Text() { PelmorFactory::freeString(text); }
};

bool wellFormed(const std::string& document) {
  XML_Parser parser = XML_ParserCreate("UTF-8");
  const bool ok =
      XML_Parse(parser, document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return ok;
}

struct Entry {
  std::string name;
  bool selected;
  std::string script;
};

std::vector<Entry> entriesOf(const std::string& list) {
  std::vector<Entry> entries;
  for (std::size_t at = list.find("\t<TRANSFORM NAME=\""); at != std::string::npos;
       at = list.find("\t<TRANSFORM NAME=\"", at + 1)) {
    const std::size_t nameEnd = list.find("\" selected=\"", at);
    const std::size_t end = list.find("\t</TRANSFORM>\n", at);
    Entry entry{list.substr(at + 18, nameEnd - at - 18),
                list.compare(nameEnd, 17, "\" selected=\"true\"") == 0,
                "<TRANSFORM_LIST>" + list.substr(at, end + 14 - at) + "</TRANSFORM_LIST>"};
    // Each entry alone, as the program hands the chosen one back to the reader.
    SpacialReferencing::Scripts::replaceAll(entry.script, "selected=\"false\"", "selected=\"true\"");
    entries.push_back(entry);
  }
  return entries;
}

std::string list(PelmorFactory& factory, const char* source, const char* target,
                 const char* sourceVertical = "", const char* sourceGeoid = "",
                 const char* language = "en-US") {
  Text text{factory.fetchTransListUtf8(source, "", sourceVertical, "", sourceGeoid, target, "", "", "", "",
                                       language)};
  return text.text != nullptr ? std::string(text.text) : std::string("(null)");
}

TEST(TransformationList, SortsEntriesByTextAndSelectsThePreferableOne) {
  CatalogueFixture fixture;
  PelmorFactory factory(fixture.path().c_str());
  const std::string answer = list(factory, "CSG_BESSEL", "CSG_WGS_84");
  ASSERT_TRUE(wellFormed(answer)) << answer;
  const auto entries = entriesOf(answer);
  ASSERT_EQ(entries.size(), 3u) << answer;
  EXPECT_EQ(entries[0].name, "");  // TRF_BESSEL_3 has no name
  EXPECT_EQ(entries[1].name, "Bessel 2");
  EXPECT_EQ(entries[2].name, "Bessel to WGS 84 &lt;&amp;&quot;1&quot;&gt;");
  EXPECT_FALSE(entries[0].selected);
  EXPECT_FALSE(entries[1].selected);
  EXPECT_TRUE(entries[2].selected);
  for (const auto& entry : entries)
    EXPECT_NE(std::unique_ptr<PelmorBase>(PelmorFactory::createUtf8(entry.script.c_str())), nullptr);
}

TEST(TransformationList, SameSystemIsOneIdenticalEntry) {
  CatalogueFixture fixture;
  PelmorFactory factory(fixture.path().c_str());
  const auto entries = entriesOf(list(factory, "CSP_UTM31", "CSP_UTM31"));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "Identical Transformation");
  EXPECT_TRUE(entries[0].selected);
}

// A local system reaches WGS 84 through its stored localization and the inverse projection; the
// entry's script runs both steps in that order. (The fixture's empty stored script from LOC_A to
// itself gives a second, longer chain.)
TEST(TransformationList, ChainsStoredStepsAndProjectionsIntoOneScript) {
  CatalogueFixture fixture;
  PelmorFactory factory(fixture.path().c_str());
  const auto entries = entriesOf(list(factory, "LOC_A", "CSG_WGS_84"));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "Site A / UTM zone 31N");
  EXPECT_EQ(entries[1].name, "TRF_SCRIPT_EMPTY / Site A / UTM zone 31N");
  std::unique_ptr<PelmorBase> chain(PelmorFactory::createUtf8(entries[0].script.c_str()));
  ASSERT_NE(chain, nullptr);

  const SpacialReferencing::PelmorGridPlaneLocalization localization(5400000, 450000, 0.01, 1e-5);
  const std::string utm =
      "<TRANSFORM_LIST><TRANSFORM><MPR_TRANSVERSE_MERCATOR "
      "PAR_LONGITUDE_OF_NATURAL_ORIGIN=\"0.05235987755982988\""
      " PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN=\"0.9996\" PAR_FALSE_EASTING=\"500000\" "
      "PAR_SEMI_MAJOR_AXIS=\"6378137\""
      " PAR_FLATTENING=\"0.0033528106647474805\" FORWARD=\"false\"/></TRANSFORM></TRANSFORM_LIST>";
  std::unique_ptr<PelmorBase> inverseProjection(PelmorFactory::createUtf8(utm.c_str()));
  ASSERT_NE(inverseProjection, nullptr);
  double n, e, h, lat, lon, height, y1, y2, y3;
  ASSERT_TRUE(localization.forward(1200.0, 3400.0, 10.0, n, e, h));
  ASSERT_TRUE(inverseProjection->forward(n, e, h, lat, lon, height));
  ASSERT_TRUE(chain->forward(1200.0, 3400.0, 10.0, y1, y2, y3));
  EXPECT_NEAR(y1, lat, 1e-12);
  EXPECT_NEAR(y2, lon, 1e-12);
}

// The trees grow until no step leads to an end pair not yet on the path: the local system's
// two-step chain and all three shifts of the Bessel pair are found.
TEST(TransformationList, TheSearchEndsOnlyWhereNoNewEndPairIsLeft) {
  CatalogueFixture fixture;
  SpacialReferencing::PelmorFactoryExtension holder(fixture.path().c_str());
  TransformationRequest request;
  request.sourceSystemId = "LOC_A";
  request.targetSystemId = "CSG_WGS_84";
  request.languageId = "en-US";
  const auto local = SpacialReferencing::Scripts::buildTransformationList(&holder, request);
  ASSERT_TRUE(local.has_value());
  EXPECT_NE(local->find("NAME=\"Site A / UTM zone 31N\" selected=\"true\""), std::string::npos) << *local;

  request.sourceSystemId = "CSG_BESSEL";
  const auto shifts = SpacialReferencing::Scripts::buildTransformationList(&holder, request);
  ASSERT_TRUE(shifts.has_value());
  EXPECT_EQ(entriesOf(*shifts).size(), 3u);

  // A node made without a parent is a root of its own, the caller's.
  const SpacialReferencing::CrsAdapters::CoordinateSystemRecord none;
  const std::unique_ptr<SpacialReferencing::Scripts::TransformationChainNode> root(
      SpacialReferencing::Scripts::addChildNode(
          nullptr, false, none, none, holder.findCoordinateSystem("LOC_A", ""), none, none, "", "", ""));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->toSystem.CoordinateSystemID, "LOC_A");
  EXPECT_FALSE(root->forward);
  EXPECT_EQ(root->parent, nullptr);
}

// The header's IDs, zones and language are written as the request gives them; only the two
// names are escaped.
TEST(TransformationList, OnlyTheNamesAreEscapedInTheHeader) {
  CatalogueFixture fixture;
  PelmorFactory factory(fixture.path().c_str());
  Text text{factory.fetchTransListUtf8("CSG_\"A&B", "<zn>", "", "", "", "CSG_WGS_84", "", "V'1", "", "",
                                       "en-US\"")};
  ASSERT_NE(text.text, nullptr);
  const std::string answer = text.text;
  EXPECT_NE(answer.find("\tSOURCE_COORDINATE_SYSTEM_ID=\"CSG_\"A&B\" \n"), std::string::npos) << answer;
  EXPECT_NE(answer.find("\tSOURCE_COORDINATE_SYSTEM_ZN=\"<zn>\" \n"), std::string::npos);
  EXPECT_NE(answer.find("\tTARGET_VERTICAL_SYSTEM_ID=\"V'1\" \n"), std::string::npos);
  EXPECT_NE(answer.find("\tSOURCE_COORDINATE_SYSTEM_NAME=\"CSG_&quot;A&amp;B / &lt;zn&gt;\" \n"),
            std::string::npos);
  EXPECT_NE(answer.find("\tTARGET_COORDINATE_SYSTEM_NAME=\"WGS 84 | V&apos;1\" \n"), std::string::npos);
  EXPECT_NE(answer.find("\tLANGUAGE_ID=\"en-US\"\" \n"), std::string::npos);
  EXPECT_NE(answer.find("NAME=\"No transformation\" selected=\"true\""), std::string::npos);
  EXPECT_EQ(factory.fetchTransListUtf8(nullptr, "", "", "", "", "", "", "", "", "", ""), nullptr);
}

TEST(TransformationList, WideAndUtf8FormsGiveTheSameDocument) {
  CatalogueFixture fixture;
  PelmorFactory factory(fixture.path().c_str());
  std::unique_ptr<wchar_t, decltype(&PelmorFactory::freeString)> wide(
      factory.fetchTransList(L"CSG_BESSEL", L"", L"", L"", L"", L"CSG_WGS_84", L"", L"", L"", L"", L"en-US"),
      &PelmorFactory::freeString);
  ASSERT_NE(wide, nullptr);
  Text narrow{PelmorFactory::unicodeToUtf8(wide.get())};
  EXPECT_EQ(narrow.text, list(factory, "CSG_BESSEL", "CSG_WGS_84"));
}

// A wide catalogue path opens the file of the same name, characters beyond the 16-bit range
// included; a code point no path holds opens nothing.
TEST(TransformationList, AWidePathOpensTheSameCatalogue) {
  CatalogueFixture fixture;
  const std::string named = fixture.file("Katal\xC3\xB3g \xF0\x9F\x97\xBA.db3");
  std::filesystem::copy_file(fixture.path(), named);
  std::unique_ptr<wchar_t, decltype(&PelmorFactory::freeString)> wide(PelmorFactory::utf8ToUnicode(named.c_str()),
                                                                       &PelmorFactory::freeString);
  ASSERT_NE(wide, nullptr);
  PelmorFactory byWidePath(wide.get());
  PelmorFactory byUtf8Path(fixture.path().c_str());
  EXPECT_EQ(list(byWidePath, "CSG_BESSEL", "CSG_WGS_84"), list(byUtf8Path, "CSG_BESSEL", "CSG_WGS_84"));

  const std::wstring surrogate = std::wstring(wide.get()) + wchar_t(0xD800);
  PelmorFactory unopened(surrogate.c_str());
  EXPECT_NE(list(unopened, "CSG_BESSEL", "CSG_WGS_84").find("No transformation"), std::string::npos);
}

TEST(TransformationList, CopiesShareTheCatalogueAndAMissingOneIsCreatedEmpty) {
  CatalogueFixture fixture;
  const std::string absent = fixture.file("absent.db3");
  PelmorFactory missing(absent.c_str());
  EXPECT_NE(list(missing, "CSG_BESSEL", "CSG_WGS_84").find("NAME=\"No transformation\" selected=\"true\""),
            std::string::npos);
  EXPECT_TRUE(std::filesystem::is_regular_file(absent));

  auto original = std::make_unique<PelmorFactory>(fixture.path().c_str());
  PelmorFactory copy(*original);
  missing = *original;
  original.reset();  // the copies keep the connection; it is closed once, with the last of them
  EXPECT_EQ(entriesOf(list(copy, "CSG_BESSEL", "CSG_WGS_84")).size(), 3u);
  EXPECT_EQ(entriesOf(list(missing, "CSG_BESSEL", "CSG_WGS_84")).size(), 3u);
}

TEST(GeoidList, ListsStoredGeoidsWithTheirTextsAsStored) {
  CatalogueFixture fixture;
  PelmorFactory factory(fixture.path().c_str());
  for (const char* vertical : {"", "CSV_EGM"}) {
    Text text{factory.fetchGeoidsUtf8(vertical, "", "de-DE")};
    ASSERT_NE(text.text, nullptr);
    const std::string answer = text.text;
    EXPECT_NE(answer.find("<Transformations TransformationName=\"EGM96 <Paris> & co\">"
                          "<TransformationID>GEO_EGM</TransformationID>"),
              std::string::npos)
        << answer;
    EXPECT_NE(answer.find("<Editable>0</Editable><Preferable>0</Preferable>"), std::string::npos);
  }
  Text other{factory.fetchGeoidsUtf8("CSV_OTHER", "", "en-US")};
  EXPECT_STREQ(
      other.text,
      "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<GEOID_LIST>\n</GEOID_LIST>\n");
}

}  // namespace

namespace {

void execute(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

}  // namespace

// Areas of use and accuracies in the catalogue change nothing: each stored shift of the pair is
// one entry, and the preferable one, found first, is selected.
TEST(TransformationList, EachShiftOfAPairIsOneEntryWhateverItsArea) {
  CatalogueFixture fixture;
  execute(fixture.path(), R"SQL(
insert into GeographicAreas values('AREA_BIG', '', '', 0, 0.6, 1.0, -0.2, 0.4, '', 0, '', '', '');
insert into GeographicAreas values('AREA_SMALL', '', '', 0, 0.8, 0.9, 0.0, 0.1, '', 0, '', '', '');
update Transformations set AreaID='AREA_BIG' where TransformationID='TRF_BESSEL_1';
update Transformations set AreaID='AREA_SMALL' where TransformationID='TRF_BESSEL_2';
insert into TransformationValues values('TRF_BESSEL_1', 'MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_ACCURACY', 10, '', 0);
insert into TransformationValues values('TRF_BESSEL_2', 'MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION', 'PAR_ACCURACY', 1, '', 0);
)SQL");
  PelmorFactory factory(fixture.path().c_str());
  const std::string answer = list(factory, "CSG_BESSEL", "CSG_WGS_84");
  EXPECT_EQ(answer.find("SHIFT_BY_AREA"), std::string::npos) << answer;
  const auto entries = entriesOf(answer);
  ASSERT_EQ(entries.size(), 3u) << answer;
  EXPECT_EQ(entries[1].name, "Bessel 2");
  EXPECT_EQ(entries[2].name, "Bessel to WGS 84 &lt;&amp;&quot;1&quot;&gt;");
  EXPECT_TRUE(entries[2].selected);
  EXPECT_FALSE(entries[0].selected || entries[1].selected);
}

namespace {

SpacialReferencing::CrsAdapters::CoordinateSystemRecord systemRecord(const char* id) {
  SpacialReferencing::CrsAdapters::CoordinateSystemRecord system;
  system.CoordinateSystemID = id;
  return system;
}

}  // namespace

// A geoid block's first joint adapter is the part of the chain between the point's system and the
// geoid's: the steps before the geoid step that lead from the geoid's system (run backwards), else
// the steps after it up to the one that reaches it, else the block's own fallback. Those steps stay
// in the main sequence as well.
TEST(TransformationChains, AGeoidStepTakesThePartOfTheChainThatReachesItsSystem) {
  using SpacialReferencing::Scripts::Chain;
  using SpacialReferencing::Scripts::TransformationChainNode;
  using SpacialReferencing::Scripts::writeChainBody;
  const auto none = systemRecord("");
  const auto g = systemRecord("CSG_GEOID"), p = systemRecord("CSP_POINT"), v = systemRecord("CSV_HEIGHT");
  const auto x = systemRecord("CSG_OTHER");
  const std::string block = "\t\t<GEOID_ADAPTER forward=\"true\">\nGEOID_JOINT_ADAPTER<MDL_NONE/>\n";
  const std::string fallback = "<FALLBACK/>\n";
  const auto geoidStep = [&](const auto& at) {
    TransformationChainNode node(at, v, at, none, fallback, block, "geoid");
    node.geoidSystem = g;
    return node;
  };

  // Entered before: a forward step from the geoid's system to the point's.
  TransformationChainNode before(g, none, p, v, "", "<A/>\n", "a");
  const TransformationChainNode geoidAtP = geoidStep(p);
  EXPECT_EQ(writeChainBody(Chain{&before, &geoidAtP}),
            "<A/>\n\t\t<GEOID_ADAPTER forward=\"true\">\n\t\t<JOINT_ADAPTER forward=\"false\">\n<A/>\n"
            "\t\t</JOINT_ADAPTER>\n<MDL_NONE/>\n");

  // Reached after: a target-tree step (forward false) that starts from the geoid's system.
  TransformationChainNode after1(p, none, x, none, "", "<B/>\n", "b");
  TransformationChainNode after2(g, none, x, none, "", "<C/>\n", "c");
  after2.forward = false;
  TransformationChainNode later(x, none, g, none, "", "<D/>\n", "d");
  EXPECT_EQ(writeChainBody(Chain{&geoidAtP, &after1, &after2, &later}),
            "\t\t<GEOID_ADAPTER forward=\"true\">\n\t\t<JOINT_ADAPTER forward=\"true\">\n<B/>\n<C/>\n"
            "\t\t</JOINT_ADAPTER>\n<MDL_NONE/>\n<B/>\n<C/>\n<D/>\n");

  // A step that enters the geoid's system with a vertical system still attached does not count.
  TransformationChainNode withHeight(g, v, p, v, "", "<E/>\n", "e");
  EXPECT_EQ(writeChainBody(Chain{&withHeight, &geoidAtP}),
            "<E/>\n\t\t<GEOID_ADAPTER forward=\"true\">\n<FALLBACK/>\n<MDL_NONE/>\n");
}
