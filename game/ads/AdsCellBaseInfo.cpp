/*
 * Clears the loading flag, then hands the event to myloadPlayEvent, if set.
 */
#include "ads/AdsCellBaseInfo.h"

void AdsCellBaseInfo::LoadFinish(AdsState adsState) {
    IsRedayIng = false;
    if (myloadPlayEvent) myloadPlayEvent(this, adsState);
}
