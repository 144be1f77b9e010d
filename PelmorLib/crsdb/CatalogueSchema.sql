-- The tables of "CoordinateSystemDB.db3" as the program and the transformation library read
-- them. "No system" is the empty text, never NULL. The one schema of the catalogue: the
-- catalogue generator creates the file with it, and the tests of every reader build their small
-- catalogues with it (each embeds this file at build time through yq_embed_text).
create table Languages(LanguageID text primary key, EnglishName text, NativeName text, Supported integer);
create table LocalizedNames(ObjectID text not null, LanguageID text not null, LocalizedName text,
  primary key(ObjectID, LanguageID));
create table LocalizedAbbreviations(ObjectID text not null, LanguageID text not null, LocalizedAbbreviation text,
  primary key(ObjectID, LanguageID));
create table UnitTypes(UnitType text primary key, Remarks text);
create table UnitOfMeasure(UnitID text primary key, ConversionFactor real, UnitType text, Editable integer,
  InformationSource text, Remarks text, RevisionDate text);
create table CoordinateAxesNames(CoordinateAxesName text primary key, Remarks text);
create table CoordinateSystemTypes(CoordinateSystemType text primary key, Remarks text);
create table Ellipsoids(EllipsoidID text primary key, SemiMajorAxis real, Flattening real, Editable integer,
  InformationSource text, Remarks text, RevisionDate text);
create table PrimeMeridians(PrimeMeridianID text primary key, GreenwichLongitude real, Editable integer,
  InformationSource text, RevisionDate text, Remarks text);
create table GeographicAreas(AreaID text primary key, IsoA2Code text, IsoA3Code text, IsoNCode integer,
  SouthBoundLat real, NorthBoundLat real, WestBoundLon real, EastBoundLon real, PolygonFileName text,
  Editable integer, InformationSource text, RevisionDate text, Remarks text);
create table CoordinateSystemGroups(GroupID text primary key, ParentGroup text, AreaID text, Editable integer,
  InformationSource text, RevisionDate text, Remarks text);
create table CoordinateSystems(CoordinateSystemID text not null, CoordinateSystemZN text not null default '',
  BaseSystemID text default '', BaseSystemZN text default '', CoordinateSystemType text, CoordinateAxesName text,
  ProjectionID text default '', EllipsoidID text default '', PrimeMeridianID text default '', GroupID text,
  AreaID text, Editable integer, InformationSource text, RevisionDate text, Remarks text,
  primary key(CoordinateSystemID, CoordinateSystemZN));
create table TransformationModels(TransformationModelID text primary key, Editable integer,
  InformationSource text, Remarks text, RevisionDate text);
create table TransformationParameters(TransformationModelID text not null, TransformationParameterID text not null,
  UnitType text, Editable integer, ParameterOrder integer,
  primary key(TransformationModelID, TransformationParameterID));
create table Transformations(TransformationID text primary key, TransformationModelID text,
  SourceCoordinateSystemID text default '', SourceCoordinateSystemZN text default '',
  SourceVerticalSystemID text default '', SourceVerticalSystemZN text default '',
  TargetCoordinateSystemID text default '', TargetCoordinateSystemZN text default '',
  TargetVerticalSystemID text default '', TargetVerticalSystemZN text default '', AreaID text,
  Editable integer, Preferable integer, InformationSource text, Remarks text, RevisionDate text);
create index TransformationsFrom on Transformations(SourceCoordinateSystemID, SourceCoordinateSystemZN);
create index TransformationsTo on Transformations(TargetCoordinateSystemID, TargetCoordinateSystemZN);
create table TransformationValues(TransformationID text not null, TransformationModelID text not null,
  TransformationParameterID text not null, DoubleValue real, StringValue text, Editable integer,
  primary key(TransformationID, TransformationModelID, TransformationParameterID));
