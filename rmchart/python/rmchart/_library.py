"""Finding librmchart and declaring the C calls the module makes."""
import ctypes
import os
import pathlib
import sys

_SONAME = {"win32": "rmchart.dll", "darwin": "librmchart.1.dylib"}.get(sys.platform, "librmchart.so.1")


def _candidates():
    """Where the library is looked for, in order.

    RMCHART_LIBRARY names one file and nothing else is tried. Otherwise the
    build tree beside this module's folder in the source tree
    (rmchart/python/rmchart -> build/lib), then the name the system's loader
    finds.
    """
    named = os.environ.get("RMCHART_LIBRARY")
    if named:
        return [named]
    tree = pathlib.Path(__file__).resolve().parents[3] / "build" / "lib" / _SONAME
    return ([str(tree)] if tree.is_file() else []) + [_SONAME]


def _declare(lib):
    i32, u32, text = ctypes.c_int32, ctypes.c_uint32, ctypes.c_char_p
    doubles, colors = ctypes.POINTER(ctypes.c_double), ctypes.POINTER(ctypes.c_uint32)
    calls = {
        "RMC_CREATECHART": [ctypes.c_void_p, i32, i32, i32, i32, i32, u32, i32, i32, text, text,
                            i32, u32],
        "RMC_DELETECHART": [i32],
        "RMC_ADDREGION": [i32, i32, i32, i32, i32, text, i32],
        "RMC_ADDREGIONI": [i32, ctypes.c_void_p],
        "RMC_ADDCAPTIONI": [i32, i32, ctypes.c_void_p],
        "RMC_SETCAPTIONTEXT": [i32, i32, text],
        "RMC_GETREGIONNUMBER": [i32, i32],
        "RMC_ADDGRIDLESSSERIES": [i32, i32, doubles, i32, colors, i32, i32, i32, i32, i32, i32,
                                  i32, i32],
        "RMC_ADDLEGEND": [i32, i32, text, i32, u32, i32, u32, i32, i32],
        "RMC_DRAW2BUFFER": [i32, i32, i32, i32, i32, ctypes.c_void_p, ctypes.POINTER(i32)],
        "RMC_DRAW2FILE": [i32, text, i32, i32, i32],
        "RMC_WRITERMCFILE": [i32, text],
        "RMC_GETCHARTSIZE": [i32, ctypes.POINTER(i32), ctypes.POINTER(i32)],
        "RMC_SETTEXTENCODING": [i32],
        "RMC_LASTERRORDETAIL": [ctypes.c_char_p, i32],
        "RMC_ERRORTEXT": [i32],
        "RMC_GETVERSION": [],
    }
    for name, argtypes in calls.items():
        call = getattr(lib, name)
        call.argtypes = argtypes
        call.restype = i32
    lib.RMC_ERRORTEXT.restype = ctypes.c_char_p
    return lib


def load():
    """The library with its calls declared; ImportError names every place tried."""
    tried = []
    for candidate in _candidates():
        try:
            return _declare(ctypes.CDLL(candidate))
        except (OSError, AttributeError) as error:
            tried.append(f"{candidate}: {error}")
    raise ImportError("rmchart: librmchart cannot be loaded (set RMCHART_LIBRARY to its file):\n  "
                      + "\n  ".join(tried))


def version_text(lib):
    """The library's version as text: RMC_GETVERSIONTEXT where the library has it (1.2 on)."""
    try:
        call = lib.RMC_GETVERSIONTEXT
    except AttributeError:
        v = lib.RMC_GETVERSION()
        return f"{v >> 16}.{(v >> 8) & 0xFF}.{v & 0xFF}"
    call.argtypes = []
    call.restype = ctypes.c_char_p
    return call().decode("ascii")
