// Tab stops of a list of controls.
#pragma once

#include <qnamespace.h>

// Sets (Value) or clears the tab stop of every control of the list, in list order; the other
// focus bits stay. Works on any range of pointers to objects with focusPolicy()/setFocusPolicy().
template <typename Controls>
void SetTabStops(const Controls& List, bool Value)
{
    for (auto* control : List) {
        if (!control) {
            continue;
        }
        const int policy = static_cast<int>(control->focusPolicy());
        const int tab = static_cast<int>(Qt::TabFocus);
        control->setFocusPolicy(static_cast<Qt::FocusPolicy>(Value ? policy | tab : policy & ~tab));
    }
}
