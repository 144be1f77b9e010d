/*
 * Holds the SQL that lays out a new general file and a new per-map file, the geodetic types a new
 * map starts with, and two coordinate transform scripts. MapConfig hands the map list to the SqlDb
 * base, and MapDb::CreateSchema then adds the default rows, the last being the map's own Maps row,
 * because that row refers to a coordinate system by foreign key. The lists are built on first use
 * and shared by reference. SQLite acts on the foreign keys only on a connection that has
 * foreign_keys switched on.
 */
#include "MapDatabase/Stores/MapDatabaseSchema.h"

namespace MapsDb {

// An index must follow its table in the list, or its statement fails. SQLite does not look for a
// foreign key's parent table when it creates the child, but parents still come first here, which
// is also the order in which rows have to be inserted: CoordSystems, then Maps, then Objects.
// Deleting a Maps row removes its Objects rows, while a coordinate system that a map still uses
// cannot be deleted.
const std::vector<const char*>& GeneralCreationStatements() {
  // The declared types steer SQLite only loosely. Lengths such as BLOB(16) are not enforced, so
  // the code that binds the values has to keep identifiers at 16 bytes. CHAR(1) columns have text
  // affinity, so a number 1 bound to MapType is stored as the text '1'. A coordinate system is
  // unique by Sys, Zone, VSys and VZone together; its Name is not part of that key, and an empty
  // zone counts as a value like any other. Map names are compared by case, so "Site" and "site"
  // are two maps here.
  static const std::vector<const char*> statements = {
      R"sql(CREATE TABLE [Params]([ObjID] BLOB(16) NOT NULL,[Name] NVARCHAR NOT NULL,[Type] INT NOT NULL,[Size] INT NOT NULL, [Value] BLOB NULL,CONSTRAINT [pk_Params] PRIMARY KEY([ObjID],[Name])))sql",
      R"sql(CREATE TABLE CoordSystems([ID] BLOB(16) UNIQUE NOT NULL PRIMARY KEY,[Name] NVARCHAR NOT NULL,[Sys] NVARCHAR NOT NULL,[Zone] NVARCHAR NOT NULL,[VSys] NVARCHAR NOT NULL,[VZone] NVARCHAR NOT NULL,[CoordSysType] CHAR(1) NOT NULL,[CTime] REAL NOT NULL,[Transform] NVARCHAR NOT NULL))sql",
      R"sql(CREATE UNIQUE INDEX [ind_CoordSys] ON [CoordSystems]([Sys] ASC,[Zone] ASC,[VSys] ASC,[VZone] ASC))sql",
      R"sql(CREATE TABLE [Maps]([ID] BLOB(16) NOT NULL PRIMARY KEY,[Name] NVARCHAR NOT NULL,[CTime] REAL NOT NULL,[ATime] REAL NOT NULL,[BriefName] NVARCHAR NULL,[MapType] CHAR(1) NOT NULL,[Current] CHAR(1) NOT NULL,[CoordSysID] BLOB(16) NOT NULL,[Scale] REAL NOT NULL,[CentreR1] REAL NOT NULL,[CentreR2] REAL NOT NULL,CONSTRAINT fk_Maps_CoordSys FOREIGN KEY ([CoordSysID]) REFERENCES [CoordSystems]([ID]) ON DELETE RESTRICT ON UPDATE CASCADE))sql",
      R"sql(CREATE UNIQUE INDEX [ind_Maps_Name] ON [Maps]([Name] ASC))sql",
      R"sql(CREATE TABLE [Objects]([ID] BLOB(16) NOT NULL PRIMARY KEY,[MapID] BLOB(16) NOT NULL,[Name] NVARCHAR NOT NULL,[OType] INT NOT NULL,[CTime] REAL NOT NULL,[Data] BLOB NULL,CONSTRAINT fk_Objects_MapID FOREIGN KEY ([MapID]) REFERENCES [Maps]([ID]) ON DELETE CASCADE))sql",
      R"sql(CREATE INDEX [ind_Objects_OType] ON [Objects] ([OType]))sql",
      R"sql(CREATE INDEX [ind_Objects_Name] ON [Objects] ([Name]))sql",
  };
  return statements;
}

// Rows hang in a chain that starts at Maps: deleting a map row cascades to its Layers, from there
// to GeometryObjects, and from these to Coords, ObjectSets, GeomObjectInfo and SpectrumTests with
// their measurements. RESTRICT breaks the chain in two places. A geometry object cannot go while a
// Resources row names it, nor while it, or one of its coordinates, serves as the base of a Coords
// row that stays. Code that deletes objects has to clear such rows first.
const std::vector<const char*>& MapCreationStatements() {
  // Keys worth knowing before inserting: LayerNum is unique within one map, not across maps.
  // Geodetic type names ignore the case of ASCII letters, so "stake" collides with "Stake".
  // ObjectSets includes ObjNum in its key, so one object can stand in a set twice under different
  // numbers. A nullable reference such as StyleID skips the foreign key check only when it is
  // NULL. Params has no foreign key on ObjID, so no cascade reaches its rows.
  static const std::
      vector<const char*>
          statements =
              {
                  R"sql(CREATE TABLE [Antennas]([ID] NVARCHAR(32) NOT NULL PRIMARY KEY))sql",
                  R"sql(CREATE TABLE [Styles]([ID] BLOB(16) NOT NULL,[Name] NVARCHAR(32) NOT NULL,[Font] NVARCHAR(32) NOT NULL,[Line] NVARCHAR(32) NOT NULL,[Color] INT NOT NULL,[Flags] INT NOT NULL DEFAULT 65535,CONSTRAINT [pk_Styles] PRIMARY KEY([ID] ASC)))sql",
                  R"sql(CREATE TABLE CoordSystems([ID] BLOB(16) UNIQUE NOT NULL PRIMARY KEY,[Name] NVARCHAR NOT NULL,[Sys] NVARCHAR NOT NULL,[Zone] NVARCHAR NOT NULL,[VSys] NVARCHAR NOT NULL,[VZone] NVARCHAR NOT NULL,[CoordSysType] CHAR(1) NOT NULL,[CTime] REAL NOT NULL,[Transform] NVARCHAR NOT NULL))sql",
                  R"sql(CREATE UNIQUE INDEX [ind_CoordSys] ON [CoordSystems]([Sys] ASC,[Zone] ASC,[VSys] ASC,[VZone] ASC))sql",
                  R"sql(CREATE TABLE [Maps]([ID] BLOB(16) NOT NULL PRIMARY KEY,[Name] NVARCHAR NOT NULL,[CTime] REAL NOT NULL,[ATime] REAL NOT NULL,[BriefName] NVARCHAR NULL,[MapType] CHAR(1) NOT NULL,[Current] CHAR(1) NOT NULL,[CoordSysID] BLOB(16) NOT NULL,[Scale] REAL NOT NULL,[CentreR1] REAL NOT NULL,[CentreR2] REAL NOT NULL,CONSTRAINT fk_Maps_CoordSys FOREIGN KEY ([CoordSysID]) REFERENCES [CoordSystems]([ID]) ON DELETE RESTRICT ON UPDATE CASCADE))sql",
                  R"sql(CREATE UNIQUE INDEX [ind_Maps_Name] ON [Maps]([Name] ASC))sql",
                  R"sql(CREATE TABLE [Layers]([ID] BLOB(16) NOT NULL PRIMARY KEY,[Name] NVARCHAR NOT NULL,[CTime] REAL NOT NULL,[MapID] BLOB(16) NOT NULL,[LayerNum] INT NOT NULL,[LayerType] CHAR(1) NOT NULL,[State] INT NOT NULL,[StyleID] BLOB(16) NULL,[CoordSysID] BLOB(16) NOT NULL,CONSTRAINT [fk_Layers_Maps] FOREIGN KEY ([MapID]) REFERENCES Maps([ID]) ON DELETE CASCADE,CONSTRAINT [fk_Layers_Styles] FOREIGN KEY ([StyleID]) REFERENCES Styles([ID]) ON DELETE RESTRICT,CONSTRAINT [fk_Layers_CoordSys] FOREIGN KEY ([CoordSysID]) REFERENCES CoordSystems([ID]) ON DELETE RESTRICT ON UPDATE CASCADE))sql",
                  R"sql(CREATE UNIQUE INDEX [ind_Layer_Map_Num] ON [Layers]([MapID] ASC,[LayerNum] ASC))sql",
                  R"sql(CREATE TABLE [GeodeticTypes]([ID] BLOB(16) NOT NULL PRIMARY KEY,[Name] NVARCHAR NOT NULL,CTime REAL NOT NULL,[StyleID] BLOB(16) NULL,CONSTRAINT [fk_GeodeticTypes_Styles] FOREIGN KEY ([StyleID]) REFERENCES Styles([ID]) ON DELETE RESTRICT))sql",
                  R"sql(CREATE UNIQUE INDEX [ind_GeodeticTypes_Name] ON [GeodeticTypes]([Name] COLLATE NOCASE))sql",
                  R"sql(CREATE TABLE GeometryObjects([ID] BLOB(16) NOT NULL PRIMARY KEY,[Name] NVARCHAR(32) NOT NULL,[CTime] REAL NOT NULL,[OType] INT NOT NULL,[Layer] BLOB(16) NOT NULL,[GeodeticType] BLOB(16) NULL,[Sign] INT NOT NULL,[Length] REAL NOT NULL,[Area] REAL NOT NULL,[RawCount] INT NOT NULL,[MediaCount] INT NOT NULL,[PicturesCount] INT NOT NULL,[CodeID] INT NOT NULL,[CodeName] NVARCHAR NULL,[CodeDescription] NVARCHAR NULL,[CodeCategory] NVARCHAR NULL,[CodeComment] NVARCHAR NULL,CONSTRAINT [fk_GeometryObjects_Layers] FOREIGN KEY ([Layer]) REFERENCES [Layers]([ID]) ON DELETE CASCADE,CONSTRAINT [fk_GeometryObjects_GeodeticTypes] FOREIGN KEY ([GeodeticType]) REFERENCES [GeodeticTypes]([ID]) ON DELETE RESTRICT))sql",
                  R"sql(CREATE INDEX [ind_GeometryObjects_Name] ON [GeometryObjects]([Name] ASC))sql",
                  R"sql(CREATE INDEX [ind_GeometryObjects_OType] ON [GeometryObjects]([OType] ASC))sql",
                  R"sql(CREATE TABLE [ObjectSets]([SetID] BLOB(16) NOT NULL,SetOType INT NULL,ObjID BLOB(16) NOT NULL,ObjOType INT NULL,ObjNum INT NOT NULL,[LinkTime] REAL NOT NULL,CONSTRAINT [pk_ObjectSets] PRIMARY KEY([SetID] ASC,[ObjID] ASC,[ObjNum] ASC),CONSTRAINT [fk_ObjectSets_Set] FOREIGN KEY ([SetID]) REFERENCES [GeometryObjects]([ID]) ON DELETE CASCADE,CONSTRAINT [fk_ObjectSets_Object] FOREIGN KEY ([ObjID]) REFERENCES [GeometryObjects]([ID]) ON DELETE CASCADE))sql",
                  R"sql(CREATE TABLE [GeomObjectInfo]([ObjID] BLOB(16) NOT NULL,[Name] NVARCHAR(32) NOT NULL, [Value] NVARCHAR(32) NOT NULL, CONSTRAINT [fk_GeomObjectInfo_ObjID] FOREIGN KEY ([ObjID]) REFERENCES [GeometryObjects] ([ID]) ON DELETE CASCADE))sql",
                  R"sql(CREATE INDEX [ind_GeomObjectInfo_Name] ON [GeomObjectInfo] ([Name] ASC))sql",
                  R"sql(CREATE TABLE [Coords]([ID] BLOB(16) NOT NULL PRIMARY KEY,[Name] NVARCHAR(32) NULL,[CTime] REAL NOT NULL,[GeomObjID] BLOB(16) NOT NULL,[CoordsNum] INT NOT NULL,[BaseCoordsID] BLOB(16) NULL,[BaseObjectID] BLOB(16) NULL,[AntID] NVARCHAR NOT NULL,[AntHeight] REAL NOT NULL,[AntHeightMode] INT NOT NULL,[CoordsType] INT NOT NULL,[CoordSysID] BLOB(16) NULL,[DataType] INT NOT NULL,[R1] REAL NOT NULL,[R2] REAL NOT NULL,[R3] REAL NOT NULL,[ErrorType] INT NOT NULL,[C1] REAL NOT NULL,[C2] REAL NOT NULL,[C3] REAL NOT NULL,[C4] REAL NOT NULL,[C5] REAL NOT NULL,[C6] REAL NOT NULL,[C7] REAL NOT NULL,[C8] REAL NOT NULL,[C9] REAL NOT NULL,[C10] REAL NOT NULL,[HDOP] REAL NOT NULL,[VDOP] REAL NOT NULL,[TDOP] REAL NOT NULL,[HRMS] REAL NOT NULL,[VRMS] REAL NOT NULL,[GPSSats] INT NOT NULL,[GLOSats] INT NOT NULL,[Epochs] INT NOT NULL,[ExData] BLOB NULL,CONSTRAINT [fk_Coords_Objects] FOREIGN KEY ([GeomObjID]) REFERENCES [GeometryObjects]([ID]) ON DELETE CASCADE,CONSTRAINT [fk_Coords_CoordSys] FOREIGN KEY ([CoordSysID]) REFERENCES [CoordSystems]([ID]) ON DELETE RESTRICT,CONSTRAINT [fk_Coords_Base_Coords] FOREIGN KEY ([BaseCoordsID]) REFERENCES [Coords]([ID]) ON DELETE RESTRICT,CONSTRAINT [fk_Coords_Base_Object] FOREIGN KEY ([BaseObjectID]) REFERENCES [GeometryObjects]([ID]) ON DELETE RESTRICT))sql",
                  R"sql(CREATE INDEX [ind_Coords_ObjID_CTime] ON [Coords]([GeomObjID],[CTime]))sql",
                  R"sql(CREATE TABLE [Resources]([ID] BLOB(16) UNIQUE NOT NULL PRIMARY KEY,[Name] NVARCHAR(32) NOT NULL,[OType] INT NOT NULL,[CTime] REAL NOT NULL, [ObjID] BLOB(16) NULL,[StorePlace] INT NOT NULL,[DataSource] INT NOT NULL,[Path] NVARCHAR NOT NULL, CONSTRAINT [fk_Resources_Object] FOREIGN KEY ([ObjID]) REFERENCES [GeometryObjects]([ID]) ON DELETE RESTRICT))sql",
                  R"sql(CREATE INDEX [ind_Resources_Name] ON [Resources] ([Name] ASC))sql",
                  R"sql(CREATE INDEX [ind_Resources_OType] ON [Resources] ([OType] ASC))sql",
                  R"sql(CREATE TABLE [SpectrumTests]([ID] BLOB(16) NOT NULL PRIMARY KEY,[Name] NVARCHAR(32) NULL,[CTime] REAL NOT NULL,[ObjID] BLOB(16) NULL,[RCVName] NVARCHAR(32) NOT NULL,[RCVID] NVARCHAR(32) NOT NULL,CONSTRAINT [fk_SpectrumTests_Object] FOREIGN KEY ([ObjID]) REFERENCES [GeometryObjects]([ID]) ON DELETE CASCADE))sql",
                  R"sql(CREATE TABLE [SpectrumTestMeas]([ID] BLOB(16) UNIQUE NOT NULL PRIMARY KEY,[Name] NVARCHAR(32) NULL,[CTime] REAL NOT NULL,[TestID] BLOB(16) NOT NULL,[AntConnection] CHAR(1) NOT NULL,[AntID] NVARCHAR(32) NULL,[CableName] NVARCHAR(32) NULL,[CableLength] REAL NOT NULL,[ElevMask] CHAR(1) NOT NULL,[AGS] REAL NOT NULL,[InbandInt] CHAR(1) NOT NULL,[UHF] CHAR(1) NOT NULL,[ComBoard] CHAR(1) NOT NULL,[Bluetooth] CHAR(1) NOT NULL,[WiFi] CHAR(1) NOT NULL,[GSM] CHAR(1) NOT NULL,[SampleCount] INT NOT NULL,CONSTRAINT fkTestID FOREIGN KEY ([TestID]) REFERENCES [SpectrumTests]([ID]) ON DELETE CASCADE))sql",
                  R"sql(CREATE TABLE [SpectrumTestMeasData]([MeasID] BLOB(16) NOT NULL,[SatSys] INT NOT NULL,[FrqBand] INT NOT NULL,[AGC_Nom] REAL NOT NULL,[AGC_Meas] REAL NOT NULL,[AGC_RMS] REAL NOT NULL,[C_SNR] REAL NOT NULL,[C_RMS] REAL NOT NULL,[C_SATS] INT NOT NULL,[P_SNR] REAL NOT NULL,[P_RMS] REAL NOT NULL,[P_SATS] INT NOT NULL,[DataFlags] INT NOT NULL,CONSTRAINT [pkTestMeasData] PRIMARY KEY ([MeasID],[SatSys],[FrqBand]),CONSTRAINT [fkMeasID] FOREIGN KEY ([MeasID]) REFERENCES [SpectrumTestMeas]([ID]) ON DELETE CASCADE))sql",
                  R"sql(CREATE TABLE [Params]([ObjID] BLOB(16) NOT NULL,[Name] NVARCHAR NOT NULL,[Type] INT NOT NULL,[Size] INT NOT NULL, [Value] BLOB NULL,CONSTRAINT [pk_Params] PRIMARY KEY([ObjID],[Name])))sql",
              };
  // These statements shape new files only. A map file that already exists gets a changed layout
  // through MapUpgradeSteps, so an edit above goes together with a new kMapSchemaVersion and a
  // step that brings older files to the same tables.
  return statements;
}

// InsertDefaultGeodeticTypes belongs to the creation of a map, and its failure makes CreateSchema
// fail. The entries must therefore satisfy the GeodeticTypes table among themselves: no identifier
// twice, and no two names that differ only in the case of ASCII letters.
const std::vector<DefaultGeodeticType>& DefaultGeodeticTypes() {
  // Guid::Parse reports no error: a mistyped identifier becomes nil. One such entry would be
  // stored under the nil identifier, and a second would collide with it on the primary key.
  // Existing maps already hold these identifiers, so changing one would split a type in two
  // between old and new maps.
  static const std::vector<DefaultGeodeticType> types = {
      {Guid::Parse("5F022173-08FE-430C-B023-560BD3DE77CE"), L"Stake"},
      {Guid::Parse("F8F69DE9-5A4E-4B0D-9863-F393D4F29CE4"), L"Point"},
      {Guid::Parse("CB3F7A73-74B6-4EE3-A8EC-4FC9CAD9CC52"), L"Ref Point"},
      {Guid::Parse("9283BF88-28EA-4534-868C-18BDDAEBA047"), L"Base Station"},
      {Guid::Parse("8FD01118-6EF6-41B7-8C1C-C2D6E05134E2"), L"Fid Point"},
      {Guid::Parse("02ACF28D-001F-4F80-841C-4AB17DFE4FDA"), L"Geodetic Point"},
      {Guid::Parse("2E25EF60-E47F-4F27-81BF-0274A0352206"), L"Man Hole"},
      {Guid::Parse("D4755A89-EC3A-4D1E-8E49-D5C635B90BCA"), L"Tree"},
      {Guid::Parse("C0C30A72-D096-421D-9186-40F98EFC5C2A"), L"House"},
      {Guid::Parse("7B1E3685-43DE-4C4A-A047-F743F6E7DB43"), L"Building"},
      {Guid::Parse("0C51940C-7900-4361-93CC-8F7744453B71"), L"Store"},
      {Guid::Parse("B30C1748-56B9-48AD-9E4C-966AB5684AC6"), L"Traffic Light"},
      {Guid::Parse("E2877FBA-43B9-4ADD-8784-CB52913BBC5E"), L"Bridge"},
      {Guid::Parse("F32DAC09-8C92-4301-87E1-3CBFBF6976F7"), L"Structure 1"},
      {Guid::Parse("59E6C4FF-29F0-4FB8-BA09-D1FA7D91377A"), L"Structure 2"},
      {Guid::Parse("32D46E18-9B5B-4024-B133-A6B65296DD89"), L"Structure 3"},
      {Guid::Parse("317DA095-28D1-4F5E-AA01-A7B5134E5286"), L"Structure 4"},
      {Guid::Parse("00424733-3C96-4442-8EE9-C13F5A920F6F"), L"Structure 5"},
      {Guid::Parse("293557A1-6A62-446E-9F0C-F12FE78E2000"), L"Structure 6"},
      {Guid::Parse("6B157172-3266-479E-98BD-053EAA2A62A0"), L"Misc."},
  };
  return types;
}

// Source and target carry the same system ID, CSG_WGS_84, with empty zones and no vertical system,
// so the only transform listed leaves coordinates as they are. The raw string lets the XML keep
// its quotes unescaped. The extern declaration in the header gives this constant external linkage;
// without it a namespace-scope const would be private to this source file.
const char* const kIdenticalTransformScript =
    R"sql(<TRANSFORM_LIST SOURCE_COORDINATE_SYSTEM_NAME="WGS 84" SOURCE_COORDINATE_SYSTEM_ID="CSG_WGS_84" SOURCE_COORDINATE_SYSTEM_ZN="" SOURCE_VERTICAL_SYSTEM_ID="" SOURCE_VERTICAL_SYSTEM_ZN="" TARGET_COORDINATE_SYSTEM_NAME="WGS 84" TARGET_COORDINATE_SYSTEM_ID="CSG_WGS_84" TARGET_COORDINATE_SYSTEM_ZN="" TARGET_VERTICAL_SYSTEM_ID="" TARGET_VERTICAL_SYSTEM_ZN="" LANGUAGE_ID="en-US"><TRANSFORM NAME="Identical Transformation" selected="true"><MDL_IDENTICAL /></TRANSFORM></TRANSFORM_LIST>)sql";

// Leads from CSG_WGS_84 to CSE_WGS_84. Both systems bear the display name "WGS 84", so only the
// IDs tell them apart. The parameters are those of the WGS 84 ellipsoid: a semi-major axis of
// 6378137 m and a flattening of 1/298.257223563, written as 0.00335281066474748. Together they
// give the semi-minor axis, 6378137 * (1 - 0.00335281066474748), about 6356752.314 m. Both numbers
// must change together, if at all, since each is meaningless for another ellipsoid.
const char* const kGeodeticModelScript =
    R"sql(<TRANSFORM_LIST SOURCE_COORDINATE_SYSTEM_NAME="WGS 84" SOURCE_COORDINATE_SYSTEM_ID="CSG_WGS_84" SOURCE_COORDINATE_SYSTEM_ZN="" SOURCE_VERTICAL_SYSTEM_ID="" SOURCE_VERTICAL_SYSTEM_ZN="" TARGET_COORDINATE_SYSTEM_NAME="WGS 84" TARGET_COORDINATE_SYSTEM_ID="CSE_WGS_84" TARGET_COORDINATE_SYSTEM_ZN="" TARGET_VERTICAL_SYSTEM_ID="" TARGET_VERTICAL_SYSTEM_ZN="" LANGUAGE_ID="en-US"><TRANSFORM NAME="WGS 84" selected="true"><MDL_GEODETIC PAR_SEMI_MAJOR_AXIS="6378137" PAR_FLATTENING="0.00335281066474748" PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE="0" forward="false" /></TRANSFORM></TRANSFORM_LIST>)sql";

}  // namespace MapsDb
