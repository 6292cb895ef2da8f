// Reqmobile's picture, for its tray icon and its intro: a cloud with a download arrow.
#pragma once

#include <QPixmap>

QPixmap CloudPicture(int Size);
