#!/usr/bin/env python3
"""The runner of the sweep's groups, against a stand-in executable whose cases pass, fail or crash."""

import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
RUNNER = os.path.join(HERE, "..", "run-group.py")
FAKE = os.path.join(HERE, "fake-cases.py")

# The runner's file name has a dash, so it is loaded from its path rather than imported by name.
runner_file = importlib.util.spec_from_file_location("run_group", RUNNER)
run_group = importlib.util.module_from_spec(runner_file)
runner_file.loader.exec_module(run_group)


def run(*cases, leaks=False):
    environment = dict(os.environ, LEAKS="1" if leaks else "")
    done = subprocess.run([sys.executable, RUNNER, "run", FAKE, *cases], capture_output=True, text=True,
                          env=environment)
    return done.returncode, done.stdout


class RunGroupTest(unittest.TestCase):
    def test_a_group_whose_cases_pass_passes(self):
        status, output = run("Sweep.A/Passes", "Sweep.B/Passes")
        self.assertEqual(status, 0, output)
        self.assertEqual(output.count("[       OK ]"), 2)

    def test_a_crash_fails_its_case_and_the_cases_after_it_run_in_a_new_process(self):
        status, output = run("Sweep.A/Passes", "Sweep.A/Crashes", "Sweep.A/PassesAfterACrash", "Sweep.A/Fails")
        self.assertEqual(status, 1)
        self.assertIn("The case Sweep.A/Crashes ended its process (signal 11)", output)
        self.assertIn("[       OK ] Sweep.A/PassesAfterACrash", output)
        self.assertEqual(output.count("Running"), 2, output)
        self.assertIn("2 of the group's 4 cases failed: Sweep.A/Fails, Sweep.A/Crashes", output)

    def test_a_failure_at_the_end_of_the_process_fails_the_group(self):
        status, output = run("Sweep.A/Passes", leaks=True)
        self.assertEqual(status, 1)
        self.assertIn("ended with status 3 after its cases", output)

    def test_a_case_that_the_executable_lacks_fails_the_group(self):
        status, output = run("Sweep.A/Passes", "Sweep.A/Gone")
        self.assertEqual(status, 1)
        self.assertIn("These cases did not run: Sweep.A/Gone", output)

    def test_consecutive_cases_of_a_family_share_a_group_up_to_its_size(self):
        screens = ["Sweep.Screens/S0", "Sweep.Screens/S1", "Sweep.Screens/S1/2", "Sweep.Screens/S2"]
        cases = screens + ["Sweep.MessagesInTown/Empty", "Sweep.Monkey/Seed1", "Sweep.Monkey/Seed2"]
        self.assertEqual(run_group.groups_of(cases), [
            screens[:3], screens[3:], ["Sweep.MessagesInTown/Empty"], ["Sweep.Monkey/Seed1"], ["Sweep.Monkey/Seed2"]])
        self.assertEqual(run_group.name_of(screens[:3]), "Sweep.Screens/S0..S1/2")
        self.assertEqual(run_group.name_of(["Sweep.Monkey/Seed1"]), "Sweep.Monkey/Seed1")

    def test_the_list_names_each_group_with_its_cases_and_the_label(self):
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, "groups.cmake")
            run_group.write_list(FAKE, out)
            with open(out, encoding="utf-8") as file:
                text = file.read()
        # Cases of no family of the sweep's share a group.
        self.assertIn("add_test([==[Sweep.A/Passes..B/Passes]==]", text)
        self.assertIn("[==[run]==] [==[%s]==] [==[Sweep.A/Passes]==] [==[Sweep.A/Fails]==]" % FAKE, text)
        self.assertIn("set_tests_properties([==[Sweep.A/Passes..B/Passes]==] PROPERTIES LABELS sweep)", text)

    def test_the_list_is_written_again_when_the_group_sizes_change_and_the_cases_do_not(self):
        with tempfile.TemporaryDirectory() as folder:
            runner, binary = os.path.join(folder, "run-group.py"), os.path.join(folder, "cases")
            shutil.copy2(RUNNER, runner)
            shutil.copy2(FAKE, binary)
            out = os.path.join(folder, "groups.cmake")
            with open(out, "w", encoding="utf-8") as file:
                file.write("the list of the sizes before\n")
            os.utime(binary, (1000, 1000))
            os.utime(out, (2000, 2000))
            os.utime(runner, (3000, 3000))
            subprocess.run([sys.executable, "-B", runner, "list", binary, out], check=True)
            with open(out, encoding="utf-8") as file:
                self.assertIn("add_test([==[Sweep.A/Passes..B/Passes]==]", file.read())


if __name__ == "__main__":
    unittest.main()
