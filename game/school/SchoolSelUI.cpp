#include "school/SchoolSelUI.h"

void SchoolSelUI::BackClick() {
    PlayBackSound();
    RedrawMain();
    Hide();
}
