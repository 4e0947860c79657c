"""The loaded engine: the library, checked calls and chart ids."""
import ctypes
import itertools
import threading

from . import _library
from ._error import Error

RMC_OK = 0
RMC_E_EXISTS = -8
RMC_E_BUFFER = -15
RMC_TEXT_UTF8 = 1

lib = _library.load()
# Texts and file names go to the engine as UTF-8 (file names as the system's
# bytes). The setting is the process's: a C part of the same process that
# wants Windows-1251 texts sets it back for itself.
lib.RMC_SETTEXTENCODING(RMC_TEXT_UTF8)
VERSION = _library.version_text(lib)

# The calls that leave a detail (the system's reason for a file) behind.
_FILE_CALLS = {"RMC_DRAW2FILE", "RMC_DRAW2BUFFER", "RMC_WRITERMCFILE"}


def check(call, result):
    """`result` when the engine took the call; Error with its own words otherwise."""
    if result >= RMC_OK:
        return result
    message = f"{call}: {lib.RMC_ERRORTEXT(result).decode()}"
    detail = ""
    if call in _FILE_CALLS:
        length = lib.RMC_LASTERRORDETAIL(None, 0)
        if length > 0:
            buffer = ctypes.create_string_buffer(length + 1)
            lib.RMC_LASTERRORDETAIL(buffer, length + 1)
            detail = buffer.value.decode("utf-8", "replace")
            message += ": " + detail
    raise Error(message, result, call, detail)


# Chart ids are the process's; the module takes ids from its own range and
# steps past any that another part of the process holds.
_ids = itertools.count(0x524D0001)
_ids_lock = threading.Lock()


def create_chart(width, height, background):
    """A new export-only chart; its id."""
    with _ids_lock:
        while True:
            chart_id = next(_ids) & 0x7FFFFFFF
            result = lib.RMC_CREATECHART(None, chart_id, 0, 0, width, height, background, 0, 1,
                                         b"", b"Arial", 0, 0x00FFFFFF)
            if result != RMC_E_EXISTS:
                check("RMC_CREATECHART", result)
                return chart_id
