#!/usr/bin/python3
"""The matplotlib peer of the batch rows: one worker process of several.

Worker I of N draws batch charts I, I + N, ... (the rule of BatchCharts.h,
written out below): a new 400 x 300 figure on the Agg canvas with the
slices, percentage labels, a title and a legend at the right, kept as PNG
(savefig into memory) or as the raw RGBA pixels. Prints "ready" once set up
(one chart drawn), waits for a line on standard input, and prints one JSON
line with the CLOCK_MONOTONIC times around its share and the bytes.

  mpl_batch.py --worker I --workers N --charts COUNT --format png|raw
"""
import argparse
import io
import json
import sys
import time

import matplotlib

matplotlib.use("Agg")
from matplotlib.backends.backend_agg import FigureCanvasAgg  # noqa: E402
from matplotlib.figure import Figure  # noqa: E402

WIDTH, HEIGHT, DPI = 400, 300, 100
CHARTS = 2000
PALETTE = [0xFF4E79A7, 0xFFF28E2B, 0xFFE15759, 0xFF76B7B2, 0xFF59A14F, 0xFFEDC948,
           0xFFB07AA1, 0xFFFF9DA7, 0xFF9C755F, 0xFFBAB0AC, 0xFF669966, 0xFF6699FF]


def batch_chart(index):
    """The same values, colours and texts as peer::MakeBatchChart(index)."""
    state = [(2654435761 ^ index) & 0xFFFFFFFF]

    def rand():
        state[0] = (state[0] * 1664525 + 1013904223) & 0xFFFFFFFF
        return state[0] >> 8

    slices = 6 + rand() % 7
    shift = rand() % len(PALETTE)
    values, colors, labels = [], [], []
    for s in range(slices):
        values.append(float(5 + rand() % 96))
        colors.append("#%06X" % (PALETTE[(shift + s) % len(PALETTE)] & 0xFFFFFF))
        labels.append("Item %d" % (s + 1))
    return values, colors, labels, "Batch chart %d" % index


def draw_one(index, png):
    values, colors, labels, title = batch_chart(index)
    fig = Figure(figsize=(WIDTH / DPI, HEIGHT / DPI), dpi=DPI, facecolor="white")
    canvas = FigureCanvasAgg(fig)
    ax = fig.add_axes([0.02, 0.02, 0.62, 0.86])
    wedges, _texts, _auto = ax.pie(values, colors=colors, autopct="%1.1f%%", startangle=90,
                                   counterclock=False, textprops={"fontsize": 7})
    ax.set_aspect("equal")
    fig.legend(wedges, labels, loc="center right", fontsize=7)
    fig.suptitle(title, fontsize=11, fontweight="bold")
    if png:
        out = io.BytesIO()
        fig.savefig(out, format="png", dpi=DPI)
        return len(out.getvalue())
    canvas.draw()
    return len(bytes(canvas.buffer_rgba()))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--worker", type=int, default=0)
    ap.add_argument("--workers", type=int, default=1)
    ap.add_argument("--charts", type=int, default=CHARTS)
    ap.add_argument("--format", choices=["png", "raw"], default="png")
    args = ap.parse_args()
    png = args.format == "png"
    draw_one(CHARTS + args.worker, png)
    print("ready", flush=True)
    sys.stdin.readline()
    start = time.clock_gettime(time.CLOCK_MONOTONIC)
    made = sum(draw_one(i, png) for i in range(args.worker, args.charts, args.workers))
    end = time.clock_gettime(time.CLOCK_MONOTONIC)
    print(json.dumps({"start": start, "end": end, "bytes": made}), flush=True)


if __name__ == "__main__":
    main()
