#!/usr/bin/env python3
"""Fails when a file of a lower folder includes a file of a higher one.

Every quoted or angled include is resolved the way the build resolves it (beside the file, then
through the include roots of the build) to the file it names; the include is refused when the
file it names stands on a higher layer of the ladder than the including file, when a rule of the
table forbids the including folder to reach the folder of that file, or when it reaches another
module of a folder whose modules stand side by side, unless the table lists that very include as
a known exception. A folder of src/, Common/ or Host/ (or a library at the top) without a
row of the ladder fails the check too, and so does an include prefix (the first folder of an
include) that names two folders through two roots. Includes of system and third-party headers resolve
to nothing here and are never refused.

The include roots are read from the build, never listed here: every include directory that the
CMake files give a target (target_include_directories, include_directories and the INCLUDE_DIRS
of yq_add_library) and, when a configured tree is at hand (--build DIR, or build/test), every -I
of its compile_commands.json as well. The check needs no build: the CMake files alone give the
roots; a configured tree only adds what a generator or a variable hides from reading them.

The rules and the known exceptions are the tables of include-direction.md beside this script.
"""
import argparse
import json
import os
import re
import shlex
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "include-direction.md")

TEST_OR_BENCH = re.compile(r"/(tests|bench)/")
SOURCE = re.compile(r"\.(h|hpp|cpp|cc|inc)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
# The folders whose every subfolder stands on the ladder, and the folders at the top that are
# neither a library nor a program (test equipment, build helpers, the whole-program tests).
LADDER_PARENTS = {"src", "Common", "Host"}
NOT_ON_LADDER = {"src", "Common", "Host", "tools", "tests", "cmake", "scripts", "fuzz", "assets"}
# Folders that hold no source of the tree: build trees, caches and version control.
SKIPPED_DIRS = {"build", "node_modules", "__pycache__"}

CMAKE_CALL = re.compile(r"\b(target_include_directories|include_directories|yq_add_library)\s*\(",
                        re.IGNORECASE)
CMAKE_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "SYSTEM", "BEFORE", "AFTER"}
# The arguments of yq_add_library that end its INCLUDE_DIRS list.
HELPER_KEYWORDS = {"SHARED", "SOURCES", "PUBLIC_LIBS", "PRIVATE_LIBS", "INCLUDE_DIRS"}
# An include folder of a compile command (the commands are read as text: splitting every one of
# them as a shell would takes seconds).
INCLUDE_FLAG = re.compile(r"(?:^|\s)(?:-I|-isystem\s+|-iquote\s+)\s*(\S+)")


def relative(path):
    return os.path.relpath(path, TOP).replace(os.sep, "/")


def walk_tree():
    """Every file of the source tree, as paths from the top."""
    files = []
    for dirpath, dirnames, filenames in os.walk(TOP):
        dirnames[:] = sorted(d for d in dirnames if d not in SKIPPED_DIRS and not d.startswith("."))
        if dirpath == TOP:
            dirnames[:] = [d for d in dirnames if not d.startswith("build")]
        for filename in filenames:
            files.append(relative(os.path.join(dirpath, filename)))
    return files


