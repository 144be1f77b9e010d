#!/usr/bin/env python3
"""Writes the State Plane zone tables of 1927 and 1983 from the EPSG dataset of PROJ's proj.db.

Run by hand from this folder (needs python3 and python3-mpmath):
    python3 generate_zone_tables.py /usr/share/proj/proj.db
It rewrites Spc27ZoneTable.cpp, Spc83ZoneTable.cpp and ../../tests/StatePlaneZoneSources.h.

1983 rows are the zone definitions themselves (packed degrees-minutes-seconds, scale
denominators, metres). 1927 rows hold the constants of the historical plane-coordinate formulas,
derived here from each zone's definition on Clarke 1866 in US survey feet:
  transverse Mercator: C = false easting, Lc = central meridian in seconds, w0 = rectifying
    latitude of the origin (by the formulas' own series), k0, and the cubic easting coefficient
    Q = 1e15 / (6 rho nu k0^2) at the middle latitude of the zone's area of use;
  Lambert: l = cone constant, central parallel asin(l), R0 and Rb (grid-origin radius plus false
    northing), w0 of the central parallel, and k0, L2, L3 the Taylor coefficients of the
    mapping radius in the meridian distance u from the central parallel:
      R(u) = R0 + k0 u (1 + s^2 (L2 - L3 s + L4 s^2)),  s = u 1e-8,
    with L4 as the historical tables kept it: 44, 25, 36, 35 and 33 in Alaska 10, the Louisiana
    offshore zone and the three Michigan Lambert zones, 0 in every other zone.
Rows whose stored values are fixed by the library's own definition (the zones whose constants
are quoted from the historical tables) are written as given below, not derived.
"""
import sqlite3
import sys

import mpmath as mp

mp.mp.dps = 40

# --- keys, in table order ---------------------------------------------------------------------
KEYS27 = """AL_E 0101 AL_W 0102 AK_1 5001 AK_2 5002 AK_3 5003 AK_4 5004 AK_5 5005 AK_6 5006 AK_7 5007
AK_8 5008 AK_9 5009 AK10 5010 AZ_E 0201 AZ_C 0202 AZ_W 0203 AR_N 0301 AR_S 0302 CA_1 0401 CA_2 0402
CA_3 0403 CA_4 0404 CA_5 0405 CA_6 0406 CA_7 0407 CO_N 0501 CO_C 0502 CO_S 0503 CT__ 0600 DE__ 0700
FL_E 0901 FL_W 0902 FL_N 0903 GA_E 1001 GA_W 1002 HI_1 5101 HI_2 5102 HI_3 5103 HI_4 5104 HI_5 5105
ID_E 1101 ID_C 1102 ID_W 1103 IL_E 1201 IL_W 1202 IN_E 1301 IN_W 1302 IA_N 1401 IA_S 1402 KS_N 1501
KS_S 1502 KY_N 1601 KY_S 1602 LA_N 1701 LA_S 1702 LASH 1703 ME_E 1801 ME_W 1802 MD__ 1900 MA_M 2001
MA_I 2002 MITE 2101 MITC 2102 MITW 2103 MILN 2111 MILC 2112 MILS 2113 MN_N 2201 MN_C 2202 MN_S 2203
MS_E 2301 MS_W 2302 MO_E 2401 MO_C 2402 MO_W 2403 MT_N 2501 MT_C 2502 MT_S 2503 NE_N 2601 NE_S 2602
NV_E 2701 NV_C 2702 NV_W 2703 NH__ 2800 NJ__ 2900 NM_E 3001 NM_C 3002 NM_W 3003 NY_E 3101 NY_C 3102
NY_W 3103 NY_L 3104 NC__ 3200 ND_N 3301 ND_S 3302 OH_N 3401 OH_S 3402 OK_N 3501 OK_S 3502 OR_N 3601
OR_S 3602 PA_N 3701 PA_S 3702 RI__ 3800 SC_N 3901 SC_S 3902 SD_N 4001 SD_S 4002 TN__ 4100 TX_N 4201
TXNC 4202 TX_C 4203 TXSC 4204 TX_S 4205 UT_N 4301 UT_C 4302 UT_S 4303 VT__ 4400 VA_N 4501 VA_S 4502
WA_N 4601 WA_S 4602 WV_N 4701 WV_S 4702 WI_N 4801 WI_C 4802 WI_S 4803 WY_E 4901 WYEC 4902 WYWC 4903
WY_W 4904 PRVI 5201 SX__ 5202 SA__ 5300""".split()

