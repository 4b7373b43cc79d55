/*
 * Maps the window's edit mode and another user's lock to the button's state and label; edit mode
 * wins even when a lock exists.
 */
#include "document/edit_state.h"

EditState EditStateFor(bool editMode, bool lockedByOther)
{
    if (editMode)
        return EditState::Save;
    return lockedByOther ? EditState::Locked : EditState::Edit;
}

QString EditStateText(EditState state)
{
    switch (state) {
    case EditState::Edit: return QStringLiteral("F12 *Edit*");
    case EditState::Save: return QStringLiteral("F12 *Save*");
    case EditState::Locked: return QStringLiteral("*Locked*");
    }
    // Only a value outside the three states reaches here; it gets an empty label.
    return {};
}