def call_arguments(text, start):
    """The text between the parenthesis that opens at start and the one that closes it."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == "(":
            depth += 1
        elif text[index] == ")":
            depth -= 1
            if depth == 0:
                return text[start + 1:index]
    return text[start + 1:]


def expand(argument, folder):
    """An include directory of a CMake file as a folder of the tree, or None when it lies outside
    the tree (a generated folder of the build, a system folder) or hides behind a variable that a
    reading cannot know."""
    if argument.startswith("$<"):
        return None
    argument = (argument.replace("${CMAKE_CURRENT_SOURCE_DIR}", folder)
                .replace("${CMAKE_CURRENT_LIST_DIR}", folder)
                .replace("${CMAKE_SOURCE_DIR}", TOP).replace("${PROJECT_SOURCE_DIR}", TOP))
    if "$" in argument:
        return None
    path = os.path.normpath(os.path.join(folder, argument))
    if path != TOP and not path.startswith(TOP + os.sep):
        return None
    return path


def cmake_roots(files):
    """The include directories that the CMake files of the tree declare, in the order they are
    declared (the top file's subfolders in its order, which is the tree's reading order)."""
    roots = []
    for name in files:
        if not (name.endswith("/CMakeLists.txt") or name == "CMakeLists.txt" or name.endswith(".cmake")):
            continue
        path = os.path.join(TOP, name)
        folder = os.path.dirname(path)
        with open(path, encoding="utf-8", errors="replace") as source:
            text = re.sub(r"#[^\n]*", "", source.read())
        for call in CMAKE_CALL.finditer(text):
            arguments = shlex.split(call_arguments(text, call.end() - 1), posix=True)
            kind = call.group(1).lower()
            if kind == "yq_add_library":
                if "INCLUDE_DIRS" not in arguments:
                    continue
                chosen = []
                for argument in arguments[arguments.index("INCLUDE_DIRS") + 1:]:
                    if argument in HELPER_KEYWORDS:
                        break
                    chosen.append(argument)
            elif kind == "target_include_directories":
                chosen = [a for a in arguments[1:] if a not in CMAKE_KEYWORDS]
            else:
                chosen = [a for a in arguments if a not in CMAKE_KEYWORDS]
            for argument in chosen:
                root = expand(argument, folder)
                if root and os.path.isdir(root) and root not in roots:
                    roots.append(root)
    return roots


def compile_command_roots(build):
    """Every -I, -isystem and -iquote folder of the tree in a configured build's compile commands."""
    database = os.path.join(build, "compile_commands.json")
    if not os.path.isfile(database):
        return []
    with open(database, encoding="utf-8") as source:
        entries = json.load(source)
    roots = []
    build_tree = os.path.abspath(build)
    for entry in entries:
        command = entry.get("command") or " ".join(shlex.quote(a) for a in entry.get("arguments", []))
        for folder in INCLUDE_FLAG.findall(command):
            path = os.path.normpath(os.path.join(entry.get("directory", build), folder.strip("'\"")))
            inside_tree = path == TOP or path.startswith(TOP + os.sep)
            if inside_tree and not path.startswith(build_tree + os.sep) and path not in roots:
                roots.append(path)
    return roots


def parse_table(path):
    """The tables of the rules file, by the heading above each: a list of rows of cells, each cell
    stripped of its code marks."""
    tables = {}
    heading = None
    with open(path, encoding="utf-8") as source:
        for line in source:
            line = line.strip()
            if line.startswith("#"):
                heading = line.lstrip("#").strip().lower()
                continue
            if not line.startswith("|") or heading is None:
                continue
            cells = [cell.strip() for cell in line.strip("|").split("|")]
            if all(set(cell) <= set("-: ") for cell in cells):
                continue
            tables.setdefault(heading, []).append(cells)
    # The first row of each table names its columns.
    return {name: rows[1:] for name, rows in tables.items()}


def names(cell):
    """The folders or files of a cell: each in code marks, separated by commas."""
    found = re.findall(r"`([^`]*)`", cell)
    return [name.strip().rstrip("/") for name in found if name.strip()]


def inside(path, folder):
    return folder in ("", ".") or path == folder or path.startswith(folder.rstrip("/") + "/")


