#pragma once
// Enumerations that the map access records carry. Every value is stored as a 32-bit integer; a
// value not named here passes through the records unchanged.

namespace _DB_Specs_ {

enum EMapObjectType : int {
  e_None = 0,
  e_Point = 1,
  e_Layer = 2,
  e_CoordSys = 3,
  e_Coordinate = 4,
  e_Polyline = 5,
  e_Parcel = 6,
  e_Resource = 7,
  e_RawData = 8,
  e_Picture = 9,
  e_Media = 10,
  e_MapStyle = 12,
  e_Trajectory = 15,
  e_SpectrumTest = 16,
  e_SpectrumMeas = 17,
  e_GeometryObject = 18,
  e_Map = 21,
};

enum ECoordsType : int { e_NotSet = 0, e_Target = 1, e_Survey = 2, e_BaseStation = 3 };

enum ECoordsErrorType : int { e_NoError = 0, e_Covariance = 1 };

// Solution type of a position, copied unchanged from the position record that the survey stores.
enum ECoordsDataType : int {
  e_DataNotSet = 0,
  e_StandAlone = 1,
  e_CodeDifferential = 2,
  e_PhaseFloat = 3,
  e_PhaseFixed = 4,
  e_FixedPosition = 5,
  e_TrajectoryFixed = 6,
};

enum EAntennaHeightMeasMode : int { AHMM_NOT_SET = 0, AHMM_VERTICAL = 1, AHMM_LAST = 2 };

// Where the file of a resource lies; 3 = copied to the storage card.
enum EResourceStorePlace : int {
  e_MapFolder = 0,
  e_Receiver = 1,
  e_ResourceRoot = 2,
  e_FileSystem = 3,
};

enum ECoordSysType : int { e_NoSysType = 0, GEODETIC = 1, ECEF = 2, GRID = 3, LOCAL = 4 };

enum EAntennaConnection : int { e_NoConnection = 0, e_InternalAntenna = 1, e_ExternalAntenna = 2 };

}  // namespace _DB_Specs_
