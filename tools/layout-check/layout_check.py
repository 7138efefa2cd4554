#!/usr/bin/env python3
"""Checks that the layers of the tree point only down.

    layout_check.py [--root DIR] [--expect FILE]

Reads the #include lines of DIR/core, DIR/platform and DIR/app (DIR: the
source tree this script lies in) and names, with file and line:
  - a file of core/ that includes a Qt header, or a file of platform/ or app/;
  - every circle of core units: a header and the source of the same path stem
    are one unit, and a circle is units that include each other, directly or
    through others. Each circle is named by its units and by cycles through
    them, each with the include lines that close it;
  - a file of app/dialogs, app/pages or app/monitors that includes
    app/mainform/MainForm.h, directly or through other files of app/ (the
    files of app/mainform, which implement the main window's parts, may).
A quoted include is looked up as the build does: beside the including file,
then under the include roots of its layer (core: core/; platform: platform/
and core/; app: app/, platform/ and core/).

Exit status: 0 when nothing is found, 1 otherwise. With --expect, the check
passes only when it finds something and prints exactly what FILE holds (used
on a planted fixture to show that the check fails and what it names).
"""

import argparse
import difflib
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp")
# Qt's headers: <QString>, <QtCore/QString>, <qglobal.h>.
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/.*|q[a-z0-9_]*\.h)$")
ROOTS = {"core": ["core"], "platform": ["platform", "core"], "app": ["app", "platform", "core"]}
HOST_LAYERS = ("app/dialogs/", "app/pages/", "app/monitors/")
MAIN_FORM = "app/mainform/MainForm.h"


class Include:
    def __init__(self, file, line, quoted, name):
        self.file = file      # path of the including file, relative to the root
        self.line = line
        self.quoted = quoted
        self.name = name
        self.target = None    # the file it resolves to, relative to the root

    def where(self):
        text = ('"%s"' if self.quoted else "<%s>") % self.name
        return "%s:%d: #include %s" % (self.file, self.line, text)


def layer_of(path):
    return path.split("/", 1)[0]


def read_tree(root):
    """Every source file of the layers and its include lines."""
    files = {}
    for layer in ROOTS:
        top = os.path.join(root, layer)
        for folder, dirs, names in os.walk(top):
            dirs.sort()
            for name in sorted(names):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(folder, name)
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                includes = []
                with open(full, encoding="utf-8", errors="replace") as f:
                    for number, text in enumerate(f, 1):
                        m = INCLUDE.match(text)
                        if m:
                            includes.append(Include(rel, number, m.group(1) == '"', m.group(2)))
                files[rel] = includes
    return files


def resolve(root, files, inc):
    """The file a quoted include names, as the build finds it, or None."""
    here = os.path.dirname(inc.file)
    for base in [here] + ROOTS[layer_of(inc.file)]:
        candidate = os.path.normpath(os.path.join(base, inc.name)).replace(os.sep, "/")
        if candidate in files:
            return candidate
        if not candidate.startswith("../") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def other_layer_file(root, files, inc):
    """For a core include that the core build does not find: the file of
    another layer it names (beside the file or under platform/ or app/)."""
    for base in [os.path.dirname(inc.file), "platform", "app"]:
        candidate = os.path.normpath(os.path.join(base, inc.name)).replace(os.sep, "/")
        if candidate in files and layer_of(candidate) != "core":
            return candidate
    return None


def unit_of(path):
    return os.path.splitext(path)[0]


def core_findings(root, files):
    out = []
    for path in sorted(files):
        if layer_of(path) != "core":
            continue
        for inc in files[path]:
            if not inc.quoted:
                if QT_HEADER.match(inc.name):
                    out.append("core includes a Qt header: " + inc.where())
                continue
            target = inc.target
            if target is None or layer_of(target) != "core":
                other = target if target is not None else other_layer_file(root, files, inc)
                if other is not None and layer_of(other) in ("platform", "app"):
                    out.append("core includes a file of %s/: %s" % (layer_of(other), inc.where()))
    return out


