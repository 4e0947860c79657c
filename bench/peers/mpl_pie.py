#!/usr/bin/python3
"""The matplotlib peer: the start-up doughnut drawn with the Agg backend.

Prints one JSON object: the median seconds of a redraw (canvas.draw() of the
348 x 348 figure), of the redraws after a change (the next wedge pulled out,
its value label with it; or the pie made anew from the other data set, as
pie() takes its slices only when it makes them) and of an export (a fresh
350 x 350 figure drawn and saved as a JPEG of quality 75), with the sample
counts.
"""
import argparse
import json
import math
import os
import statistics
import tempfile
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

# The start-up chart's slices (schemes/StartupChart.rmc, seed 1).
VALUES = [25, 25, 10, 10]
COLORS = ["#669966", "#FF6633", "#6699FF", "#CCCC33"]
LABELS = ["Label1", "Label2", "Label3", "Label4"]
TITLE = "Qwelt RMChart demo PieChart"
DPI = 100
EXPLODE = 0.08
# The data change: the two sets of four slices (label, value, Windows colour
# value with red in the low byte) that take turns, as in PeerPie.h.
DATA_SETS = [
    [("Молоко", 10, 255), ("Мясо", 20, 65534), ("Рыба", 30, 48896), ("Овощи", 40, 16744448)],
    [("Молоко", 37, 0x669966), ("Мясо", 18, 0x3366FF), ("Рыба", 52, 0xFF9966),
     ("Овощи", 29, 0x33CCCC)],
]
EXPLODE_CYCLE = 4


def colour(colorref):
    return "#%02X%02X%02X" % (colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF)


def draw_pie(ax, values, colors, labels):
    largest = values.index(max(values))
    explode = [EXPLODE if i == largest else 0 for i in range(len(values))]
    wedges, _texts, autotexts = ax.pie(
        values, colors=colors, explode=explode, startangle=90, counterclock=False,
        wedgeprops={"width": 0.45, "edgecolor": "white"},
        autopct=lambda pct: "%d" % round(pct * sum(values) / 100), pctdistance=0.78)
    ax.legend(wedges, labels, loc="upper left", fontsize=8, frameon=False)
    ax.set_title(TITLE, fontsize=14, fontweight="bold")
    ax.set_aspect("equal")
    return wedges, autotexts


def make_figure(side):
    fig = plt.figure(figsize=(side / DPI, side / DPI), dpi=DPI, facecolor="#F0F8FF")
    ax = fig.add_subplot(1, 1, 1)
    wedges, autotexts = draw_pie(ax, VALUES, COLORS, LABELS)
    return fig, ax, wedges, autotexts


class ExplodeStep:
    """Pulls out the next wedge alone: every wedge and its value label moved
    to its place, the way pie() places an exploded one."""

    def __init__(self, wedges, autotexts):
        self.wedges = wedges
        self.autotexts = autotexts
        # Where each wedge and label sit pulled in: pie() moved the pulled
        # out one (and its label) by its offset from the pie's centre.
        self.homes = []
        for w, t in zip(wedges, autotexts):
            (cx, cy), (tx, ty) = w.center, t.get_position()
            self.homes.append(((0.0, 0.0), (tx - cx, ty - cy)))
        self.index = -1

    def __call__(self):
        self.index = (self.index + 1) % EXPLODE_CYCLE
        for i, (w, t) in enumerate(zip(self.wedges, self.autotexts)):
            (cx, cy), (tx, ty) = self.homes[i]
            mid = math.radians((w.theta1 + w.theta2) / 2)
            dx, dy = ((EXPLODE * math.cos(mid), EXPLODE * math.sin(mid))
                      if i == self.index else (0.0, 0.0))
            w.set_center((cx + dx, cy + dy))
            t.set_position((tx + dx, ty + dy))


def median_of(samples, fn):
    times = []
    for _ in range(samples):
        t0 = time.perf_counter()
        fn()
        times.append(time.perf_counter() - t0)
    return statistics.median(times)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--samples", type=int, default=30)
    args = ap.parse_args()

    fig, ax, wedges, autotexts = make_figure(348)
    fig.canvas.draw()  # warm-up: fonts, caches
    redraw = median_of(args.samples, fig.canvas.draw)

    step = ExplodeStep(wedges, autotexts)

    def explode():
        step()
        fig.canvas.draw()

    explode()
    redraw_explode = median_of(args.samples, explode)

    sets = [([v for _l, v, _c in s], [colour(c) for _l, _v, c in s], [l for l, _v, _c in s])
            for s in DATA_SETS]
    turn = [0]

    def data():
        values, colors, labels = sets[turn[0] % len(sets)]
        turn[0] += 1
        ax.clear()
        draw_pie(ax, values, colors, labels)
        fig.canvas.draw()

    data()
    redraw_data = median_of(args.samples, data)
    plt.close(fig)

    fd, path = tempfile.mkstemp(suffix=".jpg")
    os.close(fd)

    def export():
        f = make_figure(350)[0]
        f.savefig(path, format="jpg", dpi=DPI, facecolor=f.get_facecolor(),
                  pil_kwargs={"quality": 75})
        plt.close(f)

    export()
    exp = median_of(args.samples, export)
    os.unlink(path)
    print(json.dumps({"redraw": redraw, "redraw/explode": redraw_explode, "redraw/data": redraw_data,
                      "export": exp, "samples": args.samples}))


if __name__ == "__main__":
    main()
