"""Worked figures for the recalculation oracle.

Every expected number here is worked out by hand (or with the standard
library's statistics module) from the readings, never by the oracle's own
routines.
"""

import copy
import statistics
import unittest

from recalculation_oracle import ROUNDING, decimals_for, expected_figures

# Four samples of three readings used by several worked examples.
FOUR = [
    (10.12, 10.47, 9.83),
    (10.05, 9.91, 10.38),
    (9.77, 10.22, 10.41),
    (10.33, 10.08, 9.95),
]
FIFTH = (10.51, 10.19, 9.88)


def make_case(samples, host=None, revisions=None, marks=None, dates=None, **parameter):
    p = dict(
        SampleSize=3, CentPercentInspInd="N", CLCalculateSpecifyInd="C", CheckSpecLmtInd="C",
        RepetativeReCalc="N", RecalcLimitAfterSamples=3, PrecisionInd=2, CpkCalcFlag="",
        MonthCpk=0, MonthCtrlLimits=0, CpkPpkLastSamples=25, USLValue=11.0, LSLValue=9.0,
        NominalValue=10.0, OneSidedInd="B", UCLInitXbar=None, LCLInitXbar=None,
        UCLRInitValue=None, LCLRInitValue=None, Chart="XBARR",
    )
    p.update(parameter)
    h = dict(CalCtrlLimit=False, today="2026-03-30")
    h.update(host or {})
    rows = []
    for i, readings in enumerate(samples):
        rows.append(dict(
            SampleNo=i + 1,
            readings=list(readings),
            HomogenizationInd=(marks or {}).get(i + 1, "N"),
            SampleDate=(dates or {}).get(i + 1, "2026-03-10"),
            SampleTime="10:00:00",
        ))
    return dict(parameter=p, host=h, revisions=revisions or [], samples=rows)


def jp(case):
    return expected_figures(case)["JobParameter"]


