// The error a file write raises when it cannot be made: names the file and the reason.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <stdexcept>

namespace kx {

class FileError : public std::runtime_error {
public:
    FileError(const QString& fileName, const QString& reason)
        : std::runtime_error(message(fileName, reason).toStdString()), fileName_(fileName), reason_(reason)
    {
    }

    const QString& fileName() const { return fileName_; }
    const QString& reason() const { return reason_; }

private:
    static QString message(const QString& fileName, const QString& reason)
    {
        return QCoreApplication::translate("kx::FileError", "No se puede escribir el archivo \"%1\": %2")
            .arg(fileName, reason);
    }

    QString fileName_;
    QString reason_;
};

}  // namespace kx
