#!/usr/bin/env python3
"""Stands in for a test executable: lists its cases as GoogleTest does, and runs those of --gtest_filter in order. A
case passes, fails, or ends the process as its name says; with LEAKS=1 in the environment, the process ends with an
error after its cases, as a leak checker ends it."""

import os
import signal
import sys

CASES = ["Sweep.A/Passes", "Sweep.A/Fails", "Sweep.A/Crashes", "Sweep.A/PassesAfterACrash", "Sweep.B/Passes"]

if "--gtest_list_tests" in sys.argv:
    suites = {}
    for case in CASES:
        suite, name = case.split(".", 1)
        suites.setdefault(suite, []).append(name)
    for suite, names in suites.items():
        print(suite + ".")
        for name in names:
            print("  " + name)
    sys.exit(0)

chosen = next(arg for arg in sys.argv if arg.startswith("--gtest_filter=")).split("=", 1)[1].split(":")
for case in CASES:
    if case not in chosen:
        continue
    print("[ RUN      ] " + case, flush=True)
    if "Crashes" in case:
        os.kill(os.getpid(), signal.SIGSEGV)
    print("[  FAILED  ] " if "Fails" in case else "[       OK ] ", case, " (1 ms)", sep="", flush=True)
sys.exit(3 if os.environ.get("LEAKS") else 0)
