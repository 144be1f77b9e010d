#pragma once
// What a simulated GSM/GPRS phone module is: its identity and network values, its SIM, how it
// answers dial commands, and where it meets its peers for data calls. Read from a plain-text
// scenario (one directive per line).

#include <string>
#include <vector>

namespace GsmSim {

enum class SimState { Ready, Pin, Puk, Missing };
enum class DialOutcome { Connect, Busy, NoCarrier, Error, Silence };

struct GsmModemScenario {
  std::string number = "100";           // this modem's own number (its rendezvous name)
  std::string rendezvous;               // folder where paired modems meet (empty: no peers)
  SimState sim = SimState::Ready;
  std::string pin = "1234";             // what AT+CPIN="..." must carry
  bool paddedRegistration = true;       // "+CREG: 000,001" (else "+CREG: 0,1")
  int registration = 1;                 // 0..5
  int packetRegistration = 1;
  int csq = 20;                         // +CSQ value (99: not measured)
  std::string operatorName = "SIM NET";
  std::string manufacturer = "SIMCOM";
  std::string revision = "R1.04";
  std::string imei = "356938035643809";
  std::string modelName = "SIM-GSM-1";
  int packetService = 1;                // +CGPRS
  int packetTechnology = 2;             // +MPDS (3 or more: 3G)
  // How successive ATD<n> commands end; the last one repeats. Connect rings the peer (or, with
  // no rendezvous, connects to the local air side at once).
  std::vector<DialOutcome> dialScript{DialOutcome::Connect};
  int ringIntervalMs = 1000;            // RING repeats while an incoming call waits
  int settleMs = 300;                   // after CONNECT, peer bytes are held this long
  bool silent = false;                  // answers nothing
  bool gprsError = false;               // the packet-data commands answer ERROR
};

const char* OutcomeName(DialOutcome outcome);
// Directives: "number N", "rendezvous DIR", "sim ready|pin|puk|missing", "pin TEXT",
// "registration padded|plain [STATE [PACKET]]", "csq N", "operator TEXT", "imei TEXT",
// "manufacturer TEXT", "revision TEXT", "model TEXT", "packet N", "technology N",
// "dial connect|busy|no-carrier|error|silence ..." (one or more), "ring MS", "settle MS",
// "fault silence". "#" starts a comment. False with a message naming the line on an error.
bool ParseGsmScenario(const std::string& text, GsmModemScenario& scenario, std::string& error);
bool LoadGsmScenarioFile(const std::string& path, GsmModemScenario& scenario, std::string& error);

}  // namespace GsmSim
