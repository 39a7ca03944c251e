#!/usr/bin/env python3
"""Runs clang-tidy over the files of the batched build, a folder of a target at a time, so that the headers which a
folder's files share are parsed and matched once rather than once a file.

A file that passed is remembered in a folder outside the checkout, under the digest of its own preprocessed text
(comments kept, for NOLINT), its compiler's arguments, the settings that apply to its folder and the tools' versions,
with the checkout's path taken out of each. So a later run on the same machine, in any checkout and at any commit,
checks again only the files that these make different, and checks those together.

A unit is the text of its files one after the other, each behind a #line that names it, so that every file counts as the
main file, as it does when checked alone (some checks look only there). The findings are then moved from the unit's lines
back to the files' own. A macro defined and undefined between two files ends the list of includes that
readability-duplicate-include keeps, as the end of a file does.

Most of a unit's time goes to the headers that its files share, so the folders of a target are put together, whole, up
to MERGED_FILES files a unit. File-local names are kept apart across the folders of a target, so that they compile as
one; a unit that does not, and one that has findings, has its folders checked one by one, so that the findings are those
of the folders. A folder that does not compile as one all the same is checked again a batch of the build at a time."""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import threading
import time
from pathlib import Path

TIDY = "clang-tidy-19"
CACHE_DAYS = 30
MERGED_FILES = 40
INCLUDE = re.compile(r'#include "([^"]+)"')
FINDING = re.compile(r"^(\S+):\d+:\d+: (error|warning):")
COMPILER_FINDING = re.compile(r"^\S+:\d+:\d+: error:.*\[clang-diagnostic-[\w-]+\]$", re.MULTILINE)
NOISE = re.compile(r"^(\d+ (warning|error)s? generated\.|Suppressed \d+ warnings|Use -header-filter|$)")
LINE_MARKER = re.compile(rb'^# \d+ "([^"<]+)"', re.MULTILINE)


def cache_folder():
    """Where passed files are remembered, or None when that is switched off or cannot be written."""
    folder = os.environ.get("ORVANE_TIDY_CACHE")
    if folder is None:
        base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
        folder = os.path.join(base, "orvane", "tidy")
    if not folder:
        return None
    try:
        os.makedirs(folder, exist_ok=True)
    except OSError:
        return None
    return Path(folder) if os.access(folder, os.W_OK) else None


class Member:
    """One source file, the command that compiles it, and what its preprocessed text says about it."""

    def __init__(self, path, arguments):
        self.path = path
        self.arguments = arguments
        self.key = None  # None when it cannot be preprocessed: then it is always checked, and clang-tidy says why.
        self.remembered = False
        self.files = set()  # The file itself and every header that it includes.
        self.weight = path.stat().st_size  # Its preprocessed size once known, for the order of the work.


class Unit:
    """Files of one target checked together: a batch of the build, a file compiled alone, what is left to check of the
    batches of a folder, or several such folders. `parts` are the batches that it was put together from, and `folders`
    the units of its folders when it has more than one."""

    def __init__(self, path, members, parts=None, folders=()):
        self.path = path
        self.members = members
        self.parts = [members] if parts is None else parts
        self.folders = list(folders)
        self.segments = []  # The unit's line where each member starts, and the member.

    def arguments(self):
        return self.members[0].arguments

    def weight(self):
        """About how much work the unit is: its largest file with its headers, and the other files' own text."""
        largest = max(m.weight for m in self.members)
        return largest + sum(m.path.stat().st_size for m in self.members)

    def write(self):
        lines = []
        self.segments = []
        for number, member in enumerate(self.members):
            if number:
                lines += ["#define ORVANE_TIDY_NEXT_FILE", "#undef ORVANE_TIDY_NEXT_FILE"]
            lines.append(f'#line 1 "{member.path}"')
            self.segments.append((len(lines) + 1, member.path))
            lines += member.path.read_text().splitlines()
        self.path.parent.mkdir(parents=True, exist_ok=True)
        text = "\n".join(lines) + "\n"
        if not self.path.exists() or self.path.read_text() != text:
            self.path.write_text(text)

    def where(self, line):
        """The member and its own line for a line of the unit."""
        start, member = next((s, m) for s, m in reversed(self.segments) if s <= line)
        return member, line - start + 1

    def relocate(self, text):
        """The findings with the unit's places replaced by the members' own, in the quoted source lines too."""
        place = re.compile(re.escape(str(self.path)) + r":(\d+)")
        quoted = re.compile(r"^( *)(\d+)( \| )")
        shift = None  # How far the lines quoted after the last place in the unit are from the member's own.
        lines = []
        for line in text.splitlines():
            found = place.search(line)
            if found:
                member, own = self.where(int(found.group(1)))
                shift = own - int(found.group(1))
                line = place.sub(lambda m: "{}:{}".format(*self.where(int(m.group(1)))), line)
            elif FINDING.match(line) or line.startswith("In file included from"):
                shift = None
            elif shift is not None and (number := quoted.match(line)):
                own = str(int(number.group(2)) + shift)
                line = number.group(1) + own.rjust(len(number.group(2))) + number.group(3) + line[number.end() :]
            lines.append(line)
        return "\n".join(lines)


