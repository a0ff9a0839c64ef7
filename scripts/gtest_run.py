#!/usr/bin/env python3
"""Runs a GoogleTest program once for all its cases and reports each case.

One process per program instead of one per case: under Wine each process start
costs a good part of a second even with the wine server kept up. The program's
output goes to a file (a pipe from a Wine program may stay open after it ends)
and is read back as GoogleTest prints it, case by case. A case that crashes the
program or hangs is reported as failed with what it printed, and the program is
started again for the cases it had not reached.

Usage: gtest_run.py --label NAME --log FILE [--filter PATTERN] [--hang SECONDS] -- COMMAND...
Prints one line per case (PASS, FAIL with the case's output, SKIP) and ends with
"NAME: N passed, N failed". Exits 0 when no case failed.
"""
import argparse
import os
import re
import signal
import subprocess
import sys
import time

RUN = re.compile(r"^\[ RUN      \] (\S+)")
END = re.compile(r"^\[ +(OK|FAILED|SKIPPED) +\] ([^\s,]+)(?:, where .*)? \(\d+ ms\)$")


class Case:
    def __init__(self, name):
        self.name = name
        self.status = None  # "OK", "FAILED", "SKIPPED", or why it never ended
        self.output = []


def parse(lines):
    """Cases in the order they started; the last one may not have ended."""
    cases = []
    for line in lines:
        run = RUN.match(line)
        end = END.match(line)
        if run:
            cases.append(Case(run.group(1)))
        elif end and cases and cases[-1].name == end.group(2) and cases[-1].status is None:
            cases[-1].status = end.group(1)
        elif cases and cases[-1].status is None:
            cases[-1].output.append(line)
    return cases


def combined_filter(user, excluded):
    """The user's filter with the cases already reported taken out."""
    if not excluded:
        return user
    positive, _, negative = user.partition("-")
    negatives = [n for n in negative.split(":") if n] + excluded
    return (positive or "*") + "-" + ":".join(negatives)


def run_once(command, gtest_filter, log, hang):
    """Runs the program until it ends or a case makes no progress for `hang` s.
    Returns (exit code, or None when it was killed, output lines)."""
    with open(log, "w") as out:
        process = subprocess.Popen(command + ["--gtest_filter=" + gtest_filter], stdout=out,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                   start_new_session=True)
    started, seen, killed = time.monotonic(), 0, False
    while process.poll() is None:
        time.sleep(0.2)
        with open(log, errors="replace") as f:
            runs = sum(1 for line in f if RUN.match(line))
        if runs != seen:
            started, seen = time.monotonic(), runs
        elif time.monotonic() - started > hang:
            os.killpg(process.pid, signal.SIGKILL)
            killed = True
            process.wait()
    code = None if killed else process.returncode
    with open(log, errors="replace") as f:
        return code, f.read().splitlines()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--label", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--filter", default="*")
    parser.add_argument("--hang", type=float, default=180)
    parser.add_argument("command", nargs="+")
    args = parser.parse_args()

    reported, passed, failed, attempt = [], 0, 0, 0
    while True:
        attempt += 1
        log = args.log if attempt == 1 else "%s.%d" % (args.log, attempt)
        code, lines = run_once(args.command, combined_filter(args.filter, reported), log, args.hang)
        cases = parse(lines)
        for case in cases:
            reported.append(case.name)
            if case.status is None:
                case.status = ("no progress for %d s: killed" % args.hang) if code is None else \
                    "the program ended inside the case (exit code %s)" % code
            if case.status == "OK":
                passed += 1
                print("PASS " + case.name)
            elif case.status == "SKIPPED":
                print("SKIP " + case.name)
            else:
                failed += 1
                print("FAIL %s: %s" % (case.name, case.status))
                for line in case.output:
                    print("    " + line)
        unfinished = cases and cases[-1].status not in ("OK", "FAILED", "SKIPPED")
        if unfinished:
            continue
        if not cases and code != 0 or code not in (0, 1):
            failed += 1
            print("FAIL %s: the program ended with exit code %s outside any case; its last words (%s):"
                  % (args.label, code, log))
            for line in lines[-30:]:
                print("    " + line)
        break
    print("%s: %d passed, %d failed" % (args.label, passed, failed))
    sys.stdout.flush()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