KEYS83 = """AL_E 0101 AL_W 0102 AK_1 5001 AK_2 5002 AK_3 5003 AK_4 5004 AK_5 5005 AK_6 5006 AK_7 5007
AK_8 5008 AK_9 5009 AK10 5010 AZ_E 0201 AZ_C 0202 AZ_W 0203 AR_N 0301 AR_S 0302 CA_1 0401 CA_2 0402
CA_3 0403 CA_4 0404 CA_5 0405 CA_6 0406 CO_N 0501 CO_C 0502 CO_S 0503 CT__ 0600 DE__ 0700 FL_E 0901
FL_W 0902 FL_N 0903 GA_E 1001 GA_W 1002 HI_1 5101 HI_2 5102 HI_3 5103 HI_4 5104 HI_5 5105 ID_E 1101
ID_C 1102 ID_W 1103 IL_E 1201 IL_W 1202 IN_E 1301 IN_W 1302 IA_N 1401 IA_S 1402 KS_N 1501 KS_S 1502
KY1Z 1600 KY_N 1601 KY_S 1602 LA_N 1701 LA_S 1702 LASH 1703 ME_E 1801 ME_W 1802 MD__ 1900 MA_M 2001
MA_I 2002 MI_N 2111 MI_C 2112 MI_S 2113 MN_N 2201 MN_C 2202 MN_S 2203 MS_E 2301 MS_W 2302 MO_E 2401
MO_C 2402 MO_W 2403 MT__ 2500 NE__ 2600 NV_E 2701 NV_C 2702 NV_W 2703 NH__ 2800 NJ__ 2900 NM_E 3001
NM_C 3002 NM_W 3003 NY_E 3101 NY_C 3102 NY_W 3103 NY_L 3104 NC__ 3200 ND_N 3301 ND_S 3302 OH_N 3401
OH_S 3402 OK_N 3501 OK_S 3502 OR_N 3601 OR_S 3602 PA_N 3701 PA_S 3702 RI__ 3800 SC__ 3900 SD_N 4001
SD_S 4002 TN__ 4100 TX_N 4201 TXNC 4202 TX_C 4203 TXSC 4204 TX_S 4205 UT_N 4301 UT_C 4302 UT_S 4303
VT__ 4400 VA_N 4501 VA_S 4502 WA_N 4601 WA_S 4602 WV_N 4701 WV_S 4702 WI_N 4801 WI_C 4802 WI_S 4803
WY_E 4901 WYEC 4902 WYWC 4903 WY_W 4904 PRVI 5200""".split()

# "WY E" carries a blank in its 1927 key; the key list above uses "_" only to stay one word.
KEY27_SPELLING = {"WY_E": "WY E"}

# --- rows fixed by the library's definition (stored forms) ------------------------------------
GIVEN27 = {
    "0101": (4, [500000, -309000, 109341.00903, 0.99996, 0.3817065]),
    "0700": (4, [500000, -271500, 136290.53702, 0.9999950281, 0.3811454]),
    "5105": (4, [500000, -576600, 77640.0528, 0.9999999999, 0.3824867]),
    "2900": (4, [2000000, -268800, 139287.02745, 0.9999750295, 0.3810845]),
    "5010": (3, [3000000, -633600, 15893950.36, 16564628.77, 0.9998480641, 0.796922394, 3161, 47.87068,
                 3.79919, 5.9155, 44]),
    "0301": (3, [2000000, -331200, 29277593.61, 29732882.87, 0.999935937, 0.5818991407, 2126, 46.35656,
                 3.81452, 3.26432, 0]),
    "0407": (3, [4186692.58, -426000, 30891382.1, 35055396.31, 0.999988535, 0.5612432071, 2040, 22.88096,
                 3.81572, 3.0952, 0]),
    "5201": (3, [500000, -239160, 63542221.66, 63687479.44, 0.9999939449, 0.3128882281, 1088, 48.44933,
                 3.82699, 1.5103, 0]),
    "5202": (3, [500000, -239160, 63542221.66, 63787479.44, 0.9999939449, 0.3128882281, 1088, 48.44933,
                 3.82699, 1.5103, 0]),
    "5300": (3, [500000, -612000, -82312234.65, -82000000, 1, -0.2464352205, -851, -49.53291, 3.82892,
                 -1.16664, 0]),
    "5001": (1, []),
    "5002": (2, [500000, -511200]),
    "5007": (2, [700000, -583200]),
    "5009": (2, [600000, -612000]),
}
GIVEN83 = {
    "0101": (3, [-855000, 25000, 303000, 200000.0, 0.0]),
    "5105": (3, [-1601000, 0, 214000, 500000.0, 0.0]),
    "2701": (3, [-1153500, 10000, 344500, 200000.0, 8000000.0]),
    "0201": (3, [-1101000, 10000, 310000, 213360.0, 0.0]),
    "5001": (2, [-0.75, 10000, -1334000, 570000, 5000000.0, -5000000.0]),
    "5010": (1, [515000, 535000, -1760000, 510000, 1000000.0, 0.0]),
    "0501": (1, [394300, 404700, -1053000, 392000, 914401.8289, 304800.6096]),
    "3200": (1, [342000, 361000, -790000, 334500, 609601.22, 0.0]),
}

