#!/usr/bin/python3
# Runs the installed Orca with its debug log written line by line: Orca opens
# the file with Python's default block buffering, so what it has just said
# would reach the file only when several kilobytes more had come.
# Usage: orca_line_log.py LOGFILE [ORCA ARGUMENTS...]
import builtins
import runpy
import sys

log = sys.argv[1]
plain_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, buffering=1)
    return plain_open(file, mode, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