class RecalculationFaults(unittest.TestCase):
    """Worked figures that some road of the control once stored wrongly."""

    def test_single_readings_do_not_collapse_the_limits(self):
        # A job of single readings under full inspection: one reading stored,
        # the next typed.  Centre 0.0175, moving ranges 0 and 0.001 over two
        # readings: MR-bar 0.0005; E2 2.659 and D4 3.267 of a moving range.
        case = make_case([(0.017,), (0.018,)], SampleSize=1, CentPercentInspInd="Y",
                         RecalcLimitAfterSamples=2, PrecisionInd=3, USLValue=0.03,
                         LSLValue=0.0, NominalValue=0.015, Chart="XMR")
        f = jp(case)
        self.assertEqual(f["UCLXBar"], 0.0188)   # 0.0175 + 2.659 * 0.0005 = 0.01882950
        self.assertEqual(f["LCLXBar"], 0.0162)   # 0.0175 - 0.00132950
        self.assertEqual(f["UCLr"], 0.0016)      # 3.267 * 0.0005 = 0.00163350
        self.assertEqual(f["LCLr"], 0.0)

    def test_subgroups_take_xbar_r_and_s_limits_also_under_full_inspection(self):
        # First block of three samples: nine readings summing to 91.16, centre
        # 10.128889; ranges 0.64, 0.47, 0.64, R-bar 0.583333; deviations 0.320468,
        # 0.241316, 0.328684, S-bar 0.296823.  A2 1.023, D4 2.575, B4 2.568.
        for inspection in ("N", "Y"):
            with self.subTest(full=inspection):
                f = jp(make_case(FOUR, CentPercentInspInd=inspection))
                self.assertEqual((f["UCLXBar"], f["LCLXBar"]), (10.726, 9.532))
                self.assertEqual((f["UCLr"], f["LCLr"]), (1.502, 0.0))
                self.assertEqual((f["UCLs"], f["LCLs"]), (0.762, 0.0))

    def test_rbar_by_d2_under_full_inspection(self):
        # R-bar = (0.64 + 0.47 + 0.64 + 0.38) / 4 = 0.5325, d2(3) = 1.693,
        # sigma 0.314530; centre 121.52 / 12 = 10.126667.
        f = jp(make_case(FOUR, CentPercentInspInd="Y", CpkCalcFlag="RBARBYD2"))
        self.assertEqual((f["Cp"], f["Cpk"]), (1.060, 0.926))

    def test_too_few_samples_after_a_deletion_give_the_starting_limits(self):
        # Samples 1 to 3 made the limits; sample 2 is gone, two count, a block is 3.
        # The S limits made with the block go back to 0 as well.
        f = jp(make_case([FOUR[0], FOUR[2]], RecalcLimitAfterSamples=3, UCLs=0.762, LCLs=0.1))
        self.assertEqual((f["UCLXBar"], f["LCLXBar"], f["UCLr"], f["LCLr"]),
                         (10.75, 9.25, 1.5, 0.0))
        self.assertEqual((f["UCLs"], f["LCLs"]), (0.0, 0.0))

    def test_last_complete_block_with_the_hosts_option(self):
        # Rule "Y", blocks of 2, five samples left: the block is samples 3 and 4.
        # Sample 4 has mean 10.12, range 0.38 and s 0.19.
        samples = [FOUR[0], FOUR[1], FOUR[2], (10.31, 10.12, 9.93), FIFTH]
        f = jp(make_case(samples, host=dict(CalCtrlLimit=True), RepetativeReCalc="Y",
                         RecalcLimitAfterSamples=2))
        self.assertEqual((f["UCLXBar"], f["LCLXBar"], f["UCLr"], f["UCLs"]),
                         (10.648, 9.605, 1.313, 0.666))

    def test_full_inspection_indices_use_every_reading_that_counts(self):
        # Fifteen readings: centre 10.14, s 0.242458.
        readings = [x for s in FOUR + [FIFTH] for x in s]
        self.assertAlmostEqual(statistics.mean(readings), 10.14, places=9)
        self.assertAlmostEqual(statistics.stdev(readings), 0.242458, places=6)
        f = jp(make_case(FOUR + [FIFTH], CentPercentInspInd="Y"))
        self.assertEqual((f["Cp"], f["Cpk"]), (1.375, 1.182))
        self.assertEqual((f["Pp"], f["Ppk"]), (1.375, 1.182))

    def test_month_window_of_the_open_revision(self):
        samples = [(9, 10, 11), (10, 11, 12), (11, 12, 13), (12, 13, 14)]
        revision = dict(FromSample=1, ToSample=None, Month=3, Year=2026,
                        Cp=None, Cpk=None, Pp=None, Ppk=None)
        case = make_case(samples, revisions=[revision], MonthCpk=2, CpkPpkLastSamples=1,
                         USLValue=16.0, LSLValue=6.0, NominalValue=11.0)
        f = jp(case)
        # Twelve readings, mean 11.5, s = sqrt(23 / 11); spread 10, nearer limit 4.5.
        self.assertEqual((f["LastCp"], f["LastCpk"], f["LastPp"], f["LastPpk"]),
                         (1.153, 1.037, 1.153, 1.037))

    def test_single_readings_by_rbar_over_d2_give_the_last_indices_too(self):
        # Readings 10.02 and 9.90: moving ranges 0 and 0.12 over two readings,
        # MR-bar 0.06, sigma 0.06 / 1.128 = 0.053191; centre 9.96.
        # Cp = 1 / (6 sigma) = 3.133; Cpk = 0.46 / (3 sigma) = 2.883.  The
        # last-samples window and the month window hold the same two readings.
        for month_cpk in (0, 1):
            for inspection in ("N", "Y"):
                with self.subTest(MonthCpk=month_cpk, full=inspection):
                    f = jp(make_case([(10.02,), (9.90,)], SampleSize=1, CpkCalcFlag="RBARBYD2",
                                     CentPercentInspInd=inspection, MonthCpk=month_cpk,
                                     CpkPpkLastSamples=5, USLValue=10.5, LSLValue=9.5,
                                     Chart="XCHT"))
                    self.assertEqual((f["Cp"], f["Cpk"]), (3.133, 2.883))
                    self.assertEqual((f["LastCp"], f["LastCpk"]), (3.133, 2.883))

    def test_nothing_left_that_counts_gives_zero_indices(self):
        # Sample 1 homogenised, sample 2 open: no sample counts.  The indices of
        # the samples gone do not stay, whatever the indicators or the block, and
        # the colour says so.  Without a block the limits stored stand, not the
        # starting limits; indicators that name no rule leave them open.
        stored = dict(UCLXBar=10.4, LCLXBar=9.6, UCLr=0.9, LCLr=0.0, UCLs=0.3, LCLs=0.0)
        for rule, check, block in [("C", "N", 2), ("C", "C", 0), ("S", "", 0)]:
            with self.subTest(rule=rule, check=check, block=block):
                f = jp(make_case([FOUR[0], (10.9,)], marks={1: "Y"}, CLCalculateSpecifyInd=rule,
                                 CheckSpecLmtInd=check, RecalcLimitAfterSamples=block,
                                 UCLInitXbar=10.6, LCLInitXbar=9.4, UCLRInitValue=1.2,
                                 LCLRInitValue=0.1, **stored))
                self.assertEqual([f[c] for c in ("Cp", "Cpk", "Pp", "Ppk", "LastCp", "LastCpk",
                                                 "LastPp", "LastPpk")], [0.0] * 8)
                self.assertEqual(f["ColorStatus"], "N")
                if block:
                    self.assertFalse(set(stored) & set(f))
                else:
                    self.assertEqual({c: f[c] for c in stored}, stored)

    def test_only_a_yes_mark_leaves_a_sample_out(self):
        base = make_case(FOUR[:3])
        without_third = jp(make_case(FOUR[:2], RecalcLimitAfterSamples=3))
        with_all = jp(base)
        for mark, left_out in [("Y", True), ("y", True), (" Y ", True), ("y  ", True),
                               (None, False), ("", False), ("  ", False),
                               ("N", False), ("n", False)]:
            with self.subTest(mark=mark):
                case = copy.deepcopy(base)
                case["samples"][2]["HomogenizationInd"] = mark
                self.assertEqual(jp(case), without_third if left_out else with_all)


