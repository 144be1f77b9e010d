// The command texts of the automation service and the requests they become.

#include "CommandSyntax.h"
#include "TelvarinLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SyntaxCase {
  const char* text;
  bool matches;
  const char* method;
  std::vector<std::string> parameters;
};

std::vector<std::string> ParametersOf(const Telvarin::IRemoteCommandRequest& request) {
  std::vector<std::string> out;
  for (const char* p : request.GetParameters()) out.emplace_back(p);
  return out;
}

class CommandSyntax : public ::testing::TestWithParam<SyntaxCase> {};

TEST_P(CommandSyntax, GivesTheMethodAndParameters) {
  const SyntaxCase& c = GetParam();
  auto request = Telvarin::ParseCommand(c.text);
  ASSERT_EQ(request != nullptr, c.matches) << c.text;
  if (!request) return;
  EXPECT_STREQ(request->GetMethodName(), c.method) << c.text;
  EXPECT_EQ(ParametersOf(*request), c.parameters) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CommandSyntax,
    ::testing::Values(
        SyntaxCase{"?", true, "?", {}}, SyntaxCase{"Click", true, "Click", {}}, SyntaxCase{"Click()", true, "Click", {}},
        SyntaxCase{"F(a, b)", true, "F", {"a", "b"}}, SyntaxCase{"F(a ,b)", false, "", {}},
        SyntaxCase{"F(a,\"b\")", true, "F", {"b"}},  // the name answers with the quoted group only
        SyntaxCase{"F(\"\")", true, "F", {""}}, SyntaxCase{R"(F("say \"hi\""))", true, "F", {"say \"hi\""}},
        SyntaxCase{" F", false, "", {}}, SyntaxCase{"F(a) ", false, "", {}}, SyntaxCase{"", false, "", {}},
        SyntaxCase{"Panel.Text", true, "GetControlPropertyValue", {"Panel", "Text"}},
        SyntaxCase{"Panel . Text  ", true, "GetControlPropertyValue", {"Panel", "Text"}},
        SyntaxCase{"Panel.Click()", true, "ExecuteControlMethod", {"Panel", "Click"}},
        SyntaxCase{"\"My panel (1), x.y\".Text", true, "GetControlPropertyValue", {"My panel (1), x.y", "Text"}},
        SyntaxCase{"o.m( p , q )", false, "", {}},
        SyntaxCase{"o.m( p ,q)", true, "ExecuteControlMethod", {"o", "m", "p", "q"}},
        SyntaxCase{"o.m( p )", true, "ExecuteControlMethod", {"o", "m", "p"}},
        SyntaxCase{"o.m(p,\"q\",r)", true, "ExecuteControlMethod", {"o", "m", "p", "q"}},
        SyntaxCase{R"(a\"b.m())", true, "ExecuteControlMethod", {R"(a\"b)", "m"}},
        SyntaxCase{R"(a\"b.Text)", true, "GetControlPropertyValue", {"a\"b", "Text"}}));

TEST(CommandSyntaxHelpers, TokenPatternAndUnescaping) {
  EXPECT_EQ(Telvarin::MakeTokenPattern("N"), R"x(("(?<N>([^"]|\\")*)"|(?<N>([^"\s.,()]|\\")+)))x");
  EXPECT_EQ(Telvarin::UnescapeQuotes(R"(\"a\"\")"), "\"a\"\"");
}

TEST(CommandSyntaxHelpers, ReplaceAllSearchesOnFromTheReplacement) {
  struct Case {
    std::string text, what, by, expected;
  };
  const Case cases[] = {
      {"aabb", "ab", "a", "aa"},             // the replacement and what follows form a new one
      {"a.b.c", ".", "..", "a..b..c"},       // the replacement holds the searched text
      {"xx", "x", "xyx", "xyxxyx"},          // and begins with it
      {"aaa", "aa", "b", "ba"},              // found texts do not overlap
      {"abc", "", "z", "abc"},               // nothing to search for
      {"abab", "ab", "", ""},                // removal
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    Telvarin::ReplaceAll(text, c.what, c.by);
    EXPECT_EQ(text, c.expected) << c.text << " / " << c.what << " -> " << c.by;
  }
}

TEST(CommandSyntaxExports, TestExportsCreateAndFreeRequests) {
  TelvarinTest::TelvarinLibrary telvarin;
  EXPECT_EQ(telvarin.createRequest(" nothing"), nullptr);
  Telvarin::IRemoteCommandRequest* request = telvarin.createRequest("Go(1)");
  ASSERT_NE(request, nullptr);
  EXPECT_STREQ(request->GetMethodName(), "Go");
  telvarin.deleteRequest(request);
  telvarin.deleteRequest(nullptr);
  EXPECT_EQ(telvarin.executeName(), telvarin.executeName());
  EXPECT_STREQ(telvarin.executeName(), "ExecuteControlMethod");
  EXPECT_STREQ(telvarin.propertyName(), "GetControlPropertyValue");
}

}  // namespace
