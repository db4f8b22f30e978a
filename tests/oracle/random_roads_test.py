"""Plays cases drawn at random through the road player, and compares every stored figure of the
parameter and its samples with the recalculation oracle after every step, and the last state with
that of a fresh database where the surviving readings were typed in order.  A new job holds the
figures it was set up with until a road first works them out: the comparisons start once a sample
has completed, or a reading or sample was deleted or a sample homogenised.

    random_roads_test.py ROAD_PLAYER [--seed N ...] [--count K]

Without --seed it plays the seeds below; --count K plays K seeds from the first one given (or
from 1). A failure prints the seed, the step, the column, the stored and the expected value.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

import recalculation_oracle as oracle
from road_drawing import draw_case, replay_case

# Between them these draw every chart, sample size, setting and road at least once (a check of
# test_road_drawing.py).  Besides: 3014 takes single readings by R-bar over d2 over the last
# samples (57 over the month), 3022 deletes the last complete sample beside an open one, 3026 deletes
# the only reading of a parameter without a block, and 3049 homogenises the only complete sample.
SEEDS = [8, 57, 61, 301, 557, 1097, 1485, 3014, 3022, 3026, 3049]
HERE = os.path.dirname(os.path.abspath(__file__))
# Cases made by hand, each of a road that once stored figures of its own, or that must leave
# figures as they stand (no sample may be changed while the months of control limits are negative).
CASES = sorted(os.path.join(HERE, "cases", name) for name in os.listdir(os.path.join(HERE, "cases")))
TODAY = "2026-03-05"  # The player's clock stands still on this day.
NOISE = 1e-9


def play(player, case, folder, name):
    """The player's dumps, one for the state before the first step and one after each."""
    name = name.replace(" ", "").replace(".json", "")
    case_file = os.path.join(folder, name + ".json")
    with open(case_file, "w", encoding="utf-8") as out:
        json.dump(case, out)
    result = subprocess.run([player, case_file, os.path.join(folder, name + ".db")],
                            capture_output=True, text=True, timeout=600, check=False)
    with open(os.path.join(folder, name + ".jsonl"), "w", encoding="utf-8") as out:
        out.write(result.stdout)
    if result.returncode != 0:
        said = [line for line in result.stderr.splitlines() if line.startswith("road_player")]
        raise RuntimeError(f"the player failed ({result.returncode}): {' '.join(said)}")
    return [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]


def oracle_samples(dump):
    """The surviving samples in SampleNo order, the open one last and without its row."""
    rows = {row["SampleNo"]: row for row in dump["JobSample"]}
    readings = {}
    for reading in dump["JobReading"]:
        readings.setdefault(reading["SampleNo"], []).append(reading)
    samples = []
    for number in sorted(set(rows) | set(readings)):
        row = rows.get(number)
        own = readings.get(number, [])
        first = own[0] if own else {}
        samples.append({
            "SampleNo": number,
            "readings": [reading["Reading"] for reading in own],
            "HomogenizationInd": row["HomogenizationInd"] if row else
            (first.get("HomogenizationInd") or "N"),
            "SampleDate": row["SampleDate"] if row else first.get("ReadingDate"),
            "SampleTime": row["SampleTime"] if row else first.get("ReadingTime"),
        })
    return samples


def oracle_case(case, start, dump, before=None):
    """The oracle's case for the rows of the dump; `before` is the dump before the step, whose
    fault marks the samples that may no longer be changed keep."""
    parameter = dict(start["JobParameter"], Chart=case["chart"])
    return {
        "parameter": parameter,
        "host": {"CalCtrlLimit": False, **case.get("host", {}), "today": TODAY},
        "revisions": dump["ControlLimitsRevision"],
        "samples": oracle_samples(dump),
        "stored_limits": dump["JobParameter"],
        "stored_marks": None if before is None else
        {row["SampleNo"]: row["SetFault"] for row in before["JobSample"]},
    }


def slack(column, parameter):
    """Half a unit of the column's last stored decimal, and a little for floating noise."""
    decimals = oracle.decimals_for(column, parameter)
    return NOISE if decimals is None else 0.5 * 10 ** -decimals + NOISE


def differs(stored, expected, column, parameter):
    if expected is None or stored is None or isinstance(expected, str) or isinstance(stored, str):
        return stored != expected
    return abs(float(stored) - float(expected)) > slack(column, parameter)


def compare_row(where, stored, expected, parameter):
    return [f"{where} {column}: stored {stored.get(column)!r}, expected {value!r}"
            for column, value in expected.items()
            if differs(stored.get(column), value, column, parameter)]


def check_step(case, start, before, dump):
    parameter = start["JobParameter"]
    expected = oracle.expected_figures(oracle_case(case, start, dump, before))
    found = compare_row("JobParameter", dump["JobParameter"], expected["JobParameter"], parameter)
    samples = {row["SampleNo"]: row for row in dump["JobSample"]}
    for number, figures in expected["JobSample"].items():
        stored = samples.get(int(number))
        if stored is None:
            found.append(f"JobSample {number}: no row stored, expected {figures!r}")
        else:
            found += compare_row(f"JobSample {number}", stored, figures, parameter)
    return found


