#!/usr/bin/env python3
"""Prints the medians of a songe_bench JSON report beside the figures before the store's
rewrite and the targets, with the listing's ratio to the sqlite3 shell."""
import json
import sys

# action, benchmark, words, figure before, target (ms; None when the row only informs)
ROWS = [
    ("list of all words", "BM_AllWords", 1000, "", None),
    ("list of all words", "BM_AllWords", 100000, "300-410", 100),
    ("list of all words", "BM_AllWords", 1000000, "4300", 1000),
    ("  the same in the window", "BM_WindowAllWords", 100000, "", 100),
    ("  the same in the window", "BM_WindowAllWords", 1000000, "", 1000),
    ("  first list of a new window", "BM_WindowFirstAllWords", 100000, "", 100),
    ("  first list of a new window", "BM_WindowFirstAllWords", 1000000, "", 1000),
    ("  list box model fill+clear", "BM_ListModelFillAndClear", 1000000, "200-275 (clear)", None),
    ("one letter (C)", "BM_OneLetter", 100000, "36-74", 5),
    ("one letter (C)", "BM_OneLetter", 1000000, "600", None),
    ("search, Enter", "BM_Search", 100000, "39", 5),
    ("search, one word found", "BM_SearchOneMatch", 100000, "71", 5),
    ("pick and its display", "BM_Pick", 100000, "42", 5),
    ("pick and its display", "BM_Pick", 1000000, "450", None),
    ("  the lookup alone", "BM_Lookup", 100000, "", None),
    ("window load (mean)", "BM_WindowLoad", 100000, "45", None),
]


def main():
    report = json.load(open(sys.argv[1]))
    medians = {}
    for b in report["benchmarks"]:
        if b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b

    def find(name, words):
        for run_name, b in medians.items():
            if run_name.startswith(f"{name}/{words}/") or run_name == f"{name}/{words}":
                return b
        return None

    def ms(b, key="real_time"):
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        return b[key] * scale

    print()
    print("Medians of %s runs; warm cache (the files stay in the system's cache; each store is opened once)." %
          report["benchmarks"][0].get("repetitions", "?"))
    print("%-28s %9s %12s %10s %9s %8s  %s" % ("action", "words", "before (ms)", "now (ms)", "CPU (ms)", "target", ""))
    for action, name, words, before, target in ROWS:
        b = find(name, words)
        if b is None:
            continue
        now = ms(b)
        verdict = "" if target is None else ("met" if now <= target else "NOT MET")
        print("%-28s %9d %12s %10.2f %9.2f %8s  %s" % (action, words, before, now, ms(b, "cpu_time"),
                                                       "" if target is None else "<= %g" % target, verdict))
    load = find("BM_WindowLoad", 100000)
    if load is not None:
        worst = load.get("worst_ms", 0)
        print("%-28s %9d %12s %10.2f %9s %8s  %s" % ("window load, worst of 50", 100000, "", worst, "", "<= 50",
                                                   "met" if worst <= 50 else "NOT MET"))
    for words in (1000, 100000, 1000000):
        ours, shell = find("BM_AllWords", words), find("BM_Sqlite3ShellAllWords", words)
        if ours and shell:
            ratio = ms(ours) / ms(shell)
            print("list of all words / sqlite3 shell at %d words: %.2f (%.1f ms against %.1f ms; target <= 2, before 2.1-2.5) %s" %
                  (words, ratio, ms(ours), ms(shell), "met" if ratio <= 2 else "NOT MET"))
            if "shell_cpu_ms" in shell:
                print("    in processor time: %.2f (%.1f ms against %.1f ms)" %
                      (ms(ours, "cpu_time") / shell["shell_cpu_ms"], ms(ours, "cpu_time"), shell["shell_cpu_ms"]))
    if len(sys.argv) > 2:
        targets = {100000: 120, 1000000: 300}
        before = {100000: 69, 1000000: 274}
        for line in open(sys.argv[2]):
            parts = line.split()
            if len(parts) == 3 and parts[0] == "peak_memory_mb":
                words, mb = int(parts[1]), int(parts[2])
                print("peak memory after all words, %d words: %d MB (before %d MB; target <= %d MB) %s" %
                      (words, mb, before[words], targets[words], "met" if mb <= targets[words] else "NOT MET"))


main()
