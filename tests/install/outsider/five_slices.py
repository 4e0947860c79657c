"""five_slices.py PICTURE.png: the five slices of five_slices.c through the module rmchart."""
import sys

import rmchart

rmchart.pie([42, 27, 18, 9, 4], ["Europe", "Amérique", "Ασία", "日本", "Autres"],
            title="Ventes · été", style="pie_3d_gradient", legend="bottom",
            value_labels="out_text_percent",
            colors=["#4E79A7", "#F28E2B", "#E15759", "#76B7B2", "#59A14F"],
            width=480, height=320).save(sys.argv[1])
