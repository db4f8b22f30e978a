"""Prints each bounded figure of the benchmarks' JSON results beside its bound.

Usage: summary.py BOUNDS RESULT.json... Exits with 1 when a figure is above its bound or missing
from a benchmark that ran. A benchmark left out by a filter is shown as not run.
"""
import json
import sys


def main(bounds_file, result_files):
    figures = {}
    ran = set()
    for result_file in result_files:
        with open(result_file, encoding="utf-8") as results:
            text = results.read()
        for run in json.loads(text)["benchmarks"] if text.strip() else []:
            ran.add(run["name"])
            for counter, value in run.items():
                if isinstance(value, (int, float)):
                    figures[(run["name"], counter)] = value
    missed = 0
    print(f"{'benchmark':42} {'figure':22} {'measured':>9} {'at most':>8}")
    with open(bounds_file, encoding="utf-8") as bounds:
        for line in bounds:
            if line.startswith("#") or not line.strip():
                continue
            name, counter, bound = line.split("\t")
            if name not in ran:
                print(f"{name:42} {counter:22} {'not run':>9} {float(bound):8g}")
                continue
            value = figures.get((name, counter))
            fits = value is not None and value <= float(bound)
            missed += not fits
            shown = "missing" if value is None else f"{value:9.2f}"
            print(f"{name:42} {counter:22} {shown:>9} {float(bound):8g}  {'' if fits else 'MISSED'}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
