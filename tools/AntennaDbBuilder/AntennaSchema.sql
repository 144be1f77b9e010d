-- The seven tables of the antenna database "antennas.db3", in the column order its row classes
-- read them. Units: Radius, MeasurePointHeight, Dn, De, Du and the PCV values in millimetres,
-- angles in degrees.
create table tab_Antennas(Id text primary key, Name text, ShortName text, Manufacturer text,
  Description text, Radius real, MeasurePointHeight real, CmrId integer, Internal integer,
  Gps integer, Glonass integer, Gallileo integer, L1 integer, L2 integer, L5 integer,
  OmniStar integer, Beacon integer, PictureVertical text, PictureSlant text, Source text,
  DateTime text);
create table tab_Aliases(Alias text primary key, Id text);
create table tab_CalibrationTypes(Id integer primary key, Name text, Description text);
create table tab_Frequencies(Id integer primary key, Name text, Description text);
create table tab_ElectricParameters(Id text, CalibrationType integer, Freq integer, Dn real,
  De real, Du real, primary key(Id, CalibrationType, Freq));
create table tab_PhaseCenterVariations(Id text, CalibrationType integer, Freq integer,
  AngleFrom real, AngleTo real, AngleStep real, PCV text, primary key(Id, CalibrationType, Freq));
create table tab_Versions(Tablename text primary key, Version integer, Subversion integer);
