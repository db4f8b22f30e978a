"""Expected stored figures of one job parameter, worked out from first principles.

The figures that the control keeps in ``JobParameter`` and ``JobSample`` are a
pure function of the parameter's settings, the host's settings, the
control-limit revisions and the rows that survive, in sample order.  Whatever
road led to the rows (readings typed, a reading or a sample deleted, a sample
homogenised, the engine's job update), the figures must be the ones this
module returns for them.

Entry point
-----------

``expected_figures(case) -> {"JobParameter": {...}, "JobSample": {SampleNo: {...}}}``

``case["parameter"]`` -- the ``JobParameter`` row as stored before the first
reading, by column name.  Columns read:

    SampleSize, CentPercentInspInd, CLCalculateSpecifyInd, CheckSpecLmtInd,
    RepetativeReCalc, RecalcLimitAfterSamples, PrecisionInd, CpkCalcFlag,
    MonthCpk, MonthCtrlLimits, CpkPpkLastSamples, USLValue, LSLValue,
    NominalValue, OneSidedInd, UCLInitXbar, LCLInitXbar, UCLRInitValue,
    LCLRInitValue, and the starting UCLXBar, LCLXBar, UCLr, LCLr, UCLs, LCLs
    (used only when the starting-limit indicators name no rule, see below).
    "Chart" is accepted and not read: the chart on show does not change what
    is stored.

``case["host"]`` -- keys read:

    CalCtrlLimit  bool   the host's option: repeated limits ("Y") are taken
                         over the last complete block of samples instead of
                         over every complete block from the first sample.
    today         str    "YYYY-MM-DD"; the end of the month window.
    CpkLimit      float  optional, the station's capability limit for the
                         colour (0 or absent means 1.66).
    PpkLimit      float  optional, the same for Ppk.

``case["revisions"]`` -- ``ControlLimitsRevision`` rows (FromSample, ToSample,
Month, Year, Cp, Cpk, Pp, Ppk).  A revision is closed when Cp, Cpk, Pp and Ppk
are all set, open otherwise.  Month is a number or a month name.

``case["samples"]`` -- in SampleNo order: SampleNo, readings (in reading
serial order, ``None`` for an empty reading), HomogenizationInd, SampleDate,
SampleTime.  A sample with fewer readings than SampleSize is the open sample:
it has no ``JobSample`` row and counts for nothing.

``case["stored_limits"]`` -- optional: UCLXBar, LCLXBar, UCLr and LCLr as
``JobParameter`` holds them now (NULL as ``None``).  Read only while the rows do
not settle the limits (see below): the fault marks and the colour are then
judged against these.

``case["stored_marks"]`` -- optional: the ``JobSample.SetFault`` of each sample
row, by SampleNo, as stored before the last road ran.  Read only for the
samples that may no longer be changed (see below), which keep these marks.

Which rows count
----------------

Indicator texts (CentPercentInspInd, RepetativeReCalc, CLCalculateSpecifyInd,
CheckSpecLmtInd, OneSidedInd) are compared after trimming, letter case kept;
only "Y" selects full inspection and repeated limits.  CpkCalcFlag selects
R-bar over d2 only when it is exactly "RBARBYD2".

A sample counts when it is complete and its homogenisation mark, trimmed, is
not ``Y`` or ``y`` (NULL, blank, ``N``, ``n`` and anything else count).  The
readings that count are the non-empty readings of the samples that count, in
sample then reading order.

How the figures are worked out
------------------------------

Control limits.  L = RecalcLimitAfterSamples, c = samples that count.

    * L < 1: no limit is ever worked out; the limits stored with the
      parameter before the first reading stand (the indices are still
      worked out).
    * c < L (c = 0 included): the starting limits.  CLCalculateSpecifyInd
      "S": the Init values; "C" with CheckSpecLmtInd "C": nominal +- 75 % of
      the distance to each specification limit, UCLr 75 % of the tolerance;
      "C" with "S": the specification limits, UCLr the tolerance; LCLr, UCLs,
      LCLs 0.  Any other pair names no rule: the limits stored last stand,
      and what they are depends on the job's history (a block reached, then
      a sample deleted), so the limits are not settled by the rows and are
      left out.
    * Otherwise the window: rule other than "Y": the first L samples that
      count; rule "Y": all complete blocks of L from the first sample, or
      with the host's CalCtrlLimit the last complete block alone.
    * Subgroups of 2 or more, sampled or inspected in full: X-double-bar
      +- A2 R-bar, D4 R-bar, D3 R-bar, B4 S-bar, B3 S-bar (constants of
      SampleSize), R-bar and S-bar the means of the window's sample ranges
      and deviations.  X-double-bar is the mean of the sample means under
      sampling and the mean of the window's readings under full inspection.
    * Subgroups of one reading: the window's readings in order, mean
      +- E2 MR-bar, D4 MR-bar, D3 MR-bar with the constants of a moving range
      (those of two readings: E2 2.659, D4 3.267, D3 0); UCLs = LCLs = 0.
      MR-bar is the sum of the absolute differences of consecutive readings
      divided by the number of readings.

Indices Cp, Cpk, Pp, Ppk over all samples that count.  Centre: the mean of
the sample means (sampling) or of the readings (full inspection).  s: the
standard deviation (n - 1) of the readings that count.  Sigma of Cp/Cpk:
R-bar / d2 of SampleSize under "RBARBYD2" (for subgroups of one,
MR-bar / 1.128), else s; Pp/Ppk always s.  OneSidedInd "B": Cp two-sided,
Cpk the smaller one-sided index; "L"/"U": Cp 0, Cpk the lower/upper index;
any other indicator, a zero sigma or no sample: 0.

LastCp..LastPpk: the same calculation over the last CpkPpkLastSamples
samples that count (all of them when the setting is 0 or not smaller than
their number); with MonthCpk above 0 over the samples that count dated from
the first month of the first open revision (else the latest revision, else
the current month) through the current month of ``today``.

ColorStatus: "N" when the last sample's stored mean, LastCpk and LastPpk are
all 0; otherwise capability (LastPpk under full inspection, LastCpk under
sampling, at or above the station's limit) and control (the last mean within
the stored LCLXBar..UCLXBar, ends included; a limit stored as NULL bounds
nothing) give "G" (both), "Y" (capable, out of control), "B" (in control, not
capable), "R" (neither).

SetFault of a sample that counts: "Y" when its stored mean (XBar) lies above
USL or UCLXBar or below LSL or LCLXBar, whatever the one-sided indicator, or
its stored SampleRange lies above UCLr or below LCLr.  A limit stored as NULL
bounds nothing, a stored 0 is a limit like any other, and a value on a limit
is inside.  A sample left out is "N".  Every sample that counts is judged
against the limits stored now, so the marks of earlier samples follow the
limits when they move -- except a frozen sample (see below): it keeps the
mark it has on every road, unless a save has just completed it, and then it
is judged against the limits that save stores.  So with MonthCtrlLimits below
0 each sample is judged once, when it completes, and keeps that mark.  The
mark kept is the one in ``case["stored_marks"]``; a frozen sample without a
row there has just completed and is judged.  Without ``case["stored_marks"]``
the marks of frozen samples are not settled by the rows and are left out.

A new job holds NULL control limits until its first calculation: with a
block below 1 they stay NULL, and with starting-limit indicators that name no
rule they stay NULL until a block is first reached.

Figures returned and their rounding
-----------------------------------

p = PrecisionInd + 1 (the working precision of limits and indices);
q = PrecisionInd (the precision of a sample's own statistics).  Rounding is
half away from zero, applied once to the figure stored; no input of a
calculation is ever rounded.

JobParameter:

    UCLXBar, LCLXBar, UCLr, LCLr, UCLs, LCLs   p decimals (None: stays NULL)
    Cp, Cpk, Pp, Ppk                           p decimals
    LastCp, LastCpk, LastPp, LastPpk           p decimals
    ColorStatus                                text ("G", "Y", "B", "R", "N")

JobSample, for every sample with a row (complete samples, homogenised ones
included):

    XBar, SampleRange, StdDeviation            q decimals
    SetFault                                   text ("Y"/"N")

and for the last sample that counts, unless it is frozen (it lies in a closed
revision's sample range with MonthCtrlLimits 0, is dated before the latest
revision's month with MonthCtrlLimits above 0, or MonthCtrlLimits is below 0):

    Cp, Cpk, Pp, Ppk                           p decimals (the Last* figures)
    ColorStatus                                text (the parameter's colour)

Columns omitted (not settled by the rows alone):

    * JobSample Cp, Cpk, Pp, Ppk, ColorStatus of every sample but the last
      that counts: they hold what was written while that sample was the last
      one, which depends on the history of the job, not on its rows.  They are
      also omitted for the last sample when it is frozen.
    * JobParameter TCp..TPpk, YCp..YPpk, MCp..MPpk: not written by the
      recalculation.
    * A starting limit whose inputs are missing (for example the 75 % rule
      on a one-sided parameter without USL).
    * SetFault of a frozen sample when ``case["stored_marks"]`` is not given.
    * The six limits while starting-limit indicators that name no rule stand
      for fewer samples than a block.  Without ``case["stored_limits"]`` the
      colour and the fault marks of the samples within the specification
      limits, which follow those limits, are left out too.

``ROUNDING`` maps each returned column to the number of decimals *added to
PrecisionInd* (``None`` for texts); ``decimals_for(column, parameter)`` gives
the decimals themselves.
"""

