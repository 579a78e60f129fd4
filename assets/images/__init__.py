"""Every drawing below common/ becomes the picture of the same name and size. Drawings in parts/ are only placed."""

from baker import svg
from baker.jobs import ASSETS, Job, output_path


def _bake(out, drawing):
    svg.save_png(svg.render(drawing), output_path(out, drawing.relative_to(ASSETS).with_suffix(".png")))


def jobs():
    drawings = sorted((ASSETS / "images/common").rglob("*.svg"))
    return [Job(str(path.relative_to(ASSETS)), _bake, (path,), svg.sources(path)) for path in drawings]
