/*
 * Holds the fixed tables from which ParameterTree builds its starting state. Each row names a key,
 * its starting value, the kind of value it takes and, where needed, the accepted words. The tree
 * copies the rows when it is created and again on each reset, so a later "set" changes the tree's
 * copy and never these tables. The tables are function-local statics, built on the first call and
 * handed out by reference for the rest of the run.
 */
#include "ParameterDefaults.h"

namespace GnssSim {

// One leaf value as far as the tree is concerned: the braces and commas are plain text, and a
// print of "pwr:on" returns it unchanged. The adjacent literals join into one string with nothing
// between them, so each piece except the last has to end with its comma, or two entries would run
// together.
const char* const kPowerReport =
    "{ext=12.10,"
    "lo1_contr=1.37,lo2_contr=1.42,lo3_contr=1.40,lo4_contr=1.38,lo5_contr=1.45,lo13=0,lo24=0,lo5=0,lo7=0,"
    "extant=5.03,extantdc=42.50,ant_ovrld=1,intant=3.05,intantdc=47.20,ant_int_ovrld=1,cal_l1=0.80,"
    "1v2=1.21,2v5=2.52,3v3=3.31,5v=5.02,2v8a=2.81,2v8b=2.79}";

// AddPort gives this list to a port's "rate" parameter as its allowed values. CheckValue compares
// text, not numbers, so "115200" is accepted while "0115200" is refused although it is a valid
// integer. The order of the entries has no effect on the check.
const std::vector<std::string>& SerialRates() {
  static const std::vector<std::string> rates = {"1500000", "921600", "460800", "230400", "115200", "57600",
                                                 "38400",   "19200",  "9600",   "4800",   "2400",   "1200"};
  return rates;
}

// Keys are written without the "/par/" prefix, because lookups compare them with normalized paths.
// The order of the rows does not matter, as the tree keeps its entries sorted by key. Should a key
// appear twice, the later row wins, and the tables that ResetToDefaults loads after this one can
// replace its rows too.
const std::vector<ParameterDefinition>& DefaultParameters() {
  using K = ValueKind;
  // These shared lists have to be declared before the table, since statics in a function are
  // initialized in the order control reaches them and the table copies the lists into its rows.
  static const std::vector<std::string> timeScales = {"gps", "glo", "utcusno", "utcsu"};
  static const std::vector<std::string> edges = {"rise", "fall"};
  static const std::vector<std::string> uhfProtocols = {"simrx", "simtx", "tmorx", "tmotx", "trmrx",
                                                        "trmtx", "stlrx", "stltx", "simrtr"};
  // Starting values are stored without passing CheckValue, so a default outside its own choices
  // would go unnoticed here; change a default and its choices together. The key "pwr:on" has a
  // colon where "pwr/board" has a slash, so it does not belong to the group "pwr/" and is printed
  // only under its own name or with the whole tree.
  static const std::vector<ParameterDefinition> table = {
      // Identity and versions.
      {"rcv/id", "YQSIM0001", K::ReadOnly, {}},
      {"rcv/sn", "SIM00000001", K::ReadOnly, {}},
      {"rcv/model", "ZK_YQ", K::ReadOnly, {}},
      {"rcv/vendor", "KELVO", K::ReadOnly, {}},
      {"rcv/ver/board", "ZK_YQ_5", K::ReadOnly, {}},
      {"rcv/ver/main", "3.5.10 Jan,12,2012", K::ReadOnly, {}},
      {"rcv/ver/father", "2.1.4", K::ReadOnly, {}},
      {"rcv/ver/hw", "2", K::ReadOnly, {}},
      {"rcv/ver/boot", "3", K::ReadOnly, {}},
      {"opts/RCVT/cur", "0", K::ReadOnly, {}},
      {"stat/fsinit", "{12,12}", K::ReadOnly, {}},
      // Status the program polls.
      {"ant/curinp", "int", K::ReadOnly, {}},
      {"ant/inp", "auto", K::Choice, {"int", "ext", "auto"}},
      {"pwr/board", "on", K::ReadOnly, {}},
      {"pwr/thermo", "36.50", K::ReadOnly, {}},
      // The power group: the supply, then the oscillator, antenna, calibration and supply-rail
      // measurements of a healthy board, each inside the range the status grid judges good.
      {"pwr:on", kPowerReport, K::ReadOnly, {}},
      {"dev/thermo/out", "41.25", K::ReadOnly, {}},
      {"dev/blk/a/size", "1073741824", K::ReadOnly, {}},
      {"rover/base/stid/got", "0", K::ReadOnly, {}},
      {"rover/base/pos/got/gps/valid", "off", K::ReadOnly, {}},
      {"rover/base/pos/got/gps/geo", "{UNDEF}", K::ReadOnly, {}},
      {"cur/file/a", "", K::ReadOnly, {}},
      {"cur/file/b", "", K::ReadOnly, {}},
      // Start of output.
      {"pos/pd/mode", "extrap", K::Choice, {"extrap", "delay"}},
      {"dev/event/a/in", "off", K::OnOff, {}},
      {"ref/ant/id", "", K::Text, {}},
      {"pos/orient", "off", K::OnOff, {}},
      {"pos/mode/cur", "sp", K::Choice, {"sp", "pd", "cd"}},
      // Tracking loops, timing and frequency.
      {"raw/pll/band", "25", K::Real, {}},
      {"raw/cll/band", "3", K::Real, {}},
      {"raw/plls/band", "3", K::Real, {}},
      {"raw/clls/band", "3", K::Real, {}},
      {"raw/gdplls/band", "3", K::Real, {}},
      {"raw/gdclls/band", "3", K::Real, {}},
      {"dev/pps/a/time", "gps", K::Choice, timeScales},
      {"dev/event/a/time", "gps", K::Choice, timeScales},
      {"raw/time/ref", "gps", K::Choice, {"gps", "glo"}},
      {"dev/pps/a/edge", "rise", K::Choice, edges},
      {"dev/event/a/edge", "rise", K::Choice, edges},
      {"dev/pps/a/out", "off", K::OnOff, {}},
      {"dev/pps/a/per/ms", "1000", K::Integer, {}},
      {"dev/pps/a/len", "1000", K::Integer, {}},
      {"dev/pps/a/offs/ms", "0", K::Integer, {}},
      {"frq/mode", "off", K::Choice, {"off", "use", "gen"}},
      {"frq/in/frq", "10", K::Integer, {}},
      {"frq/out/frq", "10", K::Integer, {}},
      // Positioning.
      {"pos/pd/aflevel", "medium", K::Choice, {"low", "medium", "high"}},
      {"ref/ant/arpoffs/height", "0", K::Real, {}},
      {"ref/ant/offs/height", "0", K::Real, {}},
      {"ref/pos//geo", "{UNDEF}", K::Text, {}},
      {"ref/arp//geo", "{UNDEF}", K::Text, {}},
      {"ref/avg/mode", "off", K::OnOff, {}},
      {"pos/pd/ref/pos/geo", "{UNDEF}", K::ReadOnly, {}},
      {"pos/pd/numeng", "1", K::ReadOnly, {}},
      {"pos/pd/rtkpout", "extrap", K::ReadOnly, {}},
      {"rtcm3/rover/transform:on", "{off}", K::ReadOnly, {}},
      {"pos/pd/rtkpreset", "off", K::OnOff, {}},
      {"pos/pd/rtkplus", "stop", K::Choice, {"start", "stop"}},
      {"pos/pd/reset", "off", K::OnOff, {}},
      {"pos/pd/se", "off", K::OnOff, {}},
      {"pos/pd/wl", "off", K::OnOff, {}},
      {"pos/pd/check", "0", K::Integer, {}},
      {"pos/pd/maxsat", "24", K::Integer, {}},
      {"pos/pd/textr", "30", K::Real, {}},
      {"pos/sys", "{y,y,n,y}", K::FieldList, {}},
      {"lock/gps/sat", "n", K::YesNo, {}},
      {"lock/glo/fcn", "n", K::YesNo, {}},
      {"lock/gal/giove", "n", K::YesNo, {}},
      {"lock/sbas/sat", "n", K::YesNo, {}},
      {"lock/elm", "5", K::Integer, {}},
      {"out/minsvs/cur/file/a", "4", K::Integer, {}},
      {"agc/percents", "50", K::Integer, {}},
      {"ajm/mode", "off", K::OnOff, {}},
      {"pos/msint", "1000", K::Integer, {}},
      {"raw/msint", "1000", K::Integer, {}},
      {"asic/frq", "60", K::Real, {}},
      {"asic/curfrq", "60", K::ReadOnly, {}},
      {"dev/compass/calibr", "off", K::OnOff, {}},
      {"spectr/n_aver", "16", K::Integer, {}},
      {"log/rot/rmold", "off", K::OnOff, {}},
      {"log/rot/sc/period", "0", K::Integer, {}},
      {"log/rot/mode", "off", K::OnOff, {}},
      {"log/a/sc/period", "1", K::Real, {}},
      {"cmd/create/pre/a", "", K::Text, {}},
      {"spectr/data", "n", K::YesNo, {}},
      {"power", "on", K::Choice, {"on", "off"}},
      // The internal UHF radio of modem port "a": link, per-protocol settings, link quality.
      {"modem/a/mode", "off", K::Choice, {"off", "uhf", "gsm"}},
      {"modem/a/uhf/tstsgl", "0", K::Integer, {}},
      {"modem/a/uhf/link/freq", "438125000", K::Integer, {}},
      {"modem/a/uhf/link/pwr", "1", K::Integer, {}},
      {"modem/a/uhf/link/prot", "simrx", K::Choice, uhfProtocols},
      {"modem/a/uhf/inf/link/rx/rssi", "-82 dBm", K::ReadOnly, {}},
      {"modem/a/uhf/inf/link/rx/ber", "0.00", K::ReadOnly, {}},
      {"modem/a/uhf/inf/link/tx/cnt/byte", "0", K::ReadOnly, {}},
  };
  return table;
}

// Builds the same settings for each protocol group, so a setting added in the loop appears in all
// groups at once.
const std::vector<ParameterDefinition>& UhfProtocolParameters() {
  using K = ValueKind;
  // The lambda is called on the spot and its result initializes the static, so the loop runs once
  // however often the function is called.
  static const std::vector<ParameterDefinition> table = [] {
    std::vector<ParameterDefinition> rows;
    // Four groups with four settings each give 16 rows, for example
    // "modem/a/uhf/link/protst/sim/mod" and "modem/a/uhf/link/protst/stl/scr".
    for (const char* group : {"sim", "tmo", "trm", "stl"}) {
      const std::string prefix = std::string("modem/a/uhf/link/protst/") + group + "/";
      rows.push_back({prefix + "mod", "dqpsk", K::Choice, {"dbpsk", "dqpsk", "d8psk", "d16qam", "gmsk", "4fsk"}});
      // The spacing is a Choice, not an Integer, so only these exact texts pass: "12500" is
      // accepted, "12501" and "012500" are not.
      rows.push_back({prefix + "space", "25000", K::Choice, {"6250", "12500", "20000", "25000"}});
      rows.push_back({prefix + "fec", "on", K::OnOff, {}});
      rows.push_back({prefix + "scr", "0", K::Integer, {}});
    }
    return rows;
  }();
  return table;
}

}  // namespace GnssSim
