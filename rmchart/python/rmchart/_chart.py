"""A chart of the engine, owned by a Python object."""
import ctypes
import os
import weakref

from . import _engine
from ._engine import check, lib
from ._error import Error

RMC_IMAGE_PNG, RMC_IMAGE_JPEG, RMC_IMAGE_SVG, RMC_IMAGE_PDF, RMC_IMAGE_ARGB32 = 1, 2, 3, 4, 5

# What save() writes for a name's extension, in any case.
_PICTURE_EXTENSIONS = {".png": "png", ".jpg": "jpeg", ".jpeg": "jpeg", ".svg": "svg", ".pdf": "pdf"}


class Chart:
    """A chart drawn on demand. Made by rmchart.pie(); the engine's chart
    goes when the object is collected, or at close()."""

    def __init__(self, chart_id, width, height):
        self._id = chart_id
        self.width = width
        self.height = height
        self._finalizer = weakref.finalize(self, lib.RMC_DELETECHART, chart_id)

    @property
    def chart_id(self):
        """The engine's id of the chart, for calls of one's own through ctypes."""
        self._check_open()
        return self._id

    def close(self):
        """Deletes the engine's chart now; drawing afterwards raises Error."""
        self._finalizer()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def png(self):
        """The chart as PNG bytes, with its alpha."""
        return self._draw(RMC_IMAGE_PNG, 0)

    def jpeg(self, quality=90):
        """The chart as JPEG bytes; quality 1 to 100."""
        if isinstance(quality, bool) or not isinstance(quality, int) or not 1 <= quality <= 100:
            raise Error(f"quality: {quality!r} is not a whole number from 1 to 100")
        return self._draw(RMC_IMAGE_JPEG, quality)

    def svg(self):
        """The chart as an SVG document (UTF-8 bytes): shapes and text."""
        return self._draw(RMC_IMAGE_SVG, 0)

    def pdf(self):
        """The chart as a one-page PDF, the chart's size at 96 dots per inch."""
        return self._draw(RMC_IMAGE_PDF, 0)

    def argb(self):
        """Raw pixels: width * height 32-bit 0xAARRGGBB values (not
        premultiplied) in the machine's byte order, rows from the top."""
        return self._draw(RMC_IMAGE_ARGB32, 0)

    def _repr_png_(self):
        return self.png()

    def save(self, path, quality=90):
        """Writes the picture its extension names (.png, .jpg or .jpeg, .svg,
        .pdf, in any case), or the chart file for .rmc; whole or not at all."""
        name = os.fspath(path)
        stem, extension = os.path.splitext(name if isinstance(name, str) else os.fsdecode(name))
        extension = extension.lower()
        self._check_open()
        if extension == ".rmc":
            check("RMC_WRITERMCFILE", lib.RMC_WRITERMCFILE(self._id, os.fsencode(name)))
            return
        if extension not in _PICTURE_EXTENSIONS:
            raise Error(f"{name!r}: the name must end in .png, .jpg, .jpeg, .svg, .pdf or .rmc")
        if extension in (".jpg", ".jpeg") and (isinstance(quality, bool) or not isinstance(quality, int)
                                               or not 1 <= quality <= 100):
            raise Error(f"quality: {quality!r} is not a whole number from 1 to 100")
        check("RMC_DRAW2FILE",
              lib.RMC_DRAW2FILE(self._id, os.fsencode(name), self.width, self.height, quality))

    def _check_open(self):
        if not self._finalizer.alive:
            raise Error("the chart is closed")

    def _draw(self, picture_format, quality):
        self._check_open()
        size = ctypes.c_int32(0)
        asked = lib.RMC_DRAW2BUFFER(self._id, picture_format, self.width, self.height, quality,
                                    None, ctypes.byref(size))
        if asked != _engine.RMC_E_BUFFER:
            check("RMC_DRAW2BUFFER", asked)
        # Each call draws anew; a picture that came out larger the second
        # time (it never does for one chart) is asked for again.
        while True:
            buffer = ctypes.create_string_buffer(size.value)
            result = lib.RMC_DRAW2BUFFER(self._id, picture_format, self.width, self.height,
                                         quality, buffer, ctypes.byref(size))
            if result != _engine.RMC_E_BUFFER:
                check("RMC_DRAW2BUFFER", result)
                return buffer.raw[:size.value]
