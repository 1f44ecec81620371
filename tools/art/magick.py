"""Finds ImageMagick for the artwork scripts written in Python (the shell scripts call tools/art/imagemagick)."""
import functools
import os
import subprocess
import sys


@functools.cache
def converter():
    """The path of ImageMagick's converter (magick, or ImageMagick 6's convert); exits with the reason if none."""
    found = subprocess.run([os.path.join(os.path.dirname(os.path.abspath(__file__)), "imagemagick")],
                           capture_output=True, text=True)
    if found.returncode != 0:
        sys.exit(found.stderr.strip())
    return found.stdout.strip()
