/*
 * Defines the hosted scheme base's defaulted constructor and destructor out of line.
 */
#include "TClassMultiBase.h"

TClassMultiBase::TClassMultiBase() = default;
TClassMultiBase::~TClassMultiBase() = default;
