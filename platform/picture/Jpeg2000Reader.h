// JPEG 2000 pictures (a JP2 file or a bare codestream) decoded with OpenJPEG.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kxpicture {

// Whether the bytes start as a JP2 file or a JPEG 2000 codestream.
bool IsJpeg2000(const QByteArray& Bytes);
// The picture, or a null image with Error set (OpenJPEG's own words). Pictures of more than
// MaxPixels are refused before their pixels are decoded.
QImage ReadJpeg2000(const QByteArray& Bytes, QString* Error, qint64 MaxPixels);

}  // namespace kxpicture
