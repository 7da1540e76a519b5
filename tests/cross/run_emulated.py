#!/usr/bin/env python3
"""Runs a program built for another system through its emulator (qemu-user,
wine64) as if it were a local one, for tests that expect a local program.

    run_emulated.py [--crlf] -- EMULATOR... PROGRAM [ARGUMENTS...]

Standard input goes through unchanged and the exit status comes back. With
--crlf the program is a Windows one and its input a Windows text: each bare
LF of standard input goes as CR LF, the program must end every line of its
output with CR LF (its lines follow the input's, and its messages are the
system's text), a bare LF fails the run (status 125), and each CR LF is
passed on as LF."""

import subprocess
import sys


def main() -> int:
    arguments = sys.argv[1:]
    crlf = arguments[:1] == ["--crlf"]
    if crlf:
        arguments = arguments[1:]
    if arguments[:1] != ["--"] or len(arguments) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    data = sys.stdin.buffer.read()
    if crlf:
        data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
    completed = subprocess.run(arguments[1:], input=data, capture_output=True, check=False)
    status = completed.returncode
    for output, stream in ((completed.stdout, sys.stdout.buffer), (completed.stderr, sys.stderr.buffer)):
        if crlf:
            if output.count(b"\n") != output.count(b"\r\n"):
                sys.stderr.write(f"run_emulated: a line ends without CR LF: {output[-200:]!r}\n")
                status = 125
            output = output.replace(b"\r\n", b"\n")
        stream.write(output)
        stream.flush()
    return status


if __name__ == "__main__":
    sys.exit(main())
