#!/usr/bin/python3
"""Checks that every (context, text) pair the program's sources ask a translation for is in the
language tables, and lists the missing pairs.

A pair is seen where a translation call names its context as a literal and its text as a literal,
as a choice between literals, or as a text constant of the sources; and where a text is handed
to a wrapper: a function that passes one of its text parameters on to such a call with a fixed
context, or to another wrapper (ShowMessage(L"...") over Translate(text) over the call). A
wrapper is seen in the file that defines it and in the files that include its header. The empty
text translates to itself and needs no row.

usage: ScanTexts.py <source folder>... -- <table>...
"""
import os
import re
import sys

SOURCE_ENDINGS = (".cpp", ".h")
TRANSLATORS = ("Translate", "TranslateToWString", "TranslateUtf8")
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "defined", "alignof",
            "static_assert", "noexcept"}

LITERAL = r'(?:u8|L)?"(?:[^"\\\n]|\\.)*"'
DEFINITION = re.compile(r'\b([A-Za-z_]\w*)\s*\(([^()]*)\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?\{')
CALL_NAME = re.compile(r'(?<![\w.>])((?:[A-Za-z_]\w*::)*)([A-Za-z_]\w*)\s*\(')
INCLUDE = re.compile(r'#\s*include\s*"([^"]+)"')
TEXT_PARAMETER = re.compile(r'\b(?:wchar_t|char)\s*(?:const\s*)?\*\s*(?:const\s+)?([A-Za-z_]\w*)\s*(?:=.*)?$', re.S)
STRING = re.compile(LITERAL)
CONSTANT = r'\b(?:wchar_t|char)\s*(?:const\s*)?\*?\s*(?:const\s+)?%s\s*(?:\[\s*\])?\s*=\s*([^;{}]*);'


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            out.append({"n": "\n", "t": "\t", "r": "\r", "0": "\0"}.get(nxt, nxt))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def strip_comments(source):
    """The source with its comments blanked, strings and line breaks kept where they were."""
    out, i, n = [], 0, len(source)
    while i < n:
        if source.startswith("//", i):
            end = source.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", source[i:end]))
            i = end
        elif source[i] in "\"'":
            quote, j = source[i], i + 1
            while j < n and source[j] != quote and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            out.append(source[i:j + 1])
            i = j + 1
        else:
            out.append(source[i])
            i += 1
    return "".join(out)


def skip_quoted(source, i):
    quote, j = source[i], i + 1
    while j < len(source) and source[j] != quote:
        j += 2 if source[j] == "\\" else 1
    return j + 1


def split_arguments(source, start):
    """The top-level arguments of the call whose "(" is at start, and the index after its ")";
    None when the brackets do not close."""
    depth, i, begin, args = 0, start, start + 1, []
    while i < len(source):
        c = source[i]
        if c in "\"'":
            i = skip_quoted(source, i)
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(source[begin:i].strip())
                return [a for a in args if a] if args != [""] else [], i + 1
        elif c == "," and depth == 1:
            args.append(source[begin:i].strip())
            begin = i + 1
        i += 1
    return None


def block_end(source, start):
    depth, i = 0, start
    while i < len(source):
        c = source[i]
        if c in "\"'":
            i = skip_quoted(source, i)
            continue
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return len(source)


def split_parameters(text):
    params, depth, begin = [], 0, 0
    for i, c in enumerate(text):
        if c in "<([":
            depth += 1
        elif c in ">)]":
            depth -= 1
        elif c == "," and depth == 0:
            params.append(text[begin:i].strip())
            begin = i + 1
    if text.strip():
        params.append(text[begin:].strip())
    return params


def literal_text(expression):
    """The text of an argument that is one literal or adjacent literals, else None."""
    parts = STRING.findall(expression)
    if parts and re.fullmatch(r"(?:\s*%s)+\s*" % LITERAL, expression):
        return "".join(unescape(p[p.index('"') + 1:-1]) for p in parts)
    return None


