#pragma once
// The game's widgets that layout files name (<Node component="PeoAttrNode"/>,
// "RadarMap", "ReportList", "ScroViewCell", "ScroViewList"). The game's
// start-up registers them before it loads a layout; the call is explicit so
// that no widget depends on the linker keeping a static initialiser.
class LayoutWidgets {
public:
    // Registers every one of them (again: harmless).
    static void Register();
};