def compile_arguments(entry, source):
    """The compiler's arguments without the compiler, the output, the source and the precompiled header, which was
    made by the compiler rather than by clang-tidy."""
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    kept = []
    skip = False
    for word in words[1:]:
        if skip:
            skip = False
        elif word in ("-o", "-include-pch"):
            skip = True
        elif word != "-c" and word != str(source):
            kept.append(word)
    return kept


def build_units(entries, root, units_folder):
    """The build's batches and the files that it compiles alone, as units."""
    found = []
    for entry in entries:
        source = Path(entry["file"])
        arguments = compile_arguments(entry, source)
        if source.parent.parent.name == "batches":
            members = [Member(root / name, arguments) for name in INCLUDE.findall(source.read_text())]
            path = units_folder / source.parent.name / source.name
        else:
            members = [Member(source, arguments)]
            path = units_folder / "alone" / (str(source.relative_to(root)).replace("/", "_"))
        if members:
            found.append(Unit(path, members))
    return found


def units_to_check(batches, root, units_folder):
    """The members that are not remembered, a unit for each folder of each target."""
    grouped = {}
    for batch in batches:
        left = [m for m in batch.members if not m.remembered]
        if not left:
            continue
        if batch.path.parent.name == "alone":
            grouped[batch.path] = Unit(batch.path, left)
            continue
        folder = left[0].path.parent
        name = str(folder.relative_to(root)).replace("/", "_") + ".cc"
        path = units_folder / "folders" / batch.path.parent.name / name
        unit = grouped.setdefault(path, Unit(path, [], []))
        unit.members += left
        unit.parts.append(left)
    return list(grouped.values())


def merge_folders(units, units_folder, config_of):
    """The folder units of each target that have the same settings put together, whole folders, in their order, up to
    MERGED_FILES files each."""
    merged = []
    by_target = {}
    for unit in units:
        if unit.path.parent.parent.name == "folders":
            config, _ = config_of(unit.members[0].path.parent)
            by_target.setdefault((unit.path.parent.name, config), []).append(unit)
        else:
            merged.append(unit)
    for (target, config), folders in by_target.items():
        groups = [[]]
        for folder in folders:
            if groups[-1] and sum(len(f.members) for f in groups[-1]) + len(folder.members) > MERGED_FILES:
                groups.append([])
            groups[-1].append(folder)
        for number, group in enumerate(groups):
            if len(group) == 1:
                merged.append(group[0])
                continue
            path = units_folder / "targets" / target / f"{config.stem[:8]}_{number}.cc"
            members = [m for folder in group for m in folder.members]
            merged.append(Unit(path, members, [p for folder in group for p in folder.parts], group))
    return merged