class Rules:
    def __init__(self, path):
        tables = parse_table(path)
        self.rules = []
        for row in tables.get("rules", []):
            folder, forbidden, except_for = (names(cell) for cell in row[:3])
            self.rules.append((folder[0] if folder else ".", forbidden, except_for))
        # The ladder: each folder's layer; a file stands on the layer of the most specific folder
        # that holds it.
        self.ladder = {}
        for row in tables.get("ladder", []):
            folder = names(row[0])
            if not folder or len(row) < 3 or not row[1].strip().isdigit() or not row[2].strip():
                raise SystemExit(f"{relative(path)}: a ladder row needs a folder, its layer and what it "
                                 f"holds: {' | '.join(row)}")
            self.ladder[folder[0]] = int(row[1])
        # Folders whose modules stand side by side: a module includes no other module of its parent
        # but those the row names as shared.
        self.modules = []
        for row in tables.get("modules", []):
            parent, shared = names(row[0]), names(row[1])
            if not parent or len(row) < 3 or not row[2].strip():
                raise SystemExit(f"{relative(path)}: a modules row needs a folder, what its modules share "
                                 f"and a reason: {' | '.join(row)}")
            self.modules.append((parent[0], shared))
        self.exceptions = {}
        for row in tables.get("known exceptions", []):
            including, included = names(row[0]), names(row[1])
            if not including or not included or len(row) < 3 or not row[2].strip():
                raise SystemExit(f"{relative(path)}: a known exception needs a file, what it includes "
                                 f"and a reason: {' | '.join(row)}")
            self.exceptions[(including[0], included[0])] = row[2].strip()

    def applying(self, path):
        """The rules that hold for a file: those of every folder it lies in, less the rules whose
        exempt folders hold it."""
        for folder, forbidden, except_for in self.rules:
            if inside(path, folder) and not any(inside(path, exempt) for exempt in except_for):
                yield folder, forbidden, except_for

    def layer(self, path):
        """The ladder folder that holds a file and its layer, or None where no row holds it (the
        test equipment, the build's own tools)."""
        best = None
        for folder in self.ladder:
            if inside(path, folder) and (best is None or len(folder) > len(best)):
                best = folder
        return (best, self.ladder[best]) if best is not None else None

    def unplaced(self, tree):
        """The folders that must stand on the ladder and have no row of their own: every folder of
        src/, Common/ and Host/, and every library or program at the top."""
        wanted = set()
        for name in tree:
            parts = name.split("/")
            if len(parts) >= 3 and parts[0] in LADDER_PARENTS:
                wanted.add("/".join(parts[:2]))
            elif len(parts) == 2 and parts[1] == "CMakeLists.txt" and parts[0] not in NOT_ON_LADDER:
                wanted.add(parts[0])
        return sorted(folder for folder in wanted if folder not in self.ladder)

    def module_faults(self, path, target):
        """The module rules an include breaks: a file of one module of a parent reaching another
        module of it that is not shared."""
        for parent, shared in self.modules:
            if not (inside(path, parent) and inside(target, parent)):
                continue
            own = path[len(parent) + 1:].split("/")[0]
            other = target[len(parent) + 1:].split("/")[0]
            if "/" not in target[len(parent) + 1:] or "/" not in path[len(parent) + 1:]:
                continue  # a file of the parent itself belongs to no module
            if TEST_OR_BENCH.search("/" + path):
                continue  # a test drives the screens of other modules it opens, and shares the test worlds
            if own == other or any(inside(target, s) for s in shared):
                continue
            yield parent

    def excused(self, path, target):
        return (path, target) in self.exceptions


