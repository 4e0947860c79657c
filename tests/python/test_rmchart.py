"""The Python module rmchart against the built library (ctest: python_module)."""
import ctypes
import gc
import os
import struct
import subprocess
import tempfile
import unittest

import rmchart
from rmchart import _engine

try:
    import numpy
except ImportError:
    numpy = None


def png_size(data):
    return struct.unpack(">II", data[16:24])


class PieTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def path(self, leaf):
        return os.path.join(self.folder.name, leaf)

    def test_every_format_comes_back_as_bytes(self):
        chart = rmchart.pie([1, 2, 3], labels=["a", "b", "c"], width=320, height=200)
        png = chart.png()
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(png_size(png), (320, 200))
        self.assertEqual(chart.jpeg(quality=50)[:3], b"\xff\xd8\xff")
        self.assertIn(b'viewBox="0 0 320 200"', chart.svg())
        self.assertTrue(chart.pdf().startswith(b"%PDF-"))
        self.assertEqual(len(chart.argb()), 320 * 200 * 4)

    def test_a_slice_has_the_colour_it_was_given(self):
        # One slice over the whole pie: the middle pixel is its colour.
        for colour, argb in [("#FF0000", 0xFFFF0000), (0x0000FF00, 0xFF00FF00),
                             ("#FF0000FF", 0xFF0000FF)]:
            pixels = rmchart.pie([5], colors=[colour], width=100, height=100).argb()
            middle = struct.unpack_from("=I", pixels, (50 * 100 + 50) * 4)[0]
            self.assertEqual(middle, argb, colour)

    def test_names_and_codes_draw_the_same(self):
        by_name = rmchart.pie([3, 2, 1], labels=["x", "y", "z"], style="donut_3d_gradient",
                              legend="bottom", value_labels="out_text_percent",
                              explode="largest").png()
        by_code = rmchart.pie([3, 2, 1], labels=["x", "y", "z"], style=58, legend=4,
                              value_labels=17, explode=-2).png()
        self.assertEqual(by_name, by_code)
        self.assertNotEqual(by_name, rmchart.pie([3, 2, 1], labels=["x", "y", "z"]).png())

    def test_any_iterable_of_numbers_is_taken(self):
        expected = rmchart.pie([1.0, 2.0, 3.0]).png()
        for values in ([1, 2, 3], (1, 2.0, 3), range(1, 4), (v for v in [1, 2, 3]),
                       __import__("array").array("d", [1, 2, 3])):
            self.assertEqual(rmchart.pie(values).png(), expected, repr(values))

    @unittest.skipIf(numpy is None, "numpy is not installed")
    def test_numpy_arrays_are_values(self):
        expected = rmchart.pie([1.0, 2.0, 3.0]).png()
        for values in (numpy.array([1.0, 2.0, 3.0]), numpy.arange(1, 4),
                       numpy.array([1, 2, 3], dtype=numpy.float32),
                       numpy.array([[1.0, 9], [2, 9], [3, 9]])[:, 0]):  # not contiguous
            self.assertEqual(rmchart.pie(values).png(), expected, repr(values))

    def test_bad_calls_raise_error_with_the_cause(self):
        cases = [
            (dict(values=[1, "x"]), "values[1]"),
            (dict(values="123"), "values"),
            (dict(values=[1, -1]), "values[1]"),
            (dict(values=[1, float("nan")]), "values[1]"),
            (dict(values=[1], style="bogus"), "style: unknown name 'bogus'"),
            (dict(values=[1], style=50), "style: 50 is not a code"),
            (dict(values=[1], legend="middle"), "legend"),
            (dict(values=[1], value_labels="all"), "value_labels"),
            (dict(values=[1], colors=["#12345"]), "colors[0]"),
            (dict(values=[1], colors=["#00FF0000"]), "alpha 00"),
            (dict(values=[1], labels=["a*b"]), "'*'"),
            (dict(values=[1], width=0), "width"),
            (dict(values=[1], height=16385), "height"),
            (dict(values=[1], explode=-3), "explode"),
        ]
        for arguments, message in cases:
            with self.assertRaises(rmchart.Error, msg=repr(arguments)) as raised:
                rmchart.pie(**arguments)
            self.assertIn(message, str(raised.exception), repr(arguments))

    def test_the_engines_refusals_carry_its_words(self):
        chart = rmchart.pie([1, 2])
        with self.assertRaises(rmchart.Error) as raised:
            chart.save(self.path("no/folder/x.png"))
        self.assertEqual(raised.exception.code, -9)
        self.assertEqual(raised.exception.call, "RMC_DRAW2FILE")
        self.assertIn("No such file or directory", str(raised.exception))
        with self.assertRaises(rmchart.Error):
            chart.save(self.path("x.webp"))  # the engine would write JPEG under that name
        with self.assertRaises(rmchart.Error):
            chart.jpeg(quality=0)
        self.assertEqual(os.listdir(self.folder.name), [])

    def test_save_writes_by_extension(self):
        chart = rmchart.pie([4, 3, 2, 1], labels=["Écriture", "Ασία", "日本", "Café"], title="Été")
        magic = {"a.png": b"\x89PNG", "b.JPG": b"\xff\xd8\xff", "c.jpeg": b"\xff\xd8\xff",
                 "d.svg": b"<?xml", "e.Pdf": b"%PDF-", "f.rmc": b"RMCHART-FILE 2\n"}
        for leaf, start in magic.items():
            chart.save(self.path(leaf))
            with open(self.path(leaf), "rb") as file:
                self.assertTrue(file.read().startswith(start), leaf)
        with open(self.path("f.rmc"), encoding="utf-8") as file:
            text = file.read()
        self.assertIn('"Écriture*Ασία*日本*Café"', text)
        self.assertIn('"Été"', text)

    def test_the_chart_goes_when_collected_or_closed(self):
        width, height = ctypes.c_int32(), ctypes.c_int32()
        chart = rmchart.pie([1])
        chart_id = chart.chart_id
        self.assertEqual(_engine.lib.RMC_GETCHARTSIZE(chart_id, ctypes.byref(width),
                                                      ctypes.byref(height)), 0)
        del chart
        gc.collect()
        self.assertEqual(_engine.lib.RMC_GETCHARTSIZE(chart_id, ctypes.byref(width),
                                                      ctypes.byref(height)), -1)
        with rmchart.pie([1]) as chart:
            chart_id = chart.chart_id
        self.assertEqual(_engine.lib.RMC_GETCHARTSIZE(chart_id, ctypes.byref(width),
                                                      ctypes.byref(height)), -1)
        with self.assertRaises(rmchart.Error):
            chart.png()

    def test_ids_another_part_of_the_process_holds_are_stepped_past(self):
        taken = next(_engine._ids) + 1
        self.assertEqual(_engine.lib.RMC_CREATECHART(None, taken, 0, 0, 10, 10, 0, 0, 1, b"",
                                                     b"Arial", 0, 0), 0)
        try:
            first, second = rmchart.pie([1]), rmchart.pie([1])
            self.assertNotIn(taken, (first.chart_id, second.chart_id))
        finally:
            _engine.lib.RMC_DELETECHART(taken)

    def test_version_is_the_librarys(self):
        v = _engine.lib.RMC_GETVERSION()
        self.assertEqual(rmchart.__version__, f"{v >> 16}.{(v >> 8) & 0xFF}.{v & 0xFF}")

    @unittest.skipUnless(os.environ.get("RMCHART_RENDER_TOOL"), "RMCHART_RENDER_TOOL not set")
    def test_the_render_tool_draws_the_same_chart_from_data(self):
        arguments = dict(title="Ventes · été", style="pie_3d_gradient",
                         value_labels="out_text_percent", legend="bottom",
                         colors=["#4E79A7", "#F28E2B", "#E15759", "#76B7B2", "#59A14F"])
        values, labels = [42, 27, 18, 9, 4], ["Europe", "Amérique", "Ασία", "日本", "Autres"]
        csv = "name,value,color\n" + "".join(
            f"{n},{v},{c}\n" for n, v, c in zip(labels, values, arguments["colors"]))
        drawn = subprocess.run(
            [os.environ["RMCHART_RENDER_TOOL"], "--data", "-", "--title", arguments["title"],
             "--style", "pie_3d_gradient", "--labels", "out_text_percent", "--legend", "bottom",
             "-", "480", "320"],
            input=csv.encode(), capture_output=True, check=True)
        self.assertEqual(drawn.stdout,
                         rmchart.pie(values, labels, width=480, height=320, **arguments).png())


if __name__ == "__main__":
    unittest.main()
