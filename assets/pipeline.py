"""What the picture and sound generators share: the description of an asset and the pinned data packages."""

import functools
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ROOT = Path(__file__).resolve().parent.parent


@dataclass(frozen=True)
class Asset:
    """A file of the assets folder. It is rendered again when `source`, the file of `render` or `helpers` changes."""

    path: str
    source: bytes
    render: Callable[[bytes, Path], None]
    helpers: bytes = b""  # the other code that `render` runs


@functools.cache
def package(name):
    """The folder of a package of scripts/data-packages.txt."""
    found = subprocess.run([ROOT / "scripts/fetch-data", name], stdout=subprocess.PIPE, text=True, check=True)
    return Path(found.stdout.strip())


def write_unchanged(source, target):
    target.write_bytes(source)


def copied(path, file):
    return Asset(path, file.read_bytes(), write_unchanged)
