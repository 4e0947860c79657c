#pragma once
// Root of a scheme that a container element hosts: the container owns the
// scheme through it, without knowing the scheme's class.

#include "TScheme.h"

class THostedScheme : public TScheme {};
