// The pictures of Requsers' windows: the desktop's icon theme where it has the picture, else a
// drawing of our own, so every picture shows on a bare machine too.
#pragma once

#include <QIcon>
#include <QStringList>

enum class TKXPicture {
    Add,
    Delete,
    Edit,
    Mail,
    Refresh,
    ClearGroups,
    ExpandGroups,
    CollapseGroups,
    Close,
    Ok,
    Cancel,
    DirectAccess,
    SOAPAccess,
    Users,
    Password,
};

// The freedesktop icon names tried in order before our drawing.
QStringList KXPictureThemeNames(TKXPicture Picture);
// Our own drawing of the picture, at 16, 24, 32 and 64 pixels.
QIcon KXDrawnIcon(TKXPicture Picture);
// The theme's picture when the theme has one, else the drawing.
QIcon KXIcon(TKXPicture Picture);