class Resolver:
    """Finds the file an include names: beside the including file first, then in the first root
    that holds it. What a name finds in the roots does not depend on the including file, so it is
    looked up once."""

    def __init__(self, files, roots):
        self.files = files
        self.roots = roots
        self.through_roots = {}
        self.prefixes = {}

    def __call__(self, including, name):
        beside = os.path.normpath(os.path.join(os.path.dirname(including), name))
        if beside in self.files:
            return beside
        if name not in self.through_roots:
            found = next(((root, candidate) for root, candidate in
                          ((root, os.path.normpath(os.path.join(root, name))) for root in self.roots)
                          if candidate in self.files), None)
            self.through_roots[name] = found[1] if found else None
            if found and "/" in name:
                # The folder an include's first part names, through the root that answered it.
                first = name.split("/")[0]
                self.prefixes.setdefault(first, set()).add(os.path.normpath(os.path.join(found[0], first)))
        return self.through_roots[name]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", help="a configured build tree whose compile commands add roots "
                                        "(default: build/test when it exists)")
    parser.add_argument("--roots", action="store_true", help="print the include roots and stop")
    options = parser.parse_args()

    tree = walk_tree()
    files = set(tree)
    roots = cmake_roots(tree)
    build = options.build or os.environ.get("YQ_TEST_BUILD_DIR") or os.path.join(TOP, "build", "test")
    for root in compile_command_roots(build):
        if root not in roots:
            roots.append(root)
    roots = [relative(root) if root != TOP else "" for root in roots]
    if options.roots:
        for root in roots:
            print(root or ".")
        return 0

    rules = Rules(TABLE)
    resolve = Resolver(files, roots)
    faults = []
    used = set()
    allowed = set()
    for path in tree:
        if not SOURCE.search(path):
            continue
        applying = list(rules.applying(path))
        standing = rules.layer(path)
        exempted = any(inside(path, exempt) for _, _, except_for in rules.rules for exempt in except_for)
        if not applying and standing is None and not exempted and not any(inside(path, p) for p, _ in rules.modules):
            continue
        with open(os.path.join(TOP, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(path, match.group(1))
                if target is None:
                    continue
                # Every reason an include is refused, each excused alike by a known exception.
                reasons = []
                reached = rules.layer(target) if standing is not None else None
                if reached is not None and reached[1] > standing[1]:
                    reasons.append(f"up the ladder: {standing[0]} stands on layer {standing[1]}, "
                                   f"{reached[0]} on layer {reached[1]}")
                for parent in rules.module_faults(path, target):
                    reasons.append(f"a module of {parent} reaches another one")
                for folder, forbidden, except_for in rules.rules:
                    # An exempt folder earns its place by including what the rule forbids.
                    if not inside(path, folder):
                        continue
                    for exempt in except_for:
                        if inside(path, exempt) and any(
                                inside(target, banned) and (folder == "." or not inside(target, folder))
                                for banned in forbidden):
                            allowed.add((folder, exempt))
                for folder, forbidden, except_for in applying:
                    for banned in forbidden:
                        if not inside(target, banned) or (folder != "." and inside(target, folder)):
                            continue
                        if folder == ".":
                            reasons.append(f"only {', '.join(except_for)} may include {banned}")
                        else:
                            reasons.append(f"{folder} must not include {banned}")
                if reasons and rules.excused(path, target):
                    used.add((path, target))
                    continue
                faults.extend(f"{path}:{number}: includes {target} ({why})" for why in reasons)
    for first, folders in sorted(resolve.prefixes.items()):
        if len(folders) > 1:
            faults.append(f"the include prefix {first}/ names {len(folders)} folders: "
                          f"{', '.join(sorted(relative(os.path.join(TOP, f)) for f in folders))}")
    for folder, forbidden, except_for in rules.rules:
        for exempt in except_for:
            if (folder, exempt) not in allowed:
                faults.append(f"{exempt}: excused from the rule that {folder} must not include "
                              f"{', '.join(forbidden)}, and includes none of it: strike it from "
                              f"{relative(TABLE)}")
    for folder in rules.unplaced(tree):
        faults.append(f"{folder}: no row of its own in the ladder of {relative(TABLE)}")
    for fault in sorted(set(faults)):
        print(fault)
    stale = sorted(set(rules.exceptions) - used)
    for including, included in stale:
        print(f"note: the known exception {including} -> {included} no longer occurs; "
              f"strike it from {relative(TABLE)}", file=sys.stderr)
    if faults:
        print(f"{len(set(faults))} include(s) against the direction of dependency "
              f"(over {len(roots)} include roots)", file=sys.stderr)
        return 1
    print(f"include direction: every folder depends one way only ({len(roots)} include roots, "
          f"{len(used)} known exceptions)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
