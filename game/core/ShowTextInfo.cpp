#include "core/ShowTextInfo.h"
// The record is header-only; this file keeps the class's pair.
