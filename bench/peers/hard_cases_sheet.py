#!/usr/bin/python3
"""The gallery's hard cases drawn by the engine and by matplotlib, side by side.

  bench/peers/hard_cases_sheet.py OUT.png [--gallery build/bin/rmchart-gallery]

Runs `rmchart-gallery --hard-cases DIR` (the engine's pictures and a JSON
description of each chart), draws the same charts with matplotlib's Agg
backend at the same pixel sizes, and lays each pair out in one row: ours on
the left, matplotlib's on the right. Installs python3-matplotlib with apt-get
when it is missing (the tests do not need it). Pictures wider than 700 px are
shown at half size, both sides alike. Hatched series get matplotlib's nearest
hatches (it has no zigzag), in black on white for the print mode.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def ensure_matplotlib():
    try:
        import matplotlib  # noqa: F401
        return
    except ImportError:
        pass
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends",
                           "python3-matplotlib"], check=True, env=env)


def color(value, alpha=1.0):
    """The engine's colour values: top byte 0 is Windows 0x00BBGGRR, else ARGB."""
    value = int(value) & 0xFFFFFFFF
    if value >> 24 == 0:
        r, g, b, a = value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, 255
    else:
        a, r, g, b = value >> 24, (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF
    return (r / 255, g / 255, b / 255, a / 255 * alpha)


PALETTE = ["#4E79A7", "#F28E2B", "#59A14F", "#E15759", "#EDC948", "#B07AA1", "#76B7B2",
           "#FF9DA7", "#9C755F", "#BAB0AC"]

# Legend alignment codes to matplotlib places: (loc, outside side or None).
LEGEND_PLACES = {
    1: ("upper center", "top"), 2: ("center left", "left"), 3: ("center right", "right"),
    4: ("lower center", "bottom"), 5: ("upper left", None), 6: ("upper right", None),
    7: ("lower left", None), 8: ("lower right", None), 10: ("center right", None),
    11: ("upper center", None), 12: ("center left", None), 13: ("center right", None),
    14: ("lower center", None), 15: ("upper left", None), 16: ("upper right", None),
    17: ("lower left", None), 18: ("lower right", None), 19: ("center", None),
    20: ("center right", None), 21: ("center left", None),
}


def label_text(code, value, total, name):
    pct = "%s%%" % (("%.1f" % (value / total * 100)).rstrip("0").rstrip("."))
    num = ("%.2f" % value).rstrip("0").rstrip(".")
    parts = {1: num, 5: pct, 6: name, 7: "%s: %s" % (name, num), 8: "%s: %s" % (name, pct),
             11: "%s (%s)" % (num, pct), 15: name, 16: "%s: %s" % (name, num),
             17: "%s: %s" % (name, pct)}
    return parts.get(code)


def draw_case(case, out_path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    dpi = 100
    w, h = case["width"], case["height"]
    face = "Comic Neue" if case["font"] == "Comic Sans MS" else "Liberation Sans"
    plt.rcParams["font.family"] = [face, "DejaVu Sans"]
    fig = plt.figure(figsize=(w / dpi, h / dpi), dpi=dpi, facecolor=color(case["background"]))
    region = next(r for r in case["regions"] if r["series"])
    title = next((r.get("caption") for r in case["regions"] if r.get("caption")), None)
    legend = region.get("legend")
    names = legend["text"].split("*") if legend else []
    place = LEGEND_PLACES.get(legend["alignment"]) if legend else None
    left, bottom, right, top = 0.02, 0.02, 0.98, 0.98
    if title:
        top = 0.9
    if region.get("footer"):
        bottom = 0.07
    side = place[1] if place else None
    if side == "right":
        right = 0.62
    elif side == "left":
        left = 0.38
    elif side == "bottom":
        bottom = max(bottom, 0.16)
    elif side == "top":
        top = min(top, 0.84)
    series = region["series"]
    count = len(series)
    wedges_for_legend = None
    for i, s in enumerate(series):
        width = (right - left) / count
        ax = fig.add_axes([left + i * width, bottom, width, top - bottom])
        ax.set_aspect("equal")
        values = [v for v in s["values"]]
        total = sum(v for v in values if v > 0)
        cols = [color(c) for c in s["colors"]] + [PALETTE[k % 10] for k in range(len(values))]
        alpha = 0.6 if s["lucent"] else 1.0
        cols = [matplotlib.colors.to_rgba(c, alpha * matplotlib.colors.to_rgba(c)[3])
                for c in cols[:len(values)]]
        largest = values.index(max(values))
        explode = [0.0] * len(values)
        for k in range(len(values)):
            if s["explode"] == -1 or (s["explode"] == -2 and k == largest) or s["explode"] == k + 1:
                explode[k] = 0.1
        code = s["labels"]
        texts = [label_text(code, v, total, names[k] if k < len(names) else "")
                 for k, v in enumerate(values)]
        donut = 55 <= s["style"] <= 58
        hatch = s.get("hatch", 0)
        wedgeprops = {"edgecolor": "white", "linewidth": 0.8}
        if hatch == 2:  # print: white slices, black patterns and edges
            cols = [(1, 1, 1, c[3]) for c in cols]
            wedgeprops["edgecolor"] = "black"
        if donut:
            wedgeprops["width"] = 0.5
        kwargs = dict(colors=cols, explode=explode, startangle=-s["startAngle"],
                      counterclock=False, wedgeprops=wedgeprops,
                      shadow=s["style"] in (53, 54, 57, 58))
        if code in (15, 16, 17):
            wedges, _ = ax.pie(values, labels=texts, labeldistance=1.08,
                               textprops={"fontsize": 8}, **kwargs)
        elif texts and texts[0] is not None:
            it = iter(texts)
            wedges, _, _ = ax.pie(values, autopct=lambda _p: next(it),
                                  pctdistance=0.75 if donut else 0.6,
                                  textprops={"fontsize": 8}, **kwargs)
        else:
            wedges, _ = ax.pie(values, **kwargs)
        if hatch in (1, 2):
            # matplotlib's nearest patterns to the engine's eight (it has no zigzag).
            patterns = ["//", "\\\\", "xx", "..", "--", "||", "++", "oo"]
            for k, wedge in enumerate(wedges):
                wedge.set_hatch(patterns[k % len(patterns)])
                if hatch == 1:
                    wedge.set_edgecolor((0, 0, 0, 0.45))
        if wedges_for_legend is None:
            wedges_for_legend = (ax, wedges)
    if place and wedges_for_legend and legend["alignment"] != 9:
        ax, wedges = wedges_for_legend
        loc, outside = place
        kw = dict(fontsize=legend.get("fontSize", 8), frameon=True)
        shown = names[:len(wedges)]
        if outside == "right":
            fig.legend(wedges, shown, loc="center right", **kw)
        elif outside == "left":
            fig.legend(wedges, shown, loc="center left", **kw)
        elif outside == "bottom":
            fig.legend(wedges, shown, loc="lower center", ncol=len(shown), **kw)
        elif outside == "top":
            fig.legend(wedges, shown, loc="upper center", ncol=len(shown), **kw)
        else:
            ax.legend(wedges, shown, loc=loc, **kw)
    if title:
        fig.suptitle(title, fontsize=12, fontweight="bold")
    if region.get("footer"):
        fig.text(0.5, 0.01, region["footer"], ha="center", va="bottom", fontsize=7, color="#555555")
    fig.savefig(out_path, dpi=dpi, facecolor=fig.get_facecolor())
    plt.close(fig)


def compose(pairs, out_path):
    from PIL import Image, ImageDraw, ImageFont
    font_path = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"
    try:
        font = ImageFont.truetype(font_path, 14)
    except OSError:
        font = ImageFont.load_default()
    rows = []
    for title, ours, theirs in pairs:
        a, b = Image.open(ours).convert("RGB"), Image.open(theirs).convert("RGB")
        if a.width > 700:
            a = a.resize((a.width // 2, a.height // 2), Image.LANCZOS)
            b = b.resize((b.width // 2, b.height // 2), Image.LANCZOS)
        rows.append((title, a, b))
    gap, head = 12, 22
    width = max(a.width + b.width for _, a, b in rows) + 3 * gap
    height = sum(head + max(a.height, b.height) + gap for _, a, b in rows) + 40
    sheet = Image.new("RGB", (width, height), (236, 238, 242))
    draw = ImageDraw.Draw(sheet)
    draw.text((gap, 10), "Hard cases: ours (left), matplotlib (right)", fill=(30, 34, 40), font=font)
    y = 40
    for title, a, b in rows:
        draw.text((gap, y + 3), title, fill=(40, 60, 90), font=font)
        y += head
        sheet.paste(a, (gap, y))
        sheet.paste(b, (2 * gap + a.width, y))
        y += max(a.height, b.height) + gap
    sheet.save(out_path)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("out")
    ap.add_argument("--gallery", default=os.path.join(ROOT, "build", "bin", "rmchart-gallery"))
    args = ap.parse_args()
    ensure_matplotlib()
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with tempfile.TemporaryDirectory() as tmp:
        r = subprocess.run([args.gallery, "--hard-cases", tmp], env=env)
        if r.returncode != 0:
            sys.exit("hard_cases_sheet: %s failed" % args.gallery)
        with open(os.path.join(tmp, "cases.json"), encoding="utf-8") as f:
            cases = json.load(f)
        pairs = []
        for i, case in enumerate(cases):
            theirs = os.path.join(tmp, "mpl_%02d.png" % i)
            draw_case(case, theirs)
            pairs.append((case["title"], os.path.join(tmp, "%02d.png" % i), theirs))
        compose(pairs, args.out)


if __name__ == "__main__":
    main()