def compare_replay(case, start, final, fresh):
    """The columns that the oracle settles for the played rows, against those of the rows typed
    afresh, sample by sample in order: their numbers differ where a sample went.  Typing no
    complete sample works no figure out, so a fresh database without one is not compared."""
    if not fresh["JobSample"] and not final["JobSample"]:
        return []
    parameter = start["JobParameter"]
    # Marks and colour judged against limits that the rows do not settle may differ afresh.
    expected = oracle.expected_figures(oracle_case(case, start, final) | {"stored_limits": None})

    def against(where, played, typed, columns):
        return [line.replace(", expected ", ", typed afresh ")
                for line in compare_row(where, played, {c: typed.get(c) for c in columns},
                                        parameter)]

    found = against("JobParameter", final["JobParameter"], fresh["JobParameter"],
                    expected["JobParameter"])
    if len(final["JobSample"]) != len(fresh["JobSample"]):
        return found + [f"JobSample: {len(final['JobSample'])} rows stored, "
                        f"{len(fresh['JobSample'])} typed afresh"]
    for position, (played, typed) in enumerate(zip(final["JobSample"], fresh["JobSample"]), 1):
        columns = set(expected["JobSample"].get(played["SampleNo"], {})) | {"HomogenizationInd"}
        found += against(f"JobSample {played['SampleNo']} (typed afresh as {position})", played,
                         typed, columns)
    return found


def standing(dump):
    """The samples that stand in the dump as the plan holds them: number, readings, homogenised."""
    return [(sample["SampleNo"], sample["readings"], sample["HomogenizationInd"] == "Y")
            for sample in oracle_samples(dump)]


def check_plan(dump, planned, decimals):
    """The stored readings are those the steps were planned to leave, to the parameter's
    precision; else the figures are compared over readings the test did not mean."""
    stored = standing(dump)
    same = len(stored) == len(planned) and all(
        mine[0] == theirs[0] and mine[2] == theirs[2] and len(mine[1]) == len(theirs[1]) and
        all(abs(a - b) <= 0.5 * 10 ** -decimals + NOISE for a, b in zip(mine[1], theirs[1]))
        for mine, theirs in zip(stored, planned))
    return [] if same else [f"readings: stored {stored}, planned {planned}, boxes {dump['boxes']}"]


# The steps after which a new job's figures have been worked out, whatever samples stand.
WORKING_STEPS = ("delete_reading", "delete_sample", "homogenise")


def run_case(player, name, case, planned, folder):
    """The mismatches of one case, each line with its name and the step; `planned` holds the
    samples that each step was meant to leave, or is None."""
    dumps = play(player, case, folder, name)
    if len(dumps) != len(case["steps"]) + 1:
        return [f"{name}: the player stopped after {len(dumps) - 1} of {len(case['steps'])} steps"]
    decimals = case["parameter"].get("PrecisionInd", 2)
    found = []
    derailed = planned is None  # Once the readings leave the plan, later steps meet other samples.
    worked = False
    for index, dump in enumerate(dumps[1:], start=1):
        step = case["steps"][index - 1]
        lines = [] if derailed else check_plan(dump, planned[index - 1], decimals)
        derailed = derailed or bool(lines)
        worked = worked or bool(dump["JobSample"]) or step["do"] in WORKING_STEPS
        if worked:
            lines += check_step(case, dumps[0], dumps[index - 1], dump)
        found += [f"{name} step {index} {json.dumps(step)}: {line}" for line in lines]
    fresh = play(player, replay_case(case, dumps[-1]), folder, name + "_typed")[-1]
    found += [f"{name} replay: {line}" for line in compare_replay(case, dumps[0], dumps[-1], fresh)]
    return found


def run_safely(player, name, case, planned, folder):
    try:
        return run_case(player, name, case, planned, folder)
    except (RuntimeError, subprocess.TimeoutExpired) as error:
        return [f"{name}: {error}"]


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("player")
    arguments.add_argument("--seed", type=int, action="append")
    arguments.add_argument("--count", type=int)
    arguments.add_argument("--case", action="append",
                           help="a case of the player's own to play too, instead of those here")
    arguments.add_argument("--keep", help="a folder that keeps the cases, dumps and databases")
    options = arguments.parse_args()
    by_hand = options.seed or options.count or options.case
    seeds = options.seed or ([] if by_hand else SEEDS)
    if options.count:
        first = seeds[0] if seeds else 1
        seeds = list(range(first, first + options.count))
    cases = options.case or ([] if by_hand else CASES)
    runs = [(f"seed {seed}", *draw_case(seed)) for seed in seeds]
    for path in cases:
        with open(path, encoding="utf-8") as file:
            runs.append((os.path.basename(path), json.load(file), None))
    with tempfile.TemporaryDirectory() as scratch:
        folder = options.keep or scratch
        os.makedirs(folder, exist_ok=True)
        failures = 0
        for name, case, planned in runs:
            found = run_safely(options.player, name, case, planned, folder)
            failures += bool(found)
            print("\n".join(found) if found else f"{name}: every figure agrees")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