from __future__ import annotations

import datetime as _dt
import math
from decimal import ROUND_HALF_UP, Decimal

__all__ = ["expected_figures", "ROUNDING", "decimals_for", "CONSTANTS"]

# Control-chart constants by subgroup size: A2, d2, D3, D4, B3, B4, E2, A3.
# Size 1 repeats size 2: a moving range always spans two consecutive readings.
_CONSTANT_NAMES = ("A2", "D2", "D3", "D4", "B3", "B4", "E2", "A3")
_CONSTANT_ROWS = {
    1: (1.880, 1.128, 0.000, 3.267, 0.000, 3.267, 2.659, 2.659),
    2: (1.880, 1.128, 0.000, 3.267, 0.000, 3.267, 2.659, 2.659),
    3: (1.023, 1.693, 0.000, 2.575, 0.000, 2.568, 1.772, 1.954),
    4: (0.729, 2.059, 0.000, 2.282, 0.000, 2.266, 1.457, 1.628),
    5: (0.577, 2.326, 0.000, 2.114, 0.000, 2.089, 1.290, 1.427),
    6: (0.483, 2.534, 0.000, 2.004, 0.030, 1.970, 1.184, 1.287),
    7: (0.419, 2.704, 0.076, 1.924, 0.118, 1.882, 1.109, 1.182),
    8: (0.373, 2.847, 0.136, 1.864, 0.185, 1.815, 1.054, 1.099),
    9: (0.337, 2.970, 0.184, 1.816, 0.239, 1.761, 1.010, 1.032),
    10: (0.308, 3.078, 0.223, 1.777, 0.284, 1.716, 0.975, 0.975),
    11: (0.285, 3.173, 0.256, 1.744, 0.321, 1.679, 0.946, 0.927),
    12: (0.266, 3.258, 0.283, 1.717, 0.354, 1.646, 0.921, 0.886),
    13: (0.249, 3.336, 0.307, 1.693, 0.382, 1.618, 0.899, 0.850),
    14: (0.235, 3.407, 0.328, 1.672, 0.406, 1.594, 0.881, 0.817),
    15: (0.223, 3.472, 0.347, 1.653, 0.428, 1.572, 0.864, 0.789),
    16: (0.212, 3.532, 0.363, 1.637, 0.448, 1.552, 0.849, 0.763),
    17: (0.203, 3.588, 0.378, 1.622, 0.466, 1.534, 0.836, 0.739),
    18: (0.194, 3.640, 0.391, 1.609, 0.482, 1.518, 0.824, 0.718),
    19: (0.187, 3.689, 0.404, 1.596, 0.497, 1.503, 0.813, 0.698),
    20: (0.180, 3.735, 0.415, 1.585, 0.510, 1.490, 0.803, 0.680),
    21: (0.173, 3.778, 0.425, 1.575, 0.523, 1.477, 0.794, 0.663),
    22: (0.167, 3.819, 0.435, 1.565, 0.534, 1.466, 0.785, 0.647),
    23: (0.162, 3.858, 0.443, 1.557, 0.545, 1.455, 0.778, 0.633),
    24: (0.157, 3.895, 0.452, 1.548, 0.555, 1.445, 0.770, 0.619),
    25: (0.153, 3.931, 0.459, 1.541, 0.565, 1.435, 0.763, 0.606),
}
CONSTANTS = {n: dict(zip(_CONSTANT_NAMES, row)) for n, row in _CONSTANT_ROWS.items()}

