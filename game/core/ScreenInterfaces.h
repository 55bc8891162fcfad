#pragma once
// The small interfaces through which the core talks to the screens it
// drives, apart from the slot list (core/ScreenRegistry.h), so that a header
// needing only these does not depend on the list of screens.

// A screen that can tell whether it is showing (the exam paper and the
// report card halt the year while they show).
class IShowingScreen {
public:
    virtual ~IShowingScreen() = default;
    virtual bool IsShowIng() const = 0;
};

// How the next life begins after the player's death.
enum RebornType : int {
    RebornType_newlife = 0,  // a new game
    RebornType_jicheng = 1,  // continue as the chosen heir
};

// What the core and the other screens ask of the main screen.
class IMainScreen {
public:
    virtual ~IMainScreen() = default;
    virtual void UpdateInfo() = 0;      // redraw
    virtual void UpdateTime() = 0;      // the date and the date-bound buttons
    virtual void UpdateReport() = 0;    // the life-log list
    virtual void FinishNextYear() = 0;  // release the touch block of a running year
    // The red dot on the school button.
    virtual void UpdateSchoolYuanDian(bool b) = 0;
    // The box explaining the family's fame.
    virtual void SWHelpCLick() = 0;
    // Begins the next life: a new game, or the picked heir (the estate screen).
    virtual void RebornEvent(RebornType type) = 0;
};

// What the core asks of the stamina bar.
class IStaminaBar {
public:
    virtual ~IStaminaBar() = default;
    // Spends |costtili| stamina when there is enough; otherwise offers the
    // refill (with istips) and answers false.
    virtual bool TiLiIsEngouth(int costtili, bool istips) = 0;
    virtual void UpdateInfo() = 0;
};

// What the core asks of the loading screen.
class ILoadScreen {
public:
    virtual ~ILoadScreen() = default;
    virtual void EndFCM() = 0;  // the quit hook
};
