#!/usr/bin/env python3
"""Fails when a file of a lower folder includes a file of a higher one.

Every quoted or angled include is resolved the way the build resolves it (beside the file, then
through the include roots below) to the file it names; the include is refused when a rule below
forbids the including folder to reach the folder of that file. Includes of system and third-party
headers resolve to nothing here and are never refused.
"""
import os
import re
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The roots the targets put on the include path, in the order the compiler searches them.
INCLUDE_ROOTS = [
    "Common", "Platform", "src", "PelmorLib/include", "PelmorLib",
    "Common/Utils/tests", "tools/GnssBoardSim/src", "tools/UhfModemSim/src", "Platform/Registry",
]

# The engines: the program's work below the user interface.
ENGINES = ["src/Survey", "src/Guidance", "src/Surface", "src/NetworkServices", "src/Services",
           "src/SoftwareUpdate", "src/HelpDesk"]

# (folder, folders it must never include). Folders are paths from the top of the tree.
RULES = [
    ("Common/Utils", ["Common/", "Platform/", "src/", "tools/", "PelmorLib/", "Pelmor/", "Quillet/"]),
    ("Common", ["src/", "tools/"]),
    ("Platform", ["src/", "tools/"]),
    ("tools", ["src/"]),
    ("PelmorLib", ["Common/", "Platform/", "src/", "tools/", "Pelmor/", "Quillet/"]),
    # Inside the receiver data: messages, then the parsers' input, then the parsers, then the
    # parser runtime.
    ("src/ReceiverData/Messages", ["src/ReceiverData/Input/", "src/ReceiverData/Parsers/",
                                   "src/ReceiverData/Runtime/", "src/ReceiverData/Epochs/"]),
    ("src/ReceiverData/Input", ["src/ReceiverData/Parsers/", "src/ReceiverData/Runtime/"]),
    ("src/ReceiverData/Parsers", ["src/ReceiverData/Runtime/"]),
    # The remote-control object model sits below the widgets, which implement it.
    ("src/AutoTests/Model", ["src/Controls/", "src/ScreenFramework/", "src/Commands/", "src/Screens/",
                             "src/AutoTests/Commands/", "src/AutoTests/Host/", "src/AutoTests/Scenarios/"]),
    # The framework builds the widgets and runs their commands; widgets reach up by their own interfaces.
    ("src/Controls", ["src/ScreenFramework/", "src/Commands/"]),
    # A device is handed what it needs by its owner; the wiring lives in src/DeviceManager/Wiring.
    ("src/Devices", ["src/DeviceManager/"]),
    # An engine runs without a user interface: the models, map control and screens call down to it.
] + [(engine, ["src/ScreenModels/", "src/MapControl/", "src/Screens/"]) for engine in ENGINES] + [
    # The core helpers sit below the engines and the device manager (start-up makes those on top).
    ("src/Core", [engine + "/" for engine in ENGINES] + ["src/DeviceManager/"]),
    # A screen model holds what a screen shows and never knows the screen that shows it.
    ("src/ScreenModels", ["src/Screens/"]),
]

# Libraries that live inside the utility library's folder but sit higher: the OpenGL helpers build
# on the GUI kit. The rules of Common/ still hold for them.
HIGHER_LIBRARIES = ["Common/Utils/OpenGL"]

# Command-line front ends of the program's own modules: like the program, they sit above src/.
# So do the tests that check the generated program tree against the program's own tables. Every
# other folder of tools/ is test equipment or a build tool and stays below src/.
FRONT_ENDS = ["tools/YqTool", "tools/NtripNetGroup", "tools/AssetGenerator/tests"]

# Test equipment that still borrows program code, until that code moves below src/: the test
# caster uses the NTRIP Base64 and the receiver's wait clock.
BORROWERS = ["tools/NtripTestCaster"]

SOURCE = re.compile(r"\.(h|hpp|cpp|cc|inc)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def resolve(including, name):
    here = os.path.dirname(including)
    for base in [here] + [os.path.join(TOP, root) for root in INCLUDE_ROOTS]:
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate):
            return os.path.relpath(candidate, TOP)
    return None


def inside(path, folder):
    folder = folder.rstrip("/") + "/"
    return path.startswith(folder)


def main():
    faults = []
    for folder, _ in RULES:
        for dirpath, dirnames, filenames in os.walk(os.path.join(TOP, folder)):
            dirnames[:] = [d for d in dirnames if d != "build" and not d.startswith(".")]
            for filename in filenames:
                if not SOURCE.search(filename):
                    continue
                path = os.path.join(dirpath, filename)
                relative = os.path.relpath(path, TOP)
                if any(inside(relative, front_end) for front_end in FRONT_ENDS + BORROWERS):
                    continue
                if folder == "Common/Utils" and any(inside(relative, lib) for lib in HIGHER_LIBRARIES):
                    continue
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = resolve(path, match.group(1))
                        if target is None:
                            continue
                        for rule_folder, forbidden in RULES:
                            if rule_folder != folder:
                                continue
                            for banned in forbidden:
                                if inside(target, banned) and not inside(target, folder):
                                    faults.append(f"{relative}:{number}: includes {target} "
                                                  f"({folder} must not include {banned.rstrip('/')})")
    for fault in sorted(set(faults)):
        print(fault)
    if faults:
        print(f"{len(set(faults))} include(s) against the direction of dependency", file=sys.stderr)
        return 1
    print("include direction: every folder depends one way only")
    return 0


if __name__ == "__main__":
    sys.exit(main())