_LIMITS = ("UCLXBar", "LCLXBar", "UCLr", "LCLr", "UCLs", "LCLs")
_INDICES = ("Cp", "Cpk", "Pp", "Ppk")
_LAST = ("LastCp", "LastCpk", "LastPp", "LastPpk")

ROUNDING = {
    **{c: 1 for c in _LIMITS + _INDICES + _LAST},
    "XBar": 0,
    "SampleRange": 0,
    "StdDeviation": 0,
    "ColorStatus": None,
    "SetFault": None,
}

_DEFAULT_CAPABILITY_LIMIT = 1.66
_MONTHS = {
    name: i
    for i, names in enumerate(
        (
            ("jan", "january"), ("feb", "february"), ("mar", "march"), ("apr", "april"),
            ("may",), ("jun", "june"), ("jul", "july"), ("aug", "august"),
            ("sep", "sept", "september"), ("oct", "october"), ("nov", "november"),
            ("dec", "december"),
        ),
        start=1,
    )
    for name in names
}


def decimals_for(column: str, parameter: dict) -> int | None:
    """Decimals to which ``column`` is stored for this parameter (None: a text)."""
    extra = ROUNDING.get(column)
    if extra is None:
        return None
    return _int(parameter.get("PrecisionInd")) + extra


# --------------------------------------------------------------------------
# small utilities