class TextbookCharts(unittest.TestCase):
    # Five samples of five: means 10, 11, 9, 10, 10; every range 2; every s sqrt(0.5).
    FIVE = [(9, 10, 11, 10, 10), (10, 11, 12, 11, 11), (8, 9, 10, 9, 9),
            (9, 10, 11, 10, 10), (9, 10, 11, 10, 10)]

    def five(self, **kw):
        args = dict(SampleSize=5, RecalcLimitAfterSamples=5, USLValue=13.0,
                    LSLValue=7.0, NominalValue=10.0)
        args.update(kw)
        return make_case(self.FIVE, **args)

    def test_xbar_r_and_xbar_s_limits(self):
        # X-double-bar 10, R-bar 2: 10 +- 0.577 * 2; D4 2.114; B4 2.089 * 0.707107.
        for chart in ("XBARR", "XBARS", "MEDN"):
            with self.subTest(chart=chart):
                f = jp(self.five(Chart=chart))
                self.assertEqual((f["UCLXBar"], f["LCLXBar"]), (11.154, 8.846))
                self.assertEqual((f["UCLr"], f["LCLr"]), (4.228, 0.0))
                self.assertEqual((f["UCLs"], f["LCLs"]), (1.477, 0.0))

    def test_sample_statistics_are_stored_to_the_parameters_precision(self):
        # Readings 10, 12, 11, 13, 14: mean 12, range 4, s 1.5811 -> 1.58.
        case = make_case([(10, 12, 11, 13, 14)], SampleSize=5, RecalcLimitAfterSamples=1,
                         USLValue=20.0, LSLValue=4.0, NominalValue=12.0)
        row = expected_figures(case)["JobSample"][1]
        self.assertEqual((row["XBar"], row["SampleRange"], row["StdDeviation"]),
                         (12.0, 4.0, 1.58))

    def test_individuals_chart_of_single_readings(self):
        # Readings 10, 12, 11, 15: mean 12, moving ranges 0, 2, 1, 4 over four readings.
        case = make_case([(10,), (12,), (11,), (15,)], SampleSize=1,
                         RecalcLimitAfterSamples=4, USLValue=20.0, LSLValue=4.0,
                         NominalValue=12.0, Chart="XMR")
        f = jp(case)
        self.assertEqual((f["UCLXBar"], f["LCLXBar"]), (16.653, 7.347))
        self.assertEqual((f["UCLr"], f["LCLr"], f["UCLs"]), (5.717, 0.0, 0.0))

    def test_capability_by_the_square_root_and_by_rbar_over_d2(self):
        readings = [x for s in self.FIVE for x in s]
        s = statistics.stdev(readings)
        sq = jp(self.five())
        self.assertEqual(sq["Cp"], round(6 / (6 * s), 3))
        self.assertEqual(sq["Cpk"], round(3 / (3 * s), 3))
        self.assertEqual((sq["Pp"], sq["Ppk"]), (sq["Cp"], sq["Cpk"]))
        d2 = jp(self.five(CpkCalcFlag="RBARBYD2"))
        sigma = 2 / 2.326
        self.assertEqual((d2["Cp"], d2["Cpk"]), (round(1 / sigma, 3), round(1 / sigma, 3)))
        self.assertEqual((d2["Pp"], d2["Ppk"]), (sq["Pp"], sq["Ppk"]))
        # Only the exact method text selects R-bar / d2.
        self.assertEqual(jp(self.five(CpkCalcFlag="rbarbyd2"))["Cp"], sq["Cp"])

    def test_one_sided_tolerances(self):
        readings = [x for s in self.FIVE for x in s]
        s = statistics.stdev(readings)
        lower = jp(self.five(OneSidedInd="L"))
        self.assertEqual((lower["Cp"], lower["Cpk"], lower["Pp"]), (0.0, round(3 / (3 * s), 3), 0.0))
        upper = jp(self.five(OneSidedInd="U", USLValue=14.0))
        self.assertEqual((upper["Cp"], upper["Cpk"]), (0.0, round(4 / (3 * s), 3)))


