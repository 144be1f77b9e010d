/*
 * Feeds small XML scripts to PelmorFactory and checks which chain comes back, mostly by running
 * it. The helpers compose the script text, read turns it into an owned result, and trace runs that
 * forward and back. Each test probe appends its letter and direction to gLog, so a trace such as
 * A+B-|B+A- shows which steps were built, in which order and which way round. gLog and gDestroyed
 * are shared by the tests: trace clears the log before it runs a chain, while destruction counts
 * are compared with a value taken at the start of the test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "ChainInspection.h"
#include "PelmorLib/PelmorFactory.h"
#include "PelmorLib/PelmorGeodetic.h"
#include "PelmorLib/PelmorJointAdapter.h"
#include "PelmorLib/PelmorNone.h"
#include "PelmorLib/PelmorScript.h"
#include "TestSupport.h"
#include "factory/ModelParameters.h"
#include "factory/ModelTable.h"

using PelmorTest::kNaN;
using PelmorTest::Probe;
using SpacialReferencing::PelmorBase;
using SpacialReferencing::PelmorFactory;
using SpacialReferencing::PelmorJointAdapter;
using namespace SpacialReferencing::Scripts;

namespace {

// Test models: a probe that logs "<PAR_NAME><direction>" and adds PAR_OFFSET, one whose builder
// throws and one whose builder gives nothing.
std::string gLog;
// Grows over the whole run and is not reset, so a test must subtract the value it read at its
// start.
std::atomic<int> gDestroyed{0};

// Only the first character of PAR_NAME reaches the log, and an empty name shows as "?". The probe
// holds pointers to the two globals above, which outlive the chains the tests build.
std::unique_ptr<PelmorBase> buildProbe(const ModelParameters& p) {
  const std::string name = p.text("PAR_NAME");
  return std::make_unique<Probe>(name.empty() ? '?' : name[0], p.number("PAR_OFFSET"), &gLog,
                                 Probe::Mode::Work, &gDestroyed);
}
std::unique_ptr<PelmorBase> buildThrowing(const ModelParameters&) { throw std::runtime_error("singular"); }
std::unique_ptr<PelmorBase> buildNothing(const ModelParameters&) { return nullptr; }

// Nothing reads this array. Constructing its elements is what makes the three names known to the
// reader, and that happens before the tests run.
const ModelRegistration kTestRows[] = {
    {"MDL_TEST_PROBE", buildProbe}, {"MDL_TEST_THROWING", buildThrowing}, {"MDL_TEST_NOTHING", buildNothing}};

// The offset is written with six decimals, so 12 becomes 12.000000 and anything much below 1e-6
// would become 0. The extra text goes into the tag as it stands and must be complete attributes.
std::string probe(const char* name, double offset = 0, const char* extra = "") {
  return std::string("<MDL_TEST_PROBE PAR_NAME=\"") + name + "\" PAR_OFFSET=\"" + std::to_string(offset) +
         "\" " + extra + "/>";
}

std::string list(const std::string& transforms) {
  return "<TRANSFORM_LIST>" + transforms + "</TRANSFORM_LIST>";
}

// The attributes are pasted in unescaped. Left empty, the element has no SELECTED flag, which the
// reader counts as selected.
std::string transform(const std::string& steps, const char* attributes = "") {
  return std::string("<TRANSFORM ") + attributes + ">" + steps + "</TRANSFORM>";
}

// Hands the object back to the factory where a plain unique_ptr would call delete. It is not
// called for a null result.
struct Released {
  void operator()(PelmorBase* p) const { PelmorFactory::destroy(p); }
};
using Result = std::unique_ptr<PelmorBase, Released>;

Result read(const std::string& script) { return Result(PelmorFactory::createUtf8(script.c_str())); }

// The result must not be null. A result of another type makes the reference cast throw, which
// fails the test that asked.
const PelmorJointAdapter& chain(const Result& result) {
  return dynamic_cast<const PelmorJointAdapter&>(*result);
}

// The log of one forward and one inverse call.
std::string trace(const Result& result) {
  // Without this the steps of an earlier trace would stand in front. The success flags of the two
  // calls are ignored, as only the log is compared.
  gLog.clear();
  double y1, y2, y3;
  result->forward(0, 0, 0, y1, y2, y3);
  gLog += "|";
  result->inverse(0, 0, 0, y1, y2, y3);
  return gLog;
}

}  // namespace

TEST(ScriptReader, BuildsAnUnreferencedChainThatReleaseFrees) {
  const int before = gDestroyed;
  PelmorBase* result = PelmorFactory::createUtf8(list(transform(probe("A"))).c_str());
  ASSERT_NE(result, nullptr);
  // A raw pointer is used because Release frees the chain here and an owning Result would free it
  // a second time. The chain arrives with no reference, so AddRef makes the one that Release gives
  // up; the chain then goes together with its clone, taking the count from 1 to 2.
  result->AddRef();
  EXPECT_EQ(gDestroyed - before, 1);  // the object the reader built; the chain keeps a clone
  result->Release();
  EXPECT_EQ(gDestroyed - before, 2);

  EXPECT_EQ(PelmorFactory::createUtf8(nullptr), nullptr);
  EXPECT_EQ(PelmorFactory::create(nullptr), nullptr);
  EXPECT_EQ(PelmorFactory::createUtf8(""), nullptr);
}

// The reader takes a transform whose flag is absent or is "true" in any letter case; "false", "no"
// and "0" pass it over. An error before the end tag of the chosen transform costs the whole
// result, while text after that tag does no harm, as the row ending in stray brackets shows.
TEST(ScriptReader, TakesTheFirstSelectedTransformOfTheList) {
  struct Case {
    const char* name;
    std::string script;
    const char* trace;  // empty: no result
  } cases[] = {
      {"absent flag", list(transform(probe("A"))), "A+|A-"},
      {"second after unselected", list(transform(probe("A"), "SELECTED=\"false\"") + transform(probe("B"))),
       "B+|B-"},
      {"selected is any case", list(transform(probe("A"), "selected=\"tRuE\"") + transform(probe("B"))),
       "A+|A-"},
      {"none selected",
       list(transform(probe("A"), "SELECTED=\"no\"") + transform(probe("B"), "SELECTED=\"0\"")), ""},
      {"not directly in the list", list("<JOINT_ADAPTER>" + transform(probe("A")) + "</JOINT_ADAPTER>"), ""},
      {"root is not a list", transform(probe("A")), ""},
      {"nested list is skipped", list("<X>" + list(transform(probe("A"))) + "</X>" + transform(probe("B"))),
       "B+|B-"},
      {"cut off inside", "<TRANSFORM_LIST><TRANSFORM>" + probe("A"), ""},
      {"malformed inside", "<TRANSFORM_LIST><TRANSFORM>" + probe("A") + "<oops></TRANSFORM></TRANSFORM_LIST>",
       ""},
      {"anything after the end", "<TRANSFORM_LIST><TRANSFORM>" + probe("A") + "</TRANSFORM><<<&&", "A+|A-"},
      {"declaration and descriptive attributes",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><TRANSFORM_LIST LANGUAGE_ID=\"en-US\" "
       "SOURCE_COORDINATE_SYSTEM_NAME=\"x\">" +
           transform(probe("A"), "NAME=\"n\" FORWARD=\"false\"") + "</TRANSFORM_LIST>",
       "A+|A-"},
  };
  for (const Case& c : cases) {
    const Result result = read(c.script);
    // An empty chain traces as "|", so the empty string is free to mean that no result is
    // expected.
    if (*c.trace == '\0') {
      EXPECT_EQ(result, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(result, nullptr) << c.name;
    EXPECT_EQ(trace(result), c.trace) << c.name;
  }
}

// The inverse runs the steps backwards and flips each one, so A+B- becomes B+A-. A step without
// the flag runs forward; with it, only "true" in any letter case does, so the empty value of D
// means inverse. A nested chain is flipped as a whole: A then B with a false flag runs as B-A-.
TEST(ScriptReader, StepsRunInDocumentOrderEachInItsDirection) {
  struct Case {
    const char* name;
    std::string steps;
    const char* trace;
  } cases[] = {
      {"two steps", probe("A") + probe("B", 0, "FORWARD=\"false\""), "A+B-|B+A-"},
      {"flag values",
       probe("A", 0, "forward=\"False\"") + probe("B", 0, "FORWARD=\"TRUE\"") +
           probe("C", 0, "Forward=\"true\"") + probe("D", 0, "FORWARD=\"\""),
       "A-B+C+D-|D+C-B-A+"},
      {"reversed nested chain",
       "<JOINT_ADAPTER FORWARD=\"false\">" + probe("A") + probe("B") + "</JOINT_ADAPTER>", "B-A-|A+B+"},
      {"unknown elements add nothing",
       probe("A") + "<MDL_UNKNOWN_MODEL PAR_LONGITUDE_OFFSET=\"0.04\">" + probe("X") +
           "</MDL_UNKNOWN_MODEL>" + probe("B"),
       "A+B+|B-A-"},
      {"lower-case element names",
       "<mdl_test_probe PAR_NAME=\"a\"/><joint_adapter>" + probe("b") + "</joint_adapter>", "a+b+|b-a-"},
      {"no steps", "", "|"},
  };
  for (const Case& c : cases) {
    const Result result = read(list(transform(c.steps)));
    // A transform without steps still gives a chain, one that logs nothing in either direction.
    ASSERT_NE(result, nullptr) << c.name;
    EXPECT_EQ(trace(result), c.trace) << c.name;
  }
}

TEST(ScriptReader, GeoidAdapterChangesOnlyTheHeight) {
  const Result result =
      read(list(transform("<GEOID_ADAPTER>" + probe("H", 100) + probe("G", 5) + "</GEOID_ADAPTER>")));
  ASSERT_NE(result, nullptr);
  double y1, y2, y3;
  ASSERT_TRUE(result->forward(1, 2, 3, y1, y2, y3));
  EXPECT_EQ(y1, 1);
  EXPECT_EQ(y2, 2);
  // 3 + 100 + 5. A probe shifts the first coordinate too, so the unchanged 1 and 2 show that the
  // adapter lets only the height through.
  EXPECT_EQ(y3, 108);
}

TEST(ScriptReader, ObjectsNobodyTakesAreDestroyed) {
  const int before = gDestroyed;
  // A model directly in the list, one inside a model and one inside a skipped element.
  const Result result =
      read(list(probe("L") + "<MDL_TEST_PROBE PAR_NAME=\"M\">" + probe("I") + "</MDL_TEST_PROBE>" +
                "<UNKNOWN>" + probe("U") + "</UNKNOWN>" + transform(probe("A"))));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(trace(result), "A+|A-");
  // Counted while the result is still alive, so the chain's own clone of A is not among the four.
  EXPECT_EQ(gDestroyed - before, 4);  // L, M, I and the A handed to the chain; U was never built
}

TEST(ScriptReader, ParametersAreMatchedExactlyAndReadLikeAtof) {
  struct Case {
    const char* text;
    double value;
  } numbers[] = {{"6378137.0abc", 6378137}, {"1e-3", 0.001}, {",5", 0},    {"", 0},
                 {"  -2.5", -2.5},          {"+7", 7},       {"12,5", 12}, {"abc", 0}};
  // Reading stops at the first character that does not fit, so "12,5" gives 12 and ",5" gives 0.
  // Text with no number at its start is 0 and not an error.
  for (const Case& c : numbers) EXPECT_EQ(ModelParameters::parseNumber(c.text), c.value) << c.text;

  const Result upper = read(list(transform(probe("A", 12))));
  // Parameter names are case-sensitive, unlike element names and the flags. The lower-case name is
  // not found, so the offset is 0.
  const Result lower = read(list(transform("<MDL_TEST_PROBE PAR_NAME=\"A\" par_offset=\"12\"/>")));
  double y1, y2, y3;
  ASSERT_TRUE(upper->forward(0, 0, 0, y1, y2, y3));
  EXPECT_EQ(y1, 12);
  ASSERT_TRUE(lower->forward(0, 0, 0, y1, y2, y3));
  EXPECT_EQ(y1, 0);
}

TEST(ScriptReader, WideAndUtf8ScriptsGiveTheSameModels) {
  // The escapes are the UTF-8 bytes of the two characters that the wide text names by code point.
  // A hex escape runs on through any hex digit, so a letter from a to f directly after one would
  // be swallowed; the r here ends it.
  const std::string utf8 =
      list(transform("<MDL_SCRIPT PAR_SCRIPT=\"Z\xc3\xbcrich \xe2\x98\x83\"/><MDL_NONE/>"));
  const wchar_t* wide =
      L"<TRANSFORM_LIST><TRANSFORM><MDL_SCRIPT PAR_SCRIPT=\"Z\u00fcrich \u2603\"/><MDL_NONE/>"
      L"</TRANSFORM></TRANSFORM_LIST>";
  for (const Result& result : {read(utf8), Result(PelmorFactory::create(wide))}) {
    ASSERT_NE(result, nullptr);
    const auto& links = SpacialReferencing::ChainInspection::links(chain(result));
    ASSERT_EQ(links.size(), 2u);
    const auto* script = dynamic_cast<const SpacialReferencing::PelmorScript*>(SpacialReferencing::ChainInspection::held(links.front()));
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->script(), "Z\xc3\xbcrich \xe2\x98\x83");
    EXPECT_NE(dynamic_cast<const SpacialReferencing::PelmorNone*>(SpacialReferencing::ChainInspection::held(links.back())), nullptr);
    double y1, y2, y3;
    EXPECT_FALSE(result->forward(1, 2, 3, y1, y2, y3));  // no transformation is never a success
  }
  // 0xDC00 is half of a surrogate pair and no character by itself. The failure must come back as
  // null, not as an exception.
  const wchar_t badWide[] = {L'<', static_cast<wchar_t>(0xDC00), 0};
  EXPECT_EQ(PelmorFactory::create(badWide), nullptr);
}

TEST(ScriptReader, AFailingModelFailsTheReadingWithoutThrowing) {
  // The bad model stands between two working ones, so a reader that merely dropped it would return
  // a chain of A and B and fail here.
  for (const char* bad : {"<MDL_TEST_THROWING/>", "<MDL_TEST_NOTHING/>"}) {
    EXPECT_EQ(read(list(transform(probe("A") + bad + probe("B")))), nullptr) << bad;
    // In a skipped part it is never built.
    EXPECT_NE(read(list(transform(bad, "SELECTED=\"false\"") + transform(probe("A")))), nullptr) << bad;
  }
}

TEST(ScriptReader, AModelWithoutAClassFailsTheReadingInsteadOfDroppingAStep) {
  // Every model of the language is built today: one is taken out of the table for the test.
  const std::string element = "MDL_NONE";
  ASSERT_TRUE(ModelTable::isModelElement(element));
  // An element the language does not know is skipped silently, but a known model that cannot be
  // built must fail the reading, or the chain would convert with a step missing. Taking the
  // builder out creates that case.
  const ModelBuilder builder = ModelTable::instance().take(element);
  ASSERT_NE(builder, nullptr);
  // The outcome is only stored here and checked after the builder is back. The table is shared by
  // the whole process, and other tests need this model.
  const bool failed = read(list(transform(probe("A") + "<" + element + "/>"))) == nullptr;
  ModelTable::instance().add(element, builder);
  EXPECT_TRUE(failed);
  EXPECT_NE(read(list(transform(probe("A") + "<" + element + "/>"))), nullptr);
}

// SHIFT_BY_AREA and AREA_OF_USE are no elements of the language: each is skipped with every step
// inside it, and the steps around them keep their order.
TEST(ScriptReader, ChoicesByAreaOfUseAreSkippedWithTheirSteps) {
  // With all factors 1 the step leaves the first two coordinates alone and adds its offset to the
  // height.
  const auto heightStep = [](int offset) {
    return "<MDL_UNIT_OF_MEASURE PAR_X_FACTOR=\"1\" PAR_Y_FACTOR=\"1\" PAR_Z_FACTOR=\"1\" PAR_Z_OFFSET=\"" +
           std::to_string(offset) + "\"/>";
  };
  const std::string area = "<AREA_OF_USE SOUTH=\"-1\" NORTH=\"1\" WEST=\"-1\" EAST=\"1\">" + heightStep(1) +
                           "</AREA_OF_USE>";
  // The third text is an area standing directly between the steps, without the element around it.
  for (const std::string& skipped :
       {"<SHIFT_BY_AREA EARTH_CENTRED=\"true\">" + area + "<AREA_OF_USE>" + heightStep(4) + "</AREA_OF_USE></SHIFT_BY_AREA>",
        "<shift_by_area>" + area + "</shift_by_area>", area}) {
    SCOPED_TRACE(skipped);
    const Result result = read(list(transform(heightStep(10) + skipped + heightStep(100))));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(SpacialReferencing::ChainInspection::links(chain(result)).size(), 2u);
    double y1, y2, y3;
    ASSERT_TRUE(result->forward(0.1, 0.2, 1000.0, y1, y2, y3));
    // 1000 + 10 + 100. The skipped steps would add 1 or 4, so one that ran by mistake would show
    // in the sum, as 1111 for instance.
    EXPECT_DOUBLE_EQ(y3, 1110.0);
  }
}