def _int(value, default: int = 0) -> int:
    if value is None or value == "":
        return default
    return int(value)


def _num(value):
    if value is None or value == "":
        return None
    return float(value)


def _flag(value) -> str:
    return "" if value is None else str(value).strip()


def _round(value: float, decimals: int) -> float:
    """Half away from zero, on the value's decimal form to 12 significant digits.

    Sums and differences of readings carry binary noise far below the twelfth digit
    (10.132 + 9.997 halves to 10.064499999999999), which must not turn a half down.
    """
    if value is None:
        return None
    if math.isnan(value) or math.isinf(value):
        return value
    quantum = Decimal(1).scaleb(-decimals)
    result = float(Decimal(format(float(value), ".12g")).quantize(quantum, rounding=ROUND_HALF_UP))
    return 0.0 if result == 0 else result


def _mean(values):
    return sum(values) / len(values)


def _stdev(values):
    """Sample standard deviation (divisor n - 1); 0 for fewer than two values."""
    n = len(values)
    if n < 2:
        return 0.0
    m = _mean(values)
    var = sum((x - m) ** 2 for x in values) / (n - 1)
    return math.sqrt(var) if var > 0 else 0.0


def _moving_range_mean(values):
    """Mean moving range of consecutive values.

    The first value has no predecessor and adds a range of 0, and the sum is
    divided by the number of values: the rule every chart and every
    recalculation of this system uses, kept here so that all roads agree.
    """
    if not values:
        return 0.0
    total = sum(abs(values[i] - values[i - 1]) for i in range(1, len(values)))
    return total / len(values)


def _month_of(value) -> int | None:
    if value is None:
        return None
    text = str(value).strip()
    if not text:
        return None
    if text.isdigit():
        return int(text)
    return _MONTHS.get(text.lower())


def _date(text) -> _dt.date | None:
    if text is None or text == "":
        return None
    if isinstance(text, _dt.date):
        return text
    return _dt.date.fromisoformat(str(text)[:10])


# --------------------------------------------------------------------------
# samples


