#!/usr/bin/env python3
"""Runs the sweep's cases in groups, one ctest test a group.

The cases of one process share a client, so a group pays for one launch and login where each case paid its own. A
group's cases run in one process; when a case crashes it or hangs until the sweep's watchdog ends it, the case counts as
failed, and the cases after it go on in a new process. The group fails when any of its cases failed, and ends by naming
them.

    run-group.py list BINARY OUT   writes the ctest file of the groups of BINARY's cases to OUT, if BINARY or this
                                   file is newer
    run-group.py run BINARY CASE...   runs these cases of BINARY, as one group
"""

import ctypes
import os
import re
import signal
import subprocess
import sys

# How many cases a group takes, by the family of the case, the first pattern that matches its name. Only consecutive
# cases of one family share a group: those in one place, or of one kind of client. The heavy screens are split into
# parts of their own (kParts in ScreensTest.cpp), so that no group runs long. A feature's seven fillings with its
# screens make two groups, of four and three, as the drawn ones (from Random on) weigh most.
GROUP_SIZES = [
    (r"Sweep\.Screens/Fit/", 1),
    (r"Sweep\.Screens/", 3),
    (r"Sweep\.MessagesInFight/", 1),
    (r"Sweep\.MessagesInSyncedFight/", 1),
    (r"Sweep\.MessagesInTown/", 2),
    (r"Sweep\.MessagesAtLogin/", 3),
    (r"Sweep\.MessagesAt[A-Za-z]+/", 9),
    (r"Sweep\.MessagesWithScreensOf[A-Za-z]+/", 4),
    (r"Sweep\.Monkey/", 1),
    (r"", 100),
]


def family(case):
    for index, (pattern, size) in enumerate(GROUP_SIZES):
        found = re.match(pattern, case)
        if found:
            return (index, found.group(0)), size
    raise AssertionError("the last pattern matches any case")


def cases_of(binary):
    listing = subprocess.run([binary, "--gtest_list_tests"], check=True, capture_output=True, text=True).stdout
    cases, suite = [], ""
    for line in listing.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.strip()
        else:
            cases.append(suite + line.split()[0])
    return cases


def groups_of(cases):
    groups = []
    for case in cases:
        key, size = family(case)
        if groups and groups[-1][0] == key and len(groups[-1][1]) < size:
            groups[-1][1].append(case)
        else:
            groups.append((key, [case]))
    return [members for _, members in groups]


def name_of(group):
    """The first case and the last, but for what they share, as in Sweep.Screens/BagUI..ChargeUI."""
    first, last = group[0], group[-1]
    if len(group) == 1:
        return first
    shared = os.path.commonprefix([first, last])
    cut = max(shared.rfind("/"), shared.rfind(".")) + 1
    return first + ".." + last[cut:]


def bracket(text):
    return "[==[" + text + "]==]"


def write_list(binary, out):
    here = os.path.abspath(__file__)
    # Written again when the cases or the sizes of their groups may have changed.
    if os.path.exists(out) and os.path.exists(binary) and os.path.getmtime(out) >= max(
            os.path.getmtime(binary), os.path.getmtime(here)):
        return
    lines = []
    if not os.path.exists(binary):
        lines.append("add_test(%s %s)" % (bracket("sweep_tests_NOT_BUILT"), bracket(binary)))
    else:
        for group in groups_of(cases_of(binary)):
            command = [sys.executable, "-B", here, "run", binary] + group
            lines.append("add_test(%s %s)" % (bracket(name_of(group)), " ".join(bracket(word) for word in command)))
            lines.append("set_tests_properties(%s PROPERTIES LABELS sweep)" % bracket(name_of(group)))
    with open(out + ".new", "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")
    os.replace(out + ".new", out)


RUN = re.compile(r"^\[ RUN      \] (\S+)")
DONE = re.compile(r"^\[ +(OK|FAILED|SKIPPED) +\] (\S+) \(")


def die_with_parent():
    ctypes.CDLL(None).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG: ctest's timeout ends the case too


def run(binary, cases):
    left, failed = list(cases), []
    while left:
        print("Running %d cases of %s in one process" % (len(left), binary), flush=True)
        process = subprocess.Popen(
            [binary, "--gtest_filter=" + ":".join(left)], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
            errors="replace", preexec_fn=die_with_parent)
        current, done = None, set()
        for line in process.stdout:
            sys.stdout.write(line)
            sys.stdout.flush()
            if found := RUN.match(line):
                current = found.group(1)
            elif found := DONE.match(line):
                done.add(found.group(2))
                if found.group(1) == "FAILED":
                    failed.append(found.group(2))
                current = None
        status = process.wait()
        if current is None:
            if status != 0 and not failed:
                print("\nThe process ended with status %d after its cases." % status, flush=True)
                return 1
            missing = [case for case in left if case not in done]
            if missing:
                print("\nThese cases did not run: %s" % ", ".join(missing), flush=True)
                return 1
            break
        how = "signal %d" % -status if status < 0 else "exit status %d" % status
        print("\nThe case %s ended its process (%s). It counts as failed; the cases after it go on in a new process.\n"
              % (current, how), flush=True)
        failed.append(current)
        done.add(current)
        left = [case for case in left if case not in done]
    if failed:
        print("\n%d of the group's %d cases failed: %s" % (len(failed), len(cases), ", ".join(failed)), flush=True)
        return 1
    return 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "list":
        write_list(sys.argv[2], sys.argv[3])
        return 0
    if len(sys.argv) >= 4 and sys.argv[1] == "run":
        return run(sys.argv[2], sys.argv[3:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
