#pragma once
// What stands in a scripted year's way, answered once per frame as a quick
// player would: a box by its first button (the next ones while a choice is
// refused), an exam paper or a report card handed in / closed at once, and a
// person list an event opened left by its back button, which lets the event
// go on. Used by the screen tests' years and the benchmarks' world; `press`
// counts the presses on the box now showing.
#include <vector>

#include "core/GameManager.h"
#include "core/PopBoxInfo.h"
#include "core/ScreenInterfaces.h"
#include "core/ScreenRegistry.h"
#include "people/PeoPleListUI.h"
#include "ui/PopBoxUI.h"

namespace testsupport {

inline void AnswerYearChores(GameManager& root, int& press) {
    PopBoxUI* box = root.popboxui;
    if (box && box->IsShowIng()) {
        std::vector<int> shown;
        for (int k = 0; k < PopBoxInfo::btnSize; ++k)
            if (box->funcBtn[k].active) shown.push_back(k);
        if (!shown.empty()) box->BtnClickEvent(shown[static_cast<size_t>(press++) % shown.size()]);
    } else {
        press = 0;
    }
    for (ScreenId id : {ScreenId_KaoShiUI, ScreenId_ChengJiDanUI})
        if (auto* s = root.GetScreen<IShowingScreen>(id); s && s->IsShowIng())
            if (auto* ui = root.GetScreen(id)) ui->Hide();
    if (auto* pl = root.GetScreen<PeoPleListUI>(ScreenId_PeoPleListUI); pl && pl->IsShowIng()) pl->BackClick();
}

}  // namespace testsupport
