#include "economy/SkillUI.h"

void SkillUI::Show() {
    Open();
    ShowFlyBar(true);
}
