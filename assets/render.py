"""Renders every picture and sound into a folder, in parallel, through a cache that all checkouts share."""

import argparse
import hashlib
import inspect
import os
import shutil
import tempfile
from concurrent.futures import ProcessPoolExecutor
from functools import cache
from pathlib import Path

import art
import sound

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "dizava/rendered"


@cache
def renderer_code(render):
    return Path(inspect.getfile(render)).read_bytes()


def cached_file(asset):
    digest = hashlib.sha256(renderer_code(asset.render) + asset.helpers + asset.source).hexdigest()
    return CACHE / (digest + Path(asset.path).suffix)


def render_into_cache(asset):
    file = cached_file(asset)
    with tempfile.TemporaryDirectory(dir=CACHE) as scratch:
        unfinished = Path(scratch) / file.name
        asset.render(asset.source, unfinished)
        unfinished.replace(file)


def deliver(assets, folder):
    """Copies the assets out of the cache and removes those of an earlier run that are no longer made."""
    listing = folder / ".media-files"
    paths = [asset.path for asset in assets]
    if listing.exists():
        for stale in set(listing.read_text().splitlines()) - set(paths):
            (folder / stale).unlink(missing_ok=True)
    for asset in assets:
        target = folder / asset.path
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(cached_file(asset), target)
    listing.write_text("\n".join(paths))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    folder = parser.parse_args().folder

    CACHE.mkdir(parents=True, exist_ok=True)
    assets = [*sound.assets(), *art.assets()]
    missing = [asset for asset in assets if not cached_file(asset).exists()]
    if missing:
        print(f"Rendering {len(missing)} pictures and sounds", flush=True)
        with ProcessPoolExecutor() as pool:
            list(pool.map(render_into_cache, missing))
    deliver(assets, folder)


if __name__ == "__main__":
    main()