class _Sample:
    __slots__ = ("no", "values", "complete", "counts", "date", "xbar", "range", "sd")

    def __init__(self, row: dict, sample_size: int):
        self.no = int(row["SampleNo"])
        readings = list(row.get("readings") or [])
        # An empty reading is no measurement: it neither adds to a sum nor
        # counts in a divisor.
        self.values = [float(r) for r in readings if r is not None]
        self.complete = len(readings) >= max(sample_size, 1) and bool(self.values)
        mark = _flag(row.get("HomogenizationInd"))
        # Only a mark that says yes leaves a sample out; NULL, blank, N and n count.
        self.counts = self.complete and mark not in ("Y", "y")
        self.date = _date(row.get("SampleDate"))
        # Exact figures; only the copy written to the sample row is rounded,
        # and every limit and index is worked out from these.
        if self.values:
            self.xbar = _mean(self.values)
            self.range = max(self.values) - min(self.values)
            self.sd = _stdev(self.values)
        else:
            self.xbar = self.range = self.sd = 0.0


def _readings(samples):
    return [x for s in samples for x in s.values]


# --------------------------------------------------------------------------
# settings


class _Settings:
    def __init__(self, parameter: dict, host: dict):
        self.p = parameter
        self.size = _int(parameter.get("SampleSize"), 1)
        if self.size not in CONSTANTS:
            raise ValueError(f"no control-chart constants for sample size {self.size}")
        self.k = CONSTANTS[self.size]
        # A moving range spans two readings whatever the subgroup size, so its
        # constants are those of two (the size-1 row repeats them).
        self.k_mr = CONSTANTS[1]
        self.full = _flag(parameter.get("CentPercentInspInd")) == "Y"
        self.repeated = _flag(parameter.get("RepetativeReCalc")) == "Y"
        self.block = _int(parameter.get("RecalcLimitAfterSamples"))
        self.precision = _int(parameter.get("PrecisionInd"))
        self.p_limits = self.precision + 1
        self.p_sample = self.precision
        # The method text is compared exactly, as it is everywhere it is read.
        self.rbar_by_d2 = parameter.get("CpkCalcFlag") == "RBARBYD2"
        self.month_cpk = _int(parameter.get("MonthCpk"))
        self.month_ctrl = _int(parameter.get("MonthCtrlLimits"))
        self.last_samples = _int(parameter.get("CpkPpkLastSamples"))
        self.usl = _num(parameter.get("USLValue"))
        self.lsl = _num(parameter.get("LSLValue"))
        self.nominal = _num(parameter.get("NominalValue"))
        self.sided = _flag(parameter.get("OneSidedInd"))
        self.cal_ctrl_limit = bool(host.get("CalCtrlLimit", False))
        self.today = _date(host.get("today")) or _dt.date.today()
        self.cpk_limit = _num(host.get("CpkLimit")) or _DEFAULT_CAPABILITY_LIMIT
        self.ppk_limit = _num(host.get("PpkLimit")) or _DEFAULT_CAPABILITY_LIMIT


# --------------------------------------------------------------------------
# control limits


def _limit_window(cfg: _Settings, counted):
    """Samples the limits are worked out from, or None for the starting limits.

    * Fewer samples that count than one block: the starting limits.
    * Limits fixed once (any rule but "Y"): the first block of samples.
    * Repeated limits ("Y"): every complete block from the first sample on,
      or, with the host's CalCtrlLimit, the last complete block alone.  The
      window is always a whole number of blocks of the samples that count;
      a sample number is never compared with a count.
    """
    n = cfg.block
    c = len(counted)
    if c < n:
        return None
    if not cfg.repeated:
        return counted[:n]
    end = c - c % n
    if cfg.cal_ctrl_limit:
        return counted[end - n:end]
    return counted[:end]


def _stored_limits(parameter: dict) -> dict:
    """The limits as the parameter holds them, None for those stored as NULL."""
    return {c: _num(parameter.get(c)) for c in _LIMITS}