class Checker:
    """Checks units, remembering the files that pass."""

    def __init__(self, root, cache):
        self.root = root
        self.cache = cache
        self.configs = {}
        self.configs_lock = threading.Lock()
        self.versions = "".join(run([tool, "--version"]).stdout for tool in (TIDY, "clang++-19"))
        self.script = Path(__file__).read_bytes()

    def config_of(self, folder):
        """The settings that clang-tidy applies to the files of a folder, written once to a file."""
        with self.configs_lock:
            if folder not in self.configs:
                text = run([TIDY, "--dump-config", str(folder / "x.cc")]).stdout
                name = hashlib.sha256(text.encode()).hexdigest() + ".yaml"
                path = self.root / "build" / "tidy" / "configs" / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
                self.configs[folder] = (path, text)
            return self.configs[folder]

    def marker(self, member):
        return self.cache / member.key[:2] / member.key if self.cache and member.key else None

    def look_up(self, member):
        """Preprocesses the member for its key and the files that it is made of, and tells whether it passed before."""
        command = ["clang++-19", *member.arguments, "-E", "-CC", str(member.path)]
        preprocessed = subprocess.run(command, capture_output=True, check=False)
        if preprocessed.returncode != 0:
            return
        text = preprocessed.stdout
        member.weight = len(text)
        member.files = {os.path.normpath(name.decode()) for name in LINE_MARKER.findall(text)}
        root = str(self.root).encode()
        digest = hashlib.sha256()
        _, config = self.config_of(member.path.parent)
        for part in (self.versions.encode(), config.encode(), " ".join(member.arguments).encode(), text):
            digest.update(part.replace(root, b"<root>"))
            digest.update(b"\0")
        digest.update(self.script)
        member.key = digest.hexdigest()
        marker = self.marker(member)
        if marker and marker.exists():
            marker.touch()
            member.remembered = True

    def remember(self, members):
        for member in members:
            marker = self.marker(member)
            if marker:
                marker.parent.mkdir(exist_ok=True)
                marker.touch()

    def check_each(self, units):
        return "\n".join(filter(None, (self.check(unit) for unit in units))) or None

    def check(self, unit):
        """What clang-tidy said about the unit, or None when it passed."""
        unit.write()
        config_path, _ = self.config_of(unit.members[0].path.parent)
        command = [TIDY, "-quiet", f"--config-file={config_path}", str(unit.path), "--", *unit.arguments()]
        result = run(command)
        if result.returncode == 0:
            self.remember(unit.members)
            return None
        if unit.folders:
            # A name that one folder declares could be what another folder's finding is about, or clash with one of its
            # own, so that the unit does not compile.
            return self.check_each(unit.folders)
        said = "\n".join(line for line in (result.stdout + result.stderr).splitlines() if not NOISE.match(line))
        said = unit.relocate(said or f"clang-tidy ended with status {result.returncode}")
        if len(unit.parts) > 1 and COMPILER_FINDING.search(said):
            # The batches of the folder do not compile as one: check them as the build compiles them.
            return "\n".join(filter(None, (self.check(Unit(unit.path, part)) for part in unit.parts))) or None
        # A file passed when nothing was found in it or in a header that it includes, so long as every finding has a
        # place in one of the unit's files.
        found_in = {os.path.normpath(m.group(1)) for m in map(FINDING.match, said.splitlines()) if m}
        known = set().union(*(m.files | {str(m.path)} for m in unit.members))
        if found_in and found_in <= known:
            self.remember([m for m in unit.members if not (m.files | {str(m.path)}) & found_in])
        return said


def run(command):
    return subprocess.run(command, capture_output=True, text=True, check=False)


def findings(texts):
    """Each finding once, though a header's may come from several units."""
    seen = set()
    blocks = []
    for text in texts:
        for line in text.splitlines():
            if FINDING.match(line) or not blocks:
                blocks.append([line])
            else:
                blocks[-1].append(line)
    for block in blocks:
        text = "\n".join(block)
        if text not in seen:
            seen.add(text)
            yield text


def prune(cache):
    """Forgets the files that no run has met for a while."""
    oldest = time.time() - CACHE_DAYS * 86400
    for marker in cache.glob("??/*"):
        if marker.stat().st_mtime < oldest:
            marker.unlink(missing_ok=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, type=Path, help="a configured batched build")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("folders", nargs="+", type=Path)
    args = parser.parse_args()

    root = Path.cwd().resolve()
    folders = [(root / folder).resolve() for folder in args.folders]
    units_folder = args.build.resolve() / "units"
    entries = json.loads((args.build / "compile_commands.json").read_text())
    batches = build_units(entries, root, units_folder)
    batches = [b for b in batches if any(f in m.path.parents for m in b.members for f in folders)]
    members = [m for b in batches for m in b.members]

    cache = cache_folder()
    checker = Checker(root, cache)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        list(pool.map(checker.look_up, members))
        units = merge_folders(units_to_check(batches, root, units_folder), units_folder, checker.config_of)
        # The largest first, so that no long unit is left to run alone at the end.
        units.sort(key=lambda u: -u.weight())
        failed = [said for said in pool.map(checker.check, units) if said]
    for text in findings(failed):
        print(text)
    remembered = sum(1 for m in members if m.remembered)
    print(f"clang-tidy: {len(members)} files, {remembered} unchanged since they passed, the other "
          f"{len(members) - remembered} checked in {len(units)} units, {len(failed)} with findings", file=sys.stderr)
    if cache:
        prune(cache)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
