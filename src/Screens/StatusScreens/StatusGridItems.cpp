#include "Screens/StatusScreens/StatusGridItems.h"

#include <limits>

namespace StatusGrid {

namespace {

constexpr double kMaxCount = 2147483647.0;
const std::vector<Range> kZero = {{0, 0}};
const std::vector<Range> kOne = {{1, 1}};
const std::vector<Range> kUpToOne = {{0, 1}};

}  // namespace

bool IsGood(const std::vector<Range>& good, double value) {
  for (const Range& range : good)
    if (value >= range.low && value <= range.high) return true;
  return false;
}

BoardRevision RevisionOf(bool answered, const std::string& reply) {
  if (!answered) return BoardRevision::Other;
  if (reply == "ZK_YQ_4") return BoardRevision::Rev4;
  if (reply == "ZK_YQ_5" || reply == "ZK_YQ_6" || reply == "ZK_YQ_7") return BoardRevision::Rev5;
  return BoardRevision::Other;
}

std::vector<Item> HardwareItems() {
  return {
      {L"V-LO1", 3, {{0.4, 2.3}}},
      {L"V-LO2", 4, {{0.5, 2.3}}},
      {L"V-LO3", 5, {{0.5, 2.3}}},
      {L"V-LO4", 6, {{0.5, 2.3}}},
      {L"V-LO5", 7, {{0.5, 2.3}}},
      {L"LK-LO1,3", 8, kUpToOne},
      {L"LK-LO2,4", 9, kUpToOne},
      {L"LK-LO5", 10, kUpToOne},
      {L"V-2.8A", 30, {{2.7, 2.9}}},
      {L"V-2.8B", 31, {{2.7, 2.9}}},
      {L"V-IntAnt", 14, {{2.8, 3.3}, {0, 1}}},
      {L"I-IntAnt", 15, {{35, 60}, {0, 2}}},
      {L"V-ExAnt", 11, {{4.75, 5.25}, {0, 0.5}}},
      {L"I-ExAnt", 12, {{10, 100}, {0, 2}}},
      {L"OV-IntAnt", 16, kOne},
      {L"OV-ExAnt", 13, kOne},
      {L"Ex-Ref", 22, {{0, 2}}},
      {L"Ex-LK", 23, kUpToOne},
      {L"CAL-L1/L2", 24, {{0, 1.5}}},
      {L"CAL-En", 25, kUpToOne},
      {L"V-UHF", 19, {{4.05, 4.35}}},
      {L"I-UHF", 20, {{0, 1.5}}},
      {L"V-GSM", 18, {{3.45, 3.75}}},
      {L"V-BT,WF", 17, {{3.15, 3.45}}},
  };
}

std::vector<Item> HardwareGroupFive(BoardRevision revision) {
  const std::vector<Range> v2 = {{2.4, 2.6}, {2.6, 2.8}};
  const Item first = {L"UHF-LK", 21, kUpToOne}, v1 = {L"V1-GNSS", 26, {{1, 1.5}}};
  const Item v3 = {L"V3-GNSS", 28, {{2.8, 3.5}}}, v5 = {L"V5-GNSS", 29, {{4.8, 5.5}}};
  const Item overall = {L"OVERALL", kHardwareOverall, kZero};
  switch (revision) {
    case BoardRevision::Rev4: return {first, v1, {L"V2-GNSS_REV4", 27, v2}, v3, v5, overall};
    case BoardRevision::Rev5: return {first, v1, {L"V2-GNSS_REV5", 27, v2}, v3, v5, overall};
    case BoardRevision::Other: break;
  }
  return {first, v1, v3, v5, {L"Reserved", 0, {}}, overall};
}

std::vector<Item> SoftwareItems() {
  const std::vector<Range> any = {{0, kMaxCount}}, some = {{1, kMaxCount}};
  return {
      {L"GNSS_LB", 1, kZero},   {L"KORDA_ER", 2, kZero}, {L"GNSS_TO", 3, kZero},  {L"DL_OK", 28, any},
      {L"DL_ERR", 29, any},     {L"DL %", 30, {{0, 0}, {95, 100}}},
      {L"ETHR_ERR", 11, kZero}, {L"COMM_ER", 12, kZero}, {L"UHF_OK", 4, some},    {L"UHF_ERR", 5, kZero},
      {L"GSM_OK", 6, some},     {L"GSM_ERR", 7, kZero},
      {L"WIFI_ERR", 10, kZero}, {L"GPRS_ERR", 8, kZero}, {L"VRS_ERR", 9, kZero},  {L"COO_ERR", 14, kZero},
      {L"CNV_ERR", 15, kZero},  {L"PWR_ERR", 17, kZero},
      {L"SOAP_RQ", 19, any},    {L"SOAP_ER", 20, any},   {L"BATS_ER", 18, kZero}, {L"CSD_ERR", 13, kZero},
      {L"COGO_ER", 16, kZero},  {L"OVERALL", kSoftwareOverall, kZero},
  };
}

bool AnyBad(const std::vector<Item>& items, int overallNumber, const std::function<bool(int, double*)>& read) {
  bool bad = false;
  for (const Item& item : items) {
    if (item.number == overallNumber || item.good.empty()) continue;
    double value = std::numeric_limits<double>::quiet_NaN();
    if (read(item.number, &value) && !IsGood(item.good, value)) bad = true;
  }
  return bad;
}

}  // namespace StatusGrid
