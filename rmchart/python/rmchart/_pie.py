"""rmchart.pie(): a chart of one pie or doughnut from values and names."""
import array
import ctypes
import math

from . import _engine
from ._chart import Chart
from ._colors import color_of
from ._engine import check, lib
from ._error import Error
from ._names import LEGENDS, STYLES, VALUE_LABELS, code_of, explode_of

_WHITE = 0xFFFFFFFF
_BLACK = 0x00000000  # Windows RGB, opaque
_CAPTION_HEIGHT = 30
_MARGIN = 5


class _RegionRecord(ctypes.Structure):
    _fields_ = [("left", ctypes.c_int32), ("top", ctypes.c_int32), ("width", ctypes.c_int32),
                ("height", ctypes.c_int32), ("text", ctypes.c_char * 201),
                ("flag", ctypes.c_uint8), ("fill", ctypes.c_uint8 * 2)]


class _CaptionRecord(ctypes.Structure):
    _fields_ = [("bgColor", ctypes.c_uint32), ("textColor", ctypes.c_uint32),
                ("fontSize", ctypes.c_int32), ("bold", ctypes.c_int32),
                ("text", ctypes.c_char * 201), ("fill", ctypes.c_uint8 * 3)]


def _values_of(values):
    """The values as a C array of doubles: any iterable of numbers, numpy arrays too."""
    if isinstance(values, (str, bytes)):
        raise Error("values: a text is not a list of numbers")
    numbers = None
    try:
        view = memoryview(values)
    except TypeError:
        view = None
    if view is not None and view.ndim == 1 and view.format in ("d", "<d", "=d") and view.c_contiguous:
        numbers = array.array("d", view.cast("B").cast("d"))
    else:
        try:
            items = list(values)
        except TypeError:
            raise Error(f"values: {type(values).__name__} is not an iterable of numbers") from None
        numbers = array.array("d")
        for index, item in enumerate(items):
            if isinstance(item, (str, bytes, bool)):
                raise Error(f"values[{index}]: {item!r} is not a number")
            try:
                numbers.append(float(item))
            except (TypeError, ValueError):
                raise Error(f"values[{index}]: {item!r} is not a number") from None
    for index, number in enumerate(numbers):
        if not math.isfinite(number) or number < 0:
            raise Error(f"values[{index}]: {number!r} is not a finite number of 0 or more")
    return numbers


def _texts_of(what, texts):
    if isinstance(texts, (str, bytes)):
        raise Error(f"{what}: a text is not a list of texts")
    result = [str(text) for text in texts]
    for index, text in enumerate(result):
        if "*" in text:
            raise Error(f"{what}[{index}]: {text!r} holds '*', which separates the legend's entries")
    return result


def _size_of(what, value):
    if isinstance(value, bool) or not isinstance(value, int) or not 1 <= value <= 16384:
        raise Error(f"{what}: {value!r} is not a whole number from 1 to 16384")
    return value


def pie(values, labels=None, *, title=None, legend=None, style=None, value_labels=None,
        colors=None, explode=None, width=400, height=300):
    """A chart of one pie (or doughnut) whose slices are `values`.

    labels: the slices' names, shown in the legend and by the text value
      labels. title: a caption strip across the top. legend: where the
      legend goes ("right" when there are labels, else none), a name of
      rmchart.LEGENDS or its code. style: a name of rmchart.STYLES ("pie_flat"
      by default, "donut_3d_gradient", ...) or its code 51 to 58.
      value_labels: a name of rmchart.VALUE_LABELS ("percent",
      "out_text_percent", ...) or its code. colors: one per slice, ints as the
      engine takes them or "#RRGGBB" / "#AARRGGBB" (the engine's palette for
      the rest). explode: "none", "all", "largest" or the 1-based number of
      the slice pulled out. width, height: the picture's size in pixels.
    """
    numbers = _values_of(values)
    names = _texts_of("labels", labels) if labels is not None else []
    style_code = code_of("style", STYLES, style) if style is not None else STYLES["pie_flat"]
    labels_code = code_of("value_labels", VALUE_LABELS, value_labels) if value_labels is not None else 0
    if legend is None:
        legend_code = LEGENDS["right"] if names else LEGENDS["none"]
    else:
        legend_code = code_of("legend", LEGENDS, legend)
    explode_code = explode_of(explode)
    slice_colors = [color_of(c, i) for i, c in enumerate(colors)] if colors is not None else []
    if isinstance(colors, (str, bytes)):
        raise Error("colors: a text is not a list of colours")
    if title is not None and not isinstance(title, str):
        raise Error(f"title: {title!r} is not a text")
    width, height = _size_of("width", width), _size_of("height", height)

    chart = Chart(_engine.create_chart(width, height, _WHITE), width, height)
    chart_id = chart.chart_id
    regions = 0
    top = _MARGIN
    if title is not None:
        record = _RegionRecord(_MARGIN, _MARGIN, -_MARGIN, _CAPTION_HEIGHT)
        check("RMC_ADDREGIONI", lib.RMC_ADDREGIONI(chart_id, ctypes.byref(record)))
        regions += 1
        caption_region = check("RMC_GETREGIONNUMBER", lib.RMC_GETREGIONNUMBER(chart_id, regions))
        caption = _CaptionRecord(_WHITE, _BLACK, 12, 1)
        check("RMC_ADDCAPTIONI", lib.RMC_ADDCAPTIONI(chart_id, caption_region, ctypes.byref(caption)))
        # Through the call rather than the record, which holds 200 bytes.
        check("RMC_SETCAPTIONTEXT",
              lib.RMC_SETCAPTIONTEXT(chart_id, caption_region, title.encode("utf-8")))
        top = _MARGIN + _CAPTION_HEIGHT + _MARGIN
    check("RMC_ADDREGION", lib.RMC_ADDREGION(chart_id, _MARGIN, top, -_MARGIN, -_MARGIN, b"", 0))
    regions += 1
    region = check("RMC_GETREGIONNUMBER", lib.RMC_GETREGIONNUMBER(chart_id, regions))
    value_array = (ctypes.c_double * len(numbers)).from_buffer(numbers) if numbers else None
    color_array = (ctypes.c_uint32 * len(slice_colors))(*slice_colors) if slice_colors else None
    check("RMC_ADDGRIDLESSSERIES",
          lib.RMC_ADDGRIDLESSSERIES(chart_id, region, value_array, len(numbers), color_array,
                                    len(slice_colors), style_code, 0, explode_code, 0, labels_code,
                                    0, 0))
    if names or legend_code != LEGENDS["none"]:
        check("RMC_ADDLEGEND",
              lib.RMC_ADDLEGEND(chart_id, region, "*".join(names).encode("utf-8"), legend_code,
                                _WHITE, 2, _BLACK, 9, 0))
    return chart
