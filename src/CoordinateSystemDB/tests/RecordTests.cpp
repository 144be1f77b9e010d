/*
 * Checks the records of the catalogue's tables: loading by key, by statement or from a row, then
 * insert, update, erase, XML and the SQL text they send. The isNew flag steers a record: a lookup
 * that finds nothing leaves it 1, a load or an insert into its own database sets it 0, Save
 * chooses insert or update by it, and Erase leaves the table alone while it is 1. Tests that need
 * rows work on a temporary catalogue; those that compare failed statements use a database without
 * tables, where StatementLog collects them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

#include "CatalogueTestSupport.h"
#include "CoordinateSystemDB/CsDb/CoordinateSystems.h"
#include "CoordinateSystemDB/CsDb/Ellipsoids.h"
#include "CoordinateSystemDB/CsDb/GeographicAreas.h"
#include "CoordinateSystemDB/CsDb/Languages.h"
#include "CoordinateSystemDB/CsDb/LocalizedNames.h"
#include "CoordinateSystemDB/CsDb/PrimeMeridians.h"
#include "CoordinateSystemDB/CsDb/TransformationValues.h"
#include "CoordinateSystemDB/CsDb/Transformations.h"
#include "CoordinateSystemDB/CsDb/UnitOfMeasure.h"
#include "CoordinateSystemDB/CsDb/CoordinateAxesNames.h"
#include "CoordinateSystemDB/CsDb/CoordinateSystemGroups.h"
#include "CoordinateSystemDB/CsDb/CoordinateSystemTypes.h"
#include "CoordinateSystemDB/CsDb/LocalizedAbbreviations.h"
#include "CoordinateSystemDB/CsDb/TransformationModels.h"
#include "CoordinateSystemDB/CsDb/TransformationParameters.h"
#include "CoordinateSystemDB/CsDb/UnitTypes.h"

namespace {

using CatalogueTests::TempCatalogue;

class Records : public ::testing::Test {
 protected:
  TempCatalogue catalogue;
  // Declared after the catalogue because it opens that file; being destroyed first, it is closed
  // before the folder is deleted.
  Database database{catalogue.path()};
};

// Reals stand as "%f" writes them: six decimals, bare in an insert, quoted in an update, and so
// in the XML; what is stored is what the six decimals say.
TEST_F(Records, RealsCarrySixDecimalsThroughInsertUpdateAndXml) {
  CsDb::TransformationValues value(&database);
  value.TransformationID = L"TRF_X";
  value.TransformationModelID = L"MDL_HELMERT";
  value.TransformationParameterID = L"PAR_X_AXIS_ROTATION";
  // "%f" turns 0.0000004 into 0.000000, so the row holds 0.
  value.DoubleValue = 4e-7;
  ASSERT_NE(value.Insert(), 0);
  EXPECT_EQ(value.isNew, 0);
  // All three key columns are given to find the row again.
  CsDb::TransformationValues loaded(&database, L"TRF_X", L"MDL_HELMERT", L"PAR_X_AXIS_ROTATION");
  EXPECT_EQ(loaded.isNew, 0);
  EXPECT_EQ(loaded.DoubleValue, 0.0);

  // Written as 0.003353. A fresh record reads it back below, so the check sees the stored value
  // and not this member.
  loaded.DoubleValue = 0.0033528106647474807;
  loaded.Update();
  EXPECT_EQ(
      CsDb::TransformationValues(&database, L"TRF_X", L"MDL_HELMERT", L"PAR_X_AXIS_ROTATION").DoubleValue,
      0.003353);
  EXPECT_NE(loaded.ToXml().find(L"<DoubleValue>0.003353</DoubleValue>"), std::wstring::npos);
  loaded.DoubleValue = 6378137.0;
  EXPECT_NE(loaded.ToXml().find(L"<DoubleValue>6378137.000000</DoubleValue>"), std::wstring::npos);
  // NaN has no decimals to print, so the element holds the bare word.
  loaded.DoubleValue = std::numeric_limits<double>::quiet_NaN();
  EXPECT_NE(loaded.ToXml().find(L"<DoubleValue>nan</DoubleValue>"), std::wstring::npos);

  CsDb::UnitOfMeasure unit(&database);
  unit.UnitID = L"ARC_SECOND";
  // Rounded to six decimals this becomes 0.000005, so a small factor keeps just one digit.
  unit.ConversionFactor = 0.0000048481368;
  unit.Save();
  // The key is wrapped in std::wstring because a bare wide literal selects the constructor that
  // takes a statement.
  EXPECT_EQ(CsDb::UnitOfMeasure(&database, std::wstring(L"ARC_SECOND")).ConversionFactor, 0.000005);
  unit.ConversionFactor = 0.3048;
  EXPECT_NE(unit.ToXml().find(L"<ConversionFactor>0.304800</ConversionFactor>"), std::wstring::npos);
}

// Texts stand as quoted literals after EscapeSql: apostrophes and control characters are stored
// and read back as they were; a NUL ends the statement inside its literal and SQLite refuses it.
TEST_F(Records, TextsWithApostrophesAndControlCharactersComeBack) {
  CsDb::Ellipsoids ellipsoid(&database);
  ellipsoid.EllipsoidID = L"ELL_O'X";
  // Holds apostrophes, a tab, a line feed and the characters 1, 31 and 127, the kinds that quoting
  // or escaping could lose.
  ellipsoid.Remarks = L"it's\t\n\x01\x1f\x7f 'quoted'";
  ellipsoid.Insert();
  const CsDb::Ellipsoids read(&database, std::wstring(L"ELL_O'X"));
  EXPECT_EQ(read.isNew, 0);
  EXPECT_EQ(read.Remarks, L"it's\t\n\x01\x1f\x7f 'quoted'");

  CsDb::Ellipsoids withNul(&database);
  // The length is given because a plain literal would end at the NUL: five characters, the NUL and
  // one more make 7.
  withNul.EllipsoidID = std::wstring(L"ELL_A\0B", 7);
  withNul.Insert();
  Query count(database);
  // No row, not even one cut off at 'ELL_A', may be left behind.
  EXPECT_EQ(count.QueryInt(L"select count(*) from Ellipsoids where EllipsoidID like 'ELL_A%'"), 0);
}

// A failed insert is left to the error sink: the record is no longer new and the result is the
// connection's last insert row id.
TEST_F(Records, AFailedInsertStillMakesTheRecordNotNew) {
  CsDb::Ellipsoids duplicate(&database);
  duplicate.EllipsoidID = L"ELL_WGS84";  // the key exists
  // The fixture's rows went in through another connection, so this one's last row id is still 0.
  EXPECT_EQ(duplicate.Insert(), 0);     // nothing inserted on this connection yet
  EXPECT_EQ(duplicate.isNew, 0);
  Database other(catalogue.file("other.db3"));
  // Inserting into another database leaves the flag at 1, whereas the plain Insert above cleared
  // it although it failed as well.
  duplicate.isNew = 1;
  EXPECT_EQ(duplicate.Insert(other), 0);  // no such table there
  EXPECT_EQ(duplicate.isNew, 1);
}

// Keeps the statement of every failed query, as the catalogue's error sink would log it.
class StatementLog : public IError {
 public:
  // Copies the statement while the query is at hand; the order of the list is the order of the
  // failures.
  void error(Database&, Query& query, const std::wstring&) override {
    statements.push_back(query.GetLastQuery());
  }
  void error(Database&, const std::wstring&) override {}
  std::vector<std::wstring> statements;
};

TEST_F(Records, AFailedStatementCarriesItsValuesAsLiterals) {
  StatementLog log;
  Database empty(catalogue.file("empty.db3"), &log);  // no tables: every statement fails
  CsDb::Ellipsoids ellipsoid(&empty, std::wstring(L"ELL_O'X"));
  // The key is set by hand, since the failed lookup loaded nothing.
  ellipsoid.EllipsoidID = L"ELL_O'X";
  ellipsoid.SemiMajorAxis = 6378137.0;
  ellipsoid.Flattening = 0.0033528106647474805;
  ellipsoid.Editable = -1;
  ellipsoid.Remarks = L"a<b";
  EXPECT_EQ(ellipsoid.Insert(), 0);
  // Erase sends no statement for a new record, so the flag has to be 0 here.
  ellipsoid.isNew = 0;
  // The given key goes into the where clause and the member into the set list, which is how a row
  // gets a new key.
  ellipsoid.Update(L"ELL_OLD");
  ellipsoid.Erase();
  CsDb::LocalizedNames name(&empty, L"CS'1", L"en-US");

  // One text for each step above, in order: select, insert, update, delete, select. Reals stand
  // bare in the insert and quoted in the update, integers bare in both, and an apostrophe in a key
  // is doubled.
  const std::vector<std::wstring> expected = {
      L"select EllipsoidID,SemiMajorAxis,Flattening,Editable,InformationSource,Remarks,RevisionDate "
      L"from Ellipsoids where EllipsoidID='ELL_O''X'",
      L"insert into Ellipsoids(EllipsoidID,SemiMajorAxis,Flattening,Editable,InformationSource,Remarks,"
      L"RevisionDate) values('ELL_O''X', 6378137.000000, 0.003353, -1, '', 'a<b', '')",
      L"update Ellipsoids set EllipsoidID='ELL_O''X', SemiMajorAxis='6378137.000000', "
      L"Flattening='0.003353', Editable=-1, InformationSource='', Remarks='a<b', "
      L"RevisionDate='' where EllipsoidID='ELL_OLD'",
      L"delete from Ellipsoids where EllipsoidID='ELL_O''X'",
      L"select ObjectID,LanguageID,LocalizedName from LocalizedNames where ObjectID='CS''1' and "
      L"LanguageID='en-US'"};
  EXPECT_EQ(log.statements, expected);
}

TEST_F(Records, AreaBoundsCarrySixDecimalsInInsertUpdateAndXml) {
  StatementLog log;
  Database empty(catalogue.file("empty.db3"), &log);
  CsDb::GeographicAreas area(&empty);
  area.AreaID = L"AREA_1";
  area.IsoNCode = 2147483647;
  area.SouthBoundLat = 12.3456789;
  area.NorthBoundLat = -0.5;
  area.WestBoundLon = 180;
  // A negative flag must come out as a number with its sign.
  area.Editable = -56;
  EXPECT_EQ(area.Insert(), 0);
  area.Update(L"AREA_0");
  // The empty constructor queries nothing, so the insert and the update are the only two
  // statements; both are indexed next.
  ASSERT_EQ(log.statements.size(), 2u);
  EXPECT_EQ(log.statements[0],
            L"insert into GeographicAreas(AreaID,IsoA2Code,IsoA3Code,IsoNCode,SouthBoundLat,NorthBoundLat,"
            L"WestBoundLon,EastBoundLon,PolygonFileName,Editable,InformationSource,RevisionDate,Remarks) "
            L"values('AREA_1', '', '', 2147483647, 12.345679, -0.500000, 180.000000, 0.000000, '', -56, '', '', '')");
  EXPECT_EQ(log.statements[1],
            L"update GeographicAreas set AreaID='AREA_1', IsoA2Code='', IsoA3Code='', IsoNCode=2147483647, "
            L"SouthBoundLat='12.345679', NorthBoundLat='-0.500000', WestBoundLon='180.000000', "
            L"EastBoundLon='0.000000', PolygonFileName='', Editable=-56, InformationSource='', RevisionDate='', "
            L"Remarks='' where AreaID='AREA_0'");
  const std::wstring xml = area.ToXml();
  for (const wchar_t* element : {L"<SouthBoundLat>12.345679</SouthBoundLat>", L"<NorthBoundLat>-0.500000</NorthBoundLat>",
                                 L"<WestBoundLon>180.000000</WestBoundLon>", L"<EastBoundLon>0.000000</EastBoundLon>",
                                 L"<IsoNCode>2147483647</IsoNCode>"}) {
    EXPECT_NE(xml.find(element), std::wstring::npos) << element;
  }

  // Stored and read back: the bound comes back with its six decimals.
  CsDb::GeographicAreas stored(&database);
  stored.AreaID = L"AREA_2";
  stored.EastBoundLon = 12.3456789;
  ASSERT_NE(stored.Insert(), 0);
  // 12.3456789 went in as 12.345679, the same decimal number as the literal, so exact comparison
  // holds.
  EXPECT_EQ(CsDb::GeographicAreas(&database, std::wstring(L"AREA_2")).EastBoundLon, 12.345679);
}

TEST_F(Records, KeyConstructorUpdateAndEraseUseTheKeyColumnsOnly) {
  CsDb::CoordinateSystems system(&database, L"CS_O'Neill", L"");
  ASSERT_EQ(system.isNew, 0);
  EXPECT_EQ(system.CoordinateSystemType, L"Grid");
  // The ID alone is not enough: 'CSP_UTM' exists with zone '31N' only.
  EXPECT_EQ(CsDb::CoordinateSystems(&database, L"CSP_UTM", L"other").isNew, 1);

  // The new zone is set in the member and the old key is passed to Update; a lookup by the old key
  // then finds nothing.
  system.CoordinateSystemZN = L"Z1";
  system.Update(L"CS_O'Neill", L"");  // moves the row to the new key
  EXPECT_EQ(CsDb::CoordinateSystems(&database, L"CS_O'Neill", L"").isNew, 1);
  CsDb::CoordinateSystems moved(&database, L"CS_O'Neill", L"Z1");
  EXPECT_EQ(moved.isNew, 0);
  moved.Erase();
  EXPECT_EQ(CsDb::CoordinateSystems(&database, L"CS_O'Neill", L"Z1").isNew, 1);

  CsDb::CoordinateSystems fresh(&database);
  // With its empty zone this key matches an existing row, so a delete sent for the new record
  // would show in the check below.
  fresh.CoordinateSystemID = L"CSG_WGS_84";
  fresh.Erase();  // a new record deletes nothing
  EXPECT_EQ(CsDb::CoordinateSystems(&database, L"CSG_WGS_84", L"").isNew, 0);
}

TEST_F(Records, SaveInsertsNewRecordsAndUpdatesLoadedOnes) {
  CsDb::LocalizedNames name(&database, L"CSP_UTM", L"fr-FR");
  // Nothing was found, so the record is new and Save will insert.
  ASSERT_EQ(name.isNew, 1);
  name.ObjectID = L"CSP_UTM";
  name.LanguageID = L"fr-FR";
  name.LocalizedName = L"UTM (fr)";
  name.Save();
  CsDb::LocalizedNames loaded(&database, L"CSP_UTM", L"fr-FR");
  EXPECT_EQ(loaded.LocalizedName, L"UTM (fr)");
  loaded.LocalizedName = L"UTM française";
  // A loaded record has isNew 0, so this updates the row instead of inserting a second one under
  // the same key.
  loaded.Save();
  EXPECT_EQ(CsDb::LocalizedNames(&database, L"CSP_UTM", L"fr-FR").LocalizedName, L"UTM française");
  // Same object, other language: the update must match both key columns and leave this row alone.
  EXPECT_EQ(CsDb::LocalizedNames(&database, L"CSP_UTM", L"en-US").LocalizedName, L"UTM");
}

TEST_F(Records, FlagsKeepTheirLowEightBitsAndNullsReadAsEmpty) {
  Query query(database);
  ASSERT_TRUE(query.execute(L"insert into Languages values('xx', NULL, NULL, 255), ('yy', 'Y', 'Y', 256)"));
  const CsDb::Languages xx(&database, std::wstring(L"xx"));
  // 255 is eight set bits, which read as a signed byte is -1; 256 has its lowest eight bits clear
  // and gives 0 below.
  EXPECT_EQ(xx.Supported, -1);
  EXPECT_EQ(xx.EnglishName, L"");
  EXPECT_EQ(CsDb::Languages(&database, std::wstring(L"yy")).Supported, 0);
  EXPECT_NE(xx.ToXml().find(L"<Supported>-1</Supported>"), std::wstring::npos);
}

TEST_F(Records, SelectStarReadsTheRecordsColumnsWhateverTheTableOrder) {
  Query query(database);
  // A catalogue whose table keeps its columns in another order than the record.
  ASSERT_TRUE(query.execute(L"drop table PrimeMeridians"));
  // Remarks stands first and the ID second, so reading by position would mix up the two.
  ASSERT_TRUE(query.execute(
      L"create table PrimeMeridians(Remarks text, PrimeMeridianID text primary key, "
      L"GreenwichLongitude real, Editable integer, InformationSource text, RevisionDate text)"));
  ASSERT_TRUE(query.execute(
      L"insert into PrimeMeridians values('note', 'PM_PARIS', 0.04079234433198, 1, 'IGN', '')"));
  // Both spellings of the keyword are rewritten: "select * " becomes the record's own column list,
  // which puts the values in the order the record reads.
  for (const wchar_t* sql : {L"select * from PrimeMeridians where PrimeMeridianID='PM_PARIS'",
                             L"SELECT * from PrimeMeridians where PrimeMeridianID='PM_PARIS'"}) {
    const CsDb::PrimeMeridians meridian(&database, sql);
    EXPECT_EQ(meridian.PrimeMeridianID, L"PM_PARIS") << sql;
    // The value was inserted by a plain statement and keeps all its digits; the cut to six
    // decimals happens when a record writes.
    EXPECT_EQ(meridian.GreenwichLongitude, 0.04079234433198);
    EXPECT_EQ(meridian.Remarks, L"note");
    EXPECT_EQ(meridian.isNew, 0);
  }
  // Without the blank there is no rewrite: the table's own order is read.
  const CsDb::PrimeMeridians raw(&database, L"select *from PrimeMeridians");
  // A key held in a wide string is looked up as a key.
  EXPECT_EQ(CsDb::PrimeMeridians(&database, std::wstring(L"PM_PARIS")).Remarks, L"note");
  // The table's first column, Remarks, lands in the record's first member.
  EXPECT_EQ(raw.PrimeMeridianID, L"note");
  EXPECT_EQ(CsDb::PrimeMeridians::SelectAllText(),
            L"select PrimeMeridianID,GreenwichLongitude,Editable,InformationSource,RevisionDate,Remarks from "
            L"PrimeMeridians");
  EXPECT_EQ(CsDb::Transformations::GetColumnCount(), 16);
  EXPECT_EQ(CsDb::GeographicAreas::GetColumnCount(), 13);
}

// Every table's statement names its columns in the order the rows are read in; a record's
// first Clear (here, its empty constructor's) sets it.
template <typename Record>
std::wstring SelectAllTextAfterAClear() {
  // With a null database the constructor sends no query; the object is made only for the clearing
  // it does.
  const Record cleared(nullptr);
  return Record::SelectAllText();
}

TEST(RecordStatements, EachTableSelectsItsColumnsInRowOrder) {
  // Each pair holds the actual text and the expected one. A column added or moved in a record
  // changes both the text and the row order and has to be followed here.
  const std::pair<std::wstring, std::wstring> cases[] = {
      {SelectAllTextAfterAClear<CsDb::CoordinateSystems>(),
       L"select CoordinateSystemID,CoordinateSystemZN,BaseSystemID,BaseSystemZN,CoordinateSystemType,"
       L"CoordinateAxesName,ProjectionID,EllipsoidID,PrimeMeridianID,GroupID,AreaID,Editable,InformationSource,"
       L"RevisionDate,Remarks from CoordinateSystems"},
      {SelectAllTextAfterAClear<CsDb::CoordinateAxesNames>(), L"select CoordinateAxesName,Remarks from CoordinateAxesNames"},
      {SelectAllTextAfterAClear<CsDb::CoordinateSystemTypes>(),
       L"select CoordinateSystemType,Remarks from CoordinateSystemTypes"},
      {SelectAllTextAfterAClear<CsDb::Ellipsoids>(),
       L"select EllipsoidID,SemiMajorAxis,Flattening,Editable,InformationSource,Remarks,RevisionDate from "
       L"Ellipsoids"},
      {SelectAllTextAfterAClear<CsDb::Languages>(), L"select LanguageID,EnglishName,NativeName,Supported from Languages"},
      {SelectAllTextAfterAClear<CsDb::LocalizedNames>(), L"select ObjectID,LanguageID,LocalizedName from LocalizedNames"},
      {SelectAllTextAfterAClear<CsDb::CoordinateSystemGroups>(),
       L"select GroupID,ParentGroup,AreaID,Editable,InformationSource,RevisionDate,Remarks from "
       L"CoordinateSystemGroups"},
      {SelectAllTextAfterAClear<CsDb::GeographicAreas>(),
       L"select AreaID,IsoA2Code,IsoA3Code,IsoNCode,SouthBoundLat,NorthBoundLat,WestBoundLon,EastBoundLon,"
       L"PolygonFileName,Editable,InformationSource,RevisionDate,Remarks from GeographicAreas"},
      {SelectAllTextAfterAClear<CsDb::Transformations>(),
       L"select TransformationID,TransformationModelID,SourceCoordinateSystemID,SourceCoordinateSystemZN,"
       L"SourceVerticalSystemID,SourceVerticalSystemZN,TargetCoordinateSystemID,TargetCoordinateSystemZN,"
       L"TargetVerticalSystemID,TargetVerticalSystemZN,AreaID,Editable,Preferable,InformationSource,Remarks,"
       L"RevisionDate from Transformations"},
      {SelectAllTextAfterAClear<CsDb::TransformationModels>(),
       L"select TransformationModelID,Editable,InformationSource,Remarks,RevisionDate from TransformationModels"},
      {SelectAllTextAfterAClear<CsDb::TransformationParameters>(),
       L"select TransformationModelID,TransformationParameterID,UnitType,Editable,ParameterOrder from "
       L"TransformationParameters"},
      {SelectAllTextAfterAClear<CsDb::TransformationValues>(),
       L"select TransformationID,TransformationModelID,TransformationParameterID,DoubleValue,StringValue,Editable "
       L"from TransformationValues"},
      {SelectAllTextAfterAClear<CsDb::UnitTypes>(), L"select UnitType,Remarks from UnitTypes"},
      {SelectAllTextAfterAClear<CsDb::UnitOfMeasure>(),
       L"select UnitID,ConversionFactor,UnitType,Editable,InformationSource,Remarks,RevisionDate from UnitOfMeasure"},
      {SelectAllTextAfterAClear<CsDb::LocalizedAbbreviations>(),
       L"select ObjectID,LanguageID,LocalizedAbbreviation from LocalizedAbbreviations"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// The localized-text records are plain classes like the others: their text column is a member of
// their own, after the key.
TEST(RecordStatements, LocalizedTextRecordsHoldTheirColumnsThemselves) {
  // A pointer to an inherited member has the base class in its type, so the match proves that the
  // column is declared in the class itself.
  EXPECT_TRUE((std::is_same_v<decltype(&CsDb::LocalizedNames::LocalizedName), std::wstring CsDb::LocalizedNames::*>));
  EXPECT_TRUE((std::is_same_v<decltype(&CsDb::LocalizedAbbreviations::LocalizedAbbreviation),
                              std::wstring CsDb::LocalizedAbbreviations::*>));
  EXPECT_FALSE(std::is_polymorphic_v<CsDb::LocalizedNames>);
  CsDb::LocalizedNames name(nullptr);
  name.ObjectID = L"CS";
  name.LanguageID = L"en-US";
  name.LocalizedName = L"A & B";
  EXPECT_EQ(name.ToXml(), L"<LocalizedNames><ObjectID>CS</ObjectID><LanguageID>en-US</LanguageID>"
                          L"<LocalizedName>A &amp; B</LocalizedName></LocalizedNames>");
}

// Texts are escaped; the attribute's name and value stand as they are given.
TEST_F(Records, XmlEscapesValuesButNotTheAttribute) {
  CsDb::Ellipsoids ellipsoid(&database);
  ellipsoid.EllipsoidID = L"E<1>";
  ellipsoid.Remarks = L"a & \"b\"";
  ellipsoid.SemiMajorAxis = 6378137;
  // Members left unset are written too: a real as 0.000000, the flag as 0 and a text as an empty
  // element.
  EXPECT_EQ(ellipsoid.ToXml(),
            L"<Ellipsoids><EllipsoidID>E&lt;1&gt;</EllipsoidID><SemiMajorAxis>6378137.000000</SemiMajorAxis>"
            L"<Flattening>0.000000</Flattening><Editable>0</Editable><InformationSource></InformationSource>"
            L"<Remarks>a &amp; &quot;b&quot;</Remarks><RevisionDate></RevisionDate></Ellipsoids>");
  // 12 is the length of the opening tag without an attribute, ten letters and two brackets, so
  // everything after it must be the same with and without one.
  EXPECT_EQ(ellipsoid.ToXml(L"id", L"x\"y"), L"<Ellipsoids id=\"x\"y\">" + ellipsoid.ToXml().substr(12));
  EXPECT_EQ(ellipsoid.ToXml(L"a b", L"1"), L"<Ellipsoids a b=\"1\">" + ellipsoid.ToXml().substr(12));
}

TEST_F(Records, RowConstructorReadsFromItsFirstColumn) {
  Query query(database);
  ASSERT_NE(query.get_result(L"select 'skipped', ObjectID, LanguageID, LocalizedName from LocalizedNames "
                             L"where ObjectID='CSP_UTM'"),
            nullptr);
  // The result has to be moved onto its first row before a record can read from it.
  ASSERT_TRUE(query.NextRow());
  // 1 is the zero-based index of the first column to read: index 0 holds 'skipped', and ObjectID
  // to LocalizedName follow at 1 to 3.
  const CsDb::LocalizedNames name(&database, query, 1);
  EXPECT_EQ(name.ObjectID, L"CSP_UTM");
  EXPECT_EQ(name.LocalizedName, L"UTM");
  EXPECT_EQ(name.isNew, 0);
  query.ReleaseResult();
}

}  // namespace
