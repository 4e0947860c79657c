"""Slice colours as the engine takes them: 32-bit values."""
from ._error import Error


def color_of(value, index):
    """A colour value: an int as the engine reads it (top byte 0: Windows RGB
    0x00BBGGRR; otherwise ARGB 0xAARRGGBB), or a text "#RRGGBB" (opaque) or
    "#AARRGGBB"."""
    if isinstance(value, int) and not isinstance(value, bool):
        if 0 <= value <= 0xFFFFFFFF:
            return value
        raise Error(f"colors[{index}]: {value} is not a 32-bit colour value")
    if isinstance(value, str):
        digits = value.strip()
        if digits.startswith("#") and len(digits) in (7, 9):
            try:
                number = int(digits[1:], 16)
            except ValueError:
                number = None
            if number is not None and all(c in "0123456789abcdefABCDEF" for c in digits[1:]):
                if len(digits) == 7:
                    return number | 0xFF000000
                # A top byte of 0 is a Windows RGB value to the engine.
                if number >> 24 == 0:
                    raise Error(f"colors[{index}]: {value!r} has alpha 00, which the engine "
                                "cannot take (a top byte of 0 is a Windows RGB value)")
                return number
        raise Error(f"colors[{index}]: {value!r} is not a colour (#RRGGBB or #AARRGGBB)")
    raise Error(f"colors[{index}]: {value!r} is not a colour")