def _starting_limits(cfg: _Settings) -> dict | None:
    """The limits before the first block, or None when the indicators name no rule."""
    p = cfg.p
    rule = _flag(p.get("CLCalculateSpecifyInd"))
    spec_rule = _flag(p.get("CheckSpecLmtInd"))
    usl, lsl, nom = cfg.usl, cfg.lsl, cfg.nominal
    out = {}
    if rule == "S":
        out = {
            "UCLXBar": _num(p.get("UCLInitXbar")),
            "LCLXBar": _num(p.get("LCLInitXbar")),
            "UCLr": _num(p.get("UCLRInitValue")),
            "LCLr": _num(p.get("LCLRInitValue")),
            "UCLs": 0.0,
            "LCLs": 0.0,
        }
    elif rule == "C" and spec_rule == "C":
        out = {
            "UCLXBar": None if usl is None or nom is None else nom + (usl - nom) * 0.75,
            "LCLXBar": None if lsl is None or nom is None else nom - (nom - lsl) * 0.75,
            "UCLr": None if usl is None or lsl is None else abs(usl - lsl) * 0.75,
            "LCLr": 0.0,
            "UCLs": 0.0,
            "LCLs": 0.0,
        }
    elif rule == "C" and spec_rule == "S":
        out = {
            "UCLXBar": usl,
            "LCLXBar": lsl,
            "UCLr": None if usl is None or lsl is None else abs(usl - lsl),
            "LCLr": 0.0,
            "UCLs": 0.0,
            "LCLs": 0.0,
        }
    else:
        return None
    return {c: _round(v, cfg.p_limits) for c, v in out.items() if v is not None}


def _window_limits(cfg: _Settings, window) -> dict:
    if cfg.size == 1:
        # The range of a one-reading sample is 0 and says nothing of the
        # spread: the limits follow the moving ranges of the readings.
        values = _readings(window)
        centre = _mean(values)
        mr_bar = _moving_range_mean(values)
        k = cfg.k_mr
        raw = {
            "UCLXBar": centre + k["E2"] * mr_bar,
            "LCLXBar": centre - k["E2"] * mr_bar,
            "UCLr": k["D4"] * mr_bar,
            "LCLr": k["D3"] * mr_bar,
            "UCLs": 0.0,
            "LCLs": 0.0,
        }
    else:
        # Every average is taken over the samples of the window and divided by
        # their number, never by the count of all samples or of readings.  The
        # centre of a job inspected in full is the mean of its readings.
        k = cfg.k
        xbb = _mean(_readings(window)) if cfg.full else _mean([s.xbar for s in window])
        rbar = _mean([s.range for s in window])
        sbar = _mean([s.sd for s in window])
        raw = {
            "UCLXBar": xbb + k["A2"] * rbar,
            "LCLXBar": xbb - k["A2"] * rbar,
            "UCLr": k["D4"] * rbar,
            "LCLr": k["D3"] * rbar,
            "UCLs": k["B4"] * sbar,
            "LCLs": k["B3"] * sbar,
        }
    return {c: _round(v, cfg.p_limits) for c, v in raw.items()}


def _limits(cfg: _Settings, counted) -> dict | None:
    """The limits to store, or None when the rows do not settle them."""
    if cfg.block < 1:
        # No block: no road works a limit out, and the stored ones stand.
        return _stored_limits(cfg.p)
    window = _limit_window(cfg, counted)
    if window is None:
        return _starting_limits(cfg)
    return _window_limits(cfg, window)


# --------------------------------------------------------------------------
# capability


def _within_sigma(cfg: _Settings, samples):
    """Sigma for Cp and Cpk under the method "RBARBYD2".

    R-bar of the samples over d2 of the subgroup size, under sampling and
    under full inspection alike: one sigma for one rule.  A moving range is
    never divided by the d2 of the subgroup; only for subgroups of one
    reading, whose ranges are all 0, the moving ranges of the readings
    stand in, over the d2 of two.
    """
    if cfg.size == 1:
        return _moving_range_mean(_readings(samples)) / cfg.k_mr["D2"]
    return _mean([s.range for s in samples]) / cfg.k["D2"]


def _index_pair(cfg: _Settings, centre, sigma):
    """(two-sided index, one-sided index) for one sigma, unrounded."""
    if sigma == 0 or cfg.sided not in ("B", "L", "U"):
        return 0.0, 0.0
    usl = cfg.usl if cfg.usl is not None else 0.0
    lsl = cfg.lsl if cfg.lsl is not None else 0.0
    lower = (centre - lsl) / (3 * sigma)
    upper = (usl - centre) / (3 * sigma)
    if cfg.sided == "B":
        return (usl - lsl) / (6 * sigma), min(lower, upper)
    if cfg.sided == "L":
        return 0.0, lower
    return 0.0, upper


