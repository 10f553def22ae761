#!/usr/bin/env python3
"""Checks that clang takes the sources the fuzz targets compile.

The fuzz targets build only with clang (libFuzzer), the rest of the build
with g++; code that g++ accepts and clang refuses would break them unseen.
This runs clang -fsyntax-only over every source of the program's libraries
and of the fuzz targets, with the flags of the build's own
compile_commands.json, and fails with clang's errors when one is refused.

    clang_syntax.py CLANG BUILD_DIR            the program and fuzz sources
    clang_syntax.py CLANG BUILD_DIR FILE...    only these files, with the
                                               flags of the fuzz replay targets

ZEL_CLANG_SYNTAX_JOBS sets the number of clang processes (default: cores).
"""
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys
import tempfile
import time

# The sources the fuzz targets compile: the two libraries and the targets.
TARGETS = ("CMakeFiles/zel_core.dir/", "CMakeFiles/zel_gui.dir/", "CMakeFiles/fuzz_replay_")

# Parsed once per set of flags into a precompiled header: the standard and
# Qt headers most sources include (as the build's own precompiled headers).
STD_HEADERS = ["algorithm", "array", "cmath", "cstdint", "functional", "map", "memory",
               "string", "vector"]
QT_HEADERS = ["QApplication", "QCheckBox", "QComboBox", "QGridLayout", "QGroupBox", "QLabel",
              "QLineEdit", "QPainter", "QPlainTextEdit", "QPushButton", "QString",
              "QTreeWidget", "QVBoxLayout"]

# Sources per clang process: one process reads several in turn.
BATCH = 6


def clang_flags(command, source):
    """The flags of a g++ command of one source, for clang, without the source."""
    args = shlex.split(command)
    out = []
    skip = False
    for i, a in enumerate(args[1:], 1):
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD", "-Winvalid-pch") or a == source:
            continue
        # g++'s precompiled header: clang reads the sources without it, as
        # a fuzz build with a compiler cache does.
        if a == "-include" and args[i + 1].endswith("cmake_pch.hxx"):
            skip = True
            continue
        if a.startswith("-fdiagnostics-color"):
            continue
        out.append(a)
    return out


def make_pch(clang, directory, flags, folder, n):
    """A precompiled header for these flags; None when clang cannot make one
    (the sources are then read without it)."""
    headers = STD_HEADERS + (QT_HEADERS if any("QtWidgets" in f for f in flags) else [])
    header = os.path.join(folder, "pch%d.h" % n)
    with open(header, "w") as f:
        f.writelines("#include <%s>\n" % h for h in headers)
    pch = header + ".pch"
    r = subprocess.run([clang, "-x", "c++-header", "-w"] + flags + [header, "-o", pch],
                       cwd=directory, capture_output=True, text=True)
    if r.returncode != 0:
        sys.stdout.write("no precompiled header for one set of flags:\n" + r.stderr)
        return None
    return pch


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    clang, build = sys.argv[1], sys.argv[2]
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    sources = []  # (directory, source, flags)
    if len(sys.argv) > 3:
        model = next(e for e in entries if TARGETS[2] in e["command"])
        for path in sys.argv[3:]:
            sources.append((model["directory"], os.path.abspath(path),
                            clang_flags(model["command"], model["file"])))
    else:
        seen = set()
        for e in entries:
            if not any(t in e["command"] for t in TARGETS):
                continue
            # A fuzz target's source is compiled alike by every replay target.
            key = os.path.normpath(e["file"])
            if key in seen:
                continue
            seen.add(key)
            sources.append((e["directory"], e["file"], clang_flags(e["command"], e["file"])))
    if not sources:
        sys.exit("no sources of the fuzz targets in " + build + "/compile_commands.json")

    started = time.monotonic()
    groups = {}
    for directory, path, flags in sources:
        groups.setdefault((directory, tuple(flags)), []).append(path)
    workers = int(os.environ.get("ZEL_CLANG_SYNTAX_JOBS", "0")) or os.cpu_count() or 2
    with tempfile.TemporaryDirectory() as folder, \
            concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        keys = list(groups)
        # Worth its own cost only for more than a few sources.
        pchs = dict(zip(keys, pool.map(
            lambda k: make_pch(clang, k[0], list(k[1]), folder, keys.index(k))
            if len(groups[k]) > 3 else None, keys)))
        jobs = []
        for key, paths in groups.items():
            directory, flags = key[0], list(key[1])
            pch = ["-include-pch", pchs[key]] if pchs[key] else []
            args = [clang, "-fsyntax-only", "-w"] + pch + flags
            for i in range(0, len(paths), BATCH):
                jobs.append((directory, args, paths[i:i + BATCH]))

        def run(job):
            directory, args, paths = job
            r = subprocess.run(args + paths, cwd=directory, capture_output=True, text=True)
            if r.returncode == 0:
                return []
            sys.stdout.write(r.stderr)
            if len(paths) == 1:
                return paths
            # Which of them: each once more on its own.
            return [p for p in paths
                    if subprocess.run(args + [p], cwd=directory, capture_output=True).returncode]

        failed = [p for refused in pool.map(run, jobs) for p in refused]
    print("clang -fsyntax-only: %d sources, %d refused, %.0f s"
          % (len(sources), len(failed), time.monotonic() - started))
    for path in failed:
        print("refused by clang: " + path)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