# Zones whose current EPSG definition no longer has the code 10000 + zone (+ 30 for 1983).
EPSG27_RENAMED = {"2111": 6965, "2112": 6198, "2113": 6199}  # the ellipsoid-scaled Michigan cones
EPSG83_RENAMED = {"1601": 15303}  # Kentucky North, re-coded by EPSG

# --- EPSG access -------------------------------------------------------------------------------
METHOD_TM, METHOD_LCC1, METHOD_LCC2, METHOD_LCC2_MICHIGAN, METHOD_HOTINE_A = 9807, 9801, 9802, 1051, 9812
UOM_FACTORS = {"9001": mp.mpf(1), "9003": mp.mpf(1200) / 3937, "9002": mp.mpf("0.3048")}


class Conversion:
    def __init__(self, db, code):
        row = db.execute(
            "SELECT code, name, method_code, deprecated, "
            + ", ".join(f"param{i}_code, param{i}_value, param{i}_uom_code" for i in range(1, 8))
            + " FROM conversion_table WHERE auth_name = 'EPSG' AND code = ?", (str(code),)).fetchone()
        if row is None:
            raise SystemExit(f"EPSG conversion {code} not found")
        if row[3]:
            # A deprecated definition has a current one of the same name and method.
            newer = db.execute(
                "SELECT code FROM conversion_table WHERE auth_name = 'EPSG' AND name = ? AND deprecated = 0 "
                "ORDER BY CAST(code AS INTEGER)", (row[1],)).fetchone()
            if newer is not None:
                self.__init__(db, newer[0])
                return
        self.code, self.name, self.method, self.deprecated = int(row[0]), row[1], int(row[2]), row[3]
        self.params = {}
        for i in range(7):
            pcode, value, uom = row[4 + 3 * i: 7 + 3 * i]
            if pcode is not None:
                self.params[int(pcode)] = (repr(value), str(uom))
        self.extent = area_of_use(db, self.code)

    def angle(self, pcode):
        """Degrees, from EPSG's sexagesimal (9110) or decimal (9102) degrees."""
        text, uom = self.params[pcode]
        v = mp.mpf(text)
        if uom == "9102":
            return v
        assert uom == "9110", uom
        sign = -1 if v < 0 else 1
        v = abs(v)
        d = int(mp.floor(v + mp.mpf("1e-12")))
        rest = (v - d) * 100
        m = int(mp.floor(rest + mp.mpf("1e-9")))
        s = (rest - m) * 100
        return sign * (d + mp.mpf(m) / 60 + s / 3600)

    def length_m(self, pcode):
        text, uom = self.params[pcode]
        return mp.mpf(text) * UOM_FACTORS[uom]

    def number(self, pcode):
        return mp.mpf(self.params[pcode][0])


def area_of_use(db, code):
    row = db.execute(
        "SELECT e.south_lat, e.north_lat, e.west_lon, e.east_lon FROM usage u JOIN extent e "
        "ON u.extent_auth_name = e.auth_name AND u.extent_code = e.code "
        "WHERE u.object_table_name = 'conversion' AND u.object_auth_name = 'EPSG' AND u.object_code = ?",
        (str(code),)).fetchone()
    return row


