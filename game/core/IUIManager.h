/*
 * Lets code initialise, show and hide different screens through one type.
 */
#pragma once
// The screen interface.
class IUIManager {
public:
    virtual ~IUIManager() = default;
    virtual void Init() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};
