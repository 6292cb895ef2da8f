#include "modFieldBounds.h"

#include "modPublicDialogs.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

#include <memory>

void BoundByField(QLineEdit* Edit, int Size)
{
    if (!Edit || Size <= 0)
        return;
    Edit->setMaxLength(Size);
    // The warning waits for the key or paste to finish: a modal dialog inside the edit's own
    // key handling would take the next keys, and a burst of them must warn only once.
    auto Pending = std::make_shared<bool>(false);
    QObject::connect(Edit, &QLineEdit::inputRejected, Edit, [Edit, Size, Pending] {
        if (*Pending || Edit->text().size() < Size)
            return;
        *Pending = true;
        QMetaObject::invokeMethod(
            Edit,
            [Edit, Size, Pending] {
                GuardedCall([Edit, Size] {
                    const QPointer<QLineEdit> Guard(Edit);
                    ShowMessageDialog(Edit->window(),
                                      QCoreApplication::translate("modFieldBounds", "Este campo admite a lo más %1 caracteres.")
                                          .arg(Size),
                                      0);
                    if (Guard)
                        Guard->setFocus();
                });
                *Pending = false;
            },
            Qt::QueuedConnection);
    });
}
