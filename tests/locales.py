#!/usr/bin/env python3
"""The locales that tests run programs under, compiled once per machine.

Tests need a few locales that a Debian machine rarely has installed. Rather
than install them system-wide, each is compiled with localedef into a
folder of the user's cache, keyed by the C library's version (a compiled
locale fits only the library that compiled it), and found there by every
later build and run. scripts/setup compiles them ahead; a test that finds
one missing compiles it there itself, once.

From Python:

    env = {"LOCPATH": locales.folder("it_IT.UTF-8"), "LC_ALL": "it_IT.UTF-8"}

As a command, compiles those that are missing and names what it compiled:

    tests/locales.py

or, for a test program that sets the locale itself, compiles them and runs
the program with LOCPATH naming their folder:

    tests/locales.py --run PROGRAM [ARGUMENT]..."""

import os
import shutil
import subprocess
import sys
import tempfile

# Every locale a test uses: scripts/setup compiles these.
# pt_PT and bg_BG give no numeric grouping at all, only a monetary one.
LOCALES = ("it_IT.UTF-8", "fr_FR.UTF-8", "de_CH.UTF-8", "en_US.UTF-8", "pt_PT.UTF-8", "bg_BG.UTF-8",
           "de_DE.UTF-8")


def cache():
    library = os.confstr("CS_GNU_LIBC_VERSION").replace(" ", "-")
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "zelk", "locales", library)


def compiled(name):
    return os.path.isfile(os.path.join(cache(), name, "LC_NUMERIC"))


def compile_locale(name):
    """Compiles `name` into the cache. Concurrent runs each compile into a
    folder of their own and rename it into place: the first one wins."""
    source, charmap = name.split(".")
    os.makedirs(cache(), exist_ok=True)
    work = tempfile.mkdtemp(prefix=f".{name}-", dir=cache())
    try:
        result = subprocess.run(["localedef", "-i", source, "-f", charmap, os.path.join(work, name)],
                                capture_output=True, timeout=300)
        # localedef exits 1 for warnings with the locale written in full.
        if not os.path.isfile(os.path.join(work, name, "LC_NUMERIC")):
            raise RuntimeError(f"localedef could not compile {name}: {result.stderr.decode(errors='replace')}")
        try:
            os.rename(os.path.join(work, name), os.path.join(cache(), name))
        except OSError:
            if not compiled(name):
                raise
    finally:
        shutil.rmtree(work, ignore_errors=True)


def folder(name):
    """The folder for LOCPATH that holds the compiled locale `name`."""
    if name not in LOCALES:
        raise ValueError(f"{name} is not among the tests' locales in {__file__}: add it there")
    if not compiled(name):
        compile_locale(name)
    return cache()


def main(arguments):
    missing = [name for name in LOCALES if not compiled(name)]
    for name in missing:
        compile_locale(name)
    if arguments[:1] == ["--run"] and len(arguments) > 1:
        os.execvpe(arguments[1], arguments[1:], dict(os.environ, LOCPATH=cache()))
    if missing:
        print(f"locales: compiled {' '.join(missing)} into {cache()}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
