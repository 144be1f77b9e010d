#include <cstdio>
#include <locale>

#include <gtest/gtest.h>

#include "AntennaData/AliasRow.h"
#include "AntennaData/AntennaRow.h"
#include "AntennaData/CalibrationEntry.h"
#include "AntennaData/CalibrationTypeRow.h"
#include "AntennaData/ElectricParametersRow.h"
#include "AntennaData/FrequencyRow.h"
#include "AntennaData/PhaseCenterVariationRow.h"
#include "AntennaData/VersionRow.h"
#include "AntennaTestDb.h"
#include "SqliteWrapper/Database.h"
#include "Utils/Text/TextConversion.h"

namespace AntennaDb {
namespace {

using AntennaTest::TempDatabase;

// A row with what the row classes keep for their tests: its database, its table and columns and
// its literal statement texts.
template <class Row>
struct Open : Row {
  explicit Open(const Row& row) : Row(row) {}
  using Row::DeleteStatementText;
  using Row::Fields;
  using Row::GetDatabase;
  using Row::InsertStatementText;
  using Row::kKeyCount;
  using Row::kTable;
  using Row::LookupStatementText;
  using Row::Spec;
  using Row::UpdateStatementText;
};

// Every field set from its position: texts with an apostrophe and XML's special characters,
// integers k, reals k + 0.5 (negative for the odd ones).
template <class Row>
void Fill(Row& row, int seed) {
  int k = 0;
  for (const auto& field : Open<Row>::Fields()) {
    std::visit(
        [&](auto member) {
          using Type = std::decay_t<decltype(row.*member)>;
          if constexpr (std::is_same_v<Type, std::wstring>)
            row.*member = L"it's <" + std::to_wstring(seed) + L"> & \"" + field.name + L"\"";
          else if constexpr (std::is_same_v<Type, int>)
            row.*member = seed * 10 + k;
          else
            row.*member = (k % 2 ? -1 : 1) * (seed + k + 0.5);
        },
        field.member);
    ++k;
  }
}

// The first text field after the key, or the first integer one: the field the tests change.
template <class Row>
void ChangeNonKey(Row& row) {
  std::size_t k = 0;
  for (const auto& field : Open<Row>::Fields()) {
    if (k++ < Open<Row>::kKeyCount) continue;
    std::visit(
        [&](auto member) {
          using Type = std::decay_t<decltype(row.*member)>;
          if constexpr (std::is_same_v<Type, std::wstring>)
            row.*member += L" changed";
          else
            row.*member = row.*member + 1;
        },
        field.member);
    return;
  }
}

std::string RunSqliteProgram(const std::string& database, const std::wstring& sql) {
  const std::string script = database + ".sql";
  {
    std::ofstream out(script, std::ios::binary);
    out << Util::WideToUtf8(sql) << ";\n";
  }
  const std::string command =
      std::string(ANTENNA_SQLITE3) + " -bail '" + database + "' < '" + script + "' 2>&1";
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    EXPECT_EQ(::pclose(pipe), 0) << output << " for " << Util::WideToUtf8(sql);
  }
  return output;
}

std::size_t CountRows(const TempDatabase& file, const wchar_t* table) {
  return std::stoul(file.Value("select count(*) from " + Util::WideToUtf8(table)));
}

template <class Row>
class RowClassTest : public ::testing::Test {};
using RowClasses = ::testing::Types<AntennaRow, AliasRow, CalibrationTypeRow, ElectricParametersRow,
                                    FrequencyRow, PhaseCenterVariationRow, VersionRow>;
TYPED_TEST_SUITE(RowClassTest, RowClasses);

// The literal statement texts parse and act on the row they name, apostrophes included.
TYPED_TEST(RowClassTest, StatementTextsRunInTheSqliteProgram) {
  if (std::string(ANTENNA_SQLITE3).empty()) GTEST_SKIP() << "the sqlite3 program (Debian sqlite3) is not installed";
  TempDatabase file;
  Database database(file.WidePath());
  TypeParam row(&database), other(&database);
  Fill(row, 1);
  Fill(other, 2);
  RunSqliteProgram(file.Path(), Open(row).InsertStatementText());
  RunSqliteProgram(file.Path(), Open(other).InsertStatementText());
  ASSERT_EQ(CountRows(file, Open<TypeParam>::kTable), 2u);

  // The lookup text, through Select, finds the row with every value as written.
  TypeParam found(&database, Statement{Open(row).LookupStatementText()});
  EXPECT_FALSE(found.NewObject);
  EXPECT_EQ(found.ToXml(), row.ToXml());

  TypeParam changed = row;
  ChangeNonKey(changed);
  RunSqliteProgram(file.Path(), Open(changed).UpdateStatementText());
  EXPECT_EQ(TypeParam(&database, Statement{Open(row).LookupStatementText()}).ToXml(), changed.ToXml());
  EXPECT_EQ(TypeParam(&database, Statement{Open(other).LookupStatementText()}).ToXml(), other.ToXml());

  RunSqliteProgram(file.Path(), Open(row).DeleteStatementText());
  EXPECT_TRUE(TypeParam(&database, Statement{Open(row).LookupStatementText()}).NewObject);
  EXPECT_EQ(CountRows(file, Open<TypeParam>::kTable), 1u);
}

// The statements that run bind their values: the same round trip through the class's own calls.
TYPED_TEST(RowClassTest, OperationsRoundTrip) {
  TempDatabase file;
  Database database(file.WidePath());
  TypeParam row(&database);
  EXPECT_TRUE(row.NewObject);
  Fill(row, 3);
  RunSqliteProgram(file.Path(), Open(row).InsertStatementText());
  TypeParam fresh(&database);
  Fill(fresh, 3);
  fresh.Erase();  // a new row runs no statement
  EXPECT_EQ(CountRows(file, Open<TypeParam>::kTable), 1u);
  RunSqliteProgram(file.Path(), Open(row).DeleteStatementText());
  EXPECT_GT(row.Save(), 0);
  EXPECT_FALSE(row.NewObject);
  // A second insert of the same key fails and says so instead of answering a stale row id.
  EXPECT_EQ(TypeParam(row).InsertInto(database), -1);

  ChangeNonKey(row);
  EXPECT_EQ(row.Save(), 0);
  TypeParam read(&database, Statement{Open(row).LookupStatementText()});
  EXPECT_EQ(read.ToXml(), row.ToXml());

  row.Erase();
  EXPECT_EQ(CountRows(file, Open<TypeParam>::kTable), 0u);
  EXPECT_EQ(TypeParam::ColumnCount(), static_cast<int>(Open<TypeParam>::Spec().columns.size()));
  EXPECT_EQ(std::wstring(TypeParam::SelectAllStatement), RowSql::SelectAllText(Open<TypeParam>::Spec()));
}

// ToXml escapes every text value and gives well-formed XML.
TYPED_TEST(RowClassTest, XmlIsWellFormed) {
  TypeParam row(nullptr);
  Fill(row, 4);
  const std::wstring xml = row.ToXml(L"source", L"test");
  EXPECT_EQ(xml.find(L"it's"), std::wstring::npos);
  EXPECT_NE(xml.find(L"it&apos;s &lt;4&gt; &amp; &quot;"), std::wstring::npos);
  if (std::string(ANTENNA_XMLLINT).empty()) GTEST_SKIP() << "xmllint (libxml2-utils) not installed";
  const std::string path = "/tmp/yq-antenna-xml-" + std::to_string(::getpid()) + "-" +
                           Util::WideToUtf8(Open<TypeParam>::kTable) + ".xml";
  std::ofstream(path) << Util::WideToUtf8(xml);
  EXPECT_EQ(std::system((std::string(ANTENNA_XMLLINT) + " --noout '" + path + "'").c_str()), 0);
  std::remove(path.c_str());
}

TEST(RowStatementTexts, AreTheLiteralForms) {
  ElectricParametersRow offsets(nullptr);
  offsets.Id = L"A'B";
  offsets.CalibrationType = 1;
  offsets.Freq = 2;
  offsets.Dn = 1.5;
  offsets.De = -0.25;
  offsets.Du = 90;
  EXPECT_EQ(
      Open(offsets).InsertStatementText(),
      L"insert into tab_ElectricParameters(Id,CalibrationType,Freq,Dn,De,Du) values('A''B', 1, 2, 1.500000, "
      L"-0.250000, 90.000000)");
  EXPECT_EQ(Open(offsets).UpdateStatementText(),
            L"update tab_ElectricParameters set Id='A''B', CalibrationType=1, Freq=2, Dn='1.500000', "
            L"De='-0.250000', "
            L"Du='90.000000' where Id='A''B' and CalibrationType='1' and Freq='2'");
  EXPECT_EQ(Open(offsets).UpdateStatementText(L"Old", 3, 4),
            L"update tab_ElectricParameters set Id='A''B', CalibrationType=1, Freq=2, Dn='1.500000', "
            L"De='-0.250000', "
            L"Du='90.000000' where Id='Old' and CalibrationType='3' and Freq='4'");
  EXPECT_EQ(Open(offsets).DeleteStatementText(),
            L"delete from tab_ElectricParameters where Id='A''B' and CalibrationType='1' and Freq='2'");
  EXPECT_EQ(Open<ElectricParametersRow>::LookupStatementText(L"A'B", 1, 2),
            L"select * from tab_ElectricParameters where Id='A''B' and CalibrationType='1' and Freq='2'");

  CalibrationTypeRow kind(nullptr);
  kind.Id = 3;
  kind.Name = L"It's";
  kind.Description = L"d";
  EXPECT_EQ(Open(kind).InsertStatementText(),
            L"insert into tab_CalibrationTypes(Id,Name,Description) values(3, 'It''s', 'd')");
  EXPECT_EQ(Open(kind).UpdateStatementText(),
            L"update tab_CalibrationTypes set Id=3, Name='It''s', Description='d' where Id='3'");
  EXPECT_EQ(Open(kind).DeleteStatementText(), L"delete from tab_CalibrationTypes where Id='3'");

  AntennaRow antenna(nullptr);
  antenna.Id = L"X";
  antenna.Radius = 2;
  EXPECT_EQ(Open(antenna).UpdateStatementText().substr(0, 78),
            L"update tab_Antennas set Id='X', Name='', ShortName='', Manufacturer='', Descri");
  EXPECT_NE(
      Open(antenna).UpdateStatementText().find(L", Radius='2.000000', MeasurePointHeight='0.000000', CmrId=0,"),
      std::wstring::npos);
  EXPECT_EQ(antenna.ToXml().substr(0, 40), L"<tab_Antennas><Id>X</Id><Name></Name><Sh");
  EXPECT_NE(antenna.ToXml().find(L"<Radius>2.000000</Radius>"), std::wstring::npos);
  EXPECT_EQ(AliasRow(nullptr).ToXml(L"a", L"<raw>"),
            L"<tab_Aliases a=\"<raw>\"><Alias></Alias><Id></Id></tab_Aliases>");
}

// Reals keep a point whatever locale the program runs in (a comma would break the statement).
TEST(RowStatementTexts, RealsIgnoreTheProcessLocale) {
  struct Comma : std::numpunct<wchar_t> {
    wchar_t do_decimal_point() const override { return L','; }
  };
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
  const std::wstring text = RowSql::FormatReal(1.25);
  std::wostringstream probe;
  probe << 1.25;
  std::locale::global(previous);
  EXPECT_EQ(probe.str(), L"1,25");  // the global locale was in force
  EXPECT_EQ(text, L"1.250000");
}

TEST(RowSelect, RewritesOnlyTheExactSelectStarHead) {
  TempDatabase file;
  file.Exec(
      "insert into tab_Aliases values('Second','Id2');insert into tab_Aliases(Alias) values('NullId');");
  Database database(file.WidePath());
  EXPECT_EQ(AliasRow(&database, Statement{L"SELECT * FROM tab_Aliases where Alias='Second'"}).Id, L"Id2");
  // Not the head: runs unchanged, columns still read by position.
  EXPECT_EQ(AliasRow(&database, Statement{L"select  * from tab_Aliases where Alias='Second'"}).Id, L"Id2");
  EXPECT_EQ(AliasRow(&database, Statement{L"select Id,Alias from tab_Aliases where Alias='Second'"}).Alias,
            L"Id2");
  // A NULL text reads as empty; no row leaves the row cleared and new.
  const AliasRow nullId(&database, L"NullId");
  EXPECT_FALSE(nullId.NewObject);
  EXPECT_EQ(nullId.Id, L"");
  const AliasRow missing(&database, Statement{L"select * from tab_Aliases where Alias='none'"});
  EXPECT_TRUE(missing.NewObject);
  EXPECT_EQ(missing.Alias, L"");
}

TEST(RowKeys, KeyConstructorsAndUpdateMovingTheKey) {
  TempDatabase file;
  file.Exec(
      "insert into tab_Antennas(Id,Name,Radius,CmrId) values('O''Brien','n',1.5,7);"
      "insert into tab_ElectricParameters values('O''Brien',1,2,1.0,2.0,3.0);");
  Database database(file.WidePath());
  AntennaRow antenna(&database, std::wstring(L"O'Brien"));
  ASSERT_FALSE(antenna.NewObject);
  EXPECT_EQ(antenna.Name, L"n");
  EXPECT_DOUBLE_EQ(antenna.Radius, 1.5);
  EXPECT_EQ(antenna.CmrId, 7);
  EXPECT_EQ(antenna.Description, L"");  // NULL

  antenna.Id = L"Moved";
  antenna.Update(L"O'Brien");
  EXPECT_TRUE(AntennaRow(&database, std::wstring(L"O'Brien")).NewObject);
  EXPECT_FALSE(AntennaRow(&database, std::wstring(L"Moved")).NewObject);

  AntennaRow missing(&database, std::wstring(L"nobody"));
  EXPECT_TRUE(missing.NewObject);
  missing.Id = L"nobody";
  EXPECT_GT(missing.Save(), 0);  // a missing key is inserted by Save
  EXPECT_FALSE(AntennaRow(&database, std::wstring(L"nobody")).NewObject);

  const CalibrationEntry entry(&database, L"O'Brien", 1, 2);
  EXPECT_DOUBLE_EQ(entry.Offsets.Du, 3.0);
  EXPECT_TRUE(entry.Variations.NewObject);
  const CalibrationEntry empty;
  EXPECT_EQ(Open(empty.Offsets).GetDatabase(), nullptr);
}

}  // namespace
}  // namespace AntennaDb

