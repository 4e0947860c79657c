#pragma once
// Copies of values that elements send out on their own account.

#include "TData.h"

// A copy of every part of `value` whose parts are not shared with the
// original, without the dispatcher's mark and chain link: a receiver may
// consume or change it freely.
TData CopyValue(const TData& value);
