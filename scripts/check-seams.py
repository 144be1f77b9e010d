#!/usr/bin/env python3
"""Lists the process-wide seams that the running program never installs.

The rule, as the check applies it:
  1. A seam is a free or static member function declared in a product header (outside tests/,
     bench/, fuzz/ and tools/) whose name begins with "Set" or "Install" and which takes no object
     to act on (no non-const reference parameter, no receiver-model pointer first).
  2. It is installed when product code outside its own header and source calls it (tests,
     benchmarks, fuzzers and the tools do not count: the program is what a surveyor runs).
  3. A seam that nothing installs fails the check unless scripts/seam-defaults.txt names it with
     the default the program runs on and why that default is right; a stale line fails too.

Declarations and their scopes come from universal-ctags; the call search is a name match, so a
seam whose name another function shares counts as called (rename it if that hides a gap).
Exit 0 when every seam is installed or listed; otherwise one line per finding and a count.
"""
import os
import re
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOTS = ["src", "Common", "Platform", "Cartavel", "Telvarin", "Styles", "Quillet", "PelmorLib"]
NOT_PRODUCT = re.compile(r"/(tests?|bench|fuzz)/|Tests?\.(cpp|h)$|Bench\.(cpp|h)$")
DEFAULTS = os.path.join(TOP, "scripts", "seam-defaults.txt")


def split_parameters(signature):
    inner = signature.strip()[1:-1]
    parts, depth, current = [], 0, ""
    for ch in inner:
        if ch in "<(":
            depth += 1
        elif ch in ">)":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += ch
    if current.strip():
        parts.append(current.strip())
    return [p for p in parts if p != "void"]


def acts_on_an_object(parameters):
    for p in parameters:
        if re.search(r"[^&]&\s*\w*$", p) and not p.startswith("const "):
            return True
    return bool(parameters) and re.search(r"ModelPtr\s+\w+$", parameters[0]) is not None


def declared_seams():
    try:
        out = subprocess.run(
            ["ctags", "-R", "--languages=C++", "--langmap=C++:+.h", "--kinds-C++=+p", "-x",
             "--_xformat=%N|%K|%{scopeKind}|%{C++.properties}|%F|%{signature}"] + ROOTS,
            cwd=TOP, capture_output=True, text=True, check=True).stdout
    except FileNotFoundError:
        sys.exit("check-seams: universal-ctags is missing (scripts/setup.sh installs it)")
    seams, declarations = {}, {}
    for line in out.splitlines():
        fields = line.split("|")
        if len(fields) < 6:
            continue
        name, kind, scope_kind, properties, path, signature = fields[:6]
        if not re.match(r"(Set|Install)[A-Z]", name) or kind not in ("prototype", "function"):
            continue
        if not path.endswith(".h") or NOT_PRODUCT.search(path):
            continue
        if scope_kind not in ("namespace", "") and "static" not in properties:
            continue
        if acts_on_an_object(split_parameters(signature or "()")):
            continue
        seams.setdefault(name, set()).add(os.path.splitext(path)[0])
        declarations[name] = declarations.get(name, 0) + 1
    return seams, declarations


def called_names(seams, declarations):
    """Names called (or taken by address) in product code, beyond their own declarations."""
    names = "|".join(sorted(seams, key=len, reverse=True))
    pattern = re.compile(r"(?:\b(" + names + r")\s*\(|&\s*(?:\w+::)*(" + names + r")\b)")
    called, own = set(), {}
    for root in ROOTS:
        for folder, _, files in os.walk(os.path.join(TOP, root)):
            for f in files:
                if not f.endswith((".cpp", ".h", ".cc")):
                    continue
                rel = os.path.relpath(os.path.join(folder, f), TOP)
                if NOT_PRODUCT.search(rel):
                    continue
                stem = os.path.splitext(rel)[0]
                with open(os.path.join(TOP, rel), errors="replace") as src:
                    text = re.sub(r"//[^\n]*|/\*.*?\*/", "", src.read(), flags=re.S)
                for match in pattern.finditer(text):
                    name = match.group(1) or match.group(2)
                    if stem in seams[name]:
                        own[name] = own.get(name, 0) + 1
                    else:
                        called.add(name)
    # A seam that its own source calls beyond its declaration and definition is installed there.
    called |= {n for n, count in own.items() if count > declarations[n] + 1}
    return called


def listed_defaults():
    listed = {}
    with open(DEFAULTS) as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, _, why = line.partition(" ")
            if not why.strip():
                print(f"{DEFAULTS}:{number}: {name} says no default and no reason")
                listed[name] = None
            else:
                listed[name] = why.strip()
    return listed


def main():
    seams, declarations = declared_seams()
    uninstalled = set(seams) - called_names(seams, declarations)
    listed = listed_defaults()
    findings = [f"not installed by the program and not listed: {n} ({sorted(seams[n])[0]}.h)"
                for n in sorted(uninstalled - set(listed))]
    findings += [f"listed but installed or gone, drop its line: {n}"
                 for n in sorted(set(listed) - uninstalled)]
    findings += [f"listed without a reason: {n}" for n, why in sorted(listed.items()) if why is None]
    for f in findings:
        print(f)
    print(f"{len(findings)} findings; {len(seams)} seams, {len(uninstalled)} on their defaults")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
