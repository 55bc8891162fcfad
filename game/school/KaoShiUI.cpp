#include "school/KaoShiUI.h"

void KaoShiUI::Show(SchoolInfo* school, int learntype, const std::string& title, int totalcount) {
    targetSchool = school;
    learnType = learntype;
    titleStr = title;
    totalCount = totalcount;
    Show();
}
