#pragma once
// The raw rows of the text tables; LgManager is the only reader.

namespace lgtables {

extern const char* const kCommonLg[370];      // common texts
extern const char* const kEventLg[226];       // event texts
extern const char* const kAcceptBiaobai[55];  // accepted confessions
extern const char* const kRefuseBiaobai[49];  // refused confessions
extern const char* const kFuQiBirthday[29];   // a spouse's birthday wishes
extern const char* const kBingName[25];       // causes of death

} // namespace lgtables
