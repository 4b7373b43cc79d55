#pragma once

#include <QString>

// The state the edit-state button shows.
enum class EditState {
    Edit = 0,   // view mode, the edit lock is free: "F12 *Edit*" starts editing
    Save = 1,   // edit mode: "F12 *Save*" saves and ends it
    Locked = 2, // another user holds the edit lock: "*Locked*", the button is disabled
};

[[nodiscard]] EditState EditStateFor(bool editMode, bool lockedByOther);
[[nodiscard]] QString EditStateText(EditState state);
[[nodiscard]] inline bool EditStateButtonEnabled(EditState state)
{
    return state != EditState::Locked;
}