def _indices(cfg: _Settings, samples) -> tuple:
    """Cp, Cpk, Pp, Ppk over the given samples that count, rounded to p."""
    if not samples:
        return 0.0, 0.0, 0.0, 0.0
    values = _readings(samples)
    # The centre is the mean of the readings under full inspection and the
    # mean of the sample means under sampling (the same for complete samples).
    centre = _mean(values) if cfg.full else _mean([s.xbar for s in samples])
    s_overall = _stdev(values)
    sigma = _within_sigma(cfg, samples) if cfg.rbar_by_d2 else s_overall
    cp, cpk = _index_pair(cfg, centre, sigma)
    pp, ppk = _index_pair(cfg, centre, s_overall)
    d = cfg.p_limits
    return _round(cp, d), _round(cpk, d), _round(pp, d), _round(ppk, d)


def _revision_month(row) -> tuple | None:
    month = _month_of(row.get("Month"))
    year = row.get("Year")
    if month is None or year in (None, ""):
        return None
    return int(year), month


def _is_closed(row) -> bool:
    return all(row.get(c) is not None for c in ("Cp", "Cpk", "Pp", "Ppk"))


def _month_window_start(cfg: _Settings, revisions) -> tuple:
    """First month of the month window: the open revision's month.

    The first open revision (lowest FromSample of those without indices)
    when there is one, else the latest revision, else the current month.
    """
    rows = sorted(revisions, key=lambda r: _int(r.get("FromSample")))
    open_rows = [r for r in rows if not _is_closed(r)]
    for candidate in (open_rows[:1], rows[-1:]):
        for row in candidate:
            ym = _revision_month(row)
            if ym is not None:
                return ym
    return cfg.today.year, cfg.today.month


def _last_window(cfg: _Settings, counted, revisions):
    """Samples of the Last* indices.

    With MonthCpk above 0: the samples that count dated from the first day
    of the open revision's month through the current month (not cut to
    CpkPpkLastSamples).  Otherwise the last CpkPpkLastSamples samples that
    count, or all of them when there are no more than that or the setting is
    0 -- so with as many samples as the setting the Last figures equal the
    current ones, computed the same way and never copied from a figure of
    an earlier calculation.  MonthCpk, the months setting of capability,
    alone decides between the two windows.
    """
    if cfg.month_cpk > 0:
        start = _month_window_start(cfg, revisions)
        end = (cfg.today.year, cfg.today.month)
        return [
            s for s in counted
            if s.date is not None and start <= (s.date.year, s.date.month) <= end
        ]
    n = cfg.last_samples
    if 0 < n < len(counted):
        return counted[-n:]
    return list(counted)


def _colour(cfg: _Settings, xbar, limits, last_cpk, last_ppk) -> str | None:
    """Status colour: capability against the station's limit, the last mean
    against the X-bar control limits (a mean on a limit is in control).
    None when the colour follows limits that are not known."""
    if xbar == 0 and last_cpk == 0 and last_ppk == 0:
        return "N"
    if cfg.full:
        capable = last_ppk >= cfg.ppk_limit
    else:
        capable = last_cpk >= cfg.cpk_limit
    if limits is None:
        return None
    in_control = _within(xbar, limits.get("LCLXBar"), limits.get("UCLXBar"))
    if capable:
        return "G" if in_control else "Y"
    return "B" if in_control else "R"


def _frozen(cfg: _Settings, sample: _Sample, revisions) -> bool:
    """True when the sample may no longer be changed: its indices, colour and
    fault mark stay as they are.

    MonthCtrlLimits above 0: the sample is dated in a month before the month
    of the latest revision.  0: a closed revision's sample range holds the
    sample.  Below 0 no sample may be changed.
    """
    if cfg.month_ctrl < 0:
        return True
    if cfg.month_ctrl > 0:
        latest = sorted(revisions, key=lambda r: _int(r.get("FromSample")))[-1:]
        if not latest or sample.date is None:
            return False
        ym = _revision_month(latest[0])
        return ym is not None and (sample.date.year, sample.date.month) < ym
    for row in revisions:
        if not _is_closed(row) or row.get("ToSample") is None:
            continue
        if _int(row.get("FromSample")) <= sample.no <= _int(row.get("ToSample")):
            return True
    return False


