#pragma once
// What a simulated GSM/GPRS phone module is: its identity and network values, its SIM, how it
// answers dial commands, and where it meets its peers for data calls. Read from a plain-text
// scenario (one directive per line).

#include <map>
#include <string>
#include <vector>

namespace GsmSim {

enum class SimState { Ready, Pin, Puk, Missing };
enum class DialOutcome { Connect, Busy, NoCarrier, Error, Silence };

// What the SIM card in the holder decides: its state, its PIN and what the network makes of it.
struct SimCard {
  SimState sim = SimState::Ready;
  std::string pin = "1234";
  int registration = 1;
  int packetRegistration = 1;
  int csq = 20;
  std::string operatorName = "SIM NET";
};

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
  // The cards of the board's two SIM slots, where they differ from the one above; the board's
  // "PORT SIM n" puts card n in the holder.
  std::map<int, SimCard> slotCards;
};

// The card described by the scenario's own SIM lines.
SimCard HolderCard(const GsmModemScenario& scenario);
// The card in slot 1 or 2: its own lines over the holder card.
SimCard CardInSlot(const GsmModemScenario& scenario, int slot);

const char* OutcomeName(DialOutcome outcome);
// Directives: "number N", "rendezvous DIR", "sim ready|pin|puk|missing", "pin TEXT",
// "registration padded|plain [STATE [PACKET]]", "csq N", "operator TEXT", "imei TEXT",
// "manufacturer TEXT", "revision TEXT", "model TEXT", "packet N", "technology N",
// "dial connect|busy|no-carrier|error|silence ..." (one or more), "ring MS", "settle MS",
// "fault silence", "slot 1|2 DIRECTIVE" (sim, pin, registration, csq or operator of that slot's
// card, over the scenario's own SIM lines wherever they stand). "#" starts a comment. False with a message naming the line on an error.
bool ParseGsmScenario(const std::string& text, GsmModemScenario& scenario, std::string& error);
bool LoadGsmScenarioFile(const std::string& path, GsmModemScenario& scenario, std::string& error);

}  // namespace GsmSim
