#!/usr/bin/python3
"""The matplotlib peer: the start-up doughnut drawn with the Agg backend.

Prints one JSON object: the median seconds of a redraw (canvas.draw() of the
348 x 348 figure) and of an export (a fresh 350 x 350 figure drawn and saved
as a JPEG of quality 75), with the sample counts.
"""
import argparse
import json
import os
import statistics
import tempfile
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

VALUES = [37, 18, 52, 29]
COLORS = ["#669966", "#FF6633", "#6699FF", "#CCCC33"]
LABELS = ["Label1", "Label2", "Label3", "Label4"]
TITLE = "Qwelt RMChart demo PieChart"
DPI = 100


def make_figure(side):
    fig = plt.figure(figsize=(side / DPI, side / DPI), dpi=DPI, facecolor="#F0F8FF")
    ax = fig.add_subplot(1, 1, 1)
    largest = VALUES.index(max(VALUES))
    explode = [0.08 if i == largest else 0 for i in range(len(VALUES))]
    wedges, _texts, _autotexts = ax.pie(
        VALUES, colors=COLORS, explode=explode, startangle=90, counterclock=False,
        wedgeprops={"width": 0.45, "edgecolor": "white"},
        autopct=lambda pct: "%d" % round(pct * sum(VALUES) / 100), pctdistance=0.78)
    ax.legend(wedges, LABELS, loc="upper left", fontsize=8, frameon=False)
    ax.set_title(TITLE, fontsize=14, fontweight="bold")
    ax.set_aspect("equal")
    return fig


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

    fig = make_figure(348)
    fig.canvas.draw()  # warm-up: fonts, caches
    redraw = median_of(args.samples, fig.canvas.draw)
    plt.close(fig)

    fd, path = tempfile.mkstemp(suffix=".jpg")
    os.close(fd)

    def export():
        f = make_figure(350)
        f.savefig(path, format="jpg", dpi=DPI, facecolor=f.get_facecolor(),
                  pil_kwargs={"quality": 75})
        plt.close(f)

    export()
    exp = median_of(args.samples, export)
    os.unlink(path)
    print(json.dumps({"redraw": redraw, "export": exp, "samples": args.samples}))


if __name__ == "__main__":
    main()
