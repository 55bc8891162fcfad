/*
 * Passes the input's bytes unchanged to the engine's MD5 function.
 */
#include "core/StrHadle.h"

#include "engine/Md5.h"

std::string StrHadle::GetMD5Hash(std::string_view input) { return eng::Md5Hex(input); }
