#!/usr/bin/env python3
"""Runs clang-tidy over the units that the batched build compiles, so that the headers which a folder's files share are
parsed and matched once a batch rather than once a file.

A unit is the text of its files one after the other, each behind a #line that names it, so that every file counts as the
main file, as it does when checked alone (some checks look only there). The findings are then moved from the unit's lines
back to the files' own. A macro defined and undefined between two files ends the list of includes that
readability-duplicate-include keeps, as the end of a file does.

A unit that passed is remembered in a folder outside the checkout, under the digest of its preprocessed text (comments
kept, for NOLINT), its command, the settings that apply to its folder and the tools' versions, so a later run on the same
machine, in any checkout, skips what has not changed."""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time
from pathlib import Path

TIDY = "clang-tidy-19"
CACHE_DAYS = 30
INCLUDE = re.compile(r'#include "([^"]+)"')
FINDING = re.compile(r"^\S+:\d+:\d+: (error|warning):")
NOISE = re.compile(r"^(\d+ (warning|error)s? generated\.|Suppressed \d+ warnings|Use -header-filter|$)")


def cache_folder():
    """Where passed units are remembered, or None when that is switched off or cannot be written."""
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


class Unit:
    """One batch of the build, or one file compiled alone, and the command that compiles it."""

    def __init__(self, entry, root, units):
        source = Path(entry["file"])
        if source.parent.parent.name == "batches":
            self.members = [root / name for name in INCLUDE.findall(source.read_text())]
            self.path = units / source.parent.name / source.name
        else:
            self.members = [source]
            self.path = units / "alone" / (str(source.relative_to(root)).replace("/", "_"))
        self.arguments = compile_arguments(entry, source)
        self.segments = []  # The unit's line where each member starts, and the member.

    def write(self):
        lines = []
        for number, member in enumerate(self.members):
            if number:
                lines += ["#define ORVANE_TIDY_NEXT_FILE", "#undef ORVANE_TIDY_NEXT_FILE"]
            lines.append(f'#line 1 "{member}"')
            self.segments.append((len(lines) + 1, member))
            lines += member.read_text().splitlines()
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


class Checker:
    """Checks units, remembering those that pass."""

    def __init__(self, root, cache):
        self.root = root
        self.cache = cache
        self.configs = {}
        self.versions = "".join(run([tool, "--version"]).stdout for tool in (TIDY, "clang++-19"))
        self.script = Path(__file__).read_bytes()

    def config_of(self, folder):
        """The settings that clang-tidy applies to the files of a folder, written once to a file."""
        if folder not in self.configs:
            text = run([TIDY, "--dump-config", str(folder / "x.cc")]).stdout
            path = self.root / "build" / "tidy" / "configs" / (hashlib.sha256(text.encode()).hexdigest() + ".yaml")
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
            self.configs[folder] = (path, text)
        return self.configs[folder]

    def key(self, unit, config):
        preprocessed = run(["clang++-19", *unit.arguments, "-E", "-CC", str(unit.path)])
        if preprocessed.returncode != 0:
            return None
        digest = hashlib.sha256()
        for part in (self.versions, config, " ".join(unit.arguments), preprocessed.stdout):
            digest.update(part.replace(str(self.root), "<root>").encode())
            digest.update(b"\0")
        digest.update(self.script)
        return digest.hexdigest()

    def check(self, unit):
        """None when the unit passed, otherwise what clang-tidy said about it. The second value tells whether the unit
        was found in the cache."""
        unit.write()
        config_path, config = self.config_of(unit.members[0].parent)
        key = self.key(unit, config) if self.cache else None
        marker = self.cache / key[:2] / key if key else None
        if marker and marker.exists():
            marker.touch()
            return None, True
        result = run([TIDY, "-quiet", f"--config-file={config_path}", str(unit.path), "--", *unit.arguments])
        if result.returncode == 0:
            if marker:
                marker.parent.mkdir(exist_ok=True)
                marker.touch()
            return None, False
        said = "\n".join(line for line in (result.stdout + result.stderr).splitlines() if not NOISE.match(line))
        return unit.relocate(said or f"clang-tidy ended with status {result.returncode}"), False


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
    """Forgets the units that no run has met for a while."""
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
    entries = json.loads((args.build / "compile_commands.json").read_text())
    units = [Unit(entry, root, args.build.resolve() / "units") for entry in entries]
    units = [u for u in units if any(f in m.parents for m in u.members for f in folders)]
    # The largest first, so that no long unit is left to run alone at the end.
    units.sort(key=lambda u: -sum(m.stat().st_size for m in u.members))

    cache = cache_folder()
    checker = Checker(root, cache)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(checker.check, units))
    failed = [said for said, _ in results if said]
    for text in findings(failed):
        print(text)
    remembered = sum(1 for _, cached in results if cached)
    files = sum(len(u.members) for u in units)
    print(f"clang-tidy: {len(units)} units of {files} files, {remembered} unchanged since they passed, "
          f"{len(failed)} with findings", file=sys.stderr)
    if cache:
        prune(cache)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