def packed(degrees):
    """sign x (d 10000 + m 100 + s) for an angle of whole minutes."""
    sign = -1 if degrees < 0 else 1
    minutes = abs(degrees) * 60
    whole = int(mp.nint(minutes))
    assert abs(minutes - whole) < mp.mpf("1e-9"), degrees
    return sign * ((whole // 60) * 10000 + (whole % 60) * 100)


# --- 1927 constants ----------------------------------------------------------------------------
FOOT = mp.mpf(1200) / 3937
A27 = mp.mpf("6378206.4") / FOOT
B27 = mp.mpf("6356583.8") / FOOT
E2 = 1 - (B27 / A27) ** 2
E = mp.sqrt(E2)
SECONDS = 648000 / mp.pi
RAD = mp.pi / 180


def omega(x):
    """Rectifying latitude in seconds by the series the 1927 formulas use."""
    c2 = mp.cos(x) ** 2
    return x * SECONDS - mp.sin(x) * mp.cos(x) * (
        mp.mpf("1052.893882") - c2 * (mp.mpf("4.483344") - mp.mpf("0.02352") * c2))


def tm27(conv):
    phi0 = conv.angle(8801) * RAD
    k0 = conv.number(8805)
    south, north = conv.extent[0], conv.extent[1]
    mid = (mp.mpf(repr(south)) + mp.mpf(repr(north))) / 2 * RAD
    w = 1 - E2 * mp.sin(mid) ** 2
    nu, rho = A27 / mp.sqrt(w), A27 * (1 - E2) / w ** 1.5
    assert conv.length_m(8807) == 0
    return [conv.length_m(8806) / FOOT, conv.angle(8802) * 3600, omega(phi0), k0,
            mp.mpf(10) ** 15 / (6 * rho * nu * k0 ** 2)]


def m_(p):
    return mp.cos(p) / mp.sqrt(1 - E2 * mp.sin(p) ** 2)


def t_(p):
    return mp.tan(mp.pi / 4 - p / 2) / ((1 - E * mp.sin(p)) / (1 + E * mp.sin(p))) ** (E / 2)


# The radius coefficient L4 of the historical tables: set for these wide zones only, 0 elsewhere.
L4_OF_ZONE27 = {"5010": 44, "1703": 25, "2111": 36, "2112": 35, "2113": 33}


def lambert27(conv, code):
    scale = conv.number(1038) if conv.method == METHOD_LCC2_MICHIGAN else mp.mpf(1)
    p1, p2 = conv.angle(8823) * RAD, conv.angle(8824) * RAD
    p0, fn = conv.angle(8821) * RAD, conv.length_m(8827) / FOOT
    n = (mp.log(m_(p1)) - mp.log(m_(p2))) / (mp.log(t_(p1)) - mp.log(t_(p2)))
    F = m_(p1) / (n * t_(p1) ** n)

    def radius(p):
        return scale * A27 * F * t_(p) ** n

    pc = mp.asin(n)
    w0 = omega(pc)

    def radius_at(u):
        target = w0 - u / mp.mpf("101.2794065")
        return radius(mp.findroot(lambda p: omega(p) - target, pc))

    c = mp.taylor(radius_at, 0, 5)
    k0 = c[1]
    minutes = int(w0 / 60)
    return [conv.length_m(8826) / FOOT, conv.angle(8822) * 3600, radius(pc), radius(p0) + fn, k0, n,
            minutes, w0 - 60 * minutes, c[3] * mp.mpf(10) ** 16 / k0, -c[4] * mp.mpf(10) ** 24 / k0,
            mp.mpf(L4_OF_ZONE27.get(code, 0))]


def alaska27(conv):
    assert conv.angle(8801) == 54 and conv.number(8805) == mp.mpf("0.9999")
    return [conv.length_m(8806) / FOOT, conv.angle(8802) * 3600]


# --- 1983 rows ---------------------------------------------------------------------------------
def row83(conv):
    if conv.method == METHOD_TM:
        k = conv.number(8805)
        if k == 1:
            n = 0
        else:
            n = int(mp.nint(1 / (1 - k)))
            assert abs((1 - mp.mpf(1) / n) - k) < mp.mpf("1e-9"), (conv.name, k)
        return 3, [packed(conv.angle(8802)), n, packed(conv.angle(8801)), conv.length_m(8806),
                   conv.length_m(8807)]
    if conv.method == METHOD_LCC2:
        a, b = conv.angle(8823), conv.angle(8824)
        return 1, [packed(min(a, b)), packed(max(a, b)), packed(conv.angle(8822)), packed(conv.angle(8821)),
                   conv.length_m(8826), conv.length_m(8827)]
    raise SystemExit(f"unexpected method {conv.method} for {conv.name}")


# --- output ------------------------------------------------------------------------------------
def num(v):
    v = mp.mpf(v)
    if v == mp.nint(v) and abs(v) < 1e15:
        return f"{int(mp.nint(v))}.0" if abs(v) >= 0 else ""
    return mp.nstr(v, 15, strip_zeros=True, min_fixed=-mp.inf, max_fixed=mp.inf)


def pairs(keys):
    return [(keys[i], keys[i + 1]) for i in range(0, len(keys), 2)]


HEADER = ("// Generated by generate_zone_tables.py from the EPSG dataset; do not edit by hand.\n"
          "// clang-format off\n")


def main():
    db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
    sources = []

    rows27 = []
    for abbreviation, code in pairs(KEYS27):
        abbreviation = KEY27_SPELLING.get(abbreviation, abbreviation)
        conv = Conversion(db, EPSG27_RENAMED.get(code, 10000 + int(code)))
        if code in GIVEN27:
            kind, values = GIVEN27[code]
            origin = "given"
        elif conv.method == METHOD_TM and conv.angle(8801) == 54 and code.startswith("50"):
            kind, values, origin = 2, alaska27(conv), f"EPSG {conv.code}"
        elif conv.method == METHOD_TM:
            kind, values, origin = 4, tm27(conv), f"EPSG {conv.code}"
        elif conv.method in (METHOD_LCC2, METHOD_LCC2_MICHIGAN):
            kind, values, origin = 3, lambert27(conv, code), f"EPSG {conv.code}"
        else:
            raise SystemExit(f"unexpected method {conv.method} for {conv.name}")
        rows27.append((abbreviation, code, kind, values, origin, conv.name))
        sources.append(("27", code, conv.code, conv.extent))

    rows83 = []
    for abbreviation, code in pairs(KEYS83):
        conv = Conversion(db, EPSG83_RENAMED.get(code, 10000 + int(code) + 30))
        assert conv.name.startswith("SPCS83") and "(meters)" in conv.name, conv.name
        if code in GIVEN83:
            kind, values = GIVEN83[code]
            origin = "given"
        else:
            kind, values = row83(conv)
            origin = f"EPSG {conv.code}"
        rows83.append((abbreviation, code, kind, values, origin, conv.name))
        sources.append(("83", code, conv.code, conv.extent))

    assert len(rows27) == 133 and len(rows83) == 124

    with open("Spc27ZoneTable.cpp", "w") as out:
        out.write(HEADER)
        out.write('#include "projections/stateplane/Spc27ZoneTable.h"\n\n'
                  "namespace SpacialReferencing::StatePlane {\n\n"
                  "// abbreviation, code, type, values (feet, seconds of arc); source in the comment.\n"
                  "const Spc27Zone kSpc27Zones[] = {\n")
        for abbreviation, code, kind, values, origin, name in rows27:
            body = ", ".join(num(v) for v in values)
            out.write(f'    {{"{abbreviation}", "{code}", {kind}, {{{body}}}}},  // {name}; {origin}\n')
        out.write("};\n\nconst std::size_t kSpc27ZoneCount = sizeof kSpc27Zones / sizeof kSpc27Zones[0];\n\n"
                  "}  // namespace SpacialReferencing::StatePlane\n")

    with open("Spc83ZoneTable.cpp", "w") as out:
        out.write(HEADER)
        out.write('#include "projections/stateplane/Spc83ZoneTable.h"\n\n'
                  "namespace SpacialReferencing::StatePlane {\n\n"
                  "// abbreviation, code, number, type, P1..P6 (packed angles, scale denominators, metres).\n"
                  "const Spc83Zone kSpc83Zones[] = {\n")
        for abbreviation, code, kind, values, origin, name in rows83:
            body = ", ".join(num(v) for v in values)
            out.write(f'    {{"{abbreviation}", "{code}", {int(code)}, {kind}, {{{body}}}}},  // {name}; {origin}\n')
        out.write("};\n\nconst std::size_t kSpc83ZoneCount = sizeof kSpc83Zones / sizeof kSpc83Zones[0];\n\n"
                  "}  // namespace SpacialReferencing::StatePlane\n")

    with open("../../tests/StatePlaneZoneSources.h", "w") as out:
        out.write(HEADER)
        out.write("#pragma once\n\n// The EPSG conversion behind each zone and its area of use (degrees), for the checks\n"
                  "// against PROJ.\nnamespace PelmorTest {\n\nstruct ZoneSource {\n  int datum;\n"
                  "  const char* code;\n  int epsgConversion;\n  double south, north, west, east;\n};\n\n"
                  "inline constexpr ZoneSource kZoneSources[] = {\n")
        for datum, code, epsg, extent in sources:
            s, n, w, e = extent
            out.write(f'    {{{datum}, "{code}", {epsg}, {s}, {n}, {w}, {e}}},\n')
        out.write("};\n\n}  // namespace PelmorTest\n")


if __name__ == "__main__":
    main()
