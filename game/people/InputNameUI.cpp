#include "people/InputNameUI.h"

std::string InputNameUI::DelSpecialStr(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '\'' || c == '"' || c == '&' || c == '<' || c == '>') c = '-';
    return out;
}
