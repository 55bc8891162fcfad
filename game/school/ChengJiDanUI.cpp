#include "school/ChengJiDanUI.h"

void ChengJiDanUI::BackClick() {
    PlayBackSound();
    BtnClick();
}

void ChengJiDanUI::Show(PeopleInfo* peo, const std::vector<KaoShiResultInfo>& results) {
    targetPeo = peo;
    resultList = results;
    Show();
    // Without a panel there is nothing to press: the card is confirmed at once
    // (a caller that wants the confirmation sets onBtnClick before Show).
    if (!Root()) BtnClick();
}

void ChengJiDanUI::BtnClick() {
    std::function<int(int)> cb = onBtnClick;
    if (cb && cb(0) != 0) return;
    Hide();
}
