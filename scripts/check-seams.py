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

Declarations and their scopes come from universal-ctags. A call installs the seam of its qualified
name: a call on an object ("x.SetState(", "p->SetState(") installs no seam, a call qualified with a
scope ("Core::SetAudioOutput(", "&Survey::SetHook") installs the seam declared in a scope that
ends with it, and an unqualified call installs the seam only where the calling file can reach its
scope without a qualifier (the seam is global, or the file opens its namespace or class, or names
the scope elsewhere: a using-directive, argument-dependent lookup). Seams are listed by their plain name,
or by "Scope::Name" where two scopes declare the same name.
  4. A developer switch the program reads from its environment (a line whose name begins with
     "YQ_") is listed with what the program does when it is unset; its line goes stale when no
     product source reads it with getenv any more.
Exit 0 when every seam is installed or listed; otherwise one line per finding and a count.
"""
import os
import re
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOTS = ["src", "Common", "Host", "Cartavel", "Telvarin", "Styles", "Quillet", "PelmorLib"]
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
    """The seams by qualified name: {"Scope::Name": {"name", "scope", "stems", "declarations"}}."""
    try:
        out = subprocess.run(
            ["ctags", "-R", "--languages=C++", "--langmap=C++:+.h", "--kinds-C++=+p", "-x",
             "--_xformat=%N|%K|%{scopeKind}|%{scope}|%{C++.properties}|%F|%{signature}"] + ROOTS,
            cwd=TOP, capture_output=True, text=True, check=True).stdout
    except FileNotFoundError:
        sys.exit("check-seams: universal-ctags is missing (scripts/setup.sh installs it)")
    seams = {}
    for line in out.splitlines():
        fields = line.split("|")
        if len(fields) < 7:
            continue
        name, kind, scope_kind, scope, properties, path, signature = fields[:7]
        if not re.match(r"(Set|Install)[A-Z]", name) or kind not in ("prototype", "function"):
            continue
        if not path.endswith(".h") or NOT_PRODUCT.search(path):
            continue
        if scope_kind not in ("namespace", "") and "static" not in properties:
            continue
        if acts_on_an_object(split_parameters(signature or "()")):
            continue
        key = f"{scope}::{name}" if scope else name
        seam = seams.setdefault(key, {"name": name, "scope": scope, "stems": set(), "declarations": 0})
        seam["stems"].add(os.path.splitext(path)[0])
        seam["declarations"] += 1
    return seams


def display_names(seams):
    """The plain name where one scope declares it, "Scope::Name" where several do."""
    count = {}
    for seam in seams.values():
        count[seam["name"]] = count.get(seam["name"], 0) + 1
    return {key: seam["name"] if count[seam["name"]] == 1 else key for key, seam in seams.items()}


def reaches_unqualified(text, scope):
    """Whether code of this file may name a member of the scope without a qualifier."""
    if not scope:
        return True
    last = scope.split("::")[-1]
    return re.search(r"\b(?:namespace|class|struct)\s+(?:\w+::)*" + last + r"\b|\b" + last + r"\s*::", text) is not None


def qualifier_fits(qualifier, scope):
    """A qualifier written before the name ("Core::", "::A::B::") names a scope ending in it."""
    written = [part for part in qualifier.split("::") if part]
    declared = scope.split("::") if scope else []
    return len(written) <= len(declared) and declared[len(declared) - len(written):] == written


def called_names(seams):
    """Qualified names of the seams called (or taken by address) in product code, beyond their
    own declarations."""
    by_name = {}
    for key, seam in seams.items():
        by_name.setdefault(seam["name"], []).append(key)
    names = "|".join(sorted(by_name, key=len, reverse=True))
    pattern = re.compile(r"(\.|->|&)?\s*((?:::)?(?:\w+\s*::\s*)*)\b(" + names + r")\b(\s*\()?")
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
                    before, qualifier, name, paren = match.groups()
                    if before in (".", "->"):
                        continue
                    if before != "&" and not paren:
                        continue
                    qualifier = re.sub(r"\s+", "", qualifier)
                    for key in by_name[name]:
                        seam = seams[key]
                        fits = (qualifier_fits(qualifier, seam["scope"]) if qualifier
                                else reaches_unqualified(text, seam["scope"]))
                        if not fits:
                            continue
                        if stem in seam["stems"]:
                            own[key] = own.get(key, 0) + 1
                        else:
                            called.add(key)
    # A seam that its own source calls beyond its declaration and definition is installed there.
    called |= {k for k, count in own.items() if count > seams[k]["declarations"] + 1}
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


def read_switches(names):
    """The environment switches of names that some product source reads with getenv."""
    read = set()
    for root in ROOTS:
        for folder, _, files in os.walk(os.path.join(TOP, root)):
            for file in files:
                path = os.path.join(folder, file)
                if not file.endswith((".cpp", ".h")) or NOT_PRODUCT.search(path):
                    continue
                with open(path, errors="replace") as f:
                    text = f.read()
                read |= {n for n in names if f'getenv("{n}")' in text}
    return read


def main():
    seams = declared_seams()
    shown = display_names(seams)
    uninstalled = {shown[k] for k in set(seams) - called_names(seams)}
    listed = listed_defaults()
    switches = {n for n in listed if n.startswith("YQ_")}
    findings_switches = [f"listed switch no product source reads, drop its line: {n}"
                         for n in sorted(switches - read_switches(switches))]
    listed = {n: why for n, why in listed.items() if n not in switches}
    findings = [f"not installed by the program and not listed: {n} ({sorted(seams[k]['stems'])[0]}.h)"
                for k, n in sorted(shown.items(), key=lambda item: item[1])
                if n in uninstalled and n not in listed]
    findings += [f"listed but installed or gone, drop its line: {n}"
                 for n in sorted(set(listed) - uninstalled)]
    findings += [f"listed without a reason: {n}" for n, why in sorted(listed.items()) if why is None]
    findings += findings_switches
    for f in findings:
        print(f)
    print(f"{len(findings)} findings; {len(seams)} seams, {len(uninstalled)} on their defaults")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
