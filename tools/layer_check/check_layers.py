#!/usr/bin/env python3
"""The layer check: every arrow between the game's folders must point down the layers.

An arrow is a quoted #include of a file in another folder, or a CMake target that links a
target defined in another folder. The allowed arrows are read from the `layers` block of
docs/architecture.md (the one place they are written); a folder may use only the folders its
line lists. The same block names the folders that hold exactly one library, and every source
file a folder's CMakeLists.txt compiles must lie inside that folder.

    check_layers.py [--root DIR] [--arrows]

Exit status 0 when every arrow is allowed, 1 with one line per offence otherwise, 2 when the
rules cannot be read. --arrows prints every arrow found, with how many includes and links
make it, whether or not it is allowed.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

RULES_FILE = os.path.join("docs", "architecture.md")
SOURCE_SUFFIXES = (".cpp", ".cc", ".c", ".h", ".hpp", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
TARGET_COMMANDS = ("hunch_library", "add_library", "add_executable", "target_link_libraries",
                   "target_sources")
LIBRARY_KINDS = {"STATIC", "SHARED", "OBJECT", "INTERFACE", "MODULE", "ALIAS", "IMPORTED",
                 "EXCLUDE_FROM_ALL", "GLOBAL"}
LINK_KEYWORDS = {"PRIVATE", "PUBLIC", "INTERFACE", "LINK_PRIVATE", "LINK_PUBLIC"}


class RulesError(Exception):
    pass


class Rules:
    def __init__(self, uses, one_library):
        self.uses = uses              # folder -> set of folders it may use
        self.one_library = one_library

    @property
    def folders(self):
        return list(self.uses)

    def allows(self, source, target):
        return source == target or target in self.uses.get(source, set())


def read_rules(path):
    """The `layers` block: `folder: used folders...` lines and one `one library:` line."""
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        raise RulesError(f"{path}: cannot read the layer rules: {e.strerror}")
    block = re.search(r"^```layers\n(.*?)^```", text, re.S | re.M)
    if not block:
        raise RulesError(f"{path}: no ```layers block")
    uses, one_library = {}, set()
    for number, line in enumerate(block.group(1).splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        name, sep, rest = line.partition(":")
        if not sep:
            raise RulesError(f"{path}: layers line {number}: expected 'folder: folders...'")
        name, used = name.strip(), set(rest.split())
        if name == "one library":
            one_library = used
        elif name in uses:
            raise RulesError(f"{path}: layers line {number}: '{name}' is listed twice")
        else:
            uses[name] = used
    for name, used in uses.items():
        unknown = used - set(uses)
        if unknown:
            raise RulesError(f"{path}: '{name}' may use unknown folders {sorted(unknown)}")
    if one_library - set(uses):
        raise RulesError(f"{path}: 'one library' names unknown folders")
    cycle = find_cycle(uses)
    if cycle:
        raise RulesError(f"{path}: the layers themselves form a circle: {' -> '.join(cycle)}")
    return Rules(uses, one_library)


def find_cycle(uses):
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in sorted(uses.get(node, ())):
            if state.get(nxt) == "open":
                return trail[trail.index(nxt):] + [nxt] if nxt in trail else [node, nxt]
            if nxt not in state:
                found = visit(nxt, trail + [nxt])
                if found:
                    return found
        state[node] = "done"
        return None

    for start in uses:
        if start not in state:
            found = visit(start, [start])
            if found:
                return found
    return None


def top_folder(root, path):
    rel = os.path.relpath(os.path.normpath(path), root)
    if rel.startswith(".."):
        return None
    return rel.split(os.sep, 1)[0]


def walk_files(root, folder, suffixes):
    for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
        dirnames[:] = sorted(d for d in dirnames if not d.startswith("."))
        for name in sorted(filenames):
            if name.endswith(suffixes):
                yield os.path.join(dirpath, name)


def include_target(root, including_file, included, folders):
    """The folder an include reaches: looked up from the source root, then next to the file."""
    for base in (root, os.path.dirname(including_file)):
        candidate = os.path.normpath(os.path.join(base, included))
        if os.path.exists(candidate):
            return top_folder(root, candidate)
    first = included.split("/", 1)[0]
    return first if first in folders else None


def include_arrows(root, rules):
    """(source folder, target folder, where) for every include that crosses folders."""
    for folder in rules.folders:
        for path in walk_files(root, folder, SOURCE_SUFFIXES):
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = include_target(root, path, m.group(1), rules.folders)
                    if target and target != folder and target in rules.uses:
                        where = f"{os.path.relpath(path, root)}:{number}: #include \"{m.group(1)}\""
                        yield folder, target, where


def cmake_commands(text):
    """(command name, arguments, line) of every command call, comments and strings respected."""
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif c == "#":
            while i < n and text[i] != "\n":
                i += 1
        elif c.isalpha() or c == "_":
            j = i
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            name, k = text[i:j], j
            while k < n and text[k] in " \t":
                k += 1
            if k < n and text[k] == "(":
                args, k, lines = cmake_arguments(text, k + 1)
                yield name.lower(), args, line
                line += lines
                i = k
            else:
                i = j
        else:
            i += 1


def cmake_arguments(text, i):
    args, current, depth, lines, n = [], "", 0, 0, len(text)

    def flush():
        nonlocal current
        if current:
            args.append(current)
        current = ""

    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                if text[j] == "\\":
                    j += 1
                j += 1
            current += text[i + 1:j]
            lines += text[i:j].count("\n")
            i = j + 1
            continue
        if c == "#" and not current:
            while i < n and text[i] != "\n":
                i += 1
            continue
        if c == "(":
            depth += 1
        elif c == ")":
            if depth == 0:
                flush()
                return args, i + 1, lines
            depth -= 1
        if c.isspace():
            lines += c == "\n"
            flush()
        else:
            current += c
        i += 1
    flush()
    return args, i, lines


def source_paths(token, cmake_dir, root):
    """The files a source argument names (a generator expression may name several)."""
    token = token.replace("${CMAKE_SOURCE_DIR}", root)
    names = re.split(r"[,<>;]|\$<[A-Z_]+:", token) if "$<" in token else [token]
    for name in names:
        if name.endswith((".cpp", ".cc", ".c")) and "${" not in name:
            yield os.path.normpath(os.path.join(cmake_dir, name))


def expand(args, variables, list_dir, cmake_dir):
    """Arguments with ${VAR} replaced: a list variable standing alone becomes its items."""
    out = []
    for arg in args:
        arg = arg.replace("${CMAKE_CURRENT_LIST_DIR}", list_dir)
        arg = arg.replace("${CMAKE_CURRENT_SOURCE_DIR}", cmake_dir)
        alone = re.fullmatch(r"\$\{(\w+)\}", arg)
        if alone and alone.group(1) in variables:
            out += variables[alone.group(1)]
            continue
        out.append(re.sub(r"\$\{(\w+)\}",
                          lambda m: ";".join(variables[m.group(1)]) if m.group(1) in variables
                          else m.group(0), arg))
    return out


class Targets:
    def __init__(self):
        self.folder = {}                  # target -> folder that defines it
        self.links = defaultdict(list)    # target -> [(dep, where)]
        self.sources = defaultdict(list)  # target -> [(path, where)]
        self.libraries = defaultdict(set)


def read_targets(root, rules):
    targets = Targets()
    for folder in rules.folders:
        for path in walk_files(root, folder, ("CMakeLists.txt",)):
            read_cmake_file(root, folder, path, os.path.dirname(path), {}, targets, set())
    return targets


def read_cmake_file(root, folder, path, cmake_dir, variables, targets, seen):
    """One listfile in the scope of its directory; include() reads into the same scope."""
    if path in seen or not os.path.isfile(path):
        return
    seen.add(path)
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    rel, list_dir = os.path.relpath(path, root), os.path.dirname(path)
    for name, args, line in cmake_commands(text):
        args = expand(args, variables, list_dir, cmake_dir)
        if not args:
            continue
        where = f"{rel}:{line}"
        target, rest = args[0], args[1:]

        def add_sources(items):
            for arg in items:
                targets.sources[target] += [(p, where) for p in source_paths(arg, cmake_dir, root)]

        if name == "set":
            variables[target] = [a for a in rest if a not in ("CACHE", "PARENT_SCOPE")]
        elif name == "list" and target == "APPEND" and rest:
            variables.setdefault(rest[0], []).extend(rest[1:])
        elif name == "include":
            included = target if os.path.isabs(target) else os.path.join(list_dir, target)
            read_cmake_file(root, folder, os.path.normpath(included), cmake_dir, variables,
                            targets, seen)
        elif name == "hunch_library":
            define(targets, target, folder, library=True)
            section = None
            for arg in rest:
                if arg in ("SOURCES", "DEPS"):
                    section = arg
                elif section == "SOURCES":
                    add_sources([arg])
                elif section == "DEPS":
                    targets.links[target].append((arg, where))
        elif name in ("add_library", "add_executable"):
            if "ALIAS" in rest or "IMPORTED" in rest:
                continue
            define(targets, target, folder, library=name == "add_library")
            add_sources(a for a in rest if a not in LIBRARY_KINDS)
        elif name == "target_sources":
            add_sources(a for a in rest if a not in LINK_KEYWORDS)
        elif name == "target_link_libraries":
            targets.links[target] += [(a, where) for a in rest if a not in LINK_KEYWORDS]


def define(targets, target, folder, library):
    targets.folder.setdefault(target, folder)
    if library:
        targets.libraries[folder].add(target)


def link_arrows(targets):
    for target, deps in sorted(targets.links.items()):
        source = targets.folder.get(target)
        for dep, where in deps:
            dep = re.sub(r"^\$<[A-Z_]+:(.*)>$", r"\1", dep)
            folder = targets.folder.get(dep)
            if source and folder and folder != source:
                yield source, folder, f"{where}: {target} links {dep}"


def offences(root, rules):
    found = []
    targets = read_targets(root, rules)
    for source, target, where in list(include_arrows(root, rules)) + list(link_arrows(targets)):
        if not rules.allows(source, target):
            found.append(f"{where}: {source} -> {target} goes against the layers")
    for target, sources in sorted(targets.sources.items()):
        folder = targets.folder.get(target)
        for path, where in sources:
            owner = top_folder(root, path)
            if folder and owner != folder:
                found.append(f"{where}: {target} compiles {os.path.relpath(path, root)}, a file "
                             f"of {owner or 'no folder'}/ (a file belongs to its folder's library)")
    for folder in sorted(rules.one_library):
        libraries = sorted(targets.libraries.get(folder, ()))
        if len(libraries) > 1:
            found.append(f"{folder}/: {len(libraries)} libraries ({', '.join(libraries)}); "
                         f"a game folder is one library")
    return found


def print_arrows(root, rules):
    counts = defaultdict(lambda: [0, 0])
    for source, target, _ in include_arrows(root, rules):
        counts[(source, target)][0] += 1
    for source, target, _ in link_arrows(read_targets(root, rules)):
        counts[(source, target)][1] += 1
    for (source, target), (includes, links) in sorted(counts.items()):
        verdict = "" if rules.allows(source, target) else "   AGAINST THE LAYERS"
        print(f"{source:>10} -> {target:<10} {includes:4} includes {links:3} links{verdict}")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    parser.add_argument("--arrows", action="store_true", help="print every arrow found")
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    try:
        rules = read_rules(os.path.join(root, RULES_FILE))
    except RulesError as e:
        print(f"layer check: {e}", file=sys.stderr)
        return 2
    if args.arrows:
        print_arrows(root, rules)
    found = offences(root, rules)
    for line in found:
        print(line)
    if found:
        print(f"layer check: {len(found)} offence(s) against the layers in {RULES_FILE}")
        return 1
    print(f"layer check: {len(rules.folders)} folders, every arrow points down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
