#pragma once
// Keys of the keyboard as the scene sees them. The window backend maps the
// platform's keys onto these; a key with no entry here never reaches the scene.
#include <cstdint>
#include <string>

namespace eng {

enum class Key {
    Backspace, Enter, Escape, Delete, Left, Right, Home, End,
    Up, Down, Space, Tab,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
};

// Modifier keys held with a key (bit set).
enum KeyMod : unsigned { KeyModNone = 0, KeyModCtrl = 1, KeyModShift = 2, KeyModAlt = 4 };

// "Left", "A", "Num7" ...; "Key(<n>)" for a value outside the list.
std::string KeyName(Key key);

}  // namespace eng