class Windows(unittest.TestCase):
    def test_limit_windows_by_rule(self):
        # Blocks of 2 over five samples.  "N": samples 1-2 always; "Y": every
        # complete block (1-4); "Y" with the host's option: the last block (3-4).
        samples = FOUR + [FIFTH]
        blocks = {
            ("N", False): [FOUR[0], FOUR[1]],
            ("N", True): [FOUR[0], FOUR[1]],
            ("Y", False): FOUR,
            ("Y", True): [FOUR[2], FOUR[3]],
        }
        for (rule, option), window in blocks.items():
            with self.subTest(rule=rule, option=option):
                got = jp(make_case(samples, host=dict(CalCtrlLimit=option),
                                   RepetativeReCalc=rule, RecalcLimitAfterSamples=2))
                # The same window, stored on its own and counted once, gives the same limits.
                alone = jp(make_case(window, RepetativeReCalc="N", RecalcLimitAfterSamples=len(window)))
                for column in ("UCLXBar", "LCLXBar", "UCLr", "LCLr", "UCLs", "LCLs"):
                    self.assertEqual(got[column], alone[column], column)

    def test_block_windows_count_samples_left_after_homogenisation(self):
        # Sample 2 homogenised: the first block of 2 is samples 1 and 3.
        f = jp(make_case(FOUR, marks={2: "Y"}, RecalcLimitAfterSamples=2))
        g = jp(make_case([FOUR[0], FOUR[2]], RecalcLimitAfterSamples=2))
        self.assertEqual(f["UCLXBar"], g["UCLXBar"])
        means = [statistics.mean(FOUR[0]), statistics.mean(FOUR[2])]
        rbar = (0.64 + 0.64) / 2
        self.assertEqual(f["UCLXBar"], round(statistics.mean(means) + 1.023 * rbar, 3))

    def test_last_samples_window(self):
        full = jp(make_case(FOUR, CpkPpkLastSamples=0))
        last_two = jp(make_case(FOUR, CpkPpkLastSamples=2))
        only_two = jp(make_case(FOUR[2:], RecalcLimitAfterSamples=2))
        self.assertEqual((full["LastCp"], full["LastCpk"]), (full["Cp"], full["Cpk"]))
        self.assertEqual((last_two["LastCp"], last_two["LastCpk"], last_two["LastPpk"]),
                         (only_two["Cp"], only_two["Cpk"], only_two["Ppk"]))
        self.assertEqual(last_two["Cp"], full["Cp"])

    def test_open_sample_counts_for_nothing(self):
        closed = expected_figures(make_case(FOUR))
        opened = expected_figures(make_case(FOUR + [(10.9,)]))
        self.assertEqual(opened["JobParameter"], closed["JobParameter"])
        self.assertNotIn(5, opened["JobSample"])

    def test_no_sample_gives_starting_limits_and_zero_indices(self):
        cases = {
            ("C", "C"): (10.75, 9.25, 1.5, 0.0),
            ("C", "S"): (11.0, 9.0, 2.0, 0.0),
            ("S", ""): (10.6, 9.4, 1.2, 0.1),
        }
        for (rule, spec), limits in cases.items():
            with self.subTest(rule=rule, spec=spec):
                f = jp(make_case([], CLCalculateSpecifyInd=rule, CheckSpecLmtInd=spec,
                                 UCLInitXbar=10.6, LCLInitXbar=9.4, UCLRInitValue=1.2,
                                 LCLRInitValue=0.1, UCLs=0.5, LCLs=0.1))
                self.assertEqual((f["UCLXBar"], f["LCLXBar"], f["UCLr"], f["LCLr"]), limits)
                self.assertEqual((f["UCLs"], f["LCLs"]), (0.0, 0.0))
                self.assertEqual([f[c] for c in ("Cp", "Cpk", "Pp", "Ppk", "LastCp")], [0.0] * 5)
                self.assertEqual(f["ColorStatus"], "N")

    def test_without_a_block_the_stored_limits_stand(self):
        # No block size: whatever the samples, the limits stored with the
        # parameter stay (a NULL one is not written either); the indices are
        # those of every sample that counts, as with a block.
        stored = dict(UCLXBar=10.4, LCLXBar=9.6, UCLr=0.9, LCLr=0.0, UCLs=None, LCLs=None)
        with_block = jp(make_case(FOUR))
        for block in (0, -1):
            with self.subTest(block=block):
                f = jp(make_case(FOUR, RecalcLimitAfterSamples=block, **stored))
                self.assertEqual({c: f.get(c) for c in stored}, stored)
                self.assertEqual([f[c] for c in ("Cp", "Cpk", "Pp", "Ppk")],
                                 [with_block[c] for c in ("Cp", "Cpk", "Pp", "Ppk")])
                self.assertNotEqual(f["Cp"], 0.0)

    def test_indicators_naming_no_rule_leave_the_limits_unsettled(self):
        # Two samples of a block of three; the second lies above USL.  What
        # limits stand depends on the job's history: they are left out, and so
        # are the marks and the colour that follow them, unless the limits
        # stored now are given.
        samples = [FOUR[0], (11.2, 11.1, 11.0)]
        for rule, check in [("C", ""), ("C", "N"), ("", "C"), ("N", "S")]:
            with self.subTest(rule=rule, check=check):
                case = make_case(samples, CLCalculateSpecifyInd=rule, CheckSpecLmtInd=check)
                result = expected_figures(case)
                job, rows = result["JobParameter"], result["JobSample"]
                for column in ("UCLXBar", "LCLXBar", "UCLr", "LCLr", "UCLs", "LCLs",
                               "ColorStatus"):
                    self.assertNotIn(column, job)
                self.assertNotIn("SetFault", rows[1])
                self.assertEqual(rows[2]["SetFault"], "Y")
                self.assertNotIn("ColorStatus", rows[2])
                # Sample 1's mean 10.14 lies above a stored UCLXBar of 10.1.
                case["stored_limits"] = dict(UCLXBar=10.1, LCLXBar=9.9)
                result = expected_figures(case)
                self.assertNotIn("UCLXBar", result["JobParameter"])
                self.assertEqual(result["JobSample"][1]["SetFault"], "Y")
                self.assertEqual(result["JobParameter"]["ColorStatus"], "R")


