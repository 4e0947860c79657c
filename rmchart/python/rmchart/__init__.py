"""Pie and doughnut charts from Python, drawn by librmchart.

    import rmchart
    chart = rmchart.pie([42, 27, 18], labels=["Europe", "Amérique", "日本"],
                        title="Ventes", style="donut_3d_gradient",
                        value_labels="out_text_percent")
    chart.save("sales.png")          # or .jpg, .svg, .pdf, .rmc
    png = chart.png()                # bytes; also jpeg(), svg(), pdf(), argb()

The module calls the library's C interface through ctypes. It finds the
library as RMCHART_LIBRARY names it, else in the build tree beside this
source tree (build/lib), else as the system's loader finds librmchart.so.1.
Whatever the module or the engine refuses raises rmchart.Error, with the
engine's own words for a refused call.
"""
from ._chart import Chart
from ._engine import VERSION as __version__
from ._error import Error
from ._names import EXPLODE, LEGENDS, STYLES, VALUE_LABELS
from ._pie import pie

__all__ = ["Chart", "Error", "EXPLODE", "LEGENDS", "STYLES", "VALUE_LABELS", "pie", "__version__"]
