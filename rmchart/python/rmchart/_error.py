"""The one exception the module raises for what it or the engine refuses."""


class Error(ValueError):
    """A refused chart: bad values or names, or a call the engine refused.

    ``code`` is the engine's result code (0 when the module refused before
    calling it), ``call`` the engine call, ``detail`` the engine's detail for
    a file (the system's reason), or "".
    """

    def __init__(self, message, code=0, call="", detail=""):
        super().__init__(message)
        self.code = code
        self.call = call
        self.detail = detail