class ColourAndFault(unittest.TestCase):
    def test_colour_of_the_parameter(self):
        # Cpk of FOUR + FIFTH with the square root is 1.182 (item above), in control.
        samples = FOUR + [FIFTH]
        for limit, colour in [(0, "B"), (1.1, "G")]:
            with self.subTest(limit=limit):
                f = jp(make_case(samples, host=dict(CpkLimit=limit)))
                self.assertEqual(f["ColorStatus"], colour)
        # A last mean beyond the limits fixed on the first three samples.
        out = jp(make_case(samples + [(10.95, 10.9, 10.85)], host=dict(CpkLimit=0.5)))
        self.assertEqual(out["ColorStatus"], "Y")
        out = jp(make_case(samples + [(10.95, 10.9, 10.85)]))
        self.assertEqual(out["ColorStatus"], "R")

    def test_last_sample_carries_the_last_indices(self):
        result = expected_figures(make_case(FOUR, CpkPpkLastSamples=2))
        job, rows = result["JobParameter"], result["JobSample"]
        self.assertEqual([rows[4][c] for c in ("Cp", "Cpk", "Pp", "Ppk", "ColorStatus")],
                         [job[c] for c in ("LastCp", "LastCpk", "LastPp", "LastPpk", "ColorStatus")])
        for earlier in (1, 2, 3):
            self.assertNotIn("Cp", rows[earlier])

    def test_a_sample_that_may_no_longer_be_changed_keeps_its_indices(self):
        # FOUR: mean 10.126667, s 0.236233; LastCp 2 / (6 s) = 1.411, LastCpk
        # (11 - 10.126667) / (3 s) = 1.232, on the parameter whether or not the
        # last sample (4, dated March 2026) is frozen.
        def closed(to_sample):
            return dict(FromSample=1, ToSample=to_sample, Month=2, Year=2026,
                        Cp=1, Cpk=1, Pp=1, Ppk=1)
        march = dict(FromSample=1, ToSample=None, Month=3, Year=2026)
        april = dict(march, Month=4)
        table = [
            (0, [closed(4)], True),    # in a closed revision's sample range
            (0, [closed(3)], False),   # one beyond its last sample
            (1, [march], False),       # dated in the latest revision's month
            (1, [april], True),        # dated in a month before it
            (-1, [], True),            # a negative month count: no sample may change
        ]
        for months, revisions, frozen in table:
            with self.subTest(MonthCtrlLimits=months, revisions=revisions):
                result = expected_figures(make_case(FOUR, revisions=revisions,
                                                    MonthCtrlLimits=months))
                job, last = result["JobParameter"], result["JobSample"][4]
                self.assertEqual((job["LastCp"], job["LastCpk"]), (1.411, 1.232))
                self.assertEqual("Cp" in last or "ColorStatus" in last, not frozen)
                if not frozen:
                    self.assertEqual((last["Cp"], last["Cpk"]), (1.411, 1.232))

    def test_fault_mark_against_the_limits_in_force(self):
        # Limits fixed on the first three samples; sample 4's mean 10.9 lies above
        # their UCLXBar but within the specification; sample 5's mean 11.2 above USL.
        samples = FOUR[:3] + [(10.95, 10.9, 10.85), (11.2, 11.2, 11.2)]
        result = expected_figures(make_case(samples, marks={5: "Y"}))
        rows, job = result["JobSample"], result["JobParameter"]
        self.assertLess(job["UCLXBar"], 10.9)
        self.assertEqual([rows[n]["SetFault"] for n in (1, 2, 3, 4)], ["N", "N", "N", "Y"])
        self.assertEqual(rows[5]["SetFault"], "N")   # homogenised: left out
        self.assertEqual(rows[5]["XBar"], 11.2)

    def test_a_sample_that_may_no_longer_be_changed_keeps_its_fault_mark(self):
        # A save completes sample 4 (9.40, 10.95, 10.10) after FOUR[:3], whose rows
        # hold Y from earlier limits.  Limits fixed on the first three:
        # X-double-bar 91.16 / 9 = 10.128889, R-bar (0.64 + 0.47 + 0.64) / 3 =
        # 0.583333; UCLXBar 10.128889 + 1.023 * 0.583333 = 10.726, LCLXBar 9.532,
        # UCLr 2.575 * 0.583333 = 1.502.  Means 10.14, 10.11, 10.13 and ranges 0.64,
        # 0.47, 0.64 lie within them: re-judged, samples 1-3 are N.  Sample 4, just
        # completed: mean 30.45 / 3 = 10.15 inside, range 1.55 above UCLr: Y.
        samples = FOUR[:3] + [(9.40, 10.95, 10.10)]
        before = {1: "Y", 2: "Y", 3: "Y"}
        closed = dict(FromSample=1, ToSample=2, Month=2, Year=2026, Cp=1, Cpk=1, Pp=1, Ppk=1)
        table = [
            (-1, [], before, ["Y", "Y", "Y", "Y"]),        # none may change: marks kept
            (0, [closed], before, ["Y", "Y", "N", "Y"]),   # 1 and 2 in a closed revision
            (0, [], before, ["N", "N", "N", "Y"]),         # every sample re-judged
            (-1, [], None, [None, None, None, None]),      # marks kept but not known
        ]
        for months, revisions, marks, expected in table:
            with self.subTest(MonthCtrlLimits=months, revisions=revisions, marks=marks):
                case = make_case(samples, revisions=revisions, MonthCtrlLimits=months)
                case["stored_marks"] = marks
                rows = expected_figures(case)["JobSample"]
                self.assertEqual([rows[n].get("SetFault") for n in (1, 2, 3, 4)], expected)

    def test_fault_mark_of_the_stored_range_against_the_range_limits(self):
        # No block: the limits stored stand.  Means 10.2, 10.5, 10.05 lie within
        # 8..12; stored ranges 0.4, 1.0, 0.1 (the last is 0.0999... before rounding,
        # so "on LCLr" holds only for the stored figure).
        samples = [(10.0, 10.2, 10.4), (10.0, 10.5, 11.0), (10.0, 10.05, 10.1)]
        table = [
            ((0.8, 0.0), ["N", "Y", "N"]),   # above UCLr
            ((1.5, 0.2), ["N", "N", "Y"]),   # below a LCLr above 0
            ((1.0, 0.1), ["N", "N", "N"]),   # on UCLr and on LCLr: inside
            ((None, 0.0), ["N", "N", "N"]),  # UCLr NULL bounds nothing
            ((0.0, None), ["Y", "Y", "Y"]),  # a stored 0 is a limit
        ]
        for (ucl, lcl), marks in table:
            with self.subTest(UCLr=ucl, LCLr=lcl):
                case = make_case(samples, RecalcLimitAfterSamples=0, USLValue=13.0,
                                 LSLValue=7.0, UCLXBar=12.0, LCLXBar=8.0, UCLr=ucl, LCLr=lcl)
                rows = expected_figures(case)["JobSample"]
                self.assertEqual([rows[n]["SetFault"] for n in (1, 2, 3)], marks)

    def test_limits_stored_as_null_stay_and_bound_nothing_for_the_colour(self):
        # A new job without a block keeps its NULL limits.  FOUR: Cpk 1.232 (mean
        # 10.126667, s 0.236233), capable against 0.5; the last mean 10.12 is in
        # control under NULL X-bar limits, out of it below a stored LCLXBar of 10.2.
        nulls = dict(UCLXBar=None, UCLr=None, LCLr=None, UCLs=None, LCLs=None)
        for lcl, colour in [(None, "G"), (10.2, "Y")]:
            with self.subTest(LCLXBar=lcl):
                f = jp(make_case(FOUR, host=dict(CpkLimit=0.5), RecalcLimitAfterSamples=0,
                                 LCLXBar=lcl, **nulls))
                self.assertEqual(f["ColorStatus"], colour)
                self.assertEqual({c: f[c] for c in nulls}, nulls)

    def test_fault_mark_tests_both_specification_limits_of_a_one_sided_parameter(self):
        # Means 11.2 above USL and 8.8 below LSL, within starting limits 12 and 8
        # (fewer samples than a block): a stored specification limit bounds the
        # mean whichever side the indicator names.
        samples = FOUR + [(11.2, 11.2, 11.2), (8.8, 8.8, 8.8)]
        for sided in ("B", "L", "U"):
            with self.subTest(sided=sided):
                case = make_case(samples, OneSidedInd=sided, RecalcLimitAfterSamples=7,
                                 CLCalculateSpecifyInd="S", UCLInitXbar=12.0, LCLInitXbar=8.0)
                rows = expected_figures(case)["JobSample"]
                self.assertEqual([rows[n]["SetFault"] for n in (4, 5, 6)], ["N", "Y", "Y"])


class Rounding(unittest.TestCase):
    def test_decimals_follow_the_parameter(self):
        self.assertEqual(decimals_for("UCLXBar", {"PrecisionInd": 2}), 3)
        self.assertEqual(decimals_for("XBar", {"PrecisionInd": 2}), 2)
        self.assertIsNone(decimals_for("ColorStatus", {"PrecisionInd": 2}))
        self.assertEqual((ROUNDING["Cp"], ROUNDING["StdDeviation"], ROUNDING["SetFault"]), (1, 0, None))

    def test_halves_round_away_from_zero_on_the_stored_figure(self):
        # (USL - LSL) / (6 sigma) = 1.125 at two decimals gives 1.13.  Sigma is
        # R-bar / d2 with d2 1.128 over single readings 0 and 0.2: MR-bar 0.1.
        case = make_case([(0.0,), (0.2,)], SampleSize=1, PrecisionInd=1,
                         CpkCalcFlag="RBARBYD2", RecalcLimitAfterSamples=2,
                         USLValue=0.1 + 1.125 * 6 * (0.1 / 1.128), LSLValue=0.1)
        self.assertEqual(jp(case)["Cp"], 1.13)


if __name__ == "__main__":
    unittest.main()
