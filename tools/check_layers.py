#!/usr/bin/env python3
"""Fails when a file of src/ includes a layer that its own layer may not use."""
import re
import sys
from pathlib import Path

CLIENT_NEEDS = {"core", "tables", "rules", "protocol", "engine"}
EVERYTHING = CLIENT_NEEDS | {"client", "match", "lobby", "server", "authoring"}
MAY_USE = {
    "core": set(),
    "tables": {"core"},
    "rules": {"core", "tables"},
    "protocol": {"core"},
    "engine": {"core"},
    "client": CLIENT_NEEDS,
    "match": CLIENT_NEEDS | {"client"},
    "lobby": CLIENT_NEEDS | {"client", "match"},
    "server": {"core", "tables", "protocol"},
    "authoring": {"core", "tables", "rules"},
    "sim": EVERYTHING,
    "apps": EVERYTHING | {"sim"},
}
INCLUDE = re.compile(r'\s*#\s*include\s*["<]([^/">]+)/')


def violations(source):
    for path in sorted(source.rglob("*")):
        if path.suffix not in (".h", ".cc", ".inc"):
            continue
        layer = path.relative_to(source).parts[0]
        if layer not in MAY_USE:
            yield f"{path}: '{layer}' is not a layer"
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            used = match and match[1]
            if used in ("..", "src") or (used in MAY_USE and used != layer and used not in MAY_USE[layer]):
                yield f"{path}:{number}: {layer} may not include from '{used}'"


problems = list(violations(Path(__file__).resolve().parent.parent / "src"))
sys.exit("\n".join(problems) or None)
