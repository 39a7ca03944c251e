#!/usr/bin/env python3
"""Fails when a file of src/ includes a layer that its own layer may not use, or a header that its layer must do
without: the rules read no clock, file or unseeded random source."""
import re
import sys
from pathlib import Path

CLIENT_NEEDS = {"core", "tables", "rules", "protocol", "engine"}
EVERYTHING = CLIENT_NEEDS | {"client", "match", "modes", "lobby", "server", "authoring"}
RULES_NEED = {"core", "tables", "rules"}
MAY_USE = {
    "core": set(),
    "tables": {"core"},
    "rules": {"core", "tables"},
    "protocol": {"core"},
    "engine": {"core"},
    "client": CLIENT_NEEDS,
    "match": CLIENT_NEEDS | {"client"},
    "modes": CLIENT_NEEDS | {"client", "match"},
    "lobby": CLIENT_NEEDS | {"client", "match", "modes"},
    "server": {"core", "tables", "protocol"},
    "authoring": {"core", "tables", "rules"},
    # GCC builds the self-play of the rules too, and it has no coroutines: nothing above the rules.
    "sim/selfplay": RULES_NEED,
    "sim": EVERYTHING | {"sim/selfplay"},
    "apps": EVERYTHING | {"sim", "sim/selfplay"},
}
WITHOUT = {
    "rules": {"chrono", "ctime", "random", "thread", "fstream", "iostream", "cstdio", "filesystem", "core/files.h"},
}
INCLUDE = re.compile(r'\s*#\s*include\s*["<]([^">]+)[">]')


def layer_of(path):
    """The layer that a path below src/ belongs to."""
    parts = Path(path).parts
    nested = "/".join(parts[:2])
    return nested if nested in MAY_USE else parts[0]


def violations(source):
    for path in sorted(source.rglob("*")):
        if path.suffix not in (".h", ".cc", ".inc"):
            continue
        layer = layer_of(path.relative_to(source))
        if layer not in MAY_USE:
            yield f"{path}: '{layer}' is not a layer"
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match[1]
            used = layer_of(included) if "/" in included else None
            if used in ("..", "src") or (used in MAY_USE and used != layer and used not in MAY_USE[layer]):
                yield f"{path}:{number}: {layer} may not include from '{used}'"
            if included in WITHOUT.get(layer, ()):
                yield f"{path}:{number}: {layer} may not include '{included}'"


problems = list(violations(Path(__file__).resolve().parent.parent / "src"))
sys.exit("\n".join(problems) or None)
