"""Where the content generators write: this checkout's content/, or $HUNCH_CONTENT_OUT when it is
set (the regeneration test writes every generator's output into a temporary folder and compares
it with content/ byte for byte). Inputs are always read from this checkout's content/."""
import os

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content"))
OUT = os.environ.get("HUNCH_CONTENT_OUT") or CONTENT


def out_path(rel):
    return os.path.join(OUT, rel)
