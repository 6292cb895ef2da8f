#include "TrayMenuButton.h"

#include <QMenu>
#include <QToolButton>

QToolButton* NewTrayMenuButton(QMenu* Menu, QWidget* Parent)
{
    auto* Button = new QToolButton(Parent);
    Button->setObjectName(QStringLiteral("btnMenu"));
    Button->setMenu(Menu);
    Button->setPopupMode(QToolButton::InstantPopup);
    Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return Button;
}
