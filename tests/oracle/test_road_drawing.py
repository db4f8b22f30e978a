"""The fixed seeds of the road test draw, between them, every setting and every road."""

import unittest

from random_roads_test import SEEDS
from road_drawing import draw_case


def drawn(seed):
    """What one seed's case draws: (name, value) pairs of its settings and steps."""
    case, _ = draw_case(seed)
    p = case["parameter"]
    found = {("chart", case["chart"]), ("CalCtrlLimit", case["host"]["CalCtrlLimit"]),
             ("full inspection of subgroups", p["CentPercentInspInd"], p["SampleSize"] > 1),
             ("rule with the host's option", p["RepetativeReCalc"], case["host"]["CalCtrlLimit"])}
    for column in ("SampleSize", "CentPercentInspInd", "RepetativeReCalc", "PrecisionInd",
                   "CpkCalcFlag", "MonthCpk", "CpkPpkLastSamples"):
        found.add((column, p[column]))
    found.add(("RecalcLimitAfterSamples", min(p["RecalcLimitAfterSamples"], 2)))
    found.add(("starting limits stored", p["UCLXBar"] is not None))
    for step in case["steps"]:
        found.add(("road", step["do"], step.get("via") or step.get("by")))
        if step["do"] == "type":
            found.add(("decimals", len(step["text"].split(".")[1])))
    return found


class FixedSeeds(unittest.TestCase):
    def test_the_seeds_draw_every_setting_and_road(self):
        wanted = {("chart", c) for c in ("XBARR", "XBARS", "MEDN", "XMR", "XCHT")}
        wanted |= {("SampleSize", n) for n in range(1, 6)}
        wanted |= {("CentPercentInspInd", v) for v in "YN"}
        wanted |= {("full inspection of subgroups", "Y", v) for v in (False, True)}
        wanted |= {("RepetativeReCalc", v) for v in "YN"}
        wanted |= {("rule with the host's option", r, h) for r in "YN" for h in (False, True)}
        wanted |= {("CalCtrlLimit", v) for v in (False, True)}
        # No block, a block of one sample, and longer blocks.
        wanted |= {("RecalcLimitAfterSamples", n) for n in (0, 1, 2)}
        # A new job's NULL limits, and limits stored before the first reading.
        wanted |= {("starting limits stored", v) for v in (False, True)}
        wanted |= {("PrecisionInd", n) for n in (1, 2, 3)} | {("decimals", 2), ("decimals", 3)}
        wanted |= {("CpkCalcFlag", None), ("CpkCalcFlag", "RBARBYD2")}
        wanted |= {("MonthCpk", 0), ("MonthCpk", 1), ("CpkPpkLastSamples", 0),
                   ("CpkPpkLastSamples", 3)}
        wanted |= {("road", "type", None), ("road", "update_job", None),
                   ("road", "homogenise", "click"), ("road", "homogenise", "marks")}
        wanted |= {("road", "delete_reading", via) for via in ("XCHT", "XMR")}
        wanted |= {("road", "delete_sample", via) for via in ("XBARR", "XCHT", "XMR")}
        found = set().union(*(drawn(seed) for seed in SEEDS))
        self.assertEqual(wanted - found, set())


if __name__ == "__main__":
    unittest.main()