def _within(value, lower, upper) -> bool:
    """True unless the value lies beyond a limit; None bounds nothing, ends are inside."""
    return (lower is None or value >= lower) and (upper is None or value <= upper)


def _set_fault(cfg: _Settings, xbar, sample_range, limits) -> str | None:
    """"Y" when the stored sample mean lies beyond a specification limit or an
    X-bar control limit now in force, or the stored sample range beyond a
    range limit.  A limit that is not stored bounds nothing, a stored 0 bounds
    like any other, a value on a limit is inside; the one-sided indicator does
    not choose which are tested.  None when only unknown limits could decide.

    A sample that may still be changed is judged against the limits the
    parameter holds now, so that its mark follows the limits on every road.
    """
    if not _within(xbar, cfg.lsl, cfg.usl):
        return "Y"
    if limits is None:
        return None
    if not _within(xbar, limits.get("LCLXBar"), limits.get("UCLXBar")):
        return "Y"
    if not _within(sample_range, limits.get("LCLr"), limits.get("UCLr")):
        return "Y"
    return "N"


def _sample_mark(cfg: _Settings, sample: _Sample, row, limits, revisions, marks):
    """The fault mark the sample's row holds after the road.

    A frozen sample keeps the mark stored before the road; one with no row
    then has just been completed by a save and is judged like any other.
    None when the mark kept is not known.
    """
    if _frozen(cfg, sample, revisions):
        if marks is None:
            return None
        if sample.no in marks:
            return marks[sample.no]
    if not sample.counts:
        return "N"
    return _set_fault(cfg, row["XBar"], row["SampleRange"], limits)


# --------------------------------------------------------------------------
# entry point


def expected_figures(case: dict) -> dict:
    parameter = case.get("parameter") or {}
    host = case.get("host") or {}
    revisions = list(case.get("revisions") or [])
    cfg = _Settings(parameter, host)

    samples = [_Sample(row, cfg.size) for row in case.get("samples") or []]
    samples.sort(key=lambda s: s.no)
    with_row = [s for s in samples if s.complete]
    counted = [s for s in with_row if s.counts]

    limits = _limits(cfg, counted)
    judged = limits
    if judged is None and case.get("stored_limits") is not None:
        judged = _stored_limits(case["stored_limits"])
    cp, cpk, pp, ppk = _indices(cfg, counted)
    last = _indices(cfg, _last_window(cfg, counted, revisions))

    q = cfg.p_sample
    stored_xbar = {s.no: _round(s.xbar, q) for s in with_row}
    last_xbar = stored_xbar[counted[-1].no] if counted else 0.0
    colour = _colour(cfg, last_xbar, judged, last[1], last[3])

    job_parameter = dict(limits or {})
    job_parameter.update(Cp=cp, Cpk=cpk, Pp=pp, Ppk=ppk)
    job_parameter.update(zip(_LAST, last))
    if colour is not None:
        job_parameter["ColorStatus"] = colour

    marks = case.get("stored_marks")
    if marks is not None:
        marks = {int(number): mark for number, mark in marks.items()}
    job_sample = {}
    for s in with_row:
        row = {"XBar": stored_xbar[s.no], "SampleRange": _round(s.range, q),
               "StdDeviation": _round(s.sd, q)}
        row["SetFault"] = _sample_mark(cfg, s, row, judged, revisions, marks)
        job_sample[s.no] = {c: v for c, v in row.items() if v is not None}
    if counted and not _frozen(cfg, counted[-1], revisions):
        job_sample[counted[-1].no].update(zip(_INDICES, last))
        if colour is not None:
            job_sample[counted[-1].no]["ColorStatus"] = colour

    return {"JobParameter": job_parameter, "JobSample": job_sample}