def unit_graph(files):
    """Units of core and, for each edge, the first include line that makes it."""
    edges = {}
    for path in sorted(files, key=lambda p: (unit_of(p), not p.endswith((".h", ".hpp")), p)):
        if layer_of(path) != "core":
            continue
        unit = unit_of(path)
        edges.setdefault(unit, {})
        for inc in files[path]:
            if inc.target is None or layer_of(inc.target) != "core":
                continue
            other = unit_of(inc.target)
            if other != unit and other not in edges[unit]:
                edges[unit][other] = inc
            edges.setdefault(other, {})
    return edges


def strong_components(edges):
    """Tarjan's components, iteratively; each sorted, the list sorted."""
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                result.append(sorted(component))
    return sorted(result)


def shortest_cycle(edges, members, start):
    """The shortest cycle from start back to it inside the component."""
    previous = {start: None}
    queue = [start]
    for node in queue:
        for child in sorted(edges[node]):
            if child not in members:
                continue
            if child == start:
                path = [node]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if child not in previous:
                previous[child] = node
                queue.append(child)
    return None


def circle_findings(files):
    edges = unit_graph(files)
    out = []
    for component in strong_components(edges):
        if len(component) < 2:
            continue
        members = set(component)
        lines = ["circle of %d core units: %s" % (len(component), ", ".join(component))]
        covered = set()
        for unit in component:
            if unit in covered:
                continue
            cycle = shortest_cycle(edges, members, unit)
            covered.update(cycle)
            lines.append("  " + " -> ".join(cycle))
            for a, b in zip(cycle, cycle[1:]):
                lines.append("    " + edges[a][b].where())
        out.append("\n".join(lines))
    return out


def main_form_findings(files):
    """Files of the dialogs, pages and monitors that reach the main window's header."""
    out = []
    for path in sorted(files):
        if not path.startswith(HOST_LAYERS):
            continue
        # Breadth first through app/, so the chain shown is a shortest one.
        previous = {path: None}
        queue = [path]
        found = None
        for node in queue:
            for inc in files.get(node, []):
                target = inc.target
                if target is None or layer_of(target) != "app" or target in previous:
                    continue
                previous[target] = inc
                if target == MAIN_FORM:
                    found = target
                    break
                queue.append(target)
            if found:
                break
        if not found:
            continue
        chain = []
        node = found
        while previous[node] is not None:
            chain.append(previous[node])
            node = previous[node].file
        chain.reverse()
        lines = ["%s includes %s:" % (path, MAIN_FORM)]
        lines += ["  " + inc.where() for inc in chain]
        out.append("\n".join(lines))
    return out


def check(root):
    files = read_tree(root)
    for includes in files.values():
        for inc in includes:
            if inc.quoted:
                inc.target = resolve(root, files, inc)
    return core_findings(root, files) + circle_findings(files) + main_form_findings(files)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(here)))
    parser.add_argument("--expect", help="the findings expected on a planted tree")
    args = parser.parse_args()
    if not os.path.isdir(os.path.join(args.root, "core")):
        print("layout: no core/ under %s" % args.root)
        return 2
    findings = check(args.root)
    report = "".join(f + "\n" for f in findings)
    report += ("layout: %d findings\n" % len(findings)) if findings else "layout: the layers point only down\n"
    sys.stdout.write(report)
    if args.expect is None:
        return 1 if findings else 0
    with open(args.expect, encoding="utf-8") as f:
        expected = f.read()
    if findings and report == expected:
        print("layout: the planted tree fails with exactly the expected findings")
        return 0
    sys.stdout.writelines(difflib.unified_diff(expected.splitlines(True), report.splitlines(True),
                                               "expected", "found"))
    print("layout: the planted tree did not fail as expected")
    return 1


if __name__ == "__main__":
    sys.exit(main())
