#!/usr/bin/env python3
"""pie_to_file.py PICTURE.png: the charting engine from Python, through ctypes.

The library is found as RMCHART_LIBRARY names it, else as the system finds
librmchart.so.1 (LD_LIBRARY_PATH, the loader's folders). Texts go in as
UTF-8. No Qt application is needed: the engine draws offscreen by itself.
"""
import ctypes
import ctypes.util
import os
import sys

# Codes from rmchart.h.
RMC_OK = 0
RMC_TEXT_UTF8 = 1
RMC_CTRL_3DLIGHT = 3
RMC_DONUT_3D_GRADIENT = 58
RMC_EXPLODE_LARGEST = -2
RMC_LABELS_OUT_TEXT_PERCENT = 17
RMC_LEGEND_RIGHT = 3
RMC_LEGENDSTYLE_ROUNDRECTSHADOW = 5


def load_engine():
    name = os.environ.get("RMCHART_LIBRARY") or ctypes.util.find_library("rmchart") or "librmchart.so.1"
    lib = ctypes.CDLL(name)
    i32, u32, text = ctypes.c_int32, ctypes.c_uint32, ctypes.c_char_p
    lib.RMC_CREATECHART.argtypes = [ctypes.c_void_p, i32, i32, i32, i32, i32, u32, i32, i32,
                                    text, text, i32, u32]
    lib.RMC_ADDREGION.argtypes = [i32, i32, i32, i32, i32, text, i32]
    lib.RMC_GETREGIONNUMBER.argtypes = [i32, i32]
    lib.RMC_ADDGRIDLESSSERIES.argtypes = [i32, i32, ctypes.POINTER(ctypes.c_double), i32,
                                          ctypes.POINTER(u32), i32, i32, i32, i32, i32, i32,
                                          i32, i32]
    lib.RMC_ADDLEGEND.argtypes = [i32, i32, text, i32, u32, i32, u32, i32, i32]
    lib.RMC_DRAW2FILE.argtypes = [i32, text, i32, i32, i32]
    lib.RMC_SETTEXTENCODING.argtypes = [i32]
    lib.RMC_DELETECHART.argtypes = [i32]
    lib.RMC_ERRORTEXT.argtypes = [i32]
    lib.RMC_ERRORTEXT.restype = ctypes.c_char_p
    lib.RMC_LASTERRORDETAIL.argtypes = [ctypes.c_char_p, i32]
    lib.RMC_GETVERSION.argtypes = []
    return lib


def main():
    if len(sys.argv) != 2:
        print("usage: pie_to_file.py PICTURE.png", file=sys.stderr)
        return 2
    lib = load_engine()

    def check(call, result):
        if result < RMC_OK:
            detail = ctypes.create_string_buffer(512)
            lib.RMC_LASTERRORDETAIL(detail, len(detail))
            reason = lib.RMC_ERRORTEXT(result).decode()
            if detail.value:
                reason += ": " + detail.value.decode()
            raise RuntimeError(f"{call}: {reason}")
        return result

    check("RMC_SETTEXTENCODING", lib.RMC_SETTEXTENCODING(RMC_TEXT_UTF8))
    chart = 3
    check("RMC_CREATECHART", lib.RMC_CREATECHART(None, chart, 0, 0, 500, 330, 0xFFF8F8FF,
                                                 RMC_CTRL_3DLIGHT, 1, b"", b"DejaVu Sans", 0,
                                                 0x00FFFFFF))
    try:
        check("RMC_ADDREGION", lib.RMC_ADDREGION(chart, 0, 0, -1, -1, "Ventes · 2026".encode(), 0))
        region = check("RMC_GETREGIONNUMBER", lib.RMC_GETREGIONNUMBER(chart, 1))
        values = [42.0, 27.0, 18.0, 13.0]
        colors = [0xFF1F77B4, 0xFFFF7F0E, 0xFF2CA02C, 0xFFD62728]  # ARGB
        check("RMC_ADDGRIDLESSSERIES", lib.RMC_ADDGRIDLESSSERIES(
            chart, region, (ctypes.c_double * 4)(*values), 4, (ctypes.c_uint32 * 4)(*colors), 4,
            RMC_DONUT_3D_GRADIENT, 0, RMC_EXPLODE_LARGEST, 0, RMC_LABELS_OUT_TEXT_PERCENT, 0, 0))
        legend = "Europe*Amérique*Ασία*日本"
        check("RMC_ADDLEGEND", lib.RMC_ADDLEGEND(chart, region, legend.encode(), RMC_LEGEND_RIGHT,
                                                 0x00FFFFFF, RMC_LEGENDSTYLE_ROUNDRECTSHADOW,
                                                 0x00000000, 9, 0))
        check("RMC_DRAW2FILE", lib.RMC_DRAW2FILE(chart, os.fsencode(sys.argv[1]), 500, 330, 90))
    finally:
        lib.RMC_DELETECHART(chart)
    version = lib.RMC_GETVERSION()
    print(f"{sys.argv[1]} (librmchart {version >> 16}.{(version >> 8) & 0xFF}.{version & 0xFF})")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (OSError, RuntimeError) as error:
        print(f"pie_to_file.py: {error}", file=sys.stderr)
        sys.exit(1)
