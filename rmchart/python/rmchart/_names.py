"""The engine's codes by name: the words of rmchart.h's RMC_* names, lower case."""
from ._error import Error

STYLES = {
    "pie_flat": 51, "pie_gradient": 52, "pie_3d": 53, "pie_3d_gradient": 54,
    "donut_flat": 55, "donut_gradient": 56, "donut_3d": 57, "donut_3d_gradient": 58,
}
VALUE_LABELS = {
    "none": 0, "value": 1, "percent": 5, "text": 6, "text_value": 7, "text_percent": 8,
    "value_percent": 11, "out_text": 15, "out_text_value": 16, "out_text_percent": 17,
}
LEGENDS = {
    "none": -1, "top": 1, "left": 2, "right": 3, "bottom": 4, "ul": 5, "ur": 6, "ll": 7, "lr": 8,
    "onvlabels": 9, "custom": 10, "custom_top": 11, "custom_left": 12, "custom_right": 13,
    "custom_bottom": 14, "custom_ul": 15, "custom_ur": 16, "custom_ll": 17, "custom_lr": 18,
    "custom_center": 19, "custom_cr": 20, "custom_cl": 21,
}
EXPLODE = {"none": 0, "all": -1, "largest": -2}


def code_of(what, table, value):
    """The code `value` names: a word of `table` (any case, '-' for '_') or one of its codes."""
    if isinstance(value, bool):
        raise Error(f"{what}: {value!r} is neither a name nor a code")
    if isinstance(value, int):
        if value in table.values():
            return value
        raise Error(f"{what}: {value} is not a code ({_listed(table)})")
    if isinstance(value, str):
        word = value.strip().lower().replace("-", "_")
        if word in table:
            return table[word]
        raise Error(f"{what}: unknown name {value!r} ({_listed(table)})")
    raise Error(f"{what}: {value!r} is neither a name nor a code")


def explode_of(value):
    """An explode mode: a word of EXPLODE, or the 1-based number of the slice pulled out."""
    if value is None:
        return 0
    if isinstance(value, int) and not isinstance(value, bool):
        if value >= 0 or value in EXPLODE.values():
            return value
        raise Error(f"explode: {value} is not a slice number (1 or more) nor a mode")
    return code_of("explode", EXPLODE, value)


def _listed(table):
    return ", ".join(f"{word} ({code})" for word, code in table.items())
