/*
 * Turns the board's reply into a revision, and the revision into the fifth group's items, beside
 * two fixed tables for the other hardware groups and the system grid. Each call builds a fresh
 * vector, so a caller may change its copy. Store numbers repeat between the grids: 4 is V-LO2 in
 * one and UHF_OK in the other, so a number identifies an item only together with its grid.
 */
#include "Screens/StatusScreens/StatusGridItems.h"

namespace StatusGrid {

// The match is exact and case-sensitive, and the reply is ignored when the read was not answered.
BoardRevision RevisionOf(bool answered, const std::string& reply) {
  if (!answered) return BoardRevision::Other;
  if (reply == "ZK_YQ_4") return BoardRevision::Rev4;
  if (reply == "ZK_YQ_5" || reply == "ZK_YQ_6" || reply == "ZK_YQ_7") return BoardRevision::Rev5;
  return BoardRevision::Other;
}

std::vector<Item> HardwareItems() {
  return {
      {L"V-LO1", 3},      {L"V-LO2", 4},      {L"V-LO3", 5},     {L"V-LO4", 6},        {L"V-LO5", 7},
      {L"LK-LO1,3", 8},   {L"LK-LO2,4", 9},   {L"LK-LO5", 10},   {L"V-2.8A", 30},      {L"V-2.8B", 31},
      {L"V-IntAnt", 14},  {L"I-IntAnt", 15},  {L"V-ExAnt", 11},  {L"I-ExAnt", 12},     {L"OV-IntAnt", 16},
      {L"OV-ExAnt", 13},  {L"Ex-Ref", 22},    {L"Ex-LK", 23},    {L"CAL-L1/L2", 24},   {L"CAL-En", 25},
      {L"V-UHF", 19},     {L"I-UHF", 20},     {L"V-GSM", 18},    {L"V-BT,WF", 17},
  };
}

std::vector<Item> HardwareGroupFive(BoardRevision revision) {
  const Item first = {L"UHF-LK", 21}, v1 = {L"V1-GNSS", 26}, v3 = {L"V3-GNSS", 28}, v5 = {L"V5-GNSS", 29};
  const Item overall = {L"OVERALL", kHardwareOverall};
  switch (revision) {
    // Both V2 items use store number 27 and differ only in caption.
    case BoardRevision::Rev4: return {first, v1, {L"V2-GNSS_REV4", 27}, v3, v5, overall};
    case BoardRevision::Rev5: return {first, v1, {L"V2-GNSS_REV5", 27}, v3, v5, overall};
    case BoardRevision::Other: break;
  }
  return {first, v1, v3, v5, {L"Reserved", kReservedNumber}, overall};
}

std::vector<Item> SoftwareItems() {
  return {
      {L"GNSS_LB", 1},   {L"KORDA_ER", 2}, {L"GNSS_TO", 3},  {L"DL_OK", 28},   {L"DL_ERR", 29},   {L"DL %", 30},
      {L"ETHR_ERR", 11}, {L"COMM_ER", 12}, {L"UHF_OK", 4},   {L"UHF_ERR", 5},  {L"GSM_OK", 6},    {L"GSM_ERR", 7},
      {L"WIFI_ERR", 10}, {L"GPRS_ERR", 8}, {L"VRS_ERR", 9},  {L"COO_ERR", 14}, {L"CNV_ERR", 15},  {L"PWR_ERR", 17},
      {L"SOAP_RQ", 19},  {L"SOAP_ER", 20}, {L"BATS_ER", 18}, {L"CSD_ERR", 13}, {L"COGO_ER", 16},  {L"OVERALL", kSoftwareOverall},
  };
}

}  // namespace StatusGrid
