"""Cases for the road player drawn at random: a parameter's settings, the host's, and a sequence of
the roads a user takes on it, planned on a model of which samples stand after each step."""

import random

CHARTS_OF_SAMPLES = ("XBARR", "XBARS", "MEDN")
CHARTS_OF_READINGS = ("XMR", "XCHT")
NOMINAL = 10.0


class Samples:
    """The samples of the parameter as the steps leave them: numbers, readings, homogenised."""

    def __init__(self, size):
        self.size = size
        self.rows = []  # [sample_no, [reading texts], homogenised]

    def open(self):
        if self.rows and len(self.rows[-1][1]) < self.size:
            return self.rows[-1]
        return None

    def complete(self, homogenised=False):
        return [row for row in self.rows if len(row[1]) == self.size and row[2] == homogenised]

    def type(self, text):
        if self.open() is None:
            number = self.rows[-1][0] + 1 if self.rows else 1
            self.rows.append([number, [], False])
        self.rows[-1][1].append(text)

    def delete_reading(self):
        self.rows[-1][1].pop()
        if not self.rows[-1][1]:
            self.rows.pop()

    def delete_sample(self, number):
        self.rows = [row for row in self.rows if row[0] != number]

    def snapshot(self):
        return [(number, [float(text) for text in texts], homogenised)
                for number, texts, homogenised in self.rows]

    def homogenise(self, number):
        for row in self.rows:
            if row[0] == number:
                row[2] = True


def draw_settings(rng):
    size = rng.randint(1, 5)
    chart = rng.choice(CHARTS_OF_READINGS if size == 1 else CHARTS_OF_SAMPLES + CHARTS_OF_READINGS)
    half_tolerance = rng.choice([0.5, 0.8, 1.0, 1.5])
    parameter = {
        "SampleSize": size,
        "SubGroupSize": size,
        "CentPercentInspInd": rng.choice(["Y", "N"]),
        "RepetativeReCalc": rng.choice(["Y", "N"]),
        "RecalcLimitAfterSamples": rng.choice([0, 1, 2, 3, 4, 5, 25]),
        "PrecisionInd": rng.choice([1, 2, 3]),
        "CpkCalcFlag": rng.choice([None, "RBARBYD2"]),
        "MonthCpk": rng.choice([0, 0, 1]),
        "MonthCtrlLimits": rng.choice([0, 0, 1]),
        "CpkPpkLastSamples": rng.choice([0, 3, 5, 25]),
        "NominalValue": NOMINAL,
        "USLValue": NOMINAL + half_tolerance,
        "LSLValue": NOMINAL - half_tolerance,
        # A new job's figures, as the job is set up.
        "LastCp": 0, "LastCpk": 0, "LastPp": 0, "LastPpk": 0,
    }
    parameter.update(draw_starting_limits(rng))
    return {"parameter": parameter, "chart": chart, "host": {"CalCtrlLimit": rng.random() < 0.5}}


def draw_starting_limits(rng):
    """How the limits before the first block of samples are set, and the values they take from."""
    rule, check = rng.choice([("C", "N"), ("C", "C"), ("C", "S"), ("S", "N")])
    width = rng.choice([0.3, 0.5])
    limits = {"CLCalculateSpecifyInd": rule, "CheckSpecLmtInd": check,
              "OneSidedInd": rng.choice(["B", "B", "U", "L"]),
              "UCLInitXbar": NOMINAL + width, "LCLInitXbar": NOMINAL - width,
              "UCLRInitValue": 2 * width, "LCLRInitValue": 0}
    # A new job holds no control limits (NULL) until its first calculation; now and then a job
    # starts with limits stored.
    stored = dict.fromkeys(("UCLXBar", "LCLXBar", "UCLr", "LCLr", "UCLs", "LCLs"))
    if rng.random() < 0.25:
        stored = {"UCLXBar": NOMINAL + width / 2, "LCLXBar": NOMINAL - width / 2,
                  "UCLr": width, "LCLr": 0, "UCLs": width / 2, "LCLs": 0}
    return limits | stored


def draw_reading(rng, decimals, spread):
    value = rng.gauss(NOMINAL, spread)
    return f"{value:.{decimals}f}"


def reading_charts(samples):
    """The charts of readings whose point menu deletes now: the X-MR chart draws no point
    before it has two readings that count."""
    plotted = sum(len(row[1]) for row in samples.rows if not row[2])
    return list(CHARTS_OF_READINGS) if plotted > 1 else ["XCHT"]


def sample_charts(samples):
    """The charts whose point menu deletes a whole sample now: the X-bar/R chart draws no point
    before it has two samples that count, has no samples of one, and refuses while the open
    sample holds a reading."""
    charts = reading_charts(samples)
    if samples.size > 1 and samples.open() is None and len(samples.complete()) > 1:
        charts.append("XBARR")
    return charts


def other_step(rng, samples):
    """A step other than typing that the samples allow, taken on the model."""
    choices = ["update_job"]
    if samples.open() is not None:
        choices.append("delete_reading")
    if samples.complete():
        choices += ["delete_sample", "homogenise"]
    action = rng.choice(choices)
    if action == "update_job":
        return {"do": "update_job"}
    if action == "delete_reading":
        step = {"do": "delete_reading", "via": rng.choice(reading_charts(samples))}
        samples.delete_reading()
        return step
    number = rng.choice(samples.complete())[0]
    if action == "delete_sample":
        step = {"do": "delete_sample", "sample": number, "via": rng.choice(sample_charts(samples))}
        samples.delete_sample(number)
        return step
    samples.homogenise(number)
    return {"do": "homogenise", "sample": number, "by": rng.choice(["click", "marks"])}


def draw_steps(rng, size):
    """Typing of 3 to 12 samples, with deletions, homogenisations and job updates among it; and
    the samples planned to stand after each step."""
    decimals = rng.choice([2, 3])
    spread = rng.choice([0.05, 0.1, 0.2])
    samples = Samples(size)
    target = rng.randint(3, 12)
    steps, planned = [], []
    typed = 0
    while typed < target * size:
        if rng.random() < 0.18:
            steps.append(other_step(rng, samples))
        else:
            text = draw_reading(rng, decimals, spread)
            samples.type(text)
            steps.append({"do": "type", "text": text})
            typed += 1
        planned.append(samples.snapshot())
    return steps, planned


def draw_case(seed):
    """A case for the player, and the samples planned to stand after each of its steps."""
    rng = random.Random(seed)
    case = draw_settings(rng)
    case["steps"], planned = draw_steps(rng, case["parameter"]["SampleSize"])
    return case, planned


def replay_case(case, final):
    """The case's settings, with the readings that survive in `final` (a dump of the player)
    typed in order, and each sample homogenised there homogenised as soon as it is complete."""
    homogenised = {row["SampleNo"] for row in final["JobSample"] if row["HomogenizationInd"] == "Y"}
    size = case["parameter"]["SampleSize"]
    steps = []
    by_sample = {}
    for reading in final["JobReading"]:
        by_sample.setdefault(reading["SampleNo"], []).append(reading["Reading"])
    for position, number in enumerate(sorted(by_sample), start=1):
        for value in by_sample[number]:
            steps.append({"do": "type", "text": f"{value:.6f}".rstrip("0").rstrip(".")})
        if number in homogenised and len(by_sample[number]) == size:
            steps.append({"do": "homogenise", "sample": position, "by": "click"})
    settings = {key: case[key] for key in ("parameter", "chart", "host") if key in case}
    return settings | {"steps": steps}
