/*
 * Builds a key's name from its place in the enum, so the table must follow the enum's order and
 * letters and digits must stay in unbroken runs; 19 gives 'A' + 7, "H".
 */
#include "engine/ui/Key.h"

namespace eng {

std::string KeyName(Key key) {
    static const char* const named[] = {"Backspace", "Enter", "Escape", "Delete", "Left", "Right",
                                        "Home",      "End",   "Up",     "Down",   "Space", "Tab"};
    int k = static_cast<int>(key);
    const int letters = static_cast<int>(Key::A), digits = static_cast<int>(Key::Num0);
    if (k >= 0 && k < letters) return named[k];
    if (k >= letters && k < digits) return std::string(1, static_cast<char>('A' + (k - letters)));
    if (k >= digits && k <= static_cast<int>(Key::Num9)) return "Num" + std::to_string(k - digits);
    return "Key(" + std::to_string(k) + ")";
}

}  // namespace eng