class Sources:
    def __init__(self, folders):
        self.files = {}
        for folder in folders:
            for root, dirs, files in os.walk(folder):
                dirs[:] = sorted(d for d in dirs if d not in ("tests", "bench"))
                for name in sorted(files):
                    if name.endswith(SOURCE_ENDINGS):
                        path = os.path.join(root, name)
                        with open(path, encoding="utf-8", errors="replace") as source:
                            self.files[path] = strip_comments(source.read())
        self.includers = {}
        for path, text in self.files.items():
            for header in INCLUDE.findall(text):
                self.includers.setdefault(os.path.basename(header), set()).add(path)

    def scope(self, path):
        """The files that see a function defined in path: itself and the includers of its header."""
        stem = os.path.splitext(os.path.basename(path))[0]
        return {path} | self.includers.get(stem + ".h", set())

    def texts_of(self, expression, path, position):
        """The texts an argument can carry: a literal, the literals of a choice, or what a text
        constant is defined as (a local one: its definition earlier in the same function; one of
        file or namespace scope, named kName: the nearest definition before the call in its file,
        else the one definition in the sources)."""
        text = literal_text(expression)
        if text is not None:
            return [text]
        if "?" in STRING.sub("", expression):
            return [literal_text(run.group(0)) for run in re.finditer(r"%s(?:\s*%s)*" % (LITERAL, LITERAL), expression)]
        name = re.fullmatch(r"\s*(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*", expression)
        if not name:
            return []
        constant = re.fullmatch(r"k[A-Z]\w*", name.group(1)) is not None
        pattern = re.compile(CONSTANT % re.escape(name.group(1)))
        source = self.files[path]
        before = [m for m in pattern.finditer(source) if m.start() < position]
        if before and (constant or not re.search(r"\n[^\s#]", source[before[-1].end():position])):
            return self.texts_of(before[-1].group(1), path, before[-1].start())
        if not constant:
            return []
        elsewhere = [(p, m) for p, t in self.files.items() for m in pattern.finditer(t)]
        if len(elsewhere) == 1:
            p, m = elsewhere[0]
            return self.texts_of(m.group(1), p, m.start())
        return []


class Wrapper:
    def __init__(self, name, index, lowest, highest, context, path):
        self.name, self.index, self.lowest, self.highest = name, index, lowest, highest
        self.context, self.path = context, path


def calls(text):
    for match in CALL_NAME.finditer(text):
        split = split_arguments(text, match.end() - 1)
        if split:
            yield match, split[0]


def translator_context(name, args):
    if name in TRANSLATORS and len(args) == 2:
        return literal_text(args[1])
    return None


def find_wrappers(sources):
    """Functions with a text parameter that reaches a translation with a fixed context."""
    definitions = []
    for path, text in sources.files.items():
        for match in DEFINITION.finditer(text):
            if match.group(1) in KEYWORDS:
                continue
            params = split_parameters(match.group(2))
            texts = [(i, TEXT_PARAMETER.search(p)) for i, p in enumerate(params)]
            texts = [(i, m.group(1)) for i, m in texts if m]
            if texts:
                body = text[match.end() - 1:block_end(text, match.end() - 1)]
                lowest = sum(1 for p in params if "=" not in p)
                definitions.append((path, match.group(1), texts, lowest, len(params), body))
    wrappers, known = [], set()
    while True:
        visible = visible_wrappers(sources, wrappers)
        added = False
        for path, name, texts, lowest, highest, body in definitions:
            for index, parameter in texts:
                if (path, name, index) in known:
                    continue
                for match, args in calls(body):
                    context = translator_context(match.group(2), args)
                    if context is not None and args[0] == parameter:
                        break
                    inner = visible.get(path, {}).get(match.group(2))
                    if inner and inner.lowest <= len(args) <= inner.highest and args[inner.index] == parameter:
                        context = inner.context
                        break
                else:
                    continue
                wrappers.append(Wrapper(name, index, lowest, highest, context, path))
                known.add((path, name, index))
                added = True
        if not added:
            return wrappers


def visible_wrappers(sources, wrappers):
    """Per file, the wrappers it sees by name; one defined in the file itself comes first."""
    visible = {}
    for wrapper in wrappers:
        for path in sources.scope(wrapper.path):
            names = visible.setdefault(path, {})
            if wrapper.name not in names or path == wrapper.path:
                names[wrapper.name] = wrapper
    return visible


def used_pairs(folders):
    sources = Sources(folders)
    visible = visible_wrappers(sources, find_wrappers(sources))
    pairs = {}
    for path, text in sources.files.items():
        for match, args in calls(text):
            context = translator_context(match.group(2), args)
            texts = sources.texts_of(args[0], path, match.start()) if context is not None else []
            wrapper = None if context is not None else visible.get(path, {}).get(match.group(2))
            if wrapper and wrapper.lowest <= len(args) <= wrapper.highest:
                context = wrapper.context
                texts = sources.texts_of(args[wrapper.index], path, match.start())
            for source_text in filter(None, texts):
                pairs.setdefault((context, source_text), path)
    return pairs


def table_pairs(tables):
    pairs = set()
    for table in tables:
        with open(table, encoding="utf-8") as rows:
            for line in rows:
                line = line.rstrip("\r\n")
                if line and not line.startswith("#"):
                    fields = line.split("\t")
                    pairs.add((fields[0], fields[1].replace("\\n", "\n")))
    return pairs


def main(argv):
    if "--" not in argv:
        sys.stderr.write(__doc__)
        return 2
    split = argv.index("--")
    used = used_pairs(argv[1:split])
    known = table_pairs(argv[split + 1:])
    missing = sorted(pair for pair in used if pair not in known)
    for context, text in missing:
        shown = text.replace("\n", "\\n")
        print("missing from the language tables: %s\t%s\t(%s)" % (context, shown, used[(context, text)]))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
