#pragma once
// The keys of the WGS-84 geographic system, the local system and the user-defined projection,
// joined from their ids like every other key (SystemKeyForms.h). Each source file that includes
// this header builds its own copies here, before anything it defines further down, so its own
// static initialisers may read them; readers compare keys by text, never by address.

#include <string>

#include "Coordinates/SystemKeyForms.h"

namespace CS {

const std::wstring Wgs84SystemKey = MakeSystemKey(L"CSG_WGS_84", L"");
const std::wstring LocalSystemKey = MakeSystemKey(L"CSL_LOCAL", L"");
const std::wstring UserDefinedSystemKey = MakeSystemKey(L"CSP_USER_DEFINED", L"ZNA_USER_DEFINED");

}  // namespace CS
