/*
 * Looks up, in one constant table, the statistics steps that a chart code needs for a kind of
 * fetch. Each row carries one bit mask per kind, and BranchOf turns the matching one into a
 * ChartBranch or into nothing. A mask says which steps run, not in which order, so the sequence in
 * which a row lists its flags has no effect.
 */
#include "charttables/fetch_steps.h"

#include <array>

namespace spc {
namespace {

// Differs from 0, which marks a branch that runs without any statistics step. All its bits are
// set, so it must be ruled out before a value is used as a mask.
constexpr unsigned kNoBranch = ~0u;
constexpr unsigned kWindowAverages = kConstants | kCountSamples | kAverages | kDeviation;
constexpr unsigned kInspectionSummary = kConstants | kCountSamples | kInspectionAverages;

struct BranchRow {
  QStringView code;
  bool needs_readings;
  bool records_capability;
  // Indexed by the enum's numeric value, so the entries must stay in the order live, history,
  // weekly, and a new kind needs a new entry in each row.
  std::array<unsigned, 3> steps;  // By FetchKind.
};

constexpr std::array kBranches = {
    BranchRow{u"XBarR",
              false,
              true,
              {kWindowAverages | kSigmaFromRanges | kXBarLimits | kIndices,
               kWindowAverages | kSigmaFromRanges | kStoredIndices, kNoBranch}},
    BranchRow{
        u"XBarS",
        false,
        true,
        {kWindowAverages | kSigmaFromRanges | kSlidingLimits | kIndices,
         kWindowAverages | kRoundDeviation | kSlidingLimits | kSigmaFromRanges | kStoredIndices,
         kNoBranch}},
    BranchRow{u"Median",
              false,
              true,
              {kWindowAverages | kSigmaFromRanges, kWindowAverages | kSigmaFromRanges, kNoBranch}},
    BranchRow{
        u"HIST",
        false,
        true,
        {kInspectionSummary | kSigmaFromRanges | kXBarLimits | kIndices,
         kInspectionSummary | kSigmaFromRanges | kStoredIndices | kStoredXBarLimits, kNoBranch}},
    BranchRow{u"PRECT", true, false, {0, 0, kNoBranch}},
    BranchRow{u"XCHT",
              true,
              false,
              {kWindowAverages | kSigmaFromRanges | kXBarLimits,
               kWindowAverages | kSigmaFromRanges | kXBarLimits, kNoBranch}},
    BranchRow{u"XMRCT",
              true,
              false,
              {kWindowAverages | kSigmaFromRanges, kWindowAverages | kSigmaFromRanges, kNoBranch}},
    BranchRow{u"PARET", true, false, {0, 0, kNoBranch}},
    BranchRow{u"PCHT", false, false, {0, 0, kNoBranch}},
    BranchRow{u"NPCHT", false, false, {0, 0, kNoBranch}},
    BranchRow{u"UCHT", false, false, {0, 0, kNoBranch}},
    BranchRow{u"CCHT", false, false, {0, 0, kNoBranch}},
    // The trend's writer works out the deviation and the indices of its week itself.
    BranchRow{u"CP", true, false, {kNoBranch, kNoBranch, kConstants | kCountSamples | kAverages}},
    BranchRow{u"CPK", true, false, {kNoBranch, kNoBranch, kConstants | kCountSamples | kAverages}},
    BranchRow{u"PP", true, false, {kNoBranch, kNoBranch, kConstants | kCountSamples | kAverages}},
    BranchRow{u"PPK", true, false, {kNoBranch, kNoBranch, kConstants | kCountSamples | kAverages}},
};

}  // namespace

std::optional<ChartBranch> BranchOf(FetchKind kind, QStringView chart_code) {
  for (const BranchRow& row : kBranches) {
    if (row.code != chart_code) continue;
    const unsigned steps = row.steps[static_cast<size_t>(kind)];
    if (steps == kNoBranch) return std::nullopt;
    // The row's flag holds for live fetches alone: "XBarR" records its indices when live, while
    // its history branch takes the stored ones and records nothing.
    return ChartBranch{row.needs_readings, steps,
                       row.records_capability && kind == FetchKind::kLive};
  }
  return std::nullopt;
}

}  // namespace spc