namespace AntennaDb {
namespace {

// The statements that run are the literal texts: a real travels with six decimals ("%f", far
// below the millimetre offsets' own precision), and texts keep every apostrophe and control
// character; a NUL ends the statement inside its literal and SQLite refuses it.
TEST(RowValues, RealsTravelWithSixDecimalsAndTextsComeBackIntact) {
  TempDatabase file;
  Database database(file.WidePath());
  ElectricParametersRow offsets(&database);
  offsets.Id = L"it's\t\x01\x1f\n'A'";
  offsets.CalibrationType = 1;
  offsets.Freq = 2;
  offsets.Dn = 0.0000004;
  offsets.De = 1.23456789;
  offsets.Du = -98765.4321012;
  ASSERT_GT(offsets.Save(), 0);
  offsets.De = 2.000000449;
  ASSERT_EQ(offsets.Save(), 0);
  const ElectricParametersRow read(&database, offsets.Id, 1, 2);
  ASSERT_FALSE(read.NewObject);
  EXPECT_EQ(read.Id, offsets.Id);
  EXPECT_EQ(read.Dn, 0.0);
  EXPECT_EQ(read.De, 2.0);
  EXPECT_EQ(read.Du, -98765.432101);

  ElectricParametersRow withNul(&database);
  withNul.Id = std::wstring(L"B\0C", 3);
  EXPECT_EQ(withNul.Save(), -1);
  EXPECT_EQ(CountRows(file, Open<ElectricParametersRow>::kTable), 1u);
}

}  // namespace
}  // namespace AntennaDb
